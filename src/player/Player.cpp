#include "player/Player.h"

#include "maze/Maze.h"
#include "platform/DrawPicture.h"
#include "platform/KeyInput.h"
#include "player/ProbeTiles.h"

#include <array>

namespace {

constexpr int FRAME = 16;
constexpr float ANIMATION_STEP = 0.1f;
constexpr float POWER_TIME = 10.0f;

// One timer serves both animations: a step reloads it instead of counting it down.
void advanceAnimation(float& timer, std::int32_t& frame, std::int32_t lastFrame, float dt)
{
    if (timer <= 0.0f) {
        timer = ANIMATION_STEP;
        frame = frame >= lastFrame ? 0 : frame + 1;
    } else {
        timer -= dt;
    }
}

} // namespace

void Player::setup(float startX, float startY, std::int32_t levelNumber)
{
    animationFrame = 0;
    deathFrame = 0;

    texture.loadFromFile("Assets/Sprites/Gulpo.png");
    sprite.setTexture(texture, false);
    sprite.setTextureRect(sf::IntRect(FRAME, 0, FRAME, FRAME));
    sprite.setPosition(startX, startY);
    sprite.setOrigin(FRAME / 2.0f, FRAME / 2.0f);

    deathTexture.loadFromFile("Assets/Sprites/Gulpo Death.png");
    deathSprite.setTexture(deathTexture, false);
    deathSprite.setTextureRect(sf::IntRect(deathFrame * FRAME, 0, FRAME, FRAME));
    // The dying picture follows the character from its next update on.
    deathSprite.setPosition(x, y);
    deathSprite.setOrigin(FRAME / 2.0f, FRAME / 2.0f);

    chompBuffer.loadFromFile("Assets/Audio/gulpo_chomp.wav");
    chompSound.setBuffer(chompBuffer);
    eatFruitBuffer.loadFromFile("Assets/Audio/gulpo_eatfruit.wav");
    eatFruitSound.setBuffer(eatFruitBuffer);

    normalSpeed = levelNumber == 1 ? 64.0f : 72.0f;
    powerSpeed = levelNumber == 1 ? 72.0f : 76.0f;

    direction = Right;
    speed = normalSpeed;
    powerTimer = 0.0f;
}

void Player::update(float dt, Maze& maze)
{
    // The sprite holds the position, so a setup moves the character by placing it.
    x = sprite.getPosition().x;
    y = sprite.getPosition().y;
    if (dying)
        return;

    TileType* grid = maze.grid.data();
    const std::array<bool, 4> blocked = blockedAround(false, x, y, grid);

    // Later keys override earlier ones; a blocked arrow leaves no wish behind.
    const std::array<sf::Keyboard::Key, 4> arrows = {sf::Keyboard::Up, sf::Keyboard::Left,
                                                     sf::Keyboard::Down, sf::Keyboard::Right};
    for (int d = Up; d <= Right; ++d) {
        if (KeyInput::isPressed(arrows[static_cast<std::size_t>(d)]) && !blocked[static_cast<std::size_t>(d)])
            direction = static_cast<Direction>(d);
    }

    if (!blocked[static_cast<std::size_t>(direction)]) {
        const sf::Vector2f next = stepped(x, y, direction, speed * dt);
        x = next.x;
        y = next.y;
    }
    x = throughTunnel(x);

    sprite.setPosition(x, y);
    deathSprite.setPosition(x, y);

    if (probeTiles(true, false, x, y, grid, score, chompSound, pelletsEaten))
        powerTimer = POWER_TIME;

    if (powerTimer > 0.0f) {
        speed = powerSpeed;
        powerTimer -= dt;
    } else if (powerTimer < 0.0f) {
        speed = normalSpeed;
        powerTimer = 0.0f;
        ghostsEaten = 0;
    }
}

void Player::draw(sf::RenderTarget& target, float dt)
{
    if (!dying) {
        advanceAnimation(animationTimer, animationFrame, 5, dt);
        sprite.setTextureRect(sf::IntRect(animationFrame * FRAME, static_cast<int>(direction) * FRAME, FRAME, FRAME));
        drawPicture(target, sprite);
    } else {
        advanceAnimation(animationTimer, deathFrame, 11, dt);
        deathSprite.setTextureRect(sf::IntRect(deathFrame * FRAME, 0, FRAME, FRAME));
        drawPicture(target, deathSprite);
    }
}
