/*
 * Lowers the process's soft file size limit and puts the saved limit and signal handler back once,
 * on Free or destruction.
 */
#include "full_disk.h"

#include <csignal>

namespace orvane::test_support {

TFullDisk::TFullDisk(rlim_t room) {
    if (getrlimit(RLIMIT_FSIZE, &FOld) != 0)
        return;
    // Ignored before the limit drops, since SIGXFSZ ends the process by default.
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = FOld;
    small.rlim_cur = room;
    FFull = setrlimit(RLIMIT_FSIZE, &small) == 0;
    if (!FFull)
        std::signal(SIGXFSZ, FOldHandler);
}

TFullDisk::~TFullDisk() {
    Free();
}

void TFullDisk::Free() {
    if (!FFull)
        return;
    setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
    FFull = false;
}

} // namespace orvane::test_support
