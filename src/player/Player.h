#pragma once

#include "player/Direction.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdint>

class Maze;

// The character the player steers, and the counters of the running game.
class Player {
public:
    sf::Sprite sprite;
    sf::Texture texture;
    sf::Sprite deathSprite;
    sf::Texture deathTexture;
    sf::SoundBuffer chompBuffer;
    sf::SoundBuffer eatFruitBuffer;
    std::int32_t animationFrame = 0;
    std::int32_t deathFrame = 0;
    float normalSpeed = 0.0f;
    float powerSpeed = 0.0f;
    float speed = 0.0f;
    float animationTimer = 0.1f;
    float x = 0.0f;
    float y = 0.0f;
    sf::Sound chompSound;
    sf::Sound eatFruitSound;
    std::int32_t lives = 3;
    Direction direction = Right;
    std::int32_t score = 0;
    std::int32_t ghostsEaten = 0;
    std::int32_t pelletsEaten = 0;
    float powerTimer = 0.0f;
    bool dying = false;

    Player() = default;
    // Sprites and sounds point into the record, so it is never copied.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void setup(float startX, float startY, std::int32_t levelNumber);
    void update(float dt, Maze& maze);
    void draw(sf::RenderTarget& target, float dt);
};
