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
#include "model/StorableText.h"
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
    // and stays when its text is refused.
    if (!EndCellEdit())
        return;
    const QString text = FormatRowTexts(*record, library->encrypt, m_pMainFrame->m_bProtocol)[column];
    m_edit = {library, library->lifeToken.Watch(), record->name, column, m_nEditTab, text};
    // The whole cell is in view before the editor opens over it: the view
    // would otherwise bring the clicked cell into view a moment later, and
    // that scroll would end the edit.
    const QModelIndex index = list->model()->index(row, column);
    list->scrollTo(index);
    const QRect cell = list->visualRect(index);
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

bool CListFrame::EndCellEdit()
{
    if (m_pEditBox && !m_pEditBox->EndEdit())
        return false;
    if (m_pActionBox)
        m_pActionBox->Dismiss();
    return OpenEditor() == nullptr;
}

QWidget *CListFrame::OpenEditor() const
{
    if (m_pEditBox)
        return m_pEditBox;
    return m_pActionBox;
}

void CListFrame::CloseEditor(QWidget *editor)
{
    if (editor == m_pEditBox)
        m_pEditBox = nullptr;
    if (editor == m_pActionBox)
        m_pActionBox = nullptr;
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

CListFrame::TextCommit CListFrame::CommitTextEdit(const QString &text)
{
    CLibraryKeyData *record = m_pMainFrame ? EditedRecord() : nullptr;
    if (!record)
        return TextCommit::Dropped;
    // A cell left as it was stores nothing: reading its text back could
    // change the data (a burst shown as NEC text, or one whose last space is
    // not the end gap).
    if (text == m_edit.initialText)
        return TextCommit::Dropped;
    // Named as it was typed, before it is read as a name, a carrier or a
    // burst: cleaning the text drops no character the file cannot hold.
    QString refusal;
    if (!StorableText::Check(text, &refusal)) {
        MessageBox::Show(this, refusal, QString(), MessageButtons::Ok, MessageIcon::Warning);
        return TextCommit::Refused;
    }
    const QString cleaned = CleanCellText(text);
    if (m_edit.column == kColumnName && cleaned == record->name)
        return TextCommit::Stored;
    std::unique_ptr<CLibraryKeyData> copy = m_edit.library->CloneKey(record->name);
    if (!copy)
        return TextCommit::Dropped;
    QString shown;
    const TextCommit taken = TakeEditedText(*record, cleaned, *copy, shown);
    if (taken != TextCommit::Stored)
        return taken;
    const bool selected = m_edit.library->selectedName == record->name;
    const QString newName = copy->name;
    // What the frame refuses has been named to the user: it stays in the
    // edit box, to be mended.
    if (!PushModified(FunctionSteps::Modify(*m_edit.library, *record, std::move(copy))))
        return TextCommit::Refused;
    // A renamed function stays the selected one.
    if (selected)
        m_edit.library->SelectKey(newName);
    ShowEditedCell(*record, shown);
    return TextCommit::Stored;
}

CListFrame::TextCommit CListFrame::TakeEditedText(const CLibraryKeyData &record, const QString &text,
                                                  CLibraryKeyData &copy, QString &shown)
{
    const auto storedIf = [](bool changed) { return changed ? TextCommit::Stored : TextCommit::Dropped; };
    shown = text;
    switch (m_edit.column) {
    case kColumnName:
        // A function without a name could never be selected again.
        if (text.isEmpty())
            return TextCommit::Dropped;
        copy.name = m_edit.library->MakeCopyName(text);
        shown = copy.name;
        return storedIf(copy.name != record.name);
    case kColumnFrequency:
        if (!IsCarrierText(text))
            return TextCommit::Dropped;
        copy.data = StoredCarrierPrefix(text) + BurstOf(record.data);
        shown = FormatRowTexts(copy, m_edit.library->encrypt, m_pMainFrame->m_bProtocol)[kColumnFrequency];
        return storedIf(copy.data != record.data);
    case kColumnBurst: {
        const TextCommit taken = TakeEditedBurst(record, text, copy);
        if (taken != TextCommit::Stored)
            return taken;
        // The cell shows what the function now holds, as the list shows it:
        // the reading ends the burst with the end gap and may change more.
        shown = FormatRowTexts(copy, m_edit.library->encrypt, m_pMainFrame->m_bProtocol)[kColumnBurst];
        return storedIf(copy.data != record.data);
    }
    case kColumnDescription:
        copy.description = text;
        return storedIf(copy.description != record.description);
    default:
        return TextCommit::Dropped;
    }
}

CListFrame::TextCommit CListFrame::TakeEditedBurst(const CLibraryKeyData &record, const QString &text,
                                                   CLibraryKeyData &copy)
{
    bool ok = true;
    QString burst;
    if (m_pMainFrame->m_bProtocol)
        ok = NecTextToBurst(text, burst);
    else
        burst = ParseBurstText(text, m_edit.library->encrypt, ok);
    // A text that reads as no pair at all is no burst either. It stays in
    // the edit box as typed, to be mended.
    if (!ok || (burst.isEmpty() && !text.isEmpty())) {
        MessageBox::Show(this, kWrongFormat);
        return TextCommit::Refused;
    }
    // The carrier stays as it was, written so that the burst reads back; a
    // function without one gets the default, or its data would read back as
    // no signal.
    const QString carrier = CarrierPrefixOf(record.data);
    copy.data = (carrier.isEmpty() ? QString::fromLatin1(kDefaultCarrier)
                                   : StoredCarrierPrefix(carrier.mid(1, carrier.size() - 2))) +
                burst;
    return TextCommit::Stored;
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

void CListFrame::FollowOpenEditor()
{
    if (!m_pEditBox)
        return;
    const CLibraryKeyData *record = EditedRecord();
    CCheckListCtrl *list = List(m_edit.tab);
    if (record && list && m_edit.library == CurrentLibrary() && m_edit.tab == m_nCurrentTab &&
        record->listRow >= 0 && record->listRow < list->rowCount()) {
        m_pEditBox->setGeometry(list->visualRect(list->model()->index(record->listRow, m_edit.column)));
        return;
    }
    m_pEditBox->Cancel();
}

QWidget *CListFrame::EditorOn(const CCheckListCtrl *list) const
{
    QWidget *editor = OpenEditor();
    return editor && list && editor->parentWidget() == list->viewport() ? editor : nullptr;
}

void CListFrame::OnListScrolled(CCheckListCtrl *list)
{
    // A refill ends the edit itself and moves a refused one after it.
    if (m_bFilling || m_bBringingEditorBack || !EditorOn(list) || EndCellEdit())
        return;
    const CLibraryKeyData *record = EditedRecord();
    if (record && record->listRow >= 0 && record->listRow < list->rowCount()) {
        const QScopedValueRollback bringing(m_bBringingEditorBack, true);
        list->scrollTo(list->model()->index(record->listRow, m_edit.column));
    }
    FollowOpenEditor();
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
