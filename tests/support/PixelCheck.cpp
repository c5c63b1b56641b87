#include "support/PixelCheck.h"

#include <SFML/Graphics/RenderTexture.hpp>

#include <algorithm>
#include <cstdlib>

namespace pixelcheck {

namespace {

constexpr unsigned int WINDOW_WIDTH = 448;
constexpr unsigned int WINDOW_HEIGHT = 640;
constexpr std::size_t MOST_REPORTED = 8;

sf::IntRect clipped(const sf::Image& image, sf::IntRect area)
{
    const int width = static_cast<int>(image.getSize().x);
    const int height = static_cast<int>(image.getSize().y);
    const int left = std::max(area.left, 0);
    const int top = std::max(area.top, 0);
    const int right = std::min(area.left + area.width, width);
    const int bottom = std::min(area.top + area.height, height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

sf::Color at(const sf::Image& image, int x, int y)
{
    return image.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y));
}

} // namespace

sf::Image render(const std::vector<const sf::Drawable*>& drawables, sf::Color background)
{
    sf::RenderTexture target;
    target.create(WINDOW_WIDTH, WINDOW_HEIGHT);
    target.clear(background);
    for (const sf::Drawable* drawable : drawables)
        target.draw(*drawable);
    target.display();
    return target.getTexture().copyToImage();
}

std::vector<std::string> blendedPixels(const sf::Image& image, sf::IntRect area, sf::Color background,
                                       sf::Color ink, int tolerance)
{
    auto near = [tolerance](sf::Color a, sf::Color b) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance
            && std::abs(a.a - b.a) <= tolerance;
    };
    std::vector<std::string> found;
    const sf::IntRect box = clipped(image, area);
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x) {
            const sf::Color pixel = at(image, x, y);
            if (near(pixel, background) || near(pixel, ink) || found.size() >= MOST_REPORTED)
                continue;
            found.push_back(std::to_string(x) + "," + std::to_string(y) + "=" + std::to_string(pixel.r) + ","
                            + std::to_string(pixel.g) + "," + std::to_string(pixel.b));
        }
    return found;
}

int inkPixels(const sf::Image& image, sf::IntRect area, sf::Color ink)
{
    int count = 0;
    const sf::IntRect box = clipped(image, area);
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x)
            count += at(image, x, y) == ink ? 1 : 0;
    return count;
}

std::vector<std::string> unevenRuns(const sf::Image& image, sf::IntRect area, int across, int down)
{
    std::vector<std::string> found;
    const sf::IntRect box = clipped(image, area);
    auto report = [&](const std::string& what) {
        if (found.size() < MOST_REPORTED)
            found.push_back(what);
    };
    for (int y = box.top; y < box.top + box.height; ++y) {
        int start = box.left;
        for (int x = box.left + 1; x <= box.left + box.width; ++x)
            if (x == box.left + box.width || at(image, x, y) != at(image, start, y)) {
                if ((x - start) % across != 0)
                    report("row " + std::to_string(y) + " from x " + std::to_string(start) + ", length "
                           + std::to_string(x - start));
                start = x;
            }
    }
    for (int x = box.left; x < box.left + box.width; ++x) {
        int start = box.top;
        for (int y = box.top + 1; y <= box.top + box.height; ++y)
            if (y == box.top + box.height || at(image, x, y) != at(image, x, start)) {
                if ((y - start) % down != 0)
                    report("column " + std::to_string(x) + " from y " + std::to_string(start) + ", length "
                           + std::to_string(y - start));
                start = y;
            }
    }
    return found;
}

} // namespace pixelcheck
