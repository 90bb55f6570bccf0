#include "app/CSolvaneApp.h"

#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "platform/ModalUi.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

CSolvaneApp::CSolvaneApp() = default;

CSolvaneApp::~CSolvaneApp() = default;

bool CSolvaneApp::InitInstance()
{
    // The command-bar state is kept under these names.
    QCoreApplication::setOrganizationName(QString::fromLatin1(OrganizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    // A light, flat look close to the silver theme the panes were drawn for.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }

    // Libraries go into Library/User/ beside the program, where the first New
    // and Open look; an installer would have made it. Without it (a folder
    // that cannot be written) they look where the program was started.
    QDir().mkpath(ProgramFolder::Path() + QStringLiteral("Library/User"));

    // Without a window there is nothing to run: end rather than wait for
    // input that can never come.
    m_pMainFrame = CreateMainFrame();
    if (!m_pMainFrame)
        return false;
    connect(m_pMainFrame.get(), &CMainFrame::aboutRequested, this, &CSolvaneApp::OnAppAbout);

    m_pMainFrame->show();
    // Dropped files are not opened: nothing in the editor takes them yet.
    m_pMainFrame->setAcceptDrops(true);
    return true;
}

std::unique_ptr<CMainFrame> CSolvaneApp::CreateMainFrame()
{
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->Create())
        return nullptr;
    return frame;
}

int CSolvaneApp::Run()
{
    if (!InitInstance())
        return 1;
    return QApplication::exec();
}

void CSolvaneApp::OnAppAbout()
{
    CAboutDlg dialog(m_pMainFrame.get());
    ModalDialog::Run(dialog);
}
