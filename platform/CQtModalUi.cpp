#include "platform/CQtModalUi.h"

#include "platform/ModalUi.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace
{

QMessageBox::Icon ToQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The buttons in their classic order; the first is the default one.
QList<QMessageBox::StandardButton> ButtonsOf(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return {QMessageBox::Ok};
    case MessageButtons::OkCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case MessageButtons::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MessageButtons::RetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    }
    return {QMessageBox::Ok};
}

MessageAnswer ToAnswer(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    default:
        return MessageAnswer::Cancel;
    }
}

} // namespace

MessageAnswer CQtModalUi::ShowMessage(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(ToQtIcon(request.icon), request.caption, request.text, QMessageBox::NoButton, parent);
    const QList<QMessageBox::StandardButton> buttons = ButtonsOf(request.buttons);
    QMessageBox::StandardButtons all;
    for (QMessageBox::StandardButton button : buttons)
        all |= button;
    box.setStandardButtons(all);
    box.setDefaultButton(buttons.front());
    return ToAnswer(static_cast<QMessageBox::StandardButton>(box.exec()));
}

FileDialogResult CQtModalUi::ChooseFile(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.mode == FileDialogMode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));

    const QStringList filters = FileDialog::ToNameFilters(request.filter);
    dialog.setNameFilters(filters);
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    const QString suffix = FileDialog::ToSuffix(request.defaultExtension);
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    // As in the classic dialog, a name typed without an extension gets that
    // of the file type chosen.
    if (request.filterIndex > 1 && request.filterIndex <= filters.size())
        dialog.setDefaultSuffix(FileDialog::SuffixOfNameFilter(filters[request.filterIndex - 1]));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffix](const QString &filter) {
                         const QString own = FileDialog::SuffixOfNameFilter(filter);
                         dialog.setDefaultSuffix(own.isEmpty() ? suffix : own);
                     });

    const QFileInfo initial(request.initialPath);
    if (!request.initialPath.isEmpty()) {
        if (initial.isDir()) {
            dialog.setDirectory(initial.absoluteFilePath());
        } else {
            if (initial.dir().exists())
                dialog.setDirectory(initial.absolutePath());
            dialog.selectFile(initial.fileName());
        }
    }

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

int CQtModalUi::RunDialog(QDialog &dialog)
{
    return dialog.exec();
}
