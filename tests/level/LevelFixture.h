#pragma once

#include "level/Level.h"
#include "support/Display.h"
#include "support/KeyScript.h"
#include "support/ScratchFolder.h"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <SFML/Graphics/Image.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

// A level set up in a folder of its own making: short tones for the play musics and the
// fruit sound, so that they can be watched, the game's font, and a character sheet whose
// life-icon cell is plain yellow.
// Every other file is missing, which the game allows. Textures need a display.
class LevelTest : public testing::Test {
protected:
    static const sf::Color ICON_COLOUR;

    void SetUp() override
    {
        GULPO_REQUIRE_DISPLAY();
        namespace fs = std::filesystem;
        fs::remove_all(folder.path() / "Assets"); // a link here, a copy on Windows
        fs::create_directories(folder.path() / "Assets/Audio");
        fs::create_directories(folder.path() / "Assets/Sprites");
        fs::create_directories(folder.path() / "Assets/Fonts");
        writeTone("Assets/Audio/gulpo_beginning.wav");
        writeTone("Assets/Audio/gulpo_siren.wav");
        writeTone("Assets/Audio/gulpo_eatfruit.wav");
        fs::copy_file(ScratchFolder::runFolder() / "Assets/Fonts/GameFont.ttf", "Assets/Fonts/GameFont.ttf");
        writeSheet("Assets/Sprites/Gulpo.png");

        level = std::make_unique<Level>();
        level->setup();
    }

    Player& player() { return level->player; }
    TileType& tile(int row, int column) { return level->maze.grid[static_cast<std::size_t>(row * 28 + column)]; }

    void frame(float dt) { level->update(dt, stateChangeRequested); }

    // Frames of dt until play runs; returns the time they took.
    float endPause(float dt = 0.01f)
    {
        float elapsed = 0.0f;
        for (int i = 0; i < 100000 && !level->started; ++i) {
            frame(dt);
            elapsed += dt;
        }
        return elapsed;
    }

    int edibleTiles() const
    {
        int count = 0;
        for (TileType t : level->maze.grid)
            count += t == Pellet || t == PowerPellet ? 1 : 0;
        return count;
    }

    ScratchFolder folder;
    KeyScript keys;
    std::unique_ptr<Level> level;
    bool stateChangeRequested = false;

private:
    static void writeTone(const char* path)
    {
        const unsigned int rate = 22050;
        std::vector<sf::Int16> samples(rate * 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<sf::Int16>(3000.0 * std::sin(static_cast<double>(i) * 0.05));
        sf::OutputSoundFile file;
        ASSERT_TRUE(file.openFromFile(path, rate, 1));
        file.write(samples.data(), samples.size());
    }

    static void writeSheet(const char* path)
    {
        sf::Image sheet;
        sheet.create(96, 64, sf::Color(0, 0, 255, 255));
        for (unsigned int py = 16; py < 32; ++py)
            for (unsigned int px = 48; px < 64; ++px)
                sheet.setPixel(px, py, ICON_COLOUR);
        ASSERT_TRUE(sheet.saveToFile(path));
    }
};

inline const sf::Color LevelTest::ICON_COLOUR(255, 255, 0, 255);
