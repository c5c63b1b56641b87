#include "LevelFixture.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <string>

TEST_F(LevelTest, SetupRefillsTheMazeAndLeavesTheGameCountersAlone)
{
    tile(23, 12) = Empty;
    tile(3, 1) = Empty;
    level->levelNumber = 4;
    level->startTimer = 2.5f;
    level->started = true;
    player().lives = 2;
    player().score = 4321;
    player().pelletsEaten = 17;
    player().ghostsEaten = 2;
    player().powerTimer = 6.0f;
    player().sprite.setPosition(40.0f, 40.0f);

    level->setup();

    EXPECT_EQ(edibleTiles(), 244);
    EXPECT_FALSE(level->started);
    EXPECT_FLOAT_EQ(level->startTimer, 2.5f);
    EXPECT_EQ(player().lives, 2);
    EXPECT_EQ(player().score, 4321);
    EXPECT_EQ(player().pelletsEaten, 17);
    EXPECT_EQ(player().ghostsEaten, 2);
    EXPECT_EQ(player().powerTimer, 0.0f);
    EXPECT_FLOAT_EQ(player().normalSpeed, 72.0f);
    EXPECT_EQ(player().sprite.getPosition(), sf::Vector2f(216.0f, 408.0f));
    EXPECT_EQ(level->fruit1.sprite.getPosition(), sf::Vector2f(-10.0f, -10.0f));
    EXPECT_EQ(level->fruit2.sprite.getPosition(), sf::Vector2f(-10.0f, -10.0f));
    EXPECT_EQ(level->beginningMusic.getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(level->sirenMusic.getStatus(), sf::SoundSource::Stopped);
    EXPECT_TRUE(level->sirenMusic.getLoop());
    EXPECT_FLOAT_EQ(level->sirenMusic.getVolume(), 80.0f);
}

TEST_F(LevelTest, HudTextsAndLifeIconsAreLaidOut)
{
    EXPECT_EQ(level->scoreText.getString().toAnsiString(), "Score: 0");
    EXPECT_EQ(level->levelText.getString().toAnsiString(), "Level: 1");
    EXPECT_EQ(level->scoreText.getPosition(), sf::Vector2f(0.0f, 0.0f));
    EXPECT_EQ(level->levelText.getPosition(), sf::Vector2f(250.0f, 0.0f));
    EXPECT_EQ(level->scoreText.getScale(), sf::Vector2f(0.5f, 0.5f));
    EXPECT_EQ(level->levelText.getScale(), sf::Vector2f(0.5f, 0.5f));
    EXPECT_EQ(level->scoreText.getCharacterSize(), 30u);
    EXPECT_EQ(level->scoreText.getFont(), &level->font);
    EXPECT_EQ(level->levelText.getFont(), &level->font);
    EXPECT_NE(level->font.getInfo().family, "") << "the game's font is loaded";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(level->lifeIcons[i].getPosition(), sf::Vector2f(20.0f * static_cast<float>(i + 1), 530.0f));
        EXPECT_EQ(level->lifeIcons[i].getTextureRect(), sf::IntRect(48, 16, 16, 16));
        EXPECT_EQ(level->lifeIcons[i].getOrigin(), sf::Vector2f(0.0f, 0.0f));
    }

    // Play refreshes both texts from the counters.
    endPause();
    player().score = 1250;
    level->levelNumber = 3;
    frame(0.005f);
    EXPECT_EQ(level->scoreText.getString().toAnsiString(), "Score: 1250");
    EXPECT_EQ(level->levelText.getString().toAnsiString(), "Level: 3");
}

TEST_F(LevelTest, OneIconIsDrawnPerLifeLeft)
{
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(448, 640));
    for (int lives = 0; lives <= 3; ++lives) {
        player().lives = lives;
        level->drawScene(target, 0.01f);
        target.display();
        const sf::Image picture = target.getTexture().copyToImage();
        for (int i = 0; i < 3; ++i) {
            const sf::Color pixel = picture.getPixel(static_cast<unsigned int>((i + 1) * 20 + 8), 538);
            EXPECT_EQ(pixel == ICON_COLOUR, i < lives) << lives << " lives, icon " << i;
        }
    }
}

TEST_F(LevelTest, StartPauseLastsAtLeastFiveSecondsAndOnlyThenStartsTheSiren)
{
    keys.press(sf::Keyboard::Left);
    float elapsed = 0.0f;
    while (!level->started) {
        EXPECT_EQ(level->sirenMusic.getStatus(), sf::SoundSource::Stopped);
        EXPECT_EQ(player().sprite.getPosition(), sf::Vector2f(216.0f, 408.0f));
        frame(0.1f);
        elapsed += 0.1f;
    }
    EXPECT_GE(elapsed, 5.0f);
    EXPECT_LT(elapsed, 5.0f + 4 * 0.1f);
    EXPECT_EQ(level->sirenMusic.getStatus(), sf::SoundSource::Playing);
    EXPECT_FLOAT_EQ(level->startTimer, 5.0f);
    // The frame that starts play does not move anything yet.
    EXPECT_EQ(player().sprite.getPosition(), sf::Vector2f(216.0f, 408.0f));

    frame(0.005f);
    EXPECT_LT(player().sprite.getPosition().x, 216.0f);
}

TEST_F(LevelTest, StartPauseEndsOnTheFrameThatFindsTheTimerAtExactlyZero)
{
    // Frame times that are exact in binary, so every count is known: the frames down to
    // or below 0, one more that sets 0 after an overshoot, and the frame that starts play.
    struct Case {
        float dt;
        int frames;
    };
    const Case cases[] = {{0.25f, 21}, {0.5f, 11}, {2.0f, 5}, {3.0f, 4}, {5.0f, 2}, {8.0f, 3}};
    for (const Case& c : cases) {
        level->setup();
        level->startTimer = 5.0f;
        int frames = 0;
        while (!level->started && frames < 1000) {
            frame(c.dt);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << "frames of " << c.dt << " s";
        EXPECT_EQ(level->startTimer, 5.0f) << "frames of " << c.dt << " s";
    }
}

TEST_F(LevelTest, SirenPitchFollowsPowerModeAndPausesWhileDying)
{
    endPause();
    player().powerTimer = 3.0f;
    frame(0.005f);
    EXPECT_FLOAT_EQ(level->sirenMusic.getPitch(), 1.5f);
    player().powerTimer = 0.0f;
    frame(0.005f);
    EXPECT_FLOAT_EQ(level->sirenMusic.getPitch(), 1.0f);

    player().dying = true;
    player().lives -= 1;
    frame(0.01f);
    EXPECT_EQ(level->sirenMusic.getStatus(), sf::SoundSource::Paused);

    level->deathAnimationDone = true;
    frame(0.01f);
    EXPECT_FALSE(player().dying);
    EXPECT_FALSE(level->started);
    EXPECT_EQ(level->sirenMusic.getStatus(), sf::SoundSource::Paused);

    endPause();
    EXPECT_EQ(level->sirenMusic.getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(level->beginningMusic.getStatus(), sf::SoundSource::Playing) << "only the setup plays it";
}

TEST_F(LevelTest, WhileDyingNothingButTheDyingRuns)
{
    endPause();
    keys.press(sf::Keyboard::Left);
    frame(0.005f);
    const std::string scoreShown = level->scoreText.getString().toAnsiString();
    player().dying = true;
    player().score = 990;
    player().pelletsEaten = 70;
    const sf::Vector2f where = player().sprite.getPosition();
    for (int i = 0; i < 10; ++i)
        frame(0.02f);
    EXPECT_EQ(player().sprite.getPosition(), where);
    EXPECT_EQ(level->scoreText.getString().toAnsiString(), scoreShown);
    EXPECT_EQ(level->fruit1.sprite.getPosition(), sf::Vector2f(-10.0f, -10.0f));
    EXPECT_FALSE(stateChangeRequested);
}

TEST_F(LevelTest, DyingAnimationEndsInTheDrawingThatShowsFrameEleven)
{
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(448, 640));
    endPause();
    player().dying = true;
    player().lives = 2;
    int draws = 0;
    while (!level->deathAnimationDone && draws < 1000) {
        frame(0.03f);
        level->drawScene(target, 0.03f);
        ++draws;
    }
    EXPECT_EQ(player().deathFrame, 11);
    frame(0.03f);
    EXPECT_FALSE(player().dying);
    EXPECT_EQ(player().deathFrame, 0);
}

TEST_F(LevelTest, ResetAfterDeathRestartsWithALifeLeftAndEndsTheGameWithout)
{
    struct Case {
        int lives;
        bool gameOver;
    };
    for (const Case& c : {Case{1, false}, Case{0, true}}) {
        level->setup();
        endPause();
        keys.press(sf::Keyboard::Left);
        for (int i = 0; i < 20; ++i)
            frame(0.01f);
        keys.releaseAll();
        const int eaten = player().pelletsEaten;
        ASSERT_GT(eaten, 0);
        player().dying = true;
        player().lives = c.lives;
        stateChangeRequested = false;

        // Nothing happens until the drawing has shown the last dying frame.
        frame(0.01f);
        EXPECT_TRUE(player().dying);
        level->deathAnimationDone = true;
        frame(0.01f);

        EXPECT_EQ(stateChangeRequested, c.gameOver);
        EXPECT_FALSE(player().dying);
        EXPECT_FALSE(level->deathAnimationDone);
        EXPECT_FALSE(level->started);
        EXPECT_EQ(player().pelletsEaten, eaten);
        EXPECT_EQ(tile(23, 12), Empty) << "eaten pellets stay eaten";
        if (!c.gameOver) {
            EXPECT_EQ(player().sprite.getPosition(), sf::Vector2f(216.0f, 408.0f));
            const Ghost& ghost = level->ghosts.ghosts[0];
            EXPECT_EQ(sf::Vector2f(ghost.x, ghost.y), level->maze.ghostStarts[0]) << "the ghosts start again too";
        }
    }
}

TEST_F(LevelTest, ClearedMazeStartsTheNextLevel)
{
    struct Case {
        TileType last;
        int score;
    };
    for (const Case& c : {Case{Pellet, 510}, Case{PowerPellet, 550}}) {
        level->levelNumber = 1;
        level->setup();
        for (TileType& t : level->maze.grid)
            if (t == Pellet || t == PowerPellet)
                t = Empty;
        // Three tiles to the left of the start: the level must wait for the character.
        tile(23, 9) = c.last;
        player().score = 500;
        player().pelletsEaten = 243;
        endPause();
        keys.press(sf::Keyboard::Left);
        // The rest of the long frame that eats it must not play on into the new level's pause.
        for (int i = 0; i < 20 && level->levelNumber == 1; ++i)
            frame(0.2f);

        EXPECT_EQ(level->levelNumber, 2);
        EXPECT_EQ(edibleTiles(), 244);
        EXPECT_EQ(player().pelletsEaten, 0);
        EXPECT_EQ(player().score, c.score) << "the last tile is eaten before the level ends";
        EXPECT_EQ(player().lives, 3);
        EXPECT_FLOAT_EQ(player().normalSpeed, 72.0f);
        EXPECT_FLOAT_EQ(player().powerSpeed, 76.0f);
        EXPECT_FALSE(level->started);
        EXPECT_EQ(level->levelText.getString().toAnsiString(), "Level: 2");
        EXPECT_EQ(level->scoreText.getString().toAnsiString(), "Score: " + std::to_string(c.score));
        EXPECT_EQ(player().sprite.getPosition(), sf::Vector2f(216.0f, 408.0f));
        EXPECT_EQ(level->sirenMusic.getStatus(), sf::SoundSource::Stopped);
        EXPECT_EQ(level->beginningMusic.getStatus(), sf::SoundSource::Playing);
        keys.releaseAll();
    }
}

TEST_F(LevelTest, GhostsAreReleasedByTheRulesOfTheLevelBeingPlayed)
{
    // With no pellet eaten, the third ghost waits in level 1 and leaves at once later.
    struct Case {
        int levelNumber;
        bool moves;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        level->levelNumber = c.levelNumber;
        level->setup();
        endPause();
        const Ghost& ghost = level->ghosts.ghosts[2];
        const sf::Vector2f start(ghost.x, ghost.y);
        for (int i = 0; i < 50; ++i)
            frame(0.01f);
        EXPECT_EQ(sf::Vector2f(ghost.x, ghost.y) != start, c.moves) << "level " << c.levelNumber;
    }
}

TEST_F(LevelTest, EachDrawingOfThePlayScreenAnimatesTheCharacterOnce)
{
    // At 1/16 s a frame, the mouth timer of 0.1 s runs out on every third drawing.
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(448, 640));
    player().animationTimer = 0.1f;
    for (int i = 0; i < 6; ++i)
        level->drawScene(target, 0.0625f);
    EXPECT_EQ(player().animationFrame, 2);
}
