#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Another copy of the game: a second connection, on a thread of its own, that holds an
// exclusive lock on the score file from construction until the time is up or it is destroyed.
class LockHolder {
public:
    explicit LockHolder(std::chrono::milliseconds hold);
    ~LockHolder();
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

private:
    void holdLock(std::chrono::milliseconds hold);

    std::mutex mutex;
    std::condition_variable changed;
    bool locked = false;
    bool released = false;
    std::thread thread;
};

struct ReadOnlyOutcome {
    std::vector<std::string> diagnostics;
    std::vector<std::string> table;
};

// Records one game while the score file and its folder may only be read. File modes do not
// bind root, so as root the game runs in a child process that has become "nobody".
ReadOnlyOutcome storeReadOnly(int score, const std::string& name);

// Gives the score file and its folder back their write permission.
void makeWritable();
