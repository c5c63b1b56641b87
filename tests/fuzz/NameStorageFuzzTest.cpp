// Every name the entry accepts, stored and read back byte for byte.

#include "FuzzSeed.h"

#include "storage/ScoreDatabase.h"
#include "support/DebugCapture.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int NAMES = 100;

// A character the name entry accepts: from 1 to 127, and not Backspace, Enter or space.
char nameCharacter(std::mt19937_64& random)
{
    for (;;) {
        const int code = std::uniform_int_distribution<int>(1, 127)(random);
        if (code != 8 && code != 13 && code != 32)
            return static_cast<char>(code);
    }
}

struct StoredGame {
    std::string name;
    std::string score;
};

// The newest score row and its player's name, read with a connection of the test's own.
StoredGame newestGame()
{
    sqlite3* db = nullptr;
    sqlite3_open_v2("Database/highscores.db", &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT PLAYERS.NAME, SCORES.SCORE FROM SCORES JOIN PLAYERS ON PLAYERS.ID = SCORES.PID "
                       "ORDER BY SCORES.ID DESC LIMIT 1",
                       -1, &statement, nullptr);
    StoredGame game;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* name = static_cast<const char*>(sqlite3_column_blob(statement, 0));
        game.name.assign(name, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
        game.score = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return game;
}

int playerCount()
{
    sqlite3* db = nullptr;
    sqlite3_open_v2("Database/highscores.db", &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM PLAYERS", -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

std::string printable(const std::string& name)
{
    std::string codes;
    for (const char c : name)
        codes += std::to_string(static_cast<int>(static_cast<unsigned char>(c))) + " ";
    return "codes " + codes;
}

} // namespace

TEST(NameStorageFuzz, EveryAcceptedNameIsStoredAsTyped)
{
    const std::uint64_t seed = fuzzSeed();
    std::mt19937_64 random(seed);
    ScratchFolder folder;
    DebugCapture debug;
    ScoreDatabase database;
    for (int i = 0; i < NAMES; ++i) {
        // Some names come back, so a stored player is also found again.
        std::string name;
        for (int k = 0; k < 3; ++k)
            name += nameCharacter(random);
        if (i > 0 && std::uniform_int_distribution<int>(0, 3)(random) == 0)
            name = std::string("a") + name[1] + "c";
        const int score = std::uniform_int_distribution<int>(0, 99'999)(random);
        database.storeScore(score, name);
        database.close();
        const StoredGame stored = newestGame();
        ASSERT_EQ(stored.name, name) << "seed " << seed << ", name " << i << " (" << printable(name) << ")";
        ASSERT_EQ(stored.score, std::to_string(score)) << "seed " << seed << ", name " << i << " ("
                                                       << printable(name) << ")";
    }
    EXPECT_TRUE(debug.pieces.empty());
}

// The name entry drops the code 0, since a listing ends a name at that byte. A name that
// holds one all the same is stored whole but cannot be found again, so the game leaves the
// file as it was rather than a player without a score.
TEST(NameStorageFuzz, NameWithANulCharacterLeavesTheFileAsItWas)
{
    ScratchFolder folder;
    ScoreDatabase database;
    database.storeScore(500, "abc");
    database.close();
    const StoredGame before = newestGame();
    for (const std::string& name : {std::string("\0ab", 3), std::string("a\0b", 3), std::string("ab\0", 3)}) {
        DebugCapture debug;
        database.storeScore(700, name);
        database.close();
        EXPECT_EQ(debug.lines(), (std::vector<std::string>{"Score not stored:", "the new player is not listed"}))
            << printable(name);
        const StoredGame stored = newestGame();
        EXPECT_EQ(stored.name, before.name) << printable(name);
        EXPECT_EQ(stored.score, before.score) << printable(name);
        EXPECT_EQ(playerCount(), 2) << printable(name);
    }
}
