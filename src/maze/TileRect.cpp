#include "maze/TileRect.h"

namespace {

constexpr int TILE_SIZE = 16;
// Sheet rows: outer-wall pieces, inner-wall pieces, then pellet, power pellet, door, floor.
constexpr int OUTER_ROW = 0;
constexpr int INNER_ROW = 16;
constexpr int ITEM_ROW = 32;

using Grid = std::array<TileType, MAZE_TILES>;

TileType tileAt(const Grid& grid, int row, int column)
{
    return grid[static_cast<std::size_t>(row * MAZE_COLUMNS + column)];
}

bool joinsInnerWall(TileType tile)
{
    return tile == InnerWall || tile == OuterWall || tile == Corner;
}

// The border and the ghost house join only each other, so they show open ends beside
// inner walls and the door.
bool joinsOuterWall(TileType tile)
{
    return tile == OuterWall;
}

// Bits: up 8, right 4, left 2, down 1. A side beyond the grid's edge never joins.
template <typename Joins>
int neighbourMask(const Grid& grid, int row, int column, Joins joins)
{
    int mask = 0;
    if (row > 0 && joins(tileAt(grid, row - 1, column)))
        mask += 8;
    if (column < MAZE_COLUMNS - 1 && joins(tileAt(grid, row, column + 1)))
        mask += 4;
    if (column > 0 && joins(tileAt(grid, row, column - 1)))
        mask += 2;
    if (row < MAZE_ROWS - 1 && joins(tileAt(grid, row + 1, column)))
        mask += 1;
    return mask;
}

sf::IntRect piece(int left, int top)
{
    return sf::IntRect(left, top, TILE_SIZE, TILE_SIZE);
}

// A corner sits inside a thick block of wall: it shows the concave bend towards its
// first diagonal that is not part of the block.
std::optional<sf::IntRect> cornerPiece(const Grid& grid, int row, int column)
{
    if (row == 0 || row == MAZE_ROWS - 1 || column == 0 || column == MAZE_COLUMNS - 1)
        return std::nullopt;
    struct Diagonal {
        int rowStep;
        int columnStep;
        int mask;
    };
    constexpr Diagonal diagonals[] = {{-1, -1, 10}, {-1, 1, 12}, {1, -1, 3}, {1, 1, 5}};
    for (const Diagonal& diagonal : diagonals) {
        const TileType tile = tileAt(grid, row + diagonal.rowStep, column + diagonal.columnStep);
        if (tile != InnerWall && tile != Corner)
            return piece(TILE_SIZE * diagonal.mask, INNER_ROW);
    }
    return std::nullopt;
}

} // namespace

std::optional<sf::IntRect> tileRect(const Grid& grid, int row, int column)
{
    switch (tileAt(grid, row, column)) {
    case InnerWall:
        return piece(TILE_SIZE * neighbourMask(grid, row, column, joinsInnerWall), INNER_ROW);
    case OuterWall:
        return piece(TILE_SIZE * neighbourMask(grid, row, column, joinsOuterWall), OUTER_ROW);
    case Corner:
        return cornerPiece(grid, row, column);
    case Door:
        return piece(32, ITEM_ROW);
    case Pellet:
        return piece(0, ITEM_ROW);
    case PowerPellet:
        return piece(16, ITEM_ROW);
    case Empty:
    default:
        return piece(48, ITEM_ROW);
    }
}
