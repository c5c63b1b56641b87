#pragma once

#include <cstdint>

enum GhostMode : std::int32_t {
    Scatter = 0,
    Chase = 1,
};
