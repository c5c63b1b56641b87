#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <set>

// Holds a scripted set of pressed keys in place of the live keyboard while it exists.
class KeyScript {
public:
    KeyScript();
    ~KeyScript();
    KeyScript(const KeyScript&) = delete;
    KeyScript& operator=(const KeyScript&) = delete;

    void press(sf::Keyboard::Key key) { held.insert(key); }
    void release(sf::Keyboard::Key key) { held.erase(key); }
    void releaseAll() { held.clear(); }
    bool isHeld(sf::Keyboard::Key key) const { return held.count(key) != 0; }

private:
    std::set<sf::Keyboard::Key> held;
};
