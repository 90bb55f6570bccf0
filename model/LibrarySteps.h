#pragma once

#include "model/UndoTypes.h"

#include <functional>
#include <memory>

class CSLibrary;
class CUndoStep;

// The undo steps of the "Device Properties" form on a whole device library,
// built from the model alone: the form only reads its controls and hands the
// step to the frame.
namespace LibrarySteps
{

// A change of the library's settings: a copy of them (CSLibrary::CloneSettings)
// changed by change, which the library takes over (operation Modified, or
// ModifiedRebuild for what rebuilds the tree: code notation, outputs, inputs).
std::unique_ptr<CUndoStep> ChangeSettings(CSLibrary &library, UndoOperation operation,
                                          const std::function<void(CSLibrary &)> &change);

// "Clone Output 1" for output `output` (1 or more) of the function list:
// the library's functions of output 1 (of "Common/All" for output 1: its
// per-output standard functions and inputs) copied into that output; with
// shift the source is output 2, or all of "Common/All" for output 1. Run
// again, it replaces the copies it made before rather than add more. The step
// replaces the library by an edited copy of it, and is made even when nothing
// was copied. None for output 0.
std::unique_ptr<CUndoStep> CloneOutput(CSLibrary &library, int output, bool shift);

} // namespace LibrarySteps
