#include "screens/GameOverScreen.h"
#include "support/Display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

sf::Event typed(sf::Uint32 code)
{
    sf::Event event;
    event.type = sf::Event::TextEntered;
    event.text.unicode = code;
    return event;
}

// The key's fields are set by name: newer SFML releases add fields (the scancode) to
// the key event, so a brace list of all of them would fit only one release.
sf::Event pressed(sf::Keyboard::Key key)
{
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

std::vector<sf::Event> typedText(const std::string& text)
{
    std::vector<sf::Event> events;
    for (char c : text)
        events.push_back(typed(static_cast<sf::Uint32>(static_cast<unsigned char>(c))));
    return events;
}

std::vector<sf::Event> operator+(std::vector<sf::Event> first, const std::vector<sf::Event>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const sf::Uint32 BACKSPACE = 8;
const sf::Uint32 ENTER = 13;

struct EntryCase {
    const char* what;
    std::vector<sf::Event> events;
    std::string line;
    int cursor;
    bool confirmed;
    std::string playerName;
};

} // namespace

TEST(NameEntry, EventsFillTheSlotsAndConfirmOnlyAFullName)
{
    // The screen's textures need a graphics context even while nothing is loaded.
    GULPO_REQUIRE_DISPLAY();
    const std::vector<EntryCase> cases{
        {"nothing typed", {}, "_ _ _", 0, false, "old"},
        {"letters keep their case", typedText("aBc"), "a B c", 3, false, "old"},
        {"digits and quotes", typedText("1'\""), "1 ' \"", 3, false, "old"},
        {"an underscore fills a slot", typedText("_x"), "_ x _", 2, false, "old"},
        {"space never fills a slot", typedText(" a "), "a _ _", 1, false, "old"},
        {"tab fills a slot", {typed(9)}, "\t _ _", 1, false, "old"},
        {"backspace with none filled", {typed(BACKSPACE)}, "_ _ _", 0, false, "old"},
        {"backspace with three filled", typedText("abc") + std::vector{typed(BACKSPACE)}, "a b _", 2, false, "old"},
        {"typing resumes after backspace", typedText("abc") + std::vector{typed(BACKSPACE)} + typedText("d"), "a b d",
            3, false, "old"},
        {"backspace to empty and beyond",
            typedText("ab") + std::vector{typed(BACKSPACE), typed(BACKSPACE), typed(BACKSPACE)}, "_ _ _", 0, false,
            "old"},
        {"enter with none filled", {typed(ENTER)}, "_ _ _", 0, false, "old"},
        {"enter with one filled", typedText("a") + std::vector{typed(ENTER)}, "a _ _", 1, false, "old"},
        {"enter with two filled", typedText("ab") + std::vector{typed(ENTER)}, "a b _", 2, false, "old"},
        {"enter with three filled", typedText("xY7") + std::vector{typed(ENTER)}, "x Y 7", 3, true, "xY7"},
        {"a fourth character is ignored", typedText("abcd") + std::vector{typed(ENTER)}, "a b c", 3, true, "abc"},
        {"codes of 128 and more are ignored", {typed(128), typed(233), typed(0x4E2D), typed(ENTER)}, "_ _ _", 0, false,
            "old"},
        {"code 0 is ignored", {typed(0), typed('a'), typed(0), typed('b')}, "a b _", 2, false, "old"},
        {"code 127 is below the limit", {typed(127)}, "\x7f _ _", 1, false, "old"},
        {"key events without text do nothing",
            {pressed(sf::Keyboard::A), pressed(sf::Keyboard::Enter), pressed(sf::Keyboard::BackSpace)}, "_ _ _", 0,
            false, "old"},
        {"a second confirmation overwrites the name",
            typedText("abc") + std::vector{typed(ENTER), typed(BACKSPACE)} + typedText("d")
                + std::vector{typed(ENTER)},
            "a b d", 3, true, "abd"},
    };
    for (const EntryCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        GameOverScreen screen;
        screen.playerName = "old";
        bool confirmed = false;
        for (const sf::Event& event : entry.events)
            screen.handleEvent(event, confirmed);
        screen.update();
        EXPECT_EQ(screen.nameText.getString().toAnsiString(), entry.line);
        EXPECT_EQ(screen.cursor, entry.cursor);
        EXPECT_EQ(confirmed, entry.confirmed);
        EXPECT_EQ(screen.playerName, entry.playerName);
        for (std::size_t slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(screen.letterSlots[slot].size(), 1u);
            if (static_cast<int>(slot) >= screen.cursor) {
                EXPECT_EQ(screen.letterSlots[slot], "_");
            }
        }
    }
}

TEST(NameEntry, NeverClearsARequestAlreadyMade)
{
    GULPO_REQUIRE_DISPLAY();
    GameOverScreen screen;
    bool requested = true;
    for (const sf::Event& event : typedText("ab") + std::vector{typed(ENTER), typed(BACKSPACE)})
        screen.handleEvent(event, requested);
    EXPECT_TRUE(requested);
}
