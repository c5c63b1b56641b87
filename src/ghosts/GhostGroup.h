#pragma once

#include "ghosts/Ghost.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstdint>

class Maze;
class Player;

// The four ghosts and what they share: the scatter and chase schedule, the flashing of
// frightened ghosts, and their sounds. It lives as long as the program.
class GhostGroup {
public:
    std::array<Ghost, 4> ghosts;
    float phaseTimer = 0.0f;
    std::array<float, 4> scatterDurations{};
    std::array<float, 3> chaseDurations{};
    float flashTimer = 0.25f;
    std::int32_t phaseIndex = 0;
    bool flashOn = false;
    sf::Music deathMusic;
    sf::Sound eatGhostSound;
    sf::SoundBuffer eatGhostBuffer;

    void setup(const std::array<sf::Vector2f, 4>& ghostStarts, std::int32_t levelNumber);
    void update(const Maze& maze, Player& player, std::int32_t levelNumber, float dt);
    void draw(sf::RenderTarget& window, float dt);
    void checkCollision(Player& player, int i);
};
