#include "ghosts/Ghost.h"

#include "maze/Maze.h"
#include "player/Player.h"

void Ghost::setup(float startXValue, float startYValue)
{
    (void)startXValue;
    (void)startYValue;
}

void Ghost::update(const Maze& maze, const Player& player, float ghost0X, float ghost0Y, float dt)
{
    (void)maze;
    (void)player;
    (void)ghost0X;
    (void)ghost0Y;
    (void)dt;
}

void Ghost::updateTarget(const Player& player, float ghost0X, float ghost0Y)
{
    (void)player;
    (void)ghost0X;
    (void)ghost0Y;
}

void Ghost::chooseDirection(const Maze& maze, float dt)
{
    (void)maze;
    (void)dt;
}

float Ghost::distanceAfterStep(Direction d, float dt) const
{
    (void)d;
    (void)dt;
    return 0.0f;
}
