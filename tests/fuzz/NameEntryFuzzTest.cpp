// Random window events into the name entry of the game-over screen.

#include "FuzzSeed.h"
#include "RandomEvents.h"

#include "screens/GameOverScreen.h"
#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

namespace {

constexpr long TEXT_EVENTS = 120'000;

bool nameCharacter(const std::string& slot)
{
    if (slot.size() != 1)
        return false;
    const auto code = static_cast<unsigned char>(slot[0]);
    return code != 0 && code < 128 && code != 8 && code != 13 && code != 32;
}

bool validName(const std::string& name)
{
    if (name.size() != 3)
        return false;
    for (const char c : name) {
        if (!nameCharacter(std::string(1, c)))
            return false;
    }
    return true;
}

// The first broken rule of the screen's state, or nothing.
std::string stateFault(const GameOverScreen& screen)
{
    if (screen.cursor < 0 || screen.cursor > 3)
        return "cursor " + std::to_string(screen.cursor) + " outside 0..3";
    for (int i = 0; i < 3; ++i) {
        const std::string& slot = screen.letterSlots[static_cast<std::size_t>(i)];
        if (i < screen.cursor && !nameCharacter(slot))
            return "filled slot " + std::to_string(i) + " holds " + std::to_string(slot.size()) + " bytes starting "
                + std::to_string(slot.empty() ? -1 : static_cast<unsigned char>(slot[0]));
        if (i >= screen.cursor && slot != "_")
            return "empty slot " + std::to_string(i) + " does not hold _";
    }
    const std::string line = screen.letterSlots[0] + " " + screen.letterSlots[1] + " " + screen.letterSlots[2];
    if (screen.nameText.getString() != sf::String(line))
        return "the name line does not show the slots";
    return {};
}

std::string describe(const sf::Event& event)
{
    std::ostringstream text;
    text << "event type " << event.type;
    if (event.type == sf::Event::TextEntered)
        text << " with code " << event.text.unicode;
    return text.str();
}

} // namespace

TEST(NameEntryFuzz, RandomEventsKeepSlotsCursorAndNameValid)
{
    // The screen's textures need a display even to be constructed.
    GULPO_REQUIRE_DISPLAY();
    const std::uint64_t seed = fuzzSeed();
    std::mt19937_64 random(seed);
    ScratchFolder folder;
    GameOverScreen screen;
    screen.setup(0);
    screen.update();

    long textEvents = 0;
    long confirmations = 0;
    long events = 0;
    while (textEvents < TEXT_EVENTS) {
        // Now and then the next game is over, which empties the slots but keeps the name.
        if (std::uniform_int_distribution<int>(0, 999)(random) == 0) {
            const std::string name = screen.playerName;
            screen.setup(std::uniform_int_distribution<int>(-100, 1'000'000)(random));
            screen.update();
            ASSERT_EQ(screen.cursor, 0) << "seed " << seed;
            ASSERT_EQ(screen.letterSlots, (std::array<std::string, 3>{"_", "_", "_"})) << "seed " << seed;
            ASSERT_EQ(screen.playerName, name) << "seed " << seed;
        }

        const sf::Event event = randomEvent(random);
        ++events;
        textEvents += event.type == sf::Event::TextEntered ? 1 : 0;
        const int cursorBefore = screen.cursor;
        const std::array<std::string, 3> slotsBefore = screen.letterSlots;
        const std::string nameBefore = screen.playerName;
        bool stateChangeRequested = false;
        screen.handleEvent(event, stateChangeRequested);
        screen.update();

        const std::string context = "seed " + std::to_string(seed) + ", event " + std::to_string(events) + " ("
            + describe(event) + ")";
        const std::string fault = stateFault(screen);
        ASSERT_TRUE(fault.empty()) << fault << "; " << context;
        const bool confirming = event.type == sf::Event::TextEntered && event.text.unicode == 13 && cursorBefore == 3;
        ASSERT_EQ(stateChangeRequested, confirming) << context;
        if (confirming) {
            ++confirmations;
            ASSERT_TRUE(validName(screen.playerName)) << context;
            ASSERT_EQ(screen.playerName, slotsBefore[0] + slotsBefore[1] + slotsBefore[2]) << context;
        } else {
            ASSERT_EQ(screen.playerName, nameBefore) << context;
        }
        if (event.type != sf::Event::TextEntered) {
            ASSERT_EQ(screen.cursor, cursorBefore) << context;
            ASSERT_EQ(screen.letterSlots, slotsBefore) << context;
        }
    }
    // Confirmations must come up often enough to have been tested.
    EXPECT_GT(confirmations, 100) << "seed " << seed;
}
