#include "GhostFixture.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <filesystem>

namespace {

// Every body cell is one flat colour that names its column and row.
sf::Color bodyColour(int column, int row)
{
    return sf::Color(static_cast<sf::Uint8>(100 + 100 * column), static_cast<sf::Uint8>(30 + 30 * row), 7);
}

// Every eyes cell is one flat colour in its upper half and clear below, so the body
// shows through underneath.
sf::Color eyesColour(int direction)
{
    return sf::Color(9, 9, static_cast<sf::Uint8>(60 + 60 * direction));
}

void writeSheets(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder / "Assets" / "Sprites");
    sf::Image body;
    body.create(32, 96);
    for (unsigned px = 0; px < 32; ++px)
        for (unsigned py = 0; py < 96; ++py)
            body.setPixel(px, py, bodyColour(static_cast<int>(px / 16), static_cast<int>(py / 16)));
    ASSERT_TRUE(body.saveToFile((folder / "Assets/Sprites/Ghosts.png").string()));

    sf::Image eyes;
    eyes.create(64, 16, sf::Color::Transparent);
    for (unsigned px = 0; px < 64; ++px)
        for (unsigned py = 0; py < 8; ++py)
            eyes.setPixel(px, py, eyesColour(static_cast<int>(px / 16)));
    ASSERT_TRUE(eyes.saveToFile((folder / "Assets/Sprites/Ghost Eyes.png").string()));
}

// A ghost centred on (100, 100): its upper half shows eyes over body, its lower half body.
struct Seen {
    sf::Color upper;
    sf::Color lower;
};

class GhostDrawing : public GhostTest {
protected:
    void SetUp() override
    {
        GhostTest::SetUp();
        if (HasFatalFailure())
            return;
        writeSheets(folder.path());
        group->setup(maze->ghostStarts, 1);
        target = std::make_unique<sf::RenderTexture>();
        ASSERT_TRUE(target->create(448, 640));
        for (Ghost& ghost : group->ghosts) {
            ghost.x = -100.0f;
            ghost.bodySprite.setPosition(-100.0f, -100.0f);
            ghost.eyesSprite.setPosition(-100.0f, -100.0f);
        }
    }

    Ghost& show(int i, Direction d)
    {
        Ghost& ghost = group->ghosts[i];
        ghost.direction = d;
        ghost.bodySprite.setPosition(100.0f, 100.0f);
        ghost.eyesSprite.setPosition(100.0f, 100.0f);
        return ghost;
    }

    Seen draw(float dt = 0.0f)
    {
        target->clear(sf::Color::Black);
        group->draw(*target, dt);
        target->display();
        const sf::Image picture = target->getTexture().copyToImage();
        return {picture.getPixel(100, 95), picture.getPixel(100, 104)};
    }

    std::unique_ptr<sf::RenderTexture> target;
};

} // namespace

// With the built assets in place, every sheet and sound of the group really loads.
TEST(GhostAssets, SetupLoadsBothSheetsAndBothSounds)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder folder;
    Maze maze;
    maze.load();
    const auto group = std::make_unique<GhostGroup>();
    group->setup(maze.ghostStarts, 1);

    sf::Image body;
    ASSERT_TRUE(body.loadFromFile("Assets/Sprites/Ghosts.png"));
    sf::Image eyes;
    ASSERT_TRUE(eyes.loadFromFile("Assets/Sprites/Ghost Eyes.png"));
    for (const Ghost& ghost : group->ghosts) {
        EXPECT_EQ(ghost.bodyTexture.getSize(), body.getSize());
        EXPECT_EQ(ghost.eyesTexture.getSize(), eyes.getSize());
        EXPECT_EQ(ghost.bodySprite.getTexture(), &ghost.bodyTexture);
        EXPECT_EQ(ghost.eyesSprite.getTexture(), &ghost.eyesTexture);
    }

    sf::SoundBuffer eatGhost;
    ASSERT_TRUE(eatGhost.loadFromFile("Assets/Audio/gulpo_eatghost.wav"));
    EXPECT_EQ(group->eatGhostBuffer.getSampleCount(), eatGhost.getSampleCount());
    EXPECT_EQ(group->eatGhostSound.getBuffer(), &group->eatGhostBuffer);
    sf::Music death;
    ASSERT_TRUE(death.openFromFile("Assets/Audio/gulpo_death.wav"));
    EXPECT_GT(death.getDuration(), sf::Time::Zero);
    EXPECT_EQ(group->deathMusic.getDuration(), death.getDuration());
}

TEST(GhostAssets, EatingAGhostAndBeingCaughtPlayTheirSounds)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder folder;
    Maze maze;
    maze.load();
    const auto player = std::make_unique<Player>();
    const auto group = std::make_unique<GhostGroup>();
    group->setup(maze.ghostStarts, 1);
    player->x = group->ghosts[0].x;
    player->y = group->ghosts[0].y;

    group->ghosts[0].frightened = true;
    group->checkCollision(*player, 0);
    ASSERT_TRUE(group->ghosts[0].eaten);
    EXPECT_EQ(group->eatGhostSound.getStatus(), sf::Sound::Playing);
    EXPECT_EQ(group->deathMusic.getStatus(), sf::Music::Stopped);

    group->ghosts[0].eaten = false;
    group->checkCollision(*player, 0);
    ASSERT_TRUE(player->dying);
    EXPECT_EQ(group->deathMusic.getStatus(), sf::Music::Playing);
    group->deathMusic.stop();
}

TEST_F(GhostTest, SetupSetsTheRectanglesAndKeepsTheAnimation)
{
    group->ghosts[2].animationFrame = 0;
    group->ghosts[2].animationTimer = 0.1f;
    group->ghosts[1].frightened = true;
    group->ghosts[3].eaten = true;
    group->flashTimer = 0.1f;
    group->flashOn = true;
    group->setup(maze->ghostStarts, 2);
    EXPECT_EQ(group->flashTimer, 0.25f);
    EXPECT_TRUE(group->flashOn);
    for (int i = 0; i < 4; ++i) {
        const Ghost& ghost = group->ghosts[i];
        EXPECT_EQ(ghost.bodySprite.getTextureRect(), sf::IntRect(0, 16 * i, 16, 16));
        EXPECT_EQ(ghost.eyesSprite.getTextureRect(), sf::IntRect(32, 0, 16, 16));
        EXPECT_EQ(ghost.bodySprite.getOrigin(), sf::Vector2f(8.0f, 8.0f));
        EXPECT_EQ(ghost.eyesSprite.getOrigin(), sf::Vector2f(8.0f, 8.0f));
        EXPECT_EQ(ghost.bodySprite.getPosition(), maze->ghostStarts[i]);
        EXPECT_EQ(ghost.x, maze->ghostStarts[i].x);
        EXPECT_EQ(ghost.y, maze->ghostStarts[i].y);
        EXPECT_EQ(ghost.houseMode, i > 0);
        EXPECT_EQ(ghost.direction, Down);
        EXPECT_EQ(ghost.normalSpeed, 68.5f);
        EXPECT_EQ(ghost.frightenedSpeed, 44.0f);
        EXPECT_EQ(ghost.speed, 68.5f);
        EXPECT_EQ(ghost.eatenSpeed, 100.0f);
        EXPECT_EQ(ghost.targetX, 216.0f);
        EXPECT_EQ(ghost.targetY, 216.0f);
        EXPECT_FALSE(ghost.frightened);
        EXPECT_FALSE(ghost.eaten);
    }
    EXPECT_EQ(group->ghosts[2].animationFrame, 0);
    EXPECT_EQ(group->ghosts[2].animationTimer, 0.1f);
    EXPECT_EQ(group->ghosts[1].animationFrame, 1);
    EXPECT_EQ(group->ghosts[1].animationTimer, 0.25f);
    EXPECT_EQ(group->scatterDurations, (std::array<float, 4>{7.0f, 7.0f, 5.0f, 0.17f}));
    EXPECT_EQ(group->chaseDurations, (std::array<float, 3>{20.0f, 20.0f, 1033.0f}));
}

TEST_F(GhostDrawing, NormalGhostShowsItsRowWithEyesOnTop)
{
    Ghost& ghost = show(2, Left);
    ghost.animationTimer = 1.0f;
    const Seen seen = draw();
    EXPECT_EQ(ghost.bodySprite.getTextureRect(), sf::IntRect(16, 32, 16, 16));
    EXPECT_EQ(ghost.eyesSprite.getTextureRect(), sf::IntRect(16, 0, 16, 16));
    EXPECT_EQ(seen.upper, eyesColour(Left));
    EXPECT_EQ(seen.lower, bodyColour(1, 2));
}

TEST_F(GhostDrawing, FrightenedGhostShowsNoEyesAndFlashes)
{
    Ghost& ghost = show(1, Right);
    ghost.frightened = true;
    ghost.animationTimer = 1.0f;
    ghost.animationFrame = 0;
    Seen seen = draw();
    EXPECT_EQ(ghost.bodySprite.getTextureRect(), sf::IntRect(0, 64, 16, 16));
    EXPECT_EQ(seen.upper, bodyColour(0, 4));
    EXPECT_EQ(seen.lower, bodyColour(0, 4));

    group->flashOn = true;
    seen = draw();
    EXPECT_EQ(ghost.bodySprite.getTextureRect(), sf::IntRect(0, 80, 16, 16));
    EXPECT_EQ(seen.upper, bodyColour(0, 5));
    EXPECT_EQ(seen.lower, bodyColour(0, 5));
}

TEST_F(GhostDrawing, EatenGhostShowsOnlyItsEyes)
{
    Ghost& ghost = show(3, Up);
    ghost.eaten = true;
    const Seen seen = draw();
    EXPECT_EQ(ghost.eyesSprite.getTextureRect(), sf::IntRect(0, 0, 16, 16));
    EXPECT_EQ(seen.upper, eyesColour(Up));
    EXPECT_EQ(seen.lower, sf::Color::Black);
}

TEST_F(GhostDrawing, BodyAlternatesFramesEveryQuarterSecondOfDrawing)
{
    Ghost& ghost = show(0, Down);
    // Frame 1 with a spent timer shows frame 0 in the same drawing.
    ghost.animationTimer = 0.0f;
    EXPECT_EQ(draw(0.1f).lower, bodyColour(0, 0));
    EXPECT_EQ(ghost.animationTimer, 0.25f);

    std::vector<int> frames;
    for (int k = 0; k < 8; ++k) {
        draw(0.1f);
        frames.push_back(ghost.animationFrame);
    }
    // 0.25 counts down in three tenths, the fourth drawing switches.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 0}));

    // Updates do not animate.
    ghost.x = 100.0f;
    ghost.y = 100.0f;
    const float timer = ghost.animationTimer;
    updateGroup(0.1f);
    EXPECT_EQ(ghost.animationTimer, timer);
}
