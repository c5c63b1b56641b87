#include "support/ScratchFolder.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(bool withDatabaseFolder)
{
    static std::atomic<int> counter{0};
    previous = fs::current_path();
    folder = fs::temp_directory_path()
        / ("gulpo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path assets = runFolder() / "Assets";
    if (fs::exists(assets)) {
#ifdef _WIN32
        // MinGW's std::filesystem makes no symbolic links, and its copy functions fail
        // with "File exists" on a new target; a copy through streams serves the same.
        fs::create_directory(folder / "Assets");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
            const fs::path target = folder / "Assets" / fs::relative(entry.path(), assets);
            if (entry.is_directory())
                fs::create_directories(target);
            else
                std::ofstream(target, std::ios::binary) << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        }
#else
        fs::create_directory_symlink(assets, folder / "Assets");
#endif
    }
    if (withDatabaseFolder)
        fs::create_directory(folder / "Database");
    fs::current_path(folder);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::current_path(previous, ignored);
    fs::remove_all(folder, ignored);
}

void ScratchFolder::copyAssets()
{
#ifdef _WIN32
    return; // Assets/ is a copy already.
#endif
    fs::remove(folder / "Assets");
    fs::copy(runFolder() / "Assets", folder / "Assets", fs::copy_options::recursive);
}

fs::path ScratchFolder::runFolder()
{
#ifdef GULPO_RUN_DIR
#ifdef _WIN32
    // Built on Linux and run under Wine, where the Unix root is drive Z:. Without a drive
    // the path would be taken on the drive of the scratch folder.
    const std::string folder = GULPO_RUN_DIR;
    if (!folder.empty() && folder[0] == '/')
        return fs::path("Z:" + folder);
#endif
    return fs::path(GULPO_RUN_DIR);
#else
    return fs::path("run");
#endif
}
