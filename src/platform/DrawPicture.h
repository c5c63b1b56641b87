#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

// Whether a texture holds a picture; a file that failed to load leaves it without one.
bool hasPicture(const sf::Texture& texture);

// Draws a sprite only when its texture holds a picture. The library paints a sprite on an
// empty texture as a white box the size of its texture rectangle; a missing file must
// show nothing instead.
void drawPicture(sf::RenderTarget& target, const sf::Sprite& sprite);
