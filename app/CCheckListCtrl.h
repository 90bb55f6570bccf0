#pragma once

#include "platform/CImageList.h"

#include <QTableWidget>

class CCheckHeadCtrl;
class CStateImageDelegate;
class ICheckListOwner;

// A report list with a check box in front of every row and a check box of its
// own on the first heading (CCheckHeadCtrl). The boxes are state images of
// the first column (1 empty, 2 ticked). Every cell of a row is painted in the
// colours the owner gives for the row. The view selects nothing itself (its
// current row moves with clicks and keys) and never shows a selection. Clicks, double-clicks, header clicks
// and state changes of rows go to the owner (ICheckListOwner):
// - a row's state change (its box, or becoming the current row) recomputes
//   the heading's box (2 when every row is ticked, an empty list included)
//   and then tells the owner with SetShowFlag;
// - a click on a box toggles it and nothing else, as the space bar does for
//   the current row; other clicks go to OnListClick, double-clicks to
//   BeginCellEdit.
// Tab and Shift+Tab move the current cell only while no editor is open over
// a cell (a widget the owner put on the viewport): in the editor they leave
// the edit, the keyboard and the current cell where they are.
// Rows are added with AppendRow (box empty) or the table's own calls; a first
// column item gets its box through SetRowStateImage.
class CCheckListCtrl : public QTableWidget
{
    Q_OBJECT
public:
    explicit CCheckListCtrl(QWidget *parent = nullptr);
    ~CCheckListCtrl() override;

    // Once the columns exist: the header images (bitmap 132) with images 1,
    // 3 and 10 on the first three headings, and the header's own click
    // handling. Runs once; later calls do nothing.
    void InitCheckBoxes();

    // A new last row with these texts, its box empty; its index.
    int AppendRow(const QStringList &cells);
    // The state image index of a row's box; 0 for no box or no such row.
    int RowStateImage(int row) const;
    // Sets a row's box (a first column item is made when missing). A change
    // is reported as the row's state change.
    void SetRowStateImage(int row, int stateImage);
    bool GetCheck(int row) const;
    void SetCheck(int row, bool ticked);

    CCheckHeadCtrl *Header() const { return m_header; }
    // Where a row's box is drawn, in viewport coordinates; empty without one.
    QRect StateImageRect(int row) const;

    ICheckListOwner *m_pOwner = nullptr; // null: no owner
    bool m_bCheckBoxesReady = false;
    CImageList m_headerImages; // bitmap 132, 16 x 16, magenta transparent

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void OnItemChanged(int row);
    void OnDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    void OnCurrentCellChanged(int row, int column, int previousRow, int previousColumn);
    bool ToggleBoxAt(const QPoint &p);
    bool HasEditorOverCells() const;

    CCheckHeadCtrl *m_header = nullptr;
    CStateImageDelegate *m_pDelegate = nullptr;
};
