#include "GameFixture.h"

namespace {

constexpr float DT = 0.05f;

} // namespace

// The last pellet and a catch in one frame: the dying animation then runs during the
// pause of the next level, and the pause after it must still be a whole one.
TEST_F(GameFixture, ThePauseAfterADeathInTheFrameThatClearsTheMazeIsWhole)
{
    struct Case {
        const char* what;
        int livesBefore;
    };
    const Case cases[] = {{"a life left: the pause before play resumes", 3},
                          {"the last life: the next game's first pause", 1}};
    for (const Case& c : cases) {
        // A new game from the table, the way every game after the first starts.
        game->state = GameState::HighScores;
        game->stateChangeRequested = true;
        frame({});
        frame({keyPressed(sf::Keyboard::Enter)});
        ASSERT_EQ(game->state, GameState::Playing) << c.what;
        Level& level = game->level;
        while (!level.started)
            frame({}, DT);

        // One pellet left, under the character, and the first ghost on top of it.
        for (TileType& tile : level.maze.grid)
            if (tile == Pellet || tile == PowerPellet)
                tile = Empty;
        level.maze.grid[23 * 28 + 13] = Pellet;
        level.player.lives = c.livesBefore;
        level.ghosts.ghosts[0].x = 216.0f;
        level.ghosts.ghosts[0].y = 408.0f;
        frame({}, DT);
        ASSERT_EQ(level.levelNumber, 2) << c.what;
        ASSERT_TRUE(level.player.dying) << c.what;

        int frames = 0;
        while (level.player.dying && frames++ < 100000)
            frame({}, DT);
        if (c.livesBefore == 1) {
            ASSERT_EQ(game->state, GameState::GameOver) << c.what;
            game->state = GameState::HighScores;
            game->stateChangeRequested = true;
            frame({});
            frame({keyPressed(sf::Keyboard::Enter)});
        }
        ASSERT_EQ(game->state, GameState::Playing) << c.what;
        ASSERT_FALSE(level.started) << c.what;
        float pause = 0.0f;
        while (!level.started) {
            frame({}, DT);
            pause += DT;
        }
        EXPECT_GE(pause, 5.0f) << c.what;
        EXPECT_LT(pause, 5.0f + 3 * DT) << c.what;
    }
}
