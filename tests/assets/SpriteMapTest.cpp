#include "support/ScratchFolder.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

// The maze's tile sheet: wall pieces must meet their neighbours exactly where their
// neighbour mask says, so the autotiled walls close into clean shapes.

namespace {

std::filesystem::path spriteFolder()
{
    return ScratchFolder::runFolder() / "Assets" / "Sprites";
}

enum Side { Up, Right, Left, Down };
constexpr std::array<int, 4> BIT = {8, 4, 2, 1};

bool joins(int mask, Side side)
{
    return (mask & BIT[side]) != 0;
}

// A wall line runs through the middle of its tile and across each joined side, except
// where the tile is inside a thick block: a side joined while both sides beside it are
// joined too belongs to the block's inside, so no line crosses it.
bool lineCrosses(int mask, Side side)
{
    if (!joins(mask, side))
        return false;
    const bool vertical = side == Up || side == Down;
    return vertical ? !(joins(mask, Left) && joins(mask, Right)) : !(joins(mask, Up) && joins(mask, Down));
}

sf::Vector2u edgePixel(Side side, unsigned i)
{
    switch (side) {
    case Up: return {i, 0};
    case Down: return {i, 15};
    case Left: return {0, i};
    default: return {15, i};
    }
}

class SpriteMap : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(sheet.loadFromFile((spriteFolder() / "Map.png").string())); }

    sf::Color pixel(int row, int piece, sf::Vector2u at) const
    {
        return sheet.getPixel(static_cast<unsigned>(piece) * 16 + at.x, static_cast<unsigned>(row) * 16 + at.y);
    }

    bool touches(int row, int piece, Side side) const
    {
        for (unsigned i = 0; i < 16; ++i)
            if (pixel(row, piece, edgePixel(side, i)).a != 0)
                return true;
        return false;
    }

    sf::Image sheet;
};

TEST_F(SpriteMap, HasThreeRowsOfSixteenPieces)
{
    EXPECT_EQ(sheet.getSize(), sf::Vector2u(256, 48));
}

// The border's rail is as wide as its tile, so an inner wall that runs into it meets it
// without a gap: along a side it runs beside (a side next to one it crosses) it reaches
// the edge too. The inner line keeps clear of every side it does not cross.
bool railRunsBeside(int mask, Side side)
{
    const bool vertical = side == Up || side == Down;
    return vertical ? lineCrosses(mask, Left) || lineCrosses(mask, Right)
                    : lineCrosses(mask, Up) || lineCrosses(mask, Down);
}

TEST_F(SpriteMap, WallPiecesReachExactlyTheEdgesTheirLineCrossesOrTheRailRunsBeside)
{
    for (int row : {0, 1})
        for (int mask = 0; mask < 16; ++mask)
            for (Side side : {Up, Right, Left, Down}) {
                const bool crosses = lineCrosses(mask, side);
                EXPECT_EQ(touches(row, mask, side), crosses || (row == 0 && railRunsBeside(mask, side)))
                    << (row == 0 ? "outer" : "inner") << " piece " << mask << " side " << side;
                if (crosses) {
                    // The line crosses at the middle of the side, where the neighbour's line arrives.
                    EXPECT_NE(pixel(row, mask, edgePixel(side, 7)).a, 0) << "piece " << mask << " side " << side;
                    EXPECT_NE(pixel(row, mask, edgePixel(side, 8)).a, 0) << "piece " << mask << " side " << side;
                }
            }
}

TEST_F(SpriteMap, JoinedEdgesMatchPixelForPixel)
{
    // Any piece whose line leaves by the right must fit any piece whose line enters from
    // the left, and likewise downwards, so the seam between two wall tiles is invisible.
    const std::array<std::pair<Side, Side>, 2> seams = {{{Right, Left}, {Down, Up}}};
    for (int row : {0, 1})
        for (const auto& [out, in] : seams)
            for (int a = 0; a < 16; ++a)
                for (int b = 0; b < 16; ++b) {
                    if (!lineCrosses(a, out) || !lineCrosses(b, in))
                        continue;
                    for (unsigned i = 0; i < 16; ++i)
                        ASSERT_EQ(pixel(row, a, edgePixel(out, i)), pixel(row, b, edgePixel(in, i)))
                            << (row == 0 ? "outer" : "inner") << " pieces " << a << " and " << b << " at " << i;
                }
}

TEST_F(SpriteMap, OuterWallsLookDifferentFromInnerWalls)
{
    // Piece 15 is the inside of a thick block: empty in both rows.
    for (int mask = 0; mask < 15; ++mask) {
        int differing = 0;
        for (unsigned y = 0; y < 16; ++y)
            for (unsigned x = 0; x < 16; ++x)
                differing += pixel(0, mask, {x, y}) != pixel(1, mask, {x, y});
        EXPECT_GT(differing, 20) << "piece " << mask;
    }
}

TEST_F(SpriteMap, FloorRowHoldsPelletPowerPelletDoorAndEmptyFloor)
{
    auto opaque = [&](int piece) {
        int count = 0;
        for (unsigned y = 0; y < 16; ++y)
            for (unsigned x = 0; x < 16; ++x)
                count += pixel(2, piece, {x, y}).a != 0;
        return count;
    };
    EXPECT_GT(opaque(0), 0);
    EXPECT_GT(opaque(1), opaque(0)) << "the power pellet is the bigger one";
    EXPECT_TRUE(touches(2, 2, Left) && touches(2, 2, Right)) << "the door spans its tile";
    EXPECT_FALSE(touches(2, 2, Up) || touches(2, 2, Down));
    EXPECT_EQ(opaque(3), 0) << "the floor is left to the black background";
    for (int piece : {0, 1})
        for (Side side : {Up, Right, Left, Down})
            EXPECT_FALSE(touches(2, piece, side)) << "pellet " << piece;
}

} // namespace
