#include "ghosts/GhostGroup.h"

#include "platform/DrawPicture.h"

void GhostGroup::draw(sf::RenderTarget& window, float dt)
{
    for (Ghost& ghost : ghosts) {
        // The timer is reloaded in the frame it is found spent, without taking dt off.
        if (ghost.animationTimer <= 0.0f) {
            ghost.animationTimer = 0.25f;
            ghost.animationFrame = ghost.animationFrame == 1 ? 0 : ghost.animationFrame + 1;
        } else {
            ghost.animationTimer -= dt;
        }

        const int column = 16 * ghost.animationFrame;
        if (ghost.frightened) {
            ghost.bodySprite.setTextureRect(sf::IntRect(column, flashOn ? 80 : 64, 16, 16));
            drawPicture(window, ghost.bodySprite);
        } else if (ghost.eaten) {
            ghost.eyesSprite.setTextureRect(sf::IntRect(16 * ghost.direction, 0, 16, 16));
            drawPicture(window, ghost.eyesSprite);
        } else {
            ghost.eyesSprite.setTextureRect(sf::IntRect(16 * ghost.direction, 0, 16, 16));
            ghost.bodySprite.setTextureRect(sf::IntRect(column, 16 * ghost.index, 16, 16));
            drawPicture(window, ghost.bodySprite);
            drawPicture(window, ghost.eyesSprite);
        }
    }
}
