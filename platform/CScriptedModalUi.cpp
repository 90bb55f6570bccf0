#include "platform/CScriptedModalUi.h"

#include "platform/ModalUi.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

// Install returns the UI installed before, which the destructor puts back, so nested instances
// restore correctly only when they end in reverse order.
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
    // A cancelled choice always carries filter index 0, whatever index was passed.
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
    // Counts only unused scripted steps; the recorded requests do not count.
    return int(m_answers.size() + m_files.size() + m_dialogHandlers.size());
}

MessageAnswer CScriptedModalUi::ShowMessage(QWidget *parent, const MessageRequest &request)
{
    m_messages.append(request);
    RunStandInBox(parent, request);
    if (m_answers.empty())
        return ModalUi::DefaultAnswer(request);
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void CScriptedModalUi::RunStandInBox(QWidget *parent, const MessageRequest &request)
{
    QDialog box(parent ? parent->window() : nullptr);
    box.setWindowTitle(request.caption);
    auto *answerButton = new QPushButton(QStringLiteral("OK"), &box);
    answerButton->setDefault(true);
    // The window system activates a modal window some passes after it is
    // shown; without one, the box gives up waiting for it.
    constexpr int ActivePasses = 3;
    constexpr int MaxWaitMs = 2000;
    int passes = 0;
    QElapsedTimer waited;
    waited.start();
    QTimer pass;
    QObject::connect(&pass, &QTimer::timeout, &box, [&] {
        // Accepts on the fourth tick on which the box is active, or once 2000 ms have passed
        // whatever its state; the timer ticks about every millisecond.
        if ((box.isActiveWindow() && ++passes > ActivePasses) || waited.hasExpired(MaxWaitMs))
            box.accept();
    });
    pass.start(1);
    // The window system gives the activation back to the window below, as
    // a user's click on the answer would leave it.
    QWidget *below = QApplication::activeWindow();
    box.exec();
    if (below)
        QApplication::setActiveWindow(below);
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
    // Taken out of the queue before pop_front, which destroys the front slot, and then called.
    const DialogHandler handler = std::move(m_dialogHandlers.front());
    m_dialogHandlers.pop_front();
    return handler(dialog);
}
