/*
 * Carries out the image plans read into ArtSource, drawing each plan's steps in order onto a
 * transparent sf::Image of the plan's size. composeImages walks every plan and hands each step to
 * runStep, which picks fill, draw, text, box or walls by the step's first word; composeIcon
 * renders the first icon step alone. Every drawing path ends in blendPixel, so pixels outside the
 * image are dropped and later steps lie over earlier ones. renderGrid turns grids into pixels,
 * working on palette characters before it looks up colours. Mistakes in a step are thrown as
 * SourceError with the step's file and line in front.
 */
#include "Compose.h"

#include <algorithm>
#include <sstream>

namespace {

// Prefix for every message about a step, "file:line: ", so each error points into the sheet it
// came from.
std::string at(const Step& step)
{
    return step.file + ":" + std::to_string(step.line) + ": ";
}

// Reads word index of the step as an integer. Past the last word it throws, naming the command in
// words[0]. A word std::stoi cannot read becomes a SourceError rather than escaping as a standard
// exception. std::stoi takes a leading number and ignores what follows, so "12px" gives 12.
int number(const Step& step, std::size_t index)
{
    if (index >= step.words.size())
        throw SourceError{at(step) + "'" + step.words[0] + "' needs more numbers"};
    try {
        return std::stoi(step.words[index]);
    } catch (const std::exception&) {
        throw SourceError{at(step) + "not a number: " + step.words[index]};
    }
}

// Options are words of the form key=value, or a bare flag word.
std::string option(const Step& step, const std::string& key, const std::string& fallback = "")
{
    // The first word that starts with key and '=' wins, the command word included, so rot=1
    // returns "1". A key that never appears gives the fallback.
    for (const auto& word : step.words)
        if (word.rfind(key + "=", 0) == 0)
            return word.substr(key.size() + 1);
    return fallback;
}

bool flag(const Step& step, const std::string& name)
{
    // A flag matches only a whole word: "flip" counts, "flipped" does not.
    return std::find(step.words.begin(), step.words.end(), name) != step.words.end();
}

std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> items;
    std::stringstream in(text);
    std::string item;
    // Commas split the list and empty pieces are dropped, so "a,,b," gives a and b, and an empty
    // text gives no items.
    while (std::getline(in, item, ','))
        if (!item.empty())
            items.push_back(item);
    return items;
}

sf::Color colourNamed(const ArtSource& source, const Step& step, const std::string& name)
{
    try {
        // A palette name goes to its symbol and then to its colour. A failure from the palette is
        // thrown again with the step's place in front.
        return source.palette.colourOf(source.palette.symbolOf(name));
    } catch (const SourceError& error) {
        throw SourceError{at(step) + error.message};
    }
}

// Source-over blending, so half-transparent pixels (glows, shadows) lie over what is there.
void blendPixel(sf::Image& target, int x, int y, sf::Color colour)
{
    // Fully transparent colours and pixels outside the image change nothing, so callers can draw
    // past the edges without clipping.
    if (colour.a == 0 || x < 0 || y < 0 || x >= static_cast<int>(target.getSize().x)
        || y >= static_cast<int>(target.getSize().y))
        return;
    const auto ux = static_cast<unsigned>(x);
    const auto uy = static_cast<unsigned>(y);
    // An opaque colour simply replaces the pixel.
    if (colour.a == 255) {
        target.setPixel(ux, uy, colour);
        return;
    }
    // Straight alpha: a is the new pixel's weight, b is what shows of the old one and out is their
    // total cover. Red 200 at alpha 128 over opaque black gives a 0.502, b 0.498 and out 1.0, so
    // red becomes 200*0.502 + 0.5 = 100 with alpha 255. Over a fully transparent pixel b is 0, so
    // the colour comes out unchanged.
    const sf::Color below = target.getPixel(ux, uy);
    const float a = colour.a / 255.f;
    const float b = below.a / 255.f * (1.f - a);
    const float out = a + b;
    auto mix = [&](sf::Uint8 top, sf::Uint8 bottom) {
        return static_cast<sf::Uint8>((top * a + bottom * b) / out + 0.5f);
    };
    target.setPixel(ux, uy,
        sf::Color(mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b),
            static_cast<sf::Uint8>(out * 255.f + 0.5f)));
}

// Lays the whole picture with its top-left at (left, top), blending pixel by pixel; parts beyond
// the target fall away in blendPixel.
void paste(sf::Image& target, const sf::Image& picture, int left, int top)
{
    const auto size = picture.getSize();
    for (unsigned y = 0; y < size.y; ++y)
        for (unsigned x = 0; x < size.x; ++x)
            blendPixel(target, left + static_cast<int>(x), top + static_cast<int>(y), picture.getPixel(x, y));
}

// Blends every pixel of the rectangle; a zero or negative width or height draws nothing.
void fillRect(sf::Image& target, int left, int top, int width, int height, sf::Color colour)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            blendPixel(target, x, y, colour);
}

GridLook lookOf(const Step& step)
{
    GridLook look;
    // Options come from the step's words: scale (default 1), rot in quarter turns (default 0),
    // flip, and swap as comma-separated pairs joined into one string, so swap=Rr,Gg gives "RrGg".
    look.scale = std::stoi(option(step, "scale", "1"));
    look.quarterTurns = std::stoi(option(step, "rot", "0"));
    look.flip = flag(step, "flip");
    for (const auto& pair : splitList(option(step, "swap")))
        look.swaps += pair;
    return look;
}

// Text lettered with the grids of art/lettering.txt. The advance is in grid pixels: 8 sets
// the letters one pixel apart.
void drawText(const ArtSource& source, sf::Image& target, const Step& step)
{
    // Words are: text x y scale ink, then options. The letters come from the free text after " :
    // ".
    int x = number(step, 1);
    const int y = number(step, 2);
    const int scale = number(step, 3);
    const sf::Color ink = colourNamed(source, step, step.words.at(4));
    // advance is given in grid pixels and multiplied by the scale, so the default 8 at scale 2
    // steps 16 pixels per letter.
    const int advance = std::stoi(option(step, "advance", "8")) * scale;
    std::vector<sf::Color> rowColours;
    for (const auto& name : splitList(option(step, "rows")))
        rowColours.push_back(colourNamed(source, step, name));
    const std::string shadowName = option(step, "shadow");
    const std::string outlineName = option(step, "outline");
    // Width from the first letter's left edge to the last letter's right edge: every advance but
    // the last, plus one glyph. "HI" at scale 2 gives 2*16 - (16 - 14) = 30, and centre then moves
    // x back by 15.
    const int inkWidth = static_cast<int>(step.text.size()) * advance - (advance - GLYPH_COLUMNS * scale);
    if (flag(step, "centre"))
        x -= inkWidth / 2;

    // Calls paint for every ink cell of every letter, with the cell's top-left pixel and its glyph
    // row. A character without a glyph stops the step with an error.
    auto forEachInk = [&](auto&& paint) {
        for (std::size_t i = 0; i < step.text.size(); ++i) {
            const auto found = source.glyphs.find(step.text[i]);
            if (found == source.glyphs.end())
                throw SourceError{at(step) + "the font has no glyph for '" + step.text[i] + "'"};
            for (int row = 0; row < GLYPH_ROWS; ++row)
                for (int column = 0; column < GLYPH_COLUMNS; ++column)
                    if (found->second[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == '#')
                        paint(x + static_cast<int>(i) * advance + column * scale, y + row * scale, row);
        }
    };
    // Outline, then shadow, then ink: each pass lies over the earlier ones, so the letters stay on
    // top. The outline is each ink cell grown by one pixel on every side.
    if (!outlineName.empty()) {
        const sf::Color outline = colourNamed(source, step, outlineName);
        forEachInk([&](int px, int py, int) { fillRect(target, px - 1, py - 1, scale + 2, scale + 2, outline); });
    }
    if (!shadowName.empty()) {
        const sf::Color shadow = colourNamed(source, step, shadowName);
        // The shadow sits down and right by half a cell, at least one pixel: scale 1 gives 1,
        // scale 4 gives 2.
        const int offset = std::max(1, scale / 2);
        forEachInk([&](int px, int py, int) { fillRect(target, px + offset, py + offset, scale, scale, shadow); });
    }
    forEachInk([&](int px, int py, int row) {
        // With rows= given, glyph row r takes the r-th colour and rows past the list take the last
        // one. With two colours, rows 1 to 8 all take the second.
        const sf::Color colour = rowColours.empty()
            ? ink
            : rowColours[std::min(static_cast<std::size_t>(row), rowColours.size() - 1)];
        fillRect(target, px, py, scale, scale, colour);
    });
}

// A rounded panel: its corner pixels are cut, its border one pixel wide.
void drawBox(const ArtSource& source, sf::Image& target, const Step& step)
{
    const int left = number(step, 1);
    const int top = number(step, 2);
    const int width = number(step, 3);
    const int height = number(step, 4);
    const std::string fillName = step.words.at(5);
    const std::string borderName = step.words.at(6);
    // Words are: box left top width height fill border. The four corner pixels are skipped and the
    // other edge pixels take the border colour. The inside takes the fill unless it is "none",
    // which leaves the inside as it was.
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const bool edgeX = x == left || x == left + width - 1;
            const bool edgeY = y == top || y == top + height - 1;
            if (edgeX && edgeY)
                continue;
            if (edgeX || edgeY)
                blendPixel(target, x, y, colourNamed(source, step, borderName));
            else if (fillName != "none")
                blendPixel(target, x, y, colourNamed(source, step, fillName));
        }
    }
}

// The sixteen wall pieces of one row of the tile sheet, numbered by the neighbour mask
// (up 8, right 4, left 2, down 1). Each comes from one of four stencils, turned: a dot
// for a lone wall, an end that joins up, a straight run that joins up and down, and a
// bend that joins up and right. A wall joined on three sides is the edge of a thick
// block: it shows the straight run along its open side. Joined on all four sides it is
// the inside of a block and shows the optional "full" stencil, else nothing.
void drawWalls(const ArtSource& source, sf::Image& target, const Step& step)
{
    // Words are: walls top prefix. Grids prefix.dot, .end, .straight and .bend must exist; .full
    // is optional.
    const int top = number(step, 1);
    const std::string prefix = step.words.at(2);
    const Grid& dot = source.grid(prefix + ".dot");
    const Grid& end = source.grid(prefix + ".end");
    const Grid& straight = source.grid(prefix + ".straight");
    const Grid& bend = source.grid(prefix + ".bend");
    // Piece mask lands at x = mask * 16 on row top. Mask 9 (up and down) is the straight run
    // unturned, mask 6 (right and left) the run turned once, mask 3 (left and down) the bend
    // turned twice, and mask 1 (down only) the end turned twice.
    for (int mask = 0; mask < 16; ++mask) {
        const bool up = mask & 8, right = mask & 4, left = mask & 2, down = mask & 1;
        const int count = up + right + left + down;
        const Grid* stencil = nullptr;
        GridLook look;
        if (count == 0) {
            stencil = &dot;
        } else if (count == 1) {
            stencil = &end;
            look.quarterTurns = up ? 0 : right ? 1 : down ? 2 : 3;
        } else if (count == 2 && up == down) {
            stencil = &straight;
            look.quarterTurns = up ? 0 : 1;
        } else if (count == 2) {
            stencil = &bend;
            look.quarterTurns = (up && right) ? 0 : (right && down) ? 1 : (down && left) ? 2 : 3;
        } else if (count == 3) {
            stencil = &straight;
            // With three joins, an open up or down side lays the run across, turned once; an open
            // left or right side stands it upright. Mask 7 (right, left, down) thus shows a
            // horizontal run.
            look.quarterTurns = (!up || !down) ? 1 : 0;
        } else if (source.grids.count(prefix + ".full")) {
            stencil = &source.grid(prefix + ".full");
        }
        // Mask 15 without a full stencil leaves its cell as it was.
        if (stencil)
            paste(target, renderGrid(source, *stencil, look), mask * 16, top);
    }
}

void runStep(const ArtSource& source, sf::Image& target, const Step& step)
{
    // Chooses the drawing by the step's first word; any other word is an error naming the file and
    // line.
    const std::string& command = step.words[0];
    if (command == "fill") {
        const sf::Color colour = colourNamed(source, step, step.words.at(1));
        // fill with four numbers after the colour covers that rectangle; with fewer words it
        // covers the whole image.
        if (step.words.size() >= 6)
            fillRect(target, number(step, 2), number(step, 3), number(step, 4), number(step, 5), colour);
        else
            fillRect(target, 0, 0, static_cast<int>(target.getSize().x), static_cast<int>(target.getSize().y), colour);
    } else if (command == "draw") {
        const Grid& grid = source.grid(step.words.at(1));
        // draw name x y pastes the grid, shaped by the step's options, with its top-left at (x,
        // y).
        paste(target, renderGrid(source, grid, lookOf(step)), number(step, 2), number(step, 3));
    } else if (command == "text") {
        drawText(source, target, step);
    } else if (command == "box") {
        drawBox(source, target, step);
    } else if (command == "walls") {
        drawWalls(source, target, step);
    } else {
        throw SourceError{at(step) + "unknown step '" + command + "'"};
    }
}

} // namespace

// Builds new rows of characters and turns them into pixels only at the end. rows.front() is read,
// so the grid needs at least one row.
sf::Image renderGrid(const ArtSource& source, const Grid& grid, const GridLook& look)
{
    // Characters first, so swaps work on names rather than on colours.
    std::vector<std::string> rows = grid.rows;
    for (auto& row : rows) {
        if (look.flip)
            std::reverse(row.begin(), row.end());
        // Swaps run after the flip and before the turns. Each character takes the first pair whose
        // left side it matches and stops there, so "RrrR" exchanges R and r instead of turning R
        // back again.
        for (auto& symbol : row)
            for (std::size_t i = 0; i + 1 < look.swaps.size(); i += 2)
                if (symbol == look.swaps[i]) {
                    symbol = look.swaps[i + 1];
                    break;
                }
    }
    // The turn count is brought into 0 to 3, so rot=-1 makes three clockwise turns and rot=5 makes
    // one.
    for (int turn = 0; turn < ((look.quarterTurns % 4) + 4) % 4; ++turn) {
        const std::size_t height = rows.size();
        const std::size_t width = rows.front().size();
        // A grid width wide and height high turns into one height wide and width high: 3 columns
        // by 2 rows become 2 columns by 3 rows.
        std::vector<std::string> turned(width, std::string(height, '.'));
        // Clockwise: the top row becomes the right column.
        for (std::size_t y = 0; y < height; ++y)
            for (std::size_t x = 0; x < width; ++x)
                turned[x][height - 1 - y] = rows[y][x];
        rows = turned;
    }
    const auto scale = static_cast<unsigned>(look.scale);
    sf::Image image;
    // Each character becomes a scale-by-scale square set with setPixel, not blended, so
    // transparent palette colours stay transparent.
    image.create(static_cast<unsigned>(rows.front().size()) * scale, static_cast<unsigned>(rows.size()) * scale,
        sf::Color::Transparent);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const sf::Color colour = source.palette.colourOf(rows[y][x]);
            for (unsigned dy = 0; dy < scale; ++dy)
                for (unsigned dx = 0; dx < scale; ++dx)
                    image.setPixel(static_cast<unsigned>(x) * scale + dx, static_cast<unsigned>(y) * scale + dy, colour);
        }
    return image;
}

std::vector<std::pair<std::string, sf::Image>> composeImages(const ArtSource& source)
{
    std::vector<std::pair<std::string, sf::Image>> result;
    // Each plan starts from a transparent image of its own size and runs its steps in order. The
    // result is stored under the plan's name and again under each alias.
    for (const auto& plan : source.images) {
        sf::Image image;
        image.create(static_cast<unsigned>(plan.width), static_cast<unsigned>(plan.height), sf::Color::Transparent);
        for (const auto& step : plan.steps)
            runStep(source, image, step);
        result.emplace_back(plan.name, image);
        for (const auto& alias : plan.aliases)
            result.emplace_back(alias, image);
    }
    return result;
}

sf::Image composeIcon(const ArtSource& source, unsigned size)
{
    // Only the first icon step is used; with none there is nothing to draw.
    if (source.icons.empty())
        throw SourceError{"no icon step in the sources"};
    const Step& step = source.icons.front().step;
    const Grid& grid = source.grid(step.words.at(1));
    GridLook look = lookOf(step);
    // The largest whole scale that fits the longer side: a 20 by 14 grid in a 48-pixel icon gets
    // scale 2. That gives a 40 by 28 picture, set 4 pixels in and 10 down to centre it.
    look.scale = static_cast<int>(size) / std::max(grid.width(), grid.height());
    sf::Image picture = renderGrid(source, grid, look);
    sf::Image icon;
    icon.create(size, size, sf::Color::Transparent);
    paste(icon, picture, static_cast<int>(size - picture.getSize().x) / 2, static_cast<int>(size - picture.getSize().y) / 2);
    return icon;
}
