#pragma once

// What every process that runs this code does before anything else: the
// program as the first statement of its main, each test program likewise,
// so that the tests meet the program's conditions.
namespace ProcessStart
{

// A write past the process's file-size limit (RLIMIT_FSIZE) then fails
// with EFBIG, which every write of the program checks and reports, keeping
// the old file and the edits not yet saved. Left at its default, the signal
// such a write raises (SIGXFSZ) ends the process on the spot and every
// unsaved edit with it.
void Prepare();

} // namespace ProcessStart
