#pragma once

class QString;

// An open function dialog as the form feeds it while learning runs.
class ILearningDialog
{
public:
    virtual ~ILearningDialog() = default;

    // Received controller text while the dialog's "Debug" box is on.
    virtual void AppendDebugText(const QString &text) = 0;
    // Slot label feedback while a code arrives, and for text without a code.
    virtual void ShowGettingData() = 0;
    virtual void ShowWrongData() = 0;
    // A learned function data text into the first free slot; the empty text
    // when learning stops.
    virtual void OnBurstLearned(const QString &functionData) = 0;
    // After each of the calls above: show the data, caret to the end.
    virtual void OnShowDataEnd() = 0;
    // The dialog's learning button shows whether learning runs.
    virtual void SetLearnChecked(bool on) = 0;
    // ... and can be used only while the form's controller model learns.
    virtual void SetLearnEnabled(bool on) = 0;
};
