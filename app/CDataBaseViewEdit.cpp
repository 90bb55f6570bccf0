// The "Library Explorer"'s edits of the catalog: renames, New Model, copy,
// delete and paste. Each is one undo step for the frame.
#include "app/CDataBaseView.h"

#include "app/CDialogNewModel.h"
#include "app/CDragDropTreeCtrl.h"
#include "app/CMainFrame.h"
#include "app/CatalogTreeItems.h"
#include "model/CCatalogEdit.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryManager.h"
#include "model/CSLibraryType.h"
#include "model/CUndoStep.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/CWaitCursor.h"
#include "platform/ModalUi.h"

#include <json/value.h>

using namespace CatalogTreeItems;

namespace
{

bool IsDroppedFromLabel(QChar c)
{
    return c == u'\t' || c == u'\r' || c == u'\n' || c == u'"' || c == u'\\';
}

template <class T>
std::unique_ptr<CUndoStep> RenameStep(UndoObjectKind kind, T *object, std::unique_ptr<T> copy,
                                      IUndoRefresh *frame)
{
    auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedRebuild, kind);
    step->AddObject(object);
    step->AddAfter(std::move(copy));
    step->frame = frame;
    return step;
}

// The library of the copy that stands where the original stands: the same
// model under the same brand and device type. Files may repeat a model name
// under other brands or device types.
CSLibrary *FindSameLibrary(CSLibraryManager &copy, const CSLibrary &original)
{
    if (!original.brand || !original.type)
        return nullptr;
    const int brandIndex = copy.FindBrandIndex(original.brand->name);
    const int typeIndex = copy.FindTypeIndex(original.type->name);
    if (brandIndex < 0 || typeIndex < 0)
        return nullptr;
    CSLibraryBrand &brand = *copy.brands[brandIndex];
    const int entry = brand.IndexOfType(copy.types[typeIndex].get());
    return entry < 0 ? nullptr : brand.entries[entry]->FindLibrary(original.model, QString());
}

} // namespace

QString CDataBaseView::CleanLabel(const QString &text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (QChar c : text) {
        if (IsDroppedFromLabel(c) || (cleaned.isEmpty() && c == u' '))
            continue;
        cleaned.append(c);
    }
    return cleaned;
}

void CDataBaseView::OnEndLabelEdit(QTreeWidgetItem *item, const QString &text)
{
    CMainFrame *frame = OwnerFrame();
    if (frame)
        frame->m_bInPlaceEditing = 0;
    const QString name = CleanLabel(text);
    if (name.isEmpty() || !item || !frame || !m_pCatalog)
        return;

    std::unique_ptr<CUndoStep> step;
    if (CSLibraryBrand *brand = BrandOf(item)) {
        if (brand->name == name)
            return;
        auto copy = brand->Clone();
        copy->name = m_pCatalog->MakeBrandCopyName(name);
        step = RenameStep(UndoObjectKind::Brand, brand, std::move(copy), frame);
    } else if (CSLibraryType *type = TypeOf(item)) {
        if (type->name == name)
            return;
        auto copy = type->Clone();
        copy->SetName(m_pCatalog->MakeTypeCopyName(name));
        step = RenameStep(UndoObjectKind::DeviceType, type, std::move(copy), frame);
    } else if (CSLibrary *library = LibraryOf(item)) {
        if (library->model == name)
            return;
        auto copy = library->CloneSettings();
        copy->model = m_pCatalog->MakeModelCopyName(name);
        step = RenameStep(UndoObjectKind::Library, library, std::move(copy), frame);
    } else {
        return;
    }
    frame->PushUndo(std::move(step));
}

QTreeWidgetItem *CDataBaseView::SelectedItemOfKind(int kind) const
{
    if (!m_wndTree || !OwnerFrame() || !m_pCatalog || kind != m_pCatalog->selectedKind)
        return nullptr;
    if (m_wndTree->m_selection.isEmpty())
        return nullptr;
    QTreeWidgetItem *item = m_wndTree->m_selection.first();
    if (!item || LevelOf(item) != kind - 21 + BrandLevel || !CTreeWidgetSink::ItemData(item))
        return nullptr;
    return item;
}

std::unique_ptr<CUndoStep> CDataBaseView::CopySelection(int kind)
{
    const QTreeWidgetItem *item = SelectedItemOfKind(kind);
    if (!item)
        return nullptr;
    auto copy = CopyItem(*m_pCatalog, item, OwnerFrame());
    if (!copy)
        return nullptr;
    auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
    step->AddObject(std::move(copy));
    step->frame = OwnerFrame();
    return step;
}

bool CDataBaseView::DeleteSelection(int kind)
{
    const QTreeWidgetItem *item = SelectedItemOfKind(kind);
    if (!item)
        return false;
    CCatalogEdit edit(*m_pCatalog);
    CSLibraryManager &copy = edit.Copy();
    bool removed = false;
    if (const CSLibraryBrand *brand = BrandOf(item)) {
        const int index = copy.FindBrandIndex(brand->name);
        removed = index >= 0 && copy.RemoveBrand(copy.brands[index].get());
    } else if (const CSLibraryType *type = TypeOf(item)) {
        const CSLibraryBrand *parent = ParentBrandOf(item);
        const int brandIndex = parent ? copy.FindBrandIndex(parent->name) : -1;
        const int typeIndex = copy.FindTypeIndex(type->name);
        removed = brandIndex >= 0 && typeIndex >= 0 &&
                  copy.brands[brandIndex]->IndexOfType(copy.types[typeIndex].get()) >= 0 &&
                  copy.RemoveBrandType(copy.brands[brandIndex].get(), copy.types[typeIndex].get());
    } else if (const CSLibrary *library = LibraryOf(item)) {
        removed = copy.RemoveLibrary(FindSameLibrary(copy, *library));
    }
    if (!removed)
        return false;
    OwnerFrame()->PushUndo(edit.TakeStep(OwnerFrame()));
    return true;
}

bool CDataBaseView::PasteItems(const CUndoStep *clipboard)
{
    CMainFrame *frame = OwnerFrame();
    if (!frame || !m_pCatalog || !clipboard || clipboard->kind != UndoObjectKind::Catalog)
        return false;
    CSLibraryManager *items = clipboard->ObjectAt<CSLibraryManager>(0);
    if (!items)
        return false;
    CCatalogEdit edit(*m_pCatalog);
    Json::Value document(Json::objectValue);
    items->ToJson(document, QString(), -1, true, false);
    if (!edit.Copy().FromJson(std::move(document), QString(), true, true))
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
    const CSLibrary *current = frame->m_pCurrentLibrary;
    const QString brand = current && current->brand ? current->brand->name : QString();
    const QString type = current && current->type ? current->type->name : QString();
    CDialogNewModel dialog(&edit.Copy(), brand, type, frame);
    if (ModalDialog::Run(dialog) != QDialog::Accepted || !dialog.m_bAdded)
        return;
    CWaitCursor wait;
    frame->PushUndo(edit.TakeStep(frame));
}
