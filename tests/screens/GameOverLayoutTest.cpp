#include "LoadedFiles.h"

#include "screens/GameOverScreen.h"
#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TextLayout {
    const char* what;
    const sf::Text GameOverScreen::*text;
    std::string string;
    sf::Color colour;
    sf::Vector2f scale;
    sf::Vector2f position;
};

void expectSpriteAt(const sf::Sprite& sprite, const sf::Texture& texture, const std::string& file, sf::IntRect rect)
{
    EXPECT_EQ(sprite.getTexture(), &texture);
    EXPECT_TRUE(holdsPicture(texture, file));
    EXPECT_EQ(sprite.getTextureRect(), rect);
    EXPECT_EQ(sprite.getScale(), sf::Vector2f(2.f, 2.f));
    EXPECT_EQ(sprite.getPosition(), sf::Vector2f(228.f, 90.f));
    EXPECT_EQ(sprite.getOrigin(), sf::Vector2f(8.f, 8.f));
}

} // namespace

TEST(GameOverLayout, SetupPlacesTheGhostAndEveryText)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    GameOverScreen screen;
    screen.setup(2450);
    screen.update();

    expectSpriteAt(screen.ghostSprite, screen.ghostTexture, "Assets/Sprites/Ghosts.png", sf::IntRect(16, 0, 16, 16));
    expectSpriteAt(
        screen.eyesSprite, screen.eyesTexture, "Assets/Sprites/Ghost Eyes.png", sf::IntRect(32, 0, 16, 16));
    EXPECT_TRUE(holdsFont(screen.font, "Assets/Fonts/GameFont.ttf"));

    const sf::Vector2f half(0.5f, 0.5f);
    const std::vector<TextLayout> texts{
        {"title", &GameOverScreen::titleText, "GAMEOVER", sf::Color::Red, {0.75f, 0.75f}, {140.f, 120.f}},
        {"score", &GameOverScreen::finalScoreText, "FINAL SCORE:2450", sf::Color::Blue, half, {130.f, 170.f}},
        {"prompt", &GameOverScreen::promptText, "Enter a 3 letter name:", sf::Color::Blue, half, {70.f, 220.f}},
        {"rule", &GameOverScreen::ruleText, "(all spaces must be filled)", sf::Color::Blue, half, {25.f, 270.f}},
        {"name", &GameOverScreen::nameText, "_ _ _", sf::Color::White, {1.f, 1.5f}, {150.f, 375.f}},
        {"confirm", &GameOverScreen::confirmText, "Press enter to confirm", sf::Color::Yellow, half, {60.f, 500.f}},
    };
    for (const TextLayout& layout : texts) {
        SCOPED_TRACE(layout.what);
        const sf::Text& text = screen.*layout.text;
        EXPECT_EQ(text.getString().toAnsiString(), layout.string);
        EXPECT_EQ(text.getFont(), &screen.font);
        EXPECT_EQ(text.getFillColor(), layout.colour);
        EXPECT_EQ(text.getScale(), layout.scale);
        EXPECT_EQ(text.getPosition(), layout.position);
        EXPECT_EQ(text.getOrigin(), sf::Vector2f(0.f, 0.f));
        EXPECT_EQ(text.getCharacterSize(), 30u);
    }
}

TEST(GameOverLayout, FinalScoreFollowsTheColonDirectly)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    GameOverScreen screen;
    const std::vector<std::pair<int, std::string>> scores{
        {0, "FINAL SCORE:0"}, {-250, "FINAL SCORE:-250"}, {1234567, "FINAL SCORE:1234567"}};
    for (const auto& [score, line] : scores) {
        screen.setup(score);
        EXPECT_EQ(screen.finalScoreText.getString().toAnsiString(), line);
    }
}

TEST(GameOverLayout, EverySetupEmptiesTheSlotsButKeepsTheLastConfirmedName)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    GameOverScreen screen;
    screen.setup(100);
    bool requested = false;
    for (sf::Uint32 code : std::vector<sf::Uint32>{'a', 'b', 'c', 13, 8}) {
        sf::Event event;
        event.type = sf::Event::TextEntered;
        event.text.unicode = code;
        screen.handleEvent(event, requested);
    }
    screen.ghostSprite.setScale(5.f, 5.f);
    screen.setup(200);
    screen.update();
    EXPECT_EQ(screen.nameText.getString().toAnsiString(), "_ _ _");
    EXPECT_EQ(screen.cursor, 0);
    EXPECT_EQ(screen.playerName, "abc");
    EXPECT_EQ(screen.ghostSprite.getScale(), sf::Vector2f(2.f, 2.f));
}
