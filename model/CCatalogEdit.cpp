#include "model/CCatalogEdit.h"

#include "model/CSLibraryManager.h"
#include "model/CUndoStep.h"

CCatalogEdit::CCatalogEdit(CSLibraryManager &catalog) : m_catalog(catalog), m_copy(catalog.CloneByJson()) {}

CCatalogEdit::~CCatalogEdit() = default;

std::unique_ptr<CUndoStep> CCatalogEdit::TakeStep(IUndoRefresh *frame)
{
    if (!m_copy)
        return nullptr;
    auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
    step->AddObject(&m_catalog);
    step->AddAfter(std::move(m_copy));
    step->frame = frame;
    return step;
}
