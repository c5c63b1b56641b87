#include "support/Display.h"

#include <cstdlib>

bool displayAvailable()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

const char* missingDisplayMessage()
{
    return "no X display: DISPLAY is not set, and this test needs one for OpenGL. Run the tests "
           "with scripts/test (it starts its own X server) or under xvfb-run -a ctest.";
}
