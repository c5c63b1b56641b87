#pragma once

#include "storage/ResultRow.h"

#include <string>
#include <vector>

using Table = std::vector<std::vector<std::string>>;

// Reads the score file of the working folder through a connection of its own; NULL reads "NULL".
Table queryScoreFile(const std::string& sql);

// Runs statements on the score file, creating it if needed, through a connection of its
// own; fails the test on error.
void runOnScoreFile(const std::string& sql);

// One finished game, as the high-score screen records it; returns the table rows.
std::vector<ResultRow> playGame(int score, const std::string& name);

// The listed rows as "NAME: SCORE" lines.
std::vector<std::string> tableLines(const std::vector<ResultRow>& rows);

// The debug lines that are not the message "SQL error: ".
std::vector<std::string> withoutErrorHeads(const std::vector<std::string>& lines);
