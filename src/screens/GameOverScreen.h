#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include <array>
#include <string>

// The final score and the entry of a three-character name.
class GameOverScreen {
public:
    sf::Sprite ghostSprite;
    sf::Texture ghostTexture;
    sf::Sprite eyesSprite;
    sf::Texture eyesTexture;
    sf::Text titleText;
    sf::Text finalScoreText;
    sf::Text promptText;
    sf::Text ruleText;
    sf::Text nameText;
    sf::Text confirmText;
    sf::Font font;
    std::array<std::string, 3> letterSlots{"_", "_", "_"};
    int cursor = 0;
    std::string playerName;

    void setup(int finalScore);
    void handleEvent(const sf::Event& event, bool& stateChangeRequested);
    void update();
};
