#include "app/CMainFrame.h"

#include "app/CCustomizeDlg.h"
#include "app/CDataBaseImport.h"
#include "app/CDataBaseView.h"
#include "app/CDialogIsSave.h"
#include "app/CLibraryView.h"
#include "app/CListFrame.h"
#include "app/CPaneView.h"
#include "link/ui/CLibraryDialog.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryManager.h"
#include "model/CSLibraryType.h"
#include "model/CUndoStep.h"
#include "model/RemMode.h"
#include "platform/CCaptionBar.h"
#include "platform/CCommandBarState.h"
#include "platform/CDockPaneManager.h"
#include "platform/CFrameStatusBar.h"
#include "platform/CInPlaceEditGuard.h"
#include "platform/CKeyRouter.h"
#include "platform/CProfileFile.h"
#include "platform/CRibbonBar.h"
#include "platform/CRibbonGroup.h"
#include "platform/CRibbonTab.h"
#include "platform/DisplayText.h"
#include "platform/ModalUi.h"
#include "platform/ProgramFolder.h"
#include "platform/ResourceImages.h"
#include "platform/ScreenFit.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>

QString g_strProgramFolder;
QString g_strLibraryFolder;
QString g_strLibraryFileName;
QString g_strImportFolder;
QString g_strImportFileName;

namespace
{

const QString WindowSection = QStringLiteral("Window");
const QString ProjectSection = QStringLiteral("Project");
const QString LayoutName = QStringLiteral("EditorLayout");

struct RibbonButton {
    int id;
    const char *caption;
};

struct RibbonGroupSpec {
    int id;
    const char *caption;
    QList<RibbonButton> buttons;
};

// The ribbon's one tab. Each group's icons come from the image of the group's id.
const QList<RibbonGroupSpec> &RibbonGroups()
{
    static const QList<RibbonGroupSpec> groups = {
        {ID_GROUP_FILE,
         "File",
         {{ID_FILE_NEW, "New"},
          {ID_FILE_OPEN, "Open"},
          {ID_FILE_SAVE, "Save"},
          {ID_FILE_SAVE_AS, "Save As"}}},
        {ID_GROUP_ITEM, "Item", {{ID_FILE_IMPORT, "Import"}}},
        {ID_GROUP_UNDO, "Undo && Redo", {{ID_EDIT_UNDO, "Undo"}, {ID_EDIT_REDO, "Redo"}}},
        {ID_GROUP_CLIPBOARD,
         "Clipboard",
         {{ID_EDIT_PASTE, "Paste"},
          {ID_EDIT_CUT, "Cut"},
          {ID_EDIT_COPY, "Copy"},
          {ID_EDIT_DOUBLE, "Double"},
          {ID_EDIT_DELETE, "Delete"}}},
        {ID_GROUP_ABOUT, "About", {{ID_ABOUT, "About"}}},
    };
    return groups;
}

// Where the window opens when no usable rectangle was saved.
QSize DefaultWindowSize()
{
    QSize size(1280, 800);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    return size;
}

} // namespace

CMainFrame::CMainFrame()
{
    g_strProgramFolder = ProgramFolder::Path();
    g_strLibraryFileName.clear();
    g_strImportFileName.clear();
    g_strImportFolder.clear();
    g_strLibraryFolder = g_strProgramFolder + QStringLiteral("Library/User/");
    RemMode = false;

    setWindowTitle(QStringLiteral("Solvane"));
    setWindowIcon(ResourceImages::ApplicationIcon());
    m_tcpClient.SetNotifyTarget(this);
}

// The link goes first, so its receiver posts nothing more to this window;
// then the history and the clipboard: their steps refer to the catalog.
CMainFrame::~CMainFrame()
{
    // An edit still open goes with the window, unstored: its editor loses
    // the focus as the window goes, and finds no frame to hand its text to.
    if (auto *list = findChild<CListFrame *>())
        list->SetMainFrame(nullptr);
    for (CPaneView *pane : findChildren<CPaneView *>())
        pane->SetOwnerFrame(nullptr);
    DisconnectController();
    m_undoHistory.Destroy();
    m_pClipboard.reset();
}

QString CMainFrame::SettingsPath()
{
    return g_strProgramFolder + QStringLiteral("Solvane.ini");
}

QString CMainFrame::LayoutPath()
{
    return g_strProgramFolder + QStringLiteral("SolvaneLayout.xml");
}

bool CMainFrame::Create()
{
    if (!OnCreateClient())
        return false;

    m_wndStatusBar = new CFrameStatusBar(this);
    setStatusBar(m_wndStatusBar);

    if (!CreateRibbonBar())
        return false;
    // The standard edit keys of the classic frame lead to no command here, so
    // the table starts empty; the user may bind keys in the Customize dialog.
    m_keyRouter = new CKeyRouter(this);
    m_keyRouter->setObjectName(QStringLiteral("keyRouter"));
    connect(m_keyRouter, &CKeyRouter::commandTriggered, this, &CMainFrame::OnCommand);
    new CInPlaceEditGuard([this] { return OpenInPlaceEditor(); }, [this] { return EndInPlaceEditing(); },
                          this);
    CCommandBarState().Load(*m_pRibbon, m_keyRouter->Accelerators());

    CreatePanes();
    m_paneManager->ClosePane(ImportPaneId);
    LoadPaneLayout(LayoutPath(), LayoutName);
    m_paneManager->SetPaneIcons(ResourceImages::PaneIconList(), {DevicePaneId, LibraryPaneId, ImportPaneId});

    {
        CProfileFile settings(SettingsPath());
        // One read of the file for all the keys below.
        const CProfileFile::Batch reading(settings);
        RestoreWindowRect(settings);
        RestoreProject(settings);
        RestorePlacement(settings);
        CControllerSettings controller;
        controller.Read(settings);
        m_pDeviceForm->SetControllerSettings(controller);
        m_pDeviceForm->RefreshPortLists();
        ReadContainerKeys(settings);
    }

    // The library open at the last close. A remote-control project switches
    // the editor into its mode before the file is read, so its libraries get
    // the remote's placeholders.
    if (!g_strLibraryFileName.isEmpty()) {
        if (g_strLibraryFileName.endsWith(QStringLiteral(".rem"))) {
            RemMode = true;
            SelectRemoteLink();
        }
        LoadLibraryFile();
    }
    return true;
}

bool CMainFrame::OnCreateClient()
{
    m_wndSplitter = new QWidget(this);
    m_wndSplitter->setObjectName(QStringLiteral("clientArea"));
    auto *rows = new QVBoxLayout(m_wndSplitter);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    if (!CreateCaptionBar())
        return false;
    rows->addWidget(m_wndCaption);

    m_pListArea = new QWidget(m_wndSplitter);
    m_pListArea->setObjectName(QStringLiteral("listArea"));
    m_pListArea->setAutoFillBackground(true);
    m_pListArea->setBackgroundRole(QPalette::Base);
    rows->addWidget(m_pListArea, 1);
    auto *listLayout = new QVBoxLayout(m_pListArea);
    listLayout->setContentsMargins(0, 0, 0, 0);
    auto *list = new CListFrame(m_pListArea);
    list->SetMainFrame(this);
    listLayout->addWidget(list);
    SetListFrame(list);
    setCentralWidget(m_wndSplitter);
    return true;
}

bool CMainFrame::CreateCaptionBar()
{
    m_wndCaption = new CCaptionBar(m_wndSplitter);
    m_wndCaption->SetBarHeight(CaptionBarHeight);
    m_wndCaption->SetIcon(ResourceImages::ApplicationIcon());
    m_wndCaption->SetText(QString());
    return true;
}

bool CMainFrame::CreateRibbonBar()
{
    m_pRibbon = new CRibbonBar(this);
    m_pRibbon->setObjectName(QStringLiteral("The Ribbon"));
    CRibbonTab *tab = m_pRibbon->AddTab(ID_TAB_FILE, QStringLiteral("File"));
    for (const RibbonGroupSpec &spec : RibbonGroups()) {
        CRibbonGroup *group = tab->AddGroup(spec.id, QString::fromLatin1(spec.caption));
        for (const RibbonButton &button : spec.buttons)
            group->AddButton(button.id, QString::fromLatin1(button.caption));
        group->SetIcons(ResourceImages::RibbonIcons(spec.id));
    }
    connect(m_pRibbon, &CRibbonBar::commandTriggered, this, &CMainFrame::OnCommand);
    setMenuWidget(m_pRibbon);
    return true;
}

void CMainFrame::CreatePanes()
{
    using Edge = CDockPaneManager::Edge;
    m_paneManager = new CDockPaneManager(this);
    connect(m_paneManager, &CDockPaneManager::paneShowing, this, &CMainFrame::OnDockingPaneNotify);

    // The hosts stay the frame's until their pane is first shown.
    auto *device = new CLibraryView;
    auto *library = new CDataBaseView;
    auto *import = new CDataBaseImport;
    m_wndDevicePane = device;
    m_wndLibraryPane = library;
    m_wndImportPane = import;
    m_pDeviceForm = device->Form();
    SetLearnedDataSink(m_pDeviceForm);
    SetViews({library, import, m_pDeviceForm});
    for (CPaneView *host : {m_wndDevicePane, m_wndLibraryPane, m_wndImportPane}) {
        host->setParent(this);
        host->hide();
    }

    const int fixedOptions = CDockPaneManager::NoClose | CDockPaneManager::NoHide | CDockPaneManager::NoFloat;
    const int closableOptions = CDockPaneManager::NoHide | CDockPaneManager::NoFloat;
    m_paneManager->CreatePane(DevicePaneId, QStringLiteral("Device Properties"), QRect(0, 0, 1000, 160),
                              Edge::Top, fixedOptions);
    m_paneManager->CreatePane(LibraryPaneId, QStringLiteral("Library Explorer"), QRect(0, 0, 217, 300),
                              Edge::Left, fixedOptions);
    m_paneManager->CreatePane(ImportPaneId, QStringLiteral("Import Explorer"), QRect(0, 0, 217, 300),
                              Edge::Left, closableOptions);
}

QDockWidget *CMainFrame::Pane(int id) const
{
    return m_paneManager ? m_paneManager->FindPane(id) : nullptr;
}

CPaneView *CMainFrame::PaneHost(int id) const
{
    switch (id) {
    case DevicePaneId:
        return m_wndDevicePane;
    case LibraryPaneId:
        return m_wndLibraryPane;
    case ImportPaneId:
        return m_wndImportPane;
    default:
        return nullptr;
    }
}

void CMainFrame::OnDockingPaneNotify(int id, QDockWidget *pane)
{
    CPaneView *host = PaneHost(id);
    if (!host || pane->widget() == host)
        return;
    CPaneView::CreatePaneWindow(host, this);
    m_paneManager->AttachView(id, host);
    host->show();
}

void CMainFrame::RestoreWindowRect(const CProfileFile &settings)
{
    const int left = settings.GetInt(WindowSection, QStringLiteral("left"), -1);
    const int right = settings.GetInt(WindowSection, QStringLiteral("right"), -1);
    const int top = settings.GetInt(WindowSection, QStringLiteral("top"), -1);
    const int bottom = settings.GetInt(WindowSection, QStringLiteral("bottom"), -1);
    if (left >= 0 && right > left && top >= 0 && bottom > top) {
        // Saved on a screen that may have been bigger than the one it lands on now.
        m_restoredFrame = ScreenFit::KeepOnScreen(QRect(left, top, right - left, bottom - top));
        move(m_restoredFrame.topLeft());
        resize(m_restoredFrame.size());
    } else {
        resize(DefaultWindowSize());
    }
}

// The stored rectangle includes the window's frame, whose size the window
// system tells only once the window is shown.
void CMainFrame::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_restoredFrame.isEmpty())
        return;
    const QSize margins = frameGeometry().size() - size();
    resize(m_restoredFrame.size() - margins);
    move(m_restoredFrame.topLeft());
    m_restoredFrame = QRect();
}

void CMainFrame::RestoreProject(const CProfileFile &settings)
{
    const QString project = settings.GetString(ProjectSection, QStringLiteral("project"));
    if (project.isEmpty())
        return;
    const qsizetype slash = project.lastIndexOf(u'/');
    g_strLibraryFileName = project.mid(slash + 1);
    g_strLibraryFolder = project.left(slash + 1);
}

void CMainFrame::RestorePlacement(const CProfileFile &settings)
{
    // The saved show state is read but the window always starts normal; the
    // saved flags have nothing to act on here.
    settings.GetInt(WindowSection, QStringLiteral("state"), -1);
    settings.GetInt(WindowSection, QStringLiteral("flags"), 0);
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void CMainFrame::UpdateCaption(const CSLibrary *library)
{
    QString text;
    if (library) {
        text = CaptionText(library->brand ? library->brand->name : QString(),
                           library->type ? library->type->name : QString(), library->model);
    }
    m_wndCaption->SetText(text);
}

QString CMainFrame::CaptionText(const QString &brand, const QString &type, const QString &model)
{
    // Of each name the bar gets what it can draw: a whole name of millions
    // of letters would be copied at every selection, only to be cut there.
    QString text;
    for (const QString &part : {brand, type}) {
        if (!part.isEmpty())
            text += DisplayText::Bounded(part) + QStringLiteral(" / ");
    }
    return text + DisplayText::Bounded(model);
}

void CMainFrame::LoadPaneLayout(const QString &path, const QString &name)
{
    // A missing or bad file leaves the layout built at creation.
    m_paneManager->LoadLayout(path, name);
    m_paneLayout = m_paneManager->SaveState();
}

bool CMainFrame::SavePaneLayout(const QString &path, const QString &name, QString *error)
{
    m_paneLayout = m_paneManager->SaveState();
    return m_paneManager->SaveLayout(path, name, error);
}

// The application object shows the About box.
void CMainFrame::OnAbout()
{
    emit aboutRequested();
}

void CMainFrame::OnCustomize()
{
    QList<CCustomizeDlg::Command> commands;
    for (const CRibbonTab *tab : m_pRibbon->Tabs()) {
        for (const CRibbonGroup *group : tab->Groups()) {
            for (const QToolButton *button : group->Buttons())
                commands.append({CRibbonGroup::CommandId(button), button->text(), group->Caption()});
        }
    }
    CCustomizeDlg dialog(commands, m_keyRouter->Accelerators(), m_pRibbon->IsMinimized(), this);
    if (ModalDialog::Run(dialog) != QDialog::Accepted)
        return;
    m_keyRouter->Accelerators() = dialog.Accelerators();
    m_pRibbon->SetMinimized(dialog.RibbonMinimized());
}

void CMainFrame::closeEvent(QCloseEvent *event)
{
    if (OnClose())
        event->accept();
    else
        event->ignore();
}

bool CMainFrame::OnClose()
{
    // Edits not yet saved, a label or a cell still being edited among them:
    // the user may save them, drop them or keep the window. An edit whose
    // text is refused stays open, and so does the window.
    if (!EndInPlaceEditing())
        return false;
    if (m_undoHistory.IsModified() && !QuerySave())
        return false;
    // A learning run or a test still open ends as the controller expects.
    m_pDeviceForm->SendIRClose();
    // Neither the command bars, the layout nor the settings are the user's
    // work: a file that cannot be written keeps the last close's values, and
    // the window closes all the same, once the user has been told which and
    // why.
    QStringList failures;
    QString reason;
    if (!CCommandBarState().Save(*m_pRibbon, m_keyRouter->Accelerators(), &reason))
        failures << SaveFailureText(CCommandBarState::FileName(), reason);
    if (!SavePaneLayout(LayoutPath(), LayoutName, &reason))
        failures << SaveFailureText(LayoutPath(), reason);
    CProfileFile settings(SettingsPath());
    // One rewrite of the file for all the keys. A value the file cannot hold
    // keeps the key's old value, and is named as a file not written is.
    CProfileFile::Batch batch(settings);
    QStringList refused;
    SaveSettings(settings, refused);
    if (!batch.Commit(&reason))
        refused.prepend(reason);
    if (!refused.isEmpty())
        failures << SaveFailureText(SettingsPath(), refused.join(u'\n'));
    if (!failures.isEmpty())
        ShowError(failures.join(QStringLiteral("\n\n")));
    return true;
}

void CMainFrame::SaveSettings(CProfileFile &settings, QStringList &refused) const
{
    QString reason;
    const auto keep = [&](bool written) {
        if (!written)
            refused << reason;
    };
    const QRect rect = frameGeometry();
    keep(settings.WriteInt(WindowSection, QStringLiteral("left"), rect.left(), &reason));
    keep(settings.WriteInt(WindowSection, QStringLiteral("right"), rect.left() + rect.width(), &reason));
    keep(settings.WriteInt(WindowSection, QStringLiteral("top"), rect.top(), &reason));
    keep(settings.WriteInt(WindowSection, QStringLiteral("bottom"), rect.top() + rect.height(), &reason));
    keep(settings.WriteString(ProjectSection, QStringLiteral("project"),
                              g_strLibraryFolder + g_strLibraryFileName, &reason));
    keep(settings.WriteInt(WindowSection, QStringLiteral("state"), PlacementState(), &reason));
    keep(settings.WriteInt(WindowSection, QStringLiteral("flags"), PlacementFlags(), &reason));
    m_pDeviceForm->ControllerSettings().Write(settings, &refused);
}

// The classic show commands: 1 normal, 2 minimized, 3 maximized.
int CMainFrame::PlacementState() const
{
    if (isMinimized())
        return 2;
    if (isMaximized())
        return 3;
    return 1;
}

// The classic placement flag "restore to maximized" (2) of a window that was
// minimized from the maximized state.
int CMainFrame::PlacementFlags() const
{
    return isMinimized() && isMaximized() ? 2 : 0;
}
