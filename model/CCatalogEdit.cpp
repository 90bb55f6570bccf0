/*
 * The constructor builds the working copy in three steps. CatalogSkeleton::Read fills its brands
 * and device types and lists the catalog's device libraries in order. CloneWhole copies each
 * library, and Relink gives each clone its brand and device type in the copy. TakeStep then hands
 * the copy and its origins to a CCatalogChange inside one undo step.
 */
#include "model/CCatalogEdit.h"

#include "model/CSLibraryManager.h"
#include "model/CUndoStep.h"
#include "model/CatalogSkeleton.h"

CCatalogEdit::CCatalogEdit(CSLibraryManager &catalog)
    : m_catalog(catalog), m_copy(std::make_unique<CSLibraryManager>(catalog.owner))
{
    catalog.StampDate();
    std::vector<CSLibrary *> libraries;
    if (!CatalogSkeleton::Read(catalog, *m_copy, libraries)) {
        // The catalog's index makes two of its device libraries one: only
        // reading their documents makes the library they become. The step
        // will hold every device library of this copy.
        m_copy = catalog.CloneByJson();
        // On this path m_origins stays empty, so no device library of the copy is traced back to a
        // catalog library.
        return;
    }
    std::vector<std::unique_ptr<CSLibrary>> copies;
    std::vector<CSLibrary *> listed;
    copies.reserve(libraries.size());
    listed.reserve(libraries.size());
    m_origins.reserve(libraries.size());
    for (CSLibrary *library : libraries) {
        copies.push_back(library->CloneWhole());
        CSLibrary *copy = copies.back().get();
        listed.push_back(copy);
        // Keyed by the clone, with a watch on both the clone and the catalog library it was cloned
        // from.
        m_origins.emplace(copy, CatalogOrigin{copy->lifeToken.Watch(), library, library->lifeToken.Watch()});
    }
    const std::vector<CatalogSkeleton::Place> places = CatalogSkeleton::Relink(*m_copy, listed);
    for (std::size_t k = 0; k < copies.size(); ++k) {
        copies[k]->brand = places[k].brand;
        copies[k]->type = places[k].type;
        // The places from Relink and the copy's library list follow the order of libraries, so
        // index k names the same device library in all three.
        m_copy->libraries[k] = std::move(copies[k]); // the stub goes
    }
    m_copy->name = catalog.name;
    m_copy->linkType = catalog.linkType;
    m_copy->format = catalog.format;
}

CCatalogEdit::~CCatalogEdit() = default;

std::unique_ptr<CUndoStep> CCatalogEdit::TakeStep(IUndoRefresh *frame)
{
    // Moving the copy into the step leaves m_copy null, so any later call returns null.
    if (!m_copy)
        return nullptr;
    auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
    step->AddObject(&m_catalog);
    step->SetCatalogChange(std::make_unique<CCatalogChange>(std::move(m_copy), std::move(m_origins)));
    step->frame = frame;
    return step;
}
