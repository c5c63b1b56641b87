#include "MazeFixtures.h"

#include "maze/Maze.h"
#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

// Where an inner wall runs into the border, the drawn maze shows one joined outline: the
// inner wall's line goes straight on into the border's rail, with no row of floor between
// them and no wall end left open. Checked on the maze as the game draws it from the real
// tile sheet.

namespace {

constexpr int COLUMNS = 28;
constexpr int ROWS = 31;
constexpr int TOP = 32;

bool isFloor(const sf::Image& picture, int x, int y)
{
    return picture.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == sf::Color::Black;
}

} // namespace

TEST(BorderJoin, InnerWallsRunIntoTheBorderWithoutAGap)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    Maze maze;
    maze.load();
    const sf::Image picture = drawnMaze(maze);
    auto tile = [&](int row, int column) { return maze.grid[static_cast<std::size_t>(row * COLUMNS + column)]; };

    struct Side {
        int dRow, dColumn;
        const char* name;
    };
    const std::array<Side, 4> sides{{{-1, 0, "up"}, {0, 1, "right"}, {0, -1, "left"}, {1, 0, "down"}}};
    std::set<std::pair<int, int>> joins;
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            if (tile(row, column) != InnerWall)
                continue;
            for (const Side& side : sides) {
                const int r = row + side.dRow;
                const int c = column + side.dColumn;
                if (r < 0 || r >= ROWS || c < 0 || c >= COLUMNS || tile(r, c) != OuterWall)
                    continue;
                joins.insert({row, column});
                SCOPED_TRACE("inner wall at row " + std::to_string(row) + ", column " + std::to_string(column)
                             + ", border " + side.name);
                // The inner tile's pixels along the shared edge, then straight on into the
                // border tile as far as its middle: no floor pixel on the way.
                const int left = 16 * column;
                const int top = TOP + 16 * row;
                int crossings = 0;
                for (int i = 0; i < 16; ++i) {
                    int x = side.dColumn == 0 ? left + i : (side.dColumn > 0 ? left + 15 : left);
                    int y = side.dRow == 0 ? top + i : (side.dRow > 0 ? top + 15 : top);
                    if (isFloor(picture, x, y))
                        continue;
                    ++crossings;
                    for (int step = 1; step <= 8; ++step) {
                        x += side.dColumn;
                        y += side.dRow;
                        EXPECT_FALSE(isFloor(picture, x, y)) << "a gap at " << x << ", " << y;
                        if (isFloor(picture, x, y))
                            break;
                    }
                }
                EXPECT_GT(crossings, 0) << "the inner wall does not reach the edge it shares with the border";
            }
        }
    // Top centre, and rows 24 and 25 at both sides.
    EXPECT_EQ(joins, (std::set<std::pair<int, int>>{{1, 13}, {1, 14}, {24, 1}, {25, 1}, {24, 26}, {25, 26}}));
}
