#include "FileQuery.h"

#include "storage/ScoreDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const char* const FILE_PATH = "Database/highscores.db";

int collect(void* user, int count, char** values, char**)
{
    auto* table = static_cast<Table*>(user);
    std::vector<std::string> row;
    for (int i = 0; i < count; ++i)
        row.emplace_back(values[i] != nullptr ? values[i] : "NULL");
    table->push_back(row);
    return 0;
}

Table run(const std::string& sql, int flags)
{
    Table table;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(FILE_PATH, &db, flags, nullptr), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), collect, &table, &error), SQLITE_OK)
        << (error != nullptr ? error : "") << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
    return table;
}

} // namespace

Table queryScoreFile(const std::string& sql)
{
    return run(sql, SQLITE_OPEN_READWRITE);
}

void runOnScoreFile(const std::string& sql)
{
    run(sql, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

std::vector<ResultRow> playGame(int score, const std::string& name)
{
    ScoreDatabase database;
    database.storeScore(score, name);
    database.close();
    return database.rows;
}

std::vector<std::string> tableLines(const std::vector<ResultRow>& rows)
{
    std::vector<std::string> lines;
    for (const ResultRow& row : rows) {
        std::string line;
        for (const auto& [column, value] : row)
            line += (line.empty() ? "" : ": ") + value;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> withoutErrorHeads(const std::vector<std::string>& lines)
{
    std::vector<std::string> rest;
    for (const std::string& line : lines) {
        if (line != "SQL error: ")
            rest.push_back(line);
    }
    return rest;
}
