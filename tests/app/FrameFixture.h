#pragma once

#include "app/CMainFrame.h"
#include "platform/CProfileFile.h"
#include "platform/CScriptedModalUi.h"
#include "platform/ProgramFolder.h"

#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

// Each test runs the frame in a program folder of its own, with the
// command-bar profile kept there too, so nothing is written outside it.
class FrameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ProgramFolder::SetOverride(m_dir.path());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("profile")));
    }

    void TearDown() override
    {
        ProgramFolder::SetOverride(QString());
        qunsetenv("XDG_CONFIG_HOME");
    }

    QString Folder() const { return m_dir.path() + "/"; }
    QString SettingsPath() const { return m_dir.filePath("Solvane.ini"); }
    QString LayoutPath() const { return m_dir.filePath("SolvaneLayout.xml"); }
    CProfileFile Settings() const { return CProfileFile(SettingsPath()); }

    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<CMainFrame> Start()
    {
        auto frame = std::make_unique<CMainFrame>();
        EXPECT_TRUE(frame->Create());
        frame->show();
        return frame;
    }

    // The next dialog is answered by a click on its button of that text.
    void ClickOnNextDialog(const char *buttonText)
    {
        m_ui.HandleNextDialog([buttonText](QDialog &dialog) {
            for (QPushButton *button : dialog.findChildren<QPushButton *>())
                if (button->text() == buttonText)
                    button->click();
            return dialog.result();
        });
    }

    void WriteSettings(const QByteArray &text)
    {
        QFile file(SettingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir m_dir;
    CScriptedModalUi m_ui;
};
