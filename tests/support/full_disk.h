// A full disk for the tests of failed writes: while a TFullDisk is alive, no file of this process
// grows past a few kilobytes (a limit on the size of the files it writes, with the signal of going
// past it ignored), so that every write beyond fails as it fails on a full disk, and the code under
// test meets the error where it really writes. Files already larger can still be read.
#pragma once

#include <sys/resource.h>

namespace orvane::test_support {

class TFullDisk {
public:
    static constexpr rlim_t Room = 4096;
    // room: how far into a file writes still go (a disk that takes what fits in the room files already
    // have, but none of them growing past it, with room the size of the largest).
    explicit TFullDisk(rlim_t room = Room);
    ~TFullDisk();
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;
    // Whether the limit is in force (setting it can fail where the process may not lower it).
    bool Full() const { return FFull; }
    // Lifts the limit before the end of the scope.
    void Free();

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
    bool FFull = false;
};

} // namespace orvane::test_support
