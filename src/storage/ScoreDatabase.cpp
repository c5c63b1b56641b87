#include "storage/ScoreDatabase.h"

#include <sqlite3.h>

void ScoreDatabase::open()
{
}

bool ScoreDatabase::execute(const std::string& sql)
{
    (void)sql;
    return false;
}

bool ScoreDatabase::insertPlayer(const std::string& name)
{
    (void)name;
    return false;
}

int ScoreDatabase::getInt(unsigned rowIndex, const std::string& column) const
{
    (void)rowIndex;
    (void)column;
    return 0;
}

void ScoreDatabase::close()
{
}

void ScoreDatabase::storeScore(int score, const std::string& playerName)
{
    (void)score;
    (void)playerName;
}

int ScoreDatabase::collectRow(void* user, int count, char** values, char** names)
{
    (void)user;
    (void)count;
    (void)values;
    (void)names;
    return 0;
}
