#include "maze/CoveredTiles.h"

#include "maze/MazeLayout.h"

#include <cmath>

namespace {

int gridIndex(float column, float row)
{
    // A position that is not a number fails every comparison, so it covers nothing
    // instead of naming an arbitrary element.
    const bool inside = column >= 0.0f && column <= static_cast<float>(MAZE_COLUMNS - 1) && row >= 0.0f
        && row <= static_cast<float>(MAZE_ROWS - 1);
    if (!inside)
        return -1;
    return static_cast<int>(row) * MAZE_COLUMNS + static_cast<int>(column);
}

} // namespace

CoveredTiles coveredTiles(float x, float y)
{
    // The corner is floored to a whole pixel before the division, so a box straddles a
    // tile border as soon as its floored corner does.
    const float colF = std::floor(x - 8.0f) * 0.0625f;
    const float rowF = (std::floor(y - 8.0f) - 32.0f) * 0.0625f;
    const float left = std::floor(colF);
    const float right = std::ceil(colF);
    const float top = std::floor(rowF);
    const float bottom = std::ceil(rowF);
    return CoveredTiles{{gridIndex(left, top), gridIndex(right, top), gridIndex(left, bottom),
                         gridIndex(right, bottom)}};
}
