#pragma once

#include "platform/IModalUi.h"

// The real boxes and dialogs: QMessageBox, Qt's own (non-native) file dialog
// and QDialog::exec.
class CQtModalUi : public IModalUi
{
public:
    MessageAnswer ShowMessage(QWidget *parent, const MessageRequest &request) override;
    FileDialogResult ChooseFile(QWidget *parent, const FileDialogRequest &request) override;
    int RunDialog(QDialog &dialog) override;
};
