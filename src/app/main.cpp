#include "app/Game.h"
#include "platform/AudioDevice.h"

#include <memory>

int main()
{
    // First: the Game's sound objects open the sound device as they are made.
    AudioDevice::chooseOutput();
    auto game = std::make_unique<Game>();
    game->run();
    game.reset();
    return 0;
}
