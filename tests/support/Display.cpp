#include "support/Display.h"

#include <cstdlib>

bool displayAvailable()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}
