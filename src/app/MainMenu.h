#pragma once

#include "app/MenuButton.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <cstdint>

// The title above the Play and Quit buttons; the keys are handled by the game loop.
class MainMenu {
public:
    sf::Sprite titleSprite;
    sf::Texture titleTexture;
    sf::Music menuMusic;
    std::int32_t selectedIndex = 0;
    std::array<MenuButton, 2> buttons;

    void setup(const sf::RenderWindow& window);
};
