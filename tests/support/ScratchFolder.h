#pragma once

#include <filesystem>
#include <string>

// A fresh working folder for one test, laid out like the game's runnable folder: the
// built Assets/ reachable as Assets/, and an empty Database/. The test runs inside it
// and the previous working folder comes back afterwards.
class ScratchFolder {
public:
    explicit ScratchFolder(bool withDatabaseFolder = true);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

    // Puts a copy of the built Assets/ in place of the shared link, so that the test can
    // delete or damage files in it.
    void copyAssets();

    // The built runnable folder (gulpo, Assets/).
    static std::filesystem::path runFolder();

private:
    std::filesystem::path folder;
    std::filesystem::path previous;
};
