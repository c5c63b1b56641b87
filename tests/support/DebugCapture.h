#pragma once

#include <string>
#include <vector>

// Collects what the debug channel writes while it exists.
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    // Each written piece, in order.
    std::vector<std::string> pieces;
    // All pieces joined and split into lines.
    std::vector<std::string> lines() const;
};
