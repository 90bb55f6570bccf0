#pragma once

#include "model/CUndoHistory.h"
#include "model/CUndoStep.h"
#include "model/IUndoRefresh.h"

#include <QString>
#include <memory>
#include <vector>

// Records the refresh calls an undo step makes.
class RecordingFrame : public IUndoRefresh
{
public:
    struct Call {
        QString what; // "change", "modify" or "rebuild"
        UndoObjectKind kind;
        void *object;
        bool operator==(const Call &other) const
        {
            return what == other.what && kind == other.kind && object == other.object;
        }
    };

    void RefreshAfterChange(UndoObjectKind kind, void *object) override
    {
        calls.push_back({QStringLiteral("change"), kind, object});
    }
    void RefreshAfterModify(UndoObjectKind kind) override
    {
        calls.push_back({QStringLiteral("modify"), kind, nullptr});
    }
    void RefreshAfterRebuild(UndoObjectKind kind) override
    {
        calls.push_back({QStringLiteral("rebuild"), kind, nullptr});
    }

    std::vector<Call> calls;
};

// What the main frame does with a new step.
inline bool PushUndo(CUndoHistory &history, std::unique_ptr<CUndoStep> step)
{
    return history.Do(std::move(step));
}
