/*
 * Reads an effect source into layers and renders them into one sample buffer. readEffect sends
 * keys before the first 'layer' line to the effect and every later key to the newest layer. For a
 * looping effect it then makes each layer span the whole effect and checks that the layer can
 * repeat. renderEffect sizes the buffer from the effect length and lets each layer add into it
 * through renderLayer. renderLayer samples the glide of the layer's frequency points, applies
 * vibrato, and for loops rounds the vibrato and the wave to whole cycles.
 */
#include "Effect.h"

#include <algorithm>
#include <cmath>

namespace {

// Every word after the keyword is a frequency, except an optional leading 'steps': 'freq steps 200
// 400' sets steps and two points. Old points are cleared first, so a later 'freq' line replaces an
// earlier one.
void readFreq(const SourceText& text, const SourceLine& line, EffectLayer& layer)
{
    std::size_t first = 0;
    layer.steps = line.words.size() > 1 && line.words[1] == "steps";
    if (layer.steps)
        first = 1;
    layer.freqPoints.clear();
    for (std::size_t i = first; i + 1 < line.words.size(); ++i) {
        const double hz = text.number(line, i);
        if (hz <= 0.0)
            text.fail(line, "frequencies must be above 0");
        layer.freqPoints.push_back(hz);
    }
    if (layer.freqPoints.empty())
        text.fail(line, "'freq' needs at least one frequency");
}

void checkLoopable(const SourceText& text, const SourceLine& where, const Effect& effect)
{
    for (const EffectLayer& layer : effect.layers) {
        // A loop needs a gliding pitched layer that ends on the frequency it starts from; noise
        // and steps are refused.
        const bool periodic = layer.freqPoints.front() == layer.freqPoints.back();
        if (layer.sound.timbre.wave == Wave::Noise || layer.steps || !periodic)
            text.fail(where, "layer '" + layer.name + "' cannot loop: use a pitched wave whose "
                "'freq' glides back to its first point");
    }
    if (effect.finish.echo.delay > 0.0)
        text.fail(where, "a looping effect cannot have an echo");
}

// Frequency at time t of the layer, before vibrato.
double glide(const EffectLayer& layer, double t)
{
    const auto& points = layer.freqPoints;
    // x is the part of the layer already passed, held to 0..1 so that later times keep the last
    // point.
    const double x = std::clamp(t / layer.length, 0.0, 1.0);
    if (layer.steps) {
        // Each point holds for an equal share. With 3 points, x = 0.5 gives 1.5 and picks point 1;
        // x = 1 would give 3, so the index is capped at the last point.
        const auto i = std::min(points.size() - 1, static_cast<std::size_t>(x * static_cast<double>(points.size())));
        return points[i];
    }
    if (points.size() == 1)
        return points[0];
    // The points split the length into size-1 segments. For example, with [200, 400, 800] and x =
    // 0.75, position 1.5 picks segment 1 at fraction 0.5, giving 400 * sqrt(2), about 566 Hz.
    const double position = x * static_cast<double>(points.size() - 1);
    const auto i = std::min(points.size() - 2, static_cast<std::size_t>(position));
    const double fraction = position - static_cast<double>(i);
    // Glides evenly in pitch, which the ear hears as even.
    return points[i] * std::pow(points[i + 1] / points[i], fraction);
}

// The layer is copied so that the loop change to its vibrato rate stays inside this render.
void renderLayer(EffectLayer layer, bool loop, std::vector<double>& out)
{
    const auto start = static_cast<std::size_t>(std::lround(layer.at * SAMPLE_RATE));
    const auto count = static_cast<std::size_t>(std::lround(layer.length * SAMPLE_RATE));
    // The rounded sample count is turned back into seconds, so the cycle rounding below matches
    // the samples that are really written.
    const double seconds = static_cast<double>(count) / SAMPLE_RATE;
    // For a loop the vibrato gets a whole number of cycles, at least one: 5 Hz over 0.5 s is 2.5
    // cycles, rounded to 3, which gives 6 Hz.
    if (loop && layer.sound.vibratoRate > 0.0)
        layer.sound.vibratoRate = std::max(1.0, std::round(layer.sound.vibratoRate * seconds)) / seconds;

    // The first pass stores each sample's frequency and totals the cycles, because the stretch
    // needs that total before any sample is written.
    std::vector<double> freq(count);
    double cycles = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        freq[i] = glide(layer, t) * vibratoFactor(layer.sound, t);
        cycles += freq[i] / SAMPLE_RATE;
    }
    // A loop's wave must end where it began: stretch the pitch to a whole number of cycles.
    const double stretch = loop ? std::max(1.0, std::round(cycles)) / cycles : 1.0;

    // Each layer builds its own Noise with the same fixed seed, filtered by that layer's lowpass.
    Noise noise(layer.sound.timbre.lowpassHz);
    // The gate closes release seconds before the layer's length, so the release ends at the
    // layer's end.
    const double gateOff = layer.length - layer.sound.envelope.release;
    double phase = 0.0;
    // Samples that fall past the effect buffer are dropped, so a layer running over the effect
    // length is cut.
    for (std::size_t i = 0; i < count && start + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double hz = freq[i] * stretch;
        const double value = layer.sound.timbre.wave == Wave::Noise
            ? noise.next() : waveValue(layer.sound.timbre, phase, hz);
        // A loop uses no envelope, so its level stays constant and its two ends join.
        const double level = loop ? 1.0 : layer.sound.envelope.level(t, gateOff);
        out[start + i] += layer.sound.volume * level * value;
        phase += hz / SAMPLE_RATE;
        phase -= std::floor(phase);
    }
}

} // namespace

Effect readEffect(const SourceText& text)
{
    Effect effect;
    const SourceLine* loopLine = nullptr;
    for (const SourceLine& line : text.lines()) {
        const std::string& key = line.words[0];
        // layer stays null until the first 'layer' line; it decides whether 'length' sets the
        // effect or the layer, and which keys are allowed.
        EffectLayer* layer = effect.layers.empty() ? nullptr : &effect.layers.back();
        if (key == "layer") {
            text.expectArguments(line, 1, 1);
            effect.layers.push_back({});
            effect.layers.back().name = line.words[1];
        } else if (!layer && key == "length") {
            text.expectArguments(line, 1, 1);
            effect.length = text.number(line, 0);
        } else if (!layer && key == "peak") {
            text.expectArguments(line, 1, 1);
            effect.finish.peakDb = text.number(line, 0);
        } else if (!layer && key == "loop") {
            text.expectArguments(line, 0, 0);
            effect.finish.loop = true;
            // The line is kept so that a loop error can point at it; it belongs to text, which
            // outlives this function.
            loopLine = &line;
        } else if (!layer && key == "echo") {
            text.expectArguments(line, 3, 3);
            effect.finish.echo = {text.number(line, 0), text.number(line, 1), text.number(line, 2)};
        } else if (layer && key == "at") {
            text.expectArguments(line, 1, 1);
            layer->at = text.number(line, 0);
        } else if (layer && key == "length") {
            text.expectArguments(line, 1, 1);
            layer->length = text.number(line, 0);
        } else if (layer && key == "freq") {
            readFreq(text, line, *layer);
        } else if (!layer || !readSoundKey(text, line, layer->sound)) {
            // Any other key must be a shared sound key of the current layer; before the first
            // layer, or when readSoundKey does not know the key, the line fails.
            text.fail(line, "unexpected '" + key + "'" + (layer ? " in a layer" : " before the first layer"));
        }
    }
    if (effect.layers.empty())
        throw SourceError("an effect needs at least one layer");
    // A loop resets every layer to start at 0 and last the whole effect, overriding any 'at' or
    // 'length' set on a layer. The check runs only after that reset, on the final layers.
    if (loopLine) {
        for (EffectLayer& layer : effect.layers) {
            layer.at = 0.0;
            layer.length = effect.length;
        }
        checkLoopable(text, *loopLine, effect);
    }
    return effect;
}

std::vector<double> renderEffect(const Effect& effect)
{
    // The buffer length comes only from the effect length.
    std::vector<double> out(static_cast<std::size_t>(std::lround(effect.length * SAMPLE_RATE)), 0.0);
    for (const EffectLayer& layer : effect.layers)
        renderLayer(layer, effect.finish.loop, out);
    return out;
}
