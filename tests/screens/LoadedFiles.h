#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <string>

// A texture or font that is merely set on a sprite or text may still be empty: these
// compare it with the file it should have been loaded from.
::testing::AssertionResult holdsPicture(const sf::Texture& texture, const std::string& path);
::testing::AssertionResult holdsFont(const sf::Font& font, const std::string& path);
