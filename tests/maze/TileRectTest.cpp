#include "MazeFixtures.h"

#include "maze/TileRect.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class TileRectOfLayout : public MazeTest {
protected:
    void SetUp() override
    {
        MazeTest::SetUp();
        if (maze)
            maze->load();
    }

    sf::IntRect rectAt(int row, int column) const
    {
        const std::optional<sf::IntRect> rect = tileRect(maze->grid, row, column);
        EXPECT_TRUE(rect.has_value()) << row << ", " << column;
        return rect.value_or(sf::IntRect());
    }
};

struct RectCase {
    int row;
    int column;
    sf::IntRect expected;
};

TEST_F(TileRectOfLayout, WallsJoinByTheirRules)
{
    const RectCase cases[] = {
        // Border corners and runs; sides beyond the grid never join.
        {0, 0, {80, 0, 16, 16}},
        {0, 27, {48, 0, 16, 16}},
        {0, 5, {96, 0, 16, 16}},
        {30, 0, {192, 0, 16, 16}},
        // The border above the side passage ends openly above it.
        {9, 0, {192, 0, 16, 16}},
        // One tile inside the edge, both sides are looked at.
        {9, 1, {96, 0, 16, 16}},
        {9, 26, {96, 0, 16, 16}},
        {29, 0, {144, 0, 16, 16}},
        // The house wall shows an open end towards the door.
        {12, 12, {32, 0, 16, 16}},
        // Inner walls join the border and each other.
        {2, 2, {80, 16, 16, 16}},
        {3, 2, {144, 16, 16, 16}},
        {1, 13, {208, 16, 16, 16}},
        // Items and floor.
        {12, 13, {32, 32, 16, 16}},
        {1, 1, {0, 32, 16, 16}},
        {3, 1, {16, 32, 16, 16}},
        {23, 13, {48, 32, 16, 16}},
        {14, 0, {48, 32, 16, 16}},
    };
    for (const RectCase& c : cases)
        EXPECT_EQ(rectAt(c.row, c.column), c.expected) << c.row << ", " << c.column;
}

TEST_F(TileRectOfLayout, EachCornerBendsTowardsItsOpenDiagonal)
{
    const sf::IntRect upLeft(160, 16, 16, 16);
    const sf::IntRect upRight(192, 16, 16, 16);
    const sf::IntRect downLeft(48, 16, 16, 16);
    const sf::IntRect downRight(80, 16, 16, 16);
    const RectCase cases[] = {
        {7, 13, downLeft},   {10, 19, downLeft},  {19, 13, downLeft},  {22, 4, downLeft},   {25, 13, downLeft},
        {7, 14, downRight},  {10, 8, downRight},  {19, 14, downRight}, {22, 23, downRight}, {25, 14, downRight},
        {9, 8, upRight},     {27, 8, upRight},    {27, 20, upRight},   {9, 19, upLeft},     {27, 7, upLeft},
        {27, 19, upLeft},
    };
    int corners = 0;
    for (TileType tile : maze->grid)
        corners += tile == Corner ? 1 : 0;
    ASSERT_EQ(corners, 16);
    for (const RectCase& c : cases) {
        ASSERT_EQ(tileAt(*maze, c.row, c.column), Corner) << c.row << ", " << c.column;
        EXPECT_EQ(rectAt(c.row, c.column), c.expected) << c.row << ", " << c.column;
    }
}

TEST_F(TileRectOfLayout, EatenPelletShowsTheFloor)
{
    maze->grid[1 * MAZE_COLUMNS + 1] = Empty;
    EXPECT_EQ(rectAt(1, 1), sf::IntRect(48, 32, 16, 16));
}

TEST_F(TileRectOfLayout, WholeMazeShowsOnlyTheExpectedPieces)
{
    std::set<int> inner;
    std::set<int> outer;
    std::map<int, int> items;
    for (int row = 0; row < MAZE_ROWS; ++row)
        for (int column = 0; column < MAZE_COLUMNS; ++column) {
            const sf::IntRect rect = rectAt(row, column);
            ASSERT_EQ(rect.width, 16);
            ASSERT_EQ(rect.height, 16);
            ASSERT_EQ(rect.left % 16, 0);
            if (rect.top == 0)
                outer.insert(rect.left / 16);
            else if (rect.top == 16)
                inner.insert(rect.left / 16);
            else
                ++items[rect.left];
        }
    EXPECT_EQ(inner, (std::set<int>{3, 5, 6, 7, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(outer, (std::set<int>{2, 3, 4, 5, 6, 9, 10, 12}));
    EXPECT_EQ(items, (std::map<int, int>{{0, 240}, {16, 4}, {32, 2}, {48, 144}}));
}

// Grids made for the case: the layout itself has no corner without an open diagonal.
TEST(TileRectOfCorner, KeepsThePreviousPieceWithoutAnOpenDiagonalOrOnTheEdge)
{
    std::array<TileType, MAZE_TILES> grid{};
    grid.fill(InnerWall);
    grid[5 * MAZE_COLUMNS + 5] = Corner;
    EXPECT_FALSE(tileRect(grid, 5, 5).has_value());
    grid[0 * MAZE_COLUMNS + 5] = Corner;
    grid[1 * MAZE_COLUMNS + 4] = Empty;
    EXPECT_FALSE(tileRect(grid, 0, 5).has_value());
    grid[30 * MAZE_COLUMNS + 27] = Corner;
    EXPECT_FALSE(tileRect(grid, 30, 27).has_value());

    // One tile inside the edge, a corner bends as usual.
    for (auto [row, column] : {std::pair{1, 1}, {1, 26}, {29, 1}, {29, 26}}) {
        std::array<TileType, MAZE_TILES> open{};
        open[static_cast<std::size_t>(row * MAZE_COLUMNS + column)] = Corner;
        EXPECT_EQ(tileRect(open, row, column), sf::IntRect(160, 16, 16, 16)) << row << ", " << column;
    }
}

TEST(TileRectOfCorner, TakesTheFirstOpenDiagonalInOrderAndCountsOuterWallsAsOpen)
{
    std::array<TileType, MAZE_TILES> grid{};
    grid.fill(InnerWall);
    grid[5 * MAZE_COLUMNS + 5] = Corner;
    grid[6 * MAZE_COLUMNS + 6] = Empty;
    EXPECT_EQ(tileRect(grid, 5, 5), sf::IntRect(80, 16, 16, 16));
    grid[6 * MAZE_COLUMNS + 4] = OuterWall;
    EXPECT_EQ(tileRect(grid, 5, 5), sf::IntRect(48, 16, 16, 16));
    grid[4 * MAZE_COLUMNS + 6] = Pellet;
    EXPECT_EQ(tileRect(grid, 5, 5), sf::IntRect(192, 16, 16, 16));
    grid[4 * MAZE_COLUMNS + 4] = Door;
    EXPECT_EQ(tileRect(grid, 5, 5), sf::IntRect(160, 16, 16, 16));
}

TEST(TileRectOfWall, LoneWallsShowPieceZeroAndFullJoinsPieceFifteen)
{
    std::array<TileType, MAZE_TILES> grid{};
    grid[5 * MAZE_COLUMNS + 5] = InnerWall;
    grid[10 * MAZE_COLUMNS + 10] = OuterWall;
    EXPECT_EQ(tileRect(grid, 5, 5), sf::IntRect(0, 16, 16, 16));
    EXPECT_EQ(tileRect(grid, 10, 10), sf::IntRect(0, 0, 16, 16));
    for (int index : {4 * MAZE_COLUMNS + 5, 6 * MAZE_COLUMNS + 5, 5 * MAZE_COLUMNS + 4})
        grid[static_cast<std::size_t>(index)] = Corner;
    grid[5 * MAZE_COLUMNS + 6] = OuterWall;
    EXPECT_EQ(tileRect(grid, 5, 5), sf::IntRect(240, 16, 16, 16));
    // An outer wall ignores inner walls and corners beside it.
    for (int index : {9 * MAZE_COLUMNS + 10, 10 * MAZE_COLUMNS + 11})
        grid[static_cast<std::size_t>(index)] = InnerWall;
    grid[11 * MAZE_COLUMNS + 10] = Corner;
    grid[10 * MAZE_COLUMNS + 9] = OuterWall;
    EXPECT_EQ(tileRect(grid, 10, 10), sf::IntRect(32, 0, 16, 16));
}

} // namespace
