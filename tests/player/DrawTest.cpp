#include "PlayerFixture.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

namespace {

// The size of a picture as read straight from its file; never zero for a real sheet.
sf::Vector2u sizeOnDisk(const char* path)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile(path)) << path;
    return image.getSize();
}

sf::Uint64 samplesOnDisk(const char* path)
{
    sf::SoundBuffer buffer;
    EXPECT_TRUE(buffer.loadFromFile(path)) << path;
    return buffer.getSampleCount();
}

} // namespace

// The fixture works in a folder holding the built assets: every file must really load.
TEST_F(PlayerTest, SetupLoadsBothSheetsAndBothSounds)
{
    EXPECT_EQ(player->texture.getSize(), sizeOnDisk("Assets/Sprites/Gulpo.png"));
    EXPECT_EQ(player->deathTexture.getSize(), sizeOnDisk("Assets/Sprites/Gulpo Death.png"));
    EXPECT_NE(player->texture.getSize(), player->deathTexture.getSize());
    EXPECT_EQ(player->sprite.getTexture(), &player->texture);
    EXPECT_EQ(player->deathSprite.getTexture(), &player->deathTexture);

    EXPECT_EQ(player->chompBuffer.getSampleCount(), samplesOnDisk("Assets/Audio/gulpo_chomp.wav"));
    EXPECT_EQ(player->eatFruitBuffer.getSampleCount(), samplesOnDisk("Assets/Audio/gulpo_eatfruit.wav"));
    EXPECT_NE(player->chompBuffer.getSampleCount(), player->eatFruitBuffer.getSampleCount());
    EXPECT_EQ(player->chompSound.getBuffer(), &player->chompBuffer);
    EXPECT_EQ(player->eatFruitSound.getBuffer(), &player->eatFruitBuffer);
}

// The dying animation is drawn exactly where the character was.
TEST_F(PlayerTest, DyingPictureIsCentredOnTheCharacter)
{
    placeAt(100.5f, 120.0f, Right);
    player->update(0.01f, *maze);
    EXPECT_EQ(player->deathSprite.getPosition(), player->sprite.getPosition());
    EXPECT_EQ(player->deathSprite.getOrigin(), sf::Vector2f(8.0f, 8.0f));
    EXPECT_EQ(player->sprite.getOrigin(), sf::Vector2f(8.0f, 8.0f));
}

TEST_F(PlayerTest, SetupSpeedsByLevelAndLeavesTheGameCountersAlone)
{
    player->lives = 2;
    player->score = 1230;
    player->ghostsEaten = 3;
    player->pelletsEaten = 40;
    player->powerTimer = 4.0f;
    player->direction = Up;
    player->setup(100.0f, 120.0f, 2);
    EXPECT_FLOAT_EQ(player->normalSpeed, 72.0f);
    EXPECT_FLOAT_EQ(player->powerSpeed, 76.0f);
    EXPECT_FLOAT_EQ(player->speed, 72.0f);
    EXPECT_EQ(player->powerTimer, 0.0f);
    EXPECT_EQ(player->direction, Right);
    EXPECT_EQ(player->lives, 2);
    EXPECT_EQ(player->score, 1230);
    EXPECT_EQ(player->ghostsEaten, 3);
    EXPECT_EQ(player->pelletsEaten, 40);
    EXPECT_EQ(player->sprite.getTextureRect(), sf::IntRect(16, 0, 16, 16));
    EXPECT_EQ(player->sprite.getOrigin(), sf::Vector2f(8.0f, 8.0f));
    EXPECT_EQ(player->sprite.getPosition(), sf::Vector2f(100.0f, 120.0f));

    // The new place is taken at the next update.
    player->update(0.0f, *maze);
    EXPECT_FLOAT_EQ(player->x, 100.0f);
    EXPECT_FLOAT_EQ(player->y, 120.0f);
}

TEST_F(PlayerTest, MouthFramesComeFromTheRowOfTheDirection)
{
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(64, 64));
    player->animationTimer = 0.05f;
    player->draw(target, 0.03f);
    EXPECT_EQ(player->sprite.getTextureRect(), sf::IntRect(0, 48, 16, 16));

    // The timer runs out, and the frame it is found at or below 0 steps the mouth.
    player->draw(target, 0.03f);
    EXPECT_EQ(player->animationFrame, 0);
    player->draw(target, 0.03f);
    EXPECT_EQ(player->animationFrame, 1);
    EXPECT_FLOAT_EQ(player->animationTimer, 0.1f);

    player->direction = Left;
    player->animationFrame = 5;
    player->animationTimer = 0.0f;
    player->draw(target, 0.03f);
    EXPECT_EQ(player->sprite.getTextureRect(), sf::IntRect(0, 16, 16, 16));
}

TEST_F(PlayerTest, DyingAnimationCountsUpToElevenOnePerTimerExpiry)
{
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(64, 64));
    player->dying = true;
    player->animationTimer = 0.0f;
    int draws = 0;
    while (player->deathFrame < 11 && draws < 1000) {
        player->draw(target, 0.03f);
        ++draws;
        EXPECT_EQ(player->deathSprite.getTextureRect(), sf::IntRect(player->deathFrame * 16, 0, 16, 16));
    }
    // Each step takes 0.1 s of frames plus the frame that reloads the timer.
    EXPECT_EQ(draws, 1 + 10 * 5);
    EXPECT_EQ(player->animationFrame, 0);
}
