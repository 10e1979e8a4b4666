/*
 * Makes the process ignore SIGXFSZ, so oversize writes fail instead.
 */
#include "system/processSignals.h"

#include <csignal>

namespace processSignals {

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace processSignals
