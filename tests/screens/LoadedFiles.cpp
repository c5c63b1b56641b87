#include "LoadedFiles.h"

#include <SFML/Graphics/Image.hpp>

#include <cstring>

::testing::AssertionResult holdsPicture(const sf::Texture& texture, const std::string& path)
{
    sf::Image file;
    if (!file.loadFromFile(path))
        return ::testing::AssertionFailure() << path << " cannot be read";
    const sf::Image held = texture.copyToImage();
    if (held.getSize() != file.getSize())
        return ::testing::AssertionFailure() << "the texture is " << held.getSize().x << " x " << held.getSize().y
                                             << ", " << path << " is " << file.getSize().x << " x " << file.getSize().y;
    const std::size_t bytes = 4u * file.getSize().x * file.getSize().y;
    if (std::memcmp(held.getPixelsPtr(), file.getPixelsPtr(), bytes) != 0)
        return ::testing::AssertionFailure() << "the texture is another picture than " << path;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult holdsFont(const sf::Font& font, const std::string& path)
{
    sf::Font file;
    if (!file.loadFromFile(path))
        return ::testing::AssertionFailure() << path << " cannot be read";
    if (font.getInfo().family.empty() || font.getInfo().family != file.getInfo().family)
        return ::testing::AssertionFailure() << "the font is \"" << font.getInfo().family << "\", not that of " << path;
    return ::testing::AssertionSuccess();
}
