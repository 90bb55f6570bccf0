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
    void OnAppAbout();

    CMainFrame *MainFrame() const { return m_pMainFrame.get(); }

private:
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
