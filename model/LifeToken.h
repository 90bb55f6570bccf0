#pragma once

#include <memory>

// Lets undo steps and the clipboard tell whether a model object they refer
// to still exists, without touching the object. A model class holds one as a
// member; a watch taken from it expires when the object is destroyed. A copy
// of an object is a different object, so it gets a token of its own, and
// assigning one object's content to another keeps the target's token.
class LifeToken
{
public:
    LifeToken() = default;
    LifeToken(const LifeToken &) {}
    LifeToken &operator=(const LifeToken &) { return *this; }

    std::weak_ptr<const void> Watch() const { return m_alive; }

private:
    std::shared_ptr<const char> m_alive = std::make_shared<const char>('\0');
};
