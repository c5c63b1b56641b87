#include "GameFixture.h"

#include <filesystem>

namespace {

int pelletsLeft(const Maze& maze)
{
    int count = 0;
    for (TileType tile : maze.grid)
        count += tile == Pellet || tile == PowerPellet ? 1 : 0;
    return count;
}

} // namespace

TEST_F(GameFixture, TheScreensFollowEachOtherInTheirCycleAndEachIsSetUpOnEntry)
{
    ASSERT_EQ(game->state, GameState::Tutorial);

    enterMenu();
    EXPECT_EQ(game->state, GameState::MainMenu);
    EXPECT_EQ(game->mainMenu.titleSprite.getPosition(), sf::Vector2f(224, 120));

    frame({keyPressed(sf::Keyboard::Enter)});
    EXPECT_EQ(game->state, GameState::Playing);
    EXPECT_EQ(pelletsLeft(game->level.maze), 244) << "entering play sets up a level";

    game->level.player.score = 1230;
    game->stateChangeRequested = true;
    game->finishFrame(*window);
    EXPECT_EQ(game->state, GameState::GameOver);
    EXPECT_EQ(game->gameOverScreen.finalScoreText.getString(), "FINAL SCORE:1230");

    for (sf::Uint32 c : {sf::Uint32('A'), sf::Uint32('b'), sf::Uint32('7'), sf::Uint32(13)})
        game->handleEvent(textEntered(c), *window);
    game->finishFrame(*window);
    EXPECT_EQ(game->state, GameState::HighScores);
    EXPECT_TRUE(std::filesystem::exists("Database/highscores.db")) << "the table stores the game";
    EXPECT_EQ(game->highScoreScreen.rowTexts[0].getString(), "Ab7: 1230");

    keys.press(sf::Keyboard::Enter);
    frame({keyPressed(sf::Keyboard::A)});
    EXPECT_EQ(game->state, GameState::MainMenu);
}

TEST_F(GameFixture, EnteringTheMenuResetsTheGameCountersAndNothingElse)
{
    Level& level = game->level;
    level.levelNumber = 4;
    level.player.lives = 0;
    level.player.direction = Up;
    level.player.score = 5230;
    level.player.pelletsEaten = 77;
    level.player.ghostsEaten = 3;
    level.player.powerTimer = 2.5f;

    game->state = GameState::HighScores;
    game->stateChangeRequested = true;
    game->finishFrame(*window);

    EXPECT_EQ(game->state, GameState::MainMenu);
    EXPECT_EQ(level.levelNumber, 1);
    EXPECT_EQ(level.player.lives, 3);
    EXPECT_EQ(level.player.direction, Right);
    EXPECT_EQ(level.player.score, 0);
    EXPECT_EQ(level.player.pelletsEaten, 0);
    EXPECT_EQ(level.player.ghostsEaten, 3);
    EXPECT_EQ(level.player.powerTimer, 2.5f);
}

TEST_F(GameFixture, ManyRequestsInOneFrameGiveOneTransitionAtTheEndOfTheFrame)
{
    keys.press(sf::Keyboard::Enter);
    frame({keyPressed(sf::Keyboard::Enter), keyPressed(sf::Keyboard::A), keyPressed(sf::Keyboard::Enter)});
    EXPECT_EQ(game->state, GameState::MainMenu);
    EXPECT_FALSE(game->stateChangeRequested);

    // The next frame without events stays where it is.
    keys.releaseAll();
    frame({});
    EXPECT_EQ(game->state, GameState::MainMenu);
}

TEST_F(GameFixture, TheOldScreenIsStillUpdatedAndDrawnInTheFrameOfItsTransition)
{
    enterMenu();
    for (MenuButton& button : game->mainMenu.buttons)
        button.selected = false;

    frame({keyPressed(sf::Keyboard::Enter)});

    EXPECT_EQ(game->state, GameState::Playing);
    EXPECT_TRUE(game->mainMenu.buttons[0].selected) << "the menu was refreshed before the change";
}

TEST_F(GameFixture, ACloseEventEndsTheLoopOnEveryScreenAndTheFrameStillCompletes)
{
    for (GameState state : {GameState::Tutorial, GameState::MainMenu, GameState::Playing, GameState::GameOver,
                            GameState::HighScores}) {
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(448, 640, 32), "Gulpo", sf::Style::Close);
        game->state = state;
        game->stateChangeRequested = false;
        frame({closed()});
        EXPECT_FALSE(window->isOpen()) << "state " << static_cast<int>(state);
        EXPECT_EQ(game->state, state);
    }
}

TEST_F(GameFixture, ATransitionRequestedInTheFrameOfTheCloseIsStillPerformed)
{
    game->state = GameState::GameOver;
    game->gameOverScreen.setup(40);
    for (sf::Uint32 c : {sf::Uint32('x'), sf::Uint32('y'), sf::Uint32('z')})
        game->handleEvent(textEntered(c), *window);
    frame({textEntered(13), closed()});
    EXPECT_FALSE(window->isOpen());
    EXPECT_EQ(game->state, GameState::HighScores);
    EXPECT_TRUE(std::filesystem::exists("Database/highscores.db")) << "a name confirmed as the window closes is kept";
}

TEST_F(GameFixture, ThePlayFrameUpdatesBeforeItDraws)
{
    // The drawing notices the last dying frame; the reset follows in the next frame's update.
    game->state = GameState::MainMenu;
    game->changeState(*window);
    Level& level = game->level;
    level.started = true;
    level.player.dying = true;
    int frames = 0;
    while (level.player.deathFrame < 11 && frames++ < 10000)
        frame({}, 0.02f);
    EXPECT_TRUE(level.deathAnimationDone);
    EXPECT_TRUE(level.player.dying) << "the frame that shows the last dying picture does not reset yet";
    frame({}, 0.02f);
    EXPECT_FALSE(level.player.dying);
    EXPECT_EQ(level.player.deathFrame, 0);
}
