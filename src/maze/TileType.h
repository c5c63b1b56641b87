#pragma once

#include <cstdint>

enum TileType : std::int32_t {
    Empty = 0,
    InnerWall = 1,
    OuterWall = 2,
    Corner = 3,
    Door = 4,
    Pellet = 5,
    PowerPellet = 6,
};
