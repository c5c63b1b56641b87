#pragma once

#include "storage/ResultRow.h"

#include <cstddef>
#include <string>
#include <vector>

struct sqlite3;

// The high-score file "Database/highscores.db": a thin layer over SQLite that collects
// every result row as text. Diagnostics go to the debug channel only.
class ScoreDatabase {
public:
    sqlite3* db = nullptr;
    std::vector<ResultRow> rows;
    // How long a statement waits for a lock held by another copy of the game.
    int busyTimeoutMs = 2000;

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
    // Finds or adds the player; false, with a diagnostic, when no trustworthy ID can be read.
    bool findPlayerId(const std::string& playerName, int& id);
    // Index of the last listed row whose NAME is exactly the name, or -1.
    long lastMatch(const std::string& playerName) const;
    bool readId(std::size_t rowIndex, int& id) const;
};

// Writes one diagnostic to the debug channel: the message, then the detail if there is one.
void writeDiagnostic(const std::string& message, const std::string& detail);
