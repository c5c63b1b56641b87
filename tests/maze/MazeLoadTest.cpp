#include "MazeFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

std::map<TileType, int> census(const Maze& maze)
{
    std::map<TileType, int> counts;
    for (TileType tile : maze.grid)
        ++counts[tile];
    return counts;
}

using MazeLoad = MazeTest;

TEST_F(MazeLoad, NewMazeIsEmptyWithStartsAtOrigin)
{
    EXPECT_TRUE(std::all_of(maze->grid.begin(), maze->grid.end(), [](TileType t) { return t == Empty; }));
    EXPECT_EQ(maze->playerStart, sf::Vector2f(0, 0));
    for (const sf::Vector2f& start : maze->ghostStarts)
        EXPECT_EQ(start, sf::Vector2f(0, 0));
}

TEST_F(MazeLoad, GridHoldsEveryTileOfTheLayout)
{
    maze->load();
    const std::map<TileType, int> expected = {{Empty, 144},  {InnerWall, 290}, {OuterWall, 172}, {Corner, 16},
                                              {Door, 2},     {Pellet, 240},    {PowerPellet, 4}};
    EXPECT_EQ(census(*maze), expected);
    EXPECT_EQ(tileAt(*maze, 12, 13), Door);
    EXPECT_EQ(tileAt(*maze, 12, 14), Door);
    for (auto [row, column] : {std::pair{3, 1}, {3, 26}, {23, 1}, {23, 26}})
        EXPECT_EQ(tileAt(*maze, row, column), PowerPellet) << row << ", " << column;
    // The tunnel row is open at both ends.
    for (int column : {0, 1, 2, 3, 4, 5, 22, 23, 24, 25, 26, 27})
        EXPECT_EQ(tileAt(*maze, 14, column), Empty) << column;
}

TEST_F(MazeLoad, StartPointsAreTheMarkedTileCentres)
{
    maze->load();
    EXPECT_EQ(maze->playerStart, sf::Vector2f(216, 408));
    EXPECT_EQ(maze->ghostStarts[0], sf::Vector2f(216, 216));
    EXPECT_EQ(maze->ghostStarts[1], sf::Vector2f(184, 264));
    EXPECT_EQ(maze->ghostStarts[2], sf::Vector2f(216, 264));
    EXPECT_EQ(maze->ghostStarts[3], sf::Vector2f(248, 264));
    // Markers are open floor.
    EXPECT_EQ(tileAt(*maze, 23, 13), Empty);
    EXPECT_EQ(tileAt(*maze, 11, 13), Empty);
}

TEST_F(MazeLoad, EveryCornerIsWalledOnAllFourSides)
{
    maze->load();
    const auto isWall = [](TileType t) { return t == InnerWall || t == OuterWall || t == Corner; };
    int corners = 0;
    for (int row = 0; row < MAZE_ROWS; ++row)
        for (int column = 0; column < MAZE_COLUMNS; ++column)
            if (tileAt(*maze, row, column) == Corner) {
                ++corners;
                EXPECT_TRUE(isWall(tileAt(*maze, row - 1, column)) && isWall(tileAt(*maze, row + 1, column))
                            && isWall(tileAt(*maze, row, column - 1)) && isWall(tileAt(*maze, row, column + 1)))
                    << row << ", " << column;
            }
    EXPECT_EQ(corners, 16);
}

TEST_F(MazeLoad, ReloadRestoresEveryEatenTileAndMovedStart)
{
    maze->load();
    const std::array<TileType, MAZE_TILES> fresh = maze->grid;
    for (TileType& tile : maze->grid)
        if (tile == Pellet || tile == PowerPellet)
            tile = Empty;
    maze->playerStart = {1, 1};
    maze->load();
    EXPECT_EQ(maze->grid, fresh);
    const auto edible = std::count_if(maze->grid.begin(), maze->grid.end(),
                                      [](TileType t) { return t == Pellet || t == PowerPellet; });
    EXPECT_EQ(edible, 244);
    EXPECT_EQ(maze->playerStart, sf::Vector2f(216, 408));
}

} // namespace
