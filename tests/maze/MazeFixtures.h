#pragma once

#include "maze/Maze.h"
#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

// A scratch folder whose Assets/ is a private folder instead of the built art, so a
// test decides itself whether there is a tile sheet and what it looks like.
class PrivateAssetsFolder {
public:
    PrivateAssetsFolder()
    {
        std::filesystem::remove_all(scratch.path() / "Assets"); // a link here, a copy on Windows
        std::filesystem::create_directories(scratch.path() / "Assets" / "Sprites");
    }
    const std::filesystem::path& path() const { return scratch.path(); }

private:
    ScratchFolder scratch;
};

// A Maze owns a texture, which the graphics library cannot even construct without an X
// display; the folder has no tile sheet, which leaves the grid working as usual.
class MazeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GULPO_REQUIRE_DISPLAY();
        folder.emplace();
        maze = std::make_unique<Maze>();
    }

    std::optional<PrivateAssetsFolder> folder;
    std::unique_ptr<Maze> maze;
};

inline TileType tileAt(const Maze& maze, int row, int column)
{
    return maze.grid[static_cast<std::size_t>(row * MAZE_COLUMNS + column)];
}

// The maze as the game draws it, read back from a window-sized picture.
inline sf::Image drawnMaze(Maze& maze)
{
    sf::RenderTexture target;
    EXPECT_TRUE(target.create(448, 640));
    target.clear(sf::Color::Black);
    maze.draw(target);
    target.display();
    return target.getTexture().copyToImage();
}
