#include "screens/GameOverScreen.h"
#include "screens/HighScoreScreen.h"
#include "support/Display.h"
#include "support/PixelCheck.h"
#include "support/ScratchFolder.h"

#include <SFML/Window/Event.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The end screens' texts as the window shows them: the font's pixels, scaled as each
// screen scales its text, must fall on whole screen pixels, so that every pixel around
// a text is either the black background or the text's own colour.

namespace {

// The text's box on the screen, a little larger so that a smeared edge is inside it.
sf::IntRect areaOf(const sf::Text& text)
{
    const sf::FloatRect bounds = text.getGlobalBounds();
    const int left = static_cast<int>(std::floor(bounds.left)) - 3;
    const int top = static_cast<int>(std::floor(bounds.top)) - 3;
    const int right = static_cast<int>(std::ceil(bounds.left + bounds.width)) + 3;
    const int bottom = static_cast<int>(std::ceil(bounds.top + bounds.height)) + 3;
    return {left, top, right - left, bottom - top};
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string all;
    for (const std::string& part : parts)
        all += part + "  ";
    return all;
}

void expectCrisp(const sf::Text& text)
{
    SCOPED_TRACE("\"" + text.getString().toAnsiString() + "\"");
    const sf::FloatRect bounds = text.getGlobalBounds();
    EXPECT_GE(bounds.left, 0.f);
    EXPECT_LE(bounds.left + bounds.width, 448.f);
    const sf::Image picture = pixelcheck::render({&text});
    const sf::IntRect area = areaOf(text);
    EXPECT_GT(pixelcheck::inkPixels(picture, area, text.getFillColor()), 0) << "the text is not drawn";
    const std::vector<std::string> blended = pixelcheck::blendedPixels(picture, area, sf::Color::Black,
                                                                       text.getFillColor());
    EXPECT_TRUE(blended.empty()) << "pixels between background and text colour: " << joined(blended);
}

void type(GameOverScreen& screen, const std::string& name)
{
    bool confirmed = false;
    for (char c : name) {
        sf::Event event;
        event.type = sf::Event::TextEntered;
        event.text.unicode = static_cast<sf::Uint32>(static_cast<unsigned char>(c));
        screen.handleEvent(event, confirmed);
    }
    screen.update();
}

} // namespace

TEST(CrispText, EveryGameOverLineIsCrisp)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    GameOverScreen screen;
    for (int score : {0, 98765, -250}) {
        screen.setup(score);
        screen.update();
        for (const sf::Text* text : {&screen.titleText, &screen.finalScoreText, &screen.promptText,
                                     &screen.ruleText, &screen.confirmText})
            expectCrisp(*text);
    }
}

// The name is stretched to one and a half times its height. The library smooths glyph
// textures, and a smoothed texture enlarged by 1.5 always mixes the two texels on either
// side of an edge into some screen row, whatever the font. So the name is held to what
// that allows: across, whole font pixels of 4 screen pixels; down, every font row 6
// screen pixels with edges that stray at most a sixth from a pure colour (a half-pixel
// edge would be a grey halfway row).
TEST(CrispText, TheTypedNameIsCrispAcrossAndAtMostASixthOffDown)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    GameOverScreen screen;
    // Nothing typed, then capitals, small letters with descenders, digits and symbols.
    for (const std::string name : {"", "K'7", "gjq", "W_@", "{|}", "%&~"}) {
        screen.setup(100);
        type(screen, name);
        const sf::Text& text = screen.nameText;
        SCOPED_TRACE("\"" + text.getString().toAnsiString() + "\"");
        const sf::Image picture = pixelcheck::render({&text});
        sf::IntRect area = areaOf(text);
        EXPECT_GT(pixelcheck::inkPixels(picture, area, sf::Color::White), 0) << "the name is not drawn";
        EXPECT_LE(area.left + area.width, 448);
        const std::vector<std::string> blended =
            pixelcheck::blendedPixels(picture, area, sf::Color::Black, sf::Color::White, 255 / 6 + 1);
        EXPECT_TRUE(blended.empty()) << "pixels far from black and white: " << joined(blended);
        // The five characters' cells, from the text's left edge: runs across are whole font pixels.
        area.left = 150;
        area.width = 5 * 24;
        const std::vector<std::string> uneven = pixelcheck::unevenRuns(picture, area, 4, 1);
        EXPECT_TRUE(uneven.empty()) << "runs across that are not whole font pixels: " << joined(uneven);
    }
}

TEST(CrispText, TheHighScoreTitleAndTenRowsAreCrisp)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    HighScoreScreen screen;
    // Nine games and the seed row fill the table with names of every kind of character.
    const std::vector<std::pair<int, std::string>> games{
        {99990, "WMB"}, {54321, "gjy"}, {40000, "x\"y"}, {12340, "K'7"}, {7010, "q_p"},
        {3200, "{|}"}, {990, "$%&"}, {460, "/\\~"}, {120, "<=>"}};
    for (const auto& [score, name] : games)
        screen.setup(score, name);
    expectCrisp(screen.titleText);
    for (std::size_t line = 0; line < screen.rowTexts.size(); ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        ASSERT_FALSE(screen.rowTexts[line].getString().isEmpty());
        expectCrisp(screen.rowTexts[line]);
    }
}
