#include "FileQuery.h"
#include "LockHolder.h"

#include "storage/ScoreDatabase.h"
#include "support/DebugCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

std::string fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(StorageFaults, MissingFolderReportsEveryStatementAndCreatesNothing)
{
    ScratchFolder scratch(false);
    DebugCapture debug;
    ScoreDatabase database;
    EXPECT_NO_THROW(database.storeScore(500, "abc"));
    database.close();

    EXPECT_TRUE(database.rows.empty());
    EXPECT_FALSE(fs::exists("Database"));
    // Each statement on the failed connection fails at once without a reason: the switch to
    // foreign keys, the start of the transaction and the ten best.
    EXPECT_EQ(debug.lines(),
        (Lines{"Cannot open DB:", "Database/highscores.db", "SQL error: ", "SQL error: ", "SQL error: "}));
}

TEST(StorageFaults, FileThatIsNoDatabaseIsLeftAloneAndNothingEscapes)
{
    ScratchFolder scratch;
    const std::string junk(4096, 'j');
    std::ofstream("Database/highscores.db", std::ios::binary) << junk;
    DebugCapture debug;
    ScoreDatabase database;
    EXPECT_NO_THROW(database.storeScore(500, "abc"));
    database.close();

    EXPECT_TRUE(database.rows.empty());
    EXPECT_EQ(fileBytes("Database/highscores.db"), junk);
    // The transaction cannot start, and the ten best cannot be read.
    EXPECT_EQ(debug.lines(),
        (Lines{"SQL error: ", "file is not a database", "SQL error: ", "file is not a database"}));
}

TEST(StorageFaults, ReadOnlyFileStillListsButStoresNothing)
{
    ScratchFolder scratch;
    playGame(500, "abc");
    const std::string before = fileBytes("Database/highscores.db");
#ifdef _WIN32
    // Wine started by root writes to a read-only file all the same; Windows itself refuses.
    fs::permissions("Database/highscores.db", fs::perms::owner_read);
    const bool modeIgnored = std::ofstream("Database/highscores.db", std::ios::app).is_open();
    fs::permissions("Database/highscores.db", fs::perms::owner_read | fs::perms::owner_write);
    if (modeIgnored)
        GTEST_SKIP() << "the read-only attribute is not enforced here";
#endif

    const ReadOnlyOutcome newPlayer = storeReadOnly(700, "new");
    EXPECT_EQ(newPlayer.table, (Lines{"abc: 500", "zyx: 1"}));
    EXPECT_EQ(withoutErrorHeads(newPlayer.diagnostics),
        (Lines{"attempt to write a readonly database", "Score not stored:", "the player could not be added"}));

    const ReadOnlyOutcome known = storeReadOnly(800, "abc");
    EXPECT_EQ(known.table, (Lines{"abc: 500", "zyx: 1"}));
    EXPECT_EQ(known.diagnostics, (Lines{"SQL error: ", "attempt to write a readonly database"}));

    makeWritable();
    EXPECT_EQ(fileBytes("Database/highscores.db"), before);
}

TEST(StorageFaults, IdsWithGapsStoreTheScoreUnderTheNamedPlayer)
{
    ScratchFolder scratch;
    playGame(500, "abc");
    playGame(300, "old");
    // Rows removed and added by hand: the listing position no longer equals the ID.
    runOnScoreFile("DELETE FROM SCORES WHERE PID IN (2, 3); DELETE FROM PLAYERS WHERE ID IN (2, 3);"
                   "INSERT INTO PLAYERS (ID, NAME) VALUES (7, 'gap');");
    DebugCapture debug;
    playGame(600, "gap");
    const std::vector<ResultRow> rows = playGame(700, "new");

    EXPECT_TRUE(debug.pieces.empty());
    EXPECT_EQ(queryScoreFile("SELECT ID, NAME FROM PLAYERS"), (Table{{"1", "zyx"}, {"7", "gap"}, {"8", "new"}}));
    EXPECT_EQ(queryScoreFile("SELECT PID, SCORE FROM SCORES WHERE ID > 3"), (Table{{"7", "600"}, {"8", "700"}}));
    EXPECT_EQ(tableLines(rows), (Lines{"new: 700", "gap: 600", "zyx: 1"}));
}

TEST(StorageFaults, NameListedTwiceStoresTheScoreUnderItsLastRow)
{
    ScratchFolder scratch;
    playGame(500, "abc");
    // A second row of the name, added by hand after another player.
    runOnScoreFile("INSERT INTO PLAYERS (NAME) VALUES ('new'), ('abc')");
    playGame(600, "abc");
    EXPECT_EQ(queryScoreFile("SELECT PID FROM SCORES WHERE SCORE = '600'"), (Table{{"4"}}));
}

TEST(StorageFaults, PlayerRowWithoutUsableIdStoresNoScore)
{
    struct Case {
        const char* name;
        const char* players;
        Lines laterErrors;
    };
    const Case cases[] = {
        {"no ID column", "CREATE TABLE PLAYERS(NAME TEXT NOT NULL); INSERT INTO PLAYERS VALUES ('abc');",
            {"no such column: PLAYERS.ID"}},
        {"text ID", "CREATE TABLE PLAYERS(ID TEXT, NAME TEXT NOT NULL); INSERT INTO PLAYERS VALUES ('x7', 'abc');", {}},
        {"number then text", "CREATE TABLE PLAYERS(ID TEXT, NAME TEXT); INSERT INTO PLAYERS VALUES ('3x', 'abc');", {}},
        {"NULL ID", "CREATE TABLE PLAYERS(ID INT, NAME TEXT); INSERT INTO PLAYERS VALUES (NULL, 'abc');", {}},
        {"ID beyond int", "CREATE TABLE PLAYERS(ID INT, NAME TEXT); INSERT INTO PLAYERS VALUES (4294967296, 'abc');", {}},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.name);
        ScratchFolder scratch;
        runOnScoreFile(std::string(fault.players) + "CREATE TABLE SCORES(ID INTEGER PRIMARY KEY, PID INT, SCORE TEXT);");
        DebugCapture debug;
        EXPECT_NO_THROW(playGame(4321, "abc"));
        Lines expected{"Score not stored:", "the player's row has no usable ID"};
        expected.insert(expected.end(), fault.laterErrors.begin(), fault.laterErrors.end());
        EXPECT_EQ(withoutErrorHeads(debug.lines()), expected);
        EXPECT_EQ(queryScoreFile("SELECT count(*) FROM SCORES WHERE SCORE = '4321'"), (Table{{"0"}}));
    }
}
