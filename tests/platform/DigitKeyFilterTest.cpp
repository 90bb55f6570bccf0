/*
 * Checks that CDigitKeyFilter, installed on a line edit, drops typed characters other than digits.
 * Editing keys and a clipboard paste still act, and pasted text is not filtered.
 */
#include "platform/CDigitKeyFilter.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

TEST(DigitKeyFilterTest, TypedNonDigitsAreRefusedButPasteAndEditingKeysPass)
{
    QLineEdit edit;
    CDigitKeyFilter::Install(&edit);
    edit.show();

    // The letters, the minus sign and the space are dropped, which leaves 38000.
    QTest::keyClicks(&edit, "3a8-0 0x0");
    EXPECT_EQ(edit.text(), "38000");
    // Backspace removes the last 0; after Home, Delete removes the leading 3, which leaves 800.
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), "800");

    // Ctrl+A then Ctrl+V replaces all the text with the clipboard's "-5", minus sign included.
    QApplication::clipboard()->setText("-5");
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "-5");
}
