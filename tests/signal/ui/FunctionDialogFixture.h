#pragma once

#include "RecordingOwner.h"
#include "model/CLibraryKeyData.h"
#include "platform/CScriptedModalUi.h"
#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"
#include "signal/ui/CWaveFormView.h"
#include "signal/ui/FunctionDialogIds.h"
#include "tests/support/QtPrinters.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace FunctionDialogIds;

// Drives one function dialog as the form opens it: notation, owner, a copy of
// a record, then shown; every step by real clicks and keys.
template <typename Dialog> class FunctionDialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        key.name = "Power";
        key.data = "[38000]9000-4500 560-560 560-1690 560-65535 ";
        key.repeat = 3;
        key.min = 2;
        key.delay = 0.5;
        key.defined = 1;
        dialog = std::make_unique<Dialog>();
    }

    // The form's steps before the run, then the run itself (shown, not
    // blocking).
    void Open(const QString &notation = "DEC", bool withOwner = true)
    {
        dialog->m_strNotation = notation;
        dialog->m_pOwner = withOwner ? &owner : nullptr;
        dialog->SetFunction(&key);
        Show();
    }
    void Show()
    {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    template <typename Control = QWidget> Control *Get(int id) const
    {
        auto *control = FindControl<Control>(dialog.get(), id);
        EXPECT_NE(control, nullptr) << "control " << id;
        return control;
    }
    QAbstractButton *Button(int id) const { return Get<QAbstractButton>(id); }
    QPushButton *Ok() const { return dialog->template findChild<QPushButton *>("IDOK"); }
    QPushButton *Cancel() const { return dialog->template findChild<QPushButton *>("IDCANCEL"); }
    QPlainTextEdit *DataEdit() const { return Get<QPlainTextEdit>(IDC_DATA); }
    QLineEdit *Line(int id) const { return Get<QLineEdit>(id); }
    QString DataText() const { return DataEdit()->toPlainText(); }

    static void Click(QAbstractButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    void Click(int id) const { Click(Button(id)); }

    // Replaces the text of a box as a user does: select all, type.
    static void Retype(QWidget *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
    }

    struct PlacedButton {
        int id;
        const char *text;
        QRect dialogUnits;
    };
    // Each button has its caption and stands at its place in dialog units.
    void ExpectPlaced(std::initializer_list<PlacedButton> rows) const
    {
        for (const PlacedButton &row : rows) {
            SCOPED_TRACE(row.text);
            QAbstractButton *button = Button(row.id);
            EXPECT_EQ(button->text(), row.text);
            EXPECT_EQ(button->geometry(), DialogUnits::ToPixels(row.dialogUnits, dialog.get()));
            EXPECT_TRUE(button->isVisible());
        }
    }

    // Drags over the result waveform from x1 to x2 (view pixels).
    void DragOnResult(int x1, int x2) const
    {
        CWaveFormView *view = dialog->m_wndResult;
        const int y = view->height() / 2;
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(x1, y));
        QTest::mouseMove(view, QPoint((x1 + x2) / 2, y));
        QTest::mouseMove(view, QPoint(x2, y));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(x2, y));
        view->repaint(); // the selected pairs are known after a paint
    }

    CScriptedModalUi script;
    RecordingOwner owner;
    CLibraryKeyData key;
    std::unique_ptr<Dialog> dialog;
};
