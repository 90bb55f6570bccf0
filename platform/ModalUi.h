#pragma once

#include "platform/IModalUi.h"

#include <QStringList>

// Entry points for message boxes, file dialogs and modal runs of our own
// dialogs. They all go to the installed IModalUi; without one, to Qt's widgets.
namespace ModalUi
{
IModalUi &Current();
// Installs ui (not owned) and returns the one it replaces; null restores Qt's.
IModalUi *Install(IModalUi *ui);
// The caption of boxes that name none of their own.
QString DefaultCaption();
// The answers of a box's buttons, in their classic order.
QList<MessageAnswer> Answers(MessageButtons buttons);
// The answer a box gives to Enter (see MessageRequest::defaultAnswer).
MessageAnswer DefaultAnswer(const MessageRequest &request);
} // namespace ModalUi

namespace MessageBox
{
// An empty caption shows the application's title. Enter gives the first
// button unless defaultAnswer names another one.
MessageAnswer Show(QWidget *parent, const QString &text, const QString &caption = QString(),
                   MessageButtons buttons = MessageButtons::Ok, MessageIcon icon = MessageIcon::None,
                   std::optional<MessageAnswer> defaultAnswer = std::nullopt);
} // namespace MessageBox

namespace FileDialog
{
FileDialogResult Run(QWidget *parent, const FileDialogRequest &request);
// The chosen path, or an empty text when cancelled.
QString GetOpenFileName(QWidget *parent, const QString &title, const QString &filter,
                        const QString &initialPath = QString());
QString GetSaveFileName(QWidget *parent, const QString &title, const QString &filter,
                        const QString &initialPath = QString(), const QString &defaultExtension = QString());
// "Text (*.a)|*.a|B files|*.b;*.c||" -> {"Text (*.a)", "B files (*.b *.c)"}; a
// filter without '|' is taken as Qt's own ";;"-separated form.
QStringList ToNameFilters(const QString &filter);
// "*_IR.lib" -> "lib", ".rem" -> "rem", "txt" -> "txt".
QString ToSuffix(const QString &defaultExtension);
// The suffix a name typed under a filter gets: that of the filter's first
// pattern ("Remote Control files (*.rem)" -> "rem"); empty for "*" or none.
QString SuffixOfNameFilter(const QString &nameFilter);
} // namespace FileDialog

namespace ModalDialog
{
// Every dialog of ours runs through here, the tests' scripted runs included.
// Before the installed IModalUi runs it, captions that do not fit their
// controls get room (DialogCaptions::Fit), and a dialog larger than its
// screen is fitted to it (ScreenFit::FitDialog).
int Run(QDialog &dialog);
} // namespace ModalDialog
