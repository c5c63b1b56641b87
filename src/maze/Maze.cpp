#include "maze/Maze.h"

#include "maze/TileRect.h"
#include "platform/DrawPicture.h"

namespace {

TileType tileOf(char symbol)
{
    switch (symbol) {
    case '*':
        return InnerWall;
    case '#':
        return OuterWall;
    case 'C':
        return Corner;
    case '=':
        return Door;
    case '.':
        return Pellet;
    case 'O':
        return PowerPellet;
    default:
        return Empty;
    }
}

} // namespace

void Maze::load()
{
    tileTexture.loadFromFile("Assets/Sprites/Map.png");
    tileSprite.setTexture(tileTexture, false);
    for (int r = 0; r < MAZE_ROWS; ++r) {
        for (int c = 0; c < MAZE_COLUMNS; ++c) {
            const char symbol = MAZE_LAYOUT[static_cast<std::size_t>(r)][c];
            grid[static_cast<std::size_t>(r * MAZE_COLUMNS + c)] = tileOf(symbol);
            const sf::Vector2f centre(static_cast<float>(16 * c + 8), static_cast<float>(32 + 16 * r + 8));
            if (symbol == 'P')
                playerStart = centre;
            else if (symbol >= '0' && symbol <= '3')
                ghostStarts[static_cast<std::size_t>(symbol - '0')] = centre;
        }
    }
}

void Maze::draw(sf::RenderTarget& window)
{
    // A sprite whose sheet failed to load still paints plain white squares; the maze
    // stays invisible instead.
    if (!hasPicture(tileTexture))
        return;
    for (int r = 0; r < MAZE_ROWS; ++r) {
        for (int c = 0; c < MAZE_COLUMNS; ++c) {
            tileSprite.setPosition(static_cast<float>(16 * c), static_cast<float>(32 + 16 * r));
            if (const std::optional<sf::IntRect> rect = tileRect(grid, r, c))
                tileSprite.setTextureRect(*rect);
            window.draw(tileSprite);
        }
    }
}
