#pragma once

#include "Output.h"
#include "SoundKeys.h"

#include <string>
#include <vector>

// One sound of an effect: a wave gliding through frequency points, shaped by an envelope.
struct EffectLayer {
    std::string name;
    SoundSettings sound;
    double at = 0.0;                       // start, seconds into the effect
    double length = 0.2;                   // seconds, release included
    std::vector<double> freqPoints{440.0}; // Hz, spread evenly over the length
    bool steps = false;                    // jump between points instead of gliding
};

struct Effect {
    double length = 1.0;
    Finish finish;
    std::vector<EffectLayer> layers;
};

Effect readEffect(const SourceText& text);

// The samples of the effect. A looping effect is made to repeat seamlessly: each layer's
// vibrato and wave complete a whole number of cycles over the length.
std::vector<double> renderEffect(const Effect& effect);
