#pragma once

#include <SFML/Window/Event.hpp>

#include <random>

// Window events as a user and a window system could send them: text of every code range
// (control codes, Backspace, Enter and space often), key presses and releases, and every
// other event type with random contents.
sf::Event randomEvent(std::mt19937_64& random);

// A text event with a character code drawn from every range, the special ones often.
sf::Event randomTextEvent(std::mt19937_64& random);
