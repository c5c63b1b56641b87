#include "support/Display.h"

#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The graphics library opens the X display with its first OpenGL resource and closes it
// with the last; reopening it for every test is slow and, on a busy X server, can fail.
// One context held for the whole run keeps the display open.
class HoldDisplay : public ::testing::Environment {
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

const ::testing::Environment* const holdDisplay = ::testing::AddGlobalTestEnvironment(new HoldDisplay);

} // namespace
