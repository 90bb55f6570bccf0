#pragma once

#include "platform/CScriptedModalUi.h"
#include "platform/DialogControls.h"
#include "signal/ui/CProtocolPresets.h"
#include "signal/ui/CreateAccordingProtocol.h"
#include "signal/ui/ProtocolDialogIds.h"
#include "tests/support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

// Drives a generator dialog as a user would, from inside the modal seam: the
// dialog is shown, the steps type and click, and the dialog's own result is
// what the run returns.
namespace ProtocolDialogDriver
{

using Steps = std::function<void(QDialog &)>;

inline QLineEdit *Edit(const QDialog &dialog, int id)
{
    return FindControl<QLineEdit>(&dialog, id);
}

inline QComboBox *Combo(const QDialog &dialog, int id)
{
    return FindControl<QComboBox>(&dialog, id);
}

inline void Type(const QDialog &dialog, int id, const QString &keys)
{
    QTest::keyClicks(Edit(dialog, id), keys);
}

// Empties a box with the keyboard, then types.
inline void Retype(const QDialog &dialog, int id, const QString &keys)
{
    QLineEdit *edit = Edit(dialog, id);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, keys);
}

inline void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, widget->height() / 2));
}

inline void ClickOk(QDialog &dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("IDOK")), Qt::LeftButton);
}

inline void ClickCancel(QDialog &dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("IDCANCEL")), Qt::LeftButton);
}

// Moves a closed list `steps` entries down with the arrow key, as a user
// choosing an entry with the keyboard.
inline void ChooseDown(const QDialog &dialog, int id, int steps)
{
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(Combo(dialog, id), Qt::Key_Down);
}

// Scripts the next generator dialog: shown, `steps` run, then the dialog's
// own result (OK only closes it when the data was accepted).
inline void Script(CScriptedModalUi &ui, Steps steps)
{
    ui.HandleNextDialog([steps](QDialog &dialog) {
        dialog.show();
        steps(dialog);
        const int result = dialog.isVisible() ? QDialog::Rejected : dialog.result();
        dialog.hide();
        return result;
    });
}

struct Outcome {
    bool changed = false;
    CreatedProtocolBurst created;
};

inline Outcome Create(CScriptedModalUi &ui, int id, CProtocolPresets &presets, Steps steps,
                      const QString &current = QString(), const QString &notation = QStringLiteral("DEC"))
{
    Script(ui, std::move(steps));
    Outcome run;
    run.changed = RunCreateProtocol(nullptr, id, presets, current, notation, run.created);
    return run;
}

} // namespace ProtocolDialogDriver
