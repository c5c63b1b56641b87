#include "support/DebugCapture.h"

#include "platform/DebugOutput.h"

DebugCapture::DebugCapture()
{
    DebugOutput::setSink([this](const std::string& piece) { pieces.push_back(piece); });
}

DebugCapture::~DebugCapture()
{
    DebugOutput::setSink(nullptr);
}

std::vector<std::string> DebugCapture::lines() const
{
    std::string all;
    for (const std::string& piece : pieces)
        all += piece;
    std::vector<std::string> result;
    std::string::size_type start = 0;
    while (start < all.size()) {
        const std::string::size_type end = all.find('\n', start);
        if (end == std::string::npos) {
            result.push_back(all.substr(start));
            break;
        }
        result.push_back(all.substr(start, end - start));
        start = end + 1;
    }
    return result;
}
