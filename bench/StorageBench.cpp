// The storage sequence of a finished game (open, tables, player, score, ten best, close)
// on tables of 10, 1 000 and 100 000 scores, and beside another copy of the game that
// holds the file locked throughout (the wait is the game-over-to-table pause).

#include "BenchSupport.h"

#include "platform/DebugOutput.h"
#include "storage/ScoreDatabase.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

const char* const SCORE_FILE = "Database/highscores.db";

// The n-th distinct three-character name of printable characters.
std::string nameNumber(long n)
{
    std::string name;
    for (int k = 0; k < 3; ++k) {
        name += static_cast<char>('!' + n % 94);
        n /= 94;
    }
    return name;
}

// A score file with that many scores spread over that many players, made once per size.
fs::path scoreFile(long scores, long players)
{
    static std::map<std::pair<long, long>, fs::path> made;
    const auto key = std::make_pair(scores, players);
    if (made.count(key) != 0)
        return made[key];

    fs::remove(SCORE_FILE);
    {
        // The game itself creates the tables and the seed rows.
        ScoreDatabase database;
        database.storeScore(1, "zyx");
        database.close();
    }
    sqlite3* db = nullptr;
    sqlite3_open(SCORE_FILE, &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* player = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO PLAYERS (NAME) VALUES (?)", -1, &player, nullptr);
    for (long i = 1; i < players; ++i) {
        const std::string name = nameNumber(i);
        sqlite3_bind_text(player, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(player);
        sqlite3_reset(player);
    }
    sqlite3_finalize(player);
    sqlite3_stmt* score = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO SCORES (PID, SCORE) VALUES (?, ?)", -1, &score, nullptr);
    std::mt19937 random(7);
    // The first game above stored two scores already.
    for (long i = 2; i < scores; ++i) {
        sqlite3_bind_int64(score, 1, 1 + i % players);
        sqlite3_bind_text(score, 2, std::to_string(random() % 100000).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(score);
        sqlite3_reset(score);
    }
    sqlite3_finalize(score);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    const fs::path kept = fs::path("Database") / ("template-" + std::to_string(scores) + "-" + std::to_string(players));
    fs::rename(SCORE_FILE, kept);
    made[key] = kept;
    return kept;
}

void StorageSequence(benchmark::State& state)
{
    const fs::path file = scoreFile(state.range(0), state.range(1));
    ScoreDatabase database;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(file, SCORE_FILE, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        // A new player: the sequence reads the player list twice and inserts twice.
        database.storeScore(12340, "new");
        database.close();
    }
    state.SetLabel(std::to_string(state.range(0)) + " scores, " + std::to_string(state.range(1)) + " players");
}

void StorageBesideALock(benchmark::State& state)
{
    const fs::path file = scoreFile(10, 10);
    ScoreDatabase database;
    // Every game reports the lock; the figures are what counts here.
    DebugOutput::setSink([](const std::string&) {});
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(file, SCORE_FILE, fs::copy_options::overwrite_existing);
        sqlite3* other = nullptr;
        sqlite3_open(SCORE_FILE, &other);
        sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        database.storeScore(12340, "new");
        database.close();
        state.PauseTiming();
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        state.ResumeTiming();
    }
    DebugOutput::setSink(nullptr);
    state.SetLabel("lock held throughout; target about 2 s");
}

} // namespace

BENCHMARK(StorageBesideALock)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(StorageSequence)
    ->Args({10, 10})
    ->Args({1000, 100})
    ->Args({1000, 1000})
    ->Args({100000, 1000})
    ->Args({100000, 100000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
