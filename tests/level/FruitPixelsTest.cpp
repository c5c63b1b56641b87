#include "level/Fruit.h"
#include "player/Player.h"
#include "support/Display.h"
#include "support/PixelCheck.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

// A fruit in play is drawn at one and a half times its size. Its art is made of 2 x 2
// blocks of the sheet, which become 3 x 3 screen pixels at that scale: along every row
// and column of the drawn fruit, each run of one colour is a whole number of blocks.

TEST(FruitPixels, EveryKindInPlayIsDrawnInWholeBlocks)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    Player player;
    player.x = 20.f;
    player.y = 40.f;
    // A background no fruit uses, so the fruit's own edge counts as a colour change.
    const sf::Color key(255, 0, 255);
    std::set<int> kinds;
    std::srand(7);
    for (int attempt = 0; attempt < 500 && kinds.size() < 8; ++attempt) {
        Fruit fruit;
        fruit.setup();
        if (!kinds.insert(fruit.kind).second)
            continue;
        SCOPED_TRACE("kind " + std::to_string(fruit.kind));
        fruit.update(player);
        ASSERT_EQ(fruit.sprite.getPosition(), sf::Vector2f(230.f, 314.f));
        const sf::Image picture = pixelcheck::render({&fruit.sprite}, key);
        const sf::IntRect drawn(218, 302, 24, 24);
        EXPECT_LT(pixelcheck::inkPixels(picture, drawn, key), 24 * 24) << "nothing drawn";
        std::string uneven;
        for (const std::string& run : pixelcheck::unevenRuns(picture, drawn, 3, 3))
            uneven += run + "; ";
        EXPECT_TRUE(uneven.empty()) << uneven;
    }
    EXPECT_EQ(kinds.size(), 8u);
}
