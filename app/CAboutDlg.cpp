/*
 * Builds a fixed-size About dialog holding an icon label, two word-wrapped notice labels and a
 * default OK button that accepts the dialog. Every rectangle is given in dialog units and
 * converted to pixels against this dialog, so the layout follows the dialog's font. The notice
 * texts come from two static functions, so they can be read without building the dialog.
 */
#include "app/CAboutDlg.h"

#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"
#include "platform/ResourceImages.h"

#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Solvane"));
    // The children are placed with absolute geometry and no layout, so a resizable dialog would
    // not move or stretch them.
    setFixedSize(DialogUnits::ToPixels(QSize(270, 87), this));

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(DialogUnits::ToPixels(QRect(11, 17, 20, 20), this));
    icon->setPixmap(ResourceImages::ApplicationIcon().pixmap(32, 32));

    auto *first = new QLabel(FirstNotice(), this);
    first->setObjectName(QStringLiteral("firstNotice"));
    first->setGeometry(DialogUnits::ToPixels(QRect(40, 30, 194, 18), this));
    first->setWordWrap(true);

    auto *ok = AddPushButton(this, QStringLiteral("OK"), QStringLiteral("IDOK"), QRect(213, 7, 50, 16));
    // As the default button, OK is the one Enter presses.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *second = new QLabel(SecondNotice(), this);
    second->setObjectName(QStringLiteral("secondNotice"));
    second->setGeometry(DialogUnits::ToPixels(QRect(40, 54, 216, 24), this));
    second->setWordWrap(true);
}

QString CAboutDlg::FirstNotice()
{
    return QStringLiteral("Solvane 1.0, an editor for libraries of infrared remote-control codes.");
}

QString CAboutDlg::SecondNotice()
{
    return QStringLiteral("Copyright (C) 2026 the Solvane developers. This program comes with no "
                          "warranty of any kind.");
}
