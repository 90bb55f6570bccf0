#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

// Types text into widget as a keyboard of its script would: each character
// is a key press that carries it (QTest's own typing takes ASCII only).
inline void TypeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types text as a keyboard does into a box of several fields: each character
// goes to whichever widget has the keyboard when it is pressed.
inline void TypeIntoFocus(const QString &text)
{
    for (QChar c : text)
        TypeText(QApplication::focusWidget(), QString(c));
}
