#pragma once

#include "app/CControllerSettings.h"
#include "model/CUndoHistory.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <memory>

class CCaptionBar;
class CDockPaneManager;
class CKeyRouter;
class CFrameStatusBar;
class CListFrame;
class CPaneView;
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
// library file.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    enum PaneId { DevicePaneId = 4000, LibraryPaneId = 4001, ImportPaneId = 4002 };
    static constexpr int AboutCommand = 359;
    static constexpr int CaptionBarHeight = 22;

    CMainFrame();
    ~CMainFrame() override;

    // Builds the window's parts and restores the saved state; false when a
    // part cannot be made.
    bool Create();

    // Ends the window as the user's close would; false when the user kept it.
    bool OnClose();

    // Asks whether to save the modified library; false: the user stopped.
    bool QuerySave();
    void OnFileSave();

    void UpdateCaption(const CSLibrary *library);
    static QString CaptionText(const QString &brand, const QString &type, const QString &model);

    void LoadPaneLayout(const QString &path, const QString &name);
    void SavePaneLayout(const QString &path, const QString &name);

    void OnAbout();
    void OnCustomize();

    static QString SettingsPath();
    static QString LayoutPath();

    CRibbonBar *RibbonBar() const { return m_pRibbon; }
    CCaptionBar *CaptionBar() const { return m_wndCaption; }
    CFrameStatusBar *FrameStatusBar() const { return m_wndStatusBar; }
    CDockPaneManager *PaneManager() const { return m_paneManager; }
    CKeyRouter *KeyRouter() const { return m_keyRouter; }
    QDockWidget *Pane(int id) const;
    CPaneView *PaneHost(int id) const;
    const CControllerSettings &ControllerSettings() const { return m_controllerSettings; }
    CControllerSettings &ControllerSettings() { return m_controllerSettings; }

    // Run-time state the views share.
    CListFrame *m_pListFrame = nullptr; // the function list, once it exists
    CUndoHistory m_undoHistory;
    std::unique_ptr<CSLibraryManager> m_pCatalog;       // of the open library file
    std::unique_ptr<CSLibraryManager> m_pImportCatalog; // of the import file
    std::unique_ptr<CUndoStep> m_pClipboard;
    CSLibrary *m_pCurrentLibrary = nullptr; // belongs to the catalog
    int m_nSelectionKind = 0;
    bool m_bQuiet = true;
    bool m_bShowStandard = false;
    bool m_bProtocol = false;
    int m_bInPlaceEditing = 0;
    bool m_bAckReceived = false;

signals:
    // The ribbon's About command; the application object answers it.
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool OnCreateClient();
    bool CreateCaptionBar();
    bool CreateRibbonBar();
    void CreatePanes();
    void RestoreWindowRect(const CProfileFile &settings);
    void RestoreProject(const CProfileFile &settings);
    void RestorePlacement(const CProfileFile &settings);
    void SaveSettings(CProfileFile &settings) const;
    int PlacementState() const;
    int PlacementFlags() const;

    void OnCommand(int id);
    void OnDockingPaneNotify(int id, QDockWidget *pane);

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
    CControllerSettings m_controllerSettings;
};
