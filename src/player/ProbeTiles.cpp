#include "player/ProbeTiles.h"

#include "maze/CoveredTiles.h"

#include <SFML/System/Time.hpp>

bool probeBlocked(bool doorPasses, float x, float y, const TileType* grid)
{
    for (int index : coveredTiles(x, y).index) {
        if (index < 0)
            continue;
        const TileType tile = grid[index];
        if (tile == InnerWall || tile == OuterWall || (tile == Door && !doorPasses))
            return true;
    }
    return false;
}

std::array<bool, 4> blockedAround(bool doorPasses, float x, float y, const TileType* grid)
{
    return {probeBlocked(doorPasses, x, y - 1.0f, grid), probeBlocked(doorPasses, x - 1.0f, y, grid),
            probeBlocked(doorPasses, x, y + 1.0f, grid), probeBlocked(doorPasses, x + 1.0f, y, grid)};
}

bool probeTiles(bool eat, bool doorPasses, float x, float y, TileType* grid, std::int32_t& score,
                sf::Sound& chompSound, std::int32_t& pelletsEaten)
{
    if (!eat)
        return probeBlocked(doorPasses, x, y, grid);

    bool powerEaten = false;
    for (int index : coveredTiles(x, y).index) {
        if (index < 0)
            continue;
        TileType& tile = grid[index];
        if (tile != Pellet && tile != PowerPellet)
            continue;
        // The first probe that reaches a tile empties it, so a tile is eaten once.
        score += tile == Pellet ? 10 : 50;
        powerEaten = powerEaten || tile == PowerPellet;
        tile = Empty;
        pelletsEaten += 1;
        chompSound.setPlayingOffset(sf::seconds(0.5f));
        chompSound.play();
    }
    return powerEaten;
}

// The point a mover reaches by going `by` pixels from (x, y) in direction d.
sf::Vector2f stepped(float x, float y, Direction d, float by)
{
    switch (d) {
    case Up:
        return {x, y - by};
    case Left:
        return {x - by, y};
    case Down:
        return {x, y + by};
    case Right:
        return {x + by, y};
    }
    return {x, y};
}

// The side tunnel: leaving the window on one side brings a mover in on the other.
float throughTunnel(float x)
{
    if (x < 0.0f)
        return 438.0f;
    if (x >= 448.0f)
        return 0.0f;
    return x;
}
