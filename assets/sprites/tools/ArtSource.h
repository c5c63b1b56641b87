#pragma once

#include <SFML/Graphics/Color.hpp>

#include <map>
#include <string>
#include <vector>

// The readable sources of the game's pictures: a named palette, pixel grids drawn with
// the palette's characters, the glyph grids of the game's font, and the list of images
// with the steps that compose each of them.

struct PaletteEntry {
    char symbol = '.';
    std::string name;
    sf::Color colour;
};

struct Palette {
    std::map<char, PaletteEntry> bySymbol;
    std::map<std::string, char> byName;

    const sf::Color& colourOf(char symbol) const;
    char symbolOf(const std::string& name) const;
};

// A picture as rows of palette characters, all rows the same length.
struct Grid {
    std::string name;
    std::vector<std::string> rows;

    int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
};

// A letter of the pictures (art/lettering.txt): rows of '#' (ink) and '.' (empty),
// GLYPH_COLUMNS wide and GLYPH_ROWS high; rows 0 to 6 stand on the baseline, rows 7
// and 8 hang below it.
constexpr int GLYPH_COLUMNS = 7;
constexpr int GLYPH_ROWS = 9;
using Glyph = std::vector<std::string>;

// One step of an image: the command word and its words, plus the free text after " : ".
struct Step {
    std::string file;
    int line = 0;
    std::vector<std::string> words;
    std::string text;
};

struct ImagePlan {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::string> aliases;
    std::vector<Step> steps;
};

struct IconPlan {
    Step step;
};

struct ArtSource {
    Palette palette;
    std::map<std::string, Grid> grids;
    std::map<char, Glyph> glyphs;
    std::vector<ImagePlan> images;
    std::vector<IconPlan> icons;

    void readPalette(const std::string& path);
    void readSheet(const std::string& path);
    void readGlyphs(const std::string& path);
    const Grid& grid(const std::string& name) const;
};

// Thrown for a mistake in a source file; the message names the file and line.
struct SourceError {
    std::string message;
};
