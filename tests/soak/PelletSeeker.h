#pragma once

#include "player/Direction.h"

#include <optional>

class Level;

// A simple player: heads for the nearest pellet along the corridors and keeps a few tiles
// away from every ghost that can catch it. It only ever answers with an arrow to hold.
class PelletSeeker {
public:
    // The arrow to hold now, or nothing when no way is open at all.
    std::optional<Direction> choose(const Level& level) const;
};
