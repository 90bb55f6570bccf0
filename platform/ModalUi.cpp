/*
 * Sends every message box, file dialog and run of our own dialogs through one IModalUi. That is
 * the installed one when there is one, else a Qt-backed default. Before a dialog runs, its
 * captions and its size on screen are adjusted. The helpers here turn classic message-box and
 * file-filter conventions into the values the IModalUi implementations use.
 */
#include "platform/ModalUi.h"

#include "platform/CQtModalUi.h"
#include "platform/DialogCaptions.h"
#include "platform/ScreenFit.h"

#include <QDialog>
#include <QLayout>

namespace
{

// Only a pointer is held here and nothing in this file deletes it; null selects the Qt default.
IModalUi *g_installed = nullptr;

void PrepareDialog(QDialog &dialog)
{
    // Laid-out dialogs size their controls to their captions themselves.
    static const char *const captionsFitted = "captionsFitted";
    // The dynamic property marks a dialog as fitted, so running the same dialog again does not fit
    // its captions a second time. FitDialog still runs on every call.
    if (!dialog.layout() && !dialog.property(captionsFitted).toBool()) {
        DialogCaptions::Fit(&dialog);
        dialog.setProperty(captionsFitted, true);
    }
    ScreenFit::FitDialog(dialog);
}

} // namespace

IModalUi &ModalUi::Current()
{
    // Created on the first call, even when another UI is installed, and kept for the rest of the
    // program.
    static CQtModalUi qtUi;
    return g_installed ? *g_installed : qtUi;
}

IModalUi *ModalUi::Install(IModalUi *ui)
{
    // Returns the previous UI so that a caller can put it back; installing null restores the Qt
    // default.
    IModalUi *previous = g_installed;
    g_installed = ui;
    return previous;
}

QString ModalUi::DefaultCaption()
{
    return QStringLiteral("Solvane");
}

QList<MessageAnswer> ModalUi::Answers(MessageButtons buttons)
{
    // Ok breaks to the final return, so every case, and any other value, yields a non-empty list,
    // which DefaultAnswer's front() relies on.
    switch (buttons) {
    case MessageButtons::Ok:
        break;
    case MessageButtons::OkCancel:
        return {MessageAnswer::Ok, MessageAnswer::Cancel};
    case MessageButtons::YesNo:
        return {MessageAnswer::Yes, MessageAnswer::No};
    case MessageButtons::YesNoCancel:
        return {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel};
    case MessageButtons::RetryCancel:
        return {MessageAnswer::Retry, MessageAnswer::Cancel};
    }
    return {MessageAnswer::Ok};
}

MessageAnswer ModalUi::DefaultAnswer(const MessageRequest &request)
{
    const QList<MessageAnswer> answers = Answers(request.buttons);
    // An answer the box lacks is ignored: YesNo with Cancel as its default gives Yes.
    if (request.defaultAnswer && answers.contains(*request.defaultAnswer))
        return *request.defaultAnswer;
    return answers.front();
}

MessageAnswer MessageBox::Show(QWidget *parent, const QString &text, const QString &caption,
                               MessageButtons buttons, MessageIcon icon,
                               std::optional<MessageAnswer> defaultAnswer)
{
    // An empty caption becomes the program's default caption.
    const MessageRequest request{text, caption.isEmpty() ? ModalUi::DefaultCaption() : caption, buttons, icon,
                                 defaultAnswer};
    return ModalUi::Current().ShowMessage(parent, request);
}

FileDialogResult FileDialog::Run(QWidget *parent, const FileDialogRequest &request)
{
    return ModalUi::Current().ChooseFile(parent, request);
}

QString FileDialog::GetOpenFileName(QWidget *parent, const QString &title, const QString &filter,
                                    const QString &initialPath)
{
    FileDialogRequest request;
    request.mode = FileDialogMode::Open;
    request.title = title;
    request.filter = filter;
    request.initialPath = initialPath;
    // Only the path is returned, empty when cancelled; the filter index in use is dropped.
    return Run(parent, request).path;
}

QString FileDialog::GetSaveFileName(QWidget *parent, const QString &title, const QString &filter,
                                    const QString &initialPath, const QString &defaultExtension)
{
    FileDialogRequest request;
    request.mode = FileDialogMode::Save;
    request.title = title;
    request.filter = filter;
    request.initialPath = initialPath;
    request.defaultExtension = defaultExtension;
    return Run(parent, request).path;
}

QStringList FileDialog::ToNameFilters(const QString &filter)
{
    // Qt's form only needs splitting on ";;", with empty entries skipped.
    if (!filter.contains(u'|'))
        return filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    QStringList names;
    const QStringList parts = filter.split(u'|');
    // Steps through text and pattern pairs. "Text (*.a)|*.a|Other|*.b;*.c||" gives "Text (*.a)",
    // which already ends with its patterns, and "Other (*.b *.c)". It then stops at the empty
    // text. A last text without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &text = parts[i];
        if (text.isEmpty())
            break; // the closing "||"
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        // Qt takes the patterns from the parentheses at the end of the text.
        const QString tail = u'(' + patterns + u')';
        names.append(text.endsWith(tail) ? text : text + u' ' + tail);
    }
    return names;
}

QString FileDialog::ToSuffix(const QString &defaultExtension)
{
    // Keeps what follows the last dot, so "*_IR.lib" and "lib" both give "lib".
    const qsizetype dot = defaultExtension.lastIndexOf(u'.');
    return dot < 0 ? defaultExtension : defaultExtension.mid(dot + 1);
}

QString FileDialog::SuffixOfNameFilter(const QString &nameFilter)
{
    // The suffix of the first pattern in the last parentheses: "Other (*.b *.c)" gives "b". "All
    // (*)" and "(*.*)" give an empty suffix, as does a filter without parentheses.
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    const qsizetype close = nameFilter.lastIndexOf(u')');
    if (open < 0 || close < open)
        return QString();
    const QString first = nameFilter.mid(open + 1, close - open - 1).section(u' ', 0, 0);
    const QString suffix = first.contains(u'.') ? ToSuffix(first) : QString();
    return suffix.contains(u'*') ? QString() : suffix;
}

int ModalDialog::Run(QDialog &dialog)
{
    // The dialog is prepared before it is handed to the current UI, so an installed UI gets the
    // fitted dialog too.
    PrepareDialog(dialog);
    return ModalUi::Current().RunDialog(dialog);
}
