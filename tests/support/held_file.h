// A tournament file held open by another process, as a second copy of the program holds it: a forked
// child opens the file in the data module (which locks it), commits one change ("Held", a new event)
// and waits until the test ends it. The child only ever runs the data module and ends with _exit.
#pragma once

#include <QString>

#include <sys/types.h>

namespace orvane::test_support {

class THeldInChild {
public:
    explicit THeldInChild(const QString& fileName);
    ~THeldInChild() { Release(); }
    THeldInChild(const THeldInChild&) = delete;
    THeldInChild& operator=(const THeldInChild&) = delete;

    // Whether the child holds the file now.
    bool Holding() const { return FChild > 0; }
    // Ends the child (SIGKILL, as a crash would), which lets go of the file.
    void Release();

private:
    pid_t FChild = -1;
};

}  // namespace orvane::test_support
