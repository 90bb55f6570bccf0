// The function list's selection: row colours, clicks, the show boxes, tab
// changes and moving to the next function.

#include "app/CCheckListCtrl.h"
#include "app/CListFrame.h"
#include "app/CMainFrame.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/UndoTypes.h"

#include <QTabBar>

namespace
{

// The selection kind the main frame is told whenever this list selects or ticks a function row.
constexpr int kFunctionSelection = int(UndoObjectKind::Function);
// Colours of a row that has no record: black text on a white background.
const QColor kNoRowText(0, 0, 0);
const QColor kNoRowBack(255, 255, 255);

} // namespace

// The record of the row on the current tab, or null when no library is open or the row is
// negative.
CLibraryKeyData *CListFrame::RowRecord(int row) const
{
    // FindKey(-1, k) would find a record that no row shows.
    CSLibrary *library = CurrentLibrary();
    if (!library || row < 0)
        return nullptr;
    return library->FindKey(row, m_nCurrentTab);
}

QColor CListFrame::GetRowTextColor(int row)
{
    const CLibraryKeyData *record = RowRecord(row);
    // RowColorsFor gets the library's selected name along with the record.
    return record ? RowColorsFor(*record, CurrentLibrary()->selectedName).text : kNoRowText;
}

QColor CListFrame::GetRowBackColor(int row)
{
    const CLibraryKeyData *record = RowRecord(row);
    return record ? RowColorsFor(*record, CurrentLibrary()->selectedName).back : kNoRowBack;
}

void CListFrame::SetShowFlag(int row, bool ticked)
{
    // Ticks reported while the lists are being filled are ignored, so a refill never rewrites
    // records.
    if (m_bFilling || !CurrentLibrary())
        return;
    m_pMainFrame->SetSelectionKind(kFunctionSelection);
    CLibraryKeyData *record = RowRecord(row);
    if (!record)
        return;
    // Ticking a box also selects that row's function.
    CurrentLibrary()->SelectKey(record->name);
    const int show = ticked ? 1 : 0;
    if (record->show != show)
        record->show = show;
    if (CCheckListCtrl *list = List(m_nCurrentTab))
        list->viewport()->update();
}

void CListFrame::OnHeaderClick(int column)
{
    if (m_bFilling || !m_pMainFrame)
        return;
    // The new sort mode is derived from the old mode, the clicked column and the standard flag;
    // the lists are then rebuilt with it.
    m_nSortMode = SortModeAfterHeaderClick(m_nSortMode, column, m_pMainFrame->m_bShowStandard);
    FillLists(false);
}

void CListFrame::OnListClick(int row, int column)
{
    // The edit cell is stored before the frame check, so it is kept even without a frame.
    m_nEditRow = row;
    m_nEditColumn = column;
    if (!m_pMainFrame)
        return;
    // With no tab present, currentIndex() returns -1, which is clamped to the first tab.
    m_nCurrentTab = std::max(m_tabControl->currentIndex(), 0);
    m_pMainFrame->SetSelectionKind(kFunctionSelection);
    if (CSLibrary *library = CurrentLibrary()) {
        // A click that lands on no row (negative) clears the selection.
        if (row < 0)
            library->SelectKey(QString());
        else if (const CLibraryKeyData *record = RowRecord(row))
            library->SelectKey(record->name);
    }
    if (CCheckListCtrl *list = List(m_nCurrentTab))
        list->viewport()->update();
}

void CListFrame::OnTabChanged(int index)
{
    // While the tabs are rebuilt the bar reports indexes, -1 among them,
    // that name no list to show; the refill shows the right one itself.
    if (m_bFilling || index < 0 || index >= m_tabControl->count() || index >= kListCount)
        return;
    m_nCurrentTab = index;
    // Switching tabs leaves no function selected.
    if (CSLibrary *library = CurrentLibrary())
        library->SelectKey(QString());
    ShowTab(index);
}

void CListFrame::SelectNextFunction()
{
    CSLibrary *library = CurrentLibrary();
    CCheckListCtrl *list = List(m_nCurrentTab);
    if (!library || !list)
        return;
    const CLibraryKeyData *selected = library->FindKeyByName(library->selectedName);
    // Stops at the last row: with 5 rows, a selected listRow of 4 is not below 4, so nothing
    // moves; listRow 3 moves to 4.
    if (!selected || selected->listRow < 0 || selected->listRow >= list->rowCount() - 1)
        return;
    const int next = selected->listRow + 1;
    const CLibraryKeyData *record = RowRecord(next);
    if (!record)
        return;
    library->SelectKey(record->name);
    m_nEditRow = next;
    m_pMainFrame->SetSelectionKind(kFunctionSelection);
    // The new row is scrolled into view.
    ScrollToRow(m_nCurrentTab, next);
    list->viewport()->update();
}
