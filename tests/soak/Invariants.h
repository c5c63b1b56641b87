#pragma once

#include <string>

class Level;

// What must hold after every frame of play. Keeps the previous frame's counters of the
// running game; a new game is announced with startGame.
class Invariants {
public:
    void startGame(const Level& level);
    // Empty when everything holds, otherwise the first broken rule.
    std::string check(const Level& level);

private:
    std::string checkActors(const Level& level) const;
    std::string checkCounters(const Level& level);

    int lastLives = 3;
    int lastScore = 0;
    int lastLevel = 1;
    // Edible tiles of a full maze, counted right after the game's first setup.
    int fullMaze = 0;
};

int edibleTiles(const Level& level);
