/*
 * Unit tests for the catalog's tree nodes built directly, without a manager. They cover
 * CSLibraryEntry lookup by model and catalog name, CSLibraryType names and indexes, and the
 * pairing of brands and types through entries on each side. They also cover how check states pass
 * between libraries, entries and brands and reach an ITreeSink. Libraries are owned by the test
 * through unique_ptr, while entries hold raw pointers to them.
 */
#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryType.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace
{

// Ignores every ITreeSink call except SetItemState, keeping the last state sent for each item
// handle so a test can compare what reached the tree.
class StateRecorder : public ITreeSink
{
public:
    TreeItemHandle InsertItem(TreeItemHandle, const QString &, int, int) override { return nullptr; }
    void SetItemData(TreeItemHandle, void *) override {}
    void SetItemState(TreeItemHandle item, int stateImage) override { states[item] = stateImage; }
    void Expand(TreeItemHandle, bool) override {}

    std::map<TreeItemHandle, int> states;
};

std::unique_ptr<CSLibrary> Library(const char *model, const char *catalogName)
{
    auto library = std::make_unique<CSLibrary>();
    library->model = QString::fromLatin1(model);
    library->catalogName = QString::fromLatin1(catalogName);
    return library;
}

TEST(CatalogNodes, FindLibraryMatchesModelAndCatalogName)
{
    const auto first = Library("TV", "a_IR.lib");
    const auto second = Library("TV", "b_IR.lib");
    const auto other = Library("AVR", "b_IR.lib");
    CSLibraryEntry entry;
    entry.AddLibrary(other.get());
    entry.AddLibrary(first.get());
    entry.AddLibrary(second.get());

    // An empty catalog name matches the first library of the model in entry order, a given name
    // matches only that library, and the model comparison is case-sensitive.
    EXPECT_EQ(entry.FindLibrary("TV", ""), first.get());
    EXPECT_EQ(entry.FindLibrary("TV", "b_IR.lib"), second.get());
    EXPECT_EQ(entry.FindLibrary("TV", "c_IR.lib"), nullptr);
    EXPECT_EQ(entry.FindLibrary("tv", ""), nullptr);
}

TEST(CatalogNodes, TypeNamesAndIndexes)
{
    EXPECT_EQ(CSLibraryType(8).name, "Television");
    // Indexes outside the table give index 0 and the name "Other".
    for (int outside : {-1, 121, 5000}) {
        const CSLibraryType type(outside);
        EXPECT_EQ(type.typeIndex, 0);
        EXPECT_EQ(type.name, "Other");
    }

    // SetName keeps the name given and sets typeIndex from it: 32 for "Cable Box" and for "Cox "
    // with its trailing space, 69 for "Processor", and 0 for "Television", lower-case "cable box"
    // and "Tuner".
    const std::pair<const char *, int> renames[] = {
        {"Cable Box", 32}, {"Cox ", 32}, {"Processor", 69}, {"Television", 0}, {"cable box", 0}, {"Tuner", 0},
    };
    for (const auto &[newName, index] : renames) {
        CSLibraryType type(40);
        type.SetName(QString::fromLatin1(newName));
        EXPECT_EQ(type.name, newName);
        EXPECT_EQ(type.typeIndex, index) << newName;
    }

    CSLibraryType custom(40);
    custom.name = "My Tuner";
    custom.SetExpand(0);
    const auto copy = custom.Clone();
    EXPECT_EQ(copy->name, "My Tuner");
    EXPECT_EQ(copy->typeIndex, 40);
    EXPECT_EQ(copy->expand, 0);
    CSLibraryType target(8);
    // CopyFrom takes the source's name and returns true, and it returns false for null.
    EXPECT_TRUE(target.CopyFrom(&custom));
    EXPECT_EQ(target.name, "My Tuner");
    EXPECT_FALSE(target.CopyFrom(nullptr));
}

TEST(CatalogNodes, EntriesPairTypesAndBrandsByIdentity)
{
    CSLibraryBrand brand("Sony");
    CSLibraryType tv(8);
    CSLibraryType dvd(17);

    // GetEntry finds an entry by the type's address and adds one only when none matches, so the
    // second call returns the same entry.
    CSLibraryEntry *tvEntry = brand.GetEntry(&tv);
    EXPECT_EQ(brand.GetEntry(&tv), tvEntry);
    CSLibraryEntry *dvdEntry = brand.GetEntry(&dvd);
    EXPECT_EQ(dvdEntry, brand.entries[1].get());
    EXPECT_EQ(brand.IndexOfType(&dvd), 1);
    EXPECT_EQ(brand.entries.size(), 2u);

    // AddType does not look first: the same type gets a second entry.
    CSLibraryEntry *again = brand.AddType(&tv);
    EXPECT_NE(again, tvEntry);
    EXPECT_EQ(brand.types.size(), 3u);
    EXPECT_EQ(brand.IndexOfType(&tv), 0);

    // The type keeps its own entry for the brand, a different object from the brand's entry for
    // the type.
    CSLibraryEntry *typeSide = tv.GetEntry(&brand);
    EXPECT_EQ(tv.GetEntry(&brand), typeSide);
    EXPECT_NE(typeSide, tvEntry);
    EXPECT_EQ(tv.brands, std::vector<CSLibraryBrand *>{&brand});

    // Clone copies the name but no device types, and its check state is 0.
    const auto clone = brand.Clone();
    EXPECT_EQ(clone->name, "Sony");
    EXPECT_TRUE(clone->types.empty());
    EXPECT_EQ(clone->checkState, 0);
}

TEST(CatalogNodes, CheckStatesFollowLibrariesAndReachTheTree)
{
    CSLibraryBrand brand("Sony");
    CSLibraryType tv(8);
    CSLibraryType dvd(17);
    const auto tvLibrary = Library("TV", "");
    const auto dvdLibrary = Library("DVD", "");
    brand.GetEntry(&tv)->AddLibrary(tvLibrary.get());
    brand.GetEntry(&dvd)->AddLibrary(dvdLibrary.get());

    tvLibrary->checkState = 1;
    // UpdateCheck sets each entry's state from its libraries and returns true while a library is
    // ticked and false once none is.
    EXPECT_TRUE(brand.UpdateCheck());
    EXPECT_EQ(brand.entries[0]->checkState, 1);
    EXPECT_EQ(brand.entries[1]->checkState, 0);

    // Clearing the only ticked library clears the brand but not the entry.
    tvLibrary->checkState = 0;
    EXPECT_FALSE(brand.UpdateCheck());
    EXPECT_EQ(brand.checkState, 0);
    EXPECT_EQ(brand.entries[0]->checkState, 1);

    // SetCheck(1) reaches every entry and library of the brand.
    brand.SetCheck(1);
    EXPECT_EQ(dvdLibrary->checkState, 1);
    EXPECT_EQ(brand.entries[1]->checkState, 1);
    dvdLibrary->checkState = 0;

    // The tree handles are addresses of local ints. Nodes without a handle send nothing, as the
    // exact map below shows.
    int brandNode = 0, entryNode = 0, libraryNode = 0;
    brand.treeItem = &brandNode;
    brand.entries[1]->treeItem = &entryNode;
    dvdLibrary->treeItem = &libraryNode;
    StateRecorder tree;
    brand.UpdateTreeChecks(tree);
    // Each state sent is the node's check state plus one, without recomputing it: the brand and
    // entry still hold 1 from SetCheck and send 2, and the cleared library sends 1.
    EXPECT_EQ(tree.states,
              (std::map<TreeItemHandle, int>{{&brandNode, 2}, {&entryNode, 2}, {&libraryNode, 1}}));
}

} // namespace
