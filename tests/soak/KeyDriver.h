#pragma once

#include "PelletSeeker.h"

#include <random>

class KeyScript;
class Level;

// Decides which arrows are held, frame by frame. Each game gets a temperament (mostly
// random arrows, mostly idle, or mostly seeking pellets), and within a game the driver
// switches between random arrows, no keys and the seeker for spans of random length, so
// that games end quickly through catches as well as run on into later levels.
class KeyDriver {
public:
    explicit KeyDriver(std::mt19937_64& generator) : random(generator) {}

    void startGame();
    void drive(const Level& level, KeyScript& keys, float dt);

private:
    enum class Mode { RandomArrows, Idle, Seeker };

    void startSpan(KeyScript& keys);

    std::mt19937_64& random;
    PelletSeeker seeker;
    std::discrete_distribution<int> temperament;
    Mode mode = Mode::Idle;
    float spanLeft = 0.0f;
};
