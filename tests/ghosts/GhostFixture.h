#pragma once

#include "ghosts/GhostGroup.h"
#include "maze/Maze.h"
#include "player/Player.h"
#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <SFML/System/Err.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

// A working folder without the built assets: nothing is loaded, so setups stay quick.
class NoAssetsFolder {
public:
    // Assets/ is a link here, a copy on Windows.
    NoAssetsFolder() { std::filesystem::remove_all(scratch.path() / "Assets"); }
    const std::filesystem::path& path() const { return scratch.path(); }

private:
    ScratchFolder scratch;
};

// Tile centres of the maze, in window pixels.
inline float columnX(int column) { return static_cast<float>(16 * column + 8); }
inline float rowY(int row) { return static_cast<float>(40 + 16 * row); }

// A loaded maze, a player far from every ghost and a set-up group. The records are big
// and not copyable, so they live on the heap. Even an empty texture needs an X display
// here, so the records are made only once one is known to be there.
class GhostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GULPO_REQUIRE_DISPLAY();
        // Missing files are expected here; the library's complaints would only be noise.
        quietErrors = sf::err().rdbuf(nullptr);
        maze = std::make_unique<Maze>();
        player = std::make_unique<Player>();
        group = std::make_unique<GhostGroup>();
        maze->load();
        player->x = 10000.0f;
        player->y = 10000.0f;
        group->setup(maze->ghostStarts, 1);
    }

    void TearDown() override
    {
        if (quietErrors != nullptr)
            sf::err().rdbuf(quietErrors);
    }

    // Puts ghost i outside the house at a place, heading somewhere.
    Ghost& place(int i, float x, float y, Direction d)
    {
        Ghost& ghost = group->ghosts[i];
        ghost.houseMode = false;
        ghost.x = x;
        ghost.y = y;
        ghost.direction = d;
        return ghost;
    }

    void updateGroup(float dt, int level = 1) { group->update(*maze, *player, level, dt); }

    NoAssetsFolder folder;
    std::streambuf* quietErrors = nullptr;
    std::unique_ptr<Maze> maze;
    std::unique_ptr<Player> player;
    std::unique_ptr<GhostGroup> group;
};
