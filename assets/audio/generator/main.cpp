// Turns one sound source (a .tune note list or a .sfx synthesis description) into a
// 16-bit PCM WAV file: gulpo_audiogen SOURCE OUTPUT.WAV
#include "Effect.h"
#include "Tune.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: gulpo_audiogen SOURCE.tune|SOURCE.sfx OUTPUT.wav\n";
        return 2;
    }
    const std::filesystem::path source = argv[1];
    const std::string output = argv[2];
    try {
        const SourceText text = SourceText::read(source.string());
        if (source.extension() == ".tune") {
            const Tune tune = readTune(text);
            writeSound(renderTune(tune), tune.finish, output);
        } else if (source.extension() == ".sfx") {
            const Effect effect = readEffect(text);
            writeSound(renderEffect(effect), effect.finish, output);
        } else {
            throw SourceError(source.string() + ": expected a .tune or .sfx file");
        }
    } catch (const std::exception& error) {
        std::filesystem::remove(output);
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
