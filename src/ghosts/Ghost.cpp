#include "ghosts/Ghost.h"

#include "maze/Maze.h"
#include "player/Player.h"
#include "player/ProbeTiles.h"

#include <cmath>
#include <cstdlib>

namespace {

// Just above the Door: where a ghost has left the house.
constexpr float HOUSE_EXIT_X = 216.0f;
constexpr float HOUSE_EXIT_Y = 216.0f;
// Inside the house: where eaten eyes are made whole again.
constexpr float HOUSE_CENTRE_X = 216.0f;
constexpr float HOUSE_CENTRE_Y = 264.0f;

struct Point {
    float x;
    float y;
};

// On or beyond the edge of the maze: only ever steered towards.
constexpr Point SCATTER_CORNERS[4] = {{432.0f, 16.0f}, {432.0f, 528.0f}, {0.0f, 16.0f}, {0.0f, 544.0f}};

// Below this distance ghost 3 loses its nerve and makes for its corner.
constexpr double GHOST3_SHY_DISTANCE = 128.0;

Direction reverseOf(Direction d)
{
    return static_cast<Direction>((d + 2) % 4);
}

// The differences stay in single precision; only the squares and the root widen.
double distance(float dx, float dy)
{
    const double sx = static_cast<double>(dx);
    const double sy = static_cast<double>(dy);
    return std::sqrt(sy * sy + sx * sx);
}

} // namespace

void Ghost::setup(float startXValue, float startYValue)
{
    houseMode = index > 0;
    startX = startXValue;
    startY = startYValue;
    targetX = HOUSE_EXIT_X;
    targetY = HOUSE_EXIT_Y;
    direction = Down;
    speed = normalSpeed;
    frightened = false;
    eaten = false;

    bodyTexture.loadFromFile("Assets/Sprites/Ghosts.png");
    bodySprite.setTexture(bodyTexture, false);
    bodySprite.setTextureRect(sf::IntRect(0, 16 * index, 16, 16));
    bodySprite.setPosition(startX, startY);
    const sf::IntRect bodyRect = bodySprite.getTextureRect();
    bodySprite.setOrigin(static_cast<float>(bodyRect.width) / 2.0f,
                         static_cast<float>(bodyRect.height) / 2.0f);

    eyesTexture.loadFromFile("Assets/Sprites/Ghost Eyes.png");
    eyesSprite.setTexture(eyesTexture, false);
    eyesSprite.setTextureRect(sf::IntRect(16 * direction, 0, 16, 16));
    eyesSprite.setPosition(startX, startY);
    const sf::IntRect eyesRect = eyesSprite.getTextureRect();
    eyesSprite.setOrigin(static_cast<float>(eyesRect.width) / 2.0f,
                         static_cast<float>(eyesRect.height) / 2.0f);

    x = bodySprite.getPosition().x;
    y = bodySprite.getPosition().y;
}

void Ghost::update(const Maze& maze, const Player& player, float ghost0X, float ghost0Y, float dt)
{
    const float power = player.powerTimer;
    if (eaten) {
        // Eyes always run home, whatever the power timer says.
        speed = eatenSpeed;
        houseMode = true;
        frightened = false;
        targetX = HOUSE_CENTRE_X;
        targetY = HOUSE_CENTRE_Y;
    } else if (!frightened && power > 0.0f) {
        frightened = true;
        speed = frightenedSpeed;
    } else if (frightened && power == 0.0f) {
        // A timer just below zero still counts as power: the player zeroes it a frame later.
        frightened = false;
        speed = normalSpeed;
    }

    updateTarget(player, ghost0X, ghost0Y);
    chooseDirection(maze, dt);

    const sf::Vector2f next = stepped(x, y, direction, dt * speed);
    x = throughTunnel(next.x);
    y = next.y;

    bodySprite.setPosition(x, y);
    eyesSprite.setPosition(x, y);
}

void Ghost::updateTarget(const Player& player, float ghost0X, float ghost0Y)
{
    if (houseMode) {
        const bool arrived = std::floor(x) == targetX && std::floor(y) == targetY;
        if (!arrived)
            return;
        if (targetX == HOUSE_EXIT_X && targetY == HOUSE_EXIT_Y) {
            houseMode = false;
        } else if (targetX == HOUSE_CENTRE_X && targetY == HOUSE_CENTRE_Y) {
            // Restored, but still in house mode until it is out of the Door.
            targetX = HOUSE_EXIT_X;
            targetY = HOUSE_EXIT_Y;
            eaten = false;
            speed = normalSpeed;
        }
        return;
    }

    const Point corner = SCATTER_CORNERS[index];
    if (mode == Scatter) {
        targetX = corner.x;
        targetY = corner.y;
        return;
    }

    const float px = player.x;
    const float py = player.y;
    Point target{px, py};
    switch (index) {
    case 1: {
        const sf::Vector2f pivot = stepped(px, py, player.direction, 16.0f);
        target = {(pivot.x - ghost0X) + pivot.x, (pivot.y - ghost0Y) + pivot.y};
        break;
    }
    case 2: {
        const sf::Vector2f ahead = stepped(px, py, player.direction, 48.0f);
        target = {ahead.x, ahead.y};
        break;
    }
    case 3:
        if (distance(x - px, y - py) < GHOST3_SHY_DISTANCE)
            target = corner;
        break;
    default:
        break;
    }
    targetX = target.x;
    targetY = target.y;
}

void Ghost::chooseDirection(const Maze& maze, float dt)
{
    const Direction reverse = reverseOf(direction);
    const TileType* grid = maze.grid.data();
    const std::array<bool, 4> blocked = blockedAround(houseMode, x, y, grid);
    const Direction order[4] = {Up, Left, Down, Right};

    if (!frightened) {
        bool found = false;
        Direction best = reverse;
        for (Direction d : order) {
            if (d == reverse || blocked[d])
                continue;
            // Only a strictly nearer way wins, so ties go to the earlier of Up, Left, Down, Right.
            if (!found || distanceAfterStep(best, dt) > distanceAfterStep(d, dt))
                best = d;
            found = true;
        }
        direction = best;
        return;
    }

    int r = std::rand() % 4;
    int open = 0;
    for (Direction d : order) {
        if (d != reverse && !blocked[d])
            ++open;
    }
    if (open == 0) {
        direction = reverse;
        return;
    }
    while (blocked[r] || r == reverse)
        r = std::rand() % 4;
    direction = static_cast<Direction>(r);
}

float Ghost::distanceAfterStep(Direction d, float dt) const
{
    const sf::Vector2f next = stepped(x, y, d, dt * speed);
    return static_cast<float>(distance(next.x - targetX, next.y - targetY));
}
