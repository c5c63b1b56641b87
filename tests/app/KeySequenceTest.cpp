#include "GameFixture.h"

#include <vector>

namespace {

sf::Event keyReleased(sf::Keyboard::Key code)
{
    sf::Event event{};
    event.type = sf::Event::KeyReleased;
    event.key.code = code;
    return event;
}

} // namespace

// What a real keyboard sends to the menu just after the tutorial was left with Enter:
// the release of Enter, or its repeats while it is still held, and keys that go down and
// up within one frame. Only presses count in the menu, each by its own key.
TEST_F(GameFixture, TheMenuCountsPressesOnlyAfterTheTutorialWasLeftWithEnter)
{
    struct Case {
        const char* what;
        bool enterStillHeld;
        std::vector<sf::Event> events;
        GameState screen;
        int highlight;
    };
    const Case cases[] = {
        {"Enter let go: its release arrives", false, {keyReleased(sf::Keyboard::Enter)}, GameState::MainMenu, 0},
        {"Enter held: a repeat starts the game", true, {keyPressed(sf::Keyboard::Enter)}, GameState::Playing, 0},
        {"Enter held: the repeat's text alone", true, {textEntered(13)}, GameState::MainMenu, 0},
        {"Down released only", false, {keyReleased(sf::Keyboard::Down)}, GameState::MainMenu, 0},
        {"Down down and up in one frame",
         false,
         {keyPressed(sf::Keyboard::Down), keyReleased(sf::Keyboard::Down)},
         GameState::MainMenu,
         1},
        {"Down, then Enter let go",
         false,
         {keyPressed(sf::Keyboard::Down), keyReleased(sf::Keyboard::Enter)},
         GameState::MainMenu,
         1},
    };
    for (const Case& c : cases) {
        game = std::make_unique<Game>();
        keys.releaseAll();
        keys.press(sf::Keyboard::Enter);
        frame({keyPressed(sf::Keyboard::Enter)});
        ASSERT_EQ(game->state, GameState::MainMenu) << c.what;

        if (!c.enterStillHeld)
            keys.release(sf::Keyboard::Enter);
        frame(c.events);
        EXPECT_EQ(static_cast<int>(game->state), static_cast<int>(c.screen)) << c.what;
        EXPECT_EQ(game->mainMenu.selectedIndex, c.highlight) << c.what;
        EXPECT_TRUE(window->isOpen()) << c.what;
    }
}

// Enter pressed and let go inside one frame on the menu still acts once, on the press.
TEST_F(GameFixture, AnEnterTapInsideOneFrameStartsOneGame)
{
    enterMenu();
    frame({keyPressed(sf::Keyboard::Enter), keyReleased(sf::Keyboard::Enter)});
    EXPECT_EQ(game->state, GameState::Playing);
    frame({keyReleased(sf::Keyboard::Enter)});
    EXPECT_EQ(game->state, GameState::Playing);
}
