/*
 * Checks the frame's function list mostly through clicks and keys: which tabs and per-output lists
 * exist, what each cell and heading image shows, and how heading clicks sort. It also covers how
 * selection colours rows and how copy, paste and delete feed the undo history. Each test fills the
 * fixture's library with records and calls Show. It then changes library fields or calls FillLists
 * again and compares the tables with expected texts. The last test writes a listing file into the
 * test's folder and restores the two globals it points there.
 */
#include "ListFrameFixture.h"
#include "app/CCheckHeadCtrl.h"
#include "model/CUndoStep.h"

namespace
{

TEST_F(ListFrameTest, TabsFollowTheOutputsAndStayWithinTheLists)
{
    Show();
    EXPECT_EQ(Tabs(), (QStringList{"Common/All", "Output 1", "Output 2"}));

    // Clicked through the tab bar so CurrentTab and the visible list are both driven by the tab
    // change.
    ClickTab(2);
    EXPECT_EQ(list->CurrentTab(), 2);
    EXPECT_EQ(list->List(2)->isVisible(), true);

    library.swout = 0;
    // With no outputs left, the tab that was current no longer exists, so the view falls back to
    // tab 0 and list 2 is hidden.
    list->FillLists(true);
    EXPECT_EQ(Tabs(), QStringList{"Common/All"});
    EXPECT_EQ(list->CurrentTab(), 0);
    EXPECT_TRUE(list->List(0)->isVisible());
    EXPECT_FALSE(list->List(2)->isVisible());

    // More outputs than the list has pages: the pages there are, no more.
    for (int swout : {256, 300}) {
        SCOPED_TRACE(swout);
        library.swout = swout;
        list->FillLists(false);
        // 256 outputs plus Common/All make 257 tabs, and 300 outputs give the same count, so the
        // tabs stop where the lists do.
        EXPECT_EQ(list->TabControl()->count(), 257);
        EXPECT_EQ(list->TabControl()->tabText(256), "Output 256");
    }
    // The last tab is scrolled out of the bar; choosing it as its scroll
    // buttons and keys would.
    list->TabControl()->setCurrentIndex(256);
    // CurrentTab follows the tab bar's index however it was set, not only after a click.
    EXPECT_EQ(list->CurrentTab(), 256);
    EXPECT_TRUE(list->List(256)->isVisible());
}

TEST_F(ListFrameTest, AListIsMadeWhenItsOutputIsFirstShownOrFilled)
{
    // The new window has the one list it shows: start-up makes no more.
    EXPECT_EQ(list->findChildren<CCheckListCtrl *>().size(), 1);
    EXPECT_TRUE(list->List(0)->isVisible());

    Add(Record(0, QStringLiteral("Zero")));
    CLibraryKeyData hidden = Record(3007, QStringLiteral("Three"));
    hidden.show = 0;
    Add(hidden);
    Show();
    // Show fills the three lists of Common/All and the two outputs, so two more lists now exist.
    EXPECT_EQ(list->findChildren<CCheckListCtrl *>().size(), 3);
    ClickHeading(kColumnName);
    // Sort mode 2 is set before output 3 exists, so the list made for it must take over the same
    // sort and heading images.
    ASSERT_EQ(list->SortMode(), 2);

    // An output added later gets a list filled and marked as the others are.
    library.swout = 3;
    list->FillLists(false);
    EXPECT_EQ(Tabs(), (QStringList{"Common/All", "Output 1", "Output 2", "Output 3"}));
    EXPECT_EQ(Column(3, kColumnName), QStringList{"Three"});
    EXPECT_EQ(Column(0, kColumnName), QStringList{"Zero"});
    // List 0 holds only the shown Zero, so its box heading is ticked; list 3 holds Three with show
    // 0, so its box heading is empty.
    EXPECT_EQ(list->List(0)->Header()->Image(kColumnShow), 2);
    EXPECT_EQ(list->List(3)->Header()->Image(kColumnShow), 1);
    for (int k : {0, 3}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(list->List(k)->Header()->Image(kColumnAction), 3);
        EXPECT_EQ(list->List(k)->Header()->Image(kColumnName), 11);
    }
    ClickTab(3);
    EXPECT_EQ(list->CurrentTab(), 3);
    EXPECT_TRUE(list->List(3)->isVisible());
    EXPECT_FALSE(list->List(0)->isVisible());

    // A list asked for beyond the outputs is one no refill has touched:
    // empty, hidden, no tab of its own, the images every list starts with.
    const CCheckListCtrl *beyond = list->List(9);
    ASSERT_NE(beyond, nullptr);
    EXPECT_EQ(beyond->rowCount(), 0);
    EXPECT_FALSE(beyond->isVisible());
    EXPECT_EQ(list->TabControl()->count(), 4);
    EXPECT_EQ(beyond->Header()->Image(kColumnShow), 1);
    EXPECT_EQ(beyond->Header()->Image(kColumnAction), 3);
    // Image 10 rather than the 11 of the filled lists, because no refill has applied the
    // descending name sort to this list.
    EXPECT_EQ(beyond->Header()->Image(kColumnName), 10);
    EXPECT_EQ(beyond->columnCount(), kListColumnCount);
    EXPECT_EQ(list->List(9), beyond);
    EXPECT_EQ(list->List(CListFrame::kListCount), nullptr);
    EXPECT_EQ(list->List(-1), nullptr);
}

TEST_F(ListFrameTest, ARefillWithoutALibraryShowsNoList)
{
    Add(Record(0, QStringLiteral("Kept")));
    Show();
    ClickTab(1);
    frame->m_pCurrentLibrary = nullptr;
    list->FillLists(false);
    // Without a library every tab is removed and the rows are cleared, although tab 1 was current
    // before.
    EXPECT_EQ(list->TabControl()->count(), 0);
    EXPECT_EQ(list->CurrentTab(), 0);
    for (int k : {0, 1, 2})
        EXPECT_EQ(list->List(k)->rowCount(), 0) << k;
    // And back: the tabs come again and the view is on "Common/All".
    Show();
    EXPECT_EQ(Tabs(), (QStringList{"Common/All", "Output 1", "Output 2"}));
    EXPECT_EQ(Column(0, kColumnName), QStringList{"Kept"});
    EXPECT_TRUE(list->List(0)->isVisible());
}

TEST_F(ListFrameTest, EveryCellOfTheRows)
{
    CLibraryKeyData custom = Record(2000, QStringLiteral("A custom"));
    custom.description = QStringLiteral("note");
    // Its data leaves the two data cells empty, unlike the rows of the other records.
    CLibraryKeyData volume = Record(2004, QStringLiteral("B volume"), QStringLiteral("[3800]9000-4500 "));
    volume.repeat = 2;
    volume.min = 5;
    volume.delay = 0.25;
    volume.show = 0;
    CLibraryKeyData quiet = Record(2005, QStringLiteral("C quiet"));
    quiet.repeat = -1;
    for (const CLibraryKeyData &record : {custom, volume, quiet})
        Add(record);
    Show();

    const CCheckListCtrl *l = list->List(2);
    ASSERT_EQ(l->rowCount(), 3);
    // Rows are in name order; repeat 2 with min 5 and delay 0.25 gives "Rep: 5 / 0.250 s.", and
    // repeat -1 gives "No Rep.".
    const QStringList expected[] = {
        {"", "CUSTOM", "A custom", "38000", "9000-4500 ", "Default / Default", "note"},
        {"2004", "VOLUME + <2>", "B volume", "", "", "Rep: 5 / 0.250 s.", ""},
        {"2005", "VOLUME - <2>", "C quiet", "38000", "9000-4500 ", "No Rep. / Default", ""},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < kListColumnCount; ++column) {
            SCOPED_TRACE(testing::Message() << row << "," << column);
            EXPECT_EQ(l->item(row, column) ? l->item(row, column)->text() : QString(), expected[row][column]);
        }
    }
    // Row 0 keeps Record's default show; row 1 is unticked by show 0.
    EXPECT_TRUE(l->GetCheck(0));
    EXPECT_FALSE(l->GetCheck(1));
    // The heading box: empty with a row unticked, ticked when every row is
    // (an empty list included).
    EXPECT_EQ(l->Header()->Image(kColumnShow), 1);
    EXPECT_EQ(list->List(1)->Header()->Image(kColumnShow), 2);
    library.FindKeyByName("B volume")->show = 1;
    // A refill after show is set for B volume ticks the heading box, because every row is now
    // ticked.
    list->FillLists(true);
    EXPECT_EQ(l->Header()->Image(kColumnShow), 2);
    // The fill writes each record's row back into listRow, so C quiet, third by name, gets 2.
    EXPECT_EQ(library.FindKeyByName("C quiet")->listRow, 2);
    EXPECT_EQ(l->horizontalHeaderItem(kColumnRepeat)->text(), "Repeat / Delay");
    EXPECT_EQ(l->columnWidth(kColumnBurst), 330);
}

TEST_F(ListFrameTest, HeadingClicksSortAndShowTheirImages)
{
    library.swout = 0;
    for (const char *name : {"b", "A", "a"})
        Add(Record(0, QString::fromLatin1(name)));
    Add(Record(7, QStringLiteral("seven")));
    Show();
    struct Step {
        int column; // heading clicked; -1 none
        int mode;
        QStringList names;
        int actionImage;
        int nameImage;
    };
    // Name clicks switch between modes 1 and 2 and reverse the names; action clicks give modes 3
    // and 4 with seven, the only nonzero id, first; a description click leaves mode 4 as it was.
    const std::vector<Step> steps = {
        {-1, 1, {"A", "a", "b", "seven"}, 3, 10},
        {kColumnName, 2, {"seven", "b", "a", "A"}, 3, 11},
        {kColumnName, 1, {"A", "a", "b", "seven"}, 3, 10},
        {kColumnAction, 3, {"seven", "A", "a", "b"}, 4, 8},
        {kColumnAction, 4, {"seven", "A", "a", "b"}, 5, 8},
        {kColumnDescription, 4, {"seven", "A", "a", "b"}, 5, 8},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.mode);
        if (step.column >= 0)
            ClickHeading(step.column);
        EXPECT_EQ(list->SortMode(), step.mode);
        EXPECT_EQ(Column(0, kColumnName), step.names);
        EXPECT_EQ(list->List(0)->Header()->Image(kColumnAction), step.actionImage);
        EXPECT_EQ(list->List(0)->Header()->Image(kColumnName), step.nameImage);
    }
    // With "Show Standard" the placeholders of the numbers come first.
    frame->m_bShowStandard = true;
    // From mode 4 a name click gives mode 2, but with Show Standard on the two headings get images
    // 6 and 9 instead of 3 and 11.
    ClickHeading(kColumnName);
    EXPECT_EQ(list->SortMode(), 2);
    EXPECT_EQ(list->List(0)->Header()->Image(kColumnAction), 6);
    EXPECT_EQ(list->List(0)->Header()->Image(kColumnName), 9);
    EXPECT_EQ(Column(0, kColumnName), (QStringList{"seven", "b", "a", "A"}));
}

TEST_F(ListFrameTest, ClicksSelectAndTheRowColoursShowIt)
{
    library.swout = 0;
    Add(Record(0, QStringLiteral("First")));
    CLibraryKeyData edited = Record(0, QStringLiteral("Second"));
    edited.unchanged = 0;
    Add(edited);
    Add(Record(0, QStringLiteral("Third")));
    Show();
    // Clears the selection kind first, so the click itself must set it to Function.
    frame->SetSelectionKind(0);

    ClickCell(0, 1, kColumnName);
    EXPECT_EQ(library.selectedName, "Second");
    EXPECT_EQ(frame->m_nSelectionKind, int(UndoObjectKind::Function));
    EXPECT_EQ(list->m_nEditRow, 1);

    const CCheckListCtrl *l = list->List(0);
    auto pixel = [&](int row) {
        // The grabbed image is in device pixels, so the logical cell centre is scaled: at ratio 2,
        // (50, 10) is read at (100, 20).
        const QImage image = l->viewport()->grab().toImage();
        return image.pixelColor(CellCentre(0, row, kColumnDescription) * image.devicePixelRatio());
    };
    EXPECT_EQ(pixel(1), QColor(51, 153, 255));
    EXPECT_EQ(pixel(0), QColor(Qt::white));
    EXPECT_EQ(list->GetRowTextColor(1), QColor(Qt::white));
    EXPECT_EQ(list->GetRowTextColor(0), QColor(Qt::black));

    list->SelectNextFunction();
    EXPECT_EQ(library.selectedName, "Third");
    EXPECT_EQ(pixel(2), QColor(51, 153, 255));
    EXPECT_EQ(pixel(1), QColor(Qt::white));
    // Once it is no longer selected, row 1 shows the colour of Second, the only record with
    // unchanged 0, while unchanged row 0 stays black.
    EXPECT_EQ(list->GetRowTextColor(1), QColor(0, 0, 158));
    // The last row has no next one.
    list->SelectNextFunction();
    EXPECT_EQ(library.selectedName, "Third");

    // A click below the rows clears the selection.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(20, l->viewport()->height() - 5));
    EXPECT_EQ(library.selectedName, "");
    EXPECT_EQ(pixel(2), QColor(Qt::white));
}

TEST_F(ListFrameTest, TheShowBoxChangesTheRecordWithoutAnUndoStep)
{
    library.swout = 0;
    Add(Record(0, QStringLiteral("Only")));
    Show();
    // Counted after Show, so only the box clicks could add a step.
    const size_t steps = frame->m_undoHistory.undoList.size();
    CCheckListCtrl *l = list->List(0);
    // A click on the row's state image toggles show and selects the row, but adds no undo step.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->StateImageRect(0).center());
    EXPECT_EQ(library.FindKeyByName("Only")->show, 0);
    EXPECT_EQ(library.selectedName, "Only");
    EXPECT_EQ(frame->m_undoHistory.undoList.size(), steps);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->StateImageRect(0).center());
    EXPECT_EQ(library.FindKeyByName("Only")->show, 1);
}

TEST_F(ListFrameTest, ChangingTabsClearsTheSelection)
{
    Add(Record(0, QStringLiteral("Zero")));
    Add(Record(1000, QStringLiteral("One")));
    Show();
    ClickCell(0, 0, kColumnName);
    EXPECT_EQ(library.selectedName, "Zero");
    // A tab click clears the selection even though the new tab's list holds other functions.
    ClickTab(1);
    EXPECT_EQ(library.selectedName, "");
    EXPECT_TRUE(list->List(1)->isVisible());
    EXPECT_FALSE(list->List(0)->isVisible());
    EXPECT_EQ(Column(1, kColumnName), QStringList{"One"});
}

TEST_F(ListFrameTest, CopyPasteAndDeleteGoThroughUndoSteps)
{
    Add(Record(0, QStringLiteral("Alpha")));
    Add(Record(0, QStringLiteral("Beta")));
    Add(Record(1000, QStringLiteral("Gamma")));
    Show();
    ClickCell(0, 0, kColumnName);
    ASSERT_EQ(library.selectedName, "Alpha");

    // The returned step is owned by the test; each PasteFunctions call only reads it, so it can be
    // pasted twice.
    std::unique_ptr<CUndoStep> clipboard = list->CopySelection();
    ASSERT_NE(clipboard, nullptr);
    EXPECT_EQ(clipboard->operation, UndoOperation::Added);
    EXPECT_TRUE(list->PasteFunctions(clipboard.get()));
    EXPECT_TRUE(list->PasteFunctions(clipboard.get()));
    // Each paste goes after the selected function, under a name of its own.
    EXPECT_EQ(Column(0, kColumnName), (QStringList{"Alpha", "Alpha_copy01", "Alpha_copy02", "Beta"}));
    // A pasted copy is marked as changed, unlike the records it was copied from.
    EXPECT_EQ(library.FindKeyByName("Alpha_copy01")->unchanged, 0);

    // A function of another output is neither deleted nor pasted here.
    ClickTab(1);
    ClickCell(1, 0, kColumnName);
    ASSERT_EQ(library.selectedName, "Gamma");
    ClickTab(0);
    // Gamma is selected by name while list 0 is shown, and it is not among that list's rows.
    library.SelectKey(QStringLiteral("Gamma"));
    EXPECT_FALSE(list->DeleteSelection());
    EXPECT_FALSE(list->PasteFunctions(list->CopySelection().get()));

    ClickCell(0, 3, kColumnName);
    ASSERT_EQ(library.selectedName, "Beta");
    EXPECT_TRUE(list->DeleteSelection());
    EXPECT_EQ(library.FindKeyByName("Beta"), nullptr);
    EXPECT_EQ(Column(0, kColumnName), (QStringList{"Alpha", "Alpha_copy01", "Alpha_copy02"}));
    // Undo brings Beta back at its old row after the three Alpha rows.
    frame->OnEditUndo();
    EXPECT_EQ(Column(0, kColumnName), (QStringList{"Alpha", "Alpha_copy01", "Alpha_copy02", "Beta"}));

    // A copy of a function renamed since pastes nothing.
    library.SelectKey(QStringLiteral("Alpha"));
    std::unique_ptr<CUndoStep> stale = list->CopySelection();
    const int alpha = library.FindKeyIndex(QStringLiteral("Alpha"), false);
    // functions and functionNames are changed at the same index, so the library finds the record
    // only as Renamed and the copy of Alpha no longer matches.
    library.functions[alpha]->name = QStringLiteral("Renamed");
    library.functionNames[alpha] = QStringLiteral("Renamed");
    EXPECT_FALSE(list->PasteFunctions(stale.get()));
}

TEST_F(ListFrameTest, CtrlEWritesTheListingInTheListsOrderWithProtocolOn)
{
    library.swout = 0;
    library.model = QStringLiteral("TV");
    Add(Record(0, QStringLiteral("Zulu")));
    Add(Record(0, QStringLiteral("Alpha")));
    Show();
    ClickHeading(kColumnName); // names descending
    const QString folderBefore = g_strLibraryFolder;
    const QString fileBefore = g_strLibraryFileName;
    g_strLibraryFolder = Folder();
    g_strLibraryFileName = QStringLiteral("Den_IR.lib");
    // The listing name is the library file's base, then the model, then .pro: Den_IR.lib with
    // model TV gives Den_IR.TV.pro.
    QFile listing(Folder() + "Den_IR.TV.pro");

    list->List(0)->setFocus();
    QTest::keyClick(list->List(0), Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(listing.exists()); // only while the list shows NEC texts

    frame->m_bProtocol = true;
    QTest::keyClick(list->List(0), Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(listing.open(QIODevice::ReadOnly));
    const QByteArray text = listing.readAll();
    EXPECT_TRUE(text.startsWith("TV\r\n\r\n"));
    // The listing follows the list's descending name order, not the order in which the records
    // were added.
    EXPECT_LT(text.indexOf("Zulu"), text.indexOf("Alpha"));
    EXPECT_GE(text.indexOf("Alpha"), 0);
    // After the descending sort Alpha is the second row, so its listRow is 1.
    EXPECT_EQ(library.FindKeyByName("Alpha")->listRow, 1);
    g_strLibraryFolder = folderBefore;
    g_strLibraryFileName = fileBefore;
}

} // namespace
