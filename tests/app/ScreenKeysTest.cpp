#include "GameFixture.h"
#include "WindowKeys.h"

TEST_F(GameFixture, TutorialAndTableAreLeftOnlyByAKeyPressWhileEnterIsHeld)
{
    struct Case {
        const char* what;
        bool enterHeld;
        sf::Event event;
        bool leaves;
    };
    const Case cases[] = {
        {"a letter alone", false, keyPressed(sf::Keyboard::A), false},
        {"Enter's event without Enter held", false, keyPressed(sf::Keyboard::Enter), false},
        {"a letter while Enter is held", true, keyPressed(sf::Keyboard::A), true},
        {"Enter held and pressed", true, keyPressed(sf::Keyboard::Enter), true},
        {"text while Enter is held", true, textEntered('a'), false},
    };
    for (GameState screen : {GameState::Tutorial, GameState::HighScores}) {
        for (const Case& c : cases) {
            game->state = screen;
            if (c.enterHeld)
                keys.press(sf::Keyboard::Enter);
            else
                keys.release(sf::Keyboard::Enter);
            game->handleEvent(c.event, *window);
            EXPECT_EQ(game->stateChangeRequested, c.leaves) << c.what << " on screen " << static_cast<int>(screen);
            game->stateChangeRequested = false;
        }
    }
}

TEST_F(GameFixture, MenuHighlightMovesWithUpAndDownAndNeverWraps)
{
    enterMenu();
    MainMenu& menu = game->mainMenu;
    ASSERT_EQ(menu.selectedIndex, 0);
    frame({});
    EXPECT_TRUE(menu.buttons[0].selected);
    EXPECT_FALSE(menu.buttons[1].selected);

    const struct {
        sf::Keyboard::Key key;
        int expected;
    } steps[] = {{sf::Keyboard::Up, 0}, {sf::Keyboard::Down, 1}, {sf::Keyboard::Down, 1},
                 {sf::Keyboard::A, 1},  {sf::Keyboard::Up, 0},   {sf::Keyboard::Up, 0}};
    for (const auto& step : steps) {
        frame({keyPressed(step.key)});
        EXPECT_EQ(menu.selectedIndex, step.expected);
        EXPECT_EQ(menu.buttons[static_cast<std::size_t>(step.expected)].selected, true);
        EXPECT_EQ(menu.buttons[static_cast<std::size_t>(1 - step.expected)].selected, false);
        EXPECT_EQ(menu.buttons[static_cast<std::size_t>(step.expected)].sprite.getTexture(),
                  &menu.buttons[static_cast<std::size_t>(step.expected)].selectedTexture);
    }
    EXPECT_EQ(game->state, GameState::MainMenu);
}

TEST_F(GameFixture, EnterOnPlayStopsTheMusicAndStartsTheGame)
{
    enterMenu();
    game->handleEvent(keyPressed(sf::Keyboard::Enter), *window);
    EXPECT_TRUE(game->stateChangeRequested);
    EXPECT_EQ(game->mainMenu.menuMusic.getStatus(), sf::SoundSource::Stopped);
    EXPECT_TRUE(window->isOpen());
}

TEST_F(GameFixture, EnterOnQuitClosesTheWindowAndSetsNothingUp)
{
    enterMenu();
    frame({keyPressed(sf::Keyboard::Down), keyPressed(sf::Keyboard::Enter)});
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(game->state, GameState::MainMenu);
    EXPECT_FALSE(game->stateChangeRequested);
}

TEST_F(GameFixture, DownAfterEnterOnPlayInOneFrameStillStartsTheGame)
{
    enterMenu();
    frame({keyPressed(sf::Keyboard::Enter), keyPressed(sf::Keyboard::Down)});
    EXPECT_EQ(game->state, GameState::Playing);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(game->mainMenu.selectedIndex, 1) << "the menu comes back highlighted on Quit";
}

TEST_F(GameFixture, KeyEventsDuringPlayDoNothing)
{
    enterMenu();
    frame({keyPressed(sf::Keyboard::Enter)});
    ASSERT_EQ(game->state, GameState::Playing);
    frame({keyPressed(sf::Keyboard::Enter), keyPressed(sf::Keyboard::Escape), textEntered('q')});
    EXPECT_EQ(game->state, GameState::Playing);
    EXPECT_TRUE(window->isOpen());
}

TEST_F(GameFixture, MenuIsLaidOutFromTheWindowSize)
{
    enterMenu();
    const MainMenu& menu = game->mainMenu;
    const auto centreOfRect = [](const sf::Sprite& sprite) {
        const sf::IntRect rect = sprite.getTextureRect();
        return sf::Vector2f(static_cast<float>(rect.width) * 0.5f, static_cast<float>(rect.height) * 0.5f);
    };
    EXPECT_EQ(menu.titleSprite.getPosition(), sf::Vector2f(224, 120));
    EXPECT_EQ(menu.titleSprite.getScale(), sf::Vector2f(3, 3));
    EXPECT_EQ(menu.titleSprite.getOrigin(), centreOfRect(menu.titleSprite));
    const float buttonY[] = {320, 420};
    for (std::size_t i = 0; i < 2; ++i) {
        const MenuButton& button = menu.buttons[i];
        EXPECT_EQ(button.sprite.getPosition(), sf::Vector2f(224, buttonY[i]));
        EXPECT_EQ(button.sprite.getScale(), sf::Vector2f(2, 2));
        EXPECT_EQ(button.sprite.getOrigin(), centreOfRect(button.sprite));
        const sf::Vector2u unselected = button.unselectedTexture.getSize();
        EXPECT_EQ(button.sprite.getTextureRect(),
                  sf::IntRect(0, 0, static_cast<int>(unselected.x), static_cast<int>(unselected.y)))
            << "the button shows both pictures through its unselected picture's rectangle";
    }
    EXPECT_GT(menu.titleTexture.getSize().x, 0u) << "the title picture is part of the assets";
    for (const MenuButton& button : menu.buttons) {
        EXPECT_GT(button.selectedTexture.getSize().x, 0u);
        EXPECT_EQ(button.selectedTexture.getSize(), button.unselectedTexture.getSize());
    }
    EXPECT_EQ(menu.menuMusic.getStatus(), sf::SoundSource::Playing) << "the menu music starts on entry";
    EXPECT_GT(menu.menuMusic.getDuration(), sf::Time::Zero);
}

TEST_F(GameFixture, TheEventsOfAFrameAreHandledBeforeItsScreenIsDrawn)
{
    enterMenu();
    frame({});
    ASSERT_TRUE(game->mainMenu.buttons[0].selected);
    ASSERT_TRUE(sendKeyPress(window->getSystemHandle(), "Down"));

    game->frame(*window, 0.001f);
    EXPECT_EQ(game->mainMenu.selectedIndex, 1) << "the window's own event reached the menu";
    EXPECT_TRUE(game->mainMenu.buttons[1].selected) << "the frame of the key already shows the new highlight";
}
