#include "support/Display.h"

#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Without a live graphics object every texture opens the display and closes it again. An X
// server that resets when its last client leaves drops a connection made during the reset,
// so one context is kept for the whole run.
class GraphicsContext : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (displayAvailable())
            context = std::make_unique<sf::Context>();
    }
    void TearDown() override { context.reset(); }

private:
    std::unique_ptr<sf::Context> context;
};

const ::testing::Environment* const graphicsContext = ::testing::AddGlobalTestEnvironment(new GraphicsContext);

} // namespace
