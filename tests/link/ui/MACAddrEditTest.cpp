/*
 * Drives CMACAddrEdit, a line edit for a colon-separated hex address, with real key events,
 * clipboard contents and its own context menu. After each action it checks the shown text, where
 * the caret or selection starts, and the clipboard. The fixture owns one visible, focused edit
 * that every test reuses. The table-driven tests reset the edit's text and selection before each
 * case, and the key test also resets the clipboard, so one case does not depend on another.
 */
#include "link/ui/CMACAddrEdit.h"
#include "platform/LineEditMenu.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Inputs a case can apply. The two paste kinds load the case's input into the clipboard first; the
// others must leave the clipboard holding the marker text.
enum class Action { Type, Backspace, Delete, CtrlX, CtrlV, ShiftInsert };

// One row of the key and clipboard table: a start text, a half-open selection, an action, and the
// text and caret expected afterwards.
struct EditCase {
    const char *name;
    const char *text;
    // Equal selStart and selEnd mean a bare caret at selStart with nothing selected (see Select).
    int selStart;
    int selEnd;
    Action action;
    const char *input; // typed text, or clipboard text for a paste
    const char *expected;
    int caret; // expected selection start
};

} // namespace

class MACAddrEditTest : public ::testing::Test
{
protected:
    // The edit is shown and focused so QTest key clicks reach it as a focused widget and its
    // context menu has a place on screen.
    void SetUp() override
    {
        m_edit.show();
        m_edit.setFocus();
    }
    // Converts a half-open [start, end) range into Qt's start-plus-length selection. An empty
    // range only places the caret, so (2, 2) on "11" puts the caret after both digits.
    void Select(int start, int end)
    {
        if (end > start)
            m_edit.setSelection(start, end - start);
        else
            m_edit.setCursorPosition(start);
    }
    // Gives one number for both states, the selection start or else the caret, to match
    // EditCase::caret.
    int SelectionStart() const
    {
        return m_edit.hasSelectedText() ? m_edit.selectionStart() : m_edit.cursorPosition();
    }

    CMACAddrEdit m_edit;
};

TEST_F(MACAddrEditTest, SetMacTextFillsTheMask)
{
    // Each pair is raw SetMacText input and the text shown after it. Hex digits are upper-cased
    // and a colon follows every two of them. A non-hex character shows as 0, so "0g1" gives
    // "00:1", and digits beyond twelve are dropped.
    const std::vector<std::pair<const char *, const char *>> cases = {
        {"000000000000", "00:00:00:00:00:00"},
        {"0a1B2c3D4e5F", "0A:1B:2C:3D:4E:5F"},
        {"0g1", "00:1"},
        {"", ""},
        {"0123456789ABCDEF", "01:23:45:67:89:AB"},
    };
    for (const auto &[text, expected] : cases) {
        SCOPED_TRACE(text);
        m_edit.SetMacText(text);
        EXPECT_EQ(m_edit.text(), expected);
    }
}

// Keys through the mask; a cut copies nothing and a paste lines up with the
// mask also in the displayed form.
TEST_F(MACAddrEditTest, KeysAndClipboardGoThroughTheMask)
{
    const std::vector<EditCase> cases = {
        {"lower case is upper case", "", 0, 0, Action::Type, "a", "A", 1},
        {"separator placed first", "11", 2, 2, Action::Type, "1", "11:1", 4},
        {"digit over a separator's place", "11:22", 2, 2, Action::Type, "3", "11:32", 4},
        {"typing over digits", "11:22", 0, 0, Action::Type, "ab", "AB:22", 2},
        {"colon steps over its place", "11:22", 2, 2, Action::Type, ":", "11:22", 3},
        {"other characters ignored", "11:22", 1, 1, Action::Type, "#G z", "11:22", 1},
        {"nothing past the mask", "00:00:00:00:00:00", 17, 17, Action::Type, "1", "00:00:00:00:00:00", 17},
        {"backspace mid-text zeroes the digit before", "11:22", 4, 4, Action::Backspace, "", "11:02", 3},
        {"backspace on a separator keeps it", "11:22", 3, 3, Action::Backspace, "", "11:22", 2},
        {"backspace at the end deletes", "11:22", 5, 5, Action::Backspace, "", "11:2", 4},
        {"backspace at the start", "11:22", 0, 0, Action::Backspace, "", "11:22", 0},
        {"ctrl+x zeroes inside", "11:22:33", 0, 5, Action::CtrlX, "", "00:00:33", 0},
        {"delete zeroes inside", "11:22:33", 0, 5, Action::Delete, "", "00:00:33", 0},
        {"ctrl+x at the end deletes", "11:22:33", 5, 8, Action::CtrlX, "", "11:22", 5},
        {"delete without selection", "11:22", 2, 2, Action::Delete, "", "11:22", 2},
        {"paste into empty", "", 0, 0, Action::CtrlV, "0123456789AB", "01:34:67:9A:", 0},
        {"paste displayed form", "", 0, 0, Action::CtrlV, "01:23:45:67:89:ab", "01:23:45:67:89:AB", 0},
        {"paste non-digits as 0", "", 0, 0, Action::CtrlV, "zz", "00", 0},
        {"paste into a selection", "11:22:33", 3, 8, Action::CtrlV, "AB", "11:AB:33", 3},
        {"paste into a full text", "11:22:33:44:55:66", 3, 3, Action::CtrlV, "99", "11:22:33:44:55:66", 3},
        {"shift+insert pastes nothing", "", 0, 0, Action::ShiftInsert, "zz", "", 0},
    };
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A marker in the clipboard lets the end check tell whether a key, cut or delete wrote to
        // it.
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        m_edit.setText(c.text);
        Select(c.selStart, c.selEnd);
        switch (c.action) {
        case Action::Type:
            // keyClicks sends one key event per character of the input.
            QTest::keyClicks(&m_edit, c.input);
            break;
        case Action::Backspace:
            QTest::keyClick(&m_edit, Qt::Key_Backspace);
            break;
        case Action::Delete:
            QTest::keyClick(&m_edit, Qt::Key_Delete);
            break;
        case Action::CtrlX:
            QTest::keyClick(&m_edit, Qt::Key_X, Qt::ControlModifier);
            break;
        case Action::CtrlV:
            QApplication::clipboard()->setText(c.input);
            QTest::keyClick(&m_edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case Action::ShiftInsert:
            QApplication::clipboard()->setText(c.input);
            QTest::keyClick(&m_edit, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        }
        EXPECT_EQ(m_edit.text(), c.expected);
        EXPECT_EQ(SelectionStart(), c.caret);
        // Only the paste actions set the clipboard themselves. For every other action, Ctrl+X
        // included, the marker must survive, which is how the table proves that a cut copies
        // nothing.
        if (c.action != Action::CtrlV && c.action != Action::ShiftInsert) {
            EXPECT_EQ(QApplication::clipboard()->text(), "untouched");
        }
    }
}

TEST_F(MACAddrEditTest, PasteSelectsWhatItFilled)
{
    // The fixture's edit is still empty here, so the paste starts at position 0 and writes the
    // same text as the "paste into empty" table case.
    QApplication::clipboard()->setText("0123456789AB");
    QTest::keyClick(&m_edit, Qt::Key_V, Qt::ControlModifier);
    // From where the paste began up to its end: the selection never runs past the text.
    EXPECT_EQ(m_edit.selectedText(), "01:34:67:9A:");
}

// Unlike cut, copy does write the clipboard: the selected "11:22" reaches it exactly as shown.
TEST_F(MACAddrEditTest, CopyCopiesTheSelection)
{
    m_edit.setText("11:22");
    m_edit.selectAll();
    QTest::keyClick(&m_edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "11:22");
}

// A whole address typed or pasted over a full one, after Ctrl+A, replaces
// it digit by digit: a colon on its own place steps over it, a digit on a
// colon's place puts the colon first, other separators are no part of it.
TEST_F(MACAddrEditTest, AWholeAddressOverAFullOneIsThatAddress)
{
    // Three typed forms (lower case with colons, bare digits, dashes) and one pasted form must all
    // end as the same upper-case address.
    const std::vector<std::pair<Action, const char *>> cases = {
        {Action::Type, "01:23:45:67:89:ab"},
        {Action::Type, "0123456789AB"},
        {Action::Type, "01-23-45-67-89-AB"},
        {Action::CtrlV, "01:23:45:67:89:AB"},
    };
    for (const auto &[action, input] : cases) {
        SCOPED_TRACE(input);
        m_edit.setText("11:22:33:44:55:66");
        // Ctrl+A selects the full address, so the first character of the input replaces text from
        // position 0.
        QTest::keyClick(&m_edit, Qt::Key_A, Qt::ControlModifier);
        if (action == Action::CtrlV) {
            QApplication::clipboard()->setText(input);
            QTest::keyClick(&m_edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(&m_edit, input);
        }
        EXPECT_EQ(m_edit.text(), "01:23:45:67:89:AB");
    }
    // All of it in one key event.
    m_edit.setText("11:22:33:44:55:66");
    QTest::keyClick(&m_edit, Qt::Key_A, Qt::ControlModifier);
    // Key_unknown with a text argument delivers the whole string as the text of a single press and
    // release, covering input that arrives in one event rather than one character at a time.
    QTest::sendKeyEvent(QTest::Click, &m_edit, Qt::Key_unknown, "01:23:45:67:89:AB", Qt::NoModifier);
    EXPECT_EQ(m_edit.text(), "01:23:45:67:89:AB");
}

// "Cut", "Delete" and "Paste" of the edit's own menu go through the mask as
// their keys do.
TEST_F(MACAddrEditTest, TheMenuCutsDeletesAndPastesThroughTheMask)
{
    // The selection "11:22" of "11:22:33" is cut, deleted or pasted over with "ab:cd". Cut and
    // delete zero the digits in place, as Ctrl+X does, and paste upper-cases them.
    const std::vector<std::pair<LineEditAction, const char *>> cases = {
        {LineEditAction::Cut, "00:00:33"},
        {LineEditAction::Delete, "00:00:33"},
        {LineEditAction::Paste, "AB:CD:33"},
    };
    for (const auto &[which, expected] : cases) {
        SCOPED_TRACE(expected);
        QApplication::clipboard()->setText("ab:cd");
        m_edit.setText("11:22:33");
        m_edit.setSelection(0, 5);
        const QPoint centre = m_edit.rect().center();
        // A mouse-reason context menu event at the edit's centre asks the edit to open its menu.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, centre, m_edit.mapToGlobal(centre));
        QApplication::sendEvent(&m_edit, &menuEvent);
        QMenu *menu = nullptr;
        // The menu may appear asynchronously, so the test polls until it is the active popup.
        // ASSERT ends the test if it never appears, since the lookup below needs a menu.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return menu != nullptr;
        }));
        QAction *action = FindLineEditAction(*menu, which);
        ASSERT_NE(action, nullptr);
        action->trigger();
        // Closing the menu keeps it from still being the active popup when the next case waits for
        // its own.
        menu->close();
        EXPECT_EQ(m_edit.text(), expected);
        // The clipboard still holding "ab:cd" shows that the menu's Cut copies nothing and Paste
        // only reads.
        EXPECT_EQ(QApplication::clipboard()->text(), "ab:cd");
    }
}
