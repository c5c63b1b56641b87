#include "level/Level.h"

void Level::setup()
{
}

void Level::update(float dt, bool& stateChangeRequested)
{
    (void)dt;
    (void)stateChangeRequested;
}

void Level::draw(sf::RenderWindow& window, float dt)
{
    (void)dt;
    window.clear(sf::Color(0, 0, 0, 255));
    window.display();
}

void Level::resetAfterDeath(bool& stateChangeRequested)
{
    (void)stateChangeRequested;
}
