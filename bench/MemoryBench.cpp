// Resident memory of the game over ten full cycles of one run: menu, a game lost
// without touching a key, the name, the table, and back to the menu.

#include "BenchSupport.h"

#include "app/Game.h"
#include "platform/KeyInput.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int GAMES = 10;
// Long frames keep the run short; the level cuts them into parts as it always does.
constexpr float FRAME = 0.1f;

sf::Event typed(sf::Uint32 code)
{
    sf::Event event{};
    event.type = sf::Event::TextEntered;
    event.text.unicode = code;
    return event;
}

void frame(Game& game, sf::RenderWindow& window, std::initializer_list<sf::Event> events)
{
    sf::Event ignored;
    while (window.pollEvent(ignored)) {
    }
    for (const sf::Event& event : events)
        game.handleEvent(event, window);
    game.updateAndDraw(window, FRAME);
    game.finishFrame(window);
}

void note(bool show, const char* step)
{
    if (show)
        std::printf("%s %.1f, ", step, statusMegabytes("VmRSS"));
}

// With show, prints the resident size after each step, to see where the memory goes.
void playOneCycle(Game& game, sf::RenderWindow& window, bool show)
{
    sf::Event enter{};
    enter.type = sf::Event::KeyPressed;
    enter.key.code = sf::Keyboard::Enter;
    // Menu to play.
    frame(game, window, {});
    note(show, "menu");
    frame(game, window, {enter});
    note(show, "level setup");
    releaseKeys();
    frame(game, window, {});
    note(show, "first play frame");
    while (game.state == GameState::Playing)
        frame(game, window, {});
    note(show, "game over");
    frame(game, window, {typed('b'), typed('\''), typed('n'), typed(13)});
    note(show, "table");
    // Any key while Enter is held leaves the table.
    KeyInput::setReader([](sf::Keyboard::Key key) { return key == sf::Keyboard::Enter; });
    frame(game, window, {enter});
    releaseKeys();
    if (show)
        std::printf("\n");
}

void FullCycleMemory(benchmark::State& state)
{
    sf::RenderWindow& window = benchWindow();
    resetPeakMemory();
    const double before = statusMegabytes("VmRSS");
    double afterFirst = 0.0;
    double afterLast = 0.0;
    for (auto _ : state) {
        auto game = std::make_unique<Game>();
        game->stateChangeRequested = true;
        game->finishFrame(window);
        for (int i = 0; i < GAMES; ++i) {
            playOneCycle(*game, window, i == 0);
            if (i == 0)
                afterFirst = statusMegabytes("VmRSS");
            std::printf("%s%.1f", i == 0 ? "resident MB after each game: " : ", ", statusMegabytes("VmRSS"));
        }
        afterLast = statusMegabytes("VmRSS");
        std::printf("\n");
    }
    state.counters["rss_before_MB"] = before;
    state.counters["rss_game1_MB"] = afterFirst;
    state.counters["rss_game10_MB"] = afterLast;
    state.counters["peak_MB"] = statusMegabytes("VmHWM");
}

} // namespace

// First, so that the peak is not that of the other benchmarks' tables.
BENCHMARK(FullCycleMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
