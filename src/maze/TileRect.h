#pragma once

#include "maze/MazeLayout.h"
#include "maze/TileType.h"

#include <SFML/Graphics/Rect.hpp>

#include <array>
#include <optional>

// The piece of the tile sheet (Assets/Sprites/Map.png) that shows tile (row, column).
// Wall pieces are picked by which neighbours join them, so the layout needs only three
// wall characters. Empty for a corner tile without an open diagonal: that tile keeps
// whatever piece the sprite showed before it.
std::optional<sf::IntRect> tileRect(const std::array<TileType, MAZE_TILES>& grid, int row, int column);
