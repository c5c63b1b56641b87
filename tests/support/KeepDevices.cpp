#include "support/Display.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The graphics and audio libraries open their device when the first resource is made
// and close it with the last one. Holding one of each for the whole run of a test
// executable saves that half second in every test, and keeps the X connection open: an
// X server that resets when its last client leaves drops a connection made meanwhile.
class KeepDevices : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!displayAvailable())
            return;
        context = std::make_unique<sf::Context>();
        audio = std::make_unique<sf::SoundBuffer>();
    }

    void TearDown() override
    {
        audio.reset();
        context.reset();
    }

private:
    std::unique_ptr<sf::Context> context;
    std::unique_ptr<sf::SoundBuffer> audio;
};

const ::testing::Environment* const keepDevices = ::testing::AddGlobalTestEnvironment(new KeepDevices);

} // namespace
