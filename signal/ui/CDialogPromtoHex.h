#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// "Import from Pronto HEX": takes a pasted code in the learned format and,
// on OK, gives its function data. A text that does not read keeps the dialog
// open with the user's text in the box.
class CDialogPromtoHex : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogPromtoHex(QWidget *parent = nullptr);

    // Writes the fields to the controls and runs the dialog through the modal
    // seam; the dialog's result code.
    int DoModal();

    QString m_strText;
    QString m_strFunctionData; // after OK

    void accept() override;

private:
    QPlainTextEdit *m_editText;
};
