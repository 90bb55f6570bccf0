#pragma once

#include "platform/IModalUi.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

// Stands in for the user in tests: installs itself for its lifetime, records
// every box, file dialog and dialog run, and answers from a script. Nothing
// it does ever waits for input.
//
// Boxes come as the user meets them: each is a modal window that takes the
// focus and runs its own event loop until the scripted answer is given, so
// the widget that showed it goes through what a real box does to it
// meanwhile (an editor loses the focus, deferred deletes run).
//
// Unscripted boxes get their default button (the first one unless the box
// names another, see ModalUi::DefaultAnswer), unscripted
// file dialogs are cancelled and unscripted dialogs are rejected, so a test
// that forgot a step still ends and can see what was asked in the records.
class CScriptedModalUi : public IModalUi
{
public:
    using DialogHandler = std::function<int(QDialog &)>;

    CScriptedModalUi();
    ~CScriptedModalUi() override;
    CScriptedModalUi(const CScriptedModalUi &) = delete;
    CScriptedModalUi &operator=(const CScriptedModalUi &) = delete;

    void AnswerNext(MessageAnswer answer);
    // An empty path cancels the dialog.
    void ChooseNextFile(const QString &path, int filterIndex = 1);
    // Gets the dialog before it would run (to fill or inspect it); returns its result code.
    void HandleNextDialog(DialogHandler handler);

    const QList<MessageRequest> &Messages() const { return m_messages; }
    QStringList MessageTexts() const;
    const QList<FileDialogRequest> &FileDialogs() const { return m_fileDialogs; }
    const QStringList &DialogTitles() const { return m_dialogTitles; }
    // Scripted steps nobody asked for yet.
    int PendingSteps() const;

    MessageAnswer ShowMessage(QWidget *parent, const MessageRequest &request) override;
    FileDialogResult ChooseFile(QWidget *parent, const FileDialogRequest &request) override;
    int RunDialog(QDialog &dialog) override;

private:
    // A modal window standing for the box, open until it has had the focus
    // for a few passes of its event loop.
    static void RunStandInBox(QWidget *parent, const MessageRequest &request);

    IModalUi *m_previous;
    std::deque<MessageAnswer> m_answers;
    std::deque<FileDialogResult> m_files;
    std::deque<DialogHandler> m_dialogHandlers;
    QList<MessageRequest> m_messages;
    QList<FileDialogRequest> m_fileDialogs;
    QStringList m_dialogTitles;
};
