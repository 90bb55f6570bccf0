#include "model/CLibraryKeyData.h"
#include "platform/CScriptedModalUi.h"
#include "platform/DialogUnits.h"
#include "platform/ScreenFit.h"
#include "signal/ui/CDialogLearn.h"
#include "signal/ui/CDialogRepeat.h"
#include "signal/ui/CDialogURemote.h"
#include "signal/ui/CWaveFormView.h"
#include "tests/support/QtPrinters.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The test's screens: a laptop's 1366 x 768 and, to its right, 1024 x 600.

namespace
{

QScreen *ScreenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

struct DialogCase {
    const char *name;
    std::function<std::unique_ptr<CFunctionDialogBase>(QWidget *parent)> make;
    QSize dialogUnits; // the template's size
    const char *screen;
};

template <typename Dialog> auto Maker()
{
    return [](QWidget *parent) -> std::unique_ptr<CFunctionDialogBase> { return std::make_unique<Dialog>(parent); };
}

void PrintTo(const DialogCase &dialogCase, std::ostream *out)
{
    *out << dialogCase.name;
}

class DialogsOnSmallScreensTest : public ::testing::TestWithParam<DialogCase>
{
protected:
    void SetUp() override
    {
        // The editor's window, nearly as large as the screen the dialog opens on.
        QScreen *screen = ScreenNamed(GetParam().screen);
        ASSERT_NE(screen, nullptr);
        m_area = screen->availableGeometry();
        m_parent.setGeometry(m_area.adjusted(20, 40, -20, -20));
        m_parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));

        m_key.name = "Power";
        m_key.data = "[38000]9000-4500 560-560 560-1690 560-65535 ";
        m_key.repeat = 3;
        m_key.min = 2;
        m_dialog = GetParam().make(&m_parent);
        m_dialog->m_strNotation = "DEC";
        m_dialog->SetFunction(&m_key);
    }

    // Runs the dialog as the form does; `look` sees it shown, and its answer
    // ends the run.
    int Run(const std::function<int(QDialog &)> &look)
    {
        m_ui.HandleNextDialog([look](QDialog &dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog)) {
                ADD_FAILURE() << "the dialog does not show";
                return int(QDialog::Rejected);
            }
            return look(dialog);
        });
        return m_dialog->DoModal();
    }

    QRect m_area;
    QWidget m_parent;
    CLibraryKeyData m_key;
    CScriptedModalUi m_ui;
    std::unique_ptr<CFunctionDialogBase> m_dialog;
};

} // namespace

// A dialog taller or wider than its screen lies inside the screen's available
// area and scrolls over the whole of its template; OK, in its far corner, is
// scrolled into view and takes the click.
TEST_P(DialogsOnSmallScreensTest, TheDialogLiesOnItsScreenAndEveryControlCanBeReached)
{
    const int result = Run([this](QDialog &dialog) {
        EXPECT_TRUE(m_area.contains(dialog.frameGeometry()))
            << ::testing::PrintToString(dialog.frameGeometry()) << " on " << ::testing::PrintToString(m_area);

        auto *scroll = dialog.findChild<QScrollArea *>();
        EXPECT_NE(scroll, nullptr);
        if (!scroll)
            return int(QDialog::Rejected);
        const QSize controls = DialogUnits::ToPixels(GetParam().dialogUnits, &dialog);
        EXPECT_EQ(ScreenFit::DialogControls(dialog)->size(), controls);
        const QSize viewport = scroll->viewport()->size();
        EXPECT_EQ(viewport.width() + scroll->horizontalScrollBar()->maximum(), controls.width());
        EXPECT_EQ(viewport.height() + scroll->verticalScrollBar()->maximum(), controls.height());

        QPushButton *ok = dialog.findChild<QPushButton *>("IDOK");
        scroll->ensureWidgetVisible(ok, 0, 0);
        EXPECT_TRUE(dialog.rect().contains(QRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size())));
        QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
        return dialog.result();
    });
    EXPECT_EQ(result, QDialog::Accepted);
}

// The controls keep working inside the scrolled dialog: a drag over the
// result waveform still selects pairs.
TEST_P(DialogsOnSmallScreensTest, TheScrolledDialogStillTakesTheMouse)
{
    Run([this](QDialog &dialog) {
        CWaveFormView *view = m_dialog->m_wndResult;
        auto *scroll = dialog.findChild<QScrollArea *>();
        EXPECT_NE(scroll, nullptr);
        if (scroll)
            scroll->ensureWidgetVisible(view, 0, 0);
        const int y = view->height() / 2;
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(55, y));
        QTest::mouseMove(view, QPoint(150, y));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(150, y));
        view->repaint();
        EXPECT_GE(view->m_nSelFirst, 0);
        EXPECT_GE(view->m_nSelLast, view->m_nSelFirst);
        return int(QDialog::Rejected);
    });
}

INSTANTIATE_TEST_SUITE_P(
    FunctionProperties, DialogsOnSmallScreensTest,
    ::testing::Values(DialogCase{"LearnOnLaptop", Maker<CDialogLearn>(), QSize(560, 459), "laptop"},
                      DialogCase{"RemoteOnLaptop", Maker<CDialogURemote>(), QSize(733, 459), "laptop"},
                      DialogCase{"LearnOnSide", Maker<CDialogLearn>(), QSize(560, 459), "side"},
                      DialogCase{"RemoteOnSide", Maker<CDialogURemote>(), QSize(733, 459), "side"}),
    [](const ::testing::TestParamInfo<DialogCase> &info) { return std::string(info.param.name); });

// The repeat dialog fits the laptop's screen and is shown as it always was.
TEST(DialogThatFitsTest, IsShownAsItsTemplateSaysWithoutScrolling)
{
    QWidget parent;
    parent.setGeometry(20, 40, 1300, 700);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    CDialogRepeat dialog(&parent);
    CScriptedModalUi ui;
    ui.HandleNextDialog([](QDialog &running) {
        EXPECT_EQ(running.findChild<QScrollArea *>(), nullptr);
        EXPECT_EQ(ScreenFit::DialogControls(running), &running);
        EXPECT_EQ(running.size(), DialogUnits::ToPixels(QSize(410, 227), &running));
        return int(QDialog::Rejected);
    });
    dialog.DoModal();
}
