#include "player/Player.h"

#include "maze/Maze.h"

void Player::setup(float startX, float startY, std::int32_t levelNumber)
{
    (void)startX;
    (void)startY;
    (void)levelNumber;
}

void Player::update(float dt, Maze& maze)
{
    (void)dt;
    (void)maze;
}

void Player::draw(sf::RenderTarget& target, float dt)
{
    (void)target;
    (void)dt;
}
