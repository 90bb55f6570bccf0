#pragma once

class QKeyEvent;

// What a window answers when a key press passes it on the way from the focus
// widget up to the frame, before any widget sees the key.
enum class KeyRoute {
    Pass,    // not mine: go on to the parent
    Handled, // done: nobody else sees the key
    Deliver, // stop the walk and let the focus widget have the key as usual
};

// Widgets that look at keys before they are delivered (the classic
// "pre-translate" step) implement this.
class IKeyPreTranslator
{
public:
    virtual ~IKeyPreTranslator() = default;
    virtual KeyRoute PreTranslateKey(QKeyEvent *event) = 0;
};
