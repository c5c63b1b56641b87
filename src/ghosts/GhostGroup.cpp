#include "ghosts/GhostGroup.h"

#include "maze/Maze.h"
#include "player/Player.h"

#include <cmath>

namespace {

// Whether ghost i has left its waiting place in this level.
bool released(int i, std::int32_t levelNumber, std::int32_t pelletsEaten)
{
    if (levelNumber == 1) {
        if (i == 2)
            return pelletsEaten >= 30;
        if (i == 3)
            return pelletsEaten >= 60;
    } else if (levelNumber == 2 && i == 3) {
        return pelletsEaten >= 50;
    }
    return true;
}

} // namespace

void GhostGroup::setup(const std::array<sf::Vector2f, 4>& ghostStarts, std::int32_t levelNumber)
{
    deathMusic.openFromFile("Assets/Audio/gulpo_death.wav");
    eatGhostBuffer.loadFromFile("Assets/Audio/gulpo_eatghost.wav");
    eatGhostSound.setBuffer(eatGhostBuffer);

    const bool firstLevel = levelNumber == 1;
    // Later levels all but skip the last scatter and make the third chase endless.
    scatterDurations = {7.0f, 7.0f, 5.0f, firstLevel ? 5.0f : 0.17f};
    chaseDurations = {20.0f, 20.0f, firstLevel ? 20.0f : 1033.0f};
    for (int i = 0; i < 4; ++i) {
        Ghost& ghost = ghosts[i];
        ghost.normalSpeed = firstLevel ? 60.0f : 68.5f;
        ghost.frightenedSpeed = firstLevel ? 40.0f : 44.0f;
        ghost.index = static_cast<std::int8_t>(i);
        ghost.setup(ghostStarts[i].x, ghostStarts[i].y);
    }

    // The schedule restarts its countdown but keeps its place and the modes.
    phaseTimer = scatterDurations[0];
    flashTimer = 0.25f;
}

void GhostGroup::update(const Maze& maze, Player& player, std::int32_t levelNumber, float dt)
{
    const float ghost0X = ghosts[0].x;
    const float ghost0Y = ghosts[0].y;

    if (phaseTimer == 0.0f) {
        if (phaseIndex < 7) {
            ++phaseIndex;
            for (Ghost& ghost : ghosts)
                ghost.mode = ghost.mode == Scatter ? Chase : Scatter;
            // Each switch starts the next phase: chase 1, scatter 2, chase 2, scatter 3,
            // chase 3, scatter 4; the seventh leaves the ghosts in Chase for good.
            const float nextPhase[8] = {0.0f,
                                        chaseDurations[0],
                                        scatterDurations[1],
                                        chaseDurations[1],
                                        scatterDurations[2],
                                        chaseDurations[2],
                                        scatterDurations[3],
                                        0.0f};
            phaseTimer = nextPhase[phaseIndex];
        }
    } else if (phaseTimer > 0.0f) {
        phaseTimer -= dt;
    } else {
        // An overshoot is set to zero first; the switch comes a frame later.
        phaseTimer = 0.0f;
    }

    const float power = player.powerTimer;
    if (power > 0.0f && power <= 2.0f) {
        if (flashTimer > 0.0f) {
            flashTimer -= dt;
        } else {
            flashOn = !flashOn;
            flashTimer = 0.25f;
        }
    } else {
        flashOn = false;
    }

    for (int i = 0; i < 4; ++i) {
        if (!released(i, levelNumber, player.pelletsEaten))
            continue;
        ghosts[i].update(maze, player, ghost0X, ghost0Y, dt);
        checkCollision(player, i);
    }
}

void GhostGroup::checkCollision(Player& player, int i)
{
    // One catch costs one life: once caught, later touches in the same frame neither
    // catch again nor let the caught player eat a ghost.
    if (player.dying)
        return;

    Ghost& ghost = ghosts[i];
    const float px = player.x;
    const float py = player.y;
    const bool touching = px - 16.0f < ghost.x && ghost.x < px + 16.0f && py - 16.0f < ghost.y
        && ghost.y < py + 16.0f;
    if (!touching)
        return;

    if (ghost.frightened) {
        player.ghostsEaten += 1;
        const std::int32_t n = player.ghostsEaten;
        player.score += 100 * static_cast<std::int32_t>(std::pow(2.0, n));
        ghost.frightened = false;
        ghost.eaten = true;
        eatGhostSound.setPitch(0.75f + 0.25f * static_cast<float>(n));
        eatGhostSound.play();
    } else if (!ghost.eaten) {
        player.lives -= 1;
        player.dying = true;
        deathMusic.play();
    }
}
