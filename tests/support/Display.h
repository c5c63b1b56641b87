#pragma once

// Tests that need OpenGL (textures, texts, windows) call this first. Without an X
// display the graphics library would abort the whole process, so such a test stops
// here and fails: a run without a display must not look like a run that passed.
bool displayAvailable();

// The failure message: which display is missing and how to run the tests with one.
const char* missingDisplayMessage();

#define GULPO_REQUIRE_DISPLAY()                                                                    \
    do {                                                                                           \
        if (!displayAvailable())                                                                   \
            GTEST_FAIL() << missingDisplayMessage();                                               \
    } while (false)
