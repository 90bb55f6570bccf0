#include "ListFrameFixture.h"
#include "NecBursts.h"
#include "app/CMyEditBox.h"
#include "model/CUndoStep.h"
#include "platform/CRibbonBar.h"
#include "tests/support/TypeText.h"

#include <QPointer>
#include <QScrollBar>
#include <QToolButton>

namespace
{

const QString kBurst = QStringLiteral("9000-4500 560-65535 ");

// Text cells edited in the list with the mouse and the keyboard.
class ListCellEditTest : public ListFrameTest
{
protected:
    void SetUp() override
    {
        ListFrameTest::SetUp();
        library.swout = 0;
    }

    // The edit box that has the focus, once a double-click opened it.
    CMyEditBox *OpenBox(int row, int column)
    {
        DoubleClickCell(0, row, column);
        return qobject_cast<CMyEditBox *>(QApplication::focusWidget());
    }
    // A box opened on a cell of "A" or "B" of the library of just these two,
    // with text typed into it.
    CMyEditBox *TypeIntoNewLibrary(const char *name, int column, const QString &text)
    {
        Add(Record(0, "A"));
        Add(Record(0, "B"));
        Show();
        CMyEditBox *box = OpenBox(library.FindKeyByName(name)->listRow, column);
        if (box)
            Type(box, text);
        return box;
    }
    // Types over the whole text, as the box selects it when it opens.
    void Type(CMyEditBox *box, const QString &text)
    {
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }
    // A fresh library for the next case of a table, with no undo steps.
    void Restart(const QString &notation, bool protocol = false)
    {
        frame->m_undoHistory.Destroy();
        library.Reset();
        library.swout = 0;
        library.swin = 0;
        library.encrypt = notation;
        frame->m_bProtocol = protocol;
    }
    bool NoEditBoxLeft()
    {
        return QTest::qWaitFor([this] { return list->findChildren<CMyEditBox *>().isEmpty(); });
    }
    size_t UndoSteps() const { return frame->m_undoHistory.undoList.size(); }
    size_t DefinedFunctions() const
    {
        return size_t(std::count_if(library.Functions().begin(), library.Functions().end(),
                                    [](const auto &function) { return function->defined != 0; }));
    }
    // Where the keyboard's next key goes, as the window system delivers it.
    QWidget *Keyboard() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : frame.get();
    }
    std::pair<int, int> CurrentCell() const
    {
        return {list->List(0)->currentRow(), list->List(0)->currentColumn()};
    }
    QString Cell(int row, int column) const
    {
        const QTableWidgetItem *item = list->List(0)->item(row, column);
        return item ? item->text() : QString();
    }
    void ClickRibbon(int id) { QTest::mouseClick(frame->RibbonBar()->FindButton(id), Qt::LeftButton); }
};

TEST_F(ListCellEditTest, EnterStoresTheCellAsOneUndoStepThatUndoAndRedoTakeBackExactly)
{
    struct Case {
        const char *what;
        QString data;     // of the edited function "Edited"
        QString notation; // the library's code notation
        int column;
        QString typed;
        QString name, storedData, description; // what the function then holds
        QString shown;                         // the cell's text (a burst: the stored one)
        bool protocol = false;                 // bursts shown as NEC texts
    };
    const Case cases[] = {
        {"name cleaned", "[38000]" + kBurst, "DEC", kColumnName, "  TV \"Power\"\\", "TV Power",
         "[38000]" + kBurst, "", "TV Power"},
        {"name of another function", "[38000]" + kBurst, "DEC", kColumnName, "Other", "Other_copy01",
         "[38000]" + kBurst, "", "Other_copy01"},
        // A carrier is stored with at least five characters: the data of a
        // shorter one reads back as no burst.
        {"carrier", "[38000]" + kBurst, "DEC", kColumnFrequency, "36k", "Edited", "[0036k]" + kBurst, "",
         "0036k"},
        {"carrier of one digit", "[38000]" + kBurst, "DEC", kColumnFrequency, "5", "Edited",
         "[00005]" + kBurst, "", "00005"},
        {"carrier after a short one", "[36k]" + kBurst, "DEC", kColumnFrequency, "38000", "Edited",
         "[38000]" + kBurst, "", "38000"},
        {"burst", "[38000]" + kBurst, "DEC", kColumnBurst, "9000-3000 560-1", "Edited",
         "[38000]9000-3000 560-65535 ", "", "9000-3000 560-65535 "},
        {"burst in HEX", "[38000]" + kBurst, "HEX", kColumnBurst, "2328-0BB8 0230-0001", "Edited",
         "[38000]9000-3000 560-65535 ", "", "2328-0BB8 0230-FFFF "},
        {"burst with a typed end gap", "[38000]" + kBurst, "DEC", kColumnBurst, "9000-3000 560-30000",
         "Edited", "[38000]9000-3000 560-65535 ", "", "9000-3000 560-65535 "},
        {"HEX words above FFFF", "[38000]" + kBurst, "HEX", kColumnBurst, "2328-186A0 0230-7530", "Edited",
         "[38000]9000-100000 560-65535 ", "", "2328-186A0 0230-FFFF "},
        // A carrier of fewer than five characters (from a file) gets the
        // zeros that let the new burst read back.
        {"burst under a short carrier", "[36k]9000-2000 560-65535 ", "DEC", kColumnBurst, "9000-4500 560-1",
         "Edited", "[0036k]" + kBurst, "", kBurst},
        {"burst of a function without data", "", "DEC", kColumnBurst, "9000-4500 560-1", "Edited",
         "[38000]" + kBurst, "", kBurst},
        {"NEC text", "[38000]" + kBurst, "DEC", kColumnBurst, "NEC: FB04-F708, R", "Edited",
         "[38000]" + NecFrame("560-38504 ") + "9000-2250 560-65535 ", "", "NEC: FB04-F708, R", true},
        {"description", "[38000]" + kBurst, "DEC", kColumnDescription, "  living room", "Edited",
         "[38000]" + kBurst, "living room", "living room"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Restart(c.notation, c.protocol);
        Add(Record(0, "Edited", c.data));
        Add(Record(0, "Other"));
        Show();
        const std::string before = LibraryJson();

        CMyEditBox *box = OpenBox(0, c.column);
        if (!box) {
            ADD_FAILURE() << "no edit box";
            continue;
        }
        EXPECT_TRUE(frame->InPlaceEditing());
        Type(box, c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(NoEditBoxLeft());
        EXPECT_FALSE(frame->InPlaceEditing());

        EXPECT_EQ(UndoSteps(), 1u);
        const CLibraryKeyData *edited = library.FindKey(0, 0);
        EXPECT_EQ(edited->name, c.name);
        EXPECT_EQ(edited->data, c.storedData);
        EXPECT_EQ(edited->description, c.description);
        EXPECT_EQ(edited->unchanged, 0);
        EXPECT_EQ(Cell(0, c.column), c.shown);
        EXPECT_EQ(library.FindKeyByName("Other")->unchanged, 1);

        const std::string after = LibraryJson();
        frame->OnEditUndo();
        EXPECT_EQ(LibraryJson(), before);
        frame->OnEditRedo();
        EXPECT_EQ(LibraryJson(), after);
    }
}

// In HEX a duration above FFFF shows whole, so an edit of another word
// leaves it as it was.
TEST_F(ListCellEditTest, AnEditInHexKeepsTheDurationsAboveFFFFItDidNotTouch)
{
    library.encrypt = "HEX";
    Add(Record(0, "Edited", "[38000]9000-100000 560-65535 "));
    Show();
    EXPECT_EQ(Cell(0, kColumnBurst), "2328-186A0 0230-FFFF ");

    CMyEditBox *box = OpenBox(0, kColumnBurst);
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, "2329");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(NoEditBoxLeft());

    EXPECT_EQ(library.FindKeyByName("Edited")->data, "[38000]9001-100000 560-65535 ");
    EXPECT_EQ(Cell(0, kColumnBurst), "2329-186A0 0230-FFFF ");
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(ListCellEditTest, TextsThatCannotBeStoredLeaveTheFunctionAsItWas)
{
    struct Case {
        const char *what;
        bool protocol;
        QString notation;
        int column;
        QString typed;
        QStringList boxes; // shown to the user
        QString shown;     // the cell's text afterwards: the function's own
    };
    // A text refused with a box stays in the edit box, as typed, to be
    // mended; one refused without a word goes, the cell showing the
    // function's own text again.
    const Case cases[] = {
        {"carrier 0", false, "DEC", kColumnFrequency, "0", {}, "38000"},
        {"carrier without a number", false, "DEC", kColumnFrequency, "k36", {}, "38000"},
        {"carrier with a closing bracket", false, "DEC", kColumnFrequency, "38000]1-1", {}, "38000"},
        {"empty name", false, "DEC", kColumnName, "", {}, "Kept"},
        {"burst that is no burst",
         false,
         "DEC",
         kColumnBurst,
         "abc",
         {"Function Data has Wrong Format!"},
         kBurst},
        {"HEX burst with a wrong word",
         false,
         "HEX",
         kColumnBurst,
         "2328-ZZZZ",
         {"Function Data has Wrong Format!"},
         "2328-1194 0230-FFFF "},
        {"NEC text of another protocol",
         true,
         "DEC",
         kColumnBurst,
         "JVC: 12-34",
         {"Function Data has Wrong Format!"},
         "[Not Recognized]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Restart(c.notation, c.protocol);
        Add(Record(0, "Kept", "[38000]" + kBurst));
        Show();
        const std::string before = LibraryJson();
        CScriptedModalUi ui;

        CMyEditBox *box = OpenBox(0, c.column);
        if (!box) {
            ADD_FAILURE() << "no edit box";
            continue;
        }
        Type(box, c.typed);
        const QPointer<CMyEditBox> typedIn = box;
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (c.boxes.isEmpty()) {
            EXPECT_TRUE(NoEditBoxLeft());
        } else if (typedIn.isNull()) {
            ADD_FAILURE() << "the edit box went";
        } else {
            EXPECT_TRUE(typedIn->isVisible());
            EXPECT_EQ(typedIn->text(), c.typed);
            EXPECT_EQ(frame->OpenInPlaceEditor(), typedIn.data());
        }
        EXPECT_EQ(UndoSteps(), 0u);
        EXPECT_EQ(LibraryJson(), before);
        EXPECT_EQ(ui.MessageTexts(), c.boxes);
        EXPECT_EQ(Cell(0, c.column), c.shown);
        if (typedIn)
            QTest::keyClick(typedIn, Qt::Key_Escape);
    }
}

TEST_F(ListCellEditTest, ACellLeftAsItWasStoresNothing)
{
    // Each function's text would read back as other data: the NEC text keeps
    // one repeat code, and a reading ends every burst with the end gap.
    struct Case {
        const char *what;
        bool protocol;
        QString notation;
        QString data;
    };
    QString necBurst = QStringLiteral("9000-4500 ");
    for (int bit = 0; bit < 32; ++bit)
        necBurst += QStringLiteral("560-560 ");
    necBurst += QStringLiteral("560-38504 9000-2250 560-38504 9000-2250 560-65535 ");
    const Case cases[] = {
        {"NEC text with two repeat codes", true, "DEC", "[38000]" + necBurst},
        {"HEX of a last space that is no end gap", false, "HEX", "[38000]9000-70000 560-30000 "},
        {"decimal", false, "DEC", "[38000]" + kBurst},
    };
    for (const Case &c : cases) {
        for (int column : {kColumnName, kColumnFrequency, kColumnBurst, kColumnDescription}) {
            for (bool byEnter : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << c.what << ", column " << column << (byEnter ? ", Enter" : ", click"));
                Restart(c.notation, c.protocol);
                CLibraryKeyData record = Record(0, "A", c.data);
                record.description = "note";
                Add(record);
                Add(Record(0, "B"));
                Show();
                const std::string before = LibraryJson();

                CMyEditBox *box = OpenBox(0, column);
                if (!box) {
                    ADD_FAILURE() << "no edit box";
                    continue;
                }
                if (byEnter)
                    QTest::keyClick(box, Qt::Key_Return);
                else
                    ClickCell(0, 1, kColumnName);
                EXPECT_TRUE(NoEditBoxLeft());
                EXPECT_EQ(UndoSteps(), 0u);
                EXPECT_EQ(LibraryJson(), before);
                EXPECT_EQ(library.FindKeyByName("A")->unchanged, 1);
            }
        }
    }
}

TEST_F(ListCellEditTest, EscDropsTheTextAndAClickElsewhereStoresIt)
{
    CMyEditBox *box = TypeIntoNewLibrary("A", kColumnDescription, "dropped");
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(NoEditBoxLeft());
    EXPECT_EQ(UndoSteps(), 0u);
    EXPECT_EQ(library.FindKeyByName("A")->description, "");
    EXPECT_EQ(Cell(0, kColumnDescription), "");
    EXPECT_FALSE(frame->InPlaceEditing());

    box = OpenBox(0, kColumnDescription);
    ASSERT_NE(box, nullptr);
    Type(box, "kept");
    ClickCell(0, 1, kColumnName);
    EXPECT_TRUE(NoEditBoxLeft());
    EXPECT_EQ(UndoSteps(), 1u);
    EXPECT_EQ(library.FindKeyByName("A")->description, "kept");
    EXPECT_EQ(library.FindKeyByName("B")->description, "");
    EXPECT_EQ(Cell(0, kColumnDescription), "kept");
    // The click went on to its row.
    EXPECT_EQ(library.selectedName, "B");
    EXPECT_FALSE(frame->InPlaceEditing());
}

TEST_F(ListCellEditTest, TheBoxKeepsDeleteAndCtrlKeysFromTheFrame)
{
    Add(Record(0, "A"));
    Show();
    CMyEditBox *box = OpenBox(0, kColumnDescription);
    ASSERT_NE(box, nullptr);
    Type(box, "abc");
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); // the box's own undo: "a" again
    EXPECT_EQ(box->text(), "a");
    EXPECT_NE(library.FindKeyByName("A"), nullptr);
    EXPECT_EQ(frame->m_pClipboard, nullptr);
    EXPECT_EQ(UndoSteps(), 0u);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(library.FindKeyByName("A")->description, "a");
}

TEST_F(ListCellEditTest, ARibbonCommandStoresTheOpenEditFirstIntoItsOwnFunction)
{
    // Delete: the edit goes into "A", then "A" goes; "B", now in its row,
    // keeps its description.
    CMyEditBox *box = TypeIntoNewLibrary("A", kColumnDescription, "for A");
    ASSERT_NE(box, nullptr);
    ClickRibbon(ID_EDIT_DELETE);
    EXPECT_TRUE(NoEditBoxLeft());
    EXPECT_EQ(library.FindKeyByName("A"), nullptr);
    EXPECT_EQ(library.FindKeyByName("B")->description, "");
    ASSERT_EQ(UndoSteps(), 2u);
    frame->OnEditUndo();
    EXPECT_EQ(library.FindKeyByName("A")->description, "for A");
    EXPECT_EQ(library.FindKeyByName("B")->description, "");
    frame->OnEditUndo();
    EXPECT_EQ(library.FindKeyByName("A")->description, "");

    // Undo: the edit is stored and then taken back.
    box = OpenBox(1, kColumnDescription);
    ASSERT_NE(box, nullptr);
    Type(box, "for B");
    ClickRibbon(ID_EDIT_UNDO);
    EXPECT_TRUE(NoEditBoxLeft());
    EXPECT_EQ(library.FindKeyByName("B")->description, "");
    EXPECT_EQ(frame->m_undoHistory.redoList.size(), 1u);
    frame->OnEditRedo();
    EXPECT_EQ(library.FindKeyByName("B")->description, "for B");
}

TEST_F(ListCellEditTest, OpenNewAndCloseWhileACellIsEditedAskToSaveThatEdit)
{
    const struct {
        const char *what;
        std::function<void()> act;
    } cases[] = {
        {"Open", [this] { ClickRibbon(ID_FILE_OPEN); }},
        {"New", [this] { ClickRibbon(ID_FILE_NEW); }},
        {"close", [this] { frame->close(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Restart("DEC");
        CScriptedModalUi ui;
        if (!TypeIntoNewLibrary("A", kColumnDescription, "unsaved")) {
            ADD_FAILURE() << "no edit box";
            continue;
        }
        // The save question is refused, so the frame keeps what it has.
        c.act();
        EXPECT_EQ(ui.DialogTitles().size(), 1);
        EXPECT_TRUE(ui.FileDialogs().isEmpty());
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(library.FindKeyByName("A")->description, "unsaved");
        EXPECT_EQ(UndoSteps(), 1u);
    }
}

TEST_F(ListCellEditTest, SortingWhileACellIsEditedStoresTheEditFirst)
{
    ASSERT_NE(TypeIntoNewLibrary("A", kColumnDescription, "for A"), nullptr);
    // Names descending: "B" comes into the row the box was opened on.
    ClickHeading(kColumnName);
    EXPECT_TRUE(NoEditBoxLeft());
    EXPECT_EQ(Column(0, kColumnName), (QStringList{"B", "A"}));
    EXPECT_EQ(Column(0, kColumnDescription), (QStringList{"", "for A"}));
    EXPECT_EQ(library.FindKeyByName("B")->description, "");
    EXPECT_EQ(UndoSteps(), 1u);
}

// The keys a line edit has no use for stay in the box, as they do in the
// platform's edit control: the list under it keeps its current row, and the
// edit lands on the function it was opened on.
TEST_F(ListCellEditTest, KeysTheBoxHasNoUseForLeaveTheListsRowAlone)
{
    for (int i = 0; i < 40; ++i)
        Add(Record(0, QString::asprintf("F%02d", i)));
    Show();
    const int opened = 12;
    CMyEditBox *box = OpenBox(opened, kColumnDescription);
    ASSERT_NE(box, nullptr);
    Type(box, "typed");
    const CCheckListCtrl *functions = list->List(0);
    ASSERT_EQ(functions->currentRow(), opened);
    const QString name = library.selectedName;
    ASSERT_EQ(name, "F12");

    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Up", Qt::Key_Up, Qt::NoModifier},
        {"Down", Qt::Key_Down, Qt::NoModifier},
        {"PageUp", Qt::Key_PageUp, Qt::NoModifier},
        {"PageDown", Qt::Key_PageDown, Qt::NoModifier},
        {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier},
        {"Shift+PageUp", Qt::Key_PageUp, Qt::ShiftModifier},
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier},
        {"Ctrl+PageDown", Qt::Key_PageDown, Qt::ControlModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},
        {"End", Qt::Key_End, Qt::NoModifier},
    };
    for (const auto &k : keys) {
        SCOPED_TRACE(k.name);
        QTest::keyClick(box, k.key, k.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(functions->currentRow(), opened);
        EXPECT_EQ(library.selectedName, name);
        EXPECT_EQ(box->text(), "typed");
    }
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(library.FindKeyByName("F12")->description, "typed");
    EXPECT_EQ(UndoSteps(), 1u);
}

// Tab and Shift+Tab are keys the box has no use for: the edit stays open
// with the keyboard, the list's current cell and its scroll stay as they
// were, and the keys after them go on into the box. Moving the current cell
// under the box would end the edit with the scroll that brings the next row
// into view, and hand the keys after it to the list, where Backspace deletes
// functions.
TEST_F(ListCellEditTest, TabAndShiftTabStayInTheBoxWithTheKeysAfterThem)
{
    struct Column {
        int column;
        QString before, after; // typed before the Tab and after it, then two Backspaces
        QString CLibraryKeyData::*field;
        QString stored; // what the field then holds; %1 the function's number
    };
    const Column columns[] = {
        {kColumnName, "Room", "123", &CLibraryKeyData::name, "Room1"},
        {kColumnFrequency, "3600", "0k9", &CLibraryKeyData::data, "[36000]%1-4500 560-65535 "},
        {kColumnBurst, "9000-3000 560-", "1xy", &CLibraryKeyData::data, "[38000]9000-3000 560-65535 "},
        {kColumnDescription, "note", "abc", &CLibraryKeyData::description, "notea"},
    };
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    };
    const int functions = 12;
    for (const Column &c : columns) {
        for (int row : {0, functions - 1}) {
            for (const auto &k : keys) {
                SCOPED_TRACE(testing::Message()
                             << "column " << c.column << ", row " << row << ", " << k.name);
                Restart("DEC");
                for (int i = 0; i < functions; ++i) {
                    CLibraryKeyData record = Record(i + 1, QString::asprintf("F%03d", i),
                                                    QString::asprintf("[38000]%d-4500 560-65535 ", 9000 + i));
                    record.description = QStringLiteral("remote %1").arg(i);
                    Add(record);
                }
                Show();
                const QString edited = QString::asprintf("F%03d", row);
                CMyEditBox *box = OpenBox(row, c.column);
                if (!box) {
                    ADD_FAILURE() << "no edit box";
                    continue;
                }
                const QPointer<CMyEditBox> open = box;
                const CCheckListCtrl *rows = list->List(0);
                const std::pair<int, int> current = CurrentCell();
                const int across = rows->horizontalScrollBar()->value();
                const int down = rows->verticalScrollBar()->value();
                const auto expectStillEditing = [&](const QString &text) {
                    ASSERT_FALSE(open.isNull());
                    EXPECT_EQ(frame->OpenInPlaceEditor(), open.data());
                    EXPECT_EQ(QApplication::focusWidget(), open.data());
                    EXPECT_EQ(open->text(), text);
                    EXPECT_EQ(CurrentCell(), current);
                    EXPECT_EQ(rows->horizontalScrollBar()->value(), across);
                    EXPECT_EQ(rows->verticalScrollBar()->value(), down);
                    EXPECT_EQ(library.selectedName, edited);
                    EXPECT_EQ(DefinedFunctions(), size_t(functions));
                    EXPECT_EQ(UndoSteps(), 0u);
                };
                Type(box, c.before);
                QTest::keyClick(box, k.key, k.modifiers);
                expectStillEditing(c.before);
                // The keys after it go where the keyboard is now.
                QTest::keyClicks(Keyboard(), c.after);
                QTest::keyClick(Keyboard(), Qt::Key_Backspace);
                QTest::keyClick(Keyboard(), Qt::Key_Backspace);
                expectStillEditing(c.before + c.after.chopped(2));
                QTest::keyClick(Keyboard(), Qt::Key_Return);

                EXPECT_TRUE(NoEditBoxLeft());
                EXPECT_EQ(UndoSteps(), 1u);
                EXPECT_EQ(DefinedFunctions(), size_t(functions));
                const CLibraryKeyData *function = library.FindKey(row, 0);
                ASSERT_NE(function, nullptr);
                EXPECT_EQ(function->*c.field, c.stored.contains(u"%1") ? c.stored.arg(9000 + row) : c.stored);
            }
        }
    }
}

// A text the list refuses stays in the box through Tab and Shift+Tab with
// no box of its own: the refusal comes once, at Enter.
TEST_F(ListCellEditTest, ARefusedTextStaysInTheBoxThroughTabWithoutABox)
{
    const struct {
        int column;
        QString typed;
        QString refusal;
    } cases[] = {
        {kColumnBurst, "abc", "Function Data has Wrong Format!"},
        {kColumnDescription, QStringLiteral("F\u0100"), "cannot be stored"},
    };
    for (const auto &c : cases) {
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            SCOPED_TRACE(testing::Message()
                         << "column " << c.column << (key == Qt::Key_Tab ? ", Tab" : ", Shift+Tab"));
            Restart("DEC");
            Add(Record(0, "A", "[38000]" + kBurst));
            Add(Record(0, "B", "[38000]" + kBurst));
            Show();
            const std::string before = LibraryJson();
            CScriptedModalUi ui;
            CMyEditBox *box = OpenBox(0, c.column);
            if (!box) {
                ADD_FAILURE() << "no edit box";
                continue;
            }
            const QPointer<CMyEditBox> open = box;
            const std::pair<int, int> current = CurrentCell();
            TypeText(box, c.typed);
            QTest::keyClick(box, key, key == Qt::Key_Tab ? Qt::NoModifier : Qt::ShiftModifier);
            EXPECT_TRUE(ui.MessageTexts().isEmpty());
            ASSERT_FALSE(open.isNull());
            EXPECT_EQ(frame->OpenInPlaceEditor(), open.data());
            EXPECT_EQ(open->text(), c.typed);
            EXPECT_EQ(CurrentCell(), current);

            QTest::keyClick(Keyboard(), Qt::Key_Return);
            ASSERT_EQ(ui.MessageTexts().size(), 1);
            EXPECT_TRUE(ui.MessageTexts().first().contains(c.refusal))
                << ui.MessageTexts().first().toStdString();
            ASSERT_FALSE(open.isNull());
            EXPECT_EQ(open->text(), c.typed);
            QTest::keyClick(open, Qt::Key_Escape);
            EXPECT_TRUE(NoEditBoxLeft());
            EXPECT_EQ(LibraryJson(), before);
            EXPECT_EQ(UndoSteps(), 0u);
        }
    }
}

} // namespace
