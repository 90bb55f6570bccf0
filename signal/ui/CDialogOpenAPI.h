#pragma once

#include <QDialog>
#include <QString>

class CLibraryKeyData;
class QPlainTextEdit;

// "Export to QH Open API": shows one IR function as Open API text, ready to
// be copied. Nothing is written back.
class CDialogOpenAPI : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogOpenAPI(QWidget *parent = nullptr);

    // Builds the text from m_pKeyData, shows it and runs the dialog through
    // the modal seam; the dialog's result code.
    int DoModal();

    const CLibraryKeyData *m_pKeyData = nullptr; // set by the opener, not owned
    QString m_strText;

private:
    void OnInitDialog();

    QPlainTextEdit *m_editText;
};
