#include "Invariants.h"

#include "level/Level.h"
#include "maze/CoveredTiles.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

std::string describe(const char* who, float x, float y)
{
    std::ostringstream text;
    text << who << " at (" << x << ", " << y << ")";
    return text.str();
}

// The box of an actor may not cover a wall, nor the Door unless it may pass it.
std::string boxFault(const Maze& maze, const char* who, float x, float y, bool doorPasses)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return describe(who, x, y) + " is not finite";
    // Only the tunnel leads out of the grid, and the movers wrap x within the window.
    if (x < 0.0f || x >= 448.0f || y < 40.0f || y > 520.0f)
        return describe(who, x, y) + " has left the maze";
    for (const int index : coveredTiles(x, y).index) {
        if (index < 0)
            continue;
        const TileType tile = maze.grid[static_cast<std::size_t>(index)];
        if (tile == InnerWall || tile == OuterWall || (tile == Door && !doorPasses)) {
            std::ostringstream text;
            text << describe(who, x, y) << " covers tile " << index << " (row " << index / 28 << ", column "
                 << index % 28 << ") of type " << static_cast<int>(tile);
            return text.str();
        }
    }
    return {};
}

} // namespace

int edibleTiles(const Level& level)
{
    return static_cast<int>(std::count_if(level.maze.grid.begin(), level.maze.grid.end(),
                                          [](TileType tile) { return tile == Pellet || tile == PowerPellet; }));
}

void Invariants::startGame(const Level& level)
{
    lastLives = level.player.lives;
    lastScore = level.player.score;
    lastLevel = level.levelNumber;
    fullMaze = edibleTiles(level);
}

std::string Invariants::check(const Level& level)
{
    std::string fault = checkActors(level);
    if (fault.empty())
        fault = checkCounters(level);
    return fault;
}

std::string Invariants::checkActors(const Level& level) const
{
    const Player& player = level.player;
    if (!std::isfinite(player.x) || !std::isfinite(player.y))
        return describe("the player's recorded position", player.x, player.y) + " is not finite";
    std::string fault = boxFault(level.maze, "the player", player.sprite.getPosition().x,
                                 player.sprite.getPosition().y, false);
    for (std::size_t i = 0; fault.empty() && i < level.ghosts.ghosts.size(); ++i) {
        const Ghost& ghost = level.ghosts.ghosts[i];
        const std::string who = "ghost " + std::to_string(i) + (ghost.houseMode ? " (house mode)" : "");
        fault = boxFault(level.maze, who.c_str(), ghost.x, ghost.y, ghost.houseMode);
        if (fault.empty() && (!std::isfinite(ghost.targetX) || !std::isfinite(ghost.targetY)))
            fault = describe((who + "'s target").c_str(), ghost.targetX, ghost.targetY) + " is not finite";
    }
    if (fault.empty() && !std::isfinite(player.powerTimer))
        fault = "the power timer is not finite";
    return fault;
}

std::string Invariants::checkCounters(const Level& level)
{
    const Player& player = level.player;
    std::ostringstream fault;
    if (player.lives < 0 || player.lives > 3)
        fault << "lives " << player.lives << " outside 0..3";
    else if (player.lives > lastLives)
        fault << "lives rose from " << lastLives << " to " << player.lives;
    else if (player.score < lastScore)
        fault << "score fell from " << lastScore << " to " << player.score;
    else if (level.levelNumber < lastLevel)
        fault << "level fell from " << lastLevel << " to " << level.levelNumber;
    else if (player.pelletsEaten != fullMaze - edibleTiles(level))
        fault << "pelletsEaten is " << player.pelletsEaten << " but " << fullMaze - edibleTiles(level)
              << " edible tiles have been eaten";
    lastLives = player.lives;
    lastScore = player.score;
    lastLevel = level.levelNumber;
    return fault.str();
}
