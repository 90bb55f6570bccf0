/*
 * Tests how CSLibraryManager edits its catalog of brands, device types and libraries. It covers
 * adding libraries, where a clashing model is renamed with a copy suffix, and removing libraries,
 * brands and brand types, which clears out brands and types left empty. It also checks that
 * removals refuse nodes not linked into this catalog, that a removed selection is cleared, and
 * that expand flags can be set on every node. The CatalogEdit fixture builds four libraries under
 * two brands and two types, and most tests end with IndexAgrees so the catalog's lookup index
 * stays consistent after each edit. RecordingTreeSink and RecordingCombo capture what the fill
 * methods emit, so tests can compare node texts, images, parents, expansion and check states.
 */
#include "CatalogFixtures.h"
#include "RecordingTreeSink.h"

#include "model/IComboSink.h"

#include <gtest/gtest.h>

namespace
{

// Sony: Television (TV-1, TV-2), Audio (AMP); Acme: Television (LED).
class CatalogEdit : public ::testing::Test
{
protected:
    // Builds the shared catalog; the order of these AddLibrary calls fixes brand order Sony then
    // Acme and type order Television then Audio, which the list comparisons in the tests rely on.
    void SetUp() override
    {
        catalog.name = QStringLiteral("Den_IR.lib");
        tv1 =
            catalog.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Television"), QStringLiteral("TV-1"));
        tv2 =
            catalog.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Television"), QStringLiteral("TV-2"));
        amp = catalog.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Audio"), QStringLiteral("AMP"));
        led = catalog.AddLibrary(QStringLiteral("Acme"), QStringLiteral("Television"), QStringLiteral("LED"));
        // A fatal failure in SetUp makes gtest skip the test body, so tests may use these pointers
        // without null checks.
        ASSERT_TRUE(tv1 && tv2 && amp && led);
        ASSERT_TRUE(IndexAgrees(catalog));
    }

    // Looks a brand up through the catalog's index by name, giving null when FindBrandIndex
    // returns a negative index so tests can assert that a brand is gone.
    CSLibraryBrand *Brand(const char *name) const
    {
        const int index = catalog.FindBrandIndex(QString::fromLatin1(name));
        return index < 0 ? nullptr : catalog.brands[index].get();
    }
    // Same lookup for device types, null when the type is absent.
    CSLibraryType *Type(const char *name) const
    {
        const int index = catalog.FindTypeIndex(QString::fromLatin1(name));
        return index < 0 ? nullptr : catalog.types[index].get();
    }

    // Each test gets a fresh catalog; the four library pointers point into it and must not be used
    // after their library is removed.
    CSLibraryManager catalog;
    CSLibrary *tv1 = nullptr;
    CSLibrary *tv2 = nullptr;
    CSLibrary *amp = nullptr;
    CSLibrary *led = nullptr;
};

// Adding the same brand, type and model twice reuses the brand, type and brand entry but gives the
// second library a new model name.
TEST(CatalogAdd, SameBrandTypeAndModelTwice)
{
    CSLibraryManager catalog;
    // Set before the adds so each new library's control field can be checked against the catalog's
    // link type.
    catalog.linkType = 1;
    CSLibrary *first =
        catalog.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Television"), QStringLiteral("TV"));
    CSLibrary *second =
        catalog.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Television"), QStringLiteral("TV"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->model, QStringLiteral("TV"));
    // The clash gets the suffix _copy01; a later clash under another brand and type gets _copy02,
    // so the numbering runs across the whole catalog.
    EXPECT_EQ(second->model, QStringLiteral("TV_copy01"));
    ASSERT_EQ(catalog.brands.size(), 1u);
    ASSERT_EQ(catalog.types.size(), 1u);
    const CSLibraryBrand &brand = *catalog.brands[0];
    const CSLibraryType &type = *catalog.types[0];
    ASSERT_EQ(brand.entries.size(), 1u);
    ASSERT_EQ(type.entries.size(), 1u);
    // One brand entry holds both libraries, in the order they were added.
    EXPECT_EQ(brand.entries[0]->libraries, (std::vector<CSLibrary *>{first, second}));
    // A known type name is mapped to its id through the static FindTypeId.
    EXPECT_EQ(type.typeIndex, CSLibraryManager::FindTypeId(QStringLiteral("Television")));
    EXPECT_EQ(brand.expand, 1);
    for (const CSLibrary *library : {first, second}) {
        EXPECT_EQ(library->brand, &brand);
        EXPECT_EQ(library->type, &type);
        EXPECT_EQ(library->control, 1);
        EXPECT_TRUE(library->catalogName.isEmpty());
    }
    EXPECT_TRUE(IndexAgrees(catalog));

    // Models are unique across the catalog; type names are taken as passed.
    CSLibrary *other =
        catalog.AddLibrary(QStringLiteral("Acme"), QStringLiteral("Cable"), QStringLiteral("TV"));
    EXPECT_EQ(other->model, QStringLiteral("TV_copy02"));
    EXPECT_EQ(other->type->name, QStringLiteral("Cable"));
    // An unknown type name such as Cable is kept but gets typeIndex 0.
    EXPECT_EQ(other->type->typeIndex, 0);
    EXPECT_TRUE(IndexAgrees(catalog));
}

TEST_F(CatalogEdit, RemovingABrandsLastLibraryRemovesTheBrandAndKeepsTheType)
{
    // Acme had only LED, so Acme goes, while Television stays because Sony still has it.
    ASSERT_TRUE(catalog.RemoveLibrary(led));
    EXPECT_EQ(BrandNames(catalog), (QStringList{"Sony"}));
    EXPECT_EQ(TypeNames(catalog), (QStringList{"Television", "Audio"}));
    EXPECT_TRUE(IndexAgrees(catalog));

    // The last Audio library of Sony: the entry goes, Sony stays, so does Audio.
    ASSERT_TRUE(catalog.RemoveLibrary(amp));
    EXPECT_EQ(Brand("Sony")->types, (std::vector<CSLibraryType *>{Type("Television")}));
    ASSERT_NE(Type("Audio"), nullptr);
    EXPECT_TRUE(Type("Audio")->brands.empty());
    EXPECT_TRUE(IndexAgrees(catalog));

    ASSERT_TRUE(catalog.RemoveLibrary(tv1)); // its entry keeps TV-2
    EXPECT_EQ(ModelNames(catalog), (QStringList{"TV-2"}));
    EXPECT_TRUE(IndexAgrees(catalog));
    // With the last library gone no brand is left, yet both types remain although no brand uses
    // them.
    ASSERT_TRUE(catalog.RemoveLibrary(tv2));
    EXPECT_TRUE(catalog.brands.empty());
    EXPECT_EQ(TypeNames(catalog), (QStringList{"Television", "Audio"}));
}

TEST_F(CatalogEdit, RemovingABrandDeletesTypesLeftWithoutBrands)
{
    // Sony goes with its three libraries, and Audio, which no other brand has, is deleted too.
    ASSERT_TRUE(catalog.RemoveBrand(Brand("Sony")));
    EXPECT_EQ(BrandNames(catalog), (QStringList{"Acme"}));
    EXPECT_EQ(TypeNames(catalog), (QStringList{"Television"})); // Acme still has it
    EXPECT_EQ(ModelNames(catalog), (QStringList{"LED"}));
    EXPECT_TRUE(IndexAgrees(catalog));
}

TEST_F(CatalogEdit, RemovingATypeOfABrand)
{
    // A type the brand does not have: true, nothing changes.
    ASSERT_TRUE(catalog.RemoveBrandType(Brand("Acme"), Type("Audio")));
    EXPECT_EQ(catalog.libraries.size(), 4u);

    // Takes out Sony's Television entry with TV-1 and TV-2; the type itself stays because Acme
    // still has it.
    ASSERT_TRUE(catalog.RemoveBrandType(Brand("Sony"), Type("Television")));
    EXPECT_EQ(ModelNames(catalog), (QStringList{"AMP", "LED"}));
    EXPECT_EQ(TypeNames(catalog), (QStringList{"Television", "Audio"}));
    EXPECT_TRUE(IndexAgrees(catalog));

    // No other brand has Audio, so removing it from Sony deletes the type as well.
    ASSERT_TRUE(catalog.RemoveBrandType(Brand("Sony"), Type("Audio")));
    EXPECT_EQ(TypeNames(catalog), (QStringList{"Television"}));
    EXPECT_EQ(BrandNames(catalog), (QStringList{"Sony", "Acme"})); // the brand stays without types
    EXPECT_TRUE(Brand("Sony")->types.empty());
    EXPECT_TRUE(IndexAgrees(catalog));
}

TEST_F(CatalogEdit, RemovalsRefuseWhatTheyCannotTakeOut)
{
    EXPECT_FALSE(catalog.RemoveBrand(nullptr));
    EXPECT_FALSE(catalog.RemoveBrandType(nullptr, Type("Audio")));
    EXPECT_FALSE(catalog.RemoveBrandType(Brand("Sony"), nullptr));
    EXPECT_FALSE(catalog.RemoveLibrary(nullptr));

    // Libraries not linked into their brand and type, and one of another catalog.
    CSLibrary *unlinked =
        catalog.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Audio"), QStringLiteral("X"));
    // With its type link cleared the library no longer matches its nodes, so RemoveLibrary returns
    // false and keeps it.
    unlinked->type = nullptr;
    EXPECT_FALSE(catalog.RemoveLibrary(unlinked));
    unlinked->type = Type("Television");
    unlinked->brand = Brand("Acme");
    // Television now lists no brands or entries, so the library points to nodes that do not hold
    // it and removal is refused again.
    Type("Television")->brands.clear();
    Type("Television")->entries.clear();
    EXPECT_FALSE(catalog.RemoveLibrary(unlinked));
    // Both refused removals left the library in place: the four from SetUp plus this one.
    EXPECT_EQ(catalog.libraries.size(), 5u);

    CSLibraryManager other;
    CSLibrary *foreign =
        other.AddLibrary(QStringLiteral("Sony"), QStringLiteral("Audio"), QStringLiteral("F"));
    // Nodes that belong to another manager are refused, and that catalog keeps its library, brand
    // and type unchanged.
    EXPECT_FALSE(catalog.RemoveLibrary(foreign));
    EXPECT_FALSE(catalog.RemoveBrand(other.brands[0].get()));
    // The delete commands edit a copy of the catalog: nodes of the original
    // must not be taken out of their own catalog through the copy.
    EXPECT_FALSE(catalog.RemoveBrandType(other.brands[0].get(), other.types[0].get()));
    EXPECT_EQ(catalog.libraries.size(), 5u);
    EXPECT_EQ(other.libraries.size(), 1u);
    EXPECT_EQ(other.brands[0]->types.size(), 1u);
    EXPECT_TRUE(IndexAgrees(other));
}

TEST_F(CatalogEdit, RemovalForgetsTheRemovedSelection)
{
    // Removing LED also removes Acme, the selected object, so the selection is reset to null and
    // kind 0.
    catalog.selectedObject = Brand("Acme");
    catalog.selectedKind = 21;
    ASSERT_TRUE(catalog.RemoveLibrary(led));
    EXPECT_EQ(catalog.selectedObject, nullptr);
    EXPECT_EQ(catalog.selectedKind, 0);

    // A selection that survives the removal is kept as it is.
    catalog.selectedObject = tv1;
    catalog.selectedKind = 23;
    ASSERT_TRUE(catalog.RemoveLibrary(tv2));
    EXPECT_EQ(catalog.selectedObject, tv1);
}

TEST_F(CatalogEdit, SetExpandAll)
{
    // SetExpandAll writes 0 or 1 into expand on every brand and every type.
    catalog.SetExpandAll(false);
    for (const auto &brand : catalog.brands)
        EXPECT_EQ(brand->expand, 0);
    for (const auto &type : catalog.types)
        EXPECT_EQ(type->expand, 0);
    catalog.SetExpandAll(true);
    EXPECT_EQ(catalog.brands[0]->expand, 1);
    EXPECT_EQ(catalog.types[1]->expand, 1);
}

// --- Trees ----------------------------------------------------------------------

TEST_F(CatalogEdit, TreeByBrand)
{
    RecordingTreeSink tree;
    // Collapsed beforehand so the test can see that a type node's expanded flag comes from its
    // type's expand field.
    Type("Audio")->expand = 0;
    // With a null parent FillTree inserts its own root, named after the catalog, stores it in
    // rootItem and returns the last item it placed at the top level under that root.
    const TreeItemHandle last = catalog.FillTree(tree, nullptr, true, true);

    // HandleOf(0) is the first node the sink recorded, which here is the root.
    const TreeItemHandle root = RecordingTreeSink::HandleOf(0);
    EXPECT_EQ(catalog.rootItem, root);
    EXPECT_EQ(tree.ChildTextsAndImages(nullptr), (QStringList{"Den_IR/71"}));
    EXPECT_EQ(tree.At(root).data, nullptr);
    EXPECT_EQ(tree.At(root).expanded, 1);
    EXPECT_EQ(tree.ChildTextsAndImages(root), (QStringList{"Sony/72", "Acme/72"}));
    EXPECT_EQ(last, Brand("Acme")->treeItem);

    const TreeItemHandle sony = Brand("Sony")->treeItem;
    EXPECT_EQ(tree.At(sony).data, Brand("Sony"));
    EXPECT_EQ(tree.ChildTextsAndImages(sony), (QStringList{"Television/73", "Audio/73"}));
    const TreeItemHandle audio = Type("Audio")->treeItem;
    EXPECT_EQ(tree.At(audio).data, Type("Audio"));
    EXPECT_EQ(tree.At(audio).expanded, 0);
    // In the brand view each brand entry records the tree item of the type node placed for it.
    EXPECT_EQ(Brand("Sony")->entries[1]->treeItem, audio);
    EXPECT_EQ(tree.ChildTextsAndImages(audio), (QStringList{"AMP/74"}));
    EXPECT_EQ(tree.At(amp->treeItem).data, amp); // library nodes only, with their library
    EXPECT_EQ(tree.ChildTextsAndImages(Brand("Sony")->entries[0]->treeItem),
              (QStringList{"TV-1/74", "TV-2/74"}));
    // A type under several brands keeps the node under the last of them.
    EXPECT_EQ(tree.At(Type("Television")->treeItem).parent, Brand("Acme")->treeItem);
    // FillTree sets no check state, so every recorded node keeps state -1.
    for (const RecordingTreeSink::Node &node : tree.nodes)
        EXPECT_EQ(node.state, -1) << node.text.toStdString();
}

TEST_F(CatalogEdit, TreeByTypeUnderAGivenParent)
{
    RecordingTreeSink tree;
    // A caller-supplied parent: FillTree adds its nodes under it and stores it as rootItem instead
    // of creating a root.
    const TreeItemHandle parent = tree.InsertItem(nullptr, QStringLiteral("pane root"), 71, 71);
    // Third argument false groups the tree by type, so types sit at the top and brands below them.
    const TreeItemHandle last = catalog.FillTree(tree, parent, false, true);
    EXPECT_EQ(catalog.rootItem, parent);
    EXPECT_EQ(tree.At(parent).expanded, -1); // a given parent is left as it is
    EXPECT_EQ(tree.ChildTextsAndImages(parent), (QStringList{"Television/73", "Audio/73"}));
    EXPECT_EQ(last, Type("Audio")->treeItem);
    const TreeItemHandle television = Type("Television")->treeItem;
    EXPECT_EQ(tree.ChildTextsAndImages(television), (QStringList{"Sony/72", "Acme/72"}));
    // In the type view each type entry records the brand node placed for it.
    EXPECT_EQ(Type("Television")->entries[1]->treeItem, Brand("Acme")->treeItem);
    // Sony sits under Television and Audio; Audio came last.
    EXPECT_EQ(tree.At(Brand("Sony")->treeItem).parent, Type("Audio")->treeItem);
    EXPECT_EQ(tree.ChildTextsAndImages(Brand("Sony")->treeItem), (QStringList{"AMP/74"}));
}

TEST(CatalogTree, RootTextDropsTheFileExtension)
{
    // Each row pairs a catalog name with the expected root text: the part before the extension for
    // the named files, and empty for the short extension-less names and the empty name.
    const struct {
        const char *name;
        const char *text;
    } rows[] = {{"Den_IR.lib", "Den_IR"},
                {"list.js", "list"},
                {"Hall.rem", "Hall"},
                {"abcd", ""},
                {"ab", ""},
                {"", ""}};
    for (const auto &row : rows) {
        CSLibraryManager catalog;
        catalog.name = QString::fromLatin1(row.name);
        RecordingTreeSink tree;
        // An empty catalog has nothing below the root, so FillTree returns the root handle, and
        // the root is always the first recorded node.
        EXPECT_EQ(catalog.FillTree(tree, nullptr, true, true), catalog.rootItem); // empty: the root
        EXPECT_EQ(tree.nodes.at(0).text, QString::fromLatin1(row.text)) << row.name;
    }
}

TEST_F(CatalogEdit, CheckTreeShowsTheCheckStates)
{
    // Marks Sony, Sony's Audio entry and AMP as checked, leaving the other nodes unchecked.
    Brand("Sony")->checkState = 1;
    Brand("Sony")->entries[1]->checkState = 1; // Audio
    amp->checkState = 1;
    RecordingTreeSink tree;
    // The third argument asks for type grouping here, but the check tree ignores it.
    catalog.FillCheckTree(tree, nullptr, false, true);

    const TreeItemHandle root = catalog.rootItem;
    // In the sink a checked node shows state 2, an unchecked one 1, and the root 0.
    EXPECT_EQ(tree.At(root).state, 0);
    EXPECT_EQ(tree.At(root).expanded, 1);
    EXPECT_EQ(tree.ChildTextsAndImages(root), (QStringList{"Sony/72", "Acme/72"})); // always by brand
    EXPECT_EQ(tree.At(Brand("Sony")->treeItem).state, 2);
    EXPECT_EQ(tree.At(Brand("Acme")->treeItem).state, 1);
    EXPECT_EQ(tree.At(Brand("Sony")->entries[0]->treeItem).state, 1);
    EXPECT_EQ(tree.At(Brand("Sony")->entries[1]->treeItem).state, 2);
    EXPECT_EQ(tree.At(Type("Audio")->treeItem).data, Type("Audio"));
    EXPECT_EQ(tree.At(amp->treeItem).state, 2);
    EXPECT_EQ(tree.At(tv1->treeItem).state, 1);
    EXPECT_EQ(tree.At(tv1->treeItem).data, tv1);
    EXPECT_EQ(tree.ChildTextsAndImages(Brand("Sony")->entries[0]->treeItem),
              (QStringList{"TV-1/74", "TV-2/74"}));
}

// --- Combo boxes ---------------------------------------------------------------

class RecordingCombo : public IComboSink
{
public:
    int AddString(const QString &text) override
    {
        texts.append(text);
        return int(texts.size()) - 1;
    }
    QStringList texts;
};

TEST_F(CatalogEdit, ComboFillers)
{
    // A brand with a new, non-standard type name lets the filters show which types count as
    // standard.
    catalog.AddLibrary(QStringLiteral("Zed"), QStringLiteral("My Gadget"), QStringLiteral("G"));
    // Brand filter rows: All Types lists every brand, a type name lists the brands that have it,
    // and matching is case-sensitive, so television finds none.
    const struct {
        const char *filter;
        QStringList brands;
    } brandRows[] = {{"All Types", {"Sony", "Acme", "Zed"}},
                     {"Television", {"Sony", "Acme"}},
                     {"Audio", {"Sony"}},
                     {"television", {}}};
    for (const auto &row : brandRows) {
        RecordingCombo combo;
        catalog.FillBrandComboForType(combo, QString::fromLatin1(row.filter));
        EXPECT_EQ(combo.texts, row.brands) << row.filter;
    }

    // Type filter rows: with All Brands, skipStandard drops Television but keeps Audio and My
    // Gadget; with Sony named both its types stay; an unknown brand gives no types.
    const struct {
        const char *filter;
        bool skipStandard;
        QStringList types;
    } typeRows[] = {{"All Brands", false, {"Television", "Audio", "My Gadget"}},
                    {"All Brands", true, {"Audio", "My Gadget"}},
                    {"Sony", true, {"Television", "Audio"}},
                    {"Nobody", false, {}}};
    for (const auto &row : typeRows) {
        RecordingCombo combo;
        catalog.FillTypeComboForBrand(combo, QString::fromLatin1(row.filter), row.skipStandard);
        EXPECT_EQ(combo.texts, row.types) << row.filter << row.skipStandard;
    }
}

} // namespace
