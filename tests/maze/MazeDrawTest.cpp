#include "MazeFixtures.h"

#include "maze/TileRect.h"
#include "support/Display.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

namespace {

// A sheet whose every pixel tells which piece it belongs to (red) and where inside the
// piece it lies (green, blue), so a shifted, flipped or wrong piece cannot pass.
sf::Image makeTestSheet()
{
    sf::Image sheet;
    sheet.create(256, 48);
    for (unsigned y = 0; y < 48; ++y)
        for (unsigned x = 0; x < 256; ++x) {
            const unsigned piece = (y / 16) * 16 + x / 16;
            sheet.setPixel(x, y,
                           sf::Color(static_cast<sf::Uint8>(10 + 5 * piece), static_cast<sf::Uint8>(8 + 16 * (x % 16)),
                                     static_cast<sf::Uint8>(8 + 16 * (y % 16))));
        }
    return sheet;
}

::testing::AssertionResult tileShows(const sf::Image& shot, const sf::Image& sheet, int row, int column,
                                     const sf::IntRect& rect)
{
    const unsigned left = static_cast<unsigned>(16 * column);
    const unsigned top = static_cast<unsigned>(32 + 16 * row);
    for (unsigned y = 0; y < 16; ++y)
        for (unsigned x = 0; x < 16; ++x) {
            const sf::Color expected =
                sheet.getPixel(static_cast<unsigned>(rect.left) + x, static_cast<unsigned>(rect.top) + y);
            if (shot.getPixel(left + x, top + y) != expected)
                return ::testing::AssertionFailure() << "tile (" << row << ", " << column << ") pixel (" << x
                                                     << ", " << y << ") is not the piece at (" << rect.left
                                                     << ", " << rect.top << ")";
        }
    return ::testing::AssertionSuccess();
}

bool blackBetween(const sf::Image& shot, unsigned top, unsigned bottom)
{
    for (unsigned y = top; y < bottom; ++y)
        for (unsigned x = 0; x < shot.getSize().x; ++x)
            if (shot.getPixel(x, y) != sf::Color::Black)
                return false;
    return true;
}

TEST(MazeDraw, EveryTileShowsExactlyItsPieceOfTheSheet)
{
    GULPO_REQUIRE_DISPLAY();
    PrivateAssetsFolder folder;
    const sf::Image sheet = makeTestSheet();
    ASSERT_TRUE(sheet.saveToFile("Assets/Sprites/Map.png"));
    Maze maze;
    maze.load();
    maze.grid[1 * MAZE_COLUMNS + 1] = Empty;

    const sf::Image shot = drawnMaze(maze);

    EXPECT_TRUE(tileShows(shot, sheet, 0, 0, {80, 0, 16, 16}));   // border wall
    EXPECT_TRUE(tileShows(shot, sheet, 2, 2, {80, 16, 16, 16}));  // inner wall
    EXPECT_TRUE(tileShows(shot, sheet, 7, 13, {48, 16, 16, 16})); // corner
    EXPECT_TRUE(tileShows(shot, sheet, 1, 2, {0, 32, 16, 16}));   // pellet
    EXPECT_TRUE(tileShows(shot, sheet, 3, 1, {16, 32, 16, 16}));  // power pellet
    EXPECT_TRUE(tileShows(shot, sheet, 12, 13, {32, 32, 16, 16})); // door
    EXPECT_TRUE(tileShows(shot, sheet, 11, 10, {48, 32, 16, 16})); // empty floor
    EXPECT_TRUE(tileShows(shot, sheet, 1, 1, {48, 32, 16, 16}));  // eaten pellet
    for (int row = 0; row < MAZE_ROWS; ++row)
        for (int column = 0; column < MAZE_COLUMNS; ++column)
            ASSERT_TRUE(tileShows(shot, sheet, row, column, *tileRect(maze.grid, row, column)));
    // Nothing above or below the grid.
    EXPECT_TRUE(blackBetween(shot, 0, 32));
    EXPECT_TRUE(blackBetween(shot, 528, 640));
}

TEST(MazeDraw, WithoutTheSheetTheMazeIsInvisible)
{
    GULPO_REQUIRE_DISPLAY();
    PrivateAssetsFolder folder;
    Maze maze;
    maze.load();
    const sf::Image shot = drawnMaze(maze);
    EXPECT_TRUE(blackBetween(shot, 0, 640));
}

} // namespace
