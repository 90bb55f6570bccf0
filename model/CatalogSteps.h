#pragma once

#include <QString>

#include <functional>
#include <memory>

class CSLibrary;
class CSLibraryBrand;
class CSLibraryManager;
class CSLibraryType;
class CUndoStep;
class QObject;

// What the catalog panes do to the catalog, built from the model alone: the
// renames are steps of their own; removals, pastes and adds of the import
// pane change the working copy of a catalog edit (CCatalogEdit), whose step
// the pane hands to the frame; copies give the clipboard its catalog.
namespace CatalogSteps
{

// A rename of a brand, device type or device library to name, made unique
// over the catalog (a device type's table index follows its new name). None
// when the object would keep the name it bears. A brand or device type takes
// the name reading a file gives it (CSLibraryManager::BrandNameAsRead,
// TypeNameAsRead) before it is made unique: a name that reading turns into
// another brand's or device type's would make the two one when the file is
// opened again, and two libraries of one model one library, which keeps only
// the first of two functions of one name. So a rename never meets a sibling.
std::unique_ptr<CUndoStep> RenameBrand(CSLibraryManager &catalog, CSLibraryBrand &brand, const QString &name);
std::unique_ptr<CUndoStep> RenameType(CSLibraryManager &catalog, CSLibraryType &type, const QString &name);
std::unique_ptr<CUndoStep> RenameLibrary(CSLibraryManager &catalog, CSLibrary &library, const QString &name);

// Removes from copy, a working copy of the catalog, what stands there for the
// catalog's brand, for its device type under brand, or for its device
// library, each found by its names. False when copy has nothing to remove.
bool RemoveBrand(CSLibraryManager &copy, const CSLibraryBrand &brand);
bool RemoveBrandType(CSLibraryManager &copy, const CSLibraryBrand &brand, const CSLibraryType &type);
bool RemoveLibrary(CSLibraryManager &copy, const CSLibrary &library);

// Merges items into copy by the catalog's reading: a paste makes model names
// that copy already has unique; an add of the import pane merges them into
// the device libraries of the same model. False when items is refused.
bool Paste(CSLibraryManager &copy, CSLibraryManager &items);
// Only the ticked items of the import catalog are added.
bool AddChecked(CSLibraryManager &copy, CSLibraryManager &importCatalog);

// A new catalog (owned by owner) holding what mark ticks in catalog, with the
// brand and device type above each device library. The catalog's own ticks
// are put aside meanwhile and given back: what the user ticked is neither
// copied nor lost. Null when mark ticks nothing or the copy is refused.
std::unique_ptr<CSLibraryManager> CopyMarked(CSLibraryManager &catalog, const std::function<bool()> &mark,
                                             QObject *owner);
// The clipboard step of the catalog panes' copy: a snapshot step of kind
// catalog holding copy. None without a copy.
std::unique_ptr<CUndoStep> Clipboard(std::unique_ptr<CSLibraryManager> copy);
// The ticks of a copy: a brand with all it holds, a device type of brand with
// its device libraries, or one device library.
void MarkBrand(CSLibraryBrand &brand);
bool MarkType(CSLibraryBrand &brand, const CSLibraryType &type);
bool MarkLibrary(CSLibrary &library);

} // namespace CatalogSteps
