#include "app/Game.h"
#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

TEST(GameLifetime, ConstructingAndDestroyingAGameReadsAndWritesNoFile)
{
    // Textures hold the graphics library's hidden shared context, so even an unused
    // Game needs a display; what it must not do is open the window or touch files.
    // Every file is there to be read, so a load at construction would show.
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder folder(false);
    ASSERT_TRUE(std::filesystem::exists("Assets/Sprites/Tutorial.png"));

    auto game = std::make_unique<Game>();
    EXPECT_EQ(game->state, GameState::Tutorial);
    EXPECT_FALSE(game->stateChangeRequested);

    const Level& level = game->level;
    const std::vector<std::pair<std::string, const sf::Texture*>> textures = {
        {"tutorial", &game->tutorialTexture},
        {"title", &game->mainMenu.titleTexture},
        {"Play selected", &game->mainMenu.buttons[0].selectedTexture},
        {"Play unselected", &game->mainMenu.buttons[0].unselectedTexture},
        {"Quit selected", &game->mainMenu.buttons[1].selectedTexture},
        {"Quit unselected", &game->mainMenu.buttons[1].unselectedTexture},
        {"life icons", &level.lifeTexture},
        {"maze", &level.maze.tileTexture},
        {"character", &level.player.texture},
        {"dying", &level.player.deathTexture},
        {"ghost body", &level.ghosts.ghosts[0].bodyTexture},
        {"ghost eyes", &level.ghosts.ghosts[3].eyesTexture},
        {"fruit", &level.fruit2.texture},
        {"game-over ghost", &game->gameOverScreen.ghostTexture},
        {"table fruit", &game->highScoreScreen.fruitTexture},
        {"continue", &game->highScoreScreen.continueTexture},
    };
    for (const auto& [what, texture] : textures)
        EXPECT_EQ(texture->getSize(), sf::Vector2u(0, 0)) << what;
    EXPECT_EQ(level.font.getInfo().family, "");
    EXPECT_EQ(game->mainMenu.menuMusic.getDuration(), sf::Time::Zero);
    EXPECT_EQ(level.sirenMusic.getDuration(), sf::Time::Zero);
    EXPECT_EQ(level.player.chompBuffer.getSampleCount(), 0u);
    game.reset();

    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.path()), {}),
              std::vector<std::filesystem::path>{folder.path() / "Assets"})
        << "nothing is written beside the assets";
}
