#include "GameFixture.h"

#include <SFML/Graphics/RenderTexture.hpp>

namespace {

sf::Image region(const sf::Image& picture, sf::Vector2f centre)
{
    sf::Image part;
    part.create(16, 16);
    part.copy(picture, 0, 0,
              sf::IntRect(static_cast<int>(centre.x) - 8, static_cast<int>(centre.y) - 8, 16, 16));
    return part;
}

bool same(const sf::Image& a, const sf::Image& b)
{
    for (unsigned int y = 0; y < 16; ++y)
        for (unsigned int x = 0; x < 16; ++x)
            if (a.getPixel(x, y) != b.getPixel(x, y))
                return false;
    return true;
}

void place(Ghost& ghost, sf::Vector2f at)
{
    ghost.bodySprite.setPosition(at);
    ghost.eyesSprite.setPosition(at);
}

} // namespace

// The play picture stacks the maze, the ghosts, the fruits and, on top, the character.
TEST_F(GameFixture, ThePlayPicturePutsGhostsOverTheMazeAndTheCharacterOverAll)
{
    game->state = GameState::MainMenu;
    game->changeState(*window);
    Level& level = game->level;
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(448, 640));
    const auto shot = [&] {
        level.drawScene(target, 0.0f);
        target.display();
        return target.getTexture().copyToImage();
    };

    const sf::Vector2f onPellet(152.0f, 408.0f);
    const sf::Vector2f onEmpty(232.0f, 408.0f);
    ASSERT_EQ(level.maze.grid[23 * 28 + 9], Pellet);
    ASSERT_EQ(level.maze.grid[23 * 28 + 14], Empty);
    Ghost& ghost = level.ghosts.ghosts[0];
    place(ghost, onEmpty);
    const sf::Image ghostAlone = region(shot(), onEmpty);
    place(ghost, onPellet);
    EXPECT_TRUE(same(region(shot(), onPellet), ghostAlone)) << "the pellet shows through the ghost";

    const sf::Vector2f character = level.player.sprite.getPosition();
    place(ghost, sf::Vector2f(-100.0f, -100.0f));
    const sf::Image characterAlone = region(shot(), character);
    ASSERT_NE(characterAlone.getPixel(8, 8), sf::Color::Black);
    place(ghost, character);
    level.fruit1.sprite.setPosition(character);
    EXPECT_EQ(region(shot(), character).getPixel(8, 8), characterAlone.getPixel(8, 8))
        << "the character is drawn under a ghost or a fruit";
}
