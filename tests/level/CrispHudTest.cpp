#include "level/Level.h"
#include "support/Display.h"
#include "support/PixelCheck.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The HUD as the window shows it, with the widest numbers of a long game: the font's
// pixels at half size must fall on whole screen pixels, so every pixel of the HUD line
// is either the black background or white.

TEST(CrispHud, ScoreAndLevelAreCrispAndApart)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    Level level;
    level.player.score = 98765;
    level.levelNumber = 10;
    level.setup();
    ASSERT_EQ(level.scoreText.getString().toAnsiString(), "Score: 98765");
    ASSERT_EQ(level.levelText.getString().toAnsiString(), "Level: 10");

    const sf::FloatRect score = level.scoreText.getGlobalBounds();
    const sf::FloatRect levelBounds = level.levelText.getGlobalBounds();
    EXPECT_LT(score.left + score.width, levelBounds.left) << "the score runs into the level";
    EXPECT_LE(levelBounds.left + levelBounds.width, 448.f);
    EXPECT_LE(std::max(score.top + score.height, levelBounds.top + levelBounds.height), 32.f)
        << "the HUD reaches into the maze";

    const sf::Image picture = pixelcheck::render({&level.scoreText, &level.levelText});
    const sf::IntRect line(0, 0, 448, 32);
    EXPECT_GT(pixelcheck::inkPixels(picture, line, sf::Color::White), 0);
    std::string blended;
    for (const std::string& pixel : pixelcheck::blendedPixels(picture, line, sf::Color::Black, sf::Color::White))
        blended += pixel + "  ";
    EXPECT_TRUE(blended.empty()) << "pixels between black and white: " << blended;
}
