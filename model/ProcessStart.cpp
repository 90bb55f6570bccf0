/*
 * Ignores SIGXFSZ so that oversized writes fail instead of killing.
 */
#include "model/ProcessStart.h"

#include <csignal>

void ProcessStart::Prepare()
{
    std::signal(SIGXFSZ, SIG_IGN);
}
