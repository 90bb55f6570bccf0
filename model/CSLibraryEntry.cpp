/*
 * Keeps an entry's library list, check flag and tree nodes in step: SetCheck pushes one flag to
 * every listed library, and UpdateTreeChecks repaints the entry's node and each library node that
 * exists.
 */
#include "model/CSLibraryEntry.h"

#include "model/CSLibrary.h"

void CSLibraryEntry::AddLibrary(CSLibrary *library)
{
    libraries.push_back(library);
}

CSLibrary *CSLibraryEntry::FindLibrary(const QString &model, const QString &catalogName) const
{
    for (CSLibrary *library : libraries) {
        // The first match in list order wins, so with an empty catalog name and one model read
        // from two catalogs, the earlier library is returned.
        if (library->model == model && (catalogName.isEmpty() || library->catalogName == catalogName))
            return library;
    }
    return nullptr;
}

void CSLibraryEntry::SetCheck(int flag)
{
    checkState = flag;
    for (CSLibrary *library : libraries)
        library->checkState = flag;
}

void CSLibraryEntry::UpdateTreeChecks(ITreeSink &tree) const
{
    if (treeItem)
        tree.SetItemState(treeItem, CheckStateImage(checkState));
    for (const CSLibrary *library : libraries) {
        if (library->treeItem)
            tree.SetItemState(library->treeItem, CheckStateImage(library->checkState));
    }
}
