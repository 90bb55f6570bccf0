// Mouse events go through the window system layer, as real ones do.
#ifndef QTEST_QPA_MOUSE_HANDLING
#define QTEST_QPA_MOUSE_HANDLING
#endif

#include "app/CCheckHeadCtrl.h"
#include "app/CCheckListCtrl.h"
#include "app/ICheckListOwner.h"
#include "platform/StateImages.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Colours the owner reports, compared pixel for pixel in the painting test: white on blue for the
// one selected row, grey text for unticked rows.
const QColor SelectedText(Qt::white);
const QColor SelectedBack(51, 153, 255);
const QColor HiddenText(100, 100, 100);

// The function list as the check list sees it: one selected row shown white
// on blue, unticked rows grey; it keeps what it is told, in order.
class RecordingOwner : public ICheckListOwner
{
public:
    // Selected row first, so a ticked selected row still shows white; otherwise black only when
    // the list reports the row ticked, and grey when it is not or no list is attached yet.
    QColor GetRowTextColor(int row) override
    {
        if (row == selectedRow)
            return SelectedText;
        return list && list->GetCheck(row) ? QColor(Qt::black) : HiddenText;
    }
    QColor GetRowBackColor(int row) override { return row == selectedRow ? SelectedBack : QColor(Qt::white); }
    // Each report of a row's tick is logged and also makes that row the selected one, so after a
    // run of reports the selected row is the last row reported.
    void SetShowFlag(int row, bool ticked) override
    {
        log.append(QStringLiteral("show %1 %2").arg(row).arg(ticked));
        selectedRow = row;
    }
    void OnHeaderClick(int column) override { log.append(QStringLiteral("header %1").arg(column)); }
    void OnListClick(int row, int column) override
    {
        log.append(QStringLiteral("click %1 %2").arg(row).arg(column));
    }
    void BeginCellEdit(int row, int column) override
    {
        log.append(QStringLiteral("edit %1 %2").arg(row).arg(column));
    }

    // Set in SetUp so GetRowTextColor can ask the list for a row's tick.
    CCheckListCtrl *list = nullptr;
    // -1 stands for no row of the owner selected, so no row gets the white on blue colours.
    int selectedRow = -1;
    QStringList log;
};

// A four-row list under its owner in a shown, active window, built as the
// function list builds its tabs: columns first, then the check boxes.
class CheckListCtrlTest : public ::testing::Test
{
protected:
    // The owner is attached before InitCheckBoxes and before rows are added, so every call the
    // list makes during setup already reaches it; the columns exist before InitCheckBoxes so it
    // has headings to put images on.
    void SetUp() override
    {
        list = new CCheckListCtrl(frame.get());
        (new QVBoxLayout(frame.get()))->addWidget(list);
        list->m_pOwner = &owner;
        owner.list = list;
        list->setColumnCount(4);
        list->setHorizontalHeaderLabels({QStringLiteral("Show"), QStringLiteral("Action ID"),
                                         QStringLiteral("Function Name"), QStringLiteral("Frequency")});
        for (int column = 0; column < 4; ++column)
            list->setColumnWidth(column, 90);
        list->InitCheckBoxes();
        for (const QString &name : {QStringLiteral("POWER"), QStringLiteral("VOL UP"), QStringLiteral("MUTE"),
                                    QStringLiteral("INPUT")})
            list->AppendRow({QString(), QStringLiteral("1001"), name, QStringLiteral("38000")});
        frame->resize(420, 260);
        frame->show();
        // Mouse and key events sent through the window system reach only an active, shown window,
        // so setup fails here rather than letting later clicks silently miss.
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        // Each test starts with an empty log and no owner selection, whatever setup made the list
        // report.
        owner.log.clear();
        owner.selectedRow = -1;
    }

    QWidget *Viewport() const { return list->viewport(); }
    // Centre of the cell in viewport coordinates, the space QTest::mouseClick on the viewport
    // expects.
    QPoint CellCentre(int row, int column) const
    {
        return list->visualRect(list->model()->index(row, column)).center();
    }
    void ClickBox(int row)
    {
        // Clicks the centre of the row's state image rectangle, which is in viewport coordinates
        // like the cell rectangles.
        QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, list->StateImageRect(row).center());
    }
    void ClickHeading(int column)
    {
        CCheckHeadCtrl *header = list->Header();
        // Horizontal middle of the section as the header viewport sees it: with 90-pixel columns
        // and no scrolling, column 2 gives 180 + 45 = 225, at half the header's height.
        const QPoint p(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                       header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, p);
    }
    // The picture the box heading shows, as an image of the header image list.
    QImage BoxHeadingPicture() const
    {
        const QVariant icon = list->model()->headerData(0, Qt::Horizontal, Qt::DecorationRole);
        return icon.value<QIcon>().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    QImage HeaderImage(int index) const
    {
        // Both pictures are converted to ARGB32 so QImage equality compares pixels rather than
        // failing on a format difference.
        return list->Header()->ImageList().Image(index).convertToFormat(QImage::Format_ARGB32);
    }
    QList<int> States() const
    {
        QList<int> states;
        for (int row = 0; row < list->rowCount(); ++row)
            states.append(list->RowStateImage(row));
        return states;
    }
    void TickAll()
    {
        // Ticks through SetCheck, then clears the log so the test sees only the reports its own
        // clicks cause.
        for (int row = 0; row < list->rowCount(); ++row)
            list->SetCheck(row, true);
        owner.log.clear();
    }

    std::unique_ptr<QWidget> frame = std::make_unique<QWidget>();
    RecordingOwner owner;
    CCheckListCtrl *list = nullptr;
};

// Four rows, all in one state; the unticking test expects {2, 2, 1, 2} with one row unticked, so
// these lists hold 2 for ticked and 1 for unticked.
const QList<int> AllTicked(4, StateImage::Checked);
const QList<int> NoneTicked(4, StateImage::Unchecked);

TEST_F(CheckListCtrlTest, TheHeadingsShowTheBoxAndTheUnsortedImagesAfterInit)
{
    CCheckHeadCtrl *header = list->Header();
    EXPECT_EQ(header->Image(0), 1);
    EXPECT_EQ(header->Image(1), 3);
    EXPECT_EQ(header->Image(2), 10);
    EXPECT_EQ(header->Image(3), -1);
    EXPECT_EQ(header->ImageList().Count(), 13);
    EXPECT_EQ(States(), NoneTicked);
    // A second call changes nothing the owner has set since.
    header->SetImage(1, 5);
    list->InitCheckBoxes();
    EXPECT_EQ(header->Image(1), 5);
    EXPECT_EQ(header->Image(0), 1);
}

TEST_F(CheckListCtrlTest, TheHeadingBoxTicksEveryRowInOrderAndClearsThemAgain)
{
    // The rows are reported in order 0 to 3, and since each report selects its row, row 3 is
    // selected at the end.
    ClickHeading(0);
    EXPECT_EQ(States(), AllTicked);
    EXPECT_EQ(list->Header()->Image(0), CCheckHeadCtrl::AllTicked);
    EXPECT_EQ(BoxHeadingPicture(), HeaderImage(CCheckHeadCtrl::AllTicked));
    EXPECT_EQ(owner.log, QStringList({"show 0 1", "show 1 1", "show 2 1", "show 3 1"}));
    // The last row's function ends up selected.
    EXPECT_EQ(owner.selectedRow, 3);

    owner.log.clear();
    ClickHeading(0);
    EXPECT_EQ(States(), NoneTicked);
    EXPECT_EQ(list->Header()->Image(0), CCheckHeadCtrl::NotAllTicked);
    EXPECT_EQ(BoxHeadingPicture(), HeaderImage(CCheckHeadCtrl::NotAllTicked));
    // Without this the picture comparisons above could pass even if both states drew the same
    // image.
    EXPECT_NE(HeaderImage(CCheckHeadCtrl::NotAllTicked), HeaderImage(CCheckHeadCtrl::AllTicked));
    EXPECT_EQ(owner.log, QStringList({"show 0 0", "show 1 0", "show 2 0", "show 3 0"}));
}

TEST_F(CheckListCtrlTest, TheHeadingBoxTicksOnlyTheRowsNotTickedYet)
{
    // Rows 1 and 3 are ticked beforehand, so the heading click reports only rows 0 and 2.
    list->SetCheck(1, true);
    list->SetCheck(3, true);
    EXPECT_EQ(list->Header()->Image(0), CCheckHeadCtrl::NotAllTicked);
    owner.log.clear();
    ClickHeading(0);
    EXPECT_EQ(States(), AllTicked);
    EXPECT_EQ(list->Header()->Image(0), CCheckHeadCtrl::AllTicked);
    EXPECT_EQ(owner.log, QStringList({"show 0 1", "show 2 1"}));
}

TEST_F(CheckListCtrlTest, UntickingOneRowEmptiesTheHeadingBoxAndRetickingFillsIt)
{
    TickAll();
    EXPECT_EQ(list->Header()->Image(0), CCheckHeadCtrl::AllTicked);

    // Row 2 goes from ticked to unticked, so the heading drops to NotAllTicked and the owner hears
    // "show 2 0".
    ClickBox(2);
    EXPECT_EQ(States(), QList<int>({2, 2, 1, 2}));
    EXPECT_EQ(list->Header()->Image(0), CCheckHeadCtrl::NotAllTicked);
    // A click on a box is no click on the row.
    EXPECT_EQ(owner.log, QStringList({"show 2 0"}));
    EXPECT_EQ(list->currentRow(), -1);

    // The second click reticks row 2; the log was not cleared, so both reports show in order.
    ClickBox(2);
    EXPECT_EQ(States(), AllTicked);
    EXPECT_EQ(list->Header()->Image(0), CCheckHeadCtrl::AllTicked);
    EXPECT_EQ(owner.log, QStringList({"show 2 0", "show 2 1"}));

    // The space bar toggles the current row's box.
    list->setCurrentCell(1, 2);
    owner.log.clear();
    // Row 1 was ticked, so Space unticks it and reports "show 1 0".
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(list->RowStateImage(1), StateImage::Unchecked);
    EXPECT_EQ(list->Header()->Image(0), CCheckHeadCtrl::NotAllTicked);
    EXPECT_EQ(owner.log, QStringList({"show 1 0"}));
}

TEST_F(CheckListCtrlTest, OtherHeadingsGoToTheOwnerAndLeaveTheBoxAlone)
{
    // Headings 1 and 2 are not the box heading: the owner gets them in click order, and the ticks
    // and the box heading stay as TickAll left them.
    TickAll();
    ClickHeading(2);
    ClickHeading(1);
    EXPECT_EQ(owner.log, QStringList({"header 2", "header 1"}));
    EXPECT_EQ(list->Header()->Image(0), CCheckHeadCtrl::AllTicked);
    EXPECT_EQ(States(), AllTicked);
    EXPECT_EQ(list->currentRow(), -1);
}

TEST_F(CheckListCtrlTest, ClicksAndDoubleClicksReachTheOwnerAfterTheRowsState)
{
    TickAll();
    // Clicking a cell reports the row's tick before the click itself, and leaves the view with no
    // selection of its own.
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 2));
    EXPECT_EQ(owner.log, QStringList({"show 1 1", "click 1 2"}));
    EXPECT_TRUE(list->selectedItems().isEmpty());

    // Below the last row.
    owner.log.clear();
    // Twenty pixels below the last row in column 1's x range, so the click is reported with row -1
    // and column 1.
    const QPoint below(CellCentre(3, 1).x(), list->visualRect(list->model()->index(3, 1)).bottom() + 20);
    QTest::mouseClick(Viewport(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(owner.log, QStringList({"click -1 1"}));

    owner.log.clear();
    // A double click on cell (2, 3) reports the tick, then the click, then asks the owner to edit
    // that cell, and it also makes row 2 the current row.
    QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(2, 3));
    EXPECT_EQ(owner.log, QStringList({"show 2 1", "click 2 3", "edit 2 3"}));

    // Two quick clicks on a box toggle it twice and edit nothing.
    owner.log.clear();
    // Row 0 starts ticked, so the two clicks untick it, then tick it again.
    QTest::mouseDClick(Viewport(), Qt::LeftButton, Qt::NoModifier, list->StateImageRect(0).center());
    EXPECT_EQ(owner.log, QStringList({"show 0 0", "show 0 1"}));
    EXPECT_EQ(list->RowStateImage(0), StateImage::Checked);

    // The arrow keys move the current row: its state changes too.
    owner.log.clear();
    list->setFocus();
    // The current row is still 2 from the double click on its cell, so Down moves to row 3 and
    // reports its tick.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(owner.log, QStringList({"show 3 1"}));
}

// Every cell of the owner's selected row paints white on blue; the row the
// view itself has selected shows no highlight of its own.
TEST_F(CheckListCtrlTest, RowsPaintInTheOwnersColoursOnly)
{
    // Rows 0 and 1 are ticked and row 1 is the owner's selected row; row 2 stays unticked and is
    // the row the view selects below.
    list->SetCheck(0, true);
    list->SetCheck(1, true);
    owner.selectedRow = 1;
    // A selection made from code still shows nothing of its own.
    list->selectionModel()->select(list->model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Four cells confirm the view really holds row 2 as selected before the picture is taken.
    ASSERT_EQ(list->selectedItems().size(), 4);

    const QImage shot = Viewport()->grab().toImage();
    // Scans the rectangle inclusively for a pixel of exactly the given colour.
    auto hasPixel = [&](const QRect &rect, const QColor &colour) {
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (shot.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    // The style's highlight colour, which no cell may show, not even in the view-selected row 2.
    const QColor highlight = list->palette().color(QPalette::Highlight);
    struct Row {
        int row;
        QColor text;
        QColor back;
    };
    for (const Row &row :
         {Row{1, SelectedText, SelectedBack}, Row{0, Qt::black, Qt::white}, Row{2, HiddenText, Qt::white}}) {
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(QStringLiteral("row %1 column %2").arg(row.row).arg(column).toStdString());
            const QRect cell = list->visualRect(list->model()->index(row.row, column));
            // Off the text, inside the grid lines.
            EXPECT_EQ(shot.pixelColor(cell.right() - 2, cell.center().y()), row.back);
            EXPECT_EQ(shot.pixelColor(cell.left() + 1, cell.top() + 1), row.back);
            // Column 0 holds only the box and empty text, so only columns 1 to 3 must show the
            // text colour.
            if (column > 0) {
                EXPECT_TRUE(hasPixel(cell, row.text));
            }
            EXPECT_FALSE(hasPixel(cell, highlight));
        }
    }
    // The box of the selected row sits on the row's colour.
    const QRect box = list->StateImageRect(1);
    // The pixel just right of row 1's box must be the owner's blue, not a default background
    // behind the box.
    EXPECT_EQ(shot.pixelColor(box.right() + 1, box.center().y()), SelectedBack);
}

} // namespace
