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

    ScoreDatabase() = default;
    ~ScoreDatabase();
    ScoreDatabase(const ScoreDatabase&) = delete;
    ScoreDatabase& operator=(const ScoreDatabase&) = delete;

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

    std::chrono::milliseconds lockWaited{0};
};

// Writes one diagnostic to the debug channel: the message, then the detail if there is one.
void writeDiagnostic(const std::string& message, const std::string& detail);
