#include "LibraryFileFixture.h"

#include "platform/ModalUi.h"
#include "tests/support/AtReplace.h"
#include "tests/support/FolderLockHolder.h"
#include "tests/support/NamedPipe.h"
#include "tests/support/PlainUser.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SaveTurns.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace
{

using namespace std::chrono_literals;

class FrameSaveConflict : public LibraryFileFixture
{
protected:
    static QString Question(const QString &path)
    {
        return "'" + path + "' was changed by another program after it was opened. Overwrite it?";
    }

    static QString UnreadableQuestion(const QString &path, const QString &reason)
    {
        return "'" + path +
               "' cannot be read to tell whether another program changed it after it was opened:\n" + reason +
               "\nOverwrite it?";
    }

    static QString Refusal(const QString &path, const QString &reason)
    {
        return "Could not save '" + path + "':\n" + reason;
    }

    // Another copy holds its turn to save into the library's folder all the
    // while this one waits.
    static QString TurnNotHad(const QString &path, const char *seconds)
    {
        return Refusal(path,
                       QString("Another save into its folder did not end within %1 seconds.").arg(seconds));
    }

    // The library at path as another copy reads it, and that copy's own work
    // on it: one more function, "G000".
    static void ReadAndAddAFunction(const QString &path, CSLibraryManager &catalog, CFileStamp &stamp)
    {
        CCatalogFile file;
        ASSERT_EQ(file.Load(path), CCatalogFile::LoadResult::Loaded);
        stamp = file.Stamp();
        file.ReadInto(catalog, "Hall_IR.lib");
        ASSERT_EQ(catalog.libraries.size(), 1u);
        CLibraryKeyData record;
        record.id = 50;
        record.name = "G000";
        record.data = "[38000]9000-4500 560-1690 560-65535 ";
        record.defined = 1;
        ASSERT_TRUE(catalog.libraries.front()->AddKey(record.name, &record, -1));
    }

    // The texts of the boxes shown since the test began, or since the
    // first of them.
    QStringList Asked(qsizetype since = 0) const { return m_ui.MessageTexts().mid(since); }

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

// Two copies of the editor save one file at nearly the same moment: the
// second's save runs whole while the first's new file waits to take the old
// one's place. The first asks before it replaces the second's work: No
// leaves the second's bytes there and the first's edit unsaved, Yes writes
// the first's. Then the second's next save asks in turn.
TEST_F(FrameSaveConflict, ASaveThatMeetsAnotherAsksBeforeReplacingIt)
{
    const QString path = WriteLibrary("Hall_IR.lib", 2);
    const std::unique_ptr<CMainFrame> first = Start();
    const std::unique_ptr<CMainFrame> second = Start();
    Open(*first, path);
    Open(*second, path);
    Rename(*first, "F000", "P000");
    Rename(*second, "F001", "P001");
    const auto secondSaves = [&] { second->OnCommand(ID_FILE_SAVE); };

    {
        const AtReplace overlap(path, AtReplace::Moment::Before, secondSaves);
        m_ui.AnswerNext(MessageAnswer::No);
        first->OnCommand(ID_FILE_SAVE);
        EXPECT_TRUE(overlap.Done());
    }
    ASSERT_EQ(Asked(), QStringList({Question(path)}));
    EXPECT_EQ(ModalUi::DefaultAnswer(m_ui.Messages().front()), MessageAnswer::No);
    EXPECT_EQ(FunctionsIn(path), QStringList({"F000", "P001"}));
    EXPECT_TRUE(first->m_undoHistory.IsModified());
    EXPECT_FALSE(second->m_undoHistory.IsModified());
    EXPECT_EQ(QDir(LibraryFolder()).entryList(QDir::Files), QStringList({"Hall_IR.lib"}));

    {
        const AtReplace overlap(path, AtReplace::Moment::Before, secondSaves);
        m_ui.AnswerNext(MessageAnswer::Yes);
        first->OnCommand(ID_FILE_SAVE);
        EXPECT_TRUE(overlap.Done());
    }
    EXPECT_EQ(Asked(), QStringList({Question(path), Question(path)}));
    EXPECT_EQ(FunctionsIn(path), QStringList({"F001", "P000"}));
    EXPECT_FALSE(first->m_undoHistory.IsModified());

    m_ui.AnswerNext(MessageAnswer::No);
    second->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(Asked().size(), 3);
    EXPECT_EQ(FunctionsIn(path), QStringList({"F001", "P000"}));
}

// What another program writes just after the window's own save put its
// file in place is no part of that save: the next Save asks before it
// writes over it.
TEST_F(FrameSaveConflict, AWriteJustAfterTheWindowsOwnSaveIsFoundAtTheNext)
{
    const QString path = WriteLibrary("Hall_IR.lib", 2);
    const std::unique_ptr<CMainFrame> frame = Start();
    Open(*frame, path);
    Rename(*frame, "F000", "P000");
    {
        const AtReplace otherProgram(path, AtReplace::Moment::After, [&] { WriteLibrary("Hall_IR.lib", 3); });
        frame->OnCommand(ID_FILE_SAVE);
        EXPECT_TRUE(otherProgram.Done());
    }
    EXPECT_TRUE(Asked().isEmpty()) << Asked().join("\n").toStdString();
    const QByteArray othersWork = ReadAll(path);
    EXPECT_EQ(FunctionsIn(path), QStringList({"F000", "F001", "F002"}));

    Rename(*frame, "P000", "Q000");
    m_ui.AnswerNext(MessageAnswer::No);
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(Asked(), QStringList({Question(path)}));
    EXPECT_EQ(ReadAll(path), othersWork);
    EXPECT_TRUE(frame->m_undoHistory.IsModified());
}

// The window may write the file but not read it (mode 200), and another
// program wrote it: a new size shows that without a read; where the size is
// kept, whatever the time, the save cannot tell, and asks naming why. No
// writes nothing; Yes writes the window's work.
TEST_F(FrameSaveConflict, AFileThatCannotBeReadAsksWithTheReason)
{
    const QString path = WriteLibrary("Hall_IR.lib", 2);
    const std::unique_ptr<CMainFrame> frame = Start();
    Open(*frame, path);
    struct stat opened{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &opened), 0);
    const QByteArray openedBytes = ReadAll(path);
    Rename(*frame, "F000", "P000");
    for (const QString &folder : {Folder(), Folder() + "Library", LibraryFolder()})
        ASSERT_TRUE(PlainUser::Own(folder));

    const QString reason = QString::fromLocal8Bit(std::strerror(EACCES));
    const struct {
        const char *name;
        bool keepTime;
        bool keepSize;
        QString question;
    } cases[] = {
        {"written anew, longer", false, false, Question(path)},
        {"other bytes of the same size, written anew", false, true, UnreadableQuestion(path, reason)},
        {"other bytes of the same size and time", true, true, UnreadableQuestion(path, reason)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype seen = m_ui.Messages().size();
        QByteArray other = openedBytes;
        other[20] = char(~other[20]);
        if (!c.keepSize)
            other += "more";
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(other), other.size());
        }
        if (c.keepTime) {
            const timespec times[2] = {opened.st_atim, opened.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        }
        ASSERT_TRUE(PlainUser::Own(path));
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
        {
            const PlainUser plain;
            if (!plain.Holds())
                GTEST_SKIP() << "run as root, and the thread may not make its file accesses as another user";
            m_ui.AnswerNext(MessageAnswer::No);
            frame->OnCommand(ID_FILE_SAVE);
        }
        EXPECT_EQ(Asked(seen), QStringList({c.question}));
        EXPECT_EQ(ReadAll(path), other);
        EXPECT_TRUE(frame->m_undoHistory.IsModified());
    }

    {
        const PlainUser plain;
        m_ui.AnswerNext(MessageAnswer::Yes);
        frame->OnCommand(ID_FILE_SAVE);
    }
    EXPECT_EQ(FunctionsIn(path), QStringList({"F001", "P000"}));
    EXPECT_FALSE(frame->m_undoHistory.IsModified());
}

// A named pipe where the library file was, or where Save As would write:
// the save refuses it at once, saying what it is, writes nothing and leaves
// the pipe as it is; Open takes nothing from it. Nothing waits for a writer
// to the pipe.
TEST_F(FrameSaveConflict, APipeAtTheLibrarysPathIsRefusedAtOnce)
{
    const QString path = WriteLibrary("Hall_IR.lib", 2);
    const std::unique_ptr<CMainFrame> frame = Start();
    Open(*frame, path);
    Rename(*frame, "F000", "P000");
    ASSERT_TRUE(QFile::remove(path));
    NamedPipe libraryPipe(path);
    const QString otherPath = LibraryFolder() + "Den_IR.lib";
    NamedPipe otherPipe(otherPath);
    ASSERT_TRUE(libraryPipe.Made() && otherPipe.Made());
    const CSLibraryManager *catalog = frame->m_pCatalog.get();

    const QString pipe = "It is a named pipe, not a regular file.";
    const struct {
        const char *name;
        std::function<void()> command;
        QStringList boxes;
    } cases[] = {
        {"Save", [&] { frame->OnCommand(ID_FILE_SAVE); }, {Refusal(path, pipe)}},
        {"Save As",
         [&] {
             m_ui.ChooseNextFile(otherPath);
             frame->OnCommand(ID_FILE_SAVE_AS);
         },
         {Refusal(otherPath, pipe)}},
        {"Open",
         [&] {
             ClickOnNextDialog("None");
             m_ui.ChooseNextFile(otherPath);
             frame->OnCommand(ID_FILE_OPEN);
         },
         {"Could not open '" + otherPath + "':\n" + pipe}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype seen = m_ui.Messages().size();
        bool unaided = false;
        EXPECT_TRUE(libraryPipe.ReturnsUnaided([&] { unaided = otherPipe.ReturnsUnaided(c.command); }));
        EXPECT_TRUE(unaided);
        EXPECT_EQ(Asked(seen), c.boxes);
        EXPECT_TRUE(libraryPipe.StillAPipe() && otherPipe.StillAPipe());
        EXPECT_EQ(QDir(LibraryFolder()).entryList(QDir::Files), QStringList());
        EXPECT_EQ(frame->m_pCatalog.get(), catalog);
        EXPECT_EQ(frame->LibraryPath(), path);
        EXPECT_TRUE(frame->m_undoHistory.IsModified());
    }
}

// A touch of the file, or a rewrite of the bytes it holds, changes nothing
// of anyone's: Save writes without asking. Other bytes of the same size,
// written at another time, are another's work, and Save asks.
TEST_F(FrameSaveConflict, OnlyOtherBytesAskNotATouchOrTheSameBytesAgain)
{
    const struct {
        const char *name;
        bool otherBytes;
        bool rewrite;
    } cases[] = {
        {"touched to a later time", false, false},
        {"the same bytes written again at a later time", false, true},
        {"other bytes of the same size at a later time", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype seen = m_ui.Messages().size();
        const QString path = WriteLibrary("Hall_IR.lib", 2);
        const std::unique_ptr<CMainFrame> frame = Start();
        Open(*frame, path);
        Rename(*frame, "F000", "P000");
        struct stat opened{};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &opened), 0);
        QByteArray bytes = ReadAll(path);
        if (c.otherBytes)
            bytes[20] = char(~bytes[20]);
        if (c.rewrite) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(bytes), bytes.size());
        }
        const timespec later[2] = {opened.st_atim, {opened.st_mtim.tv_sec + 5, opened.st_mtim.tv_nsec}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), later, 0), 0);

        m_ui.AnswerNext(MessageAnswer::No);
        frame->OnCommand(ID_FILE_SAVE);
        if (c.otherBytes) {
            EXPECT_EQ(Asked(seen), QStringList({Question(path)}));
            EXPECT_EQ(ReadAll(path), bytes);
            EXPECT_TRUE(frame->m_undoHistory.IsModified());
        } else {
            EXPECT_EQ(Asked(seen), QStringList());
            EXPECT_EQ(FunctionsIn(path), QStringList({"F001", "P000"}));
            EXPECT_FALSE(frame->m_undoHistory.IsModified());
        }
    }
}

// Two copies save one file at once: the other copy has compared the file
// with what it read and is about to put its own in place when this window's
// save comes to its check. The window's save waits for the other to end,
// then finds the other's work there and asks; No leaves it.
TEST_F(FrameSaveConflict, ASaveWaitsForAnotherCopysSaveThenAsks)
{
    const QString path = WriteLibrary("Hall_IR.lib", 2);
    const std::unique_ptr<CMainFrame> frame = Start();
    Open(*frame, path);
    Rename(*frame, "F000", "P000");
    CSLibraryManager othersWork;
    CFileStamp othersStamp;
    ReadAndAddAFunction(path, othersWork, othersStamp);

    HeldSave other(othersWork, path, othersStamp);
    SaveFile::LockSeam seam;
    seam.busy = [&](const QString &) { other.OtherWaits(); };
    const LockSeamFor waits(seam);
    ASSERT_TRUE(other.WaitUntilHolding());
    m_ui.AnswerNext(MessageAnswer::No);
    frame->OnCommand(ID_FILE_SAVE);
    EXPECT_TRUE(other.Finish()) << "the other copy found the file as it read it, and saved";

    EXPECT_TRUE(other.OtherWaited());
    EXPECT_EQ(Asked(), QStringList({Question(path)}));
    EXPECT_EQ(FunctionsIn(path), QStringList({"F000", "F001", "G000"}));
    EXPECT_TRUE(frame->m_undoHistory.IsModified());
    EXPECT_EQ(QDir(LibraryFolder()).entryList(QDir::Files), QStringList({"Hall_IR.lib"}));
}

// While the user is asked, other saves are not kept waiting: another copy's
// save made meanwhile lands, and the yes given before it came is not taken
// for it; the question comes again. No keeps the other copy's work.
TEST_F(FrameSaveConflict, ASaveMadeWhileTheUserIsAskedIsAskedForAgain)
{
    const QString path = WriteLibrary("Hall_IR.lib", 2);
    const std::unique_ptr<CMainFrame> first = Start();
    const std::unique_ptr<CMainFrame> second = Start();
    Open(*first, path);
    Open(*second, path);
    Rename(*second, "F001", "P001");
    second->OnCommand(ID_FILE_SAVE);
    Rename(*first, "F000", "P000");
    Rename(*second, "P001", "Q001");

    // The first pass of the box's own event loop.
    QTimer::singleShot(0, second.get(), [&] { second->OnCommand(ID_FILE_SAVE); });
    m_ui.AnswerNext(MessageAnswer::Yes);
    m_ui.AnswerNext(MessageAnswer::No);
    first->OnCommand(ID_FILE_SAVE);

    EXPECT_EQ(Asked(), QStringList({Question(path), Question(path)}));
    EXPECT_EQ(FunctionsIn(path), QStringList({"F000", "Q001"}));
    EXPECT_FALSE(second->m_undoHistory.IsModified());
    EXPECT_TRUE(first->m_undoHistory.IsModified());
}

// Another copy, stopped in the middle of its save, holds its turn to save
// into the folder: the window's save waits a few seconds at most, then
// writes nothing and says why in a box, keeping the edit unsaved. Once that
// copy is killed (SIGKILL), the next save has its turn at its first try;
// nothing is left in the folder.
TEST_F(FrameSaveConflict, ASaveThatCannotHaveItsTurnSaysSoAndWritesNothing)
{
    const QString path = WriteLibrary("Hall_IR.lib", 2);
    const std::unique_ptr<CMainFrame> frame = Start();
    Open(*frame, path);
    Rename(*frame, "F000", "P000");
    const QByteArray before = ReadAll(path);

    FolderLockHolder stopped(LibraryFolder());
    ASSERT_TRUE(stopped.Holds());
    {
        SaveFile::LockSeam seam;
        seam.wait = 300ms;
        const LockSeamFor waits(seam);
        const auto start = std::chrono::steady_clock::now();
        frame->OnCommand(ID_FILE_SAVE);
        EXPECT_GE(std::chrono::steady_clock::now() - start, seam.wait);
    }
    ASSERT_EQ(Asked(), QStringList({TurnNotHad(path, "0.3")}));
    EXPECT_EQ(m_ui.Messages().front().caption, "Error");
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(frame->m_undoHistory.IsModified());
    EXPECT_EQ(QDir(LibraryFolder()).entryList(QDir::Files), QStringList({"Hall_IR.lib"}));

    stopped.Kill();
    {
        SaveFile::LockSeam seam;
        seam.wait = 0ms;
        bool waited = false;
        seam.busy = [&](const QString &) { waited = true; };
        const LockSeamFor atOnce(seam);
        frame->OnCommand(ID_FILE_SAVE);
        EXPECT_FALSE(waited);
    }
    EXPECT_EQ(Asked().size(), 1);
    EXPECT_EQ(FunctionsIn(path), QStringList({"F001", "P000"}));
    EXPECT_FALSE(frame->m_undoHistory.IsModified());
    EXPECT_EQ(QDir(LibraryFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList({"Hall_IR.lib"}));
}

} // namespace
