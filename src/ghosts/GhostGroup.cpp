#include "ghosts/GhostGroup.h"

#include "maze/Maze.h"
#include "player/Player.h"

void GhostGroup::setup(const std::array<sf::Vector2f, 4>& ghostStarts, std::int32_t levelNumber)
{
    (void)ghostStarts;
    (void)levelNumber;
}

void GhostGroup::update(const Maze& maze, Player& player, std::int32_t levelNumber, float dt)
{
    (void)maze;
    (void)player;
    (void)levelNumber;
    (void)dt;
}

void GhostGroup::draw(sf::RenderTarget& window, float dt)
{
    (void)window;
    (void)dt;
}

void GhostGroup::checkCollision(Player& player, int i)
{
    (void)player;
    (void)i;
}
