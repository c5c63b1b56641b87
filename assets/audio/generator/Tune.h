#pragma once

#include "Output.h"
#include "SoundKeys.h"

#include <string>
#include <vector>

// A note of a voice, in beats. A rest has no note; a hit is a pitchless noise stroke.
struct TuneNote {
    double startBeat = 0.0;
    double beats = 1.0;
    int midi = 69;             // A4 = 69 = 440 Hz
    bool rest = false;
};

struct TuneVoice {
    std::string name;
    SoundSettings sound;
    double legato = 0.9;       // part of each note held before its release
    int transpose = 0;         // semitones
    double dropSemitones = 0.0;// each note starts this much higher and falls to its pitch
    double dropSeconds = 0.0;
    std::vector<TuneNote> notes;
    double endBeat = 0.0;
};

struct Tune {
    double tempo = 120.0;      // quarter notes per minute
    double tail = 0.5;         // seconds after the last note for releases and echo
    Finish finish;
    std::vector<TuneVoice> voices;

    double secondsPerBeat() const { return 60.0 / tempo; }
};

Tune readTune(const SourceText& text);
std::vector<double> renderTune(const Tune& tune);
