// Score files handed over by someone else, made to hang the game, fill its memory or the
// disk. Each storing must reach the table in about the time a long lock costs, leave the
// file as it was, stay within its memory, and say why it stopped.

#include "FileQuery.h"
#include "HostileFiles.h"
#include "LockHolder.h"

#include "storage/ScoreDatabase.h"
#include "support/DebugCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

const char* const SCORE_FILE = "Database/highscores.db";

// Far above the budget, far below a hang.
const std::chrono::seconds DOES_NOT_HANG{10};

std::string fileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Whether the lines hold lines that begin with these, in this order, others between them allowed.
bool holdsInOrder(const Lines& lines, const Lines& wanted)
{
    auto from = lines.begin();
    for (const std::string& start : wanted) {
        from = std::find_if(from, lines.end(), [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
        if (from == lines.end())
            return false;
        ++from;
    }
    return true;
}

double seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

long long peakResidentKiB()
{
#ifdef _WIN32
    return -1;
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
#endif
}

// The largest size the score file reaches while it is watched: a rolled-back storing
// leaves no trace of how far it grew.
class SizeWatch {
public:
    SizeWatch()
        : thread([this] {
            while (!done) {
                std::error_code error;
                const std::uintmax_t size = fs::file_size(SCORE_FILE, error);
                if (!error && size > largest)
                    largest = size;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        })
    {
    }
    ~SizeWatch() { stop(); }
    SizeWatch(const SizeWatch&) = delete;
    SizeWatch& operator=(const SizeWatch&) = delete;

    std::uintmax_t stop()
    {
        done = true;
        if (thread.joinable())
            thread.join();
        return largest;
    }

private:
    std::atomic<bool> done{false};
    std::uintmax_t largest = 0;
    std::thread thread;
};

} // namespace

TEST(StorageHostileFile, EachStoringReachesTheTableInTimeAndLeavesTheFileAsItWas)
{
    for (const HostileFile& file : hostileFiles()) {
        SCOPED_TRACE(file.what);
        ScratchFolder scratch;
        playGame(500, "abc");
        runOnScoreFile(file.sql);
        const std::string before = fileBytes(SCORE_FILE);

        DebugCapture debug;
        ScoreDatabase database;
        const long long heldBefore = sqlite3_memory_used();
        sqlite3_memory_highwater(1);
        SizeWatch watch;
        const Clock::time_point start = Clock::now();
        EXPECT_NO_THROW(database.storeScore(700, file.name));
        // The storing ended its transaction before the listing: the table shows only what is stored.
        EXPECT_NE(sqlite3_get_autocommit(database.db), 0);
        database.close();
        const Clock::duration took = Clock::now() - start;
        const std::uintmax_t largest = watch.stop();
        const long long sqlitePeak = sqlite3_memory_highwater(1) - heldBefore;

        std::cout << file.what << ": " << seconds(took) << " s to the table, file " << before.size()
                  << " bytes, SQLite peak " << sqlitePeak / 1024 << " KiB, process peak " << peakResidentKiB()
                  << " KiB\n";
        EXPECT_LT(took, DOES_NOT_HANG);
        // Compared whole: the bytes themselves would flood the report.
        EXPECT_TRUE(fileBytes(SCORE_FILE) == before);
        EXPECT_FALSE(fs::exists("Database/highscores.db-journal"));
        EXPECT_LE(largest, before.size() + ScoreDatabase::GROWTH_BYTES);
        EXPECT_LE(sqlitePeak, ScoreDatabase::SQLITE_MEMORY + 1024 * 1024);
        EXPECT_TRUE(holdsInOrder(debug.lines(), file.why)) << testing::PrintToString(debug.lines());
        // A slow machine may spend the listing's time as well: then the table is empty, but
        // it never shows what was not stored.
        const Lines table = tableLines(database.rows);
        EXPECT_TRUE(table == file.table || table.empty()) << testing::PrintToString(table);
    }
#ifndef _WIN32
    // Rows without end, kept, would take gigabytes in this time. AddressSanitizer keeps
    // freed memory in quarantine and adds its shadow, so it gets more room; SQLite's own
    // peak, checked above, is the exact bound in every build.
#ifdef __SANITIZE_ADDRESS__
    constexpr long long RESIDENT_BOUND_KIB = 2048 * 1024;
#else
    constexpr long long RESIDENT_BOUND_KIB = 512 * 1024;
#endif
    EXPECT_LT(peakResidentKiB(), RESIDENT_BOUND_KIB);
#endif
}

// The lock waits are followed through the sleep seam: 1.9 s of them leave the endless work
// of the trigger 0.35 s of real time.
TEST(StorageHostileFile, LockWaitsAndStatementWorkShareOneBudget)
{
    ScratchFolder scratch;
    playGame(500, "abc");
    runOnScoreFile("CREATE VIEW ENDLESS AS WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N) "
                   "SELECT I FROM N; CREATE TRIGGER SPIN AFTER INSERT ON SCORES BEGIN SELECT count(*) FROM ENDLESS; END;");
    const std::string before = fileBytes(SCORE_FILE);
    DebugCapture debug;
    ScoreDatabase database;
    std::chrono::milliseconds waited{0};
    std::optional<LockHolder> lock(std::in_place, std::chrono::minutes(1));
    Clock::time_point letGo;
    database.sleepBeforeRetry = [&](std::chrono::milliseconds pause) {
        waited += pause;
        if (waited >= std::chrono::milliseconds(1900)) {
            lock.reset();
            letGo = Clock::now();
        }
    };
    database.storeScore(700, "abc");
    database.close();
    // Only the work after the lock is timed: where SQLite sleeps between its own tries of
    // the lock (Windows), the waits take real time besides the pauses followed here.
    const Clock::duration worked = Clock::now() - letGo;

    EXPECT_EQ(waited, std::chrono::milliseconds(1900));
    // Two budgets, one for each, would let the work run its own 2 s.
    EXPECT_LT(worked, std::chrono::milliseconds(1500)) << seconds(worked) << " s";
    EXPECT_EQ(debug.lines(), (Lines{"Score storage stopped:", "the score file took more than 2250 ms", "SQL error: ", "interrupted"}));
    EXPECT_EQ(tableLines(database.rows), (Lines{"abc: 500", "zyx: 1"}));
    EXPECT_TRUE(fileBytes(SCORE_FILE) == before);
}

TEST(StorageHostileFile, RowsWithoutEndAreCollectedOnlyUpToTheirBound)
{
    ScratchFolder scratch;
    runOnScoreFile("CREATE VIEW WIDE AS WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N) "
                   "SELECT hex(zeroblob(4000)) AS V FROM N;");
    DebugCapture debug;
    ScoreDatabase database;
    // Time enough for a slow machine to reach the bound of memory first.
    database.lockWaitBudget = std::chrono::minutes(1);
    database.open();
    EXPECT_FALSE(database.execute("SELECT V FROM WIDE"));
    database.close();

    // Rows of 8 000 characters, held up to the bound and no further.
    const std::size_t rowSize = 8000 + 1;
    EXPECT_GT(database.rows.size() * rowSize, ScoreDatabase::ROWS_MEMORY * 9 / 10);
    EXPECT_LE(database.rows.size() * rowSize, ScoreDatabase::ROWS_MEMORY);
    EXPECT_EQ(debug.lines(),
        (Lines{"SQL error: ", "query aborted", "Score listing cut short:", "its rows would take more than 64 MiB"}));
}

TEST(StorageHostileFile, TheConnectionRefusesWhatAFileFromElsewhereMustNotDo)
{
    std::string nested = "1";
    for (int depth = 0; depth < 30; ++depth)
        nested = "abs(" + nested + ")";
    struct Case {
        const char* what;
        std::string sql;
        std::string error;
    };
    const Case cases[] = {
        {"a view calling a table-valued pragma", "SELECT N FROM INSPECT", "unsafe use of virtual table \"pragma_table_info\""},
        {"a rewritten schema", "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = sql",
            "table sqlite_master may not be modified"},
        {"a value longer than the game stores", "SELECT hex(zeroblob(5001))", "string or blob too big"},
        {"a second file", "ATTACH 'other.db' AS OTHER", "too many attached databases - max 0"},
        {"an expression nested deeper than the game's", "SELECT " + nested,
            "Expression tree is too large (maximum depth 20)"},
    };
    ScratchFolder scratch;
    runOnScoreFile("CREATE TABLE T(A); CREATE VIEW INSPECT AS SELECT count(*) AS N FROM pragma_table_info('T');");
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.what);
        DebugCapture debug;
        ScoreDatabase database;
        database.open();
        EXPECT_FALSE(database.execute(refused.sql));
        database.close();
        EXPECT_EQ(debug.lines(), (Lines{"SQL error: ", refused.error}));
    }
}
