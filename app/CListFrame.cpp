#include "app/CListFrame.h"

#include "app/CCheckHeadCtrl.h"
#include "app/CCheckListCtrl.h"
#include "app/CFunctionListing.h"
#include "app/CMainFrame.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/FunctionNames.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/CWaitCursor.h"
#include "platform/StateImages.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace
{

struct ColumnSpec {
    const char *heading;
    int width;
};

constexpr ColumnSpec kColumns[kListColumnCount] = {
    {"Show", 70},           {"Action ID", 120},      {"Function Name", 150}, {"Frequency", 70},
    {"IR Burst Data", 330}, {"Repeat / Delay", 120}, {"Description", 200},
};

constexpr int kTabControlId = 369;

QString TabText(int k)
{
    return k == 0 ? QStringLiteral("Common/All") : QString::asprintf("Output %d", k);
}

} // namespace

CListFrame::CListFrame(QWidget *parent) : QWidget(parent)
{
    for (const char *name : g_strFuncNames1)
        m_strNames.append(QString::fromLatin1(name));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_tabControl = new QTabBar(this);
    m_tabControl->setObjectName(QString::asprintf("tabControl%d", kTabControlId));
    m_tabControl->setExpanding(false);
    m_tabControl->setUsesScrollButtons(true);
    m_tabControl->setDrawBase(true);
    layout->addWidget(m_tabControl);
    m_pages = new QStackedWidget(this);
    layout->addWidget(m_pages, 1);

    m_tabControl->addTab(TabText(0));
    m_tabControl->setCurrentIndex(0);
    m_nCurrentTab = 0;
    ShowTab(0);
    connect(m_tabControl, &QTabBar::currentChanged, this, &CListFrame::OnTabChanged);
}

CListFrame::~CListFrame() = default;

CCheckListCtrl *CListFrame::CreateFunctionList(int k)
{
    auto *list = new CCheckListCtrl(m_pages);
    list->setObjectName(QString::asprintf("functionList%d", k));
    list->m_pOwner = this;
    list->setColumnCount(kListColumnCount);
    QStringList headings;
    for (const ColumnSpec &column : kColumns)
        headings.append(QString::fromLatin1(column.heading));
    list->setHorizontalHeaderLabels(headings);
    for (int column = 0; column < kListColumnCount; ++column)
        list->setColumnWidth(column, kColumns[column].width);
    list->horizontalHeaderItem(kColumnRepeat)->setTextAlignment(Qt::AlignCenter);
    list->InitCheckBoxes();
    // An edit open over a cell ends when the rows under it scroll, whatever
    // scrolled them; the frame's guard ends it before a wheel turns.
    for (QScrollBar *bar : {list->verticalScrollBar(), list->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this, list] { OnListScrolled(list); });
    m_pages->addWidget(list);
    m_lists[k] = list;
    return list;
}

CCheckListCtrl *CListFrame::List(int k) const
{
    if (k < 0 || k >= kListCount)
        return nullptr;
    // Making a list changes nothing a caller sees but one more hidden page;
    // no frame is ever made const.
    return m_lists[k] ? m_lists[k] : const_cast<CListFrame *>(this)->CreateFunctionList(k);
}

CSLibrary *CListFrame::CurrentLibrary() const
{
    return m_pMainFrame ? m_pMainFrame->m_pCurrentLibrary : nullptr;
}

void CListFrame::ShowTab(int k)
{
    if (CCheckListCtrl *list = List(k)) {
        m_pages->setCurrentWidget(list);
        list->viewport()->update();
    }
}

void CListFrame::RemoveAllTabs()
{
    while (m_tabControl->count() > 0)
        m_tabControl->removeTab(m_tabControl->count() - 1);
}

void CListFrame::SetTabs(int lastOutput)
{
    while (m_tabControl->count() > lastOutput + 1)
        m_tabControl->removeTab(m_tabControl->count() - 1);
    while (m_tabControl->count() <= lastOutput)
        m_tabControl->addTab(TabText(m_tabControl->count()));
}

int CListFrame::LastVisibleRow(int tab) const
{
    const CCheckListCtrl *list = List(tab);
    if (tab < 1 || !list || list->rowCount() == 0)
        return 0;
    const int top = std::max(list->rowAt(0), 0);
    const int rowHeight = std::max(list->verticalHeader()->defaultSectionSize(), 1);
    const int perPage = std::max(list->viewport()->height() / rowHeight, 1);
    return top + perPage - 1;
}

void CListFrame::ScrollToRow(int tab, int row)
{
    CCheckListCtrl *list = List(tab);
    if (list && row >= 0 && row < list->rowCount())
        list->scrollTo(list->model()->index(row, 0), QAbstractItemView::EnsureVisible);
}

void CListFrame::FillLists(bool keepScroll)
{
    if (m_bCommitting)
        return;
    // An editor would stay over a row that may now show another function.
    // One whose text is refused stays open, and follows its function below.
    EndCellEdit();
    // Removing or adding tabs makes the tab bar report changes of its
    // current tab, -1 among them; none of them is the user's.
    m_bFilling = true;
    const int previousTab = m_tabControl->currentIndex();
    int lastVisible = LastVisibleRow(previousTab);
    CSLibrary *library = CurrentLibrary();
    if (!library) {
        RemoveAllTabs();
        // A list not made yet is empty already.
        for (CCheckListCtrl *list : m_lists)
            if (list)
                list->setRowCount(0);
        m_nCurrentTab = 0;
        m_bFilling = false;
        FollowOpenEditor();
        return;
    }

    const int n = LastShownOutput(library->swout);
    m_nCurrentTab = previousTab >= 0 && previousTab <= n ? previousTab : 0;
    CWaitCursor wait;
    CCheckListCtrl *shown = List(m_nCurrentTab);
    shown->setUpdatesEnabled(false);

    SetTabs(n);
    for (CCheckListCtrl *list : m_lists)
        if (list && list->rowCount() > 0)
            list->setRowCount(0);
    for (const auto &record : library->Functions())
        record->listRow = -1;

    const SortHeaderImages images = HeaderImagesFor(m_nSortMode, m_pMainFrame->m_bShowStandard);
    const auto rows = OrderOutputRows(*library, n, m_nSortMode, m_pMainFrame->m_bShowStandard);
    for (int k = 0; k <= n; ++k) {
        CCheckListCtrl *list = List(k);
        list->Header()->SetImage(kColumnAction, images.action);
        list->Header()->SetImage(kColumnName, images.name);
        bool allTicked = true;
        // All rows at once: one insertion instead of one per row.
        list->setRowCount(int(rows[k].size()));
        for (int row = 0; row < int(rows[k].size()); ++row) {
            CLibraryKeyData *record = rows[k][row];
            FormatRow(record, library->encrypt, k, row);
            allTicked = allTicked && record->show == 1;
        }
        // FormatRow fills the cells without telling the list: its heading
        // box is set here, once per list.
        list->Header()->SetImage(kColumnShow,
                                 allTicked ? CCheckHeadCtrl::AllTicked : CCheckHeadCtrl::NotAllTicked);
        list->viewport()->update();
    }

    m_tabControl->setCurrentIndex(m_nCurrentTab);
    shown->setUpdatesEnabled(true);
    ShowTab(m_nCurrentTab);

    if (m_nCurrentTab == previousTab) {
        if (lastVisible >= shown->rowCount())
            lastVisible = shown->rowCount() - 1;
        if (keepScroll)
            ScrollToRow(m_nCurrentTab, lastVisible);
        if (const CLibraryKeyData *selected = library->FindKeyByName(library->selectedName))
            ScrollToRow(m_nCurrentTab, selected->listRow);
    } else {
        library->SelectKey(QString());
    }
    m_bFilling = false;
    FollowOpenEditor();
}

void CListFrame::FormatRow(CLibraryKeyData *record, const QString &notation, int k, int row)
{
    CCheckListCtrl *list = List(k);
    if (!record || !list || !CurrentLibrary() || row < 0 || row >= list->rowCount())
        return;
    const FunctionRowTexts cells = FormatRowTexts(*record, notation, m_pMainFrame->m_bProtocol);
    // The cells come in without a change signal each: the list would take
    // each for the user's change of the row and recount its ticked rows.
    // Only the refill fills rows, and it repaints the list and sets its
    // heading box when the rows are in.
    const QSignalBlocker quiet(list->model());
    for (int column = 0; column < kListColumnCount; ++column) {
        // An empty cell needs no item; the first one holds the box.
        if (cells[column].isEmpty() && column != kColumnShow)
            continue;
        auto *item = new QTableWidgetItem(cells[column]);
        if (column == kColumnRepeat)
            item->setTextAlignment(Qt::AlignCenter);
        if (column == kColumnShow) {
            item->setData(CTreeWidgetSink::StateImageRole,
                          record->show == 1 ? StateImage::Checked : StateImage::Unchecked);
        }
        list->setItem(row, column, item);
    }
    record->listRow = row;
}

void CListFrame::ExportText()
{
    CSLibrary *library = CurrentLibrary();
    if (m_bCommitting || !library)
        return;
    // The listing takes the rows in this list's order without marking the
    // records, so the list needs no refill after it. It reports nothing.
    const StandardFunctions standard =
        m_pMainFrame->m_bShowStandard ? StandardFunctions::First : StandardFunctions::NotFirst;
    const CFunctionListing listing(
        *library, CFunctionListing::RowsInListOrder(*library, m_nSortMode, standard), standard);
    listing.ExportText(g_strLibraryFolder, g_strLibraryFileName);
}
