#include "level/Fruit.h"

#include "player/Player.h"

#include <array>
#include <cstdlib>

namespace {

constexpr std::array<std::int32_t, 8> POINTS = {100, 300, 500, 700, 1000, 2000, 3000, 5000};
constexpr float PLACE_X = 230.0f;
constexpr float PLACE_Y = 314.0f;
// A hidden fruit waits just outside the window's top-left corner.
constexpr float PARKED = -10.0f;

} // namespace

void Fruit::setup()
{
    kind = std::rand() % 8;
    x = PARKED;
    y = PARKED;
    eaten = false;

    texture.loadFromFile("Assets/Sprites/Fruit.png");
    sprite.setTexture(texture, false);
    sprite.setPosition(x, y);
    sprite.setScale(1.5f, 1.5f);

    points = POINTS[static_cast<std::size_t>(kind)];
    // Four kinds to a row of the sheet.
    sprite.setTextureRect(sf::IntRect((kind % 4) * 16, (kind / 4) * 16, 16, 16));
    sprite.setOrigin(8.0f, 8.0f);
}

void Fruit::update(Player& player)
{
    if (!eaten) {
        x = PLACE_X;
        y = PLACE_Y;
    }
    if (x > player.x - 16.0f && x < player.x + 16.0f && y > player.y - 16.0f && y < player.y + 16.0f) {
        player.eatFruitSound.play();
        player.score += points;
        x = PARKED;
        y = PARKED;
        eaten = true;
    }
    sprite.setPosition(x, y);
}
