#include "screens/GameOverScreen.h"

namespace {

// A name is read back as text that ends at a 0 byte, so that code never enters a name.
const sf::Uint32 NUL = 0;
const sf::Uint32 BACKSPACE = 8;
const sf::Uint32 CARRIAGE_RETURN = 13;
const sf::Uint32 SPACE = 32;
// Names stay plain ASCII, so they read back byte for byte.
const sf::Uint32 FIRST_UNACCEPTED = 128;

void placeText(sf::Text& text, const sf::Font& font, const std::string& string, sf::Color colour,
    sf::Vector2f scale, sf::Vector2f position)
{
    text.setFont(font);
    text.setString(string);
    text.setFillColor(colour);
    text.setScale(scale);
    text.setPosition(position);
}

void placeGhostPart(sf::Sprite& sprite, const sf::Texture& texture, int sheetLeft)
{
    sprite.setTexture(texture, false);
    sprite.setTextureRect(sf::IntRect(sheetLeft, 0, 16, 16));
    sprite.setScale(2.f, 2.f);
    sprite.setPosition(228.f, 90.f);
    sprite.setOrigin(8.f, 8.f);
}

} // namespace

void GameOverScreen::setup(int finalScore)
{
    ghostTexture.loadFromFile("Assets/Sprites/Ghosts.png");
    placeGhostPart(ghostSprite, ghostTexture, 16);
    eyesTexture.loadFromFile("Assets/Sprites/Ghost Eyes.png");
    placeGhostPart(eyesSprite, eyesTexture, 32);
    font.loadFromFile("Assets/Fonts/GameFont.ttf");

    letterSlots = {"_", "_", "_"};
    cursor = 0;

    const sf::Vector2f half(0.5f, 0.5f);
    placeText(titleText, font, "GAMEOVER", sf::Color::Red, {0.75f, 0.75f}, {140.f, 120.f});
    placeText(finalScoreText, font, "FINAL SCORE:" + std::to_string(finalScore), sf::Color::Blue, half,
        {130.f, 170.f});
    placeText(promptText, font, "Enter a 3 letter name:", sf::Color::Blue, half, {70.f, 220.f});
    placeText(ruleText, font, "(all spaces must be filled)", sf::Color::Blue, half, {25.f, 270.f});
    nameText.setFont(font);
    nameText.setFillColor(sf::Color::White);
    nameText.setScale(1.f, 1.5f);
    nameText.setPosition(150.f, 375.f);
    placeText(confirmText, font, "Press enter to confirm", sf::Color::Yellow, half, {60.f, 500.f});
}

void GameOverScreen::handleEvent(const sf::Event& event, bool& stateChangeRequested)
{
    if (event.type != sf::Event::TextEntered)
        return;
    const sf::Uint32 code = event.text.unicode;
    if (code == NUL || code >= FIRST_UNACCEPTED)
        return;

    if (cursor < 3 && code != BACKSPACE && code != CARRIAGE_RETURN && code != SPACE) {
        letterSlots[static_cast<std::size_t>(cursor)] = std::string(1, static_cast<char>(code));
        cursor += 1;
    } else if (code == BACKSPACE) {
        if (cursor > 0) {
            cursor -= 1;
            letterSlots[static_cast<std::size_t>(cursor)] = "_";
        }
    } else if (code == CARRIAGE_RETURN && cursor == 3) {
        playerName = letterSlots[0] + letterSlots[1] + letterSlots[2];
        stateChangeRequested = true;
    }
}

void GameOverScreen::update()
{
    nameText.setString(letterSlots[0] + " " + letterSlots[1] + " " + letterSlots[2]);
}
