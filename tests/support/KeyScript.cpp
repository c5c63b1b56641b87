#include "support/KeyScript.h"

#include "platform/KeyInput.h"

KeyScript::KeyScript()
{
    KeyInput::setReader([this](sf::Keyboard::Key key) { return isHeld(key); });
}

KeyScript::~KeyScript()
{
    KeyInput::setReader(nullptr);
}
