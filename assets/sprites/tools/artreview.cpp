// Renders the review picture of the game's art:
//   gulpo-artreview <run folder> <output.png>
// Top: the screens as the game lays them out in its 448 x 640 window (the maze drawn by
// the game's own Maze::draw with the actors at their starts, the menu, the tutorial, the
// game-over and high-score screens). Below: every sheet enlarged on a checkerboard, so
// transparent pixels show. Needs a display (OpenGL).

#include "maze/Maze.h"

#include <SFML/Graphics.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The game's window size. Every screen is drawn at this size and set side by side on the canvas.
const sf::Vector2u WINDOW(448, 640);
const sf::Color BACKDROP(34, 34, 44);

// Paths are relative to the run folder that main makes current. A missing file is reported and an
// empty texture returned, so the review still renders with that part blank.
sf::Texture loadTexture(const std::string& name)
{
    sf::Texture texture;
    if (!texture.loadFromFile("Assets/Sprites/" + name))
        std::cerr << "gulpo-artreview: missing " << name << "\n";
    return texture;
}

// The origin is at the rect's centre, so at says where the centre lands and the scale grows about
// it.
sf::Sprite centred(const sf::Texture& texture, sf::IntRect rect, float scale, sf::Vector2f at)
{
    sf::Sprite sprite(texture, rect);
    sprite.setOrigin(static_cast<float>(rect.width) * 0.5f, static_cast<float>(rect.height) * 0.5f);
    sprite.setScale(scale, scale);
    sprite.setPosition(at);
    return sprite;
}

sf::Sprite whole(const sf::Texture& texture, float scale, sf::Vector2f at)
{
    const auto size = texture.getSize();
    return centred(texture, sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)), scale, at);
}

// Text at the font's default character size, then scaled; the position is the top-left of the
// text.
sf::Text text(const sf::Font& font, const std::string& string, sf::Color colour, float scale, sf::Vector2f at)
{
    sf::Text result(string, font);
    result.setFillColor(colour);
    result.setScale(scale, scale);
    result.setPosition(at);
    return result;
}

// The play screen at its start: the maze, the ghosts on their marks, a fruit, the hero
// and its spare lives.
void drawPlay(sf::RenderTarget& target, const sf::Font& font)
{
    // The textures are locals and a sprite only refers to its texture, so every sprite is drawn
    // before this function returns.
    Maze maze;
    maze.load();
    maze.draw(target);
    const sf::Texture ghosts = loadTexture("Ghosts.png");
    const sf::Texture eyes = loadTexture("Ghost Eyes.png");
    const sf::Texture hero = loadTexture("Gulpo.png");
    const sf::Texture fruit = loadTexture("Fruit.png");
    // ghostStarts must hold at least four points. Ghost i takes the 16-pixel cell at column i % 2
    // and row i of the ghost sheet, and the i-th cell across the eyes sheet.
    for (int i = 0; i < 4; ++i) {
        const sf::Vector2f at = maze.ghostStarts[static_cast<std::size_t>(i)];
        target.draw(centred(ghosts, {16 * (i % 2), 16 * i, 16, 16}, 1.f, at));
        target.draw(centred(eyes, {16 * (i % 4), 0, 16, 16}, 1.f, at));
    }
    // A frightened and a flashing ghost in the corridors, to judge them against the maze.
    target.draw(centred(ghosts, {0, 64, 16, 16}, 1.f, {56.f, 120.f}));
    target.draw(centred(ghosts, {16, 80, 16, 16}, 1.f, {392.f, 120.f}));
    target.draw(centred(eyes, {48, 0, 16, 16}, 1.f, {120.f, 488.f}));
    target.draw(centred(fruit, {0, 0, 16, 16}, 1.5f, {230.f, 314.f}));
    target.draw(centred(hero, {48, 48, 16, 16}, 1.f, maze.playerStart));
    // The life icons and the HUD where the level puts them.
    for (int i = 0; i < 3; ++i)
        target.draw(centred(hero, {48, 16, 16, 16}, 1.f, {28.f + 20.f * static_cast<float>(i), 538.f}));
    // HUD text at half the default size, along the top edge.
    target.draw(text(font, "Score: 1230", sf::Color::White, 0.5f, {0.f, 0.f}));
    target.draw(text(font, "Level: 1", sf::Color::White, 0.5f, {250.f, 0.f}));
}

void drawMenu(sf::RenderTarget& target, bool playSelected)
{
    const sf::Texture title = loadTexture("Title.png");
    // Exactly one button shows as selected: Play when playSelected is true, else Quit.
    const sf::Texture play = loadTexture(playSelected ? "PlayButton(selected).png" : "PlayButton(unselected).png");
    const sf::Texture quit = loadTexture(playSelected ? "QuitButton(unselected).png" : "QuitButton(selected).png");
    target.draw(whole(title, 3.f, {224.f, 120.f}));
    target.draw(whole(play, 2.f, {224.f, 320.f}));
    target.draw(whole(quit, 2.f, {224.f, 420.f}));
}

void drawTutorial(sf::RenderTarget& target)
{
    const sf::Texture tutorial = loadTexture("Tutorial.png");
    // The tutorial picture is drawn unscaled from the top-left corner.
    target.draw(sf::Sprite(tutorial));
}

void drawGameOver(sf::RenderTarget& target, const sf::Font& font)
{
    const sf::Texture ghosts = loadTexture("Ghosts.png");
    const sf::Texture eyes = loadTexture("Ghost Eyes.png");
    // The ghost and its eyes share one centre at double size, with the eyes drawn second so they
    // sit on top.
    target.draw(centred(ghosts, {16, 0, 16, 16}, 2.f, {228.f, 90.f}));
    target.draw(centred(eyes, {32, 0, 16, 16}, 2.f, {228.f, 90.f}));
    target.draw(text(font, "GAMEOVER", sf::Color::Red, 0.75f, {140.f, 120.f}));
    target.draw(text(font, "FINAL SCORE:2470", sf::Color::Blue, 0.5f, {130.f, 170.f}));
    target.draw(text(font, "Enter a 3 letter name:", sf::Color::Blue, 0.5f, {70.f, 220.f}));
    target.draw(text(font, "(all spaces must be filled)", sf::Color::Blue, 0.5f, {25.f, 270.f}));
    // The name is stretched by half again in height only, replacing the even scale that text()
    // set.
    sf::Text name = text(font, "A b _", sf::Color::White, 1.f, {150.f, 375.f});
    name.setScale(1.f, 1.5f);
    target.draw(name);
    target.draw(text(font, "Press enter to confirm", sf::Color::Yellow, 0.5f, {60.f, 500.f}));
}

void drawHighScores(sf::RenderTarget& target, const sf::Font& font)
{
    const sf::Texture fruit = loadTexture("fruit.png");
    const sf::Texture next = loadTexture("Continue Button.png");
    target.draw(centred(fruit, {0, 0, 16, 16}, 2.f, {50.f, 115.f}));
    target.draw(centred(fruit, {0, 0, 16, 16}, 2.f, {385.f, 115.f}));
    target.draw(text(font, "HIGHSCORES", sf::Color::White, 1.f, {70.f, 100.f}));
    const std::vector<std::string> rows = {"Ann: 12840", "bob: 9020", "Q7z: 4410", "~!?: 870", "zyx: 1"};
    for (std::size_t i = 0; i < 10; ++i)
        target.draw(text(font, i < rows.size() ? rows[i] : "gu" + std::to_string(i) + ": " + std::to_string(100 - i),
            sf::Color::White, 0.5f, {150.f, 200.f + 25.f * static_cast<float>(i)}));
    target.draw(whole(next, 1.f, {350.f, 600.f}));
}

// A sheet enlarged over a checkerboard, so its transparent parts and cell borders show.
sf::Vector2f drawSheet(sf::RenderTarget& target, const sf::Font& font, const std::string& name, float scale,
    sf::Vector2f at)
{
    // The sheet's texture lives only in this call, so the label, board and sprite are all drawn
    // before it returns.
    const sf::Texture sheet = loadTexture(name);
    const sf::Vector2f size(static_cast<float>(sheet.getSize().x) * scale, static_cast<float>(sheet.getSize().y) * scale);
    target.draw(text(font, name, sf::Color(200, 200, 220), 0.5f, at));
    const sf::Vector2f top(at.x, at.y + 20.f);
    // Each square covers four sheet pixels at any scale. Squares at the right and bottom are cut
    // to the sheet's size, and their shade alternates with column plus row.
    const float square = 4.f * scale;
    sf::RectangleShape check({square, square});
    for (float y = 0; y < size.y; y += square)
        for (float x = 0; x < size.x; x += square) {
            const bool dark = (static_cast<int>(x / square) + static_cast<int>(y / square)) % 2 == 0;
            check.setFillColor(dark ? sf::Color(18, 18, 24) : sf::Color(28, 28, 36));
            check.setSize({std::min(square, size.x - x), std::min(square, size.y - y)});
            check.setPosition(top.x + x, top.y + y);
            target.draw(check);
        }
    sf::Sprite sprite(sheet);
    sprite.setScale(scale, scale);
    sprite.setPosition(top);
    target.draw(sprite);
    // The label may be wider than a small picture; keep neighbours clear of both.
    const float label = 15.f * static_cast<float>(name.size());
    return {std::max(size.x, label), size.y + 20.f};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: gulpo-artreview <run folder> <output.png>\n";
        return 2;
    }
    // Made absolute before the current folder changes, so a relative output path still means the
    // folder the tool started in.
    const std::filesystem::path output = std::filesystem::absolute(argv[2]);
    // From here on the assets load from the run folder's Assets paths.
    std::filesystem::current_path(argv[1]);
    sf::Font font;
    if (!font.loadFromFile("Assets/Fonts/GameFont.ttf"))
        std::cerr << "gulpo-artreview: missing GameFont.ttf\n";

    const float gap = 24.f;
    // Six screens across, with a gap before each and one after the last: 6 * (448 + 24) + 24 =
    // 2856 pixels.
    const unsigned width = static_cast<unsigned>(6.f * (static_cast<float>(WINDOW.x) + gap) + gap);
    const unsigned height = 1300;
    sf::RenderTexture canvas;
    if (!canvas.create(width, height)) {
        std::cerr << "gulpo-artreview: cannot create the canvas\n";
        return 1;
    }
    canvas.clear(BACKDROP);

    // The screens, each in a window-sized picture of its own so it draws as the game does.
    sf::RenderTexture screen;
    // One window-sized target is reused for every screen and cleared to black before each.
    screen.create(WINDOW.x, WINDOW.y);
    const std::vector<std::pair<std::string, int>> screens = {
        {"play", 0}, {"menu, Play highlighted", 1}, {"menu, Quit highlighted", 2}, {"tutorial", 3},
        {"game over", 4}, {"high scores", 5}};
    for (std::size_t i = 0; i < screens.size(); ++i) {
        screen.clear(sf::Color::Black);
        switch (screens[i].second) {
        case 0: drawPlay(screen, font); break;
        case 1: drawMenu(screen, true); break;
        case 2: drawMenu(screen, false); break;
        case 3: drawTutorial(screen); break;
        case 4: drawGameOver(screen, font); break;
        default: drawHighScores(screen, font); break;
        }
        // display() finishes the screen's texture before it is copied onto the canvas.
        screen.display();
        // Screen i starts at 24 + i * 472 across and 40 down, with its name at y 12 above it.
        const sf::Vector2f at(gap + static_cast<float>(i) * (static_cast<float>(WINDOW.x) + gap), 40.f);
        canvas.draw(text(font, screens[i].first, sf::Color(200, 200, 220), 0.5f, {at.x, 12.f}));
        sf::RectangleShape frame{sf::Vector2f(WINDOW)};
        frame.setPosition(at);
        frame.setFillColor(sf::Color::Transparent);
        frame.setOutlineColor(sf::Color(90, 90, 110));
        frame.setOutlineThickness(2.f);
        canvas.draw(frame);
        sf::Sprite shot(screen.getTexture());
        shot.setPosition(at);
        canvas.draw(shot);
    }

    // The sheets, enlarged.
    float y = 40.f + static_cast<float>(WINDOW.y) + gap;
    // The sheets run in a row below the screens, from y 40 + 640 + 24 = 704; each next x adds the
    // width drawSheet reports plus a gap.
    sf::Vector2f used = drawSheet(canvas, font, "Map.png", 4.f, {gap, y});
    float x = gap + used.x + gap;
    used = drawSheet(canvas, font, "Gulpo.png", 4.f, {x, y});
    x += used.x + gap;
    used = drawSheet(canvas, font, "Ghosts.png", 4.f, {x, y});
    x += used.x + gap;
    used = drawSheet(canvas, font, "Ghost Eyes.png", 4.f, {x, y});
    // Fruit.png stacks under Ghost Eyes.png in the same column, and the next column starts a fixed
    // 256 pixels plus a gap further right.
    drawSheet(canvas, font, "Fruit.png", 4.f, {x, y + used.y + gap});
    x += 256.f + gap;
    used = drawSheet(canvas, font, "Title.png", 2.f, {x, y});
    // The title comes first, then the two Play buttons side by side below it, the two Quit buttons
    // below those and the Continue button last.
    const float buttonsY = y + used.y + gap;
    used = drawSheet(canvas, font, "PlayButton(selected).png", 2.f, {x, buttonsY});
    drawSheet(canvas, font, "PlayButton(unselected).png", 2.f, {x + used.x + gap, buttonsY});
    const float quitY = buttonsY + used.y + gap;
    used = drawSheet(canvas, font, "QuitButton(selected).png", 2.f, {x, quitY});
    drawSheet(canvas, font, "QuitButton(unselected).png", 2.f, {x + used.x + gap, quitY});
    drawSheet(canvas, font, "Continue Button.png", 2.f, {x, quitY + used.y + gap});

    // A second block starts a fixed 212 pixels plus a gap below the sheet row, with the death
    // sheet at the left edge.
    float y2 = y + 192.f + 20.f + gap;
    used = drawSheet(canvas, font, "Gulpo Death.png", 4.f, {gap, y2});
    y2 += used.y + gap;
    // The font at the game's size, every printable character.
    std::string all;
    // Every printable ASCII character from 32 to 126, broken after 63 and 95 into lines of 32, 32
    // and 31.
    for (char c = 32; c < 127; ++c) {
        all += c;
        if ((c - 31) % 32 == 0)
            all += '\n';
    }
    canvas.draw(text(font, "GameFont.ttf at size 30", sf::Color(200, 200, 220), 0.5f, {gap, y2}));
    canvas.draw(text(font, all, sf::Color::White, 1.f, {gap, y2 + 20.f}));

    // display() finishes the canvas before its texture is copied to an image and saved.
    canvas.display();
    if (!canvas.getTexture().copyToImage().saveToFile(output.string())) {
        std::cerr << "gulpo-artreview: cannot write " << output << "\n";
        return 1;
    }
    std::cout << "review picture: " << output.string() << "\n";
    return 0;
}
