#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// The shape of the Pronto HEX and Open API dialogs: one multi-line box in a
// group over the whole dialog, the buttons below it. The box and m_strText
// follow each other on every change; Return presses the default button.
class CTextDialog : public QDialog
{
    Q_OBJECT

public:
    // Shows m_strText in the box and runs the dialog through the modal seam;
    // the dialog's result code.
    int DoModal();

    QString m_strText;

protected:
    enum class Buttons {
        OkCancel, // OK is the default
        Close,    // OK hidden; "Close" is the default and cancels
    };

    struct Shape {
        const char *caption;
        QSize size; // dialog units; the group, box and buttons follow its height
        const char *group;
        Buttons buttons;
    };

    CTextDialog(const Shape &shape, QWidget *parent);

    // Before the run: the fields are ready to be shown.
    virtual void OnInitDialog() {}

    QPlainTextEdit *m_editText;
};
