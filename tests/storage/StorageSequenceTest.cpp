#include "FileQuery.h"

#include "storage/ScoreDatabase.h"
#include "support/DebugCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

std::string spaces(std::size_t count)
{
    return std::string(count, ' ');
}

} // namespace

TEST(StorageSequence, FirstRunCreatesTheFileTablesAndSeedsAndListsBestFirst)
{
    ScratchFolder scratch;
    DebugCapture debug;
    ScoreDatabase database;
    database.storeScore(2450, "abc");
    EXPECT_NE(database.db, nullptr);
    database.close();
    EXPECT_EQ(database.db, nullptr);

    EXPECT_TRUE(debug.pieces.empty());
    EXPECT_EQ(tableLines(database.rows), (Lines{"abc: 2450", "zyx: 1"}));
    EXPECT_EQ(database.rows[0][0].first, "NAME");
    EXPECT_EQ(database.rows[0][1].first, "SCORE");

    ASSERT_TRUE(std::filesystem::exists("Database/highscores.db"));
    const std::string players = "CREATE TABLE PLAYERS(ID INTEGER PRIMARY KEY" + spaces(5) + "AUTOINCREMENT,NAME"
        + spaces(11) + "TEXT" + spaces(4) + "NOT NULL)";
    const std::string scores = "CREATE TABLE SCORES(ID INTEGER PRIMARY KEY" + spaces(5)
        + "AUTOINCREMENT,PID INT\tNOT NULL,SCORE" + spaces(10) + "TEXT" + spaces(4)
        + "NOT NULL,FOREIGN KEY(PID) REFERENCES PLAYERS(ID))";
    EXPECT_EQ(queryScoreFile("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name"),
        (Table{{"PLAYERS", players}, {"SCORES", scores},
            {"sqlite_sequence", "CREATE TABLE sqlite_sequence(name,seq)"}}));
    EXPECT_EQ(queryScoreFile("SELECT ID, NAME FROM PLAYERS"), (Table{{"1", "zyx"}, {"2", "abc"}}));
    EXPECT_EQ(queryScoreFile("SELECT ID, PID, SCORE, typeof(SCORE) FROM SCORES"),
        (Table{{"1", "1", "1", "text"}, {"2", "2", "2450", "text"}}));
}

TEST(StorageSequence, SeedNameOnTheFirstRunIsTheSeedPlayer)
{
    ScratchFolder scratch;
    EXPECT_EQ(tableLines(playGame(300, "zyx")), (Lines{"zyx: 300", "zyx: 1"}));
    EXPECT_EQ(queryScoreFile("SELECT ID, NAME FROM PLAYERS"), (Table{{"1", "zyx"}}));
    EXPECT_EQ(queryScoreFile("SELECT PID, SCORE FROM SCORES"), (Table{{"1", "1"}, {"1", "300"}}));
}

TEST(StorageSequence, NamesTypedAgainKeepTheirIdAndCaseMakesADifferentPlayer)
{
    ScratchFolder scratch;
    // One object for every game, as the screen keeps it for the whole run.
    ScoreDatabase database;
    const std::vector<std::pair<int, std::string>> games{
        {100, "abc"}, {200, "def"}, {300, "def"}, {400, "abc"}, {500, "ABC"}, {600, "Abc"}};
    for (const auto& [score, name] : games) {
        database.storeScore(score, name);
        database.close();
    }
    EXPECT_EQ(queryScoreFile("SELECT ID, NAME FROM PLAYERS"),
        (Table{{"1", "zyx"}, {"2", "abc"}, {"3", "def"}, {"4", "ABC"}, {"5", "Abc"}}));
    EXPECT_EQ(queryScoreFile("SELECT PID, SCORE FROM SCORES"),
        (Table{{"1", "1"}, {"2", "100"}, {"3", "200"}, {"3", "300"}, {"2", "400"}, {"4", "500"}, {"5", "600"}}));
    EXPECT_EQ(tableLines(database.rows),
        (Lines{"Abc: 600", "ABC: 500", "abc: 400", "def: 300", "def: 200", "abc: 100", "zyx: 1"}));
}

TEST(StorageSequence, QuotesAndSemicolonsAreStoredAndListedAsTyped)
{
    ScratchFolder scratch;
    DebugCapture debug;
    const Lines names{"a'b", "x\"y", "');", "\";-", "''\"", ";--"};
    int score = 10;
    for (const std::string& name : names)
        playGame(score++, name);
    // Typed again: found by comparing the stored text, so the same players come back.
    playGame(score++, "a'b");
    playGame(score++, "');");

    EXPECT_TRUE(debug.pieces.empty());
    EXPECT_EQ(queryScoreFile("SELECT NAME FROM PLAYERS WHERE ID > 1"),
        (Table{{"a'b"}, {"x\"y"}, {"');"}, {"\";-"}, {"''\""}, {";--"}}));
    EXPECT_EQ(tableLines(playGame(2, "x\"y")),
        (Lines{"');: 17", "a'b: 16", ";--: 15", "''\": 14", "\";-: 13", "');: 12", "x\"y: 11", "a'b: 10",
            "x\"y: 2", "zyx: 1"}));
    EXPECT_EQ(queryScoreFile("SELECT count(*) FROM PLAYERS"), (Table{{"7"}}));
}

TEST(StorageSequence, RanksByTheNumberNotTheText)
{
    ScratchFolder scratch;
    playGame(900, "nin");
    playGame(1000, "ten");
    playGame(0, "nil");
    EXPECT_EQ(tableLines(playGame(-40, "neg")), (Lines{"ten: 1000", "nin: 900", "zyx: 1", "nil: 0", "neg: -40"}));
    EXPECT_EQ(queryScoreFile("SELECT SCORE FROM SCORES WHERE PID = 5"), (Table{{"-40"}}));
}

TEST(StorageSequence, ListsOnlyTheTenBestAndTheSeedDropsOut)
{
    ScratchFolder scratch;
    std::vector<ResultRow> rows;
    for (int game = 1; game <= 9; ++game)
        rows = playGame(game * 100, "p" + std::to_string(game));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(tableLines(rows).back(), "zyx: 1");

    rows = playGame(50, "p10");
    rows = playGame(20000, "top");
    EXPECT_EQ(tableLines(rows),
        (Lines{"top: 20000", "p9: 900", "p8: 800", "p7: 700", "p6: 600", "p5: 500", "p4: 400", "p3: 300", "p2: 200",
            "p1: 100"}));
    EXPECT_EQ(queryScoreFile("SELECT count(*) FROM SCORES"), (Table{{"12"}}));
}
