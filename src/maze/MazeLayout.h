#pragma once

#include <array>

constexpr int MAZE_ROWS = 31;
constexpr int MAZE_COLUMNS = 28;
constexpr int MAZE_TILES = MAZE_ROWS * MAZE_COLUMNS;

// The one maze of the game, row 0 at the top. Trailing spaces are open floor.
extern const std::array<const char*, MAZE_ROWS> MAZE_LAYOUT;
