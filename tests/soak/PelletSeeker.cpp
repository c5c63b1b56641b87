#include "PelletSeeker.h"

#include "level/Level.h"
#include "maze/MazeLayout.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>

namespace {

constexpr int DANGER_RADIUS = 5;
constexpr std::array<int, 4> ROW_STEP = {-1, 0, 1, 0};
constexpr std::array<int, 4> COLUMN_STEP = {0, -1, 0, 1};

struct Tile {
    int row;
    int column;
};

// Ghosts pass the Door on their way out of the house; the character never does.
bool open(const Maze& maze, Tile tile, bool doorPasses = false)
{
    if (tile.row < 0 || tile.row >= MAZE_ROWS)
        return false;
    const TileType type = maze.grid[static_cast<std::size_t>(tile.row * MAZE_COLUMNS + tile.column)];
    return type != InnerWall && type != OuterWall && (type != Door || doorPasses);
}

// Neighbour in direction d; the tunnel row joins the two sides.
Tile neighbour(Tile tile, int d)
{
    const int column = (tile.column + COLUMN_STEP[static_cast<std::size_t>(d)] + MAZE_COLUMNS) % MAZE_COLUMNS;
    return Tile{tile.row + ROW_STEP[static_cast<std::size_t>(d)], column};
}

int wrapColumn(int column)
{
    return (column % MAZE_COLUMNS + MAZE_COLUMNS) % MAZE_COLUMNS;
}

// The tile whose turning window the character reaches next along its heading: a turn
// can only be taken there, so that is where the next decision counts.
Tile tileAhead(float x, float y, Direction heading)
{
    const float column = std::floor(x - 8.0f) / 16.0f;
    const float row = (std::floor(y - 8.0f) - 32.0f) / 16.0f;
    Tile tile{static_cast<int>(std::lround(row)), wrapColumn(static_cast<int>(std::lround(column)))};
    if (heading == Right)
        tile.column = wrapColumn(static_cast<int>(std::ceil(column)));
    else if (heading == Left)
        tile.column = wrapColumn(static_cast<int>(std::floor(column)));
    else if (heading == Down)
        tile.row = static_cast<int>(std::ceil(row));
    else
        tile.row = static_cast<int>(std::floor(row));
    return tile;
}

Tile tileOf(float x, float y)
{
    return Tile{static_cast<int>(std::floor((y - 32.0f) / 16.0f)), wrapColumn(static_cast<int>(std::floor(x / 16.0f)))};
}

using Marks = std::array<int, MAZE_TILES>;

std::size_t at(Tile tile)
{
    return static_cast<std::size_t>(tile.row * MAZE_COLUMNS + tile.column);
}

// Tiles within a few steps of a ghost that would catch the character.
Marks dangerZone(const Level& level)
{
    Marks danger{};
    for (const Ghost& ghost : level.ghosts.ghosts) {
        if (ghost.frightened || ghost.eaten)
            continue;
        const Tile start = tileOf(ghost.x, ghost.y);
        if (!open(level.maze, start, true))
            continue;
        Marks distance;
        distance.fill(-1);
        std::deque<Tile> queue{start};
        distance[at(start)] = 0;
        while (!queue.empty()) {
            const Tile tile = queue.front();
            queue.pop_front();
            danger[at(tile)] = 1;
            if (distance[at(tile)] == DANGER_RADIUS)
                continue;
            for (int d = 0; d < 4; ++d) {
                const Tile next = neighbour(tile, d);
                if (open(level.maze, next, true) && distance[at(next)] < 0) {
                    distance[at(next)] = distance[at(tile)] + 1;
                    queue.push_back(next);
                }
            }
        }
    }
    return danger;
}

} // namespace

std::optional<Direction> PelletSeeker::choose(const Level& level) const
{
    const Player& player = level.player;
    const Tile start = tileAhead(player.sprite.getPosition().x, player.sprite.getPosition().y, player.direction);
    if (!open(level.maze, start))
        return std::nullopt;
    const Marks danger = dangerZone(level);

    // Breadth-first search to the nearest edible tile, remembering the first step.
    Marks firstStep;
    firstStep.fill(-1);
    std::deque<Tile> queue;
    for (int d = 0; d < 4; ++d) {
        const Tile next = neighbour(start, d);
        if (open(level.maze, next) && danger[at(next)] == 0 && firstStep[at(next)] < 0) {
            firstStep[at(next)] = d;
            queue.push_back(next);
        }
    }
    while (!queue.empty()) {
        const Tile tile = queue.front();
        queue.pop_front();
        const TileType type = level.maze.grid[at(tile)];
        if (type == Pellet || type == PowerPellet)
            return static_cast<Direction>(firstStep[at(tile)]);
        for (int d = 0; d < 4; ++d) {
            const Tile next = neighbour(tile, d);
            if (open(level.maze, next) && danger[at(next)] == 0 && firstStep[at(next)] < 0 && at(next) != at(start)) {
                firstStep[at(next)] = firstStep[at(tile)];
                queue.push_back(next);
            }
        }
    }

    // Cornered: take any open way, preferring one out of the danger zone.
    std::optional<Direction> fallback;
    for (int d = 0; d < 4; ++d) {
        const Tile next = neighbour(start, d);
        if (!open(level.maze, next))
            continue;
        if (danger[at(next)] == 0)
            return static_cast<Direction>(d);
        fallback = static_cast<Direction>(d);
    }
    return fallback;
}
