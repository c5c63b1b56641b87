#include "app/MenuButton.h"

void MenuButton::setup(const sf::RenderWindow& window, float yOffset, std::string selectedTexturePath,
                       std::string unselectedTexturePath)
{
    selectedTexture.loadFromFile(selectedTexturePath);
    unselectedTexture.loadFromFile(unselectedTexturePath);
    // The first texture fixes the rectangle; both pictures are later shown through it.
    sprite.setTexture(unselectedTexture, false);
    sprite.setScale(2.0f, 2.0f);
    const sf::Vector2u size = window.getSize();
    sprite.setPosition(static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f + yOffset);
    const sf::IntRect rect = sprite.getTextureRect();
    sprite.setOrigin(static_cast<float>(rect.width) * 0.5f, static_cast<float>(rect.height) * 0.5f);
}
