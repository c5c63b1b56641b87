/*
 * Reads the plain-text art sources into an ArtSource: a palette of named colours, each keyed by
 * one character, sheets of grids and image plans, and glyph bitmaps. The palette must be read
 * before any sheet, because each grid row is checked against the palette's characters as it is
 * read. Sheet lines are split at ' : ' into words and a free text tail. Grids and image aliases
 * are stored directly, while other lines become Steps that keep their file and line. Every error
 * is a SourceError that names the file and line.
 */
#include "ArtSource.h"

#include <fstream>
#include <sstream>

namespace {

std::string where(const std::string& file, int line)
{
    return file + ":" + std::to_string(line) + ": ";
}

std::vector<std::string> readLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw SourceError{"cannot read " + path};
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // A trailing carriage return is dropped, so files with CRLF line ends read the same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> splitWords(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    std::string word;
    while (in >> word)
        words.push_back(word);
    return words;
}

bool isBlank(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

// Comments start with ';' at the beginning of a line, since '#' is a pixel character.
bool isComment(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t");
    return first != std::string::npos && line[first] == ';';
}

// Each pair of hex digits after the first character is one channel, and a 7-character colour gets
// alpha 255. For example, #ff8000 gives red 255, green 128 and blue 0.
sf::Color parseColour(const std::string& hex, const std::string& at)
{
    if (hex.size() != 7 && hex.size() != 9)
        throw SourceError{at + "colour must be #rrggbb or #rrggbbaa, not " + hex};
    auto byte = [&](std::size_t i) {
        return static_cast<sf::Uint8>(std::stoi(hex.substr(i, 2), nullptr, 16));
    };
    return sf::Color(byte(1), byte(3), byte(5), hex.size() == 9 ? byte(7) : sf::Uint8(255));
}

} // namespace

const sf::Color& Palette::colourOf(char symbol) const
{
    const auto found = bySymbol.find(symbol);
    if (found == bySymbol.end())
        throw SourceError{std::string("palette has no character '") + symbol + "'"};
    return found->second.colour;
}

char Palette::symbolOf(const std::string& name) const
{
    const auto found = byName.find(name);
    if (found != byName.end())
        return found->second;
    // When no colour has that name, a one-character name that is itself a palette character stands
    // for itself.
    if (name.size() == 1 && bySymbol.count(name[0]))
        return name[0];
    throw SourceError{"palette has no colour named " + name};
}

const Grid& ArtSource::grid(const std::string& name) const
{
    const auto found = grids.find(name);
    if (found == grids.end())
        throw SourceError{"no grid named " + name};
    return found->second;
}

void ArtSource::readPalette(const std::string& path)
{
    const auto lines = readLines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isBlank(lines[i]) || isComment(lines[i]))
            continue;
        const std::string at = where(path, static_cast<int>(i + 1));
        const auto words = splitWords(lines[i]);
        // Words after the colour are ignored.
        if (words.size() < 3 || words[0].size() != 1)
            throw SourceError{at + "expected: <character> <name> <#colour>"};
        PaletteEntry entry{words[0][0], words[1], parseColour(words[2], at)};
        // Both the character and the name must be new; this is checked before either map changes.
        if (palette.bySymbol.count(entry.symbol) || palette.byName.count(entry.name))
            throw SourceError{at + "character or name used twice"};
        palette.byName[entry.name] = entry.symbol;
        palette.bySymbol[entry.symbol] = entry;
    }
}

void ArtSource::readSheet(const std::string& path)
{
    const auto lines = readLines(path);
    ImagePlan* image = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const std::string at = where(path, lineNumber);
        if (isBlank(lines[i]) || isComment(lines[i]))
            continue;
        // text is everything after the first ' : ', so file names may hold spaces; the words come
        // only from the part before it.
        std::string line = lines[i];
        std::string text;
        const auto colon = line.find(" : ");
        if (colon != std::string::npos) {
            text = line.substr(colon + 3);
            line = line.substr(0, colon);
        }
        const auto words = splitWords(line);
        const std::string& command = words[0];
        if (command == "grid") {
            if (words.size() != 2)
                throw SourceError{at + "expected: grid <name>"};
            Grid grid{words[1], {}};
            // The rows follow up to the first blank line.
            while (i + 1 < lines.size() && !isBlank(lines[i + 1]) && !isComment(lines[i + 1])) {
                ++i;
                // Trailing spaces and tabs are trimmed, so a space inside a row must be a palette
                // character.
                const std::string row = lines[i].substr(0, lines[i].find_last_not_of(" \t") + 1);
                for (char symbol : row)
                    if (!palette.bySymbol.count(symbol))
                        throw SourceError{where(path, static_cast<int>(i + 1)) + "character '" + symbol
                                          + "' is not in the palette"};
                if (!grid.rows.empty() && row.size() != grid.rows.front().size())
                    throw SourceError{where(path, static_cast<int>(i + 1)) + "row of grid " + grid.name
                                      + " has another length than the first"};
                grid.rows.push_back(row);
            }
            if (grid.rows.empty())
                throw SourceError{at + "grid " + grid.name + " has no rows"};
            // The name is checked only after the rows are read, and the error points at the grid
            // line.
            if (grids.count(grid.name))
                throw SourceError{at + "grid " + grid.name + " defined twice"};
            grids[grid.name] = grid;
        } else if (command == "image") {
            // File names may hold spaces, so the name is the text after " : ".
            if (words.size() != 3 || text.empty())
                throw SourceError{at + "expected: image <width> <height> : <file name>"};
            images.push_back(ImagePlan{text, std::stoi(words[1]), std::stoi(words[2]), {}, {}});
            // image points at the newest plan, which receives aliases and steps until 'end' or the
            // next 'image'. It is reset after every push onto images.
            image = &images.back();
        } else if (command == "end") {
            image = nullptr;
        } else if (command == "alias") {
            if (!image || text.empty())
                throw SourceError{at + "expected inside an image: alias : <file name>"};
            image->aliases.push_back(text);
        } else if (command == "icon") {
            // Icon lines need no open image; each one becomes its own plan with a single step.
            icons.push_back(IconPlan{Step{path, lineNumber, words, text}});
        } else {
            if (!image)
                throw SourceError{at + "step '" + command + "' outside an image"};
            // Each step keeps its file, line, words and text, so later errors can say where it was
            // written.
            image->steps.push_back(Step{path, lineNumber, words, text});
        }
    }
}

void ArtSource::readGlyphs(const std::string& path)
{
    const auto lines = readLines(path);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isBlank(lines[i]) || isComment(lines[i]))
            continue;
        const std::string at = where(path, static_cast<int>(i + 1));
        const std::string& line = lines[i];
        // The line must start with 'char '; the rest of the line names the glyph.
        if (line.rfind("char ", 0) != 0)
            throw SourceError{at + "expected: char <character>"};
        const std::string name = line.substr(5);
        char symbol = 0;
        if (name == "space")
            symbol = ' ';
        else if (name.size() == 1)
            symbol = name[0];
        else
            throw SourceError{at + "a glyph is named by one character or 'space'"};
        Glyph glyph;
        for (int row = 0; row < GLYPH_ROWS; ++row) {
            // The rows are the next GLYPH_ROWS lines taken as they are, so a blank or comment line
            // among them fails as a row.
            ++i;
            if (i >= lines.size())
                throw SourceError{at + "glyph ends early"};
            const std::string& cells = lines[i];
            if (static_cast<int>(cells.size()) != GLYPH_COLUMNS
                || cells.find_first_not_of(".#") != std::string::npos)
                throw SourceError{where(path, static_cast<int>(i + 1)) + "glyph rows are "
                                  + std::to_string(GLYPH_COLUMNS) + " characters of '.' and '#'"};
            glyph.push_back(cells);
        }
        // A repeated character fails only after its rows are read, and the error points at its
        // 'char' line.
        if (glyphs.count(symbol))
            throw SourceError{at + "glyph defined twice"};
        glyphs[symbol] = glyph;
    }
}
