#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

// A picture button of the main menu with a highlighted and a plain picture.
class MenuButton {
public:
    sf::Sprite sprite;
    sf::Texture selectedTexture;
    sf::Texture unselectedTexture;
    bool selected = false;

    void setup(const sf::RenderWindow& window, float yOffset, std::string selectedTexturePath,
               std::string unselectedTexturePath);
};
