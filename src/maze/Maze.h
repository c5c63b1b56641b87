#pragma once

#include "maze/MazeLayout.h"
#include "maze/TileType.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>

// The tile grid built from MAZE_LAYOUT, the actors' start points, and its drawing.
class Maze {
public:
    sf::Sprite tileSprite;
    sf::Texture tileTexture;
    std::array<TileType, MAZE_TILES> grid{};
    sf::Vector2f playerStart;
    std::array<sf::Vector2f, 4> ghostStarts{};

    void load();
    void draw(sf::RenderTarget& window);
};
