/*
 * Carries the program's modal requests to Qt. ShowMessage maps the request's icon and buttons onto
 * a QMessageBox and maps the clicked button back through one shared table. ChooseFile sets up Qt's
 * file dialog from the request's mode, filters, extension and start path, and returns the chosen
 * file with the 1-based index of its filter. RunDialog runs a dialog modally and hands back its
 * result code.
 */
#include "platform/CQtModalUi.h"

#include "platform/ModalUi.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace
{

// MessageIcon::None, like any value the switch does not list, ends as NoIcon.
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

// Each answer and the button of Qt's box that gives it; a result that is
// none of these buttons is Cancel.
struct AnswerButton {
    MessageAnswer answer;
    QMessageBox::StandardButton button;
};
constexpr AnswerButton AnswerButtons[] = {
    {MessageAnswer::Ok, QMessageBox::Ok},         {MessageAnswer::Yes, QMessageBox::Yes},
    {MessageAnswer::No, QMessageBox::No},         {MessageAnswer::Retry, QMessageBox::Retry},
    {MessageAnswer::Cancel, QMessageBox::Cancel},
};

// An answer the table lacks becomes Cancel's button.
QMessageBox::StandardButton ToQtButton(MessageAnswer answer)
{
    for (const AnswerButton &pair : AnswerButtons)
        if (pair.answer == answer)
            return pair.button;
    return QMessageBox::Cancel;
}

// Takes the int that exec returns; any value not in the table reads as Cancel.
MessageAnswer ToAnswer(int button)
{
    for (const AnswerButton &pair : AnswerButtons)
        if (pair.button == button)
            return pair.answer;
    return MessageAnswer::Cancel;
}

} // namespace

MessageAnswer CQtModalUi::ShowMessage(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(ToQtIcon(request.icon), request.caption, request.text, QMessageBox::NoButton, parent);
    QMessageBox::StandardButtons all;
    for (MessageAnswer answer : ModalUi::Answers(request.buttons))
        all |= ToQtButton(answer);
    box.setStandardButtons(all);
    // The default answer goes through the same table, so an unlisted one makes Cancel the default.
    box.setDefaultButton(ToQtButton(ModalUi::DefaultAnswer(request)));
    return ToAnswer(box.exec());
}

FileDialogResult CQtModalUi::ChooseFile(QWidget *parent, const FileDialogRequest &request)
{
    QFileDialog dialog(parent, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = request.mode == FileDialogMode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Overwrite confirmation stays only for a save that asks for it; an open never prompts.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));

    const QStringList filters = FileDialog::ToNameFilters(request.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, as in the classic dialog; 0 or an index past the list leaves the
    // selection as setNameFilters made it.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.filterIndex - 1]);
    const QString suffix = FileDialog::ToSuffix(request.defaultExtension);
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    // As in the classic dialog, a name typed without an extension gets that
    // of the file type chosen.
    if (request.filterIndex > 1 && request.filterIndex <= filters.size())
        dialog.setDefaultSuffix(FileDialog::SuffixOfNameFilter(filters[request.filterIndex - 1]));
    // A filter the user picks later gives its own suffix, or the request's default extension when
    // that filter has none.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffix](const QString &filter) {
                         const QString own = FileDialog::SuffixOfNameFilter(filter);
                         dialog.setDefaultSuffix(own.isEmpty() ? suffix : own);
                     });

    const QFileInfo initial(request.initialPath);
    // A directory opens the dialog in it; a file path opens its folder when that exists and fills
    // in the name either way.
    if (!request.initialPath.isEmpty()) {
        if (initial.isDir()) {
            dialog.setDirectory(initial.absoluteFilePath());
        } else {
            if (initial.dir().exists())
                dialog.setDirectory(initial.absolutePath());
            dialog.selectFile(initial.fileName());
        }
    }

    // A cancelled dialog, or one with nothing selected, gives a default-constructed result.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // indexOf gives -1 for a filter not in the list, which is reported as 0; the second filter is
    // reported as 2.
    return {dialog.selectedFiles().constFirst(), int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

int CQtModalUi::RunDialog(QDialog &dialog)
{
    return dialog.exec();
}
