// Damaged score files: garbage, valid files with random bytes overwritten, truncated
// files. Storing a game and showing the table must go on without a crash or an exception.

#include "FuzzSeed.h"

#include "screens/HighScoreScreen.h"
#include "storage/ScoreDatabase.h"
#include "support/DebugCapture.h"
#include "support/Display.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int CASES = 1500;
const char* const SCORE_FILE = "Database/highscores.db";

using Bytes = std::vector<char>;

Bytes readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const char* path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int uniform(std::mt19937_64& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

char randomByte(std::mt19937_64& random)
{
    return static_cast<char>(uniform(random, 0, 255));
}

// A file with scores of several players, as the game leaves it.
Bytes validFile()
{
    ScoreDatabase database;
    const std::vector<std::string> names{"abc", "d'e", "f\"g", "abc", "h;i", "zyx", "ABC"};
    int score = 120;
    for (const std::string& name : names) {
        database.storeScore(score, name);
        database.close();
        score = score * 3 % 10007;
    }
    Bytes bytes = readFile(SCORE_FILE);
    std::filesystem::remove(SCORE_FILE);
    return bytes;
}

void overwrite(Bytes& bytes, std::mt19937_64& random)
{
    if (bytes.empty())
        return;
    const int count = uniform(random, 1, 32);
    for (int i = 0; i < count; ++i) {
        // Half of the bytes hit the 100-byte file header, where SQLite reads its layout.
        const int end = uniform(random, 0, 1) == 0 ? std::min<int>(100, static_cast<int>(bytes.size()))
                                                    : static_cast<int>(bytes.size());
        bytes[static_cast<std::size_t>(uniform(random, 0, end - 1))] = randomByte(random);
    }
}

void truncate(Bytes& bytes, std::mt19937_64& random)
{
    bytes.resize(static_cast<std::size_t>(uniform(random, 0, static_cast<int>(bytes.size()) - 1)));
}

Bytes damagedFile(const Bytes& valid, int kind, std::mt19937_64& random)
{
    Bytes bytes;
    switch (kind) {
    case 0: {
        bytes.resize(static_cast<std::size_t>(uniform(random, 0, 40'000)));
        for (char& byte : bytes)
            byte = randomByte(random);
        // Half of them claim to be a database.
        const std::string header("SQLite format 3", 16);
        if (uniform(random, 0, 1) == 0 && bytes.size() >= header.size())
            std::copy(header.begin(), header.end(), bytes.begin());
        break;
    }
    case 1:
        bytes = valid;
        overwrite(bytes, random);
        break;
    case 2:
        bytes = valid;
        truncate(bytes, random);
        break;
    default:
        bytes = valid;
        truncate(bytes, random);
        overwrite(bytes, random);
        break;
    }
    return bytes;
}

} // namespace

TEST(DatabaseFuzz, DamagedScoreFilesNeverCrashOrThrowTheStorageSequence)
{
    const std::uint64_t seed = fuzzSeed();
    // A crash leaves no failure message, so the seed is known beforehand.
    std::cout << "database fuzz seed " << seed << " (replay with GULPO_FUZZ_SEED=" << seed << ")\n";
    std::mt19937_64 random(seed);
    ScratchFolder folder;
    DebugCapture debug;
    const Bytes valid = validFile();
    ASSERT_GT(valid.size(), 1000u);
    // Both live as long as the game does, across all the games of a run.
    ScoreDatabase database;
    // The screen holds textures, which need a display; without one only storage runs.
    const bool withScreen = displayAvailable();
    auto screen = withScreen ? std::make_unique<HighScoreScreen>() : nullptr;

    int reported = 0;
    for (int i = 0; i < CASES; ++i) {
        const std::size_t piecesBefore = debug.pieces.size();
        const int kind = i % 4;
        writeFile(SCORE_FILE, damagedFile(valid, kind, random));
        std::filesystem::remove("Database/highscores.db-journal");
        const int score = uniform(random, -1000, 1'000'000);
        const std::string context = "seed " + std::to_string(seed) + ", case " + std::to_string(i);
        if (uniform(random, 0, 1) == 0 || !withScreen) {
            EXPECT_NO_THROW({
                database.storeScore(score, "q'z");
                database.close();
            }) << context;
            EXPECT_EQ(database.db, nullptr) << context;
            EXPECT_LE(database.rows.size(), 10u) << context;
        } else {
            EXPECT_NO_THROW(screen->setup(score, "q'z")) << context;
            EXPECT_EQ(screen->database.db, nullptr) << context;
            EXPECT_LE(screen->database.rows.size(), 10u) << context;
        }
        reported += debug.pieces.size() > piecesBefore ? 1 : 0;
        if (HasFailure())
            break;
    }
    std::cout << reported << " of " << CASES << " damaged files made the storage report a failure\n";
    // The storage half has run; the screen half could not.
    if (!withScreen)
        ADD_FAILURE() << missingDisplayMessage();
    // Most damage must be noticed, or the files were hardly damaged at all.
    EXPECT_GT(reported, CASES / 4);
}
