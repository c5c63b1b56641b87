#include "support/ScratchFolder.h"

#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

// The life icon is frame 3 of the left-facing row, the widest mouth. Under the maze it
// stands alone at its real size, so it must still read as the round character with its
// eye, not as a crescent.

namespace {

int opaqueIn(const sf::Image& sheet, unsigned left, unsigned top)
{
    int count = 0;
    for (unsigned y = top; y < top + 16; ++y)
        for (unsigned x = left; x < left + 16; ++x)
            count += sheet.getPixel(x, y).a != 0 ? 1 : 0;
    return count;
}

} // namespace

TEST(LifeIcon, KeepsTheRoundBodyAndTheEye)
{
    sf::Image sheet;
    ASSERT_TRUE(sheet.loadFromFile((ScratchFolder::runFolder() / "Assets" / "Sprites" / "Gulpo.png").string()));
    const int closed = opaqueIn(sheet, 0, 16);
    const int icon = opaqueIn(sheet, 48, 16);
    EXPECT_GE(icon * 5, closed * 4) << "the mouth takes more than a fifth of the body: " << icon << " of " << closed;
    // Across the middle rows, more body than mouth.
    for (unsigned y = 16 + 7; y <= 16 + 8; ++y) {
        int body = 0;
        for (unsigned x = 48; x < 64; ++x)
            body += sheet.getPixel(x, y).a != 0 ? 1 : 0;
        EXPECT_GE(body, 9) << "row " << y - 16;
    }
    int eye = 0;
    for (unsigned y = 16; y < 32; ++y)
        for (unsigned x = 48; x < 64; ++x) {
            const sf::Color pixel = sheet.getPixel(x, y);
            eye += pixel.a != 0 && pixel.r + pixel.g + pixel.b < 150 ? 1 : 0;
        }
    EXPECT_GE(eye, 3) << "the eye is cut away";
}
