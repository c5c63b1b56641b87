#include "app/MainMenu.h"

void MainMenu::setup(const sf::RenderWindow& window)
{
    titleTexture.loadFromFile("Assets/Sprites/Title.png");
    titleSprite.setTexture(titleTexture, false);
    titleSprite.setScale(3.0f, 3.0f);
    const sf::Vector2u size = window.getSize();
    titleSprite.setPosition(static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f - 200.0f);
    const sf::IntRect rect = titleSprite.getTextureRect();
    titleSprite.setOrigin(static_cast<float>(rect.width) * 0.5f, static_cast<float>(rect.height) * 0.5f);

    menuMusic.openFromFile("Assets/Audio/gulpo_menu.wav");
    menuMusic.play();

    buttons[0].setup(window, 0.0f, "Assets/Sprites/PlayButton(selected).png",
                     "Assets/Sprites/PlayButton(unselected).png");
    buttons[1].setup(window, 100.0f, "Assets/Sprites/QuitButton(selected).png",
                     "Assets/Sprites/QuitButton(unselected).png");
}
