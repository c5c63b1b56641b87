// One frame of play: its update, its drawing, and both together.

#include "BenchSupport.h"

#include "level/Level.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A new level once the character is caught, or the game would stand still in its
// dying animation; the setup is kept out of the measured time.
void keepPlaying(benchmark::State& state, Level& level, bool& stateChangeRequested)
{
    if (!level.player.dying && !stateChangeRequested && level.started)
        return;
    state.PauseTiming();
    startPlay(level);
    stateChangeRequested = false;
    state.ResumeTiming();
}

void PlayFrameUpdate(benchmark::State& state)
{
    benchWindow();
    auto level = std::make_unique<Level>();
    holdArrowsInTurn();
    startPlay(*level);
    bool stateChangeRequested = false;
    for (auto _ : state) {
        level->update(PLAY_FRAME, stateChangeRequested);
        keepPlaying(state, *level, stateChangeRequested);
    }
    releaseKeys();
}

void PlayFrameDraw(benchmark::State& state)
{
    sf::RenderWindow& window = benchWindow();
    auto level = std::make_unique<Level>();
    holdArrowsInTurn();
    startPlay(*level);
    for (auto _ : state)
        level->draw(window, PLAY_FRAME);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    releaseKeys();
}

void PlayFrame(benchmark::State& state)
{
    sf::RenderWindow& window = benchWindow();
    auto level = std::make_unique<Level>();
    holdArrowsInTurn();
    startPlay(*level);
    bool stateChangeRequested = false;
    for (auto _ : state) {
        level->update(PLAY_FRAME, stateChangeRequested);
        level->draw(window, PLAY_FRAME);
        keepPlaying(state, *level, stateChangeRequested);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    releaseKeys();
}

} // namespace

BENCHMARK(PlayFrameUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlayFrameDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
