#pragma once

#include "app/GameState.h"
#include "app/MainMenu.h"
#include "level/Level.h"
#include "screens/GameOverScreen.h"
#include "screens/HighScoreScreen.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

// Owns every screen and runs the frame loop and the screen state machine.
class Game {
public:
    sf::Sprite tutorialSprite;
    sf::Texture tutorialTexture;
    MainMenu mainMenu;
    Level level;
    GameOverScreen gameOverScreen;
    HighScoreScreen highScoreScreen;
    GameState state = GameState::Tutorial;
    bool stateChangeRequested = false;

    Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void run();

    // The first screen: the state and its picture.
    void showTutorial();

    // One pass of the loop, split so that tests can drive each piece.
    void frame(sf::RenderWindow& window, float dt);
    void handleEvent(const sf::Event& event, sf::RenderWindow& window);
    void updateAndDraw(sf::RenderWindow& window, float dt);
    // The picture of a screen other than play on any target, without the display.
    void drawScreen(sf::RenderTarget& target);
    void finishFrame(sf::RenderWindow& window);
    void changeState(sf::RenderWindow& window);
};
