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

// The game stores three-character names and numbers through statements of a few hundred
// characters over tables of a few columns; a schema that needs more was not made by it.
const std::pair<int, int> LIMITS[] = {
    {SQLITE_LIMIT_LENGTH, 10'000},
    {SQLITE_LIMIT_SQL_LENGTH, 10'000},
    {SQLITE_LIMIT_COLUMN, 100},
    {SQLITE_LIMIT_EXPR_DEPTH, 20},
    {SQLITE_LIMIT_COMPOUND_SELECT, 3},
    {SQLITE_LIMIT_VDBE_OP, 25'000},
    {SQLITE_LIMIT_FUNCTION_ARG, 8},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 50},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 10},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 10},
};

// Temporary tables and sorts stay in memory, under the memory bound, and never reach
// the temporary folder.
const char* const GUARD_PRAGMAS = "PRAGMA cell_size_check = ON; PRAGMA mmap_size = 0; PRAGMA temp_store = MEMORY;";

// Virtual machine steps between two looks at the clock: a few microseconds of work.
const int STEPS_PER_CHECK = 1000;

std::string mebibytes(long long bytes)
{
    return std::to_string(bytes / (1024 * 1024)) + " MiB";
}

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
    // One budget for everything this opening runs, so a long lock costs it once, not per statement.
    lockWaited = std::chrono::milliseconds(0);
    slept = std::chrono::steady_clock::duration(0);
    opened = std::chrono::steady_clock::now();
    listing = false;
    stopped = false;
    timeReported = false;
    // SQLite's memory bound is the library's own; this connection is the only one the game
    // opens, and it gives the bound back when it closes.
    heapLimitBefore = sqlite3_hard_heap_limit64(-1);
    sqlite3_hard_heap_limit64(sqlite3_memory_used() + SQLITE_MEMORY);
    const int result = sqlite3_open_v2(DATABASE_PATH, &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        writeDiagnostic("Cannot open DB:", DATABASE_PATH);
    } else if (!guard()) {
        // Unguarded, the file is not touched at all: every statement fails on a closed handle.
        writeDiagnostic("Cannot guard DB:", sqlite3_errmsg(db));
        sqlite3_close(db);
        db = nullptr;
    }
    execute("PRAGMA foreign_keys = ON;");
}

bool ScoreDatabase::guard()
{
    for (const auto& [limit, value] : LIMITS)
        sqlite3_limit(db, limit, value);
    int set = 0;
    bool guarded = sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &set) == SQLITE_OK && set == 1;
    guarded = guarded && sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &set) == SQLITE_OK && set == 0;
    guarded = guarded && sqlite3_exec(db, GUARD_PRAGMAS, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_busy_handler(db, waitForLock, this);
    sqlite3_progress_handler(db, STEPS_PER_CHECK, checkTime, this);
    return guarded;
}

bool ScoreDatabase::execute(const std::string& sql)
{
    rows.clear();
    rowsMemory = 0;
    rowsCapped = false;
    if (refuses())
        return false;
    char* errorMessage = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), collectRow, this, &errorMessage);
    if (result == SQLITE_OK)
        return true;
    writeDiagnostic("SQL error: ", errorMessage != nullptr ? errorMessage : "");
    sqlite3_free(errorMessage);
    explainFailure(result);
    return false;
}

void ScoreDatabase::explainFailure(int code)
{
    if (rowsCapped)
        writeDiagnostic("Score listing cut short:", "its rows would take more than " + mebibytes(ROWS_MEMORY));
    else if ((code & 0xff) == SQLITE_NOMEM) {
        writeDiagnostic("Score storage stopped:", "it would take SQLite more than " + mebibytes(SQLITE_MEMORY));
        // Each statement that meets the schema again would spend as much to fail the same way.
        stopped = true;
    }
    else if ((code & 0xff) == SQLITE_FULL)
        writeDiagnostic("Score storage stopped:",
            "the file would grow by more than " + std::to_string(GROWTH_BYTES / 1024) + " KiB, or the disk is full");
}

bool ScoreDatabase::insertPlayer(const std::string& name)
{
    rows.clear();
    if (refuses())
        return false;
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
    if (!succeeded) {
        writeDiagnostic("SQL error: ", message);
        explainFailure(result);
    }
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
    if (heapLimitBefore >= 0) {
        sqlite3_hard_heap_limit64(heapLimitBefore);
        heapLimitBefore = -1;
    }
}

void ScoreDatabase::storeScore(int score, const std::string& playerName)
{
    try {
        open();
        // Tables, seeds, the new player and its score land together or not at all; the
        // write lock is taken here once, so no listing in between can meet another writer.
        if (execute("BEGIN IMMEDIATE")) {
            const bool bounded = limitGrowth();
            if (bounded)
                ensureTables();
            int id = 0;
            const bool stored = bounded && findPlayerId(playerName, id)
                && execute("INSERT INTO SCORES (PID, SCORE) VALUES (" + std::to_string(id) + ", '"
                    + std::to_string(score) + "')");
            if (!stored || !execute("COMMIT"))
                rollBack();
        }
        listing = true;
        execute(TOP_TEN);
    } catch (const std::exception& error) {
        // The game goes on to its table whatever happened here.
        writeDiagnostic("Score storage failed:", error.what());
    } catch (...) {
        writeDiagnostic("Score storage failed:", "");
    }
}

bool ScoreDatabase::limitGrowth()
{
    if (!execute("PRAGMA page_count; PRAGMA page_size") || rows.size() != 2)
        return false;
    long long pages = 0;
    long long pageSize = 0;
    try {
        pages = std::stoll(rows[0].at(0).second);
        pageSize = std::stoll(rows[1].at(0).second);
    } catch (const std::exception&) {
        return false;
    }
    if (pageSize <= 0)
        return false;
    const long long growth = std::max(GROWTH_PAGES, GROWTH_BYTES / pageSize);
    return execute("PRAGMA max_page_count = " + std::to_string(pages + growth));
}

void ScoreDatabase::rollBack()
{
    // An interrupted or failed write may have ended the transaction itself.
    if (db == nullptr || sqlite3_get_autocommit(db) != 0)
        return;
    // Undoing is never cut short: it only puts back pages that this storing changed.
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    undoing = true;
    execute("ROLLBACK");
    undoing = false;
    sqlite3_progress_handler(db, STEPS_PER_CHECK, checkTime, this);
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

int ScoreDatabase::waitForLock(void* user, int tries)
{
    auto* database = static_cast<ScoreDatabase*>(user);
    // Since the last pause SQLite has only tried the lock again, which on some systems
    // sleeps too: that is waiting for the lock, counted as the pauses are, not work.
    if (tries > 0)
        database->slept += std::chrono::steady_clock::now() - database->lastPauseEnded;
    const std::chrono::milliseconds left = database->lockWaitBudget - database->lockWaited;
    if (left <= std::chrono::milliseconds(0))
        return 0;
    // Waits and work together: long work leaves less time to wait.
    if (database->timeSpent() >= database->lockWaitBudget + GRACE)
        return 0;
    const std::chrono::milliseconds pause = std::min(left, LOCK_RETRY_INTERVAL);
    const auto sleepStarted = std::chrono::steady_clock::now();
    if (database->sleepBeforeRetry)
        database->sleepBeforeRetry(pause);
    else
        std::this_thread::sleep_for(pause);
    database->lastPauseEnded = std::chrono::steady_clock::now();
    database->slept += database->lastPauseEnded - sleepStarted;
    database->lockWaited += pause;
    return 1;
}

std::chrono::steady_clock::duration ScoreDatabase::timeSpent() const
{
    return lockWaited + (std::chrono::steady_clock::now() - opened - slept);
}

bool ScoreDatabase::outOfTime()
{
    const std::chrono::milliseconds limit = lockWaitBudget + (listing ? 2 * GRACE : GRACE);
    if (timeSpent() < limit)
        return false;
    stopped = true;
    if (!timeReported) {
        writeDiagnostic("Score storage stopped:", "the score file took more than " + std::to_string(limit.count()) + " ms");
        timeReported = true;
    }
    return true;
}

bool ScoreDatabase::refuses()
{
    if (undoing)
        return false;
    return (stopped && !listing) || outOfTime();
}

int ScoreDatabase::checkTime(void* user)
{
    return static_cast<ScoreDatabase*>(user)->outOfTime() ? 1 : 0;
}

int ScoreDatabase::collectRow(void* user, int count, char** values, char** names)
{
    auto* database = static_cast<ScoreDatabase*>(user);
    try {
        ResultRow row;
        row.reserve(static_cast<std::size_t>(count));
        std::size_t size = sizeof(ResultRow) + static_cast<std::size_t>(count) * sizeof(ResultRow::value_type);
        for (int i = 0; i < count; ++i) {
            row.emplace_back(names[i], values[i] != nullptr ? values[i] : "NULL");
            size += row.back().first.size() + row.back().second.size();
        }
        // A view can deliver rows without end; what could be listed is kept.
        database->rowsMemory += size;
        if (database->rowsMemory > ROWS_MEMORY) {
            database->rowsCapped = true;
            return 1;
        }
        database->rows.push_back(std::move(row));
    } catch (...) {
        // Out of memory: stop the statement rather than let an exception cross SQLite.
        return 1;
    }
    return 0;
}
