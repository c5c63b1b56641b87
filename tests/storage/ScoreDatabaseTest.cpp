#include "FileQuery.h"

#include "storage/ScoreDatabase.h"
#include "support/DebugCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ScoreDatabase, ExecuteCollectsEveryRowAsTextWithNullAsTheWordNull)
{
    ScratchFolder scratch;
    DebugCapture debug;
    ScoreDatabase database;
    database.open();
    EXPECT_TRUE(database.execute("SELECT NULL AS A, 'x' AS B, 7 AS C; SELECT 2.5 AS D"));
    EXPECT_EQ(database.rows, (std::vector<ResultRow>{{{"A", "NULL"}, {"B", "x"}, {"C", "7"}}, {{"D", "2.5"}}}));
    EXPECT_TRUE(database.execute("CREATE TABLE T(V TEXT); INSERT INTO T VALUES (NULL)"));
    EXPECT_TRUE(database.rows.empty());
    EXPECT_TRUE(database.execute("SELECT V FROM T"));
    EXPECT_EQ(database.rows, (std::vector<ResultRow>{{{"V", "NULL"}}}));
    EXPECT_TRUE(debug.pieces.empty());
    database.close();
}

TEST(ScoreDatabase, FailedStatementReportsSqliteMessageAndKeepsEarlierRows)
{
    ScratchFolder scratch;
    ScoreDatabase database;
    database.open();
    DebugCapture debug;
    EXPECT_FALSE(database.execute("SELECT 1 AS A; SELECT * FROM MISSING"));
    EXPECT_EQ(database.rows, (std::vector<ResultRow>{{{"A", "1"}}}));
    EXPECT_EQ(debug.pieces, (std::vector<std::string>{"SQL error: ", "\n", "no such table: MISSING", "\n"}));
    database.close();
}

TEST(ScoreDatabase, InsertPlayerBindsTheNameAndReportsFailures)
{
    ScratchFolder scratch;
    DebugCapture debug;
    ScoreDatabase database;
    database.open();
    database.rows = {{{"old", "row"}}};
    EXPECT_FALSE(database.insertPlayer("abc"));
    EXPECT_TRUE(database.rows.empty());
    EXPECT_EQ(debug.lines(), (std::vector<std::string>{"SQL error: ", "no such table: PLAYERS"}));

    database.execute("CREATE TABLE PLAYERS(ID INTEGER PRIMARY KEY, NAME TEXT NOT NULL)");
    const std::string hostile("'); DROP TABLE PLAYERS; --");
    EXPECT_TRUE(database.insertPlayer(hostile));
    EXPECT_TRUE(database.insertPlayer(std::string("a\0b", 3)));
    database.execute("SELECT NAME, length(NAME), length(CAST(NAME AS BLOB)) FROM PLAYERS");
    ASSERT_EQ(database.rows.size(), 2u);
    EXPECT_EQ(database.rows[0][0].second, hostile);
    EXPECT_EQ(database.rows[1][2].second, "3");
    database.close();
}

TEST(ScoreDatabase, GetIntConvertsLikeStoiAndFailsOnBadRowsAndValues)
{
    ScoreDatabase database;
    database.rows = {{{"ID", "42"}, {"id", "-7"}, {"ID", "99"}},
        {{"ID", "  12abc"}, {"WORD", "abc"}, {"BIG", "2147483648"}, {"LOW", "-2147483648"}, {"NULL", "NULL"}}};
    EXPECT_EQ(database.getInt(0, "ID"), 42);
    EXPECT_EQ(database.getInt(0, "id"), -7);
    EXPECT_EQ(database.getInt(1, "ID"), 12);
    EXPECT_EQ(database.getInt(1, "LOW"), -2147483647 - 1);
    EXPECT_THROW(database.getInt(2, "ID"), std::out_of_range);
    EXPECT_THROW(database.getInt(1, "WORD"), std::invalid_argument);
    EXPECT_THROW(database.getInt(1, "NULL"), std::invalid_argument);
    EXPECT_THROW(database.getInt(1, "BIG"), std::out_of_range);
    EXPECT_THROW(database.getInt(0, "MISSING"), std::out_of_range);
}
