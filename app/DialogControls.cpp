/*
 * Places a push button or a label on a fixed-layout dialog, turning a rectangle given in dialog
 * units into pixels for that dialog. Each control is parented to the dialog, which owns it.
 */
#include "app/DialogControls.h"

#include "platform/DialogUnits.h"

#include <QLabel>
#include <QPushButton>

QPushButton *AddPushButton(QWidget *dialog, const QString &text, const QString &objectName,
                           const QRect &dialogUnits)
{
    auto *button = new QPushButton(text, dialog);
    button->setObjectName(objectName);
    button->setGeometry(DialogUnits::ToPixels(dialogUnits, dialog));
    return button;
}

void AddLabel(QWidget *dialog, const QString &text, const QRect &dialogUnits)
{
    auto *label = new QLabel(text, dialog);
    label->setGeometry(DialogUnits::ToPixels(dialogUnits, dialog));
    // adjustSize keeps the top-left corner that setGeometry set and replaces the size with the one
    // the text needs.
    label->adjustSize();
}
