/*
 * Reads a tune source into voices of notes in sequence, and renders each sounding note into one
 * buffer. Lines before the first 'voice' set the tempo, tail, peak and echo. Every line after a
 * 'voice' line belongs to the newest voice, so those tune settings must come first. Notes are
 * placed in beats, each one starting where the previous note or rest of its voice ended, and
 * renderNote turns beats into seconds with the tempo.
 */
#include "Tune.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// "4" a quarter, "8." a dotted eighth, "8t" a triplet eighth, "2+8" a tie of both.
double beatsOf(const SourceText& text, const SourceLine& line, const std::string& length)
{
    double beats = 0.0;
    std::size_t begin = 0;
    // Terms are split at '+'. After the last term, end equals the size and begin moves past it,
    // which ends the loop. An empty term, as in '4+', fails.
    while (begin <= length.size()) {
        const std::size_t end = std::min(length.find('+', begin), length.size());
        const std::string term = length.substr(begin, end - begin);
        char* rest = nullptr;
        const long division = std::strtol(term.c_str(), &rest, 10);
        if (division <= 0 || rest == term.c_str())
            text.fail(line, "bad note length '" + length + "'");
        // Beats count quarters: division 4 is 1 beat and 8 is 0.5. Each dot adds half of the
        // previous addition, so '8.' is 0.75 and '4..' is 1.75. A 't' takes two thirds, so '8t' is
        // about 0.333.
        double value = 4.0 / static_cast<double>(division);
        double dot = value / 2.0;
        for (; *rest == '.'; ++rest, dot /= 2.0)
            value += dot;
        if (*rest == 't') {
            value *= 2.0 / 3.0;
            ++rest;
        }
        if (*rest != '\0')
            text.fail(line, "bad note length '" + length + "'");
        beats += value;
        begin = end + 1;
    }
    return beats;
}

// "C4" is middle C, "F#5" and "Bb3" carry accidentals.
int midiOf(const SourceText& text, const SourceLine& line, const std::string& name)
{
    // The semitones above C for each letter, indexed by the letter minus 'A'.
    static const int semitone[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        text.fail(line, "bad note name '" + name + "'");
    int midi = semitone[name[0] - 'A'];
    std::size_t i = 1;
    // Accidentals may repeat: each '#' raises the note one semitone and each 'b' lowers it one.
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i)
        midi += name[i] == '#' ? 1 : -1;
    char* end = nullptr;
    const long octave = std::strtol(name.c_str() + i, &end, 10);
    // An octave number must follow, with nothing after it.
    if (i == name.size() || *end != '\0')
        text.fail(line, "bad note name '" + name + "'");
    // Octave 4 starts at 60: C4 is 0 + 60, A4 is 9 + 60 = 69, and F#5 is 5 + 1 + 72 = 78.
    return midi + 12 * (static_cast<int>(octave) + 1);
}

void readNotes(const SourceText& text, const SourceLine& line, TuneVoice& voice)
{
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        // Bar lines take no time.
        if (word == "|")
            continue;
        const auto slash = word.find('/');
        if (slash == std::string::npos)
            text.fail(line, "a note is name/length, like C5/8: '" + word + "'");
        const std::string name = word.substr(0, slash);
        TuneNote note;
        // Each note begins where the voice has ended so far, and rests move that end forward too.
        note.startBeat = voice.endBeat;
        note.beats = beatsOf(text, line, word.substr(slash + 1));
        note.rest = name == "r";
        const bool hit = name == "x";
        // The wave is checked when the notes are read, so 'wave noise' must come before a voice's
        // 'notes' lines. A noise voice plays only hits or rests; a pitched voice never plays hits.
        if (!note.rest && hit != (voice.sound.timbre.wave == Wave::Noise))
            text.fail(line, hit ? "'x' hits are for noise voices" : "a noise voice plays 'x' hits");
        if (!note.rest && !hit)
            note.midi = midiOf(text, line, name);
        voice.endBeat += note.beats;
        voice.notes.push_back(note);
    }
}

void readVoiceKey(const SourceText& text, const SourceLine& line, TuneVoice& voice)
{
    const std::string& key = line.words[0];
    if (key == "notes") {
        readNotes(text, line, voice);
    } else if (key == "legato") {
        text.expectArguments(line, 1, 1);
        voice.legato = text.number(line, 0);
    } else if (key == "transpose") {
        text.expectArguments(line, 1, 1);
        // Transpose is truncated to whole semitones.
        voice.transpose = static_cast<int>(text.number(line, 0));
    } else if (key == "drop") {
        text.expectArguments(line, 2, 2);
        voice.dropSemitones = text.number(line, 0);
        voice.dropSeconds = text.number(line, 1);
    } else if (!readSoundKey(text, line, voice.sound)) {
        text.fail(line, "unexpected '" + key + "' in a voice");
    }
}

void renderNote(const TuneVoice& voice, const TuneNote& note, double secondsPerBeat,
    std::vector<double>& out)
{
    const double noteSeconds = note.beats * secondsPerBeat;
    // At tempo 120 a quarter note lasts 0.5 s. Legato 0.9 closes the gate at 0.45 s, and a 0.05 s
    // release brings the note to 0.5 s, which is 22050 samples.
    const double gateOff = noteSeconds * voice.legato;
    // The 4 ms floor matches the shortest release that Envelope::level uses, so the sample count
    // covers the whole release.
    const double sounding = gateOff + std::max(voice.sound.envelope.release, 0.004);
    const auto start = static_cast<std::size_t>(std::lround(note.startBeat * secondsPerBeat * SAMPLE_RATE));
    const auto count = static_cast<std::size_t>(std::lround(sounding * SAMPLE_RATE));
    // Equal temperament from A4 = 440 Hz, so midi 81 gives 880 Hz.
    const double pitchHz = 440.0 * std::pow(2.0, (note.midi + voice.transpose - 69) / 12.0);

    // Phase and noise restart with every note, so repeated hits sound identical.
    Noise noise(voice.sound.timbre.lowpassHz);
    double phase = 0.0;
    // Samples that fall past the buffer are dropped.
    for (std::size_t i = 0; i < count && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        double hz = pitchHz * vibratoFactor(voice.sound, t);
        // The pitch starts dropSemitones higher and falls linearly in semitones to the note's
        // pitch at dropSeconds.
        if (voice.dropSeconds > 0.0 && t < voice.dropSeconds)
            hz *= std::pow(2.0, voice.dropSemitones * (1.0 - t / voice.dropSeconds) / 12.0);
        const double value = voice.sound.timbre.wave == Wave::Noise
            ? noise.next() : waveValue(voice.sound.timbre, phase, hz);
        out[start + i] += voice.sound.volume * voice.sound.envelope.level(t, gateOff) * value;
        phase += hz / SAMPLE_RATE;
        phase -= std::floor(phase);
    }
}

} // namespace

Tune readTune(const SourceText& text)
{
    Tune tune;
    for (const SourceLine& line : text.lines()) {
        const std::string& key = line.words[0];
        if (key == "voice") {
            text.expectArguments(line, 1, 1);
            tune.voices.push_back({});
            tune.voices.back().name = line.words[1];
        } else if (!tune.voices.empty()) {
            readVoiceKey(text, line, tune.voices.back());
        } else if (key == "tempo") {
            text.expectArguments(line, 1, 1);
            tune.tempo = text.number(line, 0);
        } else if (key == "tail") {
            text.expectArguments(line, 1, 1);
            tune.tail = text.number(line, 0);
        } else if (key == "peak") {
            text.expectArguments(line, 1, 1);
            tune.finish.peakDb = text.number(line, 0);
        } else if (key == "echo") {
            text.expectArguments(line, 3, 3);
            tune.finish.echo = {text.number(line, 0), text.number(line, 1), text.number(line, 2)};
        } else {
            text.fail(line, "unexpected '" + key + "' before the first voice");
        }
    }
    if (tune.voices.empty() || tune.tempo <= 0.0)
        throw SourceError("a tune needs a tempo above 0 and at least one voice");
    return tune;
}

std::vector<double> renderTune(const Tune& tune)
{
    double endBeat = 0.0;
    for (const TuneVoice& voice : tune.voices)
        endBeat = std::max(endBeat, voice.endBeat);
    // endBeat includes rests, so a trailing rest still lengthens the buffer.
    const double seconds = endBeat * tune.secondsPerBeat() + tune.tail;
    std::vector<double> out(static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)), 0.0);
    for (const TuneVoice& voice : tune.voices)
        for (const TuneNote& note : voice.notes)
            if (!note.rest)
                renderNote(voice, note, tune.secondsPerBeat(), out);
    return out;
}
