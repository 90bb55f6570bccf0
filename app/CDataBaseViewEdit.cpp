// The "Library Explorer"'s edits of the catalog: renames, New Model, copy,
// delete and paste. Each is one undo step for the frame.
#include "app/CDataBaseView.h"

#include "app/CDialogNewModel.h"
#include "app/CDragDropTreeCtrl.h"
#include "app/CLabelEditDelegate.h"
#include "app/CMainFrame.h"
#include "app/CatalogTreeItems.h"
#include "model/CCatalogEdit.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryManager.h"
#include "model/CSLibraryType.h"
#include "model/CUndoStep.h"
#include "model/CatalogSteps.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/CWaitCursor.h"
#include "platform/ModalUi.h"

using namespace CatalogTreeItems;

namespace
{

// These characters are dropped anywhere in a label, and spaces only before the first kept
// character.
bool IsDroppedFromLabel(QChar c)
{
    return c == u'\t' || c == u'\r' || c == u'\n' || c == u'"' || c == u'\\';
}

} // namespace

QString CDataBaseView::CleanLabel(const QString &text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (QChar c : text) {
        // The test uses cleaned, not text, so a space after a dropped leading character also goes.
        // Example: two spaces then "Ac\me" gives Acme; trailing spaces stay.
        if (IsDroppedFromLabel(c) || (cleaned.isEmpty() && c == u' '))
            continue;
        cleaned.append(c);
    }
    return cleaned;
}

void CDataBaseView::OnEndLabelEdit(QTreeWidgetItem *item, const QString &text)
{
    CMainFrame *frame = OwnerFrame();
    const QString name = CleanLabel(text);
    // A label left empty after cleaning, such as one of only blanks and quotes, makes no step, and
    // the item keeps its name.
    if (name.isEmpty() || !item || !frame || !m_pCatalog)
        return;

    std::unique_ptr<CUndoStep> step;
    // The item is tried as a brand, then a device type, then a library; the root item matches none
    // and makes no step.
    if (CSLibraryBrand *brand = BrandOf(item))
        step = CatalogSteps::RenameBrand(*m_pCatalog, *brand, name);
    else if (CSLibraryType *type = TypeOf(item))
        step = CatalogSteps::RenameType(*m_pCatalog, *type, name);
    else if (CSLibrary *library = LibraryOf(item))
        step = CatalogSteps::RenameLibrary(*m_pCatalog, *library, name);
    if (!step)
        return;
    step->frame = frame;
    // A name the library file cannot hold has been named to the user: the
    // label stays in its editor, to be mended.
    if (!frame->PushUndo(std::move(step)))
        EditLabelAgain(item, text);
}

void CDataBaseView::EditLabelAgain(QTreeWidgetItem *item, const QString &text)
{
    if (!m_wndTree || !m_pLabels)
        return;
    // Set first, so that the reopened editor's result goes back to the same item.
    m_pLabelItem = item;
    m_pLabels->EditWithText(text, [this, item] { m_wndTree->EditLabel(item); });
}

QTreeWidgetItem *CDataBaseView::SelectedItemOfKind(int kind) const
{
    // The kind must match the one OnSelChanged stored in the catalog.
    if (!m_wndTree || !OwnerFrame() || !m_pCatalog || kind != m_pCatalog->selectedKind)
        return nullptr;
    if (m_wndTree->m_selection.isEmpty())
        return nullptr;
    QTreeWidgetItem *item = m_wndTree->m_selection.first();
    // Kind 21 must sit at BrandLevel, 22 one level below, 23 two below; for example kind 23 needs
    // BrandLevel + 2. The item must also carry an object.
    if (!item || LevelOf(item) != kind - 21 + BrandLevel || !CTreeWidgetSink::ItemData(item))
        return nullptr;
    return item;
}

std::unique_ptr<CUndoStep> CDataBaseView::CopySelection(int kind)
{
    const QTreeWidgetItem *item = SelectedItemOfKind(kind);
    if (!item)
        return nullptr;
    auto step = CatalogSteps::Clipboard(CopyItem(*m_pCatalog, item, OwnerFrame()));
    // Clipboard may return null; the frame is set only on a step.
    if (step)
        step->frame = OwnerFrame();
    return step;
}

bool CDataBaseView::DeleteSelection(int kind)
{
    const QTreeWidgetItem *item = SelectedItemOfKind(kind);
    if (!item)
        return false;
    // The removal works on edit.Copy(); only when it succeeds is a step taken and pushed.
    CCatalogEdit edit(*m_pCatalog);
    CSLibraryManager &copy = edit.Copy();
    bool removed = false;
    if (const CSLibraryBrand *brand = BrandOf(item)) {
        removed = CatalogSteps::RemoveBrand(copy, *brand);
    } else if (const CSLibraryType *type = TypeOf(item)) {
        const CSLibraryBrand *parent = ParentBrandOf(item);
        // A device type is removed from its parent brand; without a parent brand nothing is
        // removed.
        removed = parent && CatalogSteps::RemoveBrandType(copy, *parent, *type);
    } else if (const CSLibrary *library = LibraryOf(item)) {
        removed = CatalogSteps::RemoveLibrary(copy, *library);
    }
    if (!removed)
        return false;
    OwnerFrame()->PushUndo(edit.TakeStep(OwnerFrame()));
    return true;
}

bool CDataBaseView::PasteItems(const CUndoStep *clipboard)
{
    CMainFrame *frame = OwnerFrame();
    // Only a catalog clipboard holding a CSLibraryManager at index 0 can be pasted.
    if (!frame || !m_pCatalog || !clipboard || clipboard->kind != UndoObjectKind::Catalog)
        return false;
    CSLibraryManager *items = clipboard->ObjectAt<CSLibraryManager>(0);
    if (!items)
        return false;
    CCatalogEdit edit(*m_pCatalog);
    if (!CatalogSteps::Paste(edit.Copy(), *items))
        return false;
    frame->PushUndo(edit.TakeStep(frame));
    return true;
}

void CDataBaseView::OnNewModel()
{
    CMainFrame *frame = OwnerFrame();
    if (!frame || !m_pCatalog)
        return;
    CCatalogEdit edit(*m_pCatalog);
    // The dialog is preset with the current library's brand and type, or left empty when there is
    // none.
    const CSLibrary *current = frame->m_pCurrentLibrary;
    const QString brand = current && current->brand ? current->brand->name : QString();
    const QString type = current && current->type ? current->type->name : QString();
    CDialogNewModel dialog(&edit.Copy(), brand, type, frame);
    // The dialog adds the library to edit.Copy(); Cancel or a failed add pushes nothing.
    if (ModalDialog::Run(dialog) != QDialog::Accepted || !dialog.m_bAdded)
        return;
    CWaitCursor wait;
    frame->PushUndo(edit.TakeStep(frame));
}
