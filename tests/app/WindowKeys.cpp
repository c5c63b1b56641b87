#include "WindowKeys.h"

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
