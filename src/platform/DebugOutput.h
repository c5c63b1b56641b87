#pragma once

#include <functional>
#include <string>

// The debugger-output channel of the database layer: one call writes one piece of a
// diagnostic. On Windows it goes to OutputDebugStringA, elsewhere to standard error,
// unless a sink (a test's capture) has been installed.
class DebugOutput {
public:
    using Sink = std::function<void(const std::string&)>;

    static void write(const std::string& piece);

    // Redirects the channel; an empty sink restores the platform's own output.
    static void setSink(Sink sink);

private:
    static Sink& sink();
};
