/*
 * Checks that CEditTreeCtrl turns Up, Down, Delete and Insert into its command signal instead of
 * moving its own current item. It does this both inside a frame whose CKeyRouter binds Delete to
 * ID_EDIT_DELETE and for a tree that stands alone. The fixture shows and activates the frame,
 * gives the tree focus and makes the second of three top-level items current. Each test can then
 * tell from currentItem and the two spies whether the tree, the frame or neither handled a key.
 * Further tests call PreTranslateMessage directly and check that a label editor opened by editItem
 * keeps every key it receives.
 */
#include "app/CEditTreeCtrl.h"
#include "app/CommandIds.h"
#include "platform/CKeyRouter.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

// Collects the first argument of each emitted signal as an int, in the order of emission.
QList<int> Ids(const QSignalSpy &spy)
{
    QList<int> ids;
    for (const QList<QVariant> &call : spy)
        ids.append(call.at(0).toInt());
    return ids;
}

// An edit tree in a frame with the classic key walk and a table that binds
// Delete to the frame's Delete command, as the main frame has it.
class EditTreeCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new QWidget;
        tree = new CEditTreeCtrl(frame);
        (new QVBoxLayout(frame))->addWidget(tree);
        router = new CKeyRouter(frame);
        // With Delete bound on the router, a test can see whether the frame's command ran in place
        // of the tree's.
        router->Accelerators().Add(Qt::Key_Delete, ID_EDIT_DELETE);
        for (const char *text : {"one", "two", "three"}) {
            auto *item = new QTreeWidgetItem(tree, QStringList(QString::fromLatin1(text)));
            // Editable items are needed so that editItem opens a label editor in the editor tests.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
        // A child under "one" lets Right expand it in the default-handling test.
        new QTreeWidgetItem(tree->topLevelItem(0), QStringList(QStringLiteral("child")));
        frame->resize(300, 300);
        frame->show();
        QApplication::setActiveWindow(frame);
        // Key events go to the focus widget only once the window is active; an ASSERT failure here
        // stops the test before its body runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        tree->setFocus();
        // "two" is current, so a key the tree handled itself would show up as a different current
        // item.
        tree->setCurrentItem(tree->topLevelItem(1));
        ASSERT_EQ(QApplication::focusWidget(), tree);
    }

    // The tree and the router are children of the frame, so deleting the frame frees them as well.
    void TearDown() override { delete frame; }

    QWidget *frame = nullptr;
    CEditTreeCtrl *tree = nullptr;
    CKeyRouter *router = nullptr;
};

TEST_F(EditTreeCtrlTest, UpDownDeleteInsertBecomeCommandsAndTheTreeNeverSeesThem)
{
    QSignalSpy commands(tree, &CEditTreeCtrl::command);
    QSignalSpy frameCommands(router, &CKeyRouter::commandTriggered);
    QTest::keyClick(tree, Qt::Key_Up);
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Delete);
    QTest::keyClick(tree, Qt::Key_Insert);
    // Shift+Down still gives ID_TREE_DOWN, so the four keys are matched without regard to
    // modifiers.
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier); // modifiers do not matter
    EXPECT_EQ(Ids(commands), (QList<int>{ID_TREE_UP, ID_TREE_DOWN, ID_TREE_DELETE, ID_TREE_INSERT,
                                         ID_TREE_DOWN}));
    // Pins the numeric values of the four ids: 1004, 1005, 1002 and 1000.
    EXPECT_EQ(QList<int>({1004, 1005, 1002, 1000}), (QList<int>{ID_TREE_UP, ID_TREE_DOWN, ID_TREE_DELETE,
                                                                ID_TREE_INSERT}));
    // The tree's own caret stayed, and the frame's Delete never ran.
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1));
    // The router's accelerator for Delete never fires, so the tree takes the key before the
    // frame's table sees it.
    EXPECT_EQ(frameCommands.count(), 0);
}

TEST_F(EditTreeCtrlTest, OtherKeysGetTheTreesDefaultHandling)
{
    QSignalSpy commands(tree, &CEditTreeCtrl::command);
    tree->setCurrentItem(tree->topLevelItem(0));
    ASSERT_FALSE(tree->topLevelItem(0)->isExpanded());
    // Right expands "one" because it has a child, and End moves to "three"; both are the tree's
    // own handling and neither sends a command.
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    QTest::keyClick(tree, Qt::Key_End);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(2));
    EXPECT_EQ(commands.count(), 0);
}

TEST_F(EditTreeCtrlTest, PreTranslateMessageReportsTheFourKeysHandled)
{
    QSignalSpy commands(tree, &CEditTreeCtrl::command);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent upRelease(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_TRUE(tree->PreTranslateMessage(&up));
    EXPECT_FALSE(tree->PreTranslateMessage(&upRelease));
    // Only a press of one of the four keys returns true and emits; its release and a plain letter
    // return false and send nothing.
    EXPECT_FALSE(tree->PreTranslateMessage(&letter));
    EXPECT_EQ(Ids(commands), QList<int>{ID_TREE_UP});
}

// Judgement: while a label is edited, the editor keeps the four keys (and the
// frame's Delete does not run either).
TEST_F(EditTreeCtrlTest, ALabelEditorKeepsItsEditingKeys)
{
    QSignalSpy commands(tree, &CEditTreeCtrl::command);
    QSignalSpy frameCommands(router, &CKeyRouter::commandTriggered);
    tree->editItem(tree->topLevelItem(1));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(tree->isAncestorOf(editor));
    // With the cursor after "two", Left moves it before the "o" and Delete removes that letter,
    // giving "tw"; Up and Insert then leave the text unchanged.
    editor->setCursorPosition(3); // "two|"
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Up);
    QTest::keyClick(editor, Qt::Key_Insert);
    EXPECT_EQ(editor->text(), QStringLiteral("tw"));
    EXPECT_EQ(QApplication::focusWidget(), editor); // still editing
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1));
    EXPECT_EQ(commands.count(), 0);
    EXPECT_EQ(frameCommands.count(), 0);
}

// Keys the label editor has no use for stay with it too, as in the
// platform's edit control: the tree would move its current item under the
// editor and end the edit.
TEST_F(EditTreeCtrlTest, KeysALabelEditorHasNoUseForNeverReachTheTree)
{
    tree->editItem(tree->topLevelItem(1));
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(tree->isAncestorOf(editor));
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
        {"PageUp", Qt::Key_PageUp, Qt::NoModifier},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
        {"Shift+PageDown", Qt::Key_PageDown, Qt::ShiftModifier},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.name);
        QTest::keyClick(editor, k.key, k.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), editor);
        // After each key the editor still has focus and the tree's current item has not moved, so
        // the edit is still open.
        EXPECT_EQ(tree->currentItem(), tree->topLevelItem(1));
    }
    // The item's own text stays "two", since none of these keys ended the edit.
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("two"));
}

TEST(EditTreeCtrlAlone, TakesTheKeysInItsOwnHandlerWithoutAKeyWalk)
{
    // No frame and no router here, so the keys reach the tree's own key handling rather than a key
    // walk.
    CEditTreeCtrl tree;
    new QTreeWidgetItem(&tree, QStringList(QStringLiteral("one")));
    new QTreeWidgetItem(&tree, QStringList(QStringLiteral("two")));
    tree.setCurrentItem(tree.topLevelItem(0));
    tree.show();
    QSignalSpy commands(&tree, &CEditTreeCtrl::command);
    QTest::keyClick(&tree, Qt::Key_Down);
    QTest::keyClick(&tree, Qt::Key_Delete);
    EXPECT_EQ(Ids(commands), (QList<int>{ID_TREE_DOWN, ID_TREE_DELETE}));
    // Down became a command, so the current item is still "one".
    EXPECT_EQ(tree.currentItem(), tree.topLevelItem(0));
}

} // namespace
