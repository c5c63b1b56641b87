#pragma once

#include <cstdint>

// The screens, in the order the game passes through them.
enum class GameState : std::int32_t {
    Tutorial = 0,
    MainMenu = 1,
    Playing = 2,
    GameOver = 3,
    HighScores = 4,
};
