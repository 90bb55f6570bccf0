/*
 * Lays out the save prompt in dialog units and maps its three buttons to results: Save accepts,
 * None sets m_bNone and accepts, and Cancel rejects.
 */
#include "app/CDialogIsSave.h"

#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"

#include <QPushButton>

CDialogIsSave::CDialogIsSave(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Library was not Saved!"));
    // The size is 174 by 51 dialog units, converted to pixels for this dialog's font.
    setFixedSize(DialogUnits::ToPixels(QSize(174, 51), this));

    AddLabel(this, QStringLiteral("Do you want to Save Library?"), QRect(42, 11, 88, 8));

    auto *save = AddPushButton(this, QStringLiteral("Save"), QStringLiteral("IDOK"), QRect(6, 31, 50, 14));
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);

    auto *none = AddPushButton(this, QStringLiteral("None"), QString::number(NoneId), QRect(62, 31, 50, 14));
    connect(none, &QPushButton::clicked, this, &CDialogIsSave::OnNone);

    auto *cancel =
        AddPushButton(this, QStringLiteral("Cancel"), QStringLiteral("IDCANCEL"), QRect(118, 31, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CDialogIsSave::OnNone()
{
    // Set before accept, so the caller reads it once the dialog has returned.
    m_bNone = true;
    accept();
}
