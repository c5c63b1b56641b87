#include "platform/DrawPicture.h"

bool hasPicture(const sf::Texture& texture)
{
    return texture.getSize().x > 0;
}

void drawPicture(sf::RenderTarget& target, const sf::Sprite& sprite)
{
    const sf::Texture* texture = sprite.getTexture();
    if (texture != nullptr && hasPicture(*texture))
        target.draw(sprite, sf::RenderStates::Default);
}
