#pragma once

#include "maze/Maze.h"
#include "player/Player.h"
#include "support/Display.h"
#include "support/KeyScript.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>

// A player on a freshly loaded maze of level 1. Every texture, even an empty one, opens
// an OpenGL context, so these tests need a display.
class PlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        GULPO_REQUIRE_DISPLAY();
        maze = std::make_unique<Maze>();
        player = std::make_unique<Player>();
        maze->load();
        player->setup(maze->playerStart.x, maze->playerStart.y, 1);
    }

    static constexpr float centreX(int column) { return static_cast<float>(16 * column + 8); }
    static constexpr float centreY(int row) { return static_cast<float>(40 + 16 * row); }

    TileType& tile(int row, int column) { return maze->grid[static_cast<std::size_t>(row * 28 + column)]; }

    void placeAt(float px, float py, Direction heading)
    {
        player->sprite.setPosition(px, py);
        player->direction = heading;
    }

    void run(float seconds, float dt = 0.002f)
    {
        for (float t = 0.0f; t < seconds; t += dt)
            player->update(dt, *maze);
    }

    ScratchFolder folder;
    KeyScript keys;
    std::unique_ptr<Maze> maze;
    std::unique_ptr<Player> player;
};
