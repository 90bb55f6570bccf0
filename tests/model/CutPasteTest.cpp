#include "EditSession.h"

#include "model/CCatalogFile.h"
#include "model/FunctionSteps.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A cut function is no longer in its library when it is pasted: the
// clipboard keeps it whole, and every paste brings it back, in its own model
// or another, under a name no function there bears.

namespace
{

// Model M0 holds F001, with every field a file keeps, and G; M1 holds H.
const char *const kModels =
    R"({"model":"M0","extkeys":{)"
    R"("F001":{"id":0,"data":"[38000]9000-4500 560-65535 ","description":"front","checksum":"c1","once":3,)"
    R"("again":7,"param":5,"repeat":2,"min":4,"show":1,"delay":0.25},)"
    R"("G":{"id":0,"data":"[38000]1-1 "}}},)"
    R"({"model":"M1","extkeys":{"H":{"id":0,"data":"[38000]2-2 "}}})";

struct Target {
    const char *what;
    std::size_t library; // index of the model pasted into
    const char *row;     // the function selected there
};

void PrintTo(const Target &target, std::ostream *out)
{
    *out << target.what;
}

class CutThenPaste : public ::testing::TestWithParam<Target>
{
};

TEST_P(CutThenPaste, BringsTheCutFunctionBackAsOftenAsPasted)
{
    const Target &target = GetParam();
    EditSession session(EditSession::CatalogWith(kModels));
    const Json::Value cut = session.Library(0).FindKeyByName(QStringLiteral("F001"))->ToJson();

    const Edit cutF001 = [](EditSession &s) {
        s.Select(QStringLiteral("F001"), 0);
        FunctionSteps::CutSteps steps = FunctionSteps::Cut(s.Library(0), 0);
        s.clipboard = std::move(steps.clipboard);
        return std::move(steps.remove);
    };
    const Edit paste = [&target](EditSession &s) {
        s.Select(QString::fromLatin1(target.row), target.library);
        return s.clipboard ? FunctionSteps::Paste(*s.clipboard, s.Library(target.library), 0) : nullptr;
    };
    // Each edit kept, undone and redone exactly.
    ExpectExactHistory(session, {cutF001, paste, paste});

    const QStringList pasted{QStringLiteral("F001"), QStringLiteral("F001_copy01")};
    for (const QString &name : pasted) {
        const CLibraryKeyData *record = session.Library(target.library).FindKeyByName(name);
        ASSERT_NE(record, nullptr) << name.toStdString();
        EXPECT_EQ(record->ToJson(), cut) << name.toStdString();
    }

    // Saved and opened again, as the editor's own file.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Test_IR.lib"));
    QString error;
    ASSERT_TRUE(CCatalogFile().Save(session.catalog, path, &error)) << error.toStdString();
    CCatalogFile file;
    ASSERT_EQ(file.Load(path, &error), CCatalogFile::LoadResult::Loaded) << error.toStdString();
    CSLibraryManager reopened;
    ASSERT_TRUE(file.ReadInto(reopened, QStringLiteral("Test_IR.lib")));
    const int index = reopened.FindLibraryIndex(session.Library(target.library).model);
    ASSERT_GE(index, 0);
    for (const QString &name : pasted) {
        const CLibraryKeyData *record = reopened.libraries[std::size_t(index)]->FindKeyByName(name);
        ASSERT_NE(record, nullptr) << name.toStdString();
        EXPECT_EQ(record->ToJson(), cut) << name.toStdString();
    }
    if (target.library != 0) {
        EXPECT_EQ(
            reopened.libraries[std::size_t(reopened.FindLibraryIndex(QStringLiteral("M0")))]->FindKeyByName(
                QStringLiteral("F001")),
            nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Into, CutThenPaste,
                         ::testing::Values(Target{"AnotherModel", 1, "H"}, Target{"ItsOwnModel", 0, "G"}),
                         [](const ::testing::TestParamInfo<Target> &info) {
                             return std::string(info.param.what);
                         });

// The cut function outlives its library: the file saved after the cut and
// opened again still gets it from the clipboard.
TEST(CutClipboard, OutlivesTheLibraryItWasCutFrom)
{
    std::unique_ptr<CUndoStep> clipboard;
    std::string saved;
    {
        EditSession session(EditSession::CatalogWith(kModels));
        session.Select(QStringLiteral("F001"), 0);
        FunctionSteps::CutSteps cut = FunctionSteps::Cut(session.Library(0), 0);
        ASSERT_TRUE(session.Push(std::move(cut.remove)));
        clipboard = std::move(cut.clipboard);
        saved = session.Saved();
    }
    ASSERT_TRUE(clipboard);
    EditSession reopened(saved);
    reopened.Select(QStringLiteral("H"), 1);
    ASSERT_TRUE(reopened.Push(FunctionSteps::Paste(*clipboard, reopened.Library(1), 0)));
    const CLibraryKeyData *pasted = reopened.Library(1).FindKeyByName(QStringLiteral("F001"));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->data, QStringLiteral("[38000]9000-4500 560-65535 "));
}

// A copy takes the function as it is at the paste: one deleted since leaves
// nothing to paste, one edited since pastes as edited.
TEST(CopyThenPaste, TakesTheFunctionAsItIsAtThePaste)
{
    EditSession session(EditSession::CatalogWith(kModels));
    session.Select(QStringLiteral("F001"), 0);
    session.clipboard = FunctionSteps::Copy(session.Library(0));
    ASSERT_TRUE(session.clipboard);

    CLibraryKeyData &record = session.Select(QStringLiteral("F001"), 0);
    std::unique_ptr<CLibraryKeyData> edited = session.Library(0).CloneKey(record.name);
    edited->description = QStringLiteral("edited");
    ASSERT_TRUE(session.Push(FunctionSteps::Modify(session.Library(0), record, std::move(edited))));
    ASSERT_TRUE(session.Push(FunctionSteps::Paste(*session.clipboard, session.Library(1), 0)));
    const CLibraryKeyData *pasted = session.Library(1).FindKeyByName(QStringLiteral("F001"));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(pasted->description, QStringLiteral("edited"));

    session.Select(QStringLiteral("F001"), 0);
    ASSERT_TRUE(session.Push(FunctionSteps::Delete(session.Library(0), 0)));
    EXPECT_EQ(FunctionSteps::Paste(*session.clipboard, session.Library(1), 0), nullptr);
}

} // namespace
