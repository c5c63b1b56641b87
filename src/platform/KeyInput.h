#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <functional>

// Every live key read of the game goes through here, so tests can script the keyboard.
class KeyInput {
public:
    using Reader = std::function<bool(sf::Keyboard::Key)>;

    static bool isPressed(sf::Keyboard::Key key);

    // Replaces the live keyboard; an empty reader restores it.
    static void setReader(Reader reader);

private:
    static Reader& reader();
};
