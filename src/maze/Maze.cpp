#include "maze/Maze.h"

void Maze::load()
{
}

void Maze::draw(sf::RenderTarget& window)
{
    (void)window;
}
