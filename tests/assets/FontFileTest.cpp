#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The game's font: every printable ASCII character, all one width, on a pixel grid of
// 4 screen pixels at the game's one character size, 30, so that it stays on whole
// screen pixels at the half and three-quarter sizes the game draws it at.

namespace {

std::string fontPath()
{
    return (ScratchFolder::runFolder() / "Assets" / "Fonts" / "GameFont.ttf").string();
}

TEST(FontFile, Loads)
{
    sf::Font font;
    EXPECT_TRUE(font.loadFromFile(fontPath()));
}

TEST(FontFile, EveryPrintableCharacterIsSixGridPixelsWideAndOnTheGrid)
{
    GULPO_REQUIRE_DISPLAY();
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(fontPath()));
    for (sf::Uint32 code = 32; code < 127; ++code) {
        const sf::Glyph& glyph = font.getGlyph(code, 30, false);
        EXPECT_EQ(glyph.advance, 24.f) << "character " << code;
        if (code == 32)
            continue;
        EXPECT_GT(glyph.bounds.width, 0.f) << "character " << static_cast<char>(code) << " has no picture";
        // One glyph pixel is four screen pixels: every edge lies on that grid, and the rows
        // stand half a grid pixel above the baseline.
        for (float edge : {glyph.bounds.left, glyph.bounds.top + 2.f, glyph.bounds.width, glyph.bounds.height})
            EXPECT_EQ(static_cast<int>(edge) % 4, 0) << "character " << static_cast<char>(code);
    }
    // Nine rows of four pixels.
    EXPECT_EQ(font.getLineSpacing(30), 36.f);
}

TEST(FontFile, GlyphsRenderWithoutHalfToneEdges)
{
    GULPO_REQUIRE_DISPLAY();
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(fontPath()));
    std::vector<sf::IntRect> rects;
    for (sf::Uint32 code = 33; code < 127; ++code)
        rects.push_back(font.getGlyph(code, 30, false).textureRect);
    const sf::Image page = font.getTexture(30).copyToImage();
    for (const sf::IntRect& rect : rects)
        for (int y = rect.top; y < rect.top + rect.height; ++y)
            for (int x = rect.left; x < rect.left + rect.width; ++x) {
                const sf::Uint8 alpha = page.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a;
                ASSERT_TRUE(alpha == 0 || alpha == 255) << "a blurred pixel at " << x << ", " << y;
            }
}

TEST(FontFile, TheLongestFixedLineFitsTheWindow)
{
    GULPO_REQUIRE_DISPLAY();
    sf::Font font;
    ASSERT_TRUE(font.loadFromFile(fontPath()));
    // The game-over screen's rule line, at half size from x 25.
    sf::Text rule("(all spaces must be filled)", font);
    rule.setScale(0.5f, 0.5f);
    rule.setPosition(25.f, 270.f);
    const sf::FloatRect bounds = rule.getGlobalBounds();
    EXPECT_LE(bounds.left + bounds.width, 448.f);
    EXPECT_GE(bounds.left, 25.f);
}

} // namespace
