// The display guard of the tests that need OpenGL: without a display such a test must
// fail and say why, never pass or skip unnoticed.

#include "support/Display.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets DISPLAY for the life of the object (nullptr removes it), then puts it back.
class DisplayVariable {
public:
    explicit DisplayVariable(const char* value)
    {
        if (const char* old = std::getenv("DISPLAY"))
            previous = old;
        set(value);
    }
    ~DisplayVariable() { set(previous ? previous->c_str() : nullptr); }
    DisplayVariable(const DisplayVariable&) = delete;
    DisplayVariable& operator=(const DisplayVariable&) = delete;

private:
    static void set(const char* value)
    {
#ifdef _WIN32
        _putenv_s("DISPLAY", value != nullptr ? value : "");
#else
        if (value != nullptr)
            setenv("DISPLAY", value, 1);
        else
            unsetenv("DISPLAY");
#endif
    }

    std::optional<std::string> previous;
};

bool reachedTheTest = false;

void testThatNeedsADisplay()
{
    reachedTheTest = false;
    GULPO_REQUIRE_DISPLAY();
    reachedTheTest = true;
}

} // namespace

TEST(DisplayGuard, WithoutADisplayTheTestFailsNamingItAndGoesNoFurther)
{
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        DisplayVariable display(value);
        EXPECT_FALSE(displayAvailable());
        EXPECT_FATAL_FAILURE(testThatNeedsADisplay(), "no X display: DISPLAY is not set");
        EXPECT_FALSE(reachedTheTest) << "DISPLAY " << (value ? "empty" : "unset");
    }
}

TEST(DisplayGuard, WithADisplayTheTestRuns)
{
    DisplayVariable display(":7");
    EXPECT_TRUE(displayAvailable());
    testThatNeedsADisplay();
    EXPECT_TRUE(reachedTheTest);
}
