#include "WindowKeys.h"

#ifdef _WIN32

#include <windows.h>

#include <cstring>

bool sendKeyPress(sf::WindowHandle window, const char* keyName)
{
    WPARAM key = 0;
    if (std::strcmp(keyName, "Down") == 0)
        key = VK_DOWN;
    else if (std::strcmp(keyName, "Up") == 0)
        key = VK_UP;
    else if (std::strcmp(keyName, "Return") == 0)
        key = VK_RETURN;
    // A posted message waits in the window's queue until the game's next event poll.
    return key != 0 && PostMessageW(window, WM_KEYDOWN, key, 1) != 0;
}

#else

#include <X11/Xlib.h>

bool sendKeyPress(sf::WindowHandle window, const char* keyName)
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return false;
    const KeySym key = XStringToKeysym(keyName);
    XKeyEvent event{};
    event.type = KeyPress;
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.time = CurrentTime;
    event.same_screen = True;
    event.keycode = XKeysymToKeycode(display, key);
    XEvent wrapped{};
    wrapped.xkey = event;
    const bool sent = key != NoSymbol && XSendEvent(display, window, True, KeyPressMask, &wrapped) != 0;
    // Once the server has handled the request, the event waits in the window's queue.
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}

#endif
