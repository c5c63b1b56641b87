#pragma once

#include "storage/ScoreDatabase.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <string>

// Stores the finished game and shows the ten best scores.
class HighScoreScreen {
public:
    sf::Sprite leftFruitSprite;
    sf::Sprite rightFruitSprite;
    sf::Sprite continueSprite;
    sf::Texture fruitTexture;
    sf::Texture continueTexture;
    sf::Text titleText;
    std::array<sf::Text, 10> rowTexts;
    sf::Font font;
    ScoreDatabase database;
    std::array<std::string, 10> rowNames;
    std::array<std::string, 10> rowScores;

    void setup(int score, std::string playerName);
};
