#pragma once

// The sound output. OpenAL Soft picks its output once, when the first sound object is
// made; on a machine without a sound device every later sound call then fails, and each
// failure is reported on standard error. chooseOutput() looks for a device before that
// and, where none can be opened, selects OpenAL Soft's silent output, with which sounds
// and musics run their course as with a device: the game plays the same, unheard.
class AudioDevice {
public:
    // Call before the first sound, music or sound buffer exists. Returns false when no
    // device could be opened and the silent output was chosen (with a one-line note on
    // the debugger output).
    static bool chooseOutput();

    // Whether the sound library, starting afresh with this process's environment, can
    // open its default output device now.
    static bool canOpenDefault();

    // False once the device in use has been lost (a headset unplugged, a sound server
    // gone), where the sound library can tell; true while it plays, and when no device
    // has been opened.
    static bool isConnected();
};
