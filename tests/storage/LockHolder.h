#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

// How another copy of the game holds the score file: writing (no one else may read or
// write) or reading (others may read and start to write, but not finish).
enum class LockKind { Exclusive, Shared };

// Another copy of the game: a second connection, on a thread of its own, that holds a lock
// on the score file from construction until the time is up or it is destroyed.
class LockHolder {
public:
    explicit LockHolder(std::chrono::milliseconds hold, LockKind kind = LockKind::Exclusive);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    void holdLock(std::chrono::milliseconds hold, LockKind kind);

    std::mutex mutex;
    std::condition_variable changed;
    bool locked = false;
    bool released = false;
    std::thread thread;
};

#ifndef _WIN32
// Another process: the sqlite3 program in an exclusive transaction on the score file from
// construction until it is destroyed.
class LockingProgram {
public:
    LockingProgram();
    ~LockingProgram();
    LockingProgram(const LockingProgram&) = delete;
    LockingProgram& operator=(const LockingProgram&) = delete;

private:
    pid_t child = -1;
    int toProgram = -1;
};
#endif

struct ReadOnlyOutcome {
    std::vector<std::string> diagnostics;
    std::vector<std::string> table;
};

// Records one game while the score file and its folder may only be read. File modes do not
// bind root, so as root the game runs in a child process that has become "nobody".
ReadOnlyOutcome storeReadOnly(int score, const std::string& name);

// Gives the score file and its folder back their write permission.
void makeWritable();
