/*
 * Keeps a brand's device types paired with their entries, so that types[i] and entries[i] belong
 * together; GetEntry looks a type up and falls back to AddType when it is missing, while the check
 * flags go up from the libraries through UpdateCheck and down to the entries through SetCheck.
 */
#include "model/CSLibraryBrand.h"

#include "model/CSLibrary.h"

#include <algorithm>

CSLibraryBrand::CSLibraryBrand(const QString &name) : name(name) {}

CSLibraryEntry *CSLibraryBrand::AddType(CSLibraryType *type)
{
    return AddPartner(types, entries, type);
}

CSLibraryEntry *CSLibraryBrand::GetEntry(CSLibraryType *type)
{
    const int index = IndexOfType(type);
    // A negative index means the type is not listed yet, so it is added rather than looked up.
    return index >= 0 ? entries[index].get() : AddType(type);
}

int CSLibraryBrand::IndexOfType(const CSLibraryType *type) const
{
    return IndexOfPartner(types, type);
}

std::unique_ptr<CSLibraryBrand> CSLibraryBrand::Clone() const
{
    // Only the name and expand flag are copied; types, entries, check state and tree item stay as
    // the constructor leaves them.
    auto copy = std::make_unique<CSLibraryBrand>(name);
    copy->expand = expand;
    return copy;
}

bool CSLibraryBrand::CopyFrom(const CSLibraryBrand *brand)
{
    if (!brand)
        return false;
    name = brand->name;
    expand = brand->expand;
    return true;
}

bool CSLibraryBrand::UpdateCheck()
{
    // Cleared first, so a brand with no entries or no ticked library reports false; an entry with
    // no ticked library keeps its own flag, since it is only ever set to 1 here.
    checkState = 0;
    for (const auto &entry : entries) {
        const bool anyTicked = std::any_of(entry->libraries.begin(), entry->libraries.end(),
                                           [](const CSLibrary *library) { return library->checkState != 0; });
        if (anyTicked) {
            checkState = 1;
            entry->checkState = 1;
        }
    }
    return checkState != 0;
}

void CSLibraryBrand::SetCheck(int flag)
{
    checkState = flag;
    for (const auto &entry : entries)
        entry->SetCheck(flag);
}

void CSLibraryBrand::UpdateTreeChecks(ITreeSink &tree) const
{
    // A brand with no tree node skips its own image but still updates its entries.
    if (treeItem)
        tree.SetItemState(treeItem, CheckStateImage(checkState));
    for (const auto &entry : entries)
        entry->UpdateTreeChecks(tree);
}

void CSLibraryBrand::SetExpand(int flag)
{
    expand = flag;
}
