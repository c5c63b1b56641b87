#include "screens/HighScoreScreen.h"

#include <algorithm>
#include <filesystem>

namespace {

// The table names the sheet in lower case; on a file system that tells case apart the
// level's "Fruit.png" is the same picture.
std::string fruitSheetPath()
{
    const char* const lowerCase = "Assets/Sprites/fruit.png";
    std::error_code ignored;
    if (std::filesystem::exists(lowerCase, ignored))
        return lowerCase;
    return "Assets/Sprites/Fruit.png";
}

// The first value of the column in the row, or nothing when the row lacks it.
std::string valueOf(const ResultRow& row, const std::string& column)
{
    for (const auto& [name, value] : row) {
        if (name == column)
            return value;
    }
    return {};
}

void placeFruit(sf::Sprite& sprite, const sf::Texture& texture, float x)
{
    sprite.setTexture(texture, false);
    sprite.setTextureRect(sf::IntRect(0, 0, 16, 16));
    sprite.setScale(2.f, 2.f);
    sprite.setPosition(x, 115.f);
    sprite.setOrigin(8.f, 8.f);
}

} // namespace

void HighScoreScreen::setup(int score, std::string playerName)
{
    font.loadFromFile("Assets/Fonts/GameFont.ttf");
    fruitTexture.loadFromFile(fruitSheetPath());
    continueTexture.loadFromFile("Assets/Sprites/Continue Button.png");

    database.storeScore(score, playerName);

    placeFruit(leftFruitSprite, fruitTexture, 50.f);
    placeFruit(rightFruitSprite, fruitTexture, 385.f);

    titleText.setString("HIGHSCORES");
    titleText.setFont(font);
    titleText.setFillColor(sf::Color::White);
    titleText.setScale(1.f, 1.f);
    titleText.setPosition(70.f, 100.f);

    // Lines beyond the rows keep what an earlier visit wrote into them.
    const std::size_t count = std::min(database.rows.size(), rowTexts.size());
    for (std::size_t i = 0; i < count; ++i) {
        rowNames[i] = valueOf(database.rows[i], "NAME");
        rowScores[i] = valueOf(database.rows[i], "SCORE");
        rowTexts[i].setString(rowNames[i] + ": " + rowScores[i]);
        rowTexts[i].setFont(font);
        rowTexts[i].setScale(0.5f, 0.5f);
        rowTexts[i].setPosition(150.f, 200.f + 25.f * static_cast<float>(i));
    }

    continueSprite.setTexture(continueTexture, false);
    const sf::IntRect frame = continueSprite.getTextureRect();
    continueSprite.setPosition(350.f, 600.f);
    continueSprite.setOrigin(static_cast<float>(frame.width) / 2.f, static_cast<float>(frame.height) / 2.f);

    database.close();
}
