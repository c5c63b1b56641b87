#pragma once

#include "ArtSource.h"

#include <SFML/Graphics/Image.hpp>

// Turns the plans of ArtSource into images. Needs no display: sf::Image only.

// Every image of the source, by file name (aliases included).
std::vector<std::pair<std::string, sf::Image>> composeImages(const ArtSource& source);

// The desktop icon of each size, square, from the first icon step of the source.
sf::Image composeIcon(const ArtSource& source, unsigned size);

// A grid turned into pixels: flipped left to right first, then turned clockwise by
// quarter turns, its palette characters swapped pairwise, and enlarged by a whole factor.
struct GridLook {
    int scale = 1;
    int quarterTurns = 0;
    bool flip = false;
    std::string swaps; // pairs: "Rr" turns R into r
};
sf::Image renderGrid(const ArtSource& source, const Grid& grid, const GridLook& look);
