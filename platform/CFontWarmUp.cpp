#include "platform/CFontWarmUp.h"

#include <fontconfig/fontconfig.h>

// The configuration read becomes the library's current one, which the
// toolkit's font database takes when it first needs it; the library makes it
// current once even when two threads read it at the same time.
CFontWarmUp::CFontWarmUp() : m_thread([] { FcInit(); }) {}

CFontWarmUp::~CFontWarmUp()
{
    Wait();
}

void CFontWarmUp::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
