#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// The built pictures: every file the game opens exists under its exact name, loads, and
// has the size its layout needs; the character and ghost sheets keep their conventions.

namespace {

std::filesystem::path spriteFolder()
{
    return ScratchFolder::runFolder() / "Assets" / "Sprites";
}

sf::Image load(const std::string& name)
{
    sf::Image image;
    EXPECT_TRUE(image.loadFromFile((spriteFolder() / name).string())) << name;
    return image;
}

// Pictures cut into 16 x 16 cells, with the size their cell layout needs.
const std::vector<std::tuple<std::string, unsigned, unsigned>> SHEETS = {
    {"Map.png", 256, 48}, {"Gulpo.png", 96, 64}, {"Gulpo Death.png", 192, 16}, {"Ghosts.png", 32, 96},
    {"Ghost Eyes.png", 64, 16}, {"Fruit.png", 64, 32}, {"fruit.png", 64, 32}, {"Tutorial.png", 448, 640}};

const std::vector<std::string> SCREEN_PICTURES = {"Title.png", "PlayButton(selected).png",
    "PlayButton(unselected).png", "QuitButton(selected).png", "QuitButton(unselected).png", "Continue Button.png"};

int opaqueIn(const sf::Image& image, sf::IntRect cell)
{
    int count = 0;
    for (int y = cell.top; y < cell.top + cell.height; ++y)
        for (int x = cell.left; x < cell.left + cell.width; ++x)
            count += image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)).a != 0;
    return count;
}

sf::IntRect cell(int column, int row)
{
    return {column * 16, row * 16, 16, 16};
}

bool sameCells(const sf::Image& a, sf::IntRect first, const sf::Image& b, sf::IntRect second)
{
    for (int y = 0; y < first.height; ++y)
        for (int x = 0; x < first.width; ++x)
            if (a.getPixel(static_cast<unsigned>(first.left + x), static_cast<unsigned>(first.top + y))
                != b.getPixel(static_cast<unsigned>(second.left + x), static_cast<unsigned>(second.top + y)))
                return false;
    return true;
}

// Where a picture lands in the 448 x 640 window, centred on a point at a scale.
sf::FloatRect placed(const sf::Image& image, float scale, float centreX, float centreY)
{
    const float width = static_cast<float>(image.getSize().x) * scale;
    const float height = static_cast<float>(image.getSize().y) * scale;
    return {centreX - width / 2, centreY - height / 2, width, height};
}

bool insideWindow(const sf::FloatRect& rect)
{
    return rect.left >= 0 && rect.top >= 0 && rect.left + rect.width <= 448 && rect.top + rect.height <= 640;
}

TEST(SpriteSheets, EverySheetHasTheSizeOfItsLayout)
{
    for (const auto& [name, width, height] : SHEETS)
        EXPECT_EQ(load(name).getSize(), sf::Vector2u(width, height)) << name;
}

TEST(SpriteSheets, EveryPictureLoadsAsATexture)
{
    GULPO_REQUIRE_DISPLAY();
    std::vector<std::string> names = SCREEN_PICTURES;
    for (const auto& sheet : SHEETS)
        names.push_back(std::get<0>(sheet));
    for (const auto& name : names) {
        sf::Texture texture;
        EXPECT_TRUE(texture.loadFromFile((spriteFolder() / name).string())) << name;
        EXPECT_GT(texture.getSize().x, 0u) << name;
    }
}

TEST(SpriteSheets, LowerCaseFruitIsTheSameImage)
{
    const sf::Image upper = load("Fruit.png");
    const sf::Image lower = load("fruit.png");
    ASSERT_EQ(upper.getSize(), lower.getSize());
    EXPECT_TRUE(sameCells(upper, {0, 0, 64, 32}, lower, {0, 0, 64, 32}));
}

TEST(SpriteSheets, MenuPicturesStayInsideTheWindowWithoutOverlapping)
{
    const sf::FloatRect title = placed(load("Title.png"), 3, 224, 120);
    std::vector<sf::FloatRect> buttons;
    for (const auto& [name, y] : {std::pair<std::string, float>{"PlayButton", 320.f}, {"QuitButton", 420.f}}) {
        const sf::Image selected = load(name + "(selected).png");
        const sf::Image unselected = load(name + "(unselected).png");
        // The game shows both through the unselected picture's rectangle.
        ASSERT_EQ(selected.getSize(), unselected.getSize()) << name;
        int differing = 0;
        for (unsigned y0 = 0; y0 < selected.getSize().y; ++y0)
            for (unsigned x = 0; x < selected.getSize().x; ++x)
                differing += selected.getPixel(x, y0) != unselected.getPixel(x, y0);
        EXPECT_GT(differing, static_cast<int>(selected.getSize().x * selected.getSize().y / 4))
            << name << ": the highlight must be plain to see";
        buttons.push_back(placed(unselected, 2, 224, y));
    }
    EXPECT_TRUE(insideWindow(title));
    for (const auto& button : buttons) {
        EXPECT_TRUE(insideWindow(button));
        EXPECT_FALSE(button.intersects(title));
    }
    EXPECT_FALSE(buttons[0].intersects(buttons[1]));
    EXPECT_TRUE(insideWindow(placed(load("Continue Button.png"), 1, 350, 600)));
}

TEST(SpriteSheets, MouthFramesOpenStepByStepAndCloseAgain)
{
    const sf::Image sheet = load("Gulpo.png");
    // Facing up, left, down, right: a point just inside the front edge is open at the
    // widest frame, while the back stays solid.
    const std::vector<std::pair<sf::Vector2u, sf::Vector2u>> frontAndBack = {
        {{8, 2}, {8, 13}}, {{2, 8}, {13, 8}}, {{8, 13}, {8, 2}}, {{13, 8}, {2, 8}}};
    for (int row = 0; row < 4; ++row) {
        std::vector<int> area;
        for (int frame = 0; frame < 6; ++frame)
            area.push_back(opaqueIn(sheet, cell(frame, row)));
        EXPECT_GT(area[0], area[1]) << "row " << row;
        EXPECT_GT(area[1], area[2]) << "row " << row;
        EXPECT_GT(area[2], area[3]) << "row " << row;
        EXPECT_LT(area[3], area[4]) << "row " << row;
        EXPECT_LT(area[4], area[5]) << "row " << row;
        EXPECT_LT(area[5], area[0]) << "row " << row << ": frame 5 leads back to the closed frame 0";
        const auto [front, back] = frontAndBack[static_cast<std::size_t>(row)];
        EXPECT_EQ(sheet.getPixel(48 + front.x, static_cast<unsigned>(row) * 16 + front.y).a, 0) << "row " << row;
        EXPECT_NE(sheet.getPixel(48 + back.x, static_cast<unsigned>(row) * 16 + back.y).a, 0) << "row " << row;
    }
    // Frame 3 of the left row is the life icon: a full figure on its own.
    EXPECT_GT(opaqueIn(sheet, cell(3, 1)), 100);
}

TEST(SpriteSheets, EveryAnimationCellHoldsAPicture)
{
    const sf::Image death = load("Gulpo Death.png");
    for (int frame = 0; frame < 12; ++frame)
        EXPECT_GT(opaqueIn(death, cell(frame, 0)), 0) << "death frame " << frame;
    const sf::Image fruit = load("Fruit.png");
    for (int kind = 0; kind < 8; ++kind) {
        EXPECT_GT(opaqueIn(fruit, cell(kind % 4, kind / 4)), 40) << "fruit " << kind;
        for (int other = 0; other < kind; ++other)
            EXPECT_FALSE(sameCells(fruit, cell(kind % 4, kind / 4), fruit, cell(other % 4, other / 4)))
                << "fruits " << other << " and " << kind;
    }
}

TEST(SpriteSheets, GhostBodiesHaveNoEyesAndDifferentColours)
{
    const sf::Image bodies = load("Ghosts.png");
    const sf::Image eyes = load("Ghost Eyes.png");
    std::set<sf::Uint32> eyeColours;
    for (unsigned y = 0; y < 16; ++y)
        for (unsigned x = 0; x < 64; ++x)
            if (eyes.getPixel(x, y).a != 0)
                eyeColours.insert(eyes.getPixel(x, y).toInteger());
    ASSERT_FALSE(eyeColours.empty());

    std::vector<sf::Color> mainColour;
    for (int row = 0; row < 6; ++row) {
        std::map<sf::Uint32, int> counts;
        for (unsigned y = 0; y < 16; ++y)
            for (unsigned x = 0; x < 32; ++x) {
                const sf::Color colour = bodies.getPixel(x, static_cast<unsigned>(row) * 16 + y);
                if (colour.a == 0)
                    continue;
                ++counts[colour.toInteger()];
                if (row < 4) {
                    EXPECT_EQ(eyeColours.count(colour.toInteger()), 0u) << "ghost " << row << " has an eye colour";
                }
            }
        ASSERT_FALSE(counts.empty()) << "row " << row;
        auto most = counts.begin();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            if (it->second > most->second)
                most = it;
        mainColour.push_back(sf::Color(most->first));
        // The two frames ripple.
        EXPECT_FALSE(sameCells(bodies, cell(0, row), bodies, cell(1, row))) << "row " << row;
    }
    for (std::size_t a = 0; a < mainColour.size(); ++a)
        for (std::size_t b = 0; b < a; ++b) {
            const int distance = std::abs(mainColour[a].r - mainColour[b].r) + std::abs(mainColour[a].g - mainColour[b].g)
                + std::abs(mainColour[a].b - mainColour[b].b);
            EXPECT_GT(distance, 120) << "rows " << b << " and " << a << " look alike";
        }
}

TEST(SpriteSheets, EyesAreCentredLikeTheBodies)
{
    const sf::Image bodies = load("Ghosts.png");
    const sf::Image eyes = load("Ghost Eyes.png");
    auto centreX = [](const sf::Image& image, sf::IntRect area) {
        int low = area.width, high = -1;
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                if (image.getPixel(static_cast<unsigned>(area.left + x), static_cast<unsigned>(area.top + y)).a != 0) {
                    low = std::min(low, x);
                    high = std::max(high, x);
                }
        return (low + high) / 2.0;
    };
    const double body = centreX(bodies, cell(0, 0));
    for (int direction = 0; direction < 4; ++direction) {
        EXPECT_NEAR(centreX(eyes, cell(direction, 0)), body, 1.01) << "direction " << direction;
        // Drawn over any body in any frame, the eyes lie wholly on the body.
        for (int row = 0; row < 4; ++row)
            for (int frame = 0; frame < 2; ++frame)
                for (unsigned y = 0; y < 16; ++y)
                    for (unsigned x = 0; x < 16; ++x)
                        if (eyes.getPixel(static_cast<unsigned>(direction) * 16 + x, y).a != 0) {
                            ASSERT_NE(bodies.getPixel(static_cast<unsigned>(frame) * 16 + x,
                                          static_cast<unsigned>(row) * 16 + y).a, 0)
                                << "direction " << direction << " over ghost " << row;
                        }
    }
}

} // namespace
