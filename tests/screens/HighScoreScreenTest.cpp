#include "LoadedFiles.h"

#include "screens/HighScoreScreen.h"
#include "support/DebugCapture.h"
#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

Lines shownLines(const HighScoreScreen& screen)
{
    Lines lines;
    for (const sf::Text& text : screen.rowTexts)
        lines.push_back(text.getString().toAnsiString());
    return lines;
}

void expectTableLine(const HighScoreScreen& screen, std::size_t line)
{
    SCOPED_TRACE("line " + std::to_string(line));
    const sf::Text& text = screen.rowTexts[line];
    EXPECT_EQ(text.getFont(), &screen.font);
    EXPECT_EQ(text.getScale(), sf::Vector2f(0.5f, 0.5f));
    EXPECT_EQ(text.getPosition(), sf::Vector2f(150.f, 200.f + 25.f * static_cast<float>(line)));
    EXPECT_EQ(text.getFillColor(), sf::Color::White);
    EXPECT_EQ(text.getCharacterSize(), 30u);
}

} // namespace

TEST(HighScoreScreen, FirstVisitStoresTheGameAndLaysOutTheScreen)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    HighScoreScreen screen;
    screen.setup(2450, "abc");

    EXPECT_EQ(screen.database.db, nullptr);
    EXPECT_EQ(shownLines(screen), (Lines{"abc: 2450", "zyx: 1", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(screen.rowNames[0], "abc");
    EXPECT_EQ(screen.rowScores[0], "2450");
    expectTableLine(screen, 0);
    expectTableLine(screen, 1);
    EXPECT_EQ(screen.rowTexts[2].getFont(), nullptr);

    EXPECT_TRUE(holdsFont(screen.font, "Assets/Fonts/GameFont.ttf"));
    EXPECT_TRUE(holdsPicture(screen.fruitTexture, "Assets/Sprites/fruit.png"));
    EXPECT_TRUE(holdsPicture(screen.continueTexture, "Assets/Sprites/Continue Button.png"));

    EXPECT_EQ(screen.titleText.getString().toAnsiString(), "HIGHSCORES");
    EXPECT_EQ(screen.titleText.getFont(), &screen.font);
    EXPECT_EQ(screen.titleText.getFillColor(), sf::Color::White);
    EXPECT_EQ(screen.titleText.getScale(), sf::Vector2f(1.f, 1.f));
    EXPECT_EQ(screen.titleText.getPosition(), sf::Vector2f(70.f, 100.f));

    for (const auto& [sprite, x] : {std::pair{&screen.leftFruitSprite, 50.f}, std::pair{&screen.rightFruitSprite, 385.f}}) {
        EXPECT_EQ(sprite->getTexture(), &screen.fruitTexture);
        EXPECT_EQ(sprite->getTextureRect(), sf::IntRect(0, 0, 16, 16));
        EXPECT_EQ(sprite->getScale(), sf::Vector2f(2.f, 2.f));
        EXPECT_EQ(sprite->getPosition(), sf::Vector2f(x, 115.f));
        EXPECT_EQ(sprite->getOrigin(), sf::Vector2f(8.f, 8.f));
    }

    // The picture, whatever its size, is centred on (350, 600) at its own scale.
    const sf::Vector2u size = screen.continueTexture.getSize();
    EXPECT_EQ(screen.continueSprite.getTexture(), &screen.continueTexture);
    EXPECT_EQ(screen.continueSprite.getTextureRect(), sf::IntRect(0, 0, int(size.x), int(size.y)));
    EXPECT_EQ(screen.continueSprite.getScale(), sf::Vector2f(1.f, 1.f));
    const sf::FloatRect bounds = screen.continueSprite.getGlobalBounds();
    EXPECT_FLOAT_EQ(bounds.left + bounds.width / 2.f, 350.f);
    EXPECT_FLOAT_EQ(bounds.top + bounds.height / 2.f, 600.f);
}

TEST(HighScoreScreen, TenBestFillEveryLineFromTheTop)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    HighScoreScreen screen;
    for (int game = 1; game <= 11; ++game)
        screen.setup(game * 10, "p" + std::to_string(game % 3));
    EXPECT_EQ(shownLines(screen),
        (Lines{"p2: 110", "p1: 100", "p0: 90", "p2: 80", "p1: 70", "p0: 60", "p2: 50", "p1: 40", "p0: 30", "p2: 20"}));
    for (std::size_t line = 0; line < 10; ++line)
        expectTableLine(screen, line);
}

TEST(HighScoreScreen, LinesTheQueryDoesNotReachKeepTheirEarlierText)
{
    GULPO_REQUIRE_DISPLAY();
    ScratchFolder scratch;
    HighScoreScreen screen;
    for (int game = 1; game <= 4; ++game)
        screen.setup(game * 100, "g" + std::to_string(game));
    const Lines earlier{"g4: 400", "g3: 300", "g2: 200", "g1: 100", "zyx: 1", "", "", "", "", ""};
    ASSERT_EQ(shownLines(screen), earlier);

    {
        // The folder gone: every query fails and the whole table stays as it was.
        DebugCapture debug;
        fs::remove_all("Database");
        EXPECT_NO_THROW(screen.setup(999, "new"));
        EXPECT_EQ(shownLines(screen), earlier);
        EXPECT_EQ(screen.database.db, nullptr);
        EXPECT_EQ(debug.lines().at(0), "Cannot open DB:");
    }

    // A fresh file lists two rows; the lines below them still show the earlier visit.
    fs::create_directory("Database");
    screen.setup(50, "new");
    EXPECT_EQ(shownLines(screen), (Lines{"new: 50", "zyx: 1", "g2: 200", "g1: 100", "zyx: 1", "", "", "", "", ""}));
    EXPECT_EQ(screen.rowNames[2], "g2");
    EXPECT_EQ(screen.rowScores[2], "200");
}

// The table names the fruit sheet in lower case, the level in upper case: on a file system
// that tells case apart either file alone must do.
TEST(HighScoreScreen, FruitSheetLoadsUnderEitherName)
{
    GULPO_REQUIRE_DISPLAY();
    for (const char* name : {"fruit.png", "Fruit.png"}) {
        SCOPED_TRACE(name);
        ScratchFolder scratch;
        const fs::path built = ScratchFolder::runFolder() / "Assets" / "Sprites" / name;
        // Assets is a link here and a copy on Windows; streams copy where MinGW's copy_file fails.
        fs::remove_all("Assets");
        fs::create_directories("Assets/Sprites");
        std::ifstream source(built, std::ios::binary);
        std::ofstream(fs::path("Assets/Sprites") / name, std::ios::binary) << source.rdbuf();
        HighScoreScreen screen;
        screen.setup(100, "abc");
        EXPECT_TRUE(holdsPicture(screen.fruitTexture, std::string("Assets/Sprites/") + name));
    }
}
