/*
 * Tests for the dialog that lists commands by category and binds shortcut keys to them, built from
 * a command list, a key table and a ribbon flag. One test moves a key between commands and checks
 * that the dialog works on a copy of the caller's table. Another shows the dialog and checks its
 * layout, with each label placed above its control.
 */
#include "app/CCustomizeDlg.h"

#include <QComboBox>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Each entry is a command id, its name and its category; "Copy" and "About" fall outside "File",
// so they can be reached only through the all-commands category.
const QList<CCustomizeDlg::Command> Commands = {
    {202, "New", "File"}, {203, "Open", "File"}, {218, "Copy", "Clipboard"}, {359, "About", "About"}};

const QKeyCombination CtrlK(Qt::ControlModifier, Qt::Key_K);

} // namespace

TEST(CustomizeDlgTest, CategoriesListTheirCommands)
{
    CCustomizeDlg dialog(Commands, CAcceleratorTable(), false);
    EXPECT_EQ(dialog.windowTitle(), "Customize");
    dialog.SelectCategory("File");
    EXPECT_TRUE(dialog.SelectCommand(203));
    EXPECT_FALSE(dialog.SelectCommand(218));
    dialog.SelectCategory(CCustomizeDlg::AllCommandsCategory());
    EXPECT_TRUE(dialog.SelectCommand(218));
    EXPECT_TRUE(dialog.SelectCommand(359));
}

TEST(CustomizeDlgTest, KeyMovesToTheCommandItIsAssignedTo)
{
    CAcceleratorTable keys;
    // Ctrl+K starts out bound to command 202, and the dialog is built with the ribbon flag set, as
    // the next check reads back.
    keys.Add(CtrlK, 202);
    CCustomizeDlg dialog(Commands, keys, true);
    EXPECT_TRUE(dialog.RibbonMinimized());
    dialog.SelectCategory(CCustomizeDlg::AllCommandsCategory());

    ASSERT_TRUE(dialog.SelectCommand(202));
    EXPECT_EQ(dialog.CurrentKeys().size(), 1);
    ASSERT_TRUE(dialog.SelectCommand(218));
    EXPECT_TRUE(dialog.CurrentKeys().isEmpty());
    // Assigning Ctrl+K to 218 takes it away from 202, so one key belongs to at most one command.
    EXPECT_TRUE(dialog.AssignKey(CtrlK));
    EXPECT_EQ(dialog.Accelerators().CommandFor(CtrlK), 218);
    EXPECT_TRUE(dialog.Accelerators().KeysFor(202).isEmpty());
    // The caller's table stays as it was until it takes the dialog's.
    EXPECT_EQ(keys.CommandFor(CtrlK), 202);

    // Removing the only key leaves the dialog's table empty and nothing listed for the current
    // command.
    dialog.RemoveKey(CtrlK);
    EXPECT_TRUE(dialog.Accelerators().IsEmpty());
    EXPECT_TRUE(dialog.CurrentKeys().isEmpty());

    dialog.AssignKey(CtrlK);
    dialog.ResetAll();
    EXPECT_TRUE(dialog.Accelerators().IsEmpty());
}

TEST(CustomizeDlgTest, EachLabelSitsRightAboveItsControl)
{
    CCustomizeDlg dialog(Commands, CAcceleratorTable(), false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QList<QListWidget *> lists = dialog.findChildren<QListWidget *>();
    ASSERT_EQ(lists.size(), 2);
    // The two lists are told apart by position: the left one is the command list, the right one
    // the current keys.
    std::sort(lists.begin(), lists.end(), [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    const QList<std::pair<QString, QWidget *>> pairs = {
        {"Category:", dialog.findChild<QComboBox *>()},
        {"Commands:", lists[0]},
        {"Current Keys:", lists[1]},
        {"Press New Shortcut Key:", dialog.findChild<QKeySequenceEdit *>()},
    };
    for (const auto &[text, control] : pairs) {
        SCOPED_TRACE(text.toStdString());
        const QLabel *label = nullptr;
        for (const QLabel *candidate : dialog.findChildren<QLabel *>())
            if (candidate->text() == text)
                label = candidate;
        EXPECT_NE(label, nullptr);
        EXPECT_NE(control, nullptr);
        if (!label || !control)
            continue;
        const QRect labelRect(label->mapTo(&dialog, QPoint(0, 0)), label->size());
        const QRect controlRect(control->mapTo(&dialog, QPoint(0, 0)), control->size());
        // One line high: a taller label draws its text centred, away from its control.
        EXPECT_LE(labelRect.height(), label->sizeHint().height() + 2);
        EXPECT_EQ(labelRect.left(), controlRect.left());
        EXPECT_GE(controlRect.top(), labelRect.bottom());
        // The control starts at or below the label's bottom edge, with a gap of at most ten
        // pixels.
        EXPECT_LE(controlRect.top() - labelRect.bottom(), 10);
    }
}
