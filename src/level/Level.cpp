#include "level/Level.h"

#include "platform/DrawPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float START_PAUSE = 5.0f;
// A part of a frame moves the fastest actor (100 px/s) less than one pixel.
constexpr double LONGEST_STEP = 1.0 / 128.0;
// A stall plays on for at most this long, so the game does not run on unseen.
constexpr float LONGEST_PLAY_FRAME = 0.25f;
constexpr int FIRST_FRUIT_PELLETS = 70;
constexpr int SECOND_FRUIT_PELLETS = 170;

bool hasPellets(const Maze& maze)
{
    return std::any_of(maze.grid.begin(), maze.grid.end(),
                       [](TileType tile) { return tile == Pellet || tile == PowerPellet; });
}

} // namespace

void Level::resetForNewGame()
{
    levelNumber = 1;
    player.lives = 3;
    player.direction = Right;
    player.score = 0;
    player.pelletsEaten = 0;
}

void Level::setup()
{
    lifeTexture.loadFromFile("Assets/Sprites/Gulpo.png");
    font.loadFromFile("Assets/Fonts/GameFont.ttf");
    // Opening a music stops it, which silences the siren of the previous level.
    beginningMusic.openFromFile("Assets/Audio/gulpo_beginning.wav");
    sirenMusic.openFromFile("Assets/Audio/gulpo_siren.wav");

    scoreText.setFont(font);
    scoreText.setScale(0.5f, 0.5f);
    scoreText.setPosition(0.0f, 0.0f);
    levelText.setFont(font);
    levelText.setScale(0.5f, 0.5f);
    levelText.setPosition(250.0f, 0.0f);
    refreshHud();

    for (int i = 0; i < player.lives && i < static_cast<int>(lifeIcons.size()); ++i) {
        sf::Sprite& icon = lifeIcons[static_cast<std::size_t>(i)];
        icon.setTexture(lifeTexture, false);
        icon.setTextureRect(sf::IntRect(48, 16, 16, 16));
        icon.setScale(1.0f, 1.0f);
        icon.setPosition(static_cast<float>((i + 1) * 20), 530.0f);
    }

    maze.load();
    player.setup(maze.playerStart.x, maze.playerStart.y, levelNumber);
    ghosts.setup(maze.ghostStarts, levelNumber);
    fruit1.setup();
    fruit2.setup();

    started = false;
    beginningMusic.play();
    sirenMusic.setLoop(true);
    sirenMusic.setVolume(80.0f);
}

void Level::update(float dt, bool& stateChangeRequested)
{
    if (!started) {
        // The pause always ends on a frame that finds the timer at exactly 0.
        if (startTimer == 0.0f) {
            sirenMusic.play();
            started = true;
            startTimer = START_PAUSE;
        } else if (startTimer < 0.0f) {
            startTimer = 0.0f;
        } else {
            startTimer -= dt;
        }
    } else {
        // Long frames are cut into equal parts so that no step passes over a
        // one-pixel window of the look-ahead, the turns or the house.
        const float playTime = std::min(dt, LONGEST_PLAY_FRAME);
        const int parts = playParts(dt);
        const float part = parts == 1 ? playTime : playTime / static_cast<float>(parts);
        for (int i = 0; i < parts; ++i) {
            if (!playStep(part))
                break;
        }
    }
    resetAfterDeath(stateChangeRequested);
}

int Level::playParts(float dt)
{
    const float playTime = std::min(dt, LONGEST_PLAY_FRAME);
    return std::max(1, static_cast<int>(std::ceil(static_cast<double>(playTime) / LONGEST_STEP)));
}

bool Level::playStep(float dt)
{
    player.update(dt, maze);
    if (player.dying) {
        sirenMusic.pause();
        return false;
    }

    sirenMusic.setPitch(player.powerTimer > 0.0f ? 1.5f : 1.0f);
    ghosts.update(maze, player, levelNumber, dt);

    if (player.pelletsEaten >= FIRST_FRUIT_PELLETS)
        fruit1.update(player);
    if (player.pelletsEaten >= SECOND_FRUIT_PELLETS)
        fruit2.update(player);

    refreshHud();

    if (!hasPellets(maze)) {
        levelNumber += 1;
        setup();
        player.pelletsEaten = 0;
        return false;
    }
    // A catch by a ghost in this step ends the play of the frame.
    return !player.dying;
}

void Level::refreshHud()
{
    scoreText.setString("Score: " + std::to_string(player.score));
    levelText.setString("Level: " + std::to_string(levelNumber));
}

void Level::draw(sf::RenderWindow& window, float dt)
{
    drawScene(window, dt);
    window.display();
}

void Level::drawScene(sf::RenderTarget& target, float dt)
{
    target.clear(sf::Color(0, 0, 0, 255));
    if (!player.dying) {
        maze.draw(target);
        ghosts.draw(target, dt);
        drawPicture(target, fruit1.sprite);
        drawPicture(target, fruit2.sprite);
        target.draw(scoreText, sf::RenderStates::Default);
        target.draw(levelText, sf::RenderStates::Default);
        for (int i = 0; i < player.lives && i < static_cast<int>(lifeIcons.size()); ++i)
            drawPicture(target, lifeIcons[static_cast<std::size_t>(i)]);
    }
    player.draw(target, dt);
    if (player.dying && player.deathFrame == 11)
        deathAnimationDone = true;
}

void Level::resetAfterDeath(bool& stateChangeRequested)
{
    if (!deathAnimationDone)
        return;
    player.dying = false;
    deathAnimationDone = false;
    started = false;
    // A catch in the frame that clears the maze lets the dying animation run in the new
    // level's pause; the pause that follows the reset is still a whole one.
    startTimer = START_PAUSE;
    if (player.lives > 0) {
        ghosts.setup(maze.ghostStarts, levelNumber);
        player.setup(maze.playerStart.x, maze.playerStart.y, levelNumber);
    } else {
        stateChangeRequested = true;
    }
}
