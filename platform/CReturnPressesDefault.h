#pragma once

#include <QObject>

class QDialog;
class QPlainTextEdit;

// A multi-line box of a fixed-layout dialog that does not want Return: Return
// and Enter press the dialog's default button, Tab moves on to the next
// control, as in the classic dialogs. Installed on the box, owned by it.
class CReturnPressesDefault : public QObject
{
    Q_OBJECT

public:
    CReturnPressesDefault(QPlainTextEdit *edit, QDialog *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDialog *m_dialog;
};
