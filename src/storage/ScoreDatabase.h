#pragma once

#include "storage/ResultRow.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;

// The high-score file "Database/highscores.db": a thin layer over SQLite that collects
// every result row as text. Diagnostics go to the debug channel only.
class ScoreDatabase {
public:
    sqlite3* db = nullptr;
    std::vector<ResultRow> rows;
    // How long one storing of a game may wait in all for a lock held by another copy of
    // the game, whatever the number of statements that meet the lock.
    std::chrono::milliseconds lockWaitBudget{2000};
    // Sleeps between two tries for the lock (a real sleep when empty); tests replace it
    // to follow the waits.
    std::function<void(std::chrono::milliseconds)> sleepBeforeRetry;

    // The score file travels between players, so its schema may hold views and triggers
    // made to never finish. The budget that bounds the lock waits bounds them too: a
    // storing's statements stop once waits and work together pass it by this grace (so
    // that a lock let go at the last moment still leaves time to store), and the listing
    // of the ten best has the grace once more.
    static constexpr std::chrono::milliseconds GRACE{250};
    // Most the file may grow in one storing (a storing adds one or two rows), in bytes
    // and in pages, whichever allows more.
    static constexpr long long GROWTH_BYTES = 256 * 1024;
    static constexpr long long GROWTH_PAGES = 64;
    // Most memory SQLite may take beyond what it held at the opening (a storing on 100 000
    // scores takes about 2 MiB), and most the rows collected by one statement may take,
    // in bytes.
    static constexpr long long SQLITE_MEMORY = 16 * 1024 * 1024;
    static constexpr std::size_t ROWS_MEMORY = 64 * 1024 * 1024;

    ScoreDatabase() = default;
    ~ScoreDatabase();
    ScoreDatabase(const ScoreDatabase&) = delete;
    ScoreDatabase& operator=(const ScoreDatabase&) = delete;

    // Opens the file guarded, and starts the time budget of one storing.
    void open();
    bool execute(const std::string& sql);
    bool insertPlayer(const std::string& name);
    // Throws std::out_of_range for a missing row or column or a number beyond int, and
    // std::invalid_argument for a value without a leading number.
    int getInt(unsigned rowIndex, const std::string& column) const;
    void close();

    // Records one finished game and leaves the ten best scores in rows. Never throws.
    void storeScore(int score, const std::string& playerName);

    static int collectRow(void* user, int count, char** values, char** names);

private:
    void ensureTables();
    // Runs a listing; true only when it succeeded and returned no row.
    bool listsNothing(const std::string& sql);
    // Finds or adds the player; false, with a diagnostic, when no trustworthy ID can be read.
    bool findPlayerId(const std::string& playerName, int& id);
    // Index of the last listed row whose NAME is exactly the name, or -1.
    long lastMatch(const std::string& playerName) const;
    bool readId(std::size_t rowIndex, int& id) const;
    static int waitForLock(void* user, int tries);
    static int checkTime(void* user);

    // Switches on SQLite's defences for files from elsewhere; false if one is refused.
    bool guard();
    // Bounds the growth of the file by this storing; needs the write lock.
    bool limitGrowth();
    // Ends the transaction, if SQLite has not ended it already, whatever the time spent.
    void rollBack();
    // Time used by this storing: the lock waits as asked for, the rest by the clock.
    std::chrono::steady_clock::duration timeSpent() const;
    // True, with one diagnostic per storing, once the time of the present stage is spent.
    bool outOfTime();
    // True when no further statement may run: the time is spent, or the storing was
    // stopped and only the listing is left to try.
    bool refuses();
    void explainFailure(int code);

    std::chrono::milliseconds lockWaited{0};
    std::chrono::steady_clock::time_point opened;
    // Real time spent waiting for locks, which the pauses asked for stand in for.
    std::chrono::steady_clock::duration slept{0};
    std::chrono::steady_clock::time_point lastPauseEnded;
    // The listing of the ten best, after the storing, has a little time beyond the budget.
    bool listing = false;
    bool stopped = false;
    bool timeReported = false;
    bool undoing = false;
    std::size_t rowsMemory = 0;
    bool rowsCapped = false;
    long long heapLimitBefore = -1;
};

// Writes one diagnostic to the debug channel: the message, then the detail if there is one.
void writeDiagnostic(const std::string& message, const std::string& detail);
