#include "app/Game.h"
#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

TEST(GameLifetime, ConstructingAndDestroyingAGameReadsAndWritesNoFile)
{
    // Textures hold the graphics library's hidden shared context, so even an unused
    // Game needs a display; what it must not do is open the window or touch files.
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder folder(false);
    std::filesystem::remove(folder.path() / "Assets");

    auto game = std::make_unique<Game>();
    EXPECT_EQ(game->state, GameState::Tutorial);
    EXPECT_FALSE(game->stateChangeRequested);
    EXPECT_EQ(game->tutorialTexture.getSize(), sf::Vector2u(0, 0));
    game.reset();

    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}
