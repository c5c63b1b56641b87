#pragma once

#include "ghosts/GhostMode.h"
#include "player/Direction.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdint>

class Maze;
class Player;

// One of the four ghosts: where it is, where it heads, and how it looks.
class Ghost {
public:
    sf::Sprite bodySprite;
    sf::Texture bodyTexture;
    sf::Sprite eyesSprite;
    sf::Texture eyesTexture;
    float startX = 0.0f;
    float startY = 0.0f;
    Direction direction = Down;
    std::int32_t animationFrame = 1;
    float animationTimer = 0.25f;
    float eatenSpeed = 100.0f;
    GhostMode mode = Scatter;
    std::int8_t index = 0;
    float normalSpeed = 0.0f;
    float frightenedSpeed = 0.0f;
    float speed = 0.0f;
    bool houseMode = false;
    bool frightened = false;
    bool eaten = false;
    float x = 0.0f;
    float y = 0.0f;
    float targetX = 0.0f;
    float targetY = 0.0f;

    Ghost() = default;
    // Sprites point into the record, so it is never copied.
    Ghost(const Ghost&) = delete;
    Ghost& operator=(const Ghost&) = delete;

    void setup(float startXValue, float startYValue);
    void update(const Maze& maze, const Player& player, float ghost0X, float ghost0Y, float dt);
    void updateTarget(const Player& player, float ghost0X, float ghost0Y);
    void chooseDirection(const Maze& maze, float dt);
    float distanceAfterStep(Direction d, float dt) const;
};
