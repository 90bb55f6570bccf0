#include "app/CDialogIsSave.h"

#include "platform/DialogUnits.h"

#include <QLabel>
#include <QPushButton>

CDialogIsSave::CDialogIsSave(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Library was not Saved!"));
    setFixedSize(DialogUnits::ToPixels(QSize(174, 51), this));

    auto *question = new QLabel(QStringLiteral("Do you want to Save Library?"), this);
    question->setGeometry(DialogUnits::ToPixels(QRect(42, 11, 88, 8), this));
    question->adjustSize();

    auto *save = new QPushButton(QStringLiteral("Save"), this);
    save->setObjectName(QStringLiteral("IDOK"));
    save->setGeometry(DialogUnits::ToPixels(QRect(6, 31, 50, 14), this));
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);

    auto *none = new QPushButton(QStringLiteral("None"), this);
    none->setObjectName(QString::number(NoneId));
    none->setGeometry(DialogUnits::ToPixels(QRect(62, 31, 50, 14), this));
    connect(none, &QPushButton::clicked, this, &CDialogIsSave::OnNone);

    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("IDCANCEL"));
    cancel->setGeometry(DialogUnits::ToPixels(QRect(118, 31, 50, 14), this));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CDialogIsSave::OnNone()
{
    m_bNone = true;
    accept();
}
