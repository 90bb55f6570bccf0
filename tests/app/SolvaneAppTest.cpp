#include "FrameFixture.h"

#include "app/CSolvaneApp.h"
#include "platform/CRibbonBar.h"

#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QToolButton>

TEST_F(FrameFixture, ApplicationShowsTheFrameAndAnswersAbout)
{
    CSolvaneApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(QCoreApplication::organizationName(), "Local AppWizard-Generated Applications");
    EXPECT_EQ(QCoreApplication::applicationName(), "Solvane");
    CMainFrame *frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Solvane");

    m_ui.HandleNextDialog([](QDialog &dialog) { return dialog.result(); });
    QToolButton *about = frame->RibbonBar()->FindButton(CMainFrame::AboutCommand);
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(about, Qt::LeftButton);
    EXPECT_EQ(m_ui.DialogTitles(), QStringList{"About Solvane"});
    frame->close();
}
