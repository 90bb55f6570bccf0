/*
 * Narrows QPlainTextEdit so that mime data holding no text, or null data, fails the insert check
 * and is never inserted.
 */
#include "platform/CMultiLineEdit.h"

#include <QMimeData>

namespace
{

bool HoldsText(const QMimeData *source)
{
    return source && source->hasText();
}

} // namespace

CMultiLineEdit::CMultiLineEdit(QWidget *parent) : QPlainTextEdit(parent) {}

bool CMultiLineEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return HoldsText(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void CMultiLineEdit::insertFromMimeData(const QMimeData *source)
{
    // Data without text is dropped without any message.
    if (HoldsText(source))
        QPlainTextEdit::insertFromMimeData(source);
}
