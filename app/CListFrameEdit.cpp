// Editing the function list in place: a double-click opens an editor over
// the cell, and what it hands back becomes one undo step of the frame.

#include "app/CCheckListCtrl.h"
#include "app/CListFrame.h"
#include "app/CMainFrame.h"
#include "app/CMyCombobox.h"
#include "app/CMyEditBox.h"
#include "app/FunctionCellEdits.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CUndoStep.h"
#include "model/FunctionNames.h"
#include "model/FunctionSteps.h"
#include "platform/ModalUi.h"
#include "signal/BurstText.h"

#include <QScopedValueRollback>
#include <QTabBar>

namespace
{

constexpr int kFunctionSelection = int(UndoObjectKind::Function);

const QString kWrongFormat = QStringLiteral("Function Data has Wrong Format!");

} // namespace

void CListFrame::BeginCellEdit(int row, int column)
{
    if (!m_pMainFrame)
        return;
    m_pMainFrame->SetSelectionKind(kFunctionSelection);
    CSLibrary *library = CurrentLibrary();
    if (!library)
        return;
    m_nCurrentTab = std::max(m_tabControl->currentIndex(), 0);
    if (row < 0 || column < 0 || library->Functions().empty())
        return;
    m_nEditRow = row;
    m_nEditColumn = column;
    m_nLastEditRow = row;
    const CLibraryKeyData *record = RowRecord(row);
    CCheckListCtrl *list = List(m_nCurrentTab);
    if (!record || !list)
        return;
    library->SelectKey(record->name);
    list->viewport()->update();
    if (column == kColumnShow)
        return;
    m_nEditTab = m_nCurrentTab;
    // The repeat settings are edited in the form's repeat dialog; the list
    // opens no editor for them.
    if (column == kColumnRepeat) {
        m_pMainFrame->OnCommand(ID_REPEAT_SETTINGS);
        return;
    }

    // One editor at a time: one still open ends as a loss of focus would,
    // and stays when its text cannot be stored.
    EndCellEdit();
    if (m_pEditBox)
        return;
    const QString text = FormatRowTexts(*record, library->encrypt, m_pMainFrame->m_bProtocol)[column];
    m_edit = {library, library->lifeToken.Watch(), record->name, column, m_nEditTab, text};
    const QRect cell = list->visualRect(list->model()->index(row, column));
    if (column == kColumnAction)
        OpenActionBox(list, cell, *record);
    else
        OpenEditBox(list, cell, text);
}

void CListFrame::OpenEditBox(CCheckListCtrl *list, const QRect &cell, const QString &text)
{
    auto *box = new CMyEditBox(this, text, list->viewport());
    box->setGeometry(cell);
    m_pEditBox = box;
}

void CListFrame::OpenActionBox(CCheckListCtrl *list, const QRect &cell, const CLibraryKeyData &record)
{
    m_strNames.clear();
    m_edit.library->GetFreeFunctionNames(m_strNames, m_nEditTab);
    auto *box = new CMyCombobox(this, &m_strNames, list->viewport());
    box->setGeometry(cell.x(), cell.y(), cell.width(), std::max(cell.height(), box->sizeHint().height()));
    // Only the function's own action is preselected: a name that merely
    // begins like it is another function number.
    box->setCurrentIndex(m_strNames.indexOf(CSLibrary::GetFunctionName(record.id)));
    m_pActionBox = box;
    box->showPopup();
}

void CListFrame::EndCellEdit()
{
    if (m_pEditBox)
        m_pEditBox->EndEdit();
    if (m_pActionBox)
        m_pActionBox->Dismiss();
}

void CListFrame::SetInPlaceEditing(bool editing)
{
    if (m_pMainFrame)
        m_pMainFrame->m_bInPlaceEditing = editing ? 1 : 0;
}

void CListFrame::CloseEditor(QWidget *editor)
{
    if (editor == m_pEditBox)
        m_pEditBox = nullptr;
    // An editor opened again in its place keeps the flag on.
    if (!m_pEditBox)
        SetInPlaceEditing(false);
    editor->hide();
    editor->deleteLater();
}

void CListFrame::FocusEditedList()
{
    if (CCheckListCtrl *list = List(m_edit.tab))
        list->setFocus(Qt::OtherFocusReason);
}

CLibraryKeyData *CListFrame::EditedRecord() const
{
    if (!m_edit.library || m_edit.libraryAlive.expired() || m_edit.name.isEmpty())
        return nullptr;
    return m_edit.library->FindKeyByName(m_edit.name);
}

bool CListFrame::CommitTextEdit(const QString &text)
{
    CLibraryKeyData *record = m_pMainFrame ? EditedRecord() : nullptr;
    if (!record)
        return false;
    // A cell left as it was stores nothing: reading its text back could
    // change the data (a burst shown as NEC text, or one whose last space is
    // not the end gap).
    if (text == m_edit.initialText)
        return false;
    const QString cleaned = CleanCellText(text);
    if (m_edit.column == kColumnName && cleaned == record->name)
        return true;
    std::unique_ptr<CLibraryKeyData> copy = m_edit.library->CloneKey(record->name);
    QString shown;
    if (!copy || !TakeEditedText(*record, cleaned, *copy, shown))
        return false;
    const bool selected = m_edit.library->selectedName == record->name;
    const QString newName = copy->name;
    // A text the library file cannot hold has been named to the user: it
    // stays in an editor over its cell, to be mended.
    if (!PushModified(FunctionSteps::Modify(*m_edit.library, *record, std::move(copy)))) {
        EditCellAgain(*record, text);
        return false;
    }
    // A renamed function stays the selected one.
    if (selected)
        m_edit.library->SelectKey(newName);
    ShowEditedCell(*record, shown);
    return true;
}

bool CListFrame::TakeEditedText(const CLibraryKeyData &record, const QString &text, CLibraryKeyData &copy,
                                QString &shown)
{
    shown = text;
    switch (m_edit.column) {
    case kColumnName:
        // A function without a name could never be selected again.
        if (text.isEmpty())
            return false;
        copy.name = m_edit.library->MakeCopyName(text);
        shown = copy.name;
        return copy.name != record.name;
    case kColumnFrequency:
        if (!IsCarrierText(text))
            return false;
        copy.data = StoredCarrierPrefix(text) + BurstOf(record.data);
        shown = FormatRowTexts(copy, m_edit.library->encrypt, m_pMainFrame->m_bProtocol)[kColumnFrequency];
        return copy.data != record.data;
    case kColumnBurst:
        if (!TakeEditedBurst(record, text, copy))
            return false;
        // The cell shows what the function now holds, as the list shows it:
        // the reading ends the burst with the end gap and may change more.
        shown = FormatRowTexts(copy, m_edit.library->encrypt, m_pMainFrame->m_bProtocol)[kColumnBurst];
        return copy.data != record.data;
    case kColumnDescription:
        copy.description = text;
        return copy.description != record.description;
    default:
        return false;
    }
}

bool CListFrame::TakeEditedBurst(const CLibraryKeyData &record, const QString &text, CLibraryKeyData &copy)
{
    bool ok = true;
    QString burst;
    if (m_pMainFrame->m_bProtocol)
        ok = NecTextToBurst(text, burst);
    else
        burst = ParseBurstText(text, m_edit.library->encrypt, ok);
    // A text that reads as no pair at all is no burst either.
    if (!ok || (burst.isEmpty() && !text.isEmpty())) {
        MessageBox::Show(this, kWrongFormat);
        const qsizetype close = CarrierEnd(record.data);
        ShowEditedCell(record, FormatBurstText(close >= 0 ? record.data.mid(close + 1) : QString(),
                                               m_edit.library->encrypt));
        return false;
    }
    // The carrier stays as it was, written so that the burst reads back; a
    // function without one gets the default, or its data would read back as
    // no signal.
    const QString carrier = CarrierPrefixOf(record.data);
    copy.data = (carrier.isEmpty() ? QString::fromLatin1(kDefaultCarrier)
                                   : StoredCarrierPrefix(carrier.mid(1, carrier.size() - 2))) +
                burst;
    return true;
}

bool CListFrame::CommitComboEdit(int index)
{
    CLibraryKeyData *record = m_pMainFrame ? EditedRecord() : nullptr;
    if (!record || index < 0 || index >= m_strNames.size() || m_edit.column != kColumnAction)
        return false;
    std::unique_ptr<CUndoStep> step =
        FunctionSteps::ChooseAction(*m_edit.library, *record, m_strNames[index]);
    if (!step)
        return false;
    PushModified(std::move(step));
    FillLists(true);
    return true;
}

bool CListFrame::PushModified(std::unique_ptr<CUndoStep> step)
{
    step->frame = m_pMainFrame;
    // The rows stay as they are: the refresh the step asks for is skipped.
    const QScopedValueRollback committing(m_bCommitting, true);
    return m_pMainFrame->PushUndo(std::move(step));
}

void CListFrame::EditCellAgain(const CLibraryKeyData &record, const QString &text)
{
    CCheckListCtrl *list = List(m_edit.tab);
    if (!list || m_edit.library != CurrentLibrary() || record.listRow < 0 || record.listRow >= list->rowCount())
        return;
    OpenEditBox(list, list->visualRect(list->model()->index(record.listRow, m_edit.column)), text);
}

void CListFrame::ShowEditedCell(const CLibraryKeyData &record, const QString &text)
{
    CCheckListCtrl *list = List(m_edit.tab);
    if (!list || m_edit.library != CurrentLibrary() || record.listRow < 0 ||
        record.listRow >= list->rowCount())
        return;
    QTableWidgetItem *item = list->item(record.listRow, m_edit.column);
    if (item)
        item->setText(text);
    else
        list->setItem(record.listRow, m_edit.column, new QTableWidgetItem(text));
}
