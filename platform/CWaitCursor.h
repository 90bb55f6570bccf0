#pragma once

// Shows the wait cursor for its lifetime. Nested ones stack, so the normal
// cursor comes back when the outermost ends.
class CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor &) = delete;
    CWaitCursor &operator=(const CWaitCursor &) = delete;
};
