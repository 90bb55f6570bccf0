// The main frame's library file commands: new, open, save, save as and
// import, the question whether to save, and the reopening at start-up.
#include "app/CMainFrame.h"

#include "app/CDialogIsSave.h"
#include "app/IImportExplorerView.h"
#include "app/ILibraryExplorerView.h"
#include "link/ui/IDevicePropertiesView.h"
#include "model/CCatalogFile.h"
#include "model/CSLibraryManager.h"
#include "model/RemMode.h"
#include "model/StorableText.h"
#include "platform/CCaptionBar.h"
#include "platform/CDockPaneManager.h"
#include "platform/CProfileFile.h"
#include "platform/CWaitCursor.h"
#include "platform/ModalUi.h"

#include <QDockWidget>
#include <QFileInfo>

#include <span>

namespace
{

const QString ContainerSection = QStringLiteral("Container");

// The library file dialogs' filters, in the classic "text|pattern||" form.
const QString NewFilter =
    QStringLiteral("IR Library file (*_IR.lib)|*_IR.lib|Remote Control files (*.rem)|*.rem||");
const QString OpenFilter =
    QStringLiteral("IR Library files (*_IR.lib)|*_IR.lib|Remote Control files (*.rem)|*.rem||");
const QString SaveAsFilter = QStringLiteral("IR Library file (*_IR.lib)|*_IR.lib||");
const QString ImportFilter = QStringLiteral("IR Library files (*_IR.lib)|*_IR.lib||");
const QString LibraryExtension = QStringLiteral("*_IR.lib");
const QString RemoteExtension = QStringLiteral(".rem");

// A new remote-control project: one brand named after the file, with one
// device library of each of these device types.
struct SeedLibrary {
    const char *type;
    const char *model;
};
constexpr SeedLibrary RemoteProjectSeed[] = {
    {"Television", "TV"},   {"Cable Box", "CBX"},       {"Apple TV", "ATV"},  {"Blu-Ray", "BRP"},
    {"AV-Receiver", "AVR"}, {"Security System", "SEC"}, {"Auxiliary", "LSH"},
};

FileDialogRequest LibraryDialog(FileDialogMode mode, const QString &title, const QString &filter,
                                const QString &initialPath)
{
    FileDialogRequest request;
    request.mode = mode;
    request.title = title;
    request.filter = filter;
    request.initialPath = initialPath;
    request.defaultExtension = LibraryExtension;
    request.overwritePrompt = true;
    return request;
}

// The chosen path as its folder (ending in '/') and its file name.
bool RunFileDialog(QWidget *parent, const FileDialogRequest &request, QString &folder, QString &name)
{
    const FileDialogResult result = FileDialog::Run(parent, request);
    if (!result.Accepted())
        return false;
    const QFileInfo chosen(result.path);
    name = chosen.fileName();
    folder = result.path.left(result.path.size() - name.size());
    return !name.isEmpty();
}

// A new remote-control project's one brand: the file's name less its last
// four characters.
QString ProjectBrand(const QString &name)
{
    return name.left(qMax<qsizetype>(name.size() - 4, 0));
}

bool IsRemoteProjectName(const QString &name)
{
    return name.endsWith(RemoteExtension, Qt::CaseSensitive);
}

} // namespace

QString CMainFrame::NormaliseLibraryName(const QString &name)
{
    QString stem = name.left(qMax<qsizetype>(name.size() - 4, 0));
    const QString suffix = stem.right(3);
    if (suffix == QStringLiteral("_IR"))
        return name;
    if (suffix.compare(QStringLiteral("_IR"), Qt::CaseInsensitive) == 0)
        stem.chop(3);
    return stem + QStringLiteral("_IR.lib");
}

// The dialog asked before replacing the chosen file, but normalising may
// lead to another file: that one is asked for here.
bool CMainFrame::NormaliseChosenName(const QString &folder, QString &name, const QString &title)
{
    const QString normalised = NormaliseLibraryName(name);
    if (normalised != name && QFileInfo::exists(folder + normalised)) {
        const QString question = normalised + QStringLiteral(" already exists.\nDo you want to replace it?");
        if (MessageBox::Show(this, question, title, MessageButtons::YesNo, MessageIcon::Warning) !=
            MessageAnswer::Yes)
            return false;
    }
    name = normalised;
    return true;
}

void CMainFrame::OnFileNew()
{
    if (m_undoHistory.IsModified() && !QuerySave())
        return;
    const QString title = QStringLiteral("Create New Library");
    QString folder, name;
    QString initialPath = g_strLibraryFolder;
    for (;;) {
        if (!RunFileDialog(this, LibraryDialog(FileDialogMode::Save, title, NewFilter, initialPath), folder,
                           name))
            return;
        // A project's brand is named after its file, and must be a name the
        // file can hold: after the box the dialog comes back with the name
        // chosen, to be mended.
        QString refusal;
        if (!(RemMode || IsRemoteProjectName(name)) || StorableText::Check(ProjectBrand(name), &refusal))
            break;
        MessageBox::Show(this, refusal, title, MessageButtons::Ok, MessageIcon::Warning);
        initialPath = folder + name;
    }
    if (IsRemoteProjectName(name)) {
        RemMode = true;
        SelectRemoteLink();
    }
    if (!RemMode && !NormaliseChosenName(folder, name, title))
        return;

    EmptyUndoLists();
    auto catalog = std::make_unique<CSLibraryManager>(this);
    catalog->name = name;
    if (RemMode) {
        const QString brand = ProjectBrand(name);
        for (const SeedLibrary &seed : RemoteProjectSeed)
            catalog->AddLibrary(brand, QString::fromLatin1(seed.type), QString::fromLatin1(seed.model));
    }
    ReplaceCatalog(std::move(catalog));
    g_strLibraryFolder = folder;
    g_strLibraryFileName = name;
    // The file dialog asked before a file there is replaced.
    m_libraryStamp = CFileStamp();
    const bool saved = SaveLibraryFile(LibraryPath());
    if (RemMode && saved)
        LoadLibraryFile();
    setWindowTitle(QStringLiteral("Solvane (") + LibraryPath() + QStringLiteral(")"));
}

void CMainFrame::OnFileOpen()
{
    if (m_undoHistory.IsModified() && !QuerySave())
        return;
    QString folder, name;
    if (!RunFileDialog(this,
                       LibraryDialog(FileDialogMode::Open, QStringLiteral("Open Library"), OpenFilter,
                                     g_strLibraryFolder),
                       folder, name))
        return;
    OpenLibraryFile(folder, name, FileOrigin::Chosen);
}

void CMainFrame::LoadLibraryFile()
{
    OpenLibraryFile(g_strLibraryFolder, g_strLibraryFileName, FileOrigin::Remembered);
}

// Nothing changes until the file is known to be a catalog: a file that
// cannot be read, or does not parse, leaves the open catalog, its path, its
// undo list and the title as they were.
bool CMainFrame::OpenLibraryFile(const QString &folder, const QString &name, FileOrigin origin)
{
    CWaitCursor wait;
    const QString path = folder + name;
    CCatalogFile file(m_containerKeys);
    if (!LoadCatalogFile(file, path, origin))
        return false;

    if (IsRemoteProjectName(name)) {
        RemMode = true;
        SelectRemoteLink();
    }
    EmptyUndoLists();
    g_strLibraryFolder = folder;
    g_strLibraryFileName = name;
    m_libraryStamp = file.Stamp();
    // The old catalog goes before the new one is built, so the two are never
    // in memory together.
    ReplaceCatalog(nullptr);
    auto catalog = std::make_unique<CSLibraryManager>(this);
    file.ReadInto(*catalog, name);
    ReplaceCatalog(std::move(catalog));
    SetLoadedTitle();
    return true;
}

// The catalog takes the place of the open one; nothing of the old one is
// selected or shown afterwards.
void CMainFrame::ReplaceCatalog(std::unique_ptr<CSLibraryManager> catalog)
{
    ResetSelection();
    m_wndCaption->SetText(QString());
    if (m_views.library)
        m_views.library->SetCatalog(nullptr);
    m_pCatalog = std::move(catalog);
    if (m_views.library && m_pCatalog) {
        m_views.library->SetCatalog(m_pCatalog.get());
        m_views.library->FillTree(false);
    }
    RefreshList(false);
    RefreshForm();
}

void CMainFrame::OnFileSave()
{
    SaveLibraryFile(LibraryPath());
}

// Without a catalog there is nothing to write. A write that fails, or one
// the user declines, leaves the file that was there whole and keeps the undo
// list, so the library still counts as modified.
bool CMainFrame::SaveLibraryFile(const QString &path)
{
    if (!m_pCatalog)
        return true;
    CWaitCursor wait;
    CCatalogFile file(m_containerKeys);
    bool kept = false; // the user keeps what another program wrote
    QString question;
    // Compared once the new file is whole, just before it takes the old
    // one's place, while other copies' saves wait: a save of another copy
    // that overlaps this one is seen too.
    SaveFile::ReplaceCheck check;
    check.compare = [&](QString *refusal) { return CompareLibraryFile(path, question, refusal); };
    check.ask = [&](QString *) {
        kept = !ConfirmOverwrite(question);
        return !kept;
    };
    QString reason;
    if (!file.Save(*m_pCatalog, path, &reason, check)) {
        if (!kept)
            ShowError(SaveFailureText(path, reason));
        return false;
    }
    EmptyUndoLists();
    m_libraryStamp = file.Stamp();
    return true;
}

// Another copy of the editor on the same file saves its own work there: the
// last save would silently replace it. Nothing is merged; the user decides,
// and the careful answer is the default one. A file that cannot be read
// cannot show that it is unchanged, so it is asked for too, with the reason.
SaveFile::Verdict CMainFrame::CompareLibraryFile(const QString &path, QString &question,
                                                 QString *refusal) const
{
    if (m_libraryStamp.Path() != path)
        return SaveFile::Verdict::Replace;
    const CFileStamp::Comparison now = m_libraryStamp.CompareWithDisk();
    switch (now.disk) {
    case CFileStamp::Disk::Same:
    case CFileStamp::Disk::Gone:
        return SaveFile::Verdict::Replace;
    case CFileStamp::Disk::NotRegular:
        *refusal = now.reason;
        return SaveFile::Verdict::Refuse;
    case CFileStamp::Disk::Changed:
        question = QStringLiteral("'") + path +
                   QStringLiteral("' was changed by another program after it was opened. Overwrite it?");
        break;
    case CFileStamp::Disk::Unreadable:
        question = QStringLiteral("'") + path +
                   QStringLiteral("' cannot be read to tell whether another program changed it after it "
                                  "was opened:\n") +
                   now.reason + QStringLiteral("\nOverwrite it?");
        break;
    }
    return SaveFile::Verdict::Ask;
}

bool CMainFrame::ConfirmOverwrite(const QString &question)
{
    return MessageBox::Show(this, question, QString(), MessageButtons::YesNo, MessageIcon::Warning,
                            MessageAnswer::No) == MessageAnswer::Yes;
}

// A file that is there but holds no catalog, whether its container or its
// text is refused, is one of unknown format. One that cannot be read at all
// is named with the system's reason when the user chose it; the library
// remembered from the last run may since have gone, and then stays shut
// without a word.
bool CMainFrame::LoadCatalogFile(CCatalogFile &file, const QString &path, FileOrigin origin)
{
    QString reason;
    switch (file.Load(path, &reason)) {
    case CCatalogFile::LoadResult::Loaded:
        return true;
    case CCatalogFile::LoadResult::Unreadable:
        if (origin == FileOrigin::Chosen)
            ShowError(QStringLiteral("Could not open '") + path + QStringLiteral("':\n") + reason);
        return false;
    case CCatalogFile::LoadResult::Damaged:
    case CCatalogFile::LoadResult::Malformed:
        break;
    }
    ShowError(QStringLiteral("Unknown format of '") + path + QStringLiteral("'"));
    return false;
}

QString CMainFrame::SaveFailureText(const QString &path, const QString &reason)
{
    return QStringLiteral("Could not save '") + path + QStringLiteral("':\n") + reason;
}

void CMainFrame::ShowError(const QString &text)
{
    MessageBox::Show(this, text, QStringLiteral("Error"), MessageButtons::Ok, MessageIcon::Error);
}

void CMainFrame::OnFileSaveAs()
{
    const QString title = QStringLiteral("Save Library As");
    QString folder, name;
    if (!RunFileDialog(this, LibraryDialog(FileDialogMode::Save, title, SaveAsFilter, g_strLibraryFolder),
                       folder, name))
        return;
    if (!NormaliseChosenName(folder, name, title))
        return;
    // The open file stays the one saved last when the new one cannot be written.
    if (!SaveLibraryFile(folder + name))
        return;
    g_strLibraryFolder = folder;
    g_strLibraryFileName = name;
    SetLoadedTitle();
}

void CMainFrame::OnFileImport()
{
    if (!m_pImportCatalog) {
        ImportLibraryFile();
        return;
    }
    if (m_paneManager->IsClosed(ImportPaneId)) {
        m_paneManager->ShowPane(ImportPaneId);
        if (QDockWidget *pane = Pane(ImportPaneId))
            pane->raise();
    } else {
        m_paneManager->ClosePane(ImportPaneId);
    }
}

void CMainFrame::ImportLibraryFile()
{
    const QString initial = g_strImportFolder.isEmpty() ? g_strLibraryFolder : g_strImportFolder;
    QString folder, name;
    if (!RunFileDialog(
            this,
            LibraryDialog(FileDialogMode::Open, QStringLiteral("Open Import Library"), ImportFilter, initial),
            folder, name))
        return;
    if (m_paneManager->IsClosed(ImportPaneId))
        m_paneManager->ShowPane(ImportPaneId);

    CWaitCursor wait;
    const QString path = folder + name;
    CCatalogFile file(m_containerKeys);
    if (!LoadCatalogFile(file, path, FileOrigin::Chosen))
        return;
    g_strImportFolder = folder;
    g_strImportFileName = name;
    if (m_views.import)
        m_views.import->SetCatalog(nullptr);
    m_pImportCatalog.reset();
    auto catalog = std::make_unique<CSLibraryManager>(this);
    file.ReadInto(*catalog, name);
    m_pImportCatalog = std::move(catalog);
    if (m_views.import) {
        m_views.import->SetCatalog(m_pImportCatalog.get());
        m_views.import->FillTree(false);
    }
}

bool CMainFrame::QuerySave()
{
    CDialogIsSave dialog(this);
    if (ModalDialog::Run(dialog) != QDialog::Accepted)
        return false;
    if (dialog.m_bNone)
        return true;
    return SaveLibraryFile(LibraryPath());
}

void CMainFrame::SelectRemoteLink()
{
    if (m_views.form)
        m_views.form->SelectRemoteLink();
}

void CMainFrame::EmptyUndoLists()
{
    m_undoHistory.Destroy();
}

void CMainFrame::SetLoadedTitle()
{
    const QString date = m_pCatalog ? m_pCatalog->GetDateText(QString()) : QString();
    setWindowTitle(QStringLiteral("Solvane (") + LibraryPath() + QStringLiteral(" [") + date +
                   QStringLiteral("])"));
}

// Installations may key their library files with their own values; a value
// that is missing or not of the right size leaves the built-in one.
void CMainFrame::ReadContainerKeys(const CProfileFile &settings)
{
    const auto read = [&](const char *key, std::span<std::uint8_t> field) {
        ContainerKeys::AssignHex(field, settings.GetString(ContainerSection, QString::fromLatin1(key)));
    };
    read("library", m_containerKeys.libraryKey);
    read("picture", m_containerKeys.pictureKey);
    read("project", m_containerKeys.projectKey);
    read("chain", m_containerKeys.initialChain);
}
