#pragma once

#include <thread>

// Before the first window can show any text, the font configuration has to be
// read: one of the largest single costs of the first window, and it needs
// nothing from the toolkit. The warm-up reads it on a thread of its own,
// started before the QApplication so that both load side by side; the
// toolkit's font database then finds it read, or waits for it as it would
// have waited anyway.
class CFontWarmUp
{
public:
    CFontWarmUp();
    // Waits for the thread.
    ~CFontWarmUp();

    CFontWarmUp(const CFontWarmUp &) = delete;
    CFontWarmUp &operator=(const CFontWarmUp &) = delete;

    // Returns once the configuration is read; at once when it already is.
    void Wait();

private:
    std::thread m_thread;
};
