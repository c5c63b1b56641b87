#include "screens/GameOverScreen.h"

void GameOverScreen::setup(int finalScore)
{
    (void)finalScore;
}

void GameOverScreen::handleEvent(const sf::Event& event, bool& stateChangeRequested)
{
    (void)event;
    (void)stateChangeRequested;
}

void GameOverScreen::update()
{
}
