#include "platform/CScriptedModalUi.h"

#include "platform/ModalUi.h"

#include <QDialog>

CScriptedModalUi::CScriptedModalUi() : m_previous(ModalUi::Install(this)) {}

CScriptedModalUi::~CScriptedModalUi()
{
    ModalUi::Install(m_previous);
}

void CScriptedModalUi::AnswerNext(MessageAnswer answer)
{
    m_answers.push_back(answer);
}

void CScriptedModalUi::ChooseNextFile(const QString &path, int filterIndex)
{
    m_files.push_back({path, path.isEmpty() ? 0 : filterIndex});
}

void CScriptedModalUi::HandleNextDialog(DialogHandler handler)
{
    m_dialogHandlers.push_back(std::move(handler));
}

QStringList CScriptedModalUi::MessageTexts() const
{
    QStringList texts;
    for (const MessageRequest &message : m_messages)
        texts.append(message.text);
    return texts;
}

int CScriptedModalUi::PendingSteps() const
{
    return int(m_answers.size() + m_files.size() + m_dialogHandlers.size());
}

MessageAnswer CScriptedModalUi::ShowMessage(QWidget *, const MessageRequest &request)
{
    m_messages.append(request);
    if (m_answers.empty())
        return ModalUi::DefaultAnswer(request);
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

FileDialogResult CScriptedModalUi::ChooseFile(QWidget *, const FileDialogRequest &request)
{
    m_fileDialogs.append(request);
    if (m_files.empty())
        return {};
    const FileDialogResult result = m_files.front();
    m_files.pop_front();
    return result;
}

int CScriptedModalUi::RunDialog(QDialog &dialog)
{
    m_dialogTitles.append(dialog.windowTitle());
    if (m_dialogHandlers.empty())
        return QDialog::Rejected;
    const DialogHandler handler = std::move(m_dialogHandlers.front());
    m_dialogHandlers.pop_front();
    return handler(dialog);
}
