#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

// One notch of the mouse wheel away from the user (up), or towards them.
enum class WheelNotch { Up, Down };

// Turns the mouse wheel one notch over point at of widget as the window
// system delivers it: a spontaneous wheel event to the widget's window,
// which hands it to the widget under the point and, when that one has no use
// for it, on to its parents.
inline void TurnWheel(QWidget *widget, const QPoint &at, WheelNotch notch)
{
    constexpr int NotchAngle = 120; // an eighth of a degree a unit
    QWidget *window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    const QPoint angle(0, notch == WheelNotch::Up ? NotchAngle : -NotchAngle);
    QWheelEvent wheel(inWindow, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // As QTest delivers its own key events: sendEvent would take the event
    // for the program's, which goes to the widget under the point only.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(window->windowHandle(), &wheel);
}
