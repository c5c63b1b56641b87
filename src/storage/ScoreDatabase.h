#pragma once

#include "storage/ResultRow.h"

#include <string>
#include <vector>

struct sqlite3;

// The high-score file "Database/highscores.db": a thin layer over SQLite that collects
// every result row as text. Diagnostics go to the debug channel only.
class ScoreDatabase {
public:
    sqlite3* db = nullptr;
    std::vector<ResultRow> rows;

    ScoreDatabase() = default;
    ScoreDatabase(const ScoreDatabase&) = delete;
    ScoreDatabase& operator=(const ScoreDatabase&) = delete;

    void open();
    bool execute(const std::string& sql);
    bool insertPlayer(const std::string& name);
    int getInt(unsigned rowIndex, const std::string& column) const;
    void close();

    // Records one finished game and leaves the ten best scores in rows. Never throws.
    void storeScore(int score, const std::string& playerName);

    static int collectRow(void* user, int count, char** values, char** names);
};
