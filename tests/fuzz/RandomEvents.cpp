#include "RandomEvents.h"

#include <array>
#include <cstdint>

namespace {

sf::Uint32 inRange(std::mt19937_64& random, std::uint64_t low, std::uint64_t high)
{
    return static_cast<sf::Uint32>(std::uniform_int_distribution<std::uint64_t>(low, high)(random));
}

sf::Uint32 randomCode(std::mt19937_64& random)
{
    static const std::array<sf::Uint32, 9> EDGES = {0, 8, 13, 32, 31, 33, 126, 127, 128};
    switch (std::discrete_distribution<int>({20, 10, 35, 10, 10, 5, 5, 5})(random)) {
    case 0:
        return EDGES[inRange(random, 1, 3)];
    case 1:
        return inRange(random, 0, 31);
    case 2:
        return inRange(random, 33, 127);
    case 3:
        return inRange(random, 128, 255);
    case 4:
        return inRange(random, 256, 0xFFFF);
    case 5:
        return inRange(random, 0x10000, 0x10FFFF);
    case 6:
        return inRange(random, 0x110000, 0xFFFFFFFF);
    default:
        return EDGES[inRange(random, 0, EDGES.size() - 1)];
    }
}

} // namespace

sf::Event randomTextEvent(std::mt19937_64& random)
{
    sf::Event event{};
    event.type = sf::Event::TextEntered;
    event.text.unicode = randomCode(random);
    return event;
}

sf::Event randomEvent(std::mt19937_64& random)
{
    const int kind = std::discrete_distribution<int>({70, 15, 15})(random);
    if (kind == 0)
        return randomTextEvent(random);
    sf::Event event{};
    if (kind == 1) {
        event.type = inRange(random, 0, 1) == 0 ? sf::Event::KeyPressed : sf::Event::KeyReleased;
        event.key.code = static_cast<sf::Keyboard::Key>(
            std::uniform_int_distribution<int>(sf::Keyboard::Unknown, sf::Keyboard::KeyCount - 1)(random));
        event.key.alt = inRange(random, 0, 1) == 1;
        event.key.control = inRange(random, 0, 1) == 1;
        event.key.shift = inRange(random, 0, 1) == 1;
        event.key.system = inRange(random, 0, 1) == 1;
        return event;
    }
    // Any type, with random numbers where its contents lie; a text-like code sits in the
    // same place, so a handler that read it without looking at the type would show.
    event.type = static_cast<sf::Event::EventType>(inRange(random, 0, sf::Event::Count - 1));
    if (event.type == sf::Event::KeyPressed || event.type == sf::Event::KeyReleased) {
        // Set by name, with no modifier: the list of key fields differs between releases.
        event.key = {};
        event.key.code = sf::Keyboard::Return;
        return event;
    }
    event.size.width = inRange(random, 0, 0xFFFFFFFF);
    event.size.height = inRange(random, 0, 0xFFFFFFFF);
    if (event.type == sf::Event::TextEntered)
        event.text.unicode = randomCode(random);
    return event;
}
