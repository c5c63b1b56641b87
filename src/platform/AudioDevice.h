#pragma once

// The sound output. OpenAL Soft picks its output once, when the first sound object is
// made; on a machine without a sound device every later sound call then fails, and each
// failure is reported on standard error. chooseOutput() looks for a device before that
// and, where none can be opened, selects OpenAL Soft's silent output, with which sounds
// and musics run their course as with a device: the game plays the same, unheard.
// A device lost during play needs nothing of the game: OpenAL Soft marks it disconnected,
// stops its sounds and takes later plays without an error, so the game goes on silently.
class AudioDevice {
public:
    // Call before the first sound, music or sound buffer exists. Returns false when no
    // device could be opened and the silent output was chosen (with a one-line note on
    // the debugger output). On Windows the silent output takes a new process: the game
    // runs again in it, and this process ends with its exit code instead of returning.
    static bool chooseOutput();

    // Whether the sound library can open its default output device now. Asked before
    // the library's first use in this process, so that its choice of output is made
    // with the current environment.
    static bool canOpenDefault();
};
