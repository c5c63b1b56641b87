#pragma once

// Tests that need OpenGL (textures, texts, windows) call this first: without an X
// display the graphics library aborts the whole process, so such a test is skipped.
bool displayAvailable();

#define GULPO_REQUIRE_DISPLAY()                                                                    \
    do {                                                                                           \
        if (!displayAvailable())                                                                   \
            GTEST_SKIP() << "no X display";                                                        \
    } while (false)
