// Storing a game beside another copy of the game that holds the score file, and what the
// sequence does when a step fails halfway.

#include "FileQuery.h"
#include "LockHolder.h"

#include "storage/ScoreDatabase.h"
#include "support/DebugCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using std::chrono::milliseconds;

const Lines LOCKED{"SQL error: ", "database is locked"};

template <typename List>
List joined(List first, const List& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Both tables as the test's own connection reads them.
Table fileRows()
{
    Table rows = queryScoreFile("SELECT 'P', ID, NAME FROM PLAYERS ORDER BY ID");
    const Table scores = queryScoreFile("SELECT 'S', ID, PID, SCORE FROM SCORES ORDER BY ID");
    rows.insert(rows.end(), scores.begin(), scores.end());
    return rows;
}

} // namespace

TEST(StorageLock, ShortLockByAnotherGameIsWaitedFor)
{
    ScratchFolder scratch;
    playGame(500, "abc");
    DebugCapture debug;
    std::vector<ResultRow> rows;
    {
        LockHolder lock(milliseconds(1000));
        rows = playGame(700, "new");
    }
    EXPECT_TRUE(debug.pieces.empty());
    EXPECT_EQ(tableLines(rows), (Lines{"new: 700", "abc: 500", "zyx: 1"}));
}

// The waits are followed through the sleep seam, so the whole budget passes without sleeping.
TEST(StorageLock, LockHeldBeyondTheBudgetIsWaitedForOnceAndChangesNothing)
{
    struct Case {
        const char* what;
        bool otherProcess;
        LockKind kind;
        // A writer blocks the transaction's start; a reader lets it run and blocks its commit,
        // and the table can still be read afterwards.
        Lines diagnostics;
        Lines table;
    };
    const Case cases[] = {
        {"writing, another connection", false, LockKind::Exclusive, joined(LOCKED, LOCKED), {}},
        {"writing, the sqlite3 program", true, LockKind::Exclusive, joined(LOCKED, LOCKED), {}},
        {"reading, another connection", false, LockKind::Shared, LOCKED, {"abc: 500", "zyx: 1"}},
    };
    // One object for every game, as the screen keeps it for the whole run: each game has
    // the whole budget again.
    ScoreDatabase database;
    milliseconds waited{0};
    database.sleepBeforeRetry = [&waited](milliseconds pause) { waited += pause; };
    for (const Case& lock : cases) {
        SCOPED_TRACE(lock.what);
        ScratchFolder scratch;
        playGame(500, "abc");
        const Table before = fileRows();
        DebugCapture debug;
        waited = milliseconds(0);
        {
            std::optional<LockHolder> connection;
#ifdef _WIN32
            // Under Wine there is no sqlite3 program to start; another connection stands in.
            connection.emplace(std::chrono::minutes(1), lock.kind);
#else
            std::optional<LockingProgram> program;
            if (lock.otherProcess)
                program.emplace();
            else
                connection.emplace(std::chrono::minutes(1), lock.kind);
#endif
            EXPECT_NO_THROW(database.storeScore(700, "new"));
            database.close();
        }
        EXPECT_EQ(waited, milliseconds(2000));
        EXPECT_EQ(debug.lines(), lock.diagnostics);
        EXPECT_EQ(tableLines(database.rows), lock.table);
        EXPECT_EQ(fileRows(), before);
    }
}

TEST(StorageLock, LockLetGoWhileWaitingStoresTheGameOnce)
{
    // Let go at once, midway and just before the budget runs out.
    for (const milliseconds releasedAfter : {milliseconds(10), milliseconds(1000), milliseconds(1990)}) {
        SCOPED_TRACE(std::to_string(releasedAfter.count()) + " ms");
        ScratchFolder scratch;
        playGame(500, "abc");
        DebugCapture debug;
        ScoreDatabase database;
        milliseconds waited{0};
        std::optional<LockHolder> lock(std::in_place, std::chrono::minutes(1));
        database.sleepBeforeRetry = [&](milliseconds pause) {
            waited += pause;
            if (waited >= releasedAfter)
                lock.reset();
        };
        database.storeScore(700, "new");
        database.close();

        // The next try takes the lock, and no later statement waits.
        EXPECT_EQ(waited, releasedAfter);
        EXPECT_TRUE(debug.pieces.empty());
        EXPECT_EQ(tableLines(database.rows), (Lines{"new: 700", "abc: 500", "zyx: 1"}));
        EXPECT_EQ(fileRows(), (Table{{"P", "1", "zyx"}, {"P", "2", "abc"}, {"P", "3", "new"}, {"S", "1", "1", "1"},
                                  {"S", "2", "2", "500"}, {"S", "3", "3", "700"}}));
    }
}

TEST(StorageLock, FailureAfterThePlayerInsertLeavesNoPlayerWithoutScore)
{
    struct Case {
        const char* what;
        const char* sql;
        std::string name;
        Lines diagnostics;
    };
    const Case cases[] = {
        {"the score is refused",
            "CREATE TRIGGER FULL BEFORE INSERT ON SCORES WHEN NEW.SCORE = '700' "
            "BEGIN SELECT RAISE(ABORT, 'no room'); END",
            "new", {"SQL error: ", "no room"}},
        // No name entry gives a 0 byte, and a listing cuts the name short there.
        {"the new player is not listed back", "", std::string("n\0w", 3),
            {"Score not stored:", "the new player is not listed"}},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.what);
        ScratchFolder scratch;
        playGame(500, "abc");
        runOnScoreFile(failure.sql);
        const Table before = fileRows();
        DebugCapture debug;
        EXPECT_EQ(tableLines(playGame(700, failure.name)), (Lines{"abc: 500", "zyx: 1"}));
        EXPECT_EQ(debug.lines(), failure.diagnostics);
        EXPECT_EQ(fileRows(), before);
    }
}

// A listing that fails says nothing about whether its table is empty.
TEST(StorageLock, FailedListingIsNotAnEmptyTable)
{
    // The first row of the table cannot be read: its extra column overflows.
    const std::string broken = " ADD COLUMN BROKEN AS (CASE WHEN ID = 1 THEN abs(-9223372036854775807 - 1) END)";
    struct Case {
        const char* what;
        std::string sql;
        Lines diagnostics;
        Table after;
    };
    const Lines overflow{"SQL error: ", "integer overflow"};
    const Table players{{"P", "1", "zyx"}, {"P", "2", "abc"}};
    const Case cases[] = {
        {"players", "ALTER TABLE PLAYERS" + broken,
            joined(joined(overflow, overflow), Lines{"Score not stored:", "the players could not be listed"}),
            joined(players, Table{{"S", "1", "1", "1"}, {"S", "2", "2", "500"}})},
        {"scores", "ALTER TABLE SCORES" + broken, overflow,
            joined(joined(players, Table{{"P", "3", "new"}}),
                Table{{"S", "1", "1", "1"}, {"S", "2", "2", "500"}, {"S", "3", "3", "700"}})},
    };
    for (const Case& listing : cases) {
        SCOPED_TRACE(listing.what);
        ScratchFolder scratch;
        playGame(500, "abc");
        runOnScoreFile(listing.sql);
        DebugCapture debug;
        playGame(700, "new");
        EXPECT_EQ(debug.lines(), listing.diagnostics);
        EXPECT_EQ(fileRows(), listing.after);
    }
}
