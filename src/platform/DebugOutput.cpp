#include "platform/DebugOutput.h"

#include <cstdio>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#endif

void DebugOutput::write(const std::string& piece)
{
    Sink& capture = sink();
    if (capture) {
        capture(piece);
        return;
    }
#ifdef _WIN32
    OutputDebugStringA(piece.c_str());
#else
    std::fputs(piece.c_str(), stderr);
    std::fflush(stderr);
#endif
}

void DebugOutput::setSink(Sink newSink)
{
    sink() = std::move(newSink);
}

DebugOutput::Sink& DebugOutput::sink()
{
    static Sink capture;
    return capture;
}
