#include "level/Fruit.h"

#include "player/Player.h"

void Fruit::setup()
{
}

void Fruit::update(Player& player)
{
    (void)player;
}
