#pragma once

#include <cstdint>

// Heading of the character and the ghosts; (d + 2) % 4 is the reverse of d.
enum Direction : std::int32_t {
    Up = 0,
    Left = 1,
    Down = 2,
    Right = 3,
};
