/*
 * Creates the controls of the fixed-layout dialogs as children of the dialog and converts each
 * rectangle from dialog units to pixels with the parent's font. Controls with a control id are
 * named by that id in decimal, so FindControl can find them. Labels and combo boxes then take part
 * of their size from Qt rather than from the rectangle.
 */
#include "platform/DialogControls.h"

#include "platform/CMultiLineEdit.h"
#include "platform/DialogUnits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

// The control must already have its parent, because the conversion uses that parent's font.
template <typename Control> Control *Place(Control *control, int id, const QRect &dialogUnits)
{
    control->setObjectName(QString::number(id));
    control->setGeometry(DialogUnits::ToPixels(dialogUnits, control->parentWidget()));
    return control;
}

} // namespace

// Named by the given object name rather than by a control id, so tests find the button by that
// name.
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
    // Keeps the converted top-left corner but replaces the width and height with the text's own
    // size, so the rectangle's size has no effect.
    label->adjustSize();
}

QLabel *AddStatic(QWidget *dialog, int id, const QString &text, const QRect &dialogUnits,
                  Qt::Alignment alignment)
{
    // Unlike AddLabel, the rectangle is kept as it is, and the text is aligned inside it.
    auto *label = Place(new QLabel(text, dialog), id, dialogUnits);
    label->setAlignment(alignment);
    return label;
}

QGroupBox *AddGroupBox(QWidget *dialog, const QString &text, const QRect &dialogUnits)
{
    auto *group = new QGroupBox(text, dialog);
    group->setGeometry(DialogUnits::ToPixels(dialogUnits, dialog));
    // Drawn behind the controls placed over it, as a dialog template does.
    group->lower();
    return group;
}

QLineEdit *AddLineEdit(QWidget *dialog, int id, const QRect &dialogUnits)
{
    return Place(new QLineEdit(dialog), id, dialogUnits);
}

QPlainTextEdit *AddMultiLineEdit(QWidget *dialog, int id, const QRect &dialogUnits)
{
    return Place(new CMultiLineEdit(dialog), id, dialogUnits);
}

QCheckBox *AddCheckBox(QWidget *dialog, int id, const QString &text, const QRect &dialogUnits)
{
    return Place(new QCheckBox(text, dialog), id, dialogUnits);
}

QRadioButton *AddRadioButton(QWidget *dialog, int id, const QString &text, const QRect &dialogUnits)
{
    return Place(new QRadioButton(text, dialog), id, dialogUnits);
}

QComboBox *AddComboBox(QWidget *dialog, int id, ComboStyle style, const QRect &dialogUnits)
{
    auto *combo = new QComboBox(dialog);
    combo->setObjectName(QString::number(id));
    // Only DropDown takes typing; a DropDownList box stays read-only.
    combo->setEditable(style == ComboStyle::DropDown);
    if (combo->isEditable()) {
        // Typed text is never added to the list, and no completer offers entries while typing.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        // Only a choice from the list is one: a typed text that matches an
        // entry does not choose it when Enter is pressed or the box is left.
        QObject::disconnect(combo->lineEdit(), &QLineEdit::returnPressed, combo, nullptr);
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    }
    const QRect pixels = DialogUnits::ToPixels(dialogUnits, dialog);
    // The width comes from the dialog units, but the height is one line from sizeHint: a rectangle
    // 80 units tall, meant for the opened list, still gives a one-line box.
    combo->setGeometry(pixels.x(), pixels.y(), pixels.width(), combo->sizeHint().height());
    return combo;
}
