#include "LockHolder.h"

#include "FileQuery.h"

#include "support/DebugCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

LockHolder::LockHolder(std::chrono::milliseconds hold, LockKind kind)
    : thread([this, hold, kind] { holdLock(hold, kind); })
{
    std::unique_lock<std::mutex> guard(mutex);
    changed.wait(guard, [this] { return locked; });
}

LockHolder::~LockHolder()
{
    {
        std::lock_guard<std::mutex> guard(mutex);
        released = true;
    }
    changed.notify_all();
    thread.join();
}

void LockHolder::holdLock(std::chrono::milliseconds hold, LockKind kind)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2("Database/highscores.db", &db, SQLITE_OPEN_READWRITE, nullptr);
    // A read transaction keeps its shared lock from its first read to its end.
    const char* const begin =
        kind == LockKind::Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN; SELECT count(*) FROM sqlite_master";
    const int result = sqlite3_exec(db, begin, nullptr, nullptr, nullptr);
    EXPECT_EQ(result, SQLITE_OK);
    std::unique_lock<std::mutex> guard(mutex);
    locked = true;
    changed.notify_all();
    changed.wait_for(guard, hold, [this] { return released; });
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

#ifndef _WIN32
LockingProgram::LockingProgram()
{
    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) {
        ADD_FAILURE() << "no pipe";
        return;
    }
    child = ::fork();
    if (child == 0) {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        ::close(input[1]);
        ::close(output[0]);
        ::execlp("sqlite3", "sqlite3", "Database/highscores.db", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    toProgram = input[1];
    const std::string commands = "BEGIN EXCLUSIVE;\nSELECT 'locked';\n";
    EXPECT_EQ(::write(toProgram, commands.data(), commands.size()), static_cast<ssize_t>(commands.size()));
    // The answer comes once the lock is taken.
    std::string answer;
    char c = 0;
    while (answer.find('\n') == std::string::npos && ::read(output[0], &c, 1) == 1)
        answer += c;
    ::close(output[0]);
    EXPECT_EQ(answer, "locked\n");
}

LockingProgram::~LockingProgram()
{
    if (child <= 0)
        return;
    const std::string commands = "COMMIT;\n";
    EXPECT_EQ(::write(toProgram, commands.data(), commands.size()), static_cast<ssize_t>(commands.size()));
    // Closing its input ends the program.
    ::close(toProgram);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "sqlite3 status " << status;
}
#endif

namespace {

ReadOnlyOutcome storeHere(int score, const std::string& name)
{
    DebugCapture debug;
    ReadOnlyOutcome outcome;
    outcome.table = tableLines(playGame(score, name));
    outcome.diagnostics = debug.lines();
    return outcome;
}

#ifndef _WIN32
// One line per entry; a blank line parts the diagnostics from the table.
std::string serialise(const ReadOnlyOutcome& outcome)
{
    std::string text;
    for (const std::string& line : outcome.diagnostics)
        text += line + "\n";
    text += "\n";
    for (const std::string& line : outcome.table)
        text += line + "\n";
    return text;
}

ReadOnlyOutcome parse(const std::string& text)
{
    ReadOnlyOutcome outcome;
    std::istringstream in(text);
    std::string line;
    bool inTable = false;
    while (std::getline(in, line)) {
        if (!inTable && line.empty())
            inTable = true;
        else
            (inTable ? outcome.table : outcome.diagnostics).push_back(line);
    }
    return outcome;
}
#endif

void setModes(fs::perms folder, fs::perms file)
{
    fs::permissions("Database", folder);
    fs::permissions("Database/highscores.db", file);
}

} // namespace

ReadOnlyOutcome storeReadOnly(int score, const std::string& name)
{
    setModes(fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec
            | fs::perms::others_read | fs::perms::others_exec,
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
#ifdef _WIN32
    // Windows has no root that ignores file modes: the read-only attribute refuses the writes.
    return storeHere(score, name);
#else
    if (::geteuid() != 0)
        return storeHere(score, name);

    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const uid_t nobody = 65534;
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        const std::string text = serialise(storeHere(score, name));
        const bool written = ::write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 3);
    }
    ::close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return parse(text);
#endif
}

void makeWritable()
{
    setModes(fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
            | fs::perms::others_exec,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}
