#include "storage/ScoreDatabase.h"

#include "platform/DebugOutput.h"

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

const char* const DATABASE_PATH = "Database/highscores.db";

// Short enough that a lock let go is taken up at once, long enough not to spin.
const std::chrono::milliseconds LOCK_RETRY_INTERVAL{10};

// The spacing and the tab are part of the stored schema text and are kept as they are.
const char* const PLAYERS_SCHEMA =
    "CREATE TABLE PLAYERS(ID INTEGER PRIMARY KEY     AUTOINCREMENT,NAME           TEXT    NOT NULL)";
const char* const SCORES_SCHEMA =
    "CREATE TABLE SCORES(ID INTEGER PRIMARY KEY     AUTOINCREMENT,PID INT\tNOT NULL,"
    "SCORE          TEXT    NOT NULL,FOREIGN KEY(PID) REFERENCES PLAYERS(ID))";

const char* const TOP_TEN = "SELECT PLAYERS.NAME, SCORES.SCORE FROM PLAYERS INNER JOIN SCORES ON "
                            "PLAYERS.ID = SCORES.PID ORDER BY CAST(SCORES.SCORE AS INT) DESC LIMIT 0, 10";

} // namespace

void writeDiagnostic(const std::string& message, const std::string& detail)
{
    DebugOutput::write(message);
    DebugOutput::write("\n");
    if (!detail.empty()) {
        DebugOutput::write(detail);
        DebugOutput::write("\n");
    }
}

ScoreDatabase::~ScoreDatabase()
{
    close();
}

void ScoreDatabase::open()
{
    close();
    const int result = sqlite3_open_v2(DATABASE_PATH, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // One budget for everything this opening runs, so a long lock costs it once, not per statement.
    lockWaited = std::chrono::milliseconds(0);
    if (result != SQLITE_OK)
        writeDiagnostic("Cannot open DB:", DATABASE_PATH);
    else
        sqlite3_busy_handler(db, waitForLock, this);
    execute("PRAGMA foreign_keys = ON;");
}

bool ScoreDatabase::execute(const std::string& sql)
{
    rows.clear();
    char* errorMessage = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), collectRow, this, &errorMessage);
    if (result == SQLITE_OK)
        return true;
    writeDiagnostic("SQL error: ", errorMessage != nullptr ? errorMessage : "");
    sqlite3_free(errorMessage);
    return false;
}

bool ScoreDatabase::insertPlayer(const std::string& name)
{
    rows.clear();
    sqlite3_stmt* statement = nullptr;
    // The name is bound as a parameter, so no character of it can change the statement.
    int result = sqlite3_prepare_v2(db, "INSERT INTO PLAYERS (NAME) VALUES (?)", -1, &statement, nullptr);
    if (result == SQLITE_OK)
        result = sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    if (result == SQLITE_OK)
        result = sqlite3_step(statement);
    const bool succeeded = result == SQLITE_DONE;
    const std::string message = succeeded || db == nullptr ? "" : sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    if (!succeeded)
        writeDiagnostic("SQL error: ", message);
    return succeeded;
}

int ScoreDatabase::getInt(unsigned rowIndex, const std::string& column) const
{
    for (const auto& [name, value] : rows.at(rowIndex)) {
        if (name == column)
            return std::stoi(value);
    }
    throw std::out_of_range("no column " + column);
}

void ScoreDatabase::close()
{
    sqlite3_close(db);
    db = nullptr;
}

void ScoreDatabase::storeScore(int score, const std::string& playerName)
{
    try {
        open();
        // Tables, seeds, the new player and its score land together or not at all; the
        // write lock is taken here once, so no listing in between can meet another writer.
        if (execute("BEGIN IMMEDIATE")) {
            ensureTables();
            int id = 0;
            const bool stored = findPlayerId(playerName, id)
                && execute("INSERT INTO SCORES (PID, SCORE) VALUES (" + std::to_string(id) + ", '"
                    + std::to_string(score) + "')");
            if (!stored || !execute("COMMIT"))
                execute("ROLLBACK");
        }
        execute(TOP_TEN);
    } catch (const std::exception& error) {
        // The game goes on to its table whatever happened here.
        writeDiagnostic("Score storage failed:", error.what());
    } catch (...) {
        writeDiagnostic("Score storage failed:", "");
    }
}

void ScoreDatabase::ensureTables()
{
    // A listing that failed says nothing about the table: only one read empty is created or seeded.
    if (listsNothing("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'PLAYERS'"))
        execute(PLAYERS_SCHEMA);
    if (listsNothing("SELECT * FROM PLAYERS"))
        execute("INSERT INTO PLAYERS (NAME) VALUES ('zyx'); ");
    if (listsNothing("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'SCORES'"))
        execute(SCORES_SCHEMA);
    if (listsNothing("SELECT * FROM SCORES"))
        execute("INSERT INTO SCORES (PID, SCORE) VALUES (1, '1'); ");
}

bool ScoreDatabase::listsNothing(const std::string& sql)
{
    return execute(sql) && rows.empty();
}

bool ScoreDatabase::findPlayerId(const std::string& playerName, int& id)
{
    if (!execute("SELECT * FROM PLAYERS")) {
        // Whether the name is there cannot be told, so no player is added twice.
        writeDiagnostic("Score not stored:", "the players could not be listed");
        return false;
    }
    long match = lastMatch(playerName);
    if (match < 0) {
        // Only a row that carries the name can give its ID: the last listed row may be
        // another player's, as when the ID column holds gaps.
        if (!insertPlayer(playerName)) {
            writeDiagnostic("Score not stored:", "the player could not be added");
            return false;
        }
        execute("SELECT * FROM PLAYERS");
        match = lastMatch(playerName);
        if (match < 0) {
            writeDiagnostic("Score not stored:", "the new player is not listed");
            return false;
        }
    }
    if (!readId(static_cast<std::size_t>(match), id)) {
        writeDiagnostic("Score not stored:", "the player's row has no usable ID");
        return false;
    }
    return true;
}

long ScoreDatabase::lastMatch(const std::string& playerName) const
{
    long match = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const auto& [name, value] : rows[i]) {
            if (name == "NAME") {
                if (value == playerName)
                    match = static_cast<long>(i);
                break;
            }
        }
    }
    return match;
}

bool ScoreDatabase::readId(std::size_t rowIndex, int& id) const
{
    try {
        id = getInt(static_cast<unsigned>(rowIndex), "ID");
    } catch (const std::exception&) {
        return false;
    }
    // A value with trailing text after its number is no ID either.
    for (const auto& [name, value] : rows[rowIndex]) {
        if (name == "ID")
            return std::to_string(id) == value;
    }
    return false;
}

int ScoreDatabase::waitForLock(void* user, int)
{
    auto* database = static_cast<ScoreDatabase*>(user);
    const std::chrono::milliseconds left = database->lockWaitBudget - database->lockWaited;
    if (left <= std::chrono::milliseconds(0))
        return 0;
    const std::chrono::milliseconds pause = std::min(left, LOCK_RETRY_INTERVAL);
    if (database->sleepBeforeRetry)
        database->sleepBeforeRetry(pause);
    else
        std::this_thread::sleep_for(pause);
    database->lockWaited += pause;
    return 1;
}

int ScoreDatabase::collectRow(void* user, int count, char** values, char** names)
{
    auto* database = static_cast<ScoreDatabase*>(user);
    try {
        ResultRow row;
        row.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            row.emplace_back(names[i], values[i] != nullptr ? values[i] : "NULL");
        database->rows.push_back(std::move(row));
    } catch (...) {
        // Out of memory: stop the statement rather than let an exception cross SQLite.
        return 1;
    }
    return 0;
}
