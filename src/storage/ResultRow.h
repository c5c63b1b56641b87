#pragma once

#include <string>
#include <utility>
#include <vector>

// One result row as (column name, value as text) pairs, in column order; NULL is "NULL".
using ResultRow = std::vector<std::pair<std::string, std::string>>;
