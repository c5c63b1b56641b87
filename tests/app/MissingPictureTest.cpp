#include "GameFixture.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

enum class Screen { Tutorial, MenuOnPlay, MenuOnQuit, Play, Dying, GameOver, HighScores };

const char* nameOf(Screen screen)
{
    const char* const names[] = {"tutorial", "menu on Play", "menu on Quit", "play", "dying", "game over",
                                 "high scores"};
    return names[static_cast<int>(screen)];
}

bool isWhite(sf::Color c) { return c.r == 255 && c.g == 255 && c.b == 255; }

} // namespace

// Every screen drawn with a picture file removed: the place of that picture changes, and
// no pixel anywhere turns white that was not white with every file there.
class MissingPicture : public GameFixture {
protected:
    // The screen after one frame of the game's loop, drawn again to be read back.
    sf::Image picture(Screen screen)
    {
        game = std::make_unique<Game>();
        std::srand(1);
        switch (screen) {
        case Screen::Tutorial:
            game->showTutorial();
            break;
        case Screen::MenuOnPlay:
        case Screen::MenuOnQuit:
            game->changeState(*window);
            game->mainMenu.selectedIndex = screen == Screen::MenuOnQuit ? 1 : 0;
            break;
        case Screen::Play:
        case Screen::Dying:
            game->state = GameState::MainMenu;
            game->changeState(*window);
            // Both fruits in play, where the character does not reach them.
            game->level.fruit1.update(game->level.player);
            game->level.fruit2.update(game->level.player);
            // A frame of play without time places the dying picture on the character.
            game->level.started = true;
            game->frame(*window, 0.0f);
            game->level.player.dying = screen == Screen::Dying;
            break;
        case Screen::GameOver:
            game->state = GameState::Playing;
            game->changeState(*window);
            break;
        case Screen::HighScores:
            game->state = GameState::GameOver;
            game->changeState(*window);
            break;
        }
        game->frame(*window, 0.0f);

        sf::RenderTexture target;
        EXPECT_TRUE(target.create(448, 640));
        if (game->state == GameState::Playing)
            game->level.drawScene(target, 0.0f);
        else
            game->drawScreen(target);
        target.display();
        return target.getTexture().copyToImage();
    }

    const sf::Image& withEveryFile(Screen screen)
    {
        auto found = complete.find(screen);
        if (found == complete.end())
            found = complete.emplace(screen, picture(screen)).first;
        return found->second;
    }

    std::map<Screen, sf::Image> complete;
};

TEST_F(MissingPicture, AMissingPictureShowsNothingInsteadOfAWhiteBox)
{
    struct Case {
        std::vector<std::string> files;
        Screen screen;
        sf::IntRect region;
    };
    const Case cases[] = {
        {{"Tutorial.png"}, Screen::Tutorial, {0, 0, 448, 640}},
        {{"Title.png"}, Screen::MenuOnPlay, {8, 42, 432, 156}},
        {{"PlayButton(selected).png"}, Screen::MenuOnPlay, {112, 298, 224, 44}},
        {{"PlayButton(unselected).png"}, Screen::MenuOnQuit, {112, 298, 224, 44}},
        {{"QuitButton(selected).png"}, Screen::MenuOnQuit, {112, 398, 224, 44}},
        {{"QuitButton(unselected).png"}, Screen::MenuOnPlay, {112, 398, 224, 44}},
        {{"Map.png"}, Screen::Play, {0, 32, 448, 496}},
        {{"Gulpo.png"}, Screen::Play, {208, 400, 16, 16}},
        {{"Gulpo.png"}, Screen::Play, {20, 530, 56, 16}},
        {{"Ghosts.png"}, Screen::Play, {208, 208, 16, 16}},
        {{"Ghost Eyes.png"}, Screen::Play, {208, 208, 16, 16}},
        {{"Fruit.png"}, Screen::Play, {218, 302, 24, 24}},
        {{"Gulpo Death.png"}, Screen::Dying, {208, 400, 16, 16}},
        {{"Ghosts.png"}, Screen::GameOver, {212, 74, 32, 32}},
        {{"Ghost Eyes.png"}, Screen::GameOver, {212, 74, 32, 32}},
        {{"fruit.png", "Fruit.png"}, Screen::HighScores, {34, 99, 32, 32}},
        {{"fruit.png", "Fruit.png"}, Screen::HighScores, {369, 99, 32, 32}},
        {{"Continue Button.png"}, Screen::HighScores, {256, 587, 188, 26}},
    };
    for (const Case& c : cases) {
        const std::string what = c.files.back() + " on the " + nameOf(c.screen) + " screen";
        const sf::Image& before = withEveryFile(c.screen);

        ScratchFolder missing;
        missing.copyAssets();
        // On Windows both fruit names are one file, so the second removal finds nothing.
        for (const std::string& file : c.files)
            std::filesystem::remove("Assets/Sprites/" + file);
        for (const std::string& file : c.files)
            ASSERT_FALSE(std::filesystem::exists("Assets/Sprites/" + file)) << what;
        const sf::Image after = picture(c.screen);

        int changed = 0;
        for (int y = c.region.top; y < c.region.top + c.region.height; ++y)
            for (int x = c.region.left; x < c.region.left + c.region.width; ++x)
                changed += before.getPixel(x, y) != after.getPixel(x, y) ? 1 : 0;
        EXPECT_GT(changed, 0) << what << ": the picture is not drawn there";

        int turnedWhite = 0;
        for (unsigned int y = 0; y < 640; ++y)
            for (unsigned int x = 0; x < 448; ++x)
                turnedWhite += isWhite(after.getPixel(x, y)) && !isWhite(before.getPixel(x, y)) ? 1 : 0;
        EXPECT_EQ(turnedWhite, 0) << what;
        EXPECT_EQ(after.getPixel(447, 639), sf::Color::Black) << what << ": every screen is cleared to black";
    }
}
