#include "KeyDriver.h"

#include "level/Level.h"
#include "support/KeyScript.h"

#include <array>
#include <cmath>

namespace {

const std::array<sf::Keyboard::Key, 4> ARROWS = {sf::Keyboard::Up, sf::Keyboard::Left, sf::Keyboard::Down,
                                                 sf::Keyboard::Right};

} // namespace

void KeyDriver::startGame()
{
    // Weights of random arrows, idle and seeker spans in this game.
    static const std::array<std::array<double, 3>, 3> TEMPERAMENTS = {{
        {0.70, 0.20, 0.10},
        {0.30, 0.65, 0.05},
        {0.02, 0.0, 0.98},
    }};
    const auto& weights = TEMPERAMENTS[std::uniform_int_distribution<std::size_t>(0, 2)(random)];
    temperament = std::discrete_distribution<int>(weights.begin(), weights.end());
    spanLeft = 0.0f;
}

void KeyDriver::startSpan(KeyScript& keys)
{
    mode = static_cast<Mode>(temperament(random));
    // From a tap to a few seconds of game time, log-uniform.
    spanLeft = std::exp(std::uniform_real_distribution<float>(std::log(0.02f), std::log(4.0f))(random));
    keys.releaseAll();
    if (mode != Mode::RandomArrows)
        return;
    // Mostly one arrow, sometimes several at once.
    const int count = std::uniform_int_distribution<int>(1, 6)(random) <= 4 ? 1
        : std::uniform_int_distribution<int>(2, 4)(random);
    for (int i = 0; i < count; ++i)
        keys.press(ARROWS[std::uniform_int_distribution<std::size_t>(0, 3)(random)]);
}

void KeyDriver::drive(const Level& level, KeyScript& keys, float dt)
{
    spanLeft -= dt;
    if (spanLeft <= 0.0f)
        startSpan(keys);
    if (mode != Mode::Seeker)
        return;
    keys.releaseAll();
    if (const auto arrow = seeker.choose(level))
        keys.press(ARROWS[static_cast<std::size_t>(*arrow)]);
}
