/*
 * Turns a plain Return or Enter in a plain-text box into a click on the dialog's enabled default
 * button, and lets Tab leave the box. The filter is parented to the box.
 */
#include "platform/CReturnPressesDefault.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

CReturnPressesDefault::CReturnPressesDefault(QPlainTextEdit *edit, QDialog *dialog)
    : QObject(edit), m_dialog(dialog)
{
    edit->setTabChangesFocus(true);
    edit->installEventFilter(this);
}

bool CReturnPressesDefault::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool plainReturn = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                                 (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plainReturn) {
            for (QPushButton *button : m_dialog->findChildren<QPushButton *>()) {
                if (button->isDefault() && button->isEnabled()) {
                    // Swallowing the key keeps the box from also inserting a line break.
                    button->click();
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
