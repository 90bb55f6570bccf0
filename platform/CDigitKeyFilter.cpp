/*
 * A key-press filter owned by the edit it watches: it swallows typed printable text that holds any
 * non-digit, and passes every other event on.
 */
#include "platform/CDigitKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

CDigitKeyFilter::CDigitKeyFilter(QObject *parent) : QObject(parent) {}

void CDigitKeyFilter::Install(QLineEdit *edit)
{
    edit->installEventFilter(new CDigitKeyFilter(edit));
}

bool CDigitKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Modified keys pass unchecked, so pasting through Ctrl+V is never filtered.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false; // editing and navigation keys
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return true;
    }
    return false;
}
