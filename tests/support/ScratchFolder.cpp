#include "support/ScratchFolder.h"

#include <atomic>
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
    if (fs::exists(assets))
        fs::create_directory_symlink(assets, folder / "Assets");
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
    fs::remove(folder / "Assets");
    fs::copy(runFolder() / "Assets", folder / "Assets", fs::copy_options::recursive);
}

fs::path ScratchFolder::runFolder()
{
#ifdef GULPO_RUN_DIR
    return fs::path(GULPO_RUN_DIR);
#else
    return fs::path("run");
#endif
}
