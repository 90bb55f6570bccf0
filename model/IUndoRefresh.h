#pragma once

#include "model/UndoTypes.h"

// The views an undo step refreshes after it has been redone or undone. The
// main frame implements it; tests record the calls.
class IUndoRefresh
{
public:
    virtual ~IUndoRefresh() = default;

    // After IR functions were added, deleted or replaced. object is the
    // step's first object as it is now in the model (for IR functions the
    // record in its library), or null when it is no longer there.
    virtual void RefreshAfterChange(UndoObjectKind kind, void *object) = 0;
    // After objects took other contents, also by whole snapshot.
    virtual void RefreshAfterModify(UndoObjectKind kind) = 0;
    // After a change that rebuilds the object's level of the catalog tree.
    virtual void RefreshAfterRebuild(UndoObjectKind kind) = 0;
};
