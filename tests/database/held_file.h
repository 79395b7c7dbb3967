// A tournament file held open by another process, as a second copy of the program holds it: a forked
// child opens the file in the data module (which locks it), commits one change ("Held", a new event)
// and waits until the test ends it. The child only ever runs the data module and ends with _exit.
#pragma once

#include "database/data_module.h"

#include <QString>

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::test_support {

class THeldInChild {
public:
    explicit THeldInChild(const QString& FileName) {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        FChild = fork();
        if (FChild == 0) {
            close(fds[0]);
            try {
                TTournament t;
                Tdm dm(t);
                dm.Open(FileName);
                dm.ConnectDB();
                TEvent* e = t.Events().Add();
                e->SetName(QStringLiteral("Held"));
                e->Save();
                const char open = 'o';
                if (write(fds[1], &open, 1) != 1)
                    _exit(3);
                // Ended by the test long before; bounded all the same.
                sleep(60);
            } catch (...) {
                _exit(2);
            }
            _exit(0);
        }
        close(fds[1]);
        if (FChild < 0) {
            close(fds[0]);
            return;
        }
        pollfd p{fds[0], POLLIN, 0};
        char open = 0;
        const bool ready = poll(&p, 1, 20000) > 0 && read(fds[0], &open, 1) == 1;
        close(fds[0]);
        if (!ready)
            Release();
    }
    ~THeldInChild() { Release(); }
    THeldInChild(const THeldInChild&) = delete;
    THeldInChild& operator=(const THeldInChild&) = delete;

    // Whether the child holds the file now.
    bool Holding() const { return FChild > 0; }
    // Ends the child (SIGKILL, as a crash would), which lets go of the file.
    void Release() {
        if (FChild > 0) {
            kill(FChild, SIGKILL);
            waitpid(FChild, nullptr, 0);
        }
        FChild = -1;
    }

private:
    pid_t FChild = -1;
};

}  // namespace orvane::test_support
