/*
 * Tests CKeyRouter, which takes key presses in the frame's window and offers each one first to a
 * handler set for the focus widget, then to each IKeyPreTranslator from the focus upward to the
 * frame, and then to its accelerator table, whose match emits commandTriggered. A key that every
 * step passes reaches the focus widget as usual. The fixture nests a line edit in a panel in a
 * frame, and both panels log what they are asked into one shared list. That list shows the order
 * of the walk and where it stopped.
 */
#include "platform/CKeyRouter.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace
{

// A window that records each key it is asked about and answers as told.
class RecordingPanel : public QWidget, public IKeyPreTranslator
{
public:
    RecordingPanel(const QString &name, QStringList *log, QWidget *parent = nullptr)
        : QWidget(parent), m_name(name), m_log(log)
    {
    }

    // Answers with the result set for the key, or Pass when none is set.
    KeyRoute PreTranslateKey(QKeyEvent *event) override
    {
        // Presses of a modifier alone walk too; they would only clutter the log.
        const int key = event->key();
        if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_Meta)
            return KeyRoute::Pass;
        // Log entries read as "panel:Ctrl+Z", the panel name followed by the key sequence text.
        m_log->append(m_name + ":" + QKeySequence(event->keyCombination()).toString());
        return m_answers.value(event->key(), KeyRoute::Pass);
    }

    // Public so each test can make a panel answer Handled or Deliver for a chosen key.
    QMap<int, KeyRoute> m_answers;

private:
    QString m_name;
    // Both panels write to the fixture's list, so its entries record the walk order across them.
    QStringList *m_log;
};

class KeyRouterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The frame has no parent; the panel and edit are its children and are deleted with it in
        // TearDown.
        m_frame = new RecordingPanel("frame", &m_log);
        m_panel = new RecordingPanel("panel", &m_log, m_frame);
        m_edit = new QLineEdit(m_panel);
        auto *layout = new QVBoxLayout(m_panel);
        layout->addWidget(m_edit);
        (new QVBoxLayout(m_frame))->addWidget(m_panel);
        m_router = new CKeyRouter(m_frame);
        m_router->Accelerators().Add(Qt::CTRL | Qt::Key_Z, 222);
        m_router->Accelerators().Add(Qt::Key_Delete, 220);
        m_frame->show();
        // The window must be active before focus can land on the edit, and the walk starts from
        // that focus.
        QApplication::setActiveWindow(m_frame);
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
        m_edit->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), m_edit);
    }

    void TearDown() override { delete m_frame; }

    QStringList m_log;
    RecordingPanel *m_frame = nullptr;
    RecordingPanel *m_panel = nullptr;
    QLineEdit *m_edit = nullptr;
    CKeyRouter *m_router = nullptr;
};

TEST_F(KeyRouterTest, WalksFromTheFocusUpToTheFrameThenItsTable)
{
    QStringList handlerLog;
    m_router->SetHandler(m_edit, [&](QKeyEvent *event) {
        if (event->key() == Qt::Key_Z)
            handlerLog << "edit";
        return KeyRoute::Pass;
    });
    QSignalSpy commands(m_router, &CKeyRouter::commandTriggered);
    m_edit->setText("abc");

    // Ctrl+Z goes to the edit's handler, then the panel, then the frame, and last to the table,
    // which maps it to command 222.
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(handlerLog, QStringList({"edit"}));
    EXPECT_EQ(m_log, QStringList({"panel:Ctrl+Z", "frame:Ctrl+Z"}));
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].toInt(), 222);
    EXPECT_EQ(m_edit->text(), "abc"); // the edit never saw its own undo key

    // A key without a command reaches the focus widget, walked once.
    m_log.clear();
    // X matches no command, so after one pass of the walk it is typed into the edit.
    QTest::keyClick(m_edit, Qt::Key_X);
    EXPECT_EQ(m_log, QStringList({"panel:X", "frame:X"}));
    EXPECT_EQ(m_edit->text(), "abcx");
    EXPECT_EQ(commands.count(), 1);
}

TEST_F(KeyRouterTest, AHandledKeyStopsTheWalkAndIsNotDelivered)
{
    // The panel answers Handled, so the frame is never asked, no command fires and Delete never
    // reaches the edit.
    m_panel->m_answers[Qt::Key_Delete] = KeyRoute::Handled;
    QSignalSpy commands(m_router, &CKeyRouter::commandTriggered);
    m_edit->setText("abc");
    m_edit->setCursorPosition(0);
    QTest::keyClick(m_edit, Qt::Key_Delete);
    EXPECT_EQ(m_log, QStringList({"panel:Del"}));
    EXPECT_EQ(commands.count(), 0);
    EXPECT_EQ(m_edit->text(), "abc");
}

TEST_F(KeyRouterTest, DeliverStopsTheWalkButTheWidgetGetsTheKey)
{
    // Deliver from the focus widget's handler skips the panels and the table, and the Delete at
    // position 0 removes the "a".
    m_router->SetHandler(m_edit, [](QKeyEvent *event) {
        return event->key() == Qt::Key_Delete ? KeyRoute::Deliver : KeyRoute::Pass;
    });
    QSignalSpy commands(m_router, &CKeyRouter::commandTriggered);
    m_edit->setText("abc");
    m_edit->setCursorPosition(0);
    QTest::keyClick(m_edit, Qt::Key_Delete);
    EXPECT_TRUE(m_log.isEmpty());
    EXPECT_EQ(commands.count(), 0);
    EXPECT_EQ(m_edit->text(), "bc");
}

TEST_F(KeyRouterTest, KeysOfAnotherWindowNeverReachTheFrame)
{
    // The dialog is the frame's child but its own window; Ctrl+Z there runs its undo and clears
    // the typed "abc".
    QDialog dialog(m_frame);
    auto *field = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(field);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    QSignalSpy commands(m_router, &CKeyRouter::commandTriggered);
    QTest::keyClicks(field, "abc");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(m_log.isEmpty());
    EXPECT_EQ(commands.count(), 0);
    EXPECT_EQ(field->text(), ""); // its own undo ran
}

TEST_F(KeyRouterTest, HandlersGoWithTheirWidgets)
{
    auto *extra = new QLineEdit(m_panel);
    extra->show();
    int calls = 0;
    // Returning Handled swallows the first A; after RemoveHandler the second A is typed.
    m_router->SetHandler(extra, [&](QKeyEvent *) {
        ++calls;
        return KeyRoute::Handled;
    });
    extra->setFocus();
    QTest::keyClick(extra, Qt::Key_A);
    EXPECT_EQ(calls, 1);
    m_router->RemoveHandler(extra);
    QTest::keyClick(extra, Qt::Key_A);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(extra->text(), "a");
    delete extra; // its handler entry goes too; nothing dangles
    m_edit->setFocus();
    QTest::keyClick(m_edit, Qt::Key_B);
    EXPECT_EQ(m_edit->text(), "b");
}

TEST(AcceleratorTableTest, MatchesKeysWithTheirModifiers)
{
    CAcceleratorTable table;
    // Ctrl+C and Ctrl+Shift+C are separate entries; modifiers must match, except the keypad flag,
    // and 0 means no command.
    table.Add(Qt::CTRL | Qt::Key_C, 218);
    table.Add(Qt::CTRL | Qt::SHIFT | Qt::Key_C, 500);
    table.Add(Qt::Key_Delete, 220);
    const struct {
        QKeyCombination key;
        int command;
    } cases[] = {{Qt::CTRL | Qt::Key_C, 218},
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_C, 500},
                 {Qt::Key_C, 0},
                 {Qt::ALT | Qt::Key_C, 0},
                 {Qt::Key_Delete, 220},
                 {Qt::KeypadModifier | Qt::Key_Delete, 220}}; // the keypad's Del is the same key
    for (const auto &c : cases)
        EXPECT_EQ(table.CommandFor(c.key), c.command) << QKeySequence(c.key).toString().toStdString();
    // KeysFor lists the keys bound to a command; after Remove, that key finds no command.
    EXPECT_EQ(table.KeysFor(218), QList<QKeyCombination>({Qt::CTRL | Qt::Key_C}));
    table.Remove(Qt::CTRL | Qt::Key_C);
    EXPECT_EQ(table.CommandFor(Qt::CTRL | Qt::Key_C), 0);
}

} // namespace
