#pragma once

#include <SFML/Window/WindowHandle.hpp>

// Puts a key press into a window's own event queue through the X server, as a keyboard
// would, so that a test can drive the game's real event loop. Returns false without a
// display or for an unknown key name ("Down", "Return").
bool sendKeyPress(sf::WindowHandle window, const char* keyName);
