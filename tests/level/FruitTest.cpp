#include "LevelFixture.h"

#include <cstdlib>
#include <set>

namespace {

const sf::Vector2f PARKED(-10.0f, -10.0f);
const sf::Vector2f IN_PLAY(230.0f, 314.0f);

} // namespace

TEST_F(LevelTest, EveryFruitKindHasItsPointsAndCell)
{
    const int points[8] = {100, 300, 500, 700, 1000, 2000, 3000, 5000};
    std::set<int> seen;
    std::srand(7);
    for (int i = 0; i < 500 && seen.size() < 8; ++i) {
        level->fruit1.setup();
        const Fruit& fruit = level->fruit1;
        ASSERT_GE(fruit.kind, 0);
        ASSERT_LT(fruit.kind, 8);
        seen.insert(fruit.kind);
        EXPECT_EQ(fruit.points, points[fruit.kind]);
        EXPECT_EQ(fruit.sprite.getTextureRect(), sf::IntRect(fruit.kind % 4 * 16, fruit.kind / 4 * 16, 16, 16));
        EXPECT_EQ(fruit.sprite.getOrigin(), sf::Vector2f(8.0f, 8.0f));
        EXPECT_EQ(fruit.sprite.getScale(), sf::Vector2f(1.5f, 1.5f));
        EXPECT_EQ(fruit.sprite.getPosition(), PARKED);
        EXPECT_FALSE(fruit.eaten);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(LevelTest, FruitsComeInTheFrameOfThe70thAnd170thPellet)
{
    struct Case {
        int before;
        Fruit Level::*fruit;
    };
    for (const Case& c : {Case{69, &Level::fruit1}, Case{169, &Level::fruit2}}) {
        level->setup();
        endPause();
        player().pelletsEaten = c.before;
        // Facing right from the start, the first pellet is at column 15.
        while (player().pelletsEaten == c.before) {
            EXPECT_EQ(((*level).*c.fruit).sprite.getPosition(), PARKED);
            frame(0.005f);
        }
        EXPECT_EQ(((*level).*c.fruit).sprite.getPosition(), IN_PLAY);
    }
}

TEST_F(LevelTest, FruitIsEatenWithinLessThanSixteenPixelsOnBothAxes)
{
    struct Case {
        float dx;
        float dy;
        bool eaten;
    };
    const Case cases[] = {
        {0.0f, 0.0f, true},    {15.9f, 0.0f, true},  {16.0f, 0.0f, false}, {-16.0f, 0.0f, false},
        {0.0f, -15.9f, true},  {0.0f, 16.0f, false}, {15.0f, 15.0f, true}, {15.0f, -16.0f, false},
    };
    for (const Case& c : cases) {
        level->fruit1.setup();
        player().score = 0;
        player().eatFruitSound.stop();
        player().x = 230.0f + c.dx;
        player().y = 314.0f + c.dy;
        level->fruit1.update(player());
        EXPECT_EQ(level->fruit1.eaten, c.eaten) << c.dx << ", " << c.dy;
        EXPECT_EQ(player().score, c.eaten ? level->fruit1.points : 0);
        EXPECT_EQ(player().eatFruitSound.getStatus() == sf::SoundSource::Playing, c.eaten) << c.dx << ", " << c.dy;
        EXPECT_EQ(level->fruit1.sprite.getPosition(), c.eaten ? PARKED : IN_PLAY);
    }
}

TEST_F(LevelTest, OneTouchEatsBothFruitsAndAnEatenFruitStaysAway)
{
    player().x = 0.0f;
    player().y = 0.0f;
    level->fruit1.update(player());
    level->fruit2.update(player());
    player().x = 232.0f;
    player().y = 312.0f;
    level->fruit1.update(player());
    level->fruit2.update(player());
    EXPECT_EQ(player().score, level->fruit1.points + level->fruit2.points);
    EXPECT_TRUE(level->fruit1.eaten);
    EXPECT_TRUE(level->fruit2.eaten);

    player().x = 0.0f;
    level->fruit1.update(player());
    EXPECT_EQ(level->fruit1.sprite.getPosition(), PARKED);
    EXPECT_EQ(player().score, level->fruit1.points + level->fruit2.points);
}

TEST_F(LevelTest, FruitsKeepTheirStateAcrossALostLife)
{
    endPause();
    player().pelletsEaten = 170;
    frame(0.005f);
    ASSERT_EQ(level->fruit1.sprite.getPosition(), IN_PLAY);
    level->fruit2.eaten = true;
    level->fruit2.x = -10.0f;
    level->fruit2.y = -10.0f;
    const int kind = level->fruit1.kind;

    player().dying = true;
    player().lives = 2;
    level->deathAnimationDone = true;
    frame(0.01f);
    endPause();
    frame(0.005f);

    EXPECT_EQ(level->fruit1.sprite.getPosition(), IN_PLAY);
    EXPECT_EQ(level->fruit1.kind, kind);
    EXPECT_TRUE(level->fruit2.eaten);
    EXPECT_EQ(level->fruit2.sprite.getPosition(), PARKED);
}
