#pragma once

#include <QObject>

#include <memory>

class CMainFrame;

// The application object: sets up what the whole run needs, creates and shows
// the main frame and answers the About command.
class CSolvaneApp : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *OrganizationName = "Local AppWizard-Generated Applications";
    static constexpr const char *ApplicationName = "Solvane";

    CSolvaneApp();
    ~CSolvaneApp() override;

    // False when the program cannot run (no main window could be made).
    bool InitInstance();
    // Start-up, then the event loop until the main window is gone. The
    // program's exit code: non-zero when it could not start.
    int Run();
    void OnAppAbout();

    CMainFrame *MainFrame() const { return m_pMainFrame.get(); }

protected:
    // The main frame with its window made; none when it cannot be made.
    virtual std::unique_ptr<CMainFrame> CreateMainFrame();

private:
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
