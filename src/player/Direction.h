#pragma once

#include <SFML/System/Vector2.hpp>

#include <cstdint>

// Heading of the character and the ghosts; (d + 2) % 4 is the reverse of d.
enum Direction : std::int32_t {
    Up = 0,
    Left = 1,
    Down = 2,
    Right = 3,
};

// The point a mover reaches by going `by` pixels from (x, y) in direction d.
inline sf::Vector2f stepped(float x, float y, Direction d, float by)
{
    switch (d) {
    case Up:
        return {x, y - by};
    case Left:
        return {x - by, y};
    case Down:
        return {x, y + by};
    case Right:
        return {x + by, y};
    }
    return {x, y};
}

// The side tunnel: leaving the window on one side brings a mover in on the other.
inline float throughTunnel(float x)
{
    if (x < 0.0f)
        return 438.0f;
    if (x >= 448.0f)
        return 0.0f;
    return x;
}
