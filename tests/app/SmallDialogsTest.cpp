#include "app/CAboutDlg.h"
#include "app/CDialogIsSave.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

QStringList LabelTexts(const QWidget &dialog)
{
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts;
}

QPushButton *Button(const QWidget &dialog, const QString &text)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

struct IsSaveCase {
    const char *name;
    std::function<void(CDialogIsSave &)> act;
    int result;
    bool none;
};

} // namespace

TEST(DialogIsSaveTest, ShowsTheQuestionWithSaveAsDefault)
{
    CDialogIsSave dialog;
    EXPECT_EQ(dialog.windowTitle(), "Library was not Saved!");
    EXPECT_EQ(LabelTexts(dialog), QStringList{"Do you want to Save Library?"});
    QStringList buttons;
    for (const QPushButton *button : dialog.findChildren<QPushButton *>())
        buttons << button->text();
    EXPECT_EQ(buttons, (QStringList{"Save", "None", "Cancel"}));
    ASSERT_NE(Button(dialog, "Save"), nullptr);
    EXPECT_TRUE(Button(dialog, "Save")->isDefault());
    EXPECT_FALSE(dialog.m_bNone);
}

TEST(DialogIsSaveTest, AnswersSaveNoneAndStop)
{
    const std::vector<IsSaveCase> cases = {
        {"Save", [](CDialogIsSave &d) { QTest::mouseClick(Button(d, "Save"), Qt::LeftButton); },
         QDialog::Accepted, false},
        {"Enter", [](CDialogIsSave &d) { QTest::keyClick(&d, Qt::Key_Return); }, QDialog::Accepted, false},
        {"None", [](CDialogIsSave &d) { QTest::mouseClick(Button(d, "None"), Qt::LeftButton); },
         QDialog::Accepted, true},
        {"Cancel", [](CDialogIsSave &d) { QTest::mouseClick(Button(d, "Cancel"), Qt::LeftButton); },
         QDialog::Rejected, false},
        {"Escape", [](CDialogIsSave &d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected, false},
        {"close box", [](CDialogIsSave &d) { d.close(); }, QDialog::Rejected, false},
    };
    for (const IsSaveCase &c : cases) {
        SCOPED_TRACE(c.name);
        CDialogIsSave dialog;
        dialog.show();
        QSignalSpy finished(&dialog, &QDialog::finished);
        c.act(dialog);
        EXPECT_EQ(finished.size(), 1);
        if (finished.size() != 1)
            continue;
        EXPECT_EQ(finished[0][0].toInt(), c.result);
        EXPECT_EQ(dialog.m_bNone, c.none);
    }
}

TEST(AboutDlgTest, ShowsIconNoticesAndOk)
{
    CAboutDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "About Solvane");
    const QLabel *icon = dialog.findChild<QLabel *>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(LabelTexts(dialog), (QStringList{CAboutDlg::FirstNotice(), CAboutDlg::SecondNotice()}));

    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::keyClick(&dialog, Qt::Key_Return);
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].toInt(), QDialog::Accepted);
}
