#pragma once

#include <string>
#include <vector>

// A score file handed over by someone else: the game's own file with its schema changed so
// that the game's statements never finish, or need more time, memory or disk than a
// storing may take.
struct HostileFile {
    const char* what;
    // Run on a file the game made (players zyx and abc, scores 1 and 500) through a
    // connection of its own.
    std::string sql;
    // Typed at game over: a new name makes the game insert a player too.
    std::string name;
    // The beginnings of the diagnostic lines that say why the storing stopped, in order.
    std::vector<std::string> why;
    // What the table shows afterwards.
    std::vector<std::string> table;
};

const std::vector<HostileFile>& hostileFiles();
