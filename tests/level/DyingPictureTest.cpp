#include "LevelFixture.h"

#include <SFML/Graphics/RenderTexture.hpp>

namespace {

int litPixels(const sf::Image& picture, unsigned int left, unsigned int top, unsigned int width, unsigned int height)
{
    int lit = 0;
    for (unsigned int y = top; y < top + height; ++y)
        for (unsigned int x = left; x < left + width; ++x)
            lit += picture.getPixel(x, y) == sf::Color::Black ? 0 : 1;
    return lit;
}

} // namespace

// While the character dies the window shows only its dying animation on black: no maze,
// no ghosts, no fruits, no HUD and no life icons. The dying sheet is missing here, so
// the whole picture must be black then.
TEST_F(LevelTest, WhileDyingOnlyTheDyingCharacterIsDrawn)
{
    std::filesystem::copy_file(ScratchFolder::runFolder() / "Assets/Sprites/Map.png", "Assets/Sprites/Map.png");
    level->setup();
    sf::RenderTexture target;
    ASSERT_TRUE(target.create(448, 640));

    for (bool dying : {false, true}) {
        player().dying = dying;
        level->drawScene(target, 0.001f);
        target.display();
        const sf::Image picture = target.getTexture().copyToImage();
        const int hud = litPixels(picture, 0, 0, 448, 32);
        const int maze = litPixels(picture, 0, 32, 448, 496);
        const int icons = litPixels(picture, 0, 528, 448, 112);
        if (dying) {
            EXPECT_EQ(hud + maze + icons, 0) << "HUD " << hud << ", maze " << maze << ", icons " << icons;
        } else {
            EXPECT_GT(hud, 0);
            EXPECT_GT(maze, 0);
            EXPECT_GT(icons, 0);
        }
    }
}
