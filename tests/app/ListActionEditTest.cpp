/*
 * Exercises the action drop-down of the "Action ID" column on output 1: opening it with a
 * double-click, choosing with a click or Enter, and leaving it with Escape, a click outside or a
 * frame command. Number turns a standard name into its index in g_strFuncNames1. On output 1 a
 * function's id is 1000 plus that index, and a CUSTOM choice gives 1000 itself. Placeholders stand
 * for the free numbers a function may move to. Each test checks that a choice which changes a
 * number makes exactly one undo step, and that every other path leaves the library's JSON as it
 * was.
 */
#include "ListFrameFixture.h"
#include "app/CMyCombobox.h"
#include "model/FunctionNames.h"
#include "platform/CRibbonBar.h"

#include <QAbstractItemView>
#include <QToolButton>

namespace
{

// The function number of a standard name.
int Number(const char *name)
{
    // The search is linear, comparing each table entry as Latin-1 text with the name.
    for (int number = 0; number < kFunctionNameCount; ++number)
        if (QString::fromLatin1(g_strFuncNames1[number]) == QLatin1StringView(name))
            return number;
    // An unknown name gives -1, which callers would turn into id 999.
    return -1;
}

// The action drop-down of the "Action ID" cells, on output 1.
class ListActionEditTest : public ListFrameTest
{
protected:
    void SetUp() override
    {
        ListFrameTest::SetUp();
        // The library is set to one output after the base setup, since the tests work on list tab
        // 1.
        library.swout = 1;
    }

    // The drop-down a double-click opened, once its list shows.
    CMyCombobox *OpenActions(int row)
    {
        // The double-click only reaches the cell on the tab being shown, so the tab is selected
        // first.
        ClickTab(1);
        CCheckListCtrl *l = list->List(1);
        // The cell is scrolled into view first so the double-click lands on it.
        l->scrollTo(l->model()->index(row, kColumnAction));
        DoubleClickCell(1, row, kColumnAction);
        auto *box = list->findChild<CMyCombobox *>();
        // A box whose list never shows is treated as no drop-down, so callers get null either way.
        if (box && !QTest::qWaitFor([box] { return box->view()->isVisible(); }))
            return nullptr;
        return box;
    }
    // A click on an entry of the open drop-down.
    void Choose(CMyCombobox *box, const QString &name)
    {
        QAbstractItemView *view = box->view();
        // The click goes at the centre of the entry's row in the open list.
        const QPoint at = view->visualRect(view->model()->index(box->findText(name), 0)).center();
        // The pointer moves there first, so the list sees the hover before the click, as with a
        // user's mouse.
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    }
    bool NoBoxLeft()
    {
        // The box goes away after the event that closed it, so its absence is polled for.
        return QTest::qWaitFor([this] { return list->findChildren<CMyCombobox *>().isEmpty(); });
    }
    // Placeholders of these standard functions on output 1, as a library
    // read from a file has them for every number no function takes.
    void AddPlaceholders(std::initializer_list<const char *> names)
    {
        // A failed placeholder stops the test, and the message names the function.
        for (const char *name : names)
            ASSERT_TRUE(library.AddEmptyKey(1000 + Number(name))) << name;
    }
    size_t UndoSteps() const { return frame->m_undoHistory.undoList.size(); }
};

TEST_F(ListActionEditTest, AChoiceRenumbersTheFunctionOnceAsOneUndoStep)
{
    const int volumeUp = Number("VOLUME +");
    // Loud takes the VOLUME + number, 1000 + Number("VOLUME +").
    Add(Record(1000 + volumeUp, "Loud"));
    Add(Record(1000 + Number("POWER ON"), "Power"));
    AddPlaceholders({"MUTE ON", "MUTE OFF"});
    Show();
    const std::string before = LibraryJson();

    // MUTE ON is only a placeholder, so its number is free and its name should be offered.
    const QString free = CSLibrary::GetFunctionName(1000 + Number("MUTE ON"));
    CMyCombobox *box = OpenActions(0);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(frame->InPlaceEditing());
    // CUSTOM is always the first entry.
    EXPECT_EQ(box->itemText(0), "CUSTOM");
    EXPECT_NE(box->findText(free), -1);
    // The function's own number is not free, so nothing is preselected.
    EXPECT_EQ(box->currentIndex(), -1);
    Choose(box, "CUSTOM");
    EXPECT_TRUE(NoBoxLeft());
    EXPECT_FALSE(frame->InPlaceEditing());
    // CUSTOM gives Loud the bare output number, 1000, and leaves Power's number alone.
    EXPECT_EQ(library.FindKeyByName("Loud")->id, 1000);
    EXPECT_EQ(library.FindKeyByName("Power")->id, 1000 + Number("POWER ON"));
    EXPECT_EQ(UndoSteps(), 1u);
    const std::string custom = LibraryJson();
    // The list is refilled: the custom function comes by name, after "Power".
    EXPECT_EQ(Column(1, kColumnName), (QStringList{"Loud", "Power"}));
    EXPECT_EQ(Column(1, kColumnAction),
              (QStringList{"CUSTOM", CSLibrary::GetFunctionName(1000 + Number("POWER ON"))}));

    // From CUSTOM to a free number, the placeholder of which it takes.
    box = OpenActions(0);
    ASSERT_NE(box, nullptr);
    // Loud now has id 1000, so CUSTOM shows as the current entry.
    EXPECT_EQ(box->currentText(), "CUSTOM");
    Choose(box, free);
    EXPECT_TRUE(NoBoxLeft());
    // Loud takes the number of the MUTE ON placeholder.
    EXPECT_EQ(library.FindKeyByName("Loud")->id, 1000 + Number("MUTE ON"));
    EXPECT_EQ(UndoSteps(), 2u);

    // Each undo and redo moves exactly one choice, back to the recorded JSON.
    frame->OnEditUndo();
    EXPECT_EQ(LibraryJson(), custom);
    frame->OnEditUndo();
    EXPECT_EQ(LibraryJson(), before);
    frame->OnEditRedo();
    EXPECT_EQ(LibraryJson(), custom);
    frame->OnEditRedo();
    EXPECT_EQ(library.FindKeyByName("Loud")->id, 1000 + Number("MUTE ON"));
}

TEST_F(ListActionEditTest, EnterInTheDropDownChoosesAndEscChoosesNothing)
{
    Add(Record(1000 + Number("ZOOM"), "Zoom"));
    AddPlaceholders({"ZOOM +", "ZOOM -"});
    Show();
    const std::string before = LibraryJson();

    // "ZOOM +" and "ZOOM -" begin like the function's action; neither is it.
    CMyCombobox *box = OpenActions(0);
    ASSERT_NE(box, nullptr);
    // Neither ZOOM + nor ZOOM - is chosen just because it starts with the same text.
    EXPECT_EQ(box->currentIndex(), -1);
    QTest::keyClick(box->view(), Qt::Key_Escape);
    EXPECT_TRUE(NoBoxLeft());
    EXPECT_EQ(UndoSteps(), 0u);
    EXPECT_EQ(LibraryJson(), before);
    EXPECT_FALSE(frame->InPlaceEditing());

    // A click beside the drop-down closes it with nothing chosen either.
    box = OpenActions(0);
    ASSERT_NE(box, nullptr);
    // The point (-20, -20) lies outside the list's window, so the click lands beside it.
    QTest::mouseClick(box->view()->window(), Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_TRUE(NoBoxLeft());
    EXPECT_EQ(UndoSteps(), 0u);

    box = OpenActions(0);
    ASSERT_NE(box, nullptr);
    // Entry 0 is CUSTOM, so Return sets Zoom's id to 1000.
    box->view()->setCurrentIndex(box->view()->model()->index(0, 0));
    QTest::keyClick(box->view(), Qt::Key_Return);
    EXPECT_TRUE(NoBoxLeft());
    EXPECT_EQ(library.FindKeyByName("Zoom")->id, 1000);
    EXPECT_EQ(UndoSteps(), 1u);
}

TEST_F(ListActionEditTest, APlaceholderOrATakenNameKeepsTheNumber)
{
    // With standard functions shown, the placeholder has a list row the drop-down can be opened
    // on.
    frame->m_bShowStandard = true;
    Add(Record(1000 + Number("POWER ON"), "Power"));
    // This function named CUSTOM already holds number 1000.
    Add(Record(1000, "CUSTOM"));
    AddPlaceholders({"MUTE ON"});
    Show();
    const std::string before = LibraryJson();
    // The placeholder is found by its standard name.
    const int placeholderRow =
        library.FindKeyByName(CSLibrary::GetFunctionName(1000 + Number("MUTE ON")))->listRow;
    const int powerRow = library.FindKeyByName("Power")->listRow;

    const struct {
        const char *what;
        int row;
    } cases[] = {{"placeholder", placeholderRow}, {"CUSTOM taken by a function", powerRow}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CMyCombobox *box = OpenActions(c.row);
        // A missing box fails this case only, and the loop goes on to the next one.
        if (!box) {
            ADD_FAILURE() << "no drop-down";
            continue;
        }
        Choose(box, "CUSTOM");
        EXPECT_TRUE(NoBoxLeft());
        EXPECT_EQ(UndoSteps(), 0u);
        EXPECT_EQ(LibraryJson(), before);
    }
}

TEST_F(ListActionEditTest, WhileTheDropDownIsOpenTheFramesKeysLeaveTheFunctionAlone)
{
    Add(Record(1000 + Number("POWER ON"), "Power"));
    Add(Record(1000 + Number("MUTE ON"), "Mute"));
    Show();
    const std::string before = LibraryJson();
    CMyCombobox *box = OpenActions(0);
    ASSERT_NE(box, nullptr);
    // Row 0 of the list is Mute, the function the keys below must not touch.
    ASSERT_EQ(library.selectedName, "Mute");
    // Each key is sent both to the open list and to the box under it.
    for (QWidget *target : {static_cast<QWidget *>(box->view()), static_cast<QWidget *>(box)}) {
        QTest::keyClick(target, Qt::Key_Delete);
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    }
    EXPECT_EQ(LibraryJson(), before);
    EXPECT_EQ(frame->m_pClipboard, nullptr);
    EXPECT_EQ(UndoSteps(), 0u);

    // A ribbon command ends the edit with nothing chosen, and then acts.
    box = list->findChild<CMyCombobox *>();
    if (!box)
        box = OpenActions(0);
    ASSERT_NE(box, nullptr);
    // The delete takes Mute out as one step, and Power keeps its number.
    frame->OnCommand(ID_EDIT_DELETE);
    EXPECT_TRUE(NoBoxLeft());
    EXPECT_EQ(library.FindKeyByName("Mute"), nullptr);
    EXPECT_EQ(library.FindKeyByName("Power")->id, 1000 + Number("POWER ON"));
    EXPECT_EQ(UndoSteps(), 1u);
}

// Tab and Shift+Tab in the action drop-down, in its list or in the box
// under it, choose nothing and end nothing: the drop-down stays, the list's
// current cell stays where it was, and the keys after them are the
// drop-down's too: Left and Right leave the list's cell alone, Backspace
// deletes no function, and Enter then chooses.
TEST_F(ListActionEditTest, TabAndShiftTabLeaveTheDropDownOpenAndTheRowsAlone)
{
    const char *const actions[] = {"POWER ON", "POWER OFF", "VOLUME +", "VOLUME -", "MUTE ON", "MUTE OFF"};
    // last is 5, the row of the sixth function.
    const int last = int(std::size(actions)) - 1;
    const struct {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    };
    // Two targets, two rows and two keys give eight runs, each from a fresh library.
    for (bool inList : {true, false}) {
        for (int row : {0, last}) {
            for (const auto &k : keys) {
                SCOPED_TRACE(testing::Message()
                             << (inList ? "drop-down list" : "box") << ", row " << row << ", " << k.name);
                // The undo history and the library are reset so each run counts its steps from
                // zero.
                frame->m_undoHistory.Destroy();
                library.Reset();
                library.swout = 1;
                library.swin = 0;
                for (const char *action : actions)
                    Add(Record(1000 + Number(action), QStringLiteral("Key %1").arg(action)));
                // The ZOOM placeholder supplies the one free number the run ends up choosing.
                AddPlaceholders({"ZOOM"});
                Show();
                CMyCombobox *box = OpenActions(row);
                if (!box) {
                    ADD_FAILURE() << "no drop-down";
                    continue;
                }
                // The QPointer becomes null if the box is deleted, which the checks below rely on.
                const QPointer<CMyCombobox> open = box;
                const CCheckListCtrl *rows = list->List(1);
                const QString edited = library.selectedName;
                const int number = library.FindKeyByName(edited)->id;
                const std::pair<int, int> current{rows->currentRow(), rows->currentColumn()};
                const int zoom = box->findText(CSLibrary::GetFunctionName(1000 + Number("ZOOM")));
                ASSERT_GE(zoom, 0);
                // The list gets only a highlight and the box only a current index. Neither is a
                // choice until Return.
                if (inList)
                    box->view()->setCurrentIndex(box->view()->model()->index(zoom, 0));
                else
                    box->setCurrentIndex(zoom);
                QWidget *target = inList ? static_cast<QWidget *>(box->view()) : box;
                // These checks are repeated after every key, since the drop-down must still be
                // open, the cell unmoved and no function changed.
                const auto expectStillChoosing = [&] {
                    ASSERT_FALSE(open.isNull());
                    EXPECT_EQ(list->OpenEditor(), open.data());
                    EXPECT_TRUE(open->view()->isVisible());
                    EXPECT_TRUE(frame->InPlaceEditing());
                    EXPECT_EQ(std::make_pair(rows->currentRow(), rows->currentColumn()), current);
                    EXPECT_EQ(library.selectedName, edited);
                    EXPECT_EQ(UndoSteps(), 0u);
                    for (const char *action : actions)
                        EXPECT_NE(library.FindKeyByName(QStringLiteral("Key %1").arg(action)), nullptr)
                            << action;
                    const CLibraryKeyData *function = library.FindKeyByName(edited);
                    ASSERT_NE(function, nullptr);
                    EXPECT_EQ(function->id, number);
                };
                QTest::keyClick(target, k.key, k.modifiers);
                expectStillChoosing();
                // Left and Right must not move the list's cell, and the Backspaces must not delete
                // a function.
                for (Qt::Key after : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Backspace, Qt::Key_Backspace}) {
                    QTest::keyClick(target, after);
                    expectStillChoosing();
                }

                // Return now chooses ZOOM, giving one step and the ZOOM number.
                QTest::keyClick(target, Qt::Key_Return);
                EXPECT_TRUE(NoBoxLeft());
                EXPECT_EQ(UndoSteps(), 1u);
                ASSERT_NE(library.FindKeyByName(edited), nullptr);
                EXPECT_EQ(library.FindKeyByName(edited)->id, 1000 + Number("ZOOM"));
            }
        }
    }
}

} // namespace
