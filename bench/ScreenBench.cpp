// Entering each screen: the work of its setup, which runs between two frames.

#include "BenchSupport.h"

#include "app/MainMenu.h"
#include "level/Level.h"
#include "screens/GameOverScreen.h"
#include "screens/HighScoreScreen.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void LevelSetup(benchmark::State& state)
{
    benchWindow();
    auto level = std::make_unique<Level>();
    for (auto _ : state)
        level->setup();
}

void MainMenuSetup(benchmark::State& state)
{
    const sf::RenderWindow& window = benchWindow();
    auto menu = std::make_unique<MainMenu>();
    for (auto _ : state)
        menu->setup(window);
}

void GameOverScreenSetup(benchmark::State& state)
{
    benchWindow();
    auto screen = std::make_unique<GameOverScreen>();
    for (auto _ : state)
        screen->setup(12340);
}

// With the few scores of a fresh table; the storage benchmark covers large tables.
void HighScoreScreenSetup(benchmark::State& state)
{
    benchWindow();
    auto screen = std::make_unique<HighScoreScreen>();
    std::filesystem::remove("Database/highscores.db");
    screen->setup(100, "abc");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove("Database/highscores.db");
        screen->setup(100, "abc");
        state.ResumeTiming();
        screen->setup(12340, "abc");
    }
}

} // namespace

BENCHMARK(LevelSetup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(MainMenuSetup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(GameOverScreenSetup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HighScoreScreenSetup)->Unit(benchmark::kMillisecond)->UseRealTime();
