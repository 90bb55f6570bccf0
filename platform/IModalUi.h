#pragma once

#include <QString>

#include <optional>

class QDialog;
class QWidget;

// Everything modal that is not one of our own forms goes through one object,
// so tests can answer it instead of a user.

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
// The classic answer numbers, so code ported from the box's users reads alike.
enum class MessageAnswer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

struct MessageRequest {
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // The answer of Enter: one of the buttons; none, or one the box does
    // not have, gives the first button.
    std::optional<MessageAnswer> defaultAnswer;
};

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString title;
    // Either the classic form "Text (*.a)|*.a|Other|*.b;*.c||" or Qt's "A (*.a);;B (*.b)".
    QString filter;
    // A folder, or a file (with or without folder) to preselect.
    QString initialPath;
    // Appended when the user types a name without one, e.g. "lib" (a leading
    // "*." or "*_IR." is ignored, so the classic "*_IR.lib" gives "lib").
    QString defaultExtension;
    // Save only: ask before a chosen file is replaced.
    bool overwritePrompt = true;
    // 1-based, as the classic dialog counts its filters.
    int filterIndex = 1;
};

struct FileDialogResult {
    QString path;        // empty: cancelled
    int filterIndex = 0; // 1-based index of the filter in use when accepted
    bool Accepted() const { return !path.isEmpty(); }
};

class IModalUi
{
public:
    virtual ~IModalUi() = default;
    virtual MessageAnswer ShowMessage(QWidget *parent, const MessageRequest &request) = 0;
    virtual FileDialogResult ChooseFile(QWidget *parent, const FileDialogRequest &request) = 0;
    // Runs one of our own dialogs modally; the QDialog result code.
    virtual int RunDialog(QDialog &dialog) = 0;
};
