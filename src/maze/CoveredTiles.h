#pragma once

#include <array>

// The tiles under the 16 x 16 box centred on (x, y): four samples in the order
// (floor, floor), (ceil, floor), (floor, ceil), (ceil, ceil) of the box's fractional
// column and row. Samples repeat when the box is aligned; a sample outside the grid
// is -1. Every wall test and every bite of the game goes through this rule.
struct CoveredTiles {
    std::array<int, 4> index;
};

CoveredTiles coveredTiles(float x, float y);
