#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// Controls of the fixed-layout dialogs, placed in dialog units. Tests find
// the buttons by their object names.

QPushButton *AddPushButton(QWidget *dialog, const QString &text, const QString &objectName,
                           const QRect &dialogUnits);

// A one-line label sized to its text from the given corner.
void AddLabel(QWidget *dialog, const QString &text, const QRect &dialogUnits);
