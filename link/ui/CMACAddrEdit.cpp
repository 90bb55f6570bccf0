/*
 * Keeps a QLineEdit's text inside the fixed mask "##:##:##:##:##:##", writing over characters
 * rather than inserting them. Typed keys, input-method commits, Backspace, Delete, and cut and
 * paste from keys or the context menu are routed to OnChar, ClearSelection or PasteText. Each of
 * these edits a copy of the text position by position against m_strMask and then hands it to
 * Apply. Apply is the one place where the text, caret and selection are set.
 */
#include "link/ui/CMACAddrEdit.h"

#include "platform/LineEditMenu.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

namespace
{

// Marks a place in m_strMask that takes one hexadecimal digit; every other mask character is a
// separator that is copied as it is.
constexpr QChar DigitPlace = u'#';
// Stands for the Backspace key in OnChar, which gets it from keyPressEvent rather than as typed
// text.
constexpr QChar Backspace = u'\b';

} // namespace

CMACAddrEdit::CMACAddrEdit(QWidget *parent) : QLineEdit(parent)
{
    // A drop would put text in past the mask.
    setAcceptDrops(false);
}

bool CMACAddrEdit::IsAccepted(QChar c) const
{
    return m_accepted.contains(Upper(c));
}

void CMACAddrEdit::PutAt(QString &text, int i, QChar c)
{
    if (i < text.size())
        text[i] = c;
    else
        text.insert(i, c);
}

QChar CMACAddrEdit::ThroughMask(int i, QChar c) const
{
    // A separator place ignores c and gives the mask's own character, so a pasted character that
    // lands on a colon is used up there; i must be below the mask's length.
    if (m_strMask[i] != DigitPlace)
        return m_strMask[i];
    return IsAccepted(c) ? Upper(c) : QChar(u'0');
}

void CMACAddrEdit::SelectionRange(int &s, int &e) const
{
    if (hasSelectedText()) {
        s = selectionStart();
        e = selectionEnd();
    } else {
        s = e = cursorPosition();
    }
}

void CMACAddrEdit::Apply(const QString &text, int selStart, int selEnd)
{
    // setText moves the caret to the end and drops the selection, so the range is set again
    // afterwards, clamped into the new text with its end never before its start.
    setText(text);
    selStart = qBound(0, selStart, int(text.size()));
    selEnd = qBound(selStart, selEnd, int(text.size()));
    if (selEnd > selStart)
        setSelection(selStart, selEnd - selStart);
    else
        setCursorPosition(selStart);
}

void CMACAddrEdit::SetMacText(const QString &text)
{
    // Each character of text, in order, fills the next digit place, with the separators written
    // between them; the loop stops when text runs out, so a short text gives a short field. For
    // example, "00112233AABB" gives "00:11:22:33:AA:BB" with the caret at 17.
    QString masked;
    int j = 0;
    for (int i = 0; i < m_strMask.size() && j < text.size(); ++i) {
        if (m_strMask[i] == DigitPlace)
            masked += ThroughMask(i, text[j++]);
        else
            masked += m_strMask[i];
    }
    Apply(masked, int(masked.size()), int(masked.size()));
}

void CMACAddrEdit::OnChar(QChar typed)
{
    const QChar c = Upper(typed);
    QString text = this->text();
    int s = 0;
    int e = 0;
    SelectionRange(s, e);
    const int mask = int(m_strMask.size());

    // Backspace without a selection takes the character before the caret. A range that reaches the
    // text's end is cut off, so the text shrinks; a range inside the text only turns its digits to
    // "0". For example, "00:1" with the caret at 4 becomes "00:" with the caret at 3.
    if (c == Backspace) {
        if (s == e && s > 0)
            --s;
        if (e == text.size()) {
            text.remove(s, e - s);
        } else {
            for (int i = s; i < e && i < mask; ++i) {
                if (m_strMask[i] == DigitPlace)
                    text[i] = u'0';
            }
        }
        Apply(text, s, s);
        return;
    }

    int p = s;
    // Digits overwrite. When the caret sits on a separator, the separator is written and the digit
    // goes on the next place: with "00" and the caret at 2, typing "a" gives "00:A" and the caret
    // at 4.
    if (IsAccepted(c)) {
        if (p >= mask)
            return;
        if (m_strMask[p] != DigitPlace) {
            PutAt(text, p, m_strMask[p]);
            ++p;
        }
        if (p < mask && m_strMask[p] == DigitPlace) {
            PutAt(text, p, c);
            ++p;
        }
        Apply(text, p, p);
        return;
    }
    // Typing a separator on its own place steps over it.
    if (p < mask && m_strMask[p] != DigitPlace && m_strMask[p] == c) {
        PutAt(text, p, c);
        Apply(text, p + 1, p + 1);
    }
}

void CMACAddrEdit::ClearSelection()
{
    QString text = this->text();
    int s = 0;
    int e = 0;
    SelectionRange(s, e);
    if (s == e)
        return;
    // As with Backspace, a selection that runs to the end is removed, and one inside the text is
    // reset to zeros and separators, so the digit places never shift.
    if (e == text.size()) {
        text.remove(s, e - s);
    } else {
        for (int i = s; i < e && i < m_strMask.size(); ++i)
            text[i] = m_strMask[i] == DigitPlace ? QChar(u'0') : m_strMask[i];
    }
    Apply(text, s, e);
}

void CMACAddrEdit::PasteText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    const QString pasted = data->text();
    QString text = this->text();
    int s = 0;
    int e = 0;
    SelectionRange(s, e);

    // Without a selection, the paste fills only the room the mask leaves past the current text,
    // overwriting from the caret. With a selection it overwrites only inside the selection. For
    // example, pasting "ABCDE" over positions 0 to 5 gives "AB:DE", with the "C" used up by the
    // colon.
    if (s == e) {
        const int room = int(m_strMask.size() - text.size());
        for (int i = s; i < s + room && i - s < pasted.size(); ++i)
            PutAt(text, i, ThroughMask(i, pasted[i - s]));
        Apply(text, s, e + room - 1);
        return;
    }
    for (int i = s; i < e && i - s < pasted.size() && i < m_strMask.size(); ++i)
        text[i] = ThroughMask(i, pasted[i - s]);
    Apply(text, s, e);
}

void CMACAddrEdit::keyPressEvent(QKeyEvent *event)
{
    // Keys that are not caught here fall through to QLineEdit, so caret movement, selection and
    // Ctrl+C keep their usual behaviour.
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
    case Qt::Key_Insert:
        return; // no paste or copy past the mask
    case Qt::Key_Delete:
        ClearSelection();
        return;
    case Qt::Key_Backspace:
        OnChar(Backspace);
        return;
    case Qt::Key_V:
        if (control) {
            PasteText();
            return;
        }
        break;
    case Qt::Key_X:
        if (control) {
            ClearSelection();
            return;
        }
        break;
    default:
        break;
    }
    const QString text = event->text();
    // Printable text typed without Ctrl goes through OnChar one character at a time, so a key that
    // produces several characters is masked one by one.
    if (!control && !text.isEmpty() && text[0].isPrint()) {
        for (QChar c : text)
            OnChar(c);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CMACAddrEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Only committed text is taken, and composing text is never passed on; the event is accepted
    // so that QLineEdit does not insert the text as well.
    for (QChar c : event->commitString())
        OnChar(c);
    event->accept();
}

void CMACAddrEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The menu deletes itself when closed, since popup returns at once.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (LineEditAction which : {LineEditAction::Cut, LineEditAction::Delete, LineEditAction::Paste}) {
        QAction *action = FindLineEditAction(*menu, which);
        if (!action)
            continue;
        // The standard actions' own connections are dropped so that only the masked handlers run.
        // Cut goes to ClearSelection and so copies nothing; an action the menu lacks is skipped.
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        if (which == LineEditAction::Paste)
            connect(action, &QAction::triggered, this, &CMACAddrEdit::PasteText);
        else
            connect(action, &QAction::triggered, this, &CMACAddrEdit::ClearSelection);
    }
    menu->popup(event->globalPos());
}
