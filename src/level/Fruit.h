#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdint>

class Player;

// A bonus fruit: hidden until the level releases it, then waiting to be eaten.
class Fruit {
public:
    sf::Sprite sprite;
    sf::Texture texture;
    float x = 0.0f;
    float y = 0.0f;
    std::int32_t kind = 0;
    std::int32_t points = 0;
    bool eaten = false;

    Fruit() = default;
    Fruit(const Fruit&) = delete;
    Fruit& operator=(const Fruit&) = delete;

    void setup();
    void update(Player& player);
};
