#include "app/Game.h"

#include "platform/DrawPicture.h"
#include "platform/KeyInput.h"

#include <SFML/System/Clock.hpp>

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

const sf::Color BLACK(0, 0, 0, 255);

} // namespace

void Game::run()
{
    sf::RenderWindow window(sf::VideoMode(448, 640, 32), "Gulpo", sf::Style::Close, sf::ContextSettings());
    sf::Clock clock;
    std::srand(static_cast<std::uint32_t>(std::time(nullptr)));
    showTutorial();

    while (window.isOpen()) {
        const float dt = clock.restart().asSeconds();
        frame(window, dt);
    }
}

void Game::showTutorial()
{
    state = GameState::Tutorial;
    tutorialTexture.loadFromFile("Assets/Sprites/Tutorial.png");
    tutorialSprite.setTexture(tutorialTexture, false);
}

void Game::frame(sf::RenderWindow& window, float dt)
{
    sf::Event event;
    while (window.pollEvent(event))
        handleEvent(event, window);
    updateAndDraw(window, dt);
    finishFrame(window);
}

void Game::handleEvent(const sf::Event& event, sf::RenderWindow& window)
{
    if (event.type == sf::Event::Closed)
        window.close();

    switch (state) {
    case GameState::Tutorial:
    case GameState::HighScores:
        // Any key counts while Enter is held, so a held Enter leaves at once.
        if (event.type == sf::Event::KeyPressed && KeyInput::isPressed(sf::Keyboard::Enter))
            stateChangeRequested = true;
        break;
    case GameState::MainMenu:
        if (event.type != sf::Event::KeyPressed)
            break;
        if (event.key.code == sf::Keyboard::Enter) {
            if (mainMenu.selectedIndex == 0) {
                mainMenu.menuMusic.stop();
                stateChangeRequested = true;
            } else if (mainMenu.selectedIndex == 1) {
                window.close();
            }
        } else if (event.key.code == sf::Keyboard::Up) {
            if (mainMenu.selectedIndex > 0)
                mainMenu.selectedIndex -= 1;
        } else if (event.key.code == sf::Keyboard::Down) {
            if (mainMenu.selectedIndex < 1)
                mainMenu.selectedIndex += 1;
        }
        break;
    case GameState::Playing:
        // Steering reads the live keyboard inside the level's update.
        break;
    case GameState::GameOver:
        gameOverScreen.handleEvent(event, stateChangeRequested);
        break;
    }
}

void Game::updateAndDraw(sf::RenderWindow& window, float dt)
{
    switch (state) {
    case GameState::Tutorial:
    case GameState::HighScores:
        break;
    case GameState::MainMenu:
        for (MenuButton& button : mainMenu.buttons) {
            button.selected = false;
            button.sprite.setTexture(button.unselectedTexture, false);
        }
        {
            MenuButton& chosen = mainMenu.buttons[static_cast<std::size_t>(mainMenu.selectedIndex)];
            chosen.selected = true;
            chosen.sprite.setTexture(chosen.selectedTexture, false);
        }
        break;
    case GameState::Playing:
        // The level clears, draws and displays the play screen itself.
        level.update(dt, stateChangeRequested);
        level.draw(window, dt);
        return;
    case GameState::GameOver:
        gameOverScreen.update();
        break;
    }
    drawScreen(window);
    window.display();
}

void Game::drawScreen(sf::RenderTarget& target)
{
    target.clear(BLACK);
    switch (state) {
    case GameState::Tutorial:
        drawPicture(target, tutorialSprite);
        break;
    case GameState::MainMenu:
        drawPicture(target, mainMenu.titleSprite);
        drawPicture(target, mainMenu.buttons[0].sprite);
        drawPicture(target, mainMenu.buttons[1].sprite);
        break;
    case GameState::Playing:
        break;
    case GameState::GameOver:
        drawPicture(target, gameOverScreen.ghostSprite);
        drawPicture(target, gameOverScreen.eyesSprite);
        target.draw(gameOverScreen.titleText);
        target.draw(gameOverScreen.finalScoreText);
        target.draw(gameOverScreen.promptText);
        target.draw(gameOverScreen.ruleText);
        target.draw(gameOverScreen.nameText);
        target.draw(gameOverScreen.confirmText);
        break;
    case GameState::HighScores:
        drawPicture(target, highScoreScreen.leftFruitSprite);
        drawPicture(target, highScoreScreen.rightFruitSprite);
        target.draw(highScoreScreen.titleText);
        for (const sf::Text& row : highScoreScreen.rowTexts)
            target.draw(row);
        drawPicture(target, highScoreScreen.continueSprite);
        break;
    }
}

void Game::finishFrame(sf::RenderWindow& window)
{
    // One transition per frame, however many requests, and only after the drawing.
    if (stateChangeRequested) {
        changeState(window);
        stateChangeRequested = false;
    }
}

void Game::changeState(sf::RenderWindow& window)
{
    switch (state) {
    case GameState::MainMenu:
        state = GameState::Playing;
        level.setup();
        break;
    case GameState::Playing:
        state = GameState::GameOver;
        gameOverScreen.setup(level.player.score);
        break;
    case GameState::GameOver:
        state = GameState::HighScores;
        highScoreScreen.setup(level.player.score, gameOverScreen.playerName);
        break;
    case GameState::Tutorial:
    case GameState::HighScores:
        state = GameState::MainMenu;
        mainMenu.setup(window);
        level.resetForNewGame();
        break;
    }
}
