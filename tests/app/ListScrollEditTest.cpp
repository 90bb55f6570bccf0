#include "UnstorableTextFixture.h"

#include "app/FunctionListRows.h"
#include "tests/support/TurnWheel.h"
#include "tests/support/TypeText.h"

#include <QComboBox>
#include <QScrollBar>

namespace
{

const QString kRefused = QStringLiteral("F\u0100");

// How the rows under an open cell editor are scrolled.
enum class Scroll {
    WheelOverRows,      // the wheel over another row of the list
    WheelOverEditor,    // the wheel over the edit box, which passes it on to the list
    WheelOverScrollBar, // the wheel over the list's scroll bar
    ScrollBarPageClick, // a click into the scroll bar above its slider
    ScrollBarDrag,      // the slider dragged up
    ByProgram,          // the scroll bar set by the program
};

const char *ScrollName(Scroll scroll)
{
    static const char *const names[] = {"WheelOverRows",      "WheelOverEditor", "WheelOverScrollBar",
                                        "ScrollBarPageClick", "ScrollBarDrag",   "ByProgram"};
    return names[int(scroll)];
}

// A long function list ("Show Standard" on), with the description cell of
// the function in its middle edited.
class ListScrollEdit : public UnstorableText
{
protected:
    void SetUp() override
    {
        UnstorableText::SetUp();
        ClickForm(IDC_SHOW_STANDARD);
        ASSERT_TRUE(Frame()->m_bShowStandard);
        ASSERT_GT(Bar()->maximum(), 10);
    }

    CCheckListCtrl *Rows() const { return List()->List(0); }
    QScrollBar *Bar() const { return Rows()->verticalScrollBar(); }
    CLibraryKeyData *Edited() const { return Frame()->m_pCurrentLibrary->FindKeyByName(m_function); }
    QRect EditedCell() const { return Rows()->visualRect(Rows()->model()->index(m_row, kColumnDescription)); }

    // Opens the description cell of the middle row, that row in the middle
    // of the view, and types text over it.
    CMyEditBox *EditMiddleRow(const QString &text)
    {
        m_row = Rows()->rowCount() / 2;
        m_function = Cell(m_row, kColumnName);
        Rows()->scrollToItem(Rows()->item(m_row, kColumnName), QAbstractItemView::PositionAtCenter);
        auto *box = qobject_cast<CMyEditBox *>(EditCell(m_row, kColumnDescription, QString()));
        if (box)
            TypeText(box, text);
        return box;
    }

    void ScrollUp(Scroll scroll, CMyEditBox *box)
    {
        const QPoint groove(Bar()->width() / 2, Bar()->height() / 8);
        const QPoint slider(Bar()->width() / 2, Bar()->height() / 2);
        switch (scroll) {
        case Scroll::WheelOverRows:
            TurnWheel(Rows()->viewport(), CellCentre(m_row - 2, kColumnName), WheelNotch::Up);
            break;
        case Scroll::WheelOverEditor:
            TurnWheel(box, box->rect().center(), WheelNotch::Up);
            break;
        case Scroll::WheelOverScrollBar:
            TurnWheel(Bar(), slider, WheelNotch::Up);
            break;
        case Scroll::ScrollBarPageClick:
            QTest::mouseClick(Bar(), Qt::LeftButton, {}, groove);
            break;
        case Scroll::ScrollBarDrag:
            QTest::mousePress(Bar(), Qt::LeftButton, {}, slider);
            QTest::mouseMove(Bar(), slider - QPoint(0, Bar()->height() / 4));
            QTest::mouseRelease(Bar(), Qt::LeftButton, {}, slider - QPoint(0, Bar()->height() / 4));
            break;
        case Scroll::ByProgram:
            Bar()->setValue(Bar()->value() - 5);
            break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The edit box is open over its own cell, whole in view, with the text
    // typed, and has the keyboard.
    void ExpectEditorOverItsCell(const QString &typed)
    {
        CMyEditBox *open = OpenCellEditor();
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), typed);
        EXPECT_EQ(open->geometry(), EditedCell());
        EXPECT_TRUE(Rows()->viewport()->rect().contains(open->geometry()))
            << open->geometry().y() << " in " << Rows()->viewport()->height();
        EXPECT_TRUE(QTest::qWaitFor([open] { return open->hasFocus(); }, 2000));
        EXPECT_TRUE(Frame()->InPlaceEditing());
    }

    int m_row = -1;
    QString m_function;
};

} // namespace

// A turn of the wheel over the list ends the edit as a click elsewhere
// does: the text is stored, the box closes, and the list scrolls.
TEST_F(ListScrollEdit, AWheelOverTheListStoresTheTextAndScrolls)
{
    for (Scroll scroll : {Scroll::WheelOverRows, Scroll::WheelOverEditor}) {
        SCOPED_TRACE(ScrollName(scroll));
        const QString typed = QStringLiteral("note ") + ScrollName(scroll);
        const size_t steps = Frame()->m_undoHistory.undoList.size();
        CMyEditBox *box = EditMiddleRow(typed);
        ASSERT_NE(box, nullptr);
        const int top = Bar()->value();

        ScrollUp(scroll, box);
        EXPECT_EQ(OpenCellEditor(), nullptr);
        EXPECT_FALSE(Frame()->InPlaceEditing());
        EXPECT_EQ(Edited()->description, typed);
        EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), steps + 1);
        EXPECT_EQ(Cell(m_row, kColumnDescription), typed);
        EXPECT_LT(Bar()->value(), top);
    }
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

// A text refused at the wheel gives one box; the list does not scroll and
// the edit box stays over its cell with the text, in view and with the
// keyboard. A later click elsewhere gives one more box, once.
TEST_F(ListScrollEdit, AWheelOverTheListRefusesOnceAndKeepsTheEditorOverItsCell)
{
    for (Scroll scroll : {Scroll::WheelOverRows, Scroll::WheelOverEditor}) {
        SCOPED_TRACE(ScrollName(scroll));
        const qsizetype boxes = m_ui.MessageTexts().size();
        CMyEditBox *box = EditMiddleRow(kRefused);
        ASSERT_NE(box, nullptr);
        const int top = Bar()->value();

        ScrollUp(scroll, box);
        ASSERT_EQ(m_ui.MessageTexts().size(), boxes + 1);
        EXPECT_TRUE(m_ui.MessageTexts().last().contains("cannot be stored"));
        EXPECT_EQ(Bar()->value(), top);
        ExpectEditorOverItsCell(kRefused);

        ClickCell(m_row + 1, kColumnName);
        EXPECT_EQ(m_ui.MessageTexts().size(), boxes + 2);
        ExpectEditorOverItsCell(kRefused);

        ASSERT_NE(OpenCellEditor(), nullptr);
        QTest::keyClick(OpenCellEditor(), Qt::Key_Escape);
        EXPECT_FALSE(Frame()->InPlaceEditing());
        EXPECT_EQ(Edited()->description, QString());
    }
    EXPECT_TRUE(Frame()->m_undoHistory.undoList.empty());
}

// Every other way the rows scroll ends the edit too: a valid text is
// stored before the scroll; a refused one gives one box, and its cell is in
// view with the edit box over it.
TEST_F(ListScrollEdit, EveryScrollOfTheScrollBarEndsTheEditAsAClickElsewhere)
{
    for (Scroll scroll :
         {Scroll::WheelOverScrollBar, Scroll::ScrollBarPageClick, Scroll::ScrollBarDrag, Scroll::ByProgram}) {
        for (bool refused : {false, true}) {
            SCOPED_TRACE(testing::Message() << ScrollName(scroll) << (refused ? ", refused" : ", stored"));
            const QString typed = refused ? kRefused : QStringLiteral("note ") + ScrollName(scroll);
            const qsizetype boxes = m_ui.MessageTexts().size();
            const size_t steps = Frame()->m_undoHistory.undoList.size();
            const QString before = Edited() ? Edited()->description : QString();
            CMyEditBox *box = EditMiddleRow(typed);
            ASSERT_NE(box, nullptr);
            const int top = Bar()->value();

            ScrollUp(scroll, box);
            if (refused) {
                EXPECT_EQ(m_ui.MessageTexts().size(), boxes + 1);
                ExpectEditorOverItsCell(typed);
                EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), steps);
                if (CMyEditBox *open = OpenCellEditor())
                    QTest::keyClick(open, Qt::Key_Escape);
                EXPECT_EQ(Edited()->description, before);
            } else {
                EXPECT_EQ(m_ui.MessageTexts().size(), boxes);
                EXPECT_EQ(OpenCellEditor(), nullptr);
                EXPECT_EQ(Edited()->description, typed);
                EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), steps + 1);
                EXPECT_LT(Bar()->value(), top);
            }
            EXPECT_FALSE(Frame()->InPlaceEditing());
        }
    }
}

// A double-click on the row the list shows only in part opens the editor
// over the whole cell, brought into view first: the view would otherwise
// bring it in a moment later, and that scroll would end the edit.
TEST_F(ListScrollEdit, ACellShownInPartComesIntoViewBeforeItsEditorOpens)
{
    Rows()->scrollToItem(Rows()->item(Rows()->rowCount() / 2, kColumnName), QAbstractItemView::PositionAtTop);
    const int bottom = Rows()->viewport()->height() - 2;
    m_row = Rows()->rowAt(bottom);
    ASSERT_GE(m_row, 0);
    ASSERT_GT(EditedCell().bottom(), Rows()->viewport()->rect().bottom()) << "the row is shown whole";
    const int top = Bar()->value();

    QTest::mouseDClick(Rows()->viewport(), Qt::LeftButton, {}, QPoint(EditedCell().center().x(), bottom));
    ASSERT_NE(OpenCellEditor(), nullptr);
    EXPECT_GT(Bar()->value(), top);
    ExpectEditorOverItsCell(OpenCellEditor()->text());
    QTest::keyClick(OpenCellEditor(), Qt::Key_Escape);
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

// The wheel over another control of the window ends the edit first, as a
// click there would: a refused text gives one box and the control keeps its
// choice; a stored one lets the wheel go on to the control.
TEST_F(ListScrollEdit, AWheelOverAnotherControlEndsTheEditFirst)
{
    auto *port = qobject_cast<QComboBox *>(Frame()->DeviceForm()->Control(IDC_TESTING_PORT));
    ASSERT_NE(port, nullptr);
    ASSERT_TRUE(port->isVisible());
    ASSERT_GT(port->count(), port->currentIndex() + 1);
    const int chosen = port->currentIndex();

    ASSERT_NE(EditMiddleRow(kRefused), nullptr);
    TurnWheel(port, port->rect().center(), WheelNotch::Down);
    EXPECT_EQ(m_ui.MessageTexts().size(), 1);
    EXPECT_EQ(port->currentIndex(), chosen);
    ExpectEditorOverItsCell(kRefused);
    ASSERT_NE(OpenCellEditor(), nullptr);
    QTest::keyClick(OpenCellEditor(), Qt::Key_Escape);

    ASSERT_NE(EditMiddleRow(QStringLiteral("note")), nullptr);
    TurnWheel(port, port->rect().center(), WheelNotch::Down);
    EXPECT_EQ(m_ui.MessageTexts().size(), 1);
    EXPECT_FALSE(Frame()->InPlaceEditing());
    EXPECT_EQ(Edited()->description, QStringLiteral("note"));
    EXPECT_EQ(port->currentIndex(), chosen + 1);
}
