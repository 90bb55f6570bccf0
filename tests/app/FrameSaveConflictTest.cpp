#include "LibraryFileFixture.h"

#include "platform/ModalUi.h"
#include "tests/support/QtPrinters.h"

#include <QFile>

namespace
{

class FrameSaveConflict : public LibraryFileFixture
{
protected:
    static QString Question(const QString &path)
    {
        return "'" + path + "' was changed by another program after it was opened. Overwrite it?";
    }

    // The names of the functions the file at path holds, in name order.
    static QStringList FunctionsIn(const QString &path)
    {
        CCatalogFile file;
        if (file.Load(path) != CCatalogFile::LoadResult::Loaded)
            return {"not a library"};
        CSLibraryManager catalog;
        file.ReadInto(catalog, "Hall_IR.lib");
        QStringList names;
        for (const auto &library : catalog.libraries)
            for (const auto &record : library->Functions())
                if (record->defined)
                    names << record->name;
        names.sort();
        return names;
    }
};

// Two copies of the editor on one file: the second saves, then the first.
// Its Save and its close's Save ask before they write over the second's
// work; No, the answer Enter gives, writes nothing and keeps the edit
// unsaved; Yes writes. After its own save the first copy asks nothing more.
TEST_F(FrameSaveConflict, ASaveOverAnotherCopysSaveAsksFirst)
{
    const QString path = WriteLibrary("Hall_IR.lib", 2);
    const std::unique_ptr<CMainFrame> first = Start();
    const std::unique_ptr<CMainFrame> second = Start();
    Open(*first, path);
    Open(*second, path);

    // A rename of the same length: the file keeps its size.
    Rename(*second, "F000", "P000");
    second->OnCommand(ID_FILE_SAVE);
    EXPECT_TRUE(m_ui.Messages().isEmpty());
    const QByteArray secondsWork = ReadAll(path);
    EXPECT_EQ(FunctionsIn(path), QStringList({"F001", "P000"}));

    Rename(*first, "F001", "P001");
    m_ui.AnswerNext(MessageAnswer::No);
    first->OnCommand(ID_FILE_SAVE);
    ClickOnNextDialog("Save");
    EXPECT_FALSE(first->OnClose()) << "the close stops as after a failed save";
    ASSERT_EQ(m_ui.Messages().size(), 2);
    for (const MessageRequest &asked : m_ui.Messages()) {
        EXPECT_EQ(asked.text, Question(path));
        EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
        EXPECT_EQ(asked.icon, MessageIcon::Warning);
        EXPECT_EQ(ModalUi::DefaultAnswer(asked), MessageAnswer::No);
    }
    EXPECT_EQ(ReadAll(path), secondsWork);
    EXPECT_EQ(first->m_undoHistory.undoList.size(), 1u);
    EXPECT_TRUE(first->m_undoHistory.IsModified());
    EXPECT_NE(first->m_pCatalog->libraries.front()->FindKeyByName("P001"), nullptr);

    m_ui.AnswerNext(MessageAnswer::Yes);
    first->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(m_ui.Messages().size(), 3);
    EXPECT_EQ(FunctionsIn(path), QStringList({"F000", "P001"}));
    EXPECT_FALSE(first->m_undoHistory.IsModified());

    Rename(*first, "P001", "Q001");
    first->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(m_ui.Messages().size(), 3) << "its own earlier save is no one else's";
    EXPECT_EQ(FunctionsIn(path), QStringList({"F000", "Q001"}));
}

// Only the file the window read or wrote is guarded, and only against
// another writer: a file deleted since is written again, Save As onto
// another name and New write as they always did.
TEST_F(FrameSaveConflict, OtherWritesAskNothing)
{
    const QString path = WriteLibrary("Hall_IR.lib", 2);
    const std::unique_ptr<CMainFrame> frame = Start();
    Open(*frame, path);
    const QString other = WriteLibrary("Den_IR.lib", 1);

    ASSERT_TRUE(QFile::remove(path));
    Rename(*frame, "F000", "P000");
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(FunctionsIn(path), QStringList({"F001", "P000"}));

    WriteLibrary("Hall_IR.lib", 3);
    m_ui.ChooseNextFile(other);
    frame->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(FunctionsIn(other), QStringList({"F001", "P000"}));
    EXPECT_EQ(frame->LibraryPath(), other);

    WriteLibrary("Den_IR.lib", 3);
    m_ui.ChooseNextFile(other);
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_EQ(FunctionsIn(other), QStringList());

    EXPECT_TRUE(m_ui.Messages().isEmpty()) << m_ui.MessageTexts().join("\n").toStdString();
}

} // namespace
