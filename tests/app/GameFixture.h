#pragma once

#include "app/Game.h"
#include "support/Display.h"
#include "support/KeyScript.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A Game with a real window under the test's X server, in a scratch game folder.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        GULPO_REQUIRE_DISPLAY();
        folder = std::make_unique<ScratchFolder>();
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(448, 640, 32), "Gulpo", sf::Style::Close);
        game = std::make_unique<Game>();
    }

    void TearDown() override
    {
        game.reset();
        window.reset();
        folder.reset();
    }

    // One frame of the game's own loop, with these events ahead of the window's queue.
    void frame(const std::vector<sf::Event>& events, float dt = 0.001f)
    {
        for (const sf::Event& event : events)
            game->handleEvent(event, *window);
        game->frame(*window, dt);
    }

    static sf::Event keyPressed(sf::Keyboard::Key code)
    {
        sf::Event event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = code;
        return event;
    }

    static sf::Event textEntered(sf::Uint32 unicode)
    {
        sf::Event event{};
        event.type = sf::Event::TextEntered;
        event.text.unicode = unicode;
        return event;
    }

    static sf::Event closed()
    {
        sf::Event event{};
        event.type = sf::Event::Closed;
        return event;
    }

    // Leaves the tutorial the way a player does: a key press while Enter is held.
    void enterMenu()
    {
        keys.press(sf::Keyboard::Enter);
        frame({keyPressed(sf::Keyboard::Enter)});
        keys.release(sf::Keyboard::Enter);
    }

    KeyScript keys;
    std::unique_ptr<ScratchFolder> folder;
    std::unique_ptr<sf::RenderWindow> window;
    std::unique_ptr<Game> game;
};
