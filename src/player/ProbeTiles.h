#pragma once

#include "maze/TileType.h"
#include "player/Direction.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstdint>

// The one tile test of the game. In test mode (eat false) it tells whether the 16 x 16
// box centred on (x, y) touches a blocking tile: a wall, or the door unless doorPasses.
// In eating mode it eats every pellet under the box and tells whether one was a power
// pellet; walls are not looked at then.
bool probeTiles(bool eat, bool doorPasses, float x, float y, TileType* grid, std::int32_t& score,
                sf::Sound& chompSound, std::int32_t& pelletsEaten);

// Test mode without the eating counters, for callers that only ask about walls.
bool probeBlocked(bool doorPasses, float x, float y, const TileType* grid);

// The one-pixel look-ahead of a mover at (x, y), in the order Up, Left, Down, Right.
std::array<bool, 4> blockedAround(bool doorPasses, float x, float y, const TileType* grid);

// The point a mover reaches by going `by` pixels from (x, y) in direction d.
sf::Vector2f stepped(float x, float y, Direction d, float by);

// The side tunnel: leaving the window on one side brings a mover in on the other.
float throughTunnel(float x);
