#include "HostileFiles.h"

namespace {

// Rows without end, made by a recursive query.
const std::string ENDLESS =
    "CREATE VIEW ENDLESS AS WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N) SELECT I FROM N;";

// Whether rows without end first meet the bound of time or of memory depends on the speed
// of the machine.
const std::string STOPPED = "Score storage stopped:";
const std::string OVER_TIME = "the score file took more than ";
const std::string OVER_MEMORY = "it would take SQLite more than 16 MiB";
const std::string TOO_BIG = "string or blob too big";
const std::vector<std::string> BOTH_ROWS{"abc: 500", "zyx: 1"};

// Each view doubles the rows of the one below it: 2^60 rows, and a query plan that
// copies the views into each other.
std::string nestedViews()
{
    std::string sql = "DROP TABLE PLAYERS; CREATE VIEW V0 AS SELECT 1 AS ID, 'abc' AS NAME;";
    for (int level = 1; level <= 60; ++level) {
        const std::string below = "V" + std::to_string(level - 1);
        sql += "CREATE VIEW V" + std::to_string(level) + " AS SELECT * FROM " + below + " UNION ALL SELECT * FROM "
            + below + ";";
    }
    return sql + "CREATE VIEW PLAYERS AS SELECT * FROM V60;";
}


} // namespace

const std::vector<HostileFile>& hostileFiles()
{
    static const std::vector<HostileFile> files{
        {"endless view in place of PLAYERS",
            ENDLESS + "DROP TABLE PLAYERS; CREATE VIEW PLAYERS AS SELECT I AS ID, 'abc' AS NAME FROM ENDLESS;", "new",
            {STOPPED}, {}},
        {"endless view in place of SCORES",
            ENDLESS + "DROP TABLE SCORES; CREATE VIEW SCORES AS SELECT I AS ID, 2 AS PID, CAST(I AS TEXT) AS SCORE FROM ENDLESS;",
            "new", {STOPPED}, {}},
        {"endless trigger on a new player",
            ENDLESS
                + "CREATE TABLE GROWTH(V); CREATE TRIGGER GROW AFTER INSERT ON PLAYERS "
                  "BEGIN INSERT INTO GROWTH SELECT zeroblob(4000) FROM ENDLESS; END;",
            "new", {STOPPED, "the file would grow by more than 256 KiB, or the disk is full"},
            BOTH_ROWS},
        {"endless trigger on a score",
            ENDLESS
                + "CREATE TABLE GROWTH(V); CREATE TRIGGER GROW AFTER INSERT ON SCORES "
                  "BEGIN INSERT INTO GROWTH SELECT zeroblob(4000) FROM ENDLESS; END;",
            "abc", {STOPPED, "the file would grow by more than 256 KiB, or the disk is full"},
            BOTH_ROWS},
        {"trigger that counts without end",
            ENDLESS + "CREATE TRIGGER SPIN AFTER INSERT ON SCORES BEGIN SELECT count(*) FROM ENDLESS; END;", "abc",
            {STOPPED, OVER_TIME + "2250 ms"}, BOTH_ROWS},
        {"view yielding huge values",
            ENDLESS
                + "DROP TABLE PLAYERS; "
                  "CREATE VIEW PLAYERS AS SELECT I AS ID, hex(zeroblob(50000000)) AS NAME FROM ENDLESS;",
            "new", {TOO_BIG}, {}},
        {"views nested sixty deep", nestedViews(), "new",
            {STOPPED, OVER_MEMORY}, {}},
        {"view of a 200 KB statement",
            "DROP TABLE PLAYERS; CREATE VIEW PLAYERS AS SELECT 1 AS ID, '" + std::string(200'000, 'x') + "' AS NAME;",
            "new", {TOO_BIG}, {}},
        // Sorting rows without end fills the temporary store, which stays in memory.
        {"endless sort in place of PLAYERS",
            ENDLESS
                + "DROP TABLE PLAYERS; CREATE VIEW PLAYERS AS SELECT I AS ID, 'abc' AS NAME FROM ENDLESS ORDER BY I DESC;",
            "new", {STOPPED}, {}},
    };
    return files;
}
