#pragma once

#include "FrameFixture.h"

#include "link/ui/CLibraryDialog.h"
#include "link/ui/LibraryDialogIds.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryManager.h"
#include "signal/ui/ILearningDialog.h"
#include "tests/support/FakeController.h"
#include "tests/support/QtPrinters.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

// A function dialog as the form feeds it while learning.
class RecordingLearningDialog : public ILearningDialog
{
public:
    void AppendDebugText(const QString &text) override { calls << QStringLiteral("Debug(%1)").arg(text); }
    void ShowGettingData() override { calls << QStringLiteral("Getting"); }
    void ShowWrongData() override { calls << QStringLiteral("Wrong"); }
    void OnBurstLearned(const QString &data) override
    {
        calls << QStringLiteral("Learned(%1)").arg(data);
        learned << data;
    }
    void OnShowDataEnd() override {}
    void SetLearnChecked(bool on) override { calls << QStringLiteral("LearnChecked(%1)").arg(on); }
    void SetLearnEnabled(bool on) override { calls << QStringLiteral("LearnEnabled(%1)").arg(on); }

    QStringList calls;
    QStringList learned;
};

// The frame with its "Device Properties" form, talking to a fake controller
// on the loopback interface: the [Debug] settings point the form at it. The
// current library holds one function, selected, whose burst is Burst.
class FormControllerFixture : public FrameFixture
{
protected:
    static inline const QString Burst = QStringLiteral("[38000]9000-4500 560-65535 ");

    void SetUp() override
    {
        FrameFixture::SetUp();
        WriteSettings(QStringLiteral("[Debug]\nport=%1\naddress=127.0.0.1\nndevice=1\nnlearn=1\nnrepeat=3\n")
                          .arg(m_controller.Port())
                          .toLatin1());
        m_frame = Start();
        // Wide enough for the whole form, so a click reaches "Test Function".
        m_frame->resize(1600, 900);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form()->MainFrame() != nullptr; }, 5000));
        m_frame->m_pCatalog = std::make_unique<CSLibraryManager>(m_frame.get());
        m_library = m_frame->m_pCatalog->AddLibrary("Acme", "Television", "TV-1");
        m_library->min = 3;
        CLibraryKeyData power;
        power.name = QStringLiteral("POWER");
        power.id = 1;
        power.defined = 1;
        power.data = Burst;
        m_library->AddKey(power.name, &power, -1);
        m_frame->SelectLibrary(m_library);
        m_library->SelectKey(power.name);
    }

    void TearDown() override
    {
        if (m_frame)
            Form()->m_pLearnDlg = nullptr;
        m_frame.reset();
        FrameFixture::TearDown();
    }

    CLibraryDialog *Form() const { return m_frame->DeviceForm(); }
    CLibraryKeyData *Power() const { return m_library->FindKeyByName(QStringLiteral("POWER")); }
    void Click(int id)
    {
        auto *button = qobject_cast<QAbstractButton *>(Form()->Control(id));
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    // The model and the ports as the settings would give them.
    void UseModel(int model, int testPort, int learnRow)
    {
        Form()->m_nModel = model;
        Form()->m_nTestPort = testPort;
        Form()->m_nLearnPort = learnRow;
        Form()->RefreshPortLists();
    }
    // Learning runs once the controller has the learn start.
    void StartLearning()
    {
        const int connection = m_controller.Connections();
        ASSERT_TRUE(Form()->StartIRLearn());
        ASSERT_TRUE(m_controller.WaitForReceived(connection, 28));
    }

    FakeController m_controller;
    std::unique_ptr<CMainFrame> m_frame;
    CSLibrary *m_library = nullptr;
};
