#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <string>
#include <vector>

// Pictures as the window shows them, and the checks that find blurred or uneven pixels.
namespace pixelcheck {

// The drawables drawn in order over a window-sized target cleared to background.
sf::Image render(const std::vector<const sf::Drawable*>& drawables, sf::Color background = sf::Color::Black);

// Pixels of area (clipped to the image) that are neither background nor ink, or with a
// tolerance, farther than that from both in some channel; described as "x,y=r,g,b" for
// the first few, empty when there are none.
std::vector<std::string> blendedPixels(const sf::Image& image, sf::IntRect area, sf::Color background,
                                       sf::Color ink, int tolerance = 0);

// How many pixels of area are ink.
int inkPixels(const sf::Image& image, sf::IntRect area, sf::Color ink);

// Runs of equal pixels along the rows of area whose length is not a multiple of
// across, and along its columns not a multiple of down; described as "row y from x,
// length n" or "column x from y, length n".
std::vector<std::string> unevenRuns(const sf::Image& image, sf::IntRect area, int across, int down);

} // namespace pixelcheck
