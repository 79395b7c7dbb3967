// A failing disk for the tests of failed writes: while a TFailingDisk is alive, no file SQLite writes
// for this process is written past a few kilobytes; every write beyond fails as a failing disk (or
// network folder) fails it, with an I/O error (EIO), so that the code under test meets SQLite's "disk
// I/O error" where it really writes. Reads, and writes within the first kilobytes, go through.
// The failure is made in SQLite's file layer: a layer over the system's that InstallLayer makes
// SQLite's default. A connection keeps the layer it was opened with, so the layer is installed before
// the file under test is opened (it stays installed, passing everything through while no
// TFailingDisk is alive).
#pragma once

#include <cstdint>

namespace orvane::test_support {

class TFailingDisk {
public:
    static constexpr std::int64_t Room = 4096;
    // room: how far into a file writes still go.
    explicit TFailingDisk(std::int64_t room = Room);
    ~TFailingDisk();
    TFailingDisk(const TFailingDisk&) = delete;
    TFailingDisk& operator=(const TFailingDisk&) = delete;
    // Makes the layer SQLite's default, once; true when it is (the connections opened from now on
    // go through it).
    static bool InstallLayer();
    // Whether the writes fail (the layer is installed).
    bool Failing() const { return FFailing; }
    // Lets the writes through again before the end of the scope.
    void Free();

private:
    bool FFailing = false;
};

} // namespace orvane::test_support
