#include "LevelFixture.h"

#include <string>

// The HUD texts are refreshed after the fruits in a play frame, so the points of a fruit
// eaten in that frame are in the score shown by the same frame's drawing.
TEST_F(LevelTest, AFruitsPointsShowInTheScoreOfTheFrameItIsEatenIn)
{
    struct Case {
        const char* what;
        int pelletsEaten;
        int fruitsEaten;
    };
    for (const Case& c : {Case{"first fruit", 70, 1}, Case{"both fruits at once", 170, 2}}) {
        level->setup();
        endPause();
        frame(0.001f);
        player().score = 1000;
        player().pelletsEaten = c.pelletsEaten;
        // Where the fruits appear: they are placed and eaten in one frame.
        player().sprite.setPosition(230.0f, 314.0f);
        const int points = level->fruit1.points + (c.fruitsEaten == 2 ? level->fruit2.points : 0);

        frame(0.001f);

        ASSERT_TRUE(level->fruit1.eaten) << c.what;
        ASSERT_EQ(level->fruit2.eaten, c.fruitsEaten == 2) << c.what;
        EXPECT_GE(player().score, 1000 + points) << c.what;
        EXPECT_EQ(level->scoreText.getString().toAnsiString(), "Score: " + std::to_string(player().score)) << c.what;
    }
}
