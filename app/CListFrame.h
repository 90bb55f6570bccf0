#pragma once

#include "app/FunctionListRows.h"
#include "app/ICheckListOwner.h"
#include "app/IFunctionListView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

class CCheckListCtrl;
class CLibraryKeyData;
class CMainFrame;
class CMyCombobox;
class CMyEditBox;
class CSLibrary;
class QStackedWidget;
class QTabBar;

// The IR functions of the frame's current device library: one tab per
// output, "Common/All" for output 0 and "Output n" for switch output n, each
// showing a check list of that output's functions. Clicking a row makes its
// function the library's selected function, which the row colours show.
//
// A tab's list is made when it is first asked for: when its tab is shown or
// filled, or by anyone calling List. A window that shows only "Common/All"
// thus makes one list, not 257. Once made, a list stays for the window's
// life, so switching libraries makes no list again; a refill rebuilds only
// the tabs of the library's outputs. A row's record is found by the listRow
// the refill gives every record it shows (-1: not shown).
class CListFrame : public QWidget, public IFunctionListView, public ICheckListOwner
{
    Q_OBJECT
public:
    // Lists: output 0 and the most switch outputs a library shows.
    static constexpr int kListCount = kListOutputCount + 1;

    explicit CListFrame(QWidget *parent = nullptr);
    ~CListFrame() override;

    // IFunctionListView
    void FillLists(bool keepScroll) override;
    std::unique_ptr<CUndoStep> CopySelection() override;
    bool DeleteSelection() override;
    std::unique_ptr<CUndoStep> CutSelection() override;
    bool PasteFunctions(const CUndoStep *clipboard) override;
    void ExportText() override;
    bool EndCellEdit() override;
    QWidget *OpenEditor() const override;

    // ICheckListOwner; rows are those of the current tab's list.
    QColor GetRowTextColor(int row) override;
    QColor GetRowBackColor(int row) override;
    void SetShowFlag(int row, bool ticked) override;
    void OnHeaderClick(int column) override;
    void OnListClick(int row, int column) override;
    // Opens the editor of a cell (CListFrameEdit.cpp).
    void BeginCellEdit(int row, int column) override;

    // What became of the text of an edit box: a step was pushed (or the
    // name typed is the function's own); nothing was stored; or it was
    // refused with a box that said why, and stays in the edit box to be
    // mended.
    enum class TextCommit { Stored, Dropped, Refused };
    // The text of the edit box, and the entry picked in the action
    // drop-down: each change becomes one undo step on the function the edit
    // was opened on. CommitComboEdit is true when a step was pushed.
    TextCommit CommitTextEdit(const QString &text);
    bool CommitComboEdit(int index);
    // For the editors: the focus back to the list they were opened on.
    void FocusEditedList();
    // An editor has ended: it is hidden and deleted after the current event.
    void CloseEditor(QWidget *editor);

    // After a dialog of the form closed: the function of the next row of the
    // current tab becomes the selected one.
    void SelectNextFunction() override;

    // Fills row `row` of list k, made by the refill, with the record.
    void FormatRow(CLibraryKeyData *record, const QString &notation, int k, int row);

    void SetMainFrame(CMainFrame *frame) { m_pMainFrame = frame; }
    QTabBar *TabControl() const { return m_tabControl; }
    // List k, made now when it does not exist yet; null for no such output.
    CCheckListCtrl *List(int k) const;
    int CurrentTab() const override { return m_nCurrentTab; }
    int SortMode() const { return m_nSortMode; }

    int m_nEditTab = -1;
    int m_nLastEditRow = -1;
    int m_nEditRow = -1;
    int m_nEditColumn = -1;
    QStringList m_strNames; // the standard function names; free names while an action is picked
    bool m_bCommitting = false;

private:
    // Makes list k, a hidden page, in the state every list starts in.
    CCheckListCtrl *CreateFunctionList(int k);
    void OnTabChanged(int index);
    CSLibrary *CurrentLibrary() const;
    // The record at a row of the current tab; null below the rows or without a library.
    CLibraryKeyData *RowRecord(int row) const;
    void ShowTab(int k);
    void RemoveAllTabs();
    void SetTabs(int lastOutput);
    // The last row the list shows whole, or 0 for "Common/All".
    int LastVisibleRow(int tab) const;
    void ScrollToRow(int tab, int row);

    // The cell an editor was opened on. The function is held by name in its
    // library, not by row: rows move with refills, a function can be deleted
    // meanwhile, and the library can go with a catalog step.
    struct CellEdit {
        CSLibrary *library = nullptr;
        std::weak_ptr<const void> libraryAlive;
        QString name;
        int column = -1;
        int tab = -1;
        QString initialText;
    };
    // The function the edit was opened on, when it and its library still exist.
    CLibraryKeyData *EditedRecord() const;
    void OpenEditBox(CCheckListCtrl *list, const QRect &cell, const QString &text);
    void OpenActionBox(CCheckListCtrl *list, const QRect &cell, const CLibraryKeyData &record);
    // Carries a column's text into copy: Stored when there is something to
    // store, Dropped when not, Refused after a box that said why.
    TextCommit TakeEditedText(const CLibraryKeyData &record, const QString &text, CLibraryKeyData &copy,
                              QString &shown);
    TextCommit TakeEditedBurst(const CLibraryKeyData &record, const QString &text, CLibraryKeyData &copy);
    // Hands an edit's step to the frame without the refill it asks for;
    // false when the frame refused it.
    bool PushModified(std::unique_ptr<CUndoStep> step);
    // After a refill: an edit box still open moves over its function's row,
    // or, when no row of the shown tab holds the function, ends unstored.
    void FollowOpenEditor();
    // The editor open over a cell of list, if any.
    QWidget *EditorOn(const CCheckListCtrl *list) const;
    // Any scroll of the rows under an open editor, whatever moved them (the
    // scroll bar, a key, a program), ends the edit as a click elsewhere
    // would. An edit box whose text is refused stays: its cell is brought
    // back into view with the box over it.
    void OnListScrolled(CCheckListCtrl *list);
    // Puts text into the cell of the edited function's row, when its list shows it.
    void ShowEditedCell(const CLibraryKeyData &record, const QString &text);

    CellEdit m_edit;
    QPointer<CMyEditBox> m_pEditBox;
    QPointer<CMyCombobox> m_pActionBox;
    QTabBar *m_tabControl = nullptr;
    QStackedWidget *m_pages = nullptr; // every list, one page each; the tab shows its output's
    // Null until made.
    std::array<CCheckListCtrl *, kListCount> m_lists{};
    int m_nCurrentTab = 0;
    bool m_bFilling = false;
    bool m_bBringingEditorBack = false; // the list scrolls to the cell of a refused edit
    int m_nSortMode = kSortNameAscending;
    CMainFrame *m_pMainFrame = nullptr;
};
