#pragma once

#include "ghosts/GhostGroup.h"
#include "level/Fruit.h"
#include "maze/Maze.h"
#include "player/Player.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <cstdint>

// The play screen: maze, ghosts, player, fruits, HUD and the music of play.
class Level {
public:
    std::array<sf::Sprite, 3> lifeIcons;
    sf::Texture lifeTexture;
    float startTimer = 5.0f;
    std::int32_t levelNumber = 1;
    bool deathAnimationDone = false;
    bool started = false;
    GhostGroup ghosts;
    Maze maze;
    Fruit fruit1;
    Fruit fruit2;
    sf::Font font;
    sf::Text scoreText;
    sf::Text levelText;
    sf::Music beginningMusic;
    sf::Music sirenMusic;
    Player player;

    // The counters every game starts from: level 1, three lives, facing right, no score
    // and no pellets eaten. The rest is prepared by setup when play starts.
    void resetForNewGame();
    void setup();
    void update(float dt, bool& stateChangeRequested);
    void draw(sf::RenderWindow& window, float dt);
    void resetAfterDeath(bool& stateChangeRequested);

    // The whole play picture on any target, everything of draw but the display.
    void drawScene(sf::RenderTarget& target, float dt);

    // How many equal parts the play of a frame of dt seconds runs in.
    static int playParts(float dt);

private:
    // One step of play no longer than 1/128 s; false once the rest of the frame must not run.
    bool playStep(float dt);
    void refreshHud();
};
