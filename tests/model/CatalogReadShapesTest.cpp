// Catalogs of many brands, many device types and brands of many models, read
// from their library file as an open and an import read them, and merged as
// the panes' paste and the import's add merge them: the order of brands,
// device types and models and what the reading makes one stay the same
// whatever the shape.
#include "CatalogFixtures.h"

#include "model/CCatalogEdit.h"
#include "model/CCatalogFile.h"
#include "model/CFileCrypt.h"
#include "model/CSLibraryManager.h"
#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"
#include "model/CatalogSteps.h"
#include "model/JsonDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

// Enough for a scan of every brand or model read before to be what a read
// costs, and few enough for the sanitizer build.
constexpr int kMany = 300;

// A model's object with one function of its own.
std::string Model(const std::string &model, const std::string &function)
{
    return R"({"model": ")" + model + R"(", "extkeys": {")" + function +
           R"(": {"data": "[38000]9000-4500 560-65535 ", "id": 0}}})";
}

std::string Type(const std::string &type, const std::string &models)
{
    return R"({"dtype": ")" + type + R"(", "models": [)" + models + "]}";
}

std::string Brand(const std::string &brand, const std::string &types)
{
    return R"({"brand": ")" + brand + R"(", "deviceTypes": [)" + types + "]}";
}

std::string Document(const std::string &name, const std::string &brands)
{
    return R"({"libraryName": ")" + name +
           R"(", "libraryType": "IR", "libraryFormat": "qh", "libraries": [)" + brands + "]}";
}

// The items joined with commas, as JSON lists them; each made by make(i).
std::string Joined(int count, const std::function<std::string(int)> &make)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + make(i);
    return text;
}

// The catalog as far as the reading decides it: each brand with its device
// types and their models in the brand's order, each device type with its
// brands, and the device libraries in the catalog's order with their catalog
// name and real functions.
QStringList Outline(const CSLibraryManager &catalog)
{
    QStringList lines;
    for (const auto &brand : catalog.brands) {
        QString line = "brand " + brand->name + ":";
        for (std::size_t i = 0; i < brand->types.size(); ++i) {
            QStringList models;
            for (const CSLibrary *library : brand->entries[i]->libraries)
                models << library->model;
            line += " " + brand->types[i]->name + "=" + models.join(',');
        }
        lines << line;
    }
    for (const auto &type : catalog.types) {
        QStringList brands;
        for (const CSLibraryBrand *brand : type->brands)
            brands << brand->name;
        lines << "type " + type->name + ": " + brands.join(',');
    }
    for (const auto &library : catalog.libraries) {
        QStringList functions;
        for (const auto &record : library->Functions()) {
            if (!record->IsPlaceholder())
                functions << record->name;
        }
        lines << "library " + library->brand->name + "/" + library->type->name + "/" + library->model + " [" +
                     library->catalogName + "] " + functions.join(',');
    }
    return lines;
}

// How the second file joins the catalog the first one opened.
enum class Join {
    None,        // the first file is opened alone
    ImportAdd,   // the second is imported, every model ticked, and added (a pane edit)
    Paste,       // the second is read as a clipboard and pasted (a pane edit)
    MergeAsRead, // the second's document is merged under its own file name, then under none
};

struct ShapeCase {
    const char *name;
    std::string first;
    std::string second;
    Join join;
    QStringList outline;
};

class CatalogReadShapes : public ::testing::Test
{
protected:
    // The text as a library file, read as an open reads it.
    std::unique_ptr<CSLibraryManager> Open(const std::string &text, const QString &fileName)
    {
        const QString path = m_dir.filePath(fileName);
        auto catalog = std::make_unique<CSLibraryManager>();
        CCatalogFile file;
        const bool read = CFileCrypt().WriteFile(CFileCrypt::kLibrary, text.data(), text.size(), path) &&
                          file.Load(path) == CCatalogFile::LoadResult::Loaded &&
                          file.ReadInto(*catalog, fileName);
        EXPECT_TRUE(read) << fileName.toStdString();
        return catalog;
    }

    // A pane edit of the catalog, run by the history as the frame runs it,
    // then undone and redone: both ways must give the same catalog again.
    void EditAndCheckUndo(CSLibraryManager &catalog, const std::function<bool(CSLibraryManager &)> &change)
    {
        const QStringList before = Outline(catalog);
        CUndoHistory history;
        CCatalogEdit edit(catalog);
        EXPECT_TRUE(change(edit.Copy()));
        EXPECT_TRUE(history.Do(edit.TakeStep(nullptr)));
        const QStringList after = Outline(catalog);
        EXPECT_TRUE(history.Undo());
        EXPECT_EQ(Outline(catalog), before);
        EXPECT_TRUE(history.Redo());
        EXPECT_EQ(Outline(catalog), after);
    }

    std::unique_ptr<CSLibraryManager> Read(const ShapeCase &c)
    {
        auto catalog = Open(c.first, "First_IR.lib");
        switch (c.join) {
        case Join::None:
            break;
        case Join::ImportAdd: {
            auto imported = Open(c.second, "Second_IR.lib");
            for (const auto &brand : imported->brands)
                brand->SetCheck(1);
            EditAndCheckUndo(
                *catalog, [&](CSLibraryManager &copy) { return CatalogSteps::AddChecked(copy, *imported); });
            break;
        }
        case Join::Paste: {
            auto clipboard = Open(c.second, "Second_IR.lib");
            EditAndCheckUndo(*catalog,
                             [&](CSLibraryManager &copy) { return CatalogSteps::Paste(copy, *clipboard); });
            break;
        }
        case Join::MergeAsRead: {
            Json::Value document;
            EXPECT_TRUE(ParseJsonDocument(c.second.data(), c.second.data() + c.second.size(), document));
            EXPECT_TRUE(catalog->FromJson(document, "Second_IR.lib", true, false));
            EXPECT_TRUE(catalog->FromJson(std::move(document), QString(), true, false));
            break;
        }
        }
        return catalog;
    }

    QTemporaryDir m_dir;
};

// Many brands, each with one model under the same device type: the brands
// in the order of the file, the device type listing them all in that order;
// a brand met again takes its models into the brand read first.
ShapeCase ManyBrands()
{
    ShapeCase c{"many brands", {}, {}, Join::None, {}};
    const auto brand = [](int b) { return "B" + std::to_string(b); };
    const auto model = [](int b) { return "M" + std::to_string(b); };
    c.first = Document(
        "First",
        Joined(kMany, [&](int b) { return Brand(brand(b), Type("Television", Model(model(b), "F"))); }) +
            "," + Brand("B7", Type("Television", Model("Late", "F") + "," + Model("M7", "G"))));
    QStringList brands;
    for (int b = 0; b < kMany; ++b) {
        brands << QString::fromStdString(brand(b));
        c.outline << "brand " + brands.back() + ": Television=" + QString::fromStdString(model(b)) +
                         (b == 7 ? ",Late" : "");
    }
    c.outline << "type Television: " + brands.join(',');
    for (int b = 0; b < kMany; ++b)
        c.outline << "library " + brands[b] + "/Television/" + QString::fromStdString(model(b)) +
                         " [First_IR.lib] " + (b == 7 ? "F,G" : "F");
    c.outline << "library B7/Television/Late [First_IR.lib] F";
    return c;
}

// One brand of many device types, one model each; a device type met again
// takes its models into the entry read first.
ShapeCase ManyTypes()
{
    ShapeCase c{"many device types", {}, {}, Join::None, {}};
    const auto type = [](int t) { return "Kind " + std::to_string(t); };
    c.first = Document(
        "First",
        Brand("Acme",
              Joined(kMany, [&](int t) { return Type(type(t), Model("M" + std::to_string(t), "F")); }) + "," +
                  Type("Kind 5", Model("M5", "G") + "," + Model("Extra", "F"))));
    QString brandLine = "brand Acme:";
    for (int t = 0; t < kMany; ++t)
        brandLine +=
            " " + QString::fromStdString(type(t)) + "=M" + QString::number(t) + (t == 5 ? ",Extra" : "");
    c.outline << brandLine;
    for (int t = 0; t < kMany; ++t)
        c.outline << "type " + QString::fromStdString(type(t)) + ": Acme";
    for (int t = 0; t < kMany; ++t)
        c.outline << "library Acme/" + QString::fromStdString(type(t)) + "/M" + QString::number(t) +
                         " [First_IR.lib] " + (t == 5 ? "F,G" : "F");
    c.outline << "library Acme/Kind 5/Extra [First_IR.lib] F";
    return c;
}

// One brand of many models; a model listed again, anywhere in the list or in
// another object of the same brand and device type, adds to the first.
ShapeCase ManyModels()
{
    ShapeCase c{"one brand of many models", {}, {}, Join::None, {}};
    const std::string models = Joined(kMany, [](int m) { return Model("M" + std::to_string(m), "F"); });
    c.first = Document("First", Brand("Acme", Type("Television", models + "," + Model("M42", "G"))) + "," +
                                    Brand("Acme", Type("TV", Model("M299", "H") + "," + Model("M0", "G"))));
    QStringList names;
    for (int m = 0; m < kMany; ++m)
        names << "M" + QString::number(m);
    c.outline << "brand Acme: Television=" + names.join(',') << "type Television: Acme";
    for (int m = 0; m < kMany; ++m)
        c.outline << "library Acme/Television/" + names[m] + " [First_IR.lib] " +
                         (m == 0 || m == 42 ? "F,G"
                          : m == kMany - 1  ? "F,H"
                                            : "F");
    return c;
}

// The names the alias tables make one, and names they do not.
ShapeCase Aliases()
{
    return {"names the alias tables merge",
            Document("First", Brand("SONY", Type("TV", Model("A", "F"))) + "," +
                                  Brand("Onkyo-Integra", Type("Tuner", Model("T", "F"))) + "," +
                                  Brand("Sony", Type("Television", Model("A", "G") + "," + Model("B", "F")) +
                                                    "," + Type("Controllers", Model("C", "F"))) +
                                  "," + Brand("Onkyo", Type("Tuner", Model("T", "G"))) + "," +
                                  Brand("sony", Type("Television", Model("A", "H")))),
            {},
            Join::None,
            {"brand Sony: Television=A,B ControlSys=C", "brand Onkyo: Tuner=T", "brand sony: Television=A",
             "type Television: Sony,sony", "type Tuner: Onkyo", "type ControlSys: Sony",
             "library Sony/Television/A [First_IR.lib] F,G", "library Onkyo/Tuner/T [First_IR.lib] F,G",
             "library Sony/Television/B [First_IR.lib] F", "library Sony/ControlSys/C [First_IR.lib] F",
             "library sony/Television/A [First_IR.lib] H"}};
}

// Two files' catalogs in one: the import's add merges a model into the
// library of the same model under the same brand and device type, wherever
// the catalog holds it, and adds the rest after what the brand and device
// type hold. A pane edit lists the libraries brand by brand, as the file
// will; those it leaves alone keep the name of the file they were read from.
ShapeCase ImportAdd()
{
    return {"import add into a full catalog",
            Document("First", Brand("Acme", Type("Tuner", Model("T1", "F") + "," + Model("T2", "F"))) + "," +
                                  Brand("Sony", Type("Television", Model("TV", "F")))),
            Document("Second", Brand("SONY", Type("TV", Model("TV", "G") + "," + Model("T1", "G"))) + "," +
                                   Brand("Zeta", Type("Tuner", Model("T1", "G"))) + "," +
                                   Brand("Acme", Type("Tuner", Model("T2", "G")))),
            Join::ImportAdd,
            {"brand Acme: Tuner=T1,T2", "brand Sony: Television=TV,T1", "brand Zeta: Tuner=T1",
             "type Tuner: Acme,Zeta", "type Television: Sony", "library Acme/Tuner/T1 [First_IR.lib] F",
             "library Acme/Tuner/T2 [First_IR.lib] F,G", "library Sony/Television/TV [First_IR.lib] F,G",
             "library Sony/Television/T1 [] G", "library Zeta/Tuner/T1 [] G"}};
}

// A paste makes every model a new library; a model its entry holds gets the
// first name no library of the catalog bears, the copies this paste made
// included. A model its entry lacks keeps its name.
ShapeCase Paste()
{
    return {
        "paste of models the catalog holds",
        Document("First", Brand("Sony", Type("Television", Model("TV", "F") + "," + Model("TV_copy01", "F")) +
                                            "," + Type("Tuner", Model("TV", "F")))),
        Document("Second",
                 Brand("Sony", Type("Television", Model("TV", "G") + "," + Model("New", "G")) + "," +
                                   Type("Tuner", Model("TV", "G") + "," + Model("New", "G"))) +
                     "," + Brand("Acme", Type("Tuner", Model("TV", "G")))),
        Join::Paste,
        {"brand Sony: Television=TV,TV_copy01,TV_copy02,New Tuner=TV,TV_copy03,New", "brand Acme: Tuner=TV",
         "type Television: Sony", "type Tuner: Sony,Acme", "library Sony/Television/TV [First_IR.lib] F",
         "library Sony/Television/TV_copy01 [First_IR.lib] F", "library Sony/Television/TV_copy02 [] G",
         "library Sony/Television/New [] G", "library Sony/Tuner/TV [First_IR.lib] F",
         "library Sony/Tuner/TV_copy03 [] G", "library Sony/Tuner/New [] G", "library Acme/Tuner/TV [] G"}};
}

// Read under a file name of its own, a model merges only into a library read
// under that name; one read under another file's name is left alone. Read
// under no name, it merges into the first library of the model.
ShapeCase CatalogNames()
{
    return {"catalog names of a merge",
            Document("First", Brand("Sony", Type("Television", Model("TV", "F")))),
            Document("Second", Brand("Sony", Type("Television", Model("TV", "G") + "," + Model("TV", "H")))),
            Join::MergeAsRead,
            {"brand Sony: Television=TV,TV", "type Television: Sony",
             "library Sony/Television/TV [First_IR.lib] F,G,H",
             "library Sony/Television/TV [Second_IR.lib] G,H"}};
}

TEST_F(CatalogReadShapes, OrderAndMergesAreTheSameWhateverTheShape)
{
    for (const ShapeCase &c :
         {ManyBrands(), ManyTypes(), ManyModels(), Aliases(), ImportAdd(), Paste(), CatalogNames()}) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<CSLibraryManager> catalog = Read(c);
        EXPECT_TRUE(IndexAgrees(*catalog));
        EXPECT_EQ(Outline(*catalog), c.outline);
    }
}

// A merge finds the brands, device types and libraries the catalog holds at
// the time: those an earlier edit renamed or removed are not found under
// their old names.
TEST_F(CatalogReadShapes, MergeFindsTheCatalogAsEditsLeftIt)
{
    auto catalog = Open(Document("First", Brand("Sony", Type("Television", Model("TV", "F"))) + "," +
                                              Brand("Acme", Type("Tuner", Model("T1", "F")))),
                        "First_IR.lib");
    CUndoHistory history;
    ASSERT_TRUE(history.Do(CatalogSteps::RenameBrand(*catalog, *catalog->brands[0], "Nova")));
    ASSERT_TRUE(history.Do(CatalogSteps::RenameType(*catalog, *catalog->types[1], "Radio")));
    ASSERT_TRUE(history.Do(CatalogSteps::RenameLibrary(*catalog, *catalog->libraries[0], "Set")));
    ASSERT_TRUE(catalog->RemoveLibrary(catalog->libraries[1].get()));
    ASSERT_NE(catalog->AddLibrary("Acme", "Radio", "T1"), nullptr);

    const std::string more = Document(
        "Second", Brand("Nova", Type("Television", Model("Set", "G") + "," + Model("TV", "G"))) + "," +
                      Brand("Sony", Type("Television", Model("Set", "G"))) + "," +
                      Brand("Acme", Type("Radio", Model("T1", "G")) + "," + Type("Tuner", Model("T1", "G"))));
    auto imported = Open(more, "Second_IR.lib");
    for (const auto &brand : imported->brands)
        brand->SetCheck(1);
    EditAndCheckUndo(*catalog,
                     [&](CSLibraryManager &copy) { return CatalogSteps::AddChecked(copy, *imported); });
    EXPECT_TRUE(IndexAgrees(*catalog));
    EXPECT_EQ(Outline(*catalog),
              QStringList({"brand Nova: Television=Set,TV", "brand Acme: Radio=T1 Tuner=T1",
                           "brand Sony: Television=Set", "type Television: Nova,Sony", "type Radio: Acme",
                           "type Tuner: Acme", "library Nova/Television/Set [First_IR.lib] F,G",
                           "library Nova/Television/TV [] G", "library Acme/Radio/T1 [] G",
                           "library Acme/Tuner/T1 [] G", "library Sony/Television/Set [] G"}));
}

// A brand that holds most of the catalog is removed in one go: the other
// brands' libraries and device types keep their order, the device types
// only it had go, and a selection of anything that went is forgotten.
TEST_F(CatalogReadShapes, RemovingALargeBrandKeepsTheOrderOfTheRest)
{
    const auto kind = [](int t) { return "Kind " + std::to_string(t); };
    const std::string large = Joined(kMany, [&](int t) {
        return Type(kind(t),
                    Model("L" + std::to_string(t), "F") + "," + Model("L" + std::to_string(t) + "b", "F"));
    });
    auto catalog = Open(Document("First", Brand("Small", Type("Kind 3", Model("S1", "F"))) + "," +
                                              Brand("Large", large) + "," +
                                              Brand("Other", Type("Kind 7", Model("O1", "F")) + "," +
                                                                 Type("Tuner", Model("O2", "F")))),
                        "First_IR.lib");
    ASSERT_EQ(catalog->brands.size(), 3u);
    catalog->selectedObject = catalog->types[10].get(); // "Kind 10", only Large has it
    catalog->selectedKind = 22;

    ASSERT_TRUE(catalog->RemoveBrand(catalog->brands[1].get()));
    EXPECT_TRUE(IndexAgrees(*catalog));
    EXPECT_EQ(
        Outline(*catalog),
        QStringList({"brand Small: Kind 3=S1", "brand Other: Kind 7=O1 Tuner=O2", "type Kind 3: Small",
                     "type Kind 7: Other", "type Tuner: Other", "library Small/Kind 3/S1 [First_IR.lib] F",
                     "library Other/Kind 7/O1 [First_IR.lib] F", "library Other/Tuner/O2 [First_IR.lib] F"}));
    EXPECT_EQ(catalog->selectedObject, nullptr);
    EXPECT_EQ(catalog->selectedKind, 0);

    // The same for one device type of a brand, with a library selected.
    auto again = Open(Document("First", Brand("Large", large)), "First_IR.lib");
    CSLibraryBrand &brand = *again->brands[0];
    const std::size_t kept = again->libraries.size() - 2;
    again->selectedObject = brand.entries[4]->libraries[1]; // "L4b"
    again->selectedKind = 23;
    ASSERT_TRUE(again->RemoveBrandType(&brand, brand.types[4]));
    EXPECT_TRUE(IndexAgrees(*again));
    EXPECT_EQ(again->libraries.size(), kept);
    EXPECT_EQ(again->selectedObject, nullptr);
    QStringList models;
    for (int t = 0; t < kMany; ++t) {
        if (t != 4)
            models << "L" + QString::number(t) << "L" + QString::number(t) + "b";
    }
    EXPECT_EQ(ModelNames(*again), models);
    EXPECT_FALSE(TypeNames(*again).contains("Kind 4"));
    EXPECT_EQ(TypeNames(*again).size(), kMany - 1);
}

} // namespace
