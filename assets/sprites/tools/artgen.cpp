// Builds the game's pictures from the text sources:
//   gulpo-artgen <palette> <lettering> <sprites dir> <icons dir> <sheet>...
// Writes every image the sheets describe into the sprites folder and the desktop icons
// into <icons dir>/hicolor/<N>x<N>/apps/gulpo.png. Needs no display.

#include "ArtSource.h"
#include "Compose.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::cerr << "usage: gulpo-artgen <palette> <glyphs> <sprites dir> <icons dir> <sheet>...\n";
        return 2;
    }
    namespace fs = std::filesystem;
    try {
        ArtSource source;
        source.readPalette(argv[1]);
        source.readGlyphs(argv[2]);
        for (int i = 5; i < argc; ++i)
            source.readSheet(argv[i]);

        const fs::path sprites = argv[3];
        fs::create_directories(sprites);
        for (const auto& [name, image] : composeImages(source))
            if (!image.saveToFile((sprites / name).string()))
                throw SourceError{"cannot write " + (sprites / name).string()};

        for (unsigned size : {16u, 32u, 48u, 64u, 128u, 256u}) {
            const std::string folder = std::to_string(size) + "x" + std::to_string(size);
            const fs::path path = fs::path(argv[4]) / "hicolor" / folder / "apps" / "gulpo.png";
            fs::create_directories(path.parent_path());
            if (!composeIcon(source, size).saveToFile(path.string()))
                throw SourceError{"cannot write " + path.string()};
        }
    } catch (const SourceError& error) {
        std::cerr << "gulpo-artgen: " << error.message << "\n";
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "gulpo-artgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
