#include "platform/AudioDevice.h"

#include "platform/DebugOutput.h"

#include <alc.h>

#include <cstdlib>
#include <string>

#ifdef _WIN32
#include <windows.h>
#include <mmsystem.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#endif

namespace {

#ifndef _WIN32
// A device that takes longer than this to open is as good as none for the game.
const int PROBE_TIMEOUT_MS = 5000;

// In a child process, so that the library's one-time choice of output is made afresh
// there and left open here, and so that what the probe prints goes nowhere.
[[noreturn]] void probeInChild()
{
    const int devNull = open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device != nullptr)
        alcCloseDevice(device);
    _exit(device != nullptr ? 0 : 1);
}

bool waitForProbe(pid_t child)
{
    const struct timespec pause = {0, 10 * 1000 * 1000};
    for (int waited = 0; waited <= PROBE_TIMEOUT_MS; waited += 10) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR)
            return false;
        nanosleep(&pause, nullptr);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}
#endif

void selectSilentOutput()
{
#ifdef _WIN32
    SetEnvironmentVariableA("ALSOFT_DRIVERS", "null");
#else
    setenv("ALSOFT_DRIVERS", "null", 1);
#endif
}

#ifdef _WIN32
bool silentOutputSelected()
{
    char value[8] = {};
    const DWORD length = GetEnvironmentVariableA("ALSOFT_DRIVERS", value, sizeof value);
    return length == 4 && std::string(value) == "null";
}

// The Windows OpenAL DLL takes its copy of the environment when it is loaded, with the
// game, before any code of ours runs: only a new process of the game sees the silent
// output. This one waits for it and ends with its exit code.
void runAgainAndExit()
{
    wchar_t path[MAX_PATH] = {};
    if (GetModuleFileNameW(nullptr, path, MAX_PATH) == 0)
        return;
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(path, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return; // The game goes on here, with the failing device.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    ExitProcess(code);
}
#endif

} // namespace

bool AudioDevice::chooseOutput()
{
    if (canOpenDefault())
        return true;
#ifdef _WIN32
    if (silentOutputSelected())
        return false;
#endif
    selectSilentOutput();
    DebugOutput::write("Gulpo: no sound device could be opened; playing without sound.\n");
#ifdef _WIN32
    runAgainAndExit();
#endif
    return false;
}

bool AudioDevice::canOpenDefault()
{
#ifdef _WIN32
    // OpenAL Soft's Windows outputs play on the system's default output device; without
    // one there is no output device at all.
    return waveOutGetNumDevs() > 0;
#else
    const pid_t child = fork();
    if (child < 0)
        return true; // Cannot tell: the library's own choice stands.
    if (child == 0)
        probeInChild();
    return waitForProbe(child);
#endif
}
