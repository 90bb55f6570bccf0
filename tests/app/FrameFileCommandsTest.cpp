/*
 * Drives the main frame's file commands (New, Open, Save, Save As, Import, close and restart)
 * through a fixture that starts a frame over a test folder, answers its file and message dialogs
 * from queued choices and records what each view is asked to do. Each test queues a file choice or
 * a dialog answer, sends a command id to OnCommand or calls OnClose, then checks the bytes on
 * disk, the boxes shown, the window title, the undo history and the drained view log. Sample
 * libraries are written with the running frame's own container keys, so a frame must be started
 * before WriteSample is used. Failing writes come from a scoped file-size limit. Restarts reset
 * the frame and call Start again, which reads the last library back from the settings.
 */
#include "FrameFixture.h"
#include "RecordingViews.h"

#include "model/CCatalogFile.h"
#include "model/CSLibraryManager.h"
#include "model/CUndoStep.h"
#include "model/RemMode.h"
#include "platform/CDockPaneManager.h"
#include "platform/CRibbonBar.h"
#include "tests/support/CatalogJson.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QToolButton>

namespace
{

// Fixture that starts one frame per test with a Library/User folder under the test directory and
// records its view calls; helpers write a sample library, open a file through the Open command and
// push one modifying undo step.
class FrameFileCommands : public FrameFixture
{
protected:
    // Order matters: base SetUp first, then the library folder, then Start, then Attach; because
    // the recorder is attached after Start, calls made while starting are not in its log.
    void SetUp() override
    {
        FrameFixture::SetUp();
        QDir(m_dir.path()).mkpath("Library/User");
        m_frame = Start();
        m_views.Attach(*m_frame);
    }

    // Ends in a slash so file names are appended directly; New's save dialog is expected to open
    // in this folder.
    QString LibraryFolder() const { return Folder() + "Library/User/"; }

    // A library file of two device libraries, one with a function.
    QString WriteSample(const QString &name)
    {
        // Built in memory under brand Acme: Television with the POWER key and Blu-Ray with none,
        // so opening this file shows two libraries.
        CSLibraryManager catalog;
        catalog.name = name;
        CSLibrary *tv = catalog.AddLibrary("Acme", "Television", "TV-1");
        CLibraryKeyData power;
        power.name = "POWER";
        power.id = 1;
        power.data = "[38000]9000-4500 560-65535 ";
        tv->AddKey(power.name, &power, -1);
        catalog.AddLibrary("Acme", "Blu-Ray", "BD-2");
        const QString path = LibraryFolder() + name;
        // Saved with the running frame's keys, so only a frame with the same container keys loads
        // it; EXPECT rather than ASSERT lets a failed write show while the caller still gets the
        // path.
        EXPECT_TRUE(CCatalogFile(m_frame->LibraryKeys()).Save(catalog, path));
        return path;
    }

    // The path is queued first because ID_FILE_OPEN asks for the file through the dialog; if a
    // query-save answer of Cancel is queued too, this path stays pending and unused.
    void Open(const QString &path)
    {
        m_ui.ChooseNextFile(path);
        m_frame->OnCommand(ID_FILE_OPEN);
    }

    // One kept step that changes the open catalog, so the library counts as modified.
    void Edit()
    {
        // The after snapshot is a JSON clone with one library more (AMP); a save that follows
        // writes it, so a two-library sample becomes three.
        auto copy = m_frame->m_pCatalog->CloneByJson();
        copy->AddLibrary("Acme", "Audio", "AMP");
        // The step pairs the live catalog with the clone; the history must then hold exactly this
        // one step, which is what makes the library count as modified.
        auto step = std::make_unique<CUndoStep>(UndoOperation::ModifiedSnapshot, UndoObjectKind::Catalog);
        step->AddObject(m_frame->m_pCatalog.get());
        step->AddAfter(std::move(copy));
        m_frame->PushUndo(std::move(step));
        ASSERT_EQ(m_frame->m_undoHistory.undoList.size(), 1u);
    }

    // The date text the title shows in brackets after an opened or saved path; it reads the
    // catalog, so one must be open.
    QString DateText() const { return m_frame->m_pCatalog->GetDateText(QString()); }

    // Tests that restart reset and replace it; WriteSample, Open and Edit use whatever frame it
    // holds at the time.
    std::unique_ptr<CMainFrame> m_frame;
    RecordingViews m_views;
};

// Table of chosen names and the library names they become.
TEST(LibraryNameTest, NormalisedByTheStemBeforeTheLastFourCharacters)
{
    const struct {
        const char *chosen, *normalised;
    } cases[] = {
        {"Hall.lib", "Hall_IR.lib"},
        {"Hall_IR.lib", "Hall_IR.lib"},
        {"Hall_ir.lib", "Hall_IR.lib"},
        {"Hall_iR.rem", "Hall_IR.lib"},
        {"Hall_IR.txt", "Hall_IR.txt"},
        {"Hallway", "Hal_IR.lib"},
        {"abc", "_IR.lib"},
    };
    // The stem is the name less its last four characters, whatever they are: Hallway gives Hal,
    // and abc gives an empty stem and so _IR.lib alone. An _IR ending in any letter case is not
    // doubled, .rem becomes _IR.lib, and the .txt entry is returned unchanged.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(CMainFrame::NormaliseLibraryName(c.chosen), c.normalised);
    }
}

TEST_F(FrameFileCommands, NewAsksForANameThenWritesAnEmptyLibraryAtOnce)
{
    // Hall.lib is chosen, yet the file must appear as Hall_IR.lib.
    m_ui.ChooseNextFile(LibraryFolder() + "Hall.lib", 1);
    m_frame->OnCommand(ID_FILE_NEW);

    // With nothing open there is no query-save, so the save dialog is the only dialog.
    ASSERT_EQ(m_ui.FileDialogs().size(), 1);
    const FileDialogRequest &asked = m_ui.FileDialogs().first();
    EXPECT_EQ(asked.mode, FileDialogMode::Save);
    EXPECT_EQ(asked.title, "Create New Library");
    // Filter pairs are separated by pipes and ended by a double pipe.
    EXPECT_EQ(asked.filter, "IR Library file (*_IR.lib)|*_IR.lib|Remote Control files (*.rem)|*.rem||");
    EXPECT_EQ(asked.defaultExtension, "*_IR.lib");
    EXPECT_TRUE(asked.overwritePrompt);
    EXPECT_EQ(asked.initialPath, LibraryFolder());

    // Written at once under the normalised name while the chosen name is never created; unlike
    // after Open, the title shows the path with no bracketed date.
    const QString path = LibraryFolder() + "Hall_IR.lib";
    EXPECT_EQ(g_strLibraryFileName, "Hall_IR.lib");
    EXPECT_EQ(m_frame->windowTitle(), "Solvane (" + path + ")");
    ASSERT_NE(m_frame->m_pCatalog, nullptr);
    EXPECT_EQ(m_frame->m_pCatalog->name, "Hall_IR.lib");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(LibraryFolder() + "Hall.lib"));
    // Take returns the recorded calls and empties the log: the tree is cleared, then given the new
    // catalog and filled, then the list and the form follow.
    EXPECT_EQ(m_views.Take(), (QStringList{"tree.SetCatalog(none)", "tree.SetCatalog", "tree.FillTree(0)",
                                           "list.FillLists(0)", "form.UpdateControls"}));
    // A .lib choice leaves RemMode off.
    EXPECT_FALSE(RemMode);
}

TEST_F(FrameFileCommands, NewRemoteProjectIsSeededWrittenAndReadBack)
{
    const QString path = LibraryFolder() + "Den.rem";
    m_ui.ChooseNextFile(path, 2);
    m_frame->OnCommand(ID_FILE_NEW);

    // A .rem file turns on the global RemMode and seeds seven device libraries, each under a brand
    // named after the file stem, Den.
    EXPECT_TRUE(RemMode);
    EXPECT_EQ(g_strLibraryFileName, "Den.rem");
    EXPECT_EQ(m_frame->windowTitle(), "Solvane (" + path + ")");
    ASSERT_NE(m_frame->m_pCatalog, nullptr);
    QStringList models;
    for (const auto &library : m_frame->m_pCatalog->libraries) {
        EXPECT_EQ(library->brand->name, "Den");
        models << library->type->name + "/" + library->model;
    }
    EXPECT_EQ(models, (QStringList{"Television/TV", "Cable Box/CBX", "Apple TV/ATV", "Blu-Ray/BRP",
                                   "AV-Receiver/AVR", "Security System/SEC", "Auxiliary/LSH"}));
    // Written, then read back into a catalog of its own.
    const QStringList log = m_views.Take();
    // SelectRemoteLink comes first; FillTree appears twice, once for the seed and once for the
    // catalog read back after writing.
    EXPECT_EQ(log.first(), "form.SelectRemoteLink");
    EXPECT_EQ(log.count("tree.FillTree(0)"), 2);
    // Reloading with the frame's keys and comparing JSON shows that the file holds exactly the
    // catalog on screen.
    CCatalogFile file(m_frame->LibraryKeys());
    ASSERT_EQ(file.Load(path), CCatalogFile::LoadResult::Loaded);
    CSLibraryManager written;
    file.ReadInto(written, "Den.rem");
    EXPECT_EQ(CatalogJson(written), CatalogJson(*m_frame->m_pCatalog));
}

// A new project that cannot be written leaves the file it was to replace
// byte for byte, says why, and is not read back from it.
TEST_F(FrameFileCommands, NewProjectThatCannotBeWrittenSaysWhy)
{
    // The target already holds the two-library sample, so an unchanged file and a seven-library
    // catalog tell the outcomes apart.
    const QString path = WriteSample("Den.rem");
    const QByteArray before = ReadAll(path);
    m_ui.ChooseNextFile(path);
    {
        // Caps the size of written files at 64 bytes while in scope, so writing the seed fails;
        // the command runs only if the limit could be set.
        const FileSizeLimit full(64);
        if (full.IsSet())
            m_frame->OnCommand(ID_FILE_NEW);
    }
    EXPECT_EQ(ReadAll(path), before);
    ASSERT_EQ(m_ui.Messages().size(), 1);
    EXPECT_EQ(m_ui.Messages()[0].caption, "Error");
    // The box text is the path, a newline, then the reason the limit reports.
    EXPECT_EQ(m_ui.Messages()[0].text, "Could not save '" + path + "':\n" + FileSizeLimit::Reason());
    ASSERT_NE(m_frame->m_pCatalog, nullptr);
    EXPECT_EQ(m_frame->m_pCatalog->libraries.size(), 7u) << "the seed, not the file's two libraries";
    EXPECT_EQ(m_views.Take().count("tree.FillTree(0)"), 1) << "not read back";
}

TEST_F(FrameFileCommands, NormalisingOntoAnExistingFileAsksFirst)
{
    const QString existing = WriteSample("Hall_IR.lib");
    const QByteArray before = ReadAll(existing);

    // Hall.lib normalises onto the existing Hall_IR.lib, so New asks before replacing it; No
    // leaves no catalog, the file unchanged and the bare title.
    m_ui.ChooseNextFile(LibraryFolder() + "Hall.lib");
    m_ui.AnswerNext(MessageAnswer::No);
    m_frame->OnCommand(ID_FILE_NEW);
    ASSERT_EQ(m_ui.Messages().size(), 1);
    EXPECT_EQ(m_ui.Messages()[0].text, "Hall_IR.lib already exists.\nDo you want to replace it?");
    EXPECT_EQ(m_ui.Messages()[0].caption, "Create New Library");
    EXPECT_EQ(m_ui.Messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(m_frame->m_pCatalog, nullptr);
    EXPECT_EQ(ReadAll(existing), before);
    EXPECT_EQ(m_frame->windowTitle(), "Solvane");

    // Yes replaces it with an empty library, so the bytes now differ.
    m_ui.ChooseNextFile(LibraryFolder() + "Hall.lib");
    m_ui.AnswerNext(MessageAnswer::Yes);
    m_frame->OnCommand(ID_FILE_NEW);
    ASSERT_NE(m_frame->m_pCatalog, nullptr);
    EXPECT_TRUE(m_frame->m_pCatalog->libraries.empty());
    EXPECT_NE(ReadAll(existing), before);
}

TEST_F(FrameFileCommands, OpenReadsTheCatalogAndShowsItsPathAndDate)
{
    Open(WriteSample("Hall_IR.lib"));
    ASSERT_EQ(m_ui.FileDialogs().size(), 1);
    const FileDialogRequest &asked = m_ui.FileDialogs().first();
    EXPECT_EQ(asked.mode, FileDialogMode::Open);
    EXPECT_EQ(asked.title, "Open Library");
    EXPECT_EQ(asked.filter, "IR Library files (*_IR.lib)|*_IR.lib|Remote Control files (*.rem)|*.rem||");
    EXPECT_EQ(asked.defaultExtension, "*_IR.lib");

    ASSERT_NE(m_frame->m_pCatalog, nullptr);
    EXPECT_EQ(m_frame->m_pCatalog->libraries.size(), 2u);
    // An opened file has a date, and the title shows it in brackets after the path.
    EXPECT_FALSE(DateText().isEmpty());
    EXPECT_EQ(m_frame->windowTitle(), "Solvane (" + LibraryFolder() + "Hall_IR.lib [" + DateText() + "])");
    EXPECT_EQ(m_views.library.catalog, m_frame->m_pCatalog.get());
    // Opening selects nothing: no current library and selection kind 0.
    EXPECT_EQ(m_frame->m_pCurrentLibrary, nullptr);
    EXPECT_EQ(m_frame->m_nSelectionKind, 0);
    EXPECT_TRUE(m_ui.Messages().isEmpty());

    // The test of the project extension is case-sensitive.
    QFile::copy(LibraryFolder() + "Hall_IR.lib", LibraryFolder() + "Den.REM");
    // Open keeps the name exactly as chosen, with no normalising.
    Open(LibraryFolder() + "Den.REM");
    EXPECT_EQ(g_strLibraryFileName, "Den.REM");
    EXPECT_FALSE(RemMode);
}

// A file that is no library changes nothing but for a box that says so: the
// next Save still writes the library that was open, to its own file. A file
// cut short is of unknown format as much as one whose text is no catalog.
TEST_F(FrameFileCommands, BadFilesLeaveTheOpenLibraryAndItsPath)
{
    // The good file stays open throughout; pointer, JSON and title are taken now to compare after
    // each bad open.
    const QString good = WriteSample("Hall_IR.lib");
    Open(good);
    CSLibraryManager *open = m_frame->m_pCatalog.get();
    const std::string openJson = CatalogJson(*open);
    const QString title = m_frame->windowTitle();
    // A folder with a library name; the loop writes nothing for it, and Open must report that it
    // is not a regular file.
    QDir(LibraryFolder()).mkdir("Folder_IR.lib");
    const QByteArray whole = ReadAll(good);
    // arg fills %1 with each case's path.
    const QString unknown = "Unknown format of '%1'";

    // With this padding each text case is longer than the longest cut (56 bytes), so length alone
    // does not set the cases apart.
    const QByteArray padding(40, ' ');
    const struct {
        const char *name;
        QByteArray bytes;
        QString box; // %1 is the path
    } cases[] = {
        {"Empty_IR.lib", QByteArray(), unknown},
        {"Short_IR.lib", whole.left(39), unknown},
        {"Truncated_IR.lib", whole.left(56), unknown},
        {"Half_IR.lib", whole.left(whole.size() / 2), unknown},
        {"Picture_IR.lib", "PICL" + QByteArray(44, '\x22'), unknown},
        {"Folder_IR.lib", QByteArray(), "Could not open '%1':\nIt is a folder, not a regular file."},
        {"Text_IR.lib", "Shopping list: milk, bread, a remote control." + padding, unknown},
        {"Array_IR.lib", "[\"libraryName\", 1]" + padding, unknown},
        {"Nameless_IR.lib", "{\"libraries\": []}" + padding, unknown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = LibraryFolder() + c.name;
        // Only the folder case is skipped; every other case creates or overwrites its file, so
        // Empty_IR.lib exists with zero bytes.
        if (!QFileInfo(path).isDir()) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly)) {
                ADD_FAILURE() << "not written";
                continue;
            }
            file.write(c.bytes);
        }
        // Counting boxes before each open lets a case check for exactly one new box, and draining
        // the views first lets the end check that a failed open drove no view.
        const int boxesBefore = int(m_ui.Messages().size());
        m_views.Take();
        Open(path);

        EXPECT_EQ(m_ui.Messages().size(), boxesBefore + 1);
        // Guarded so that a missing box fails only the count, and last() is never read from an
        // older box.
        if (m_ui.Messages().size() > boxesBefore) {
            EXPECT_EQ(m_ui.Messages().last().text, c.box.arg(path));
            EXPECT_EQ(m_ui.Messages().last().caption, "Error");
        }
        // Same pointer and same JSON: the open catalog is neither replaced nor altered, and the
        // path and title stay those of the good file.
        EXPECT_EQ(m_frame->m_pCatalog.get(), open);
        EXPECT_EQ(CatalogJson(*m_frame->m_pCatalog), openJson);
        EXPECT_EQ(m_frame->LibraryPath(), good);
        EXPECT_EQ(m_frame->windowTitle(), title);
        EXPECT_TRUE(m_views.Take().isEmpty());
    }

    // Save after all the failures writes to the good path: Text_IR.lib keeps its bytes and the
    // good file still loads.
    const QByteArray text = ReadAll(LibraryFolder() + "Text_IR.lib");
    m_frame->OnCommand(ID_FILE_SAVE);
    EXPECT_EQ(ReadAll(LibraryFolder() + "Text_IR.lib"), text);
    CCatalogFile file(m_frame->LibraryKeys());
    EXPECT_EQ(file.Load(good), CCatalogFile::LoadResult::Loaded);
}

// A save that fails keeps the file that was there, tells why, and keeps the
// edits counted as unsaved, so closing still asks and the close's own save
// failing keeps the window; Save As that fails keeps the open file's path.
// The disk fills up early in a large library, in the last block of a large
// library, or anywhere in a small one, whose bytes all go out only when the
// file is committed.
TEST_F(FrameFileCommands, FailedSaveKeepsTheFileAndTheEdits)
{
    enum class Fill { EarlyBlock, LastBlock };
    const struct {
        const char *name;
        int bulk; // device libraries added to the sample, 200 bytes of comment each
        Fill fill;
    } cases[] = {
        {"Large_IR.lib", 40, Fill::EarlyBlock},
        {"LargeTail_IR.lib", 40, Fill::LastBlock},
        {"Small_IR.lib", 0, Fill::LastBlock},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes and opens a fresh sample under its own name, so the saves and the close
        // act on that file.
        const QString path = WriteSample(c.name);
        Open(path);
        // Each bulk library adds a 200-character comment, growing the saved file past the 16 KiB
        // check below.
        for (int i = 0; i < c.bulk; ++i)
            m_frame->m_pCatalog->AddLibrary("Acme", "Television", QString("Bulk-%1").arg(i))->comment =
                QString(200, 'c');
        // Edit writes nothing, so the bytes read next are still those of the two-library sample.
        Edit();
        const QByteArray before = ReadAll(path);
        // The size the saved file will have, less its last byte.
        const QString scratch = LibraryFolder() + "Scratch_IR.lib";
        // Written with no limit in force, only to learn the full size of the saved file.
        EXPECT_TRUE(CCatalogFile(m_frame->LibraryKeys()).Save(*m_frame->m_pCatalog, scratch));
        const qint64 size = QFile(scratch).size();
        // Larger or smaller than what the file buffers before it writes.
        EXPECT_EQ(size > 16 * 1024, c.bulk > 0) << size;
        // EarlyBlock caps at 4096 bytes, inside the start of a large file; LastBlock caps at size
        // - 1, so every byte but the last fits, e.g. a 20000-byte file gets a limit of 19999.
        const rlim_t limit = c.fill == Fill::EarlyBlock ? 4096 : rlim_t(size - 1);

        const qsizetype boxes = m_ui.Messages().size();
        const QString copy = LibraryFolder() + "Copy_IR.lib";
        const QString title = m_frame->windowTitle();
        // Starts true, so if the limit cannot be set, the EXPECT_FALSE below fails instead of
        // passing with nothing tested.
        bool closed = true;
        {
            const FileSizeLimit full(limit);
            if (full.IsSet()) {
                // Three failing writes in order: Save to the open path, Save As to Copy_IR.lib,
                // then the close's query answered with Save, which writes the open path again and
                // keeps the window.
                m_frame->OnCommand(ID_FILE_SAVE);
                m_ui.ChooseNextFile(copy);
                m_frame->OnCommand(ID_FILE_SAVE_AS);
                ClickOnNextDialog("Save");
                closed = m_frame->OnClose();
            }
        }

        EXPECT_EQ(ReadAll(path), before);
        EXPECT_FALSE(QFile::exists(copy));
        const QString reason = FileSizeLimit::Reason();
        const QStringList texts = {"Could not save '" + path + "':\n" + reason,
                                   "Could not save '" + copy + "':\n" + reason,
                                   "Could not save '" + path + "':\n" + reason};
        EXPECT_EQ(m_ui.Messages().size(), boxes + texts.size());
        // Compares the new boxes with texts pairwise and stops when either runs out, so a count
        // mismatch reads past neither list.
        for (qsizetype i = boxes; i < m_ui.Messages().size() && i - boxes < texts.size(); ++i) {
            EXPECT_EQ(m_ui.Messages()[i].caption, "Error");
            EXPECT_EQ(m_ui.Messages()[i].text, texts[i - boxes]);
        }
        // The single step is kept, and the path and title are those of the open file, not of the
        // copy.
        EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 1u);
        EXPECT_EQ(m_frame->LibraryPath(), path);
        EXPECT_EQ(m_frame->windowTitle(), title);
        EXPECT_FALSE(closed);

        // Once the disk takes it, Save empties the lists and closing asks nothing.
        const qsizetype dialogs = m_ui.DialogTitles().size();
        // The limit is gone once its scope ends, so this Save succeeds.
        m_frame->OnCommand(ID_FILE_SAVE);
        EXPECT_TRUE(m_frame->m_undoHistory.undoList.empty());
        EXPECT_NE(ReadAll(path), before);
        EXPECT_TRUE(m_frame->OnClose());
        // No new dialog titles: with the history empty, the close has nothing to ask.
        EXPECT_EQ(m_ui.DialogTitles().size(), dialogs);
    }
}

// One digit more typed into "Delay" per step, more steps than the history
// keeps: once every kept step is undone the library still differs from its
// file, so it counts as unsaved until it is saved.
TEST_F(FrameFileCommands, EditsPastTheHistorysDepthStayUnsavedAfterEveryUndo)
{
    Open(WriteSample("Hall_IR.lib"));
    CSLibrary *tv = m_frame->m_pCatalog->libraries.front().get();
    const double saved = tv->delay;
    // One step more than the history keeps, so the first step is pushed out.
    const int steps = m_frame->m_undoHistory.depth + 1;
    for (int i = 1; i <= steps; ++i) {
        auto step = std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Library);
        auto settings = tv->CloneSettings();
        // Step i sets delay to saved + i; step 1 gives saved + 1, step 2 gives saved + 2.
        settings->delay = saved + i;
        step->AddObject(tv);
        step->AddAfter(std::move(settings));
        m_frame->PushUndo(std::move(step));
    }
    // Undoing every kept step stops at step 2's before state, saved + 1, which still differs from
    // the value in the file.
    for (int i = 0; i < steps; ++i)
        m_frame->OnCommand(ID_EDIT_UNDO);
    ASSERT_TRUE(m_frame->m_undoHistory.undoList.empty());
    EXPECT_EQ(tv->delay, saved + 1) << "the first edit can no longer be taken back";

    // Cancel on the not-saved query keeps the window open, and that query is the only dialog
    // shown.
    ClickOnNextDialog("Cancel");
    EXPECT_FALSE(m_frame->OnClose());
    EXPECT_EQ(m_ui.DialogTitles(), QStringList{"Library was not Saved!"});

    // After Save the library matches its file, so the close asks nothing more.
    m_frame->OnCommand(ID_FILE_SAVE);
    EXPECT_TRUE(m_frame->OnClose());
    EXPECT_EQ(m_ui.DialogTitles().size(), 1) << "saved: closing asks nothing";
}

TEST_F(FrameFileCommands, QuerySaveAnswersDecideWhetherOpenGoesOn)
{
    const QString hall = WriteSample("Hall_IR.lib");
    const QString den = WriteSample("Den_IR.lib");
    Open(hall);
    Edit();

    // Cancel stops Open before its file dialog, so den's queued path stays pending and Hall stays
    // open with its step.
    ClickOnNextDialog("Cancel");
    Open(den);
    EXPECT_EQ(g_strLibraryFileName, "Hall_IR.lib");
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 1u);
    EXPECT_EQ(m_ui.PendingSteps(), 1) << "the file dialog is not shown after Cancel";

    const QByteArray hallBefore = ReadAll(hall);
    // None drops the edit. ID_FILE_OPEN is sent directly because den's path is still queued from
    // the cancelled open; Hall's bytes stay the same and the history empties.
    ClickOnNextDialog("None");
    m_frame->OnCommand(ID_FILE_OPEN);
    EXPECT_EQ(g_strLibraryFileName, "Den_IR.lib");
    EXPECT_EQ(ReadAll(hall), hallBefore);
    EXPECT_TRUE(m_frame->m_undoHistory.undoList.empty());

    Edit();
    // Save writes den's edit before Hall opens: the sample's two libraries plus Edit's AMP make
    // three.
    ClickOnNextDialog("Save");
    Open(hall);
    EXPECT_EQ(g_strLibraryFileName, "Hall_IR.lib");
    CCatalogFile file(m_frame->LibraryKeys());
    ASSERT_EQ(file.Load(den), CCatalogFile::LoadResult::Loaded);
    CSLibraryManager saved;
    file.ReadInto(saved, "Den_IR.lib");
    EXPECT_EQ(saved.libraries.size(), 3u) << "the edit was saved before the other file was opened";
    // Each open after an edit asks once, three times in all.
    EXPECT_EQ(m_ui.DialogTitles(), QStringList(3, "Library was not Saved!"));
}

TEST_F(FrameFileCommands, SaveAsNormalisesAndRetitles)
{
    // Without a catalog nothing is written, yet the path and title change.
    m_ui.ChooseNextFile(LibraryFolder() + "Empty.lib");
    // With no catalog the chosen name is normalised and shown with empty date brackets, but
    // nothing is written, neither by Save As nor by the Save after it.
    m_frame->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_ui.FileDialogs().last().title, "Save Library As");
    EXPECT_EQ(m_ui.FileDialogs().last().filter, "IR Library file (*_IR.lib)|*_IR.lib||");
    EXPECT_EQ(m_frame->windowTitle(), "Solvane (" + LibraryFolder() + "Empty_IR.lib [])");
    EXPECT_FALSE(QFile::exists(LibraryFolder() + "Empty_IR.lib"));
    m_frame->OnCommand(ID_FILE_SAVE);
    EXPECT_FALSE(QFile::exists(LibraryFolder() + "Empty_IR.lib"));

    Open(WriteSample("Hall_IR.lib"));
    Edit();
    QDir(m_dir.path()).mkdir("Other");
    // Den.rem chosen in another folder is saved there as Den_IR.lib; Save As takes the new path
    // and its date and clears the history.
    m_ui.ChooseNextFile(Folder() + "Other/Den.rem");
    m_frame->OnCommand(ID_FILE_SAVE_AS);
    const QString copy = Folder() + "Other/Den_IR.lib";
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(m_frame->LibraryPath(), copy);
    EXPECT_EQ(m_frame->windowTitle(), "Solvane (" + copy + " [" + DateText() + "])");
    EXPECT_TRUE(m_frame->m_undoHistory.undoList.empty());

    // A folder that cannot be written keeps the file that was open.
    m_ui.ChooseNextFile(Folder() + "Missing/Den_IR.lib");
    // Missing does not exist, so the save fails with an Error box and LibraryPath stays the last
    // good copy.
    m_frame->OnCommand(ID_FILE_SAVE_AS);
    EXPECT_EQ(m_ui.Messages().last().caption, "Error");
    EXPECT_EQ(m_frame->LibraryPath(), copy);
}

TEST_F(FrameFileCommands, ImportFillsTheImportPaneAndLaterTogglesIt)
{
    Open(WriteSample("Hall_IR.lib"));
    Edit();
    // The title, the catalog pointer and the one kept step are noted to show that import touches
    // none of them.
    const QString title = m_frame->windowTitle();
    CSLibraryManager *open = m_frame->m_pCatalog.get();
    const QString source = WriteSample("Source_IR.lib");
    m_views.Take();

    m_ui.ChooseNextFile(source);
    // The first import asks for a file, opens the import pane and fills only the import tree.
    m_frame->OnCommand(ID_FILE_IMPORT);
    EXPECT_EQ(m_ui.FileDialogs().last().title, "Open Import Library");
    EXPECT_EQ(m_ui.FileDialogs().last().filter, "IR Library files (*_IR.lib)|*_IR.lib||");
    EXPECT_FALSE(m_frame->PaneManager()->IsClosed(CMainFrame::ImportPaneId));
    ASSERT_NE(m_frame->m_pImportCatalog, nullptr);
    EXPECT_EQ(m_frame->m_pImportCatalog->libraries.size(), 2u);
    EXPECT_EQ(g_strImportFileName, "Source_IR.lib");
    EXPECT_EQ(m_views.Take(),
              (QStringList{"import.SetCatalog(none)", "import.SetCatalog", "import.FillTree(0)"}));
    EXPECT_EQ(m_frame->m_pCatalog.get(), open);
    EXPECT_EQ(m_frame->m_undoHistory.undoList.size(), 1u);
    EXPECT_EQ(m_frame->windowTitle(), title);

    // With an import catalog loaded, each further ID_FILE_IMPORT toggles the pane, first closed
    // and then open again; the two dialogs counted are Open's and the first import's.
    m_frame->OnCommand(ID_FILE_IMPORT);
    EXPECT_TRUE(m_frame->PaneManager()->IsClosed(CMainFrame::ImportPaneId));
    m_frame->OnCommand(ID_FILE_IMPORT);
    EXPECT_FALSE(m_frame->PaneManager()->IsClosed(CMainFrame::ImportPaneId));
    EXPECT_EQ(m_ui.FileDialogs().size(), 2) << "toggling asks for no file";
}

TEST_F(FrameFileCommands, BadImportKeepsTheImportCatalog)
{
    const QString source = WriteSample("Source_IR.lib");
    m_ui.ChooseNextFile(source);
    // Called directly with no main catalog open; the import catalog kept here must survive every
    // bad import.
    m_frame->ImportLibraryFile();
    CSLibraryManager *imported = m_frame->m_pImportCatalog.get();
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"Bad_IR.lib", QByteArray(60, '#')},
        {"Cut_IR.lib", ReadAll(source).chopped(16)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString bad = LibraryFolder() + c.name;
        QFile file(bad);
        if (!file.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << "not written";
            continue;
        }
        file.write(c.bytes);
        // Closed before the import so the bytes are on disk when the frame reads them.
        file.close();

        const qsizetype before = m_ui.Messages().size();
        m_ui.ChooseNextFile(bad);
        m_frame->ImportLibraryFile();
        // Exactly one box for each bad file; the import catalog and its file name stay unchanged.
        EXPECT_EQ(m_ui.MessageTexts().mid(before), QStringList{"Unknown format of '" + bad + "'"});
        EXPECT_EQ(m_frame->m_pImportCatalog.get(), imported);
        EXPECT_EQ(g_strImportFileName, "Source_IR.lib");
    }
}

// Made with New, edited, saved and closed: the next start opens it again and
// it comes back as it was.
TEST_F(FrameFileCommands, RestartReopensTheLastLibraryUnchanged)
{
    // New normalises Hall.lib to Hall_IR.lib; after Edit, the added TV-9 library gets a key, a
    // description and a comment, so the JSON compared after restart covers all of them.
    m_ui.ChooseNextFile(LibraryFolder() + "Hall.lib");
    m_frame->OnCommand(ID_FILE_NEW);
    Edit();
    CSLibrary *tv = m_frame->m_pCatalog->AddLibrary("Acme", "Television", "TV-9");
    CLibraryKeyData mute;
    mute.name = "MUTE";
    mute.id = 7;
    mute.data = "[36000]889-889 1778-65535 ";
    mute.description = QString::fromLatin1("Stumm \xe9");
    tv->AddKey(mute.name, &mute, -1);
    tv->comment = "Living room";
    // Save clears the history so OnClose returns true without a query; the JSON taken after saving
    // is what the new frame must show.
    m_frame->OnCommand(ID_FILE_SAVE);
    const std::string saved = CatalogJson(*m_frame->m_pCatalog);
    ASSERT_TRUE(m_frame->OnClose());
    // The first frame is destroyed before Start makes a new one, which opens the last library
    // named in the settings.
    m_frame.reset();

    m_frame = Start();
    const QString path = LibraryFolder() + "Hall_IR.lib";
    EXPECT_EQ(m_frame->LibraryPath(), path);
    ASSERT_NE(m_frame->m_pCatalog, nullptr);
    EXPECT_EQ(CatalogJson(*m_frame->m_pCatalog), saved);
    EXPECT_EQ(m_frame->windowTitle(), "Solvane (" + path + " [" + DateText() + "])");
    EXPECT_TRUE(m_frame->m_undoHistory.undoList.empty());
}

// A library whose path holds a line break: the settings file keeps each
// value on one line and cannot hold it. The close still goes, with one box
// that names the key and why; the key keeps the library it named before.
TEST_F(FrameFileCommands, ALibraryPathTheSettingsCannotHoldIsNamedAtTheClose)
{
    // Opened and closed cleanly in each case, so the settings name this file before the bad path
    // is tried.
    const QString before = WriteSample("Before_IR.lib");
    const struct {
        const char *name;
        QString file;
        QString named;
    } cases[] = {
        {"LF", QStringLiteral("Den\nHall_IR.lib"), QStringLiteral("line feed (U+000A)")},
        {"CR", QStringLiteral("Den\rHall_IR.lib"), QStringLiteral("carriage return (U+000D)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the frame from SetUp; each later case finds it reset by the case
        // before.
        if (!m_frame)
            m_frame = Start();
        Open(before);
        EXPECT_TRUE(m_frame->OnClose());
        m_frame = Start();
        EXPECT_EQ(m_frame->LibraryPath(), before);

        // The name with the line break becomes a real file, and Open accepts its path.
        const QString path = WriteSample(c.file);
        Open(path);
        EXPECT_EQ(m_frame->LibraryPath(), path);
        const qsizetype boxes = m_ui.Messages().size();
        // The box is counted only after the reset, once the close and the settings write behind it
        // have finished.
        EXPECT_TRUE(m_frame->OnClose());
        m_frame.reset();
        EXPECT_EQ(m_ui.Messages().size(), boxes + 1);
        const MessageRequest box = m_ui.Messages().value(boxes);
        EXPECT_EQ(box.caption, "Error");
        // startsWith and contains rather than equality: only the settings path prefix, the key and
        // the named character are fixed here.
        EXPECT_TRUE(box.text.startsWith("Could not save '" + SettingsPath() + "':\n"))
            << box.text.toStdString();
        EXPECT_TRUE(box.text.contains("\"project\" in [Project]")) << box.text.toStdString();
        EXPECT_TRUE(box.text.contains(c.named)) << box.text.toStdString();
        EXPECT_EQ(Settings().GetString("Project", "project"), before);
    }
}

TEST_F(FrameFileCommands, NewLibraryLeftEmptyReopensEmpty)
{
    m_ui.ChooseNextFile(LibraryFolder() + "Hall.lib");
    // A new library that is never edited closes without a query, since New has already written it.
    m_frame->OnCommand(ID_FILE_NEW);
    ASSERT_TRUE(m_frame->OnClose());
    m_frame.reset();

    m_frame = Start();
    const QString path = LibraryFolder() + "Hall_IR.lib";
    // Restart loads the empty file without a box, and the title shows empty date brackets.
    EXPECT_TRUE(m_ui.Messages().isEmpty());
    ASSERT_NE(m_frame->m_pCatalog, nullptr);
    EXPECT_TRUE(m_frame->m_pCatalog->libraries.empty());
    EXPECT_EQ(m_frame->windowTitle(), "Solvane (" + path + " [])");
}

TEST_F(FrameFileCommands, StartWithARemoteProjectSwitchesItsMode)
{
    const QString path = WriteSample("Den.rem");
    // The project key alone names the .rem file; starting with it turns RemMode on and shows the
    // file's date.
    WriteSettings("[Project]\nproject=" + path.toUtf8() + "\n");
    auto frame = Start();
    EXPECT_TRUE(RemMode);
    ASSERT_NE(frame->m_pCatalog, nullptr);
    EXPECT_EQ(frame->windowTitle(),
              "Solvane (" + path + " [" + frame->m_pCatalog->GetDateText(QString()) + "])");
}

// The library of the last run may have gone since, and then the editor
// starts without one and without a word; one that is there but cut short is
// named as a file of unknown format, as one whose text is no catalog is.
TEST_F(FrameFileCommands, StartWithALastLibraryGoneOrCutShort)
{
    const QString sample = WriteSample("Sample_IR.lib");
    const struct {
        const char *name;
        QByteArray bytes; // null: no file
        QStringList boxes;
    } cases[] = {
        {"Gone_IR.lib", QByteArray(), {}},
        {"Cut_IR.lib", ReadAll(sample).left(int(ReadAll(sample).size() / 2)), {"Unknown format of '%1'"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = LibraryFolder() + c.name;
        // A null array means no file is made; an empty but non-null array would still be written
        // as a zero-byte file.
        if (!c.bytes.isNull()) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly)) {
                ADD_FAILURE() << "not written";
                continue;
            }
            file.write(c.bytes);
        }
        WriteSettings("[Project]\nproject=" + path.toUtf8() + "\n");
        const qsizetype before = m_ui.Messages().size();
        auto frame = Start();
        QStringList boxes;
        for (const QString &box : c.boxes)
            boxes << box.arg(path);
        EXPECT_EQ(m_ui.MessageTexts().mid(before), boxes);
        // Either way the new frame has no catalog and the bare title.
        EXPECT_EQ(frame->m_pCatalog, nullptr);
        EXPECT_EQ(frame->windowTitle(), "Solvane");
    }
}

} // namespace

// An installation may key its library files with values of its own.
TEST_F(FrameFileCommands, ContainerKeysComeFromTheSettings)
{
    // The library key is given as three space-separated groups and is read in full; chain holds no
    // usable value, so the default initial chain is kept, as is the default project key.
    WriteSettings("[Container]\nlibrary=00112233 44556677 8899AABB\nchain=too short\n");
    auto frame = Start();
    const ContainerKeys defaults;
    // ToHex shows the key with the spaces removed and in lower case.
    EXPECT_EQ(ContainerKeys::ToHex(frame->LibraryKeys().libraryKey), "00112233445566778899aabb");
    EXPECT_EQ(frame->LibraryKeys().initialChain, defaults.initialChain);
    EXPECT_EQ(frame->LibraryKeys().projectKey, defaults.projectKey);

    QDir(m_dir.path()).mkpath("Other");
    m_ui.ChooseNextFile(Folder() + "Other/Keyed.lib");
    // New, one added library and Save write Keyed_IR.lib with the keys read from the settings.
    frame->OnCommand(ID_FILE_NEW);
    frame->m_pCatalog->AddLibrary("Acme", "Television", "TV");
    frame->OnCommand(ID_FILE_SAVE);
    const QString path = Folder() + "Other/Keyed_IR.lib";
    // It loads with the frame's keys but not with the defaults, so the file is keyed by the
    // settings.
    EXPECT_EQ(CCatalogFile(frame->LibraryKeys()).Load(path), CCatalogFile::LoadResult::Loaded);
    EXPECT_NE(CCatalogFile(defaults).Load(path), CCatalogFile::LoadResult::Loaded);
}
