#pragma once

#include "signal/ui/CFunctionDialogBase.h"
#include "signal/ui/ILearningDialog.h"

// The compact "Function Properties" dialog (template 130): the result editor
// without learning slots, protocol commands or recognizer. Its time-window
// radios are "400 ms" (index 0), "200 ms" (2), "100 ms" (3) and "50 ms" (4);
// index 1 has no radio here.
class CDialogRepeat : public CFunctionDialogBase, public ILearningDialog
{
    Q_OBJECT

public:
    explicit CDialogRepeat(QWidget *parent = nullptr);

    // A learned function data text that the form was holding: its burst and
    // carrier replace those shown (the record changes only on OK). Before the
    // dialog is up only the texts are set; it shows them when it comes up.
    void SetBurstText(const QString &functionData);

    // ILearningDialog: the form's learning state and debug text. Without
    // slots, a learned code replaces the burst; the empty text of a stop
    // leaves it.
    void AppendDebugText(const QString &text) override;
    void ShowGettingData() override {}
    void ShowWrongData() override {}
    void OnBurstLearned(const QString &functionData) override;
    void OnShowDataEnd() override;
    void SetLearnChecked(bool on) override;
    void SetLearnEnabled(bool on) override;
};
