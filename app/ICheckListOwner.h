#pragma once

#include <QColor>

// What a check list (CCheckListCtrl) asks of the window that owns it, the
// function list. Rows and columns are those of the list that calls; a row of
// -1 means below the last row.
class ICheckListOwner
{
public:
    virtual ~ICheckListOwner() = default;

    // The colours of every cell of a row. The list never shows its own
    // selection, so these colours are the only selection display.
    virtual QColor GetRowTextColor(int row) = 0;
    virtual QColor GetRowBackColor(int row) = 0;
    // A row's state changed: its check box was ticked or cleared, or it
    // became the current row by a click or a key; ticked is its box's mark. A tick-all from the header
    // reports every row it changes, in row order.
    virtual void SetShowFlag(int row, bool ticked) = 0;
    // A click on the heading of a column other than the check box column.
    virtual void OnHeaderClick(int column) = 0;
    // A left click in the list, off the check boxes (row -1 below the last row,
    // column -1 right of the last column).
    virtual void OnListClick(int row, int column) = 0;
    // A double-click in the list, off the check boxes.
    virtual void BeginCellEdit(int row, int column) = 0;
};
