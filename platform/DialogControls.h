#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// Controls of the fixed-layout dialogs, placed in dialog units. Tests find
// the buttons by their object names, and the other controls by their control
// ids written in decimal.

QPushButton *AddPushButton(QWidget *dialog, const QString &text, const QString &objectName,
                           const QRect &dialogUnits);

// A one-line label sized to its text from the given corner.
void AddLabel(QWidget *dialog, const QString &text, const QRect &dialogUnits);

// A label that keeps the rectangle and aligns its text in it (the range
// labels above the boxes are centred).
QLabel *AddStatic(QWidget *dialog, int id, const QString &text, const QRect &dialogUnits,
                  Qt::Alignment alignment);

QGroupBox *AddGroupBox(QWidget *dialog, const QString &text, const QRect &dialogUnits);
QLineEdit *AddLineEdit(QWidget *dialog, int id, const QRect &dialogUnits);
QPlainTextEdit *AddMultiLineEdit(QWidget *dialog, int id, const QRect &dialogUnits);
QCheckBox *AddCheckBox(QWidget *dialog, int id, const QString &text, const QRect &dialogUnits);
QRadioButton *AddRadioButton(QWidget *dialog, int id, const QString &text, const QRect &dialogUnits);

enum class ComboStyle { DropDownList, DropDown };
// The rectangle's height is that of the opened list; the box itself keeps
// the height of one line. A DropDown box takes typing, but `activated` comes
// only for an entry chosen from the list (with the mouse or the arrow keys).
QComboBox *AddComboBox(QWidget *dialog, int id, ComboStyle style, const QRect &dialogUnits);

// The control with that id among the dialog's children, or null.
template <typename Control> Control *FindControl(const QWidget *dialog, int id)
{
    return dialog->findChild<Control *>(QString::number(id));
}
