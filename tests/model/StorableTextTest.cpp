#include "LibraryFixtures.h"
#include "tests/support/CatalogJson.h"
#include "tests/support/QtPrinters.h"

#include "model/CCatalogEdit.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryManager.h"
#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"
#include "model/CatalogSteps.h"
#include "model/FunctionSteps.h"
#include "model/StorableText.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

// The first character above 255 is named, with its code and its position
// counted in characters (a character beyond 16 bits is one).
TEST(StorableText, NamesTheFirstCharacterTheFileCannotHold)
{
    struct Case {
        QString text;
        QString named; // empty: the text can be stored
    };
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("Ünïcödé ÿ"), QString()},
        {QStringLiteral("Вход"), QStringLiteral("'В' (U+0412) at position 1")},
        {QStringLiteral("TV Вход"), QStringLiteral("'В' (U+0412) at position 4")},
        {QStringLiteral("a😀bВ"), QStringLiteral("'😀' (U+1F600) at position 2")},
        {QStringLiteral("ÿéĀ"), QStringLiteral("'Ā' (U+0100) at position 3")},
        {QStringLiteral("Ÿ"), QStringLiteral("'Ÿ' (U+0178) at position 1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QString error;
        EXPECT_EQ(StorableText::Check(c.text, &error), c.named.isEmpty());
        if (c.named.isEmpty())
            EXPECT_TRUE(error.isEmpty());
        else
            EXPECT_TRUE(error.contains(c.named)) << error.toStdString();
    }
}

// A long description is quoted cut, around the character named.
TEST(StorableText, ALongTextIsQuotedAroundTheCharacter)
{
    const QString text = QString(100, u'a') + QStringLiteral("Вход") + QString(100, u'b');
    QString error;
    ASSERT_FALSE(StorableText::Check(text, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Вход")));
    EXPECT_TRUE(error.contains(QStringLiteral("position 101")));
    EXPECT_LT(error.size(), 250);
}

// Every step that would bring such a text into the catalog is refused by
// the history before anything changes: the library, the undo list and the
// redo list stay as they were.
TEST(StorableText, TheHistoryRefusesEveryStepThatBringsSuchATextIn)
{
    CSLibraryManager catalog;
    CSLibrary *tv = catalog.AddLibrary("Acme", "Television", "TV-1");
    ASSERT_NE(tv, nullptr);
    CLibraryKeyData power;
    power.name = "Power";
    power.data = "[38000]9000-4500 560-65535 ";
    power.defined = 1;
    ASSERT_TRUE(tv->AddKey(power.name, &power, -1));

    CUndoHistory history;
    auto copyOfPower = [&](auto change) {
        auto copy = tv->CloneKey("Power");
        change(*copy);
        return FunctionSteps::Modify(*tv, *tv->FindKeyByName("Power"), std::move(copy));
    };
    // Something to redo, which a refused edit must not take away.
    ASSERT_TRUE(history.Do(copyOfPower([](CLibraryKeyData &copy) { copy.description = "TV"; })));
    ASSERT_TRUE(history.Undo());

    struct Case {
        const char *route;
        std::function<std::unique_ptr<CUndoStep>()> step;
    };
    const Case cases[] = {
        {"function name", [&] { return copyOfPower([](CLibraryKeyData &copy) { copy.name = "Вход"; }); }},
        {"description", [&] { return copyOfPower([](CLibraryKeyData &copy) { copy.description = "Вход"; }); }},
        {"data", [&] { return copyOfPower([](CLibraryKeyData &copy) { copy.data = "[38000]Вход-65535 "; }); }},
        {"brand", [&] { return CatalogSteps::RenameBrand(catalog, *tv->brand, "Вход"); }},
        {"device type", [&] { return CatalogSteps::RenameType(catalog, *tv->type, "Вход"); }},
        {"model", [&] { return CatalogSteps::RenameLibrary(catalog, *tv, "Вход"); }},
        {"new model",
         [&] {
             CCatalogEdit edit(catalog);
             edit.Copy().AddLibrary("Acme", "Television", "Звук");
             return edit.TakeStep(nullptr);
         }},
    };
    const std::string before = CatalogJson(catalog);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.route);
        std::unique_ptr<CUndoStep> step = c.step();
        ASSERT_NE(step, nullptr);
        QString error;
        EXPECT_FALSE(history.Do(std::move(step), &error));
        EXPECT_TRUE(error.contains("cannot be stored")) << error.toStdString();
        EXPECT_TRUE(history.undoList.empty());
        EXPECT_EQ(history.redoList.size(), 1u);
        EXPECT_EQ(CatalogJson(catalog), before);
    }
    // A name of characters up to 255 is taken.
    EXPECT_TRUE(history.Do(copyOfPower([](CLibraryKeyData &copy) { copy.name = "Ünïcödé"; })));
    EXPECT_NE(tv->FindKeyByName("Ünïcödé"), nullptr);
}

} // namespace
