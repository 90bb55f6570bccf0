#include "FormFixture.h"

#include <QDialog>
#include <QVBoxLayout>

// The form sits in a pane of the frame: Ctrl+Z and Ctrl+Y run the frame's
// history also inside an edit, which would otherwise undo its own typing.
TEST_F(FormFixture, CtrlZAndCtrlYInAnEditRunTheFramesHistory)
{
    Type(IDC_REPEAT, "5");
    Type(IDC_ALWAYS_REPEAT, "6");
    ASSERT_EQ(Steps(), 2);

    QLineEdit *edit = Edit(IDC_FIRST);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_library.min, 3);
    EXPECT_EQ(m_library.repeat, 5);
    EXPECT_EQ(Edit(IDC_ALWAYS_REPEAT)->text(), "3");

    QTest::keyClick(Edit(IDC_ALWAYS_REPEAT), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_library.repeat, 2);
    EXPECT_EQ(Edit(IDC_REPEAT)->text(), "2");

    QTest::keyClick(Form(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(m_library.repeat, 5);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(m_host.history.redoList.size(), 1u);
}

// Were Esc or Enter to reach the window around the form, a dialog would
// close; the form keeps them.
TEST_F(FormFixture, EscAndEnterNeverReachTheWindowAroundTheForm)
{
    QDialog window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(&m_pane);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    for (int id : {IDC_REPEAT, IDC_LEVEL, IDC_TCP_PORT}) {
        SCOPED_TRACE(id);
        Edit(id)->setFocus();
        QTest::keyClick(Edit(id), Qt::Key_Return);
        QTest::keyClick(Edit(id), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(Edit(id), Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
    }
    QTest::keyClick(Combo(IDC_MODEL), Qt::Key_Escape);
    QTest::keyClick(Form(), Qt::Key_Return);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.result(), 0);
    layout->removeWidget(&m_pane);
    m_pane.setParent(nullptr);
}

TEST_F(FormFixture, UndoKeysWithoutAFrameDoNothing)
{
    Type(IDC_REPEAT, "5");
    m_pane.SetMainFrame(nullptr);
    QTest::keyClick(Edit(IDC_REPEAT), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_library.repeat, 5);
    EXPECT_EQ(Edit(IDC_REPEAT)->text(), "5"); // the edit's own undo did not run either
}
