#pragma once

#include "app/CommandIds.h"
#include "link/CTcpClient.h"
#include "link/ui/IDeviceFormHost.h"
#include "model/CFileStamp.h"
#include "model/CUndoHistory.h"
#include "model/ContainerKeys.h"
#include "model/IUndoRefresh.h"
#include "model/SaveFile.h"
#include "platform/IKeyPreTranslator.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

class CCatalogFile;
class CCaptionBar;
class CDockPaneManager;
class CKeyRouter;
class CFrameStatusBar;
class CPaneView;
class CLibraryDialog;
class IDevicePropertiesView;
class ILearnedDataSink;
class IFunctionListView;
class IImportExplorerView;
class ILibraryExplorerView;
class CProfileFile;
class CRibbonBar;
class CSLibrary;
class CSLibraryManager;
class CUndoStep;
class QDockWidget;

// Process-wide state of the shell. Folders end in '/'.
extern QString g_strProgramFolder;
extern QString g_strLibraryFolder;   // of the open library file
extern QString g_strLibraryFileName; // the open library file, without folder
extern QString g_strImportFolder;
extern QString g_strImportFileName;

// The editor's only top-level window. It owns what the views share and
// restores at creation what it saved at the last close: the ribbon's state,
// the pane layout, the window rectangle, the controller settings and the last
// library file. Every command of the ribbon and of the shortcut keys passes
// through it: the file commands (CMainFrameFile.cpp), the edit commands with
// the selection and the views' refreshes (CMainFrameEdit.cpp). It owns the
// controller link and parses the controller's replies
// (CMainFrameController.cpp).
//
// The views reach it through the interfaces the frame holds pointers to; a
// view that does not exist is skipped by every fill and refresh.
class CMainFrame : public QMainWindow, public IUndoRefresh, public IKeyPreTranslator, public IDeviceFormHost
{
    Q_OBJECT
public:
    enum PaneId {
        DevicePaneId = ID_PANE_DEVICE,
        LibraryPaneId = ID_PANE_LIBRARY,
        ImportPaneId = ID_PANE_IMPORT
    };
    static constexpr int AboutCommand = ID_ABOUT;
    static constexpr int CaptionBarHeight = 22;

    // The views the frame fills and refreshes; none is owned.
    struct Views {
        ILibraryExplorerView *library = nullptr;
        IImportExplorerView *import = nullptr;
        IDevicePropertiesView *form = nullptr;
    };

    CMainFrame();
    ~CMainFrame() override;

    // Builds the window's parts and restores the saved state; false when a
    // part cannot be made.
    bool Create();

    // Ends the window as the user's close would; false when the user kept it.
    bool OnClose();

    // Library file commands (CMainFrameFile.cpp).
    void OnFileNew();
    void OnFileOpen();
    // Opens the file g_strLibraryFolder + g_strLibraryFileName.
    void LoadLibraryFile();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileImport();
    void ImportLibraryFile();
    // Asks whether to save the modified library; false: the user stopped, or
    // the save the user asked for failed.
    bool QuerySave();
    void SelectRemoteLink();
    // "Hall.lib" -> "Hall_IR.lib", "Hall_ir.lib" -> "Hall_IR.lib"; a name
    // whose stem ends in "_IR" stays.
    static QString NormaliseLibraryName(const QString &name);
    static QString LibraryPath() { return g_strLibraryFolder + g_strLibraryFileName; }

    // Edit commands, selection and refresh (CMainFrameEdit.cpp).
    // Carries the step out and keeps it for undo when that succeeded.
    bool PushUndo(std::unique_ptr<CUndoStep> step) override;
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnEditDouble();
    void OnEditDelete();
    void CopyToClipboard() override;
    void PasteClipboard() override;
    int SelectionKind() const override { return m_nSelectionKind; }
    void SetSelectionKind(int kind) override;
    // Command 1252 of the function list's repeat cell: the form's repeat
    // dialog on the selected function.
    void OnRepeatSettings();
    void SelectLibrary(CSLibrary *library);
    void RefreshAfterChange(UndoObjectKind kind, void *object) override;
    void RefreshAfterModify(UndoObjectKind kind) override;
    void RefreshAfterRebuild(UndoObjectKind kind) override;
    // The editing keys, before any widget sees them.
    KeyRoute PreTranslateKey(QKeyEvent *event) override;
    // Runs the command of a ribbon button or a bound key.
    void OnCommand(int id);
    // Ends a label edit of the "Library Explorer" or a cell edit of the
    // function list still open, as Enter would. Every command runs it first
    // (the ribbon, the bound keys, the panes' toolbars, the form's buttons,
    // closing, a mouse press outside the editor): what was typed becomes a
    // step of the library before a command asks about unsaved edits, copies
    // the catalog or moves rows. False when the text was refused with a box
    // that said why: its editor stays open with it, and the command does
    // not go on.
    bool EndInPlaceEditing() override;
    // The editor of the label or cell edit open now, else null. An edit is
    // open while its editor lives.
    QWidget *OpenInPlaceEditor() const;
    bool InPlaceEditing() const { return OpenInPlaceEditor() != nullptr; }

    void SetViews(const Views &views) { m_views = views; }
    const Views &FrameViews() const { return m_views; }
    const ContainerKeys &LibraryKeys() const { return m_containerKeys; }
    void SetListFrame(IFunctionListView *list) { m_pListFrame = list; }
    // Where the function list lives in the client area.
    QWidget *ListArea() const { return m_pListArea; }

    void UpdateCaption(const CSLibrary *library);
    // "Brand / Type / Model" of the names' beginnings the caption can draw.
    static QString CaptionText(const QString &brand, const QString &type, const QString &model);

    void LoadPaneLayout(const QString &path, const QString &name);
    // False when the file cannot be written, which keeps the old one; error
    // (when given) then says why.
    bool SavePaneLayout(const QString &path, const QString &name, QString *error = nullptr);

    void OnAbout();
    void OnCustomize();

    // The controller link (CMainFrameController.cpp). Every call runs on the
    // user-interface thread; the receiver thread only fills the ring.
    // Host as the link takes it ("0x%x.0x%x.0x%x.0x%x"), port as typed.
    void SetControllerHost(const QString &host) override;
    void SetControllerPort(const QString &port) override;
    // False, after a box that says why, when the controller cannot be reached.
    bool ConnectController() override;
    bool IsControllerConnected() const override { return m_tcpClient.IsConnected(); }
    // Every byte, or false (the link is then closed); false when no link is open.
    bool SendToController(const QByteArray &bytes) override;
    // Always true.
    bool DisconnectController() override;
    // Drains the ring and acts on the replies; returns 1. The handler of
    // received bytes, also run by the acknowledgement wait.
    int OnControllerData() override;
    // Up to 100 passes of 30 ms, parse, take the acknowledgement, 20 ms;
    // true when the controller acknowledged. Events other than user input
    // keep being handled meanwhile.
    bool WaitControllerAck() override;
    // A pause of the controller operations that keeps the window painting.
    void PauseForController(int ms) override;
    void SetQuiet(bool quiet) override { m_bQuiet = quiet; }
    void ClearAckReceived() override { m_bAckReceived = false; }
    // Where learned text goes while m_bQuiet is clear; not owned.
    void SetLearnedDataSink(ILearnedDataSink *sink) { m_pLearnedDataSink = sink; }
    const CTcpClient &ControllerLink() const { return m_tcpClient; }

    static QString SettingsPath();
    static QString LayoutPath();

    CRibbonBar *RibbonBar() const { return m_pRibbon; }
    CCaptionBar *CaptionBar() const { return m_wndCaption; }
    CFrameStatusBar *FrameStatusBar() const { return m_wndStatusBar; }
    CDockPaneManager *PaneManager() const { return m_paneManager; }
    CKeyRouter *KeyRouter() const { return m_keyRouter; }
    QDockWidget *Pane(int id) const;
    CPaneView *PaneHost(int id) const;
    // The "Device Properties" form; it holds the controller settings.
    CLibraryDialog *DeviceForm() const { return m_pDeviceForm; }

    // What the form asks of the frame (CMainFrameEdit.cpp).
    CSLibrary *CurrentLibrary() const override { return m_pCurrentLibrary; }
    CUndoHistory &UndoHistory() override { return m_undoHistory; }
    bool ShowStandard() const override { return m_bShowStandard; }
    void SetShowStandard(bool on) override;
    bool ShowProtocol() const override { return m_bProtocol; }
    void SetShowProtocol(bool on) override;
    bool RemoteProject() const override;
    int CurrentFunctionTab() const override;
    bool DeleteSelectedFunction() override;
    void SelectNextFunction() override;

    // Run-time state the views share.
    IFunctionListView *m_pListFrame = nullptr; // the function list, once it exists
    CUndoHistory m_undoHistory;
    std::unique_ptr<CSLibraryManager> m_pCatalog;       // of the open library file
    std::unique_ptr<CSLibraryManager> m_pImportCatalog; // of the import file
    std::unique_ptr<CUndoStep> m_pClipboard;
    CSLibrary *m_pCurrentLibrary = nullptr; // belongs to the catalog
    int m_nSelectionKind = 0;
    bool m_bQuiet = true;
    bool m_bShowStandard = false;
    bool m_bProtocol = false;
    bool m_bAckReceived = false;
    CTcpClient m_tcpClient;

signals:
    // The ribbon's About command; the application object answers it.
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    // The link's notices (CTcpEvent).
    void customEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool OnCreateClient();
    bool CreateCaptionBar();
    bool CreateRibbonBar();
    void CreatePanes();
    void RestoreWindowRect(const CProfileFile &settings);
    void RestoreProject(const CProfileFile &settings);
    void RestorePlacement(const CProfileFile &settings);
    // Writes the keys of the close; the reason of each key the file refuses
    // goes to refused.
    void SaveSettings(CProfileFile &settings, QStringList &refused) const;
    int PlacementState() const;
    int PlacementFlags() const;

    void OnDockingPaneNotify(int id, QDockWidget *pane);

    // File commands' steps.
    // Normalises a chosen name; false when that leads to an existing file
    // the user keeps.
    bool NormaliseChosenName(const QString &folder, QString &name, const QString &title);
    // Whether a library file was chosen by the user now or is remembered
    // from before (the last run's library, a project read back after New).
    enum class FileOrigin { Chosen, Remembered };
    // Opens folder + name; the path, the title and the catalog change only
    // when the file was read and parsed.
    bool OpenLibraryFile(const QString &folder, const QString &name, FileOrigin origin);
    // Reads and parses the file at path; false, after a box that says why
    // where the user is to be told, when it holds no catalog.
    bool LoadCatalogFile(CCatalogFile &file, const QString &path, FileOrigin origin);
    void ReplaceCatalog(std::unique_ptr<CSLibraryManager> catalog);
    // False, after a box that says why, when the file could not be written,
    // or when the user keeps a file another program changed.
    bool SaveLibraryFile(const QString &path);
    // How the file at path stands against what this window last read or
    // wrote: Replace when it is another file, or holds what the window
    // knows; Refuse, with the reason, when no file of ours is there; Ask,
    // with the question, when another program has written it since or it
    // cannot be read to tell.
    SaveFile::Verdict CompareLibraryFile(const QString &path, QString &question, QString *refusal) const;
    // True when the user wants the file replaced all the same.
    bool ConfirmOverwrite(const QString &question);
    // "Could not save '<path>':" and the reason on the next line.
    static QString SaveFailureText(const QString &path, const QString &reason);
    // A box captioned "Error" with the text, owned by the frame.
    void ShowError(const QString &text);
    void EmptyUndoLists();
    void SetLoadedTitle();
    void ReadContainerKeys(const CProfileFile &settings);

    // Edit commands' steps.
    bool DeleteSelection();
    bool FocusIsInSelectionView() const;
    enum class RefreshAfter { Change, Modify, Rebuild };
    enum RefreshPart {
        ResetPart = 0x1, // nothing current, nothing selected
        CaptionPart = 0x2,
        TreePart = 0x4,
        ListPart = 0x8,
        FormPart = 0x10,
    };
    static int RefreshPlan(UndoObjectKind kind, RefreshAfter after);
    void RefreshViews(int parts, const CSLibrary *captionLibrary);
    void RefreshList(bool keepScroll);
    void RefreshForm();
    void ResetSelection();

    QWidget *m_wndSplitter = nullptr;
    CCaptionBar *m_wndCaption = nullptr;
    QWidget *m_pListArea = nullptr; // holds the function list once it exists
    CPaneView *m_wndDevicePane = nullptr;
    CPaneView *m_wndLibraryPane = nullptr;
    CPaneView *m_wndImportPane = nullptr;
    CFrameStatusBar *m_wndStatusBar = nullptr;
    CRibbonBar *m_pRibbon = nullptr;
    QByteArray m_paneLayout;
    QRect m_restoredFrame; // the stored window rectangle, until the window is shown
    CDockPaneManager *m_paneManager = nullptr;
    CKeyRouter *m_keyRouter = nullptr;
    CLibraryDialog *m_pDeviceForm = nullptr;
    ContainerKeys m_containerKeys;
    CFileStamp m_libraryStamp; // the library file as this window last read or wrote it
    Views m_views;
    ILearnedDataSink *m_pLearnedDataSink = nullptr;
    bool m_bParsingReplies = false;  // OnControllerData runs
    bool m_bRepliesDeferred = false; // bytes came while it ran
};
