#include "platform/KeyInput.h"

#include <utility>

bool KeyInput::isPressed(sf::Keyboard::Key key)
{
    Reader& scripted = reader();
    if (scripted)
        return scripted(key);
    return sf::Keyboard::isKeyPressed(key);
}

void KeyInput::setReader(Reader newReader)
{
    reader() = std::move(newReader);
}

KeyInput::Reader& KeyInput::reader()
{
    static Reader scripted;
    return scripted;
}
