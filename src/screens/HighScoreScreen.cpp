#include "screens/HighScoreScreen.h"

void HighScoreScreen::setup(int score, std::string playerName)
{
    (void)score;
    (void)playerName;
}
