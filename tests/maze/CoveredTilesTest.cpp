#include "maze/CoveredTiles.h"
#include "maze/MazeLayout.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int tile(int row, int column)
{
    return row * MAZE_COLUMNS + column;
}

struct CoverCase {
    float x;
    float y;
    std::array<int, 4> expected;
};

// Samples in order: (left, top), (right, top), (left, bottom), (right, bottom); -1 is
// a sample outside the grid.
TEST(CoveredTiles, FollowsTheFlooredBoxCornerAndSkipsTheOutside)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const CoverCase cases[] = {
        // The player's start lies exactly on one tile.
        {216, 408, {tile(23, 13), tile(23, 13), tile(23, 13), tile(23, 13)}},
        // One pixel up reaches the wall above.
        {216, 407, {tile(22, 13), tile(22, 13), tile(23, 13), tile(23, 13)}},
        // One pixel left reaches the tile beside.
        {215, 408, {tile(23, 12), tile(23, 13), tile(23, 12), tile(23, 13)}},
        // Tunnel mouth: the column left of the grid is skipped.
        {4, 264, {-1, tile(14, 0), -1, tile(14, 0)}},
        // Fractions of a pixel are floored away before the division.
        {8.99f, 40.99f, {tile(0, 0), tile(0, 0), tile(0, 0), tile(0, 0)}},
        {7.5f, 40, {-1, tile(0, 0), -1, tile(0, 0)}},
        // Diagonal straddle of four tiles.
        {215.5f, 263, {tile(13, 12), tile(13, 13), tile(14, 12), tile(14, 13)}},
        // The last tile, exactly and one pixel past it.
        {440, 520, {tile(30, 27), tile(30, 27), tile(30, 27), tile(30, 27)}},
        {441, 521, {tile(30, 27), -1, -1, -1}},
        // Tunnel exit on the right, and above the grid in the HUD strip.
        {444, 264, {tile(14, 27), -1, tile(14, 27), -1}},
        {216, 30, {-1, -1, tile(0, 13), tile(0, 13)}},
        // Far away, and a position that is not a number, cover nothing.
        {-500, -500, {-1, -1, -1, -1}},
        {5000, 264, {-1, -1, -1, -1}},
        {nan, 264, {-1, -1, -1, -1}},
        {216, nan, {-1, -1, -1, -1}},
    };
    for (const CoverCase& c : cases)
        EXPECT_EQ(coveredTiles(c.x, c.y).index, c.expected) << "(" << c.x << ", " << c.y << ")";
}

} // namespace
