/*
 * Forks a child that opens and changes the file, then reports through a pipe with one byte. The
 * constructor waits for that byte and ends the child if it does not come, so a positive FChild
 * afterwards means the change was saved.
 */
#include "held_file.h"

#include "database/data_module.h"
#include "model/core/tournament.h"
#include "model/events/event.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orvane::test_support {

THeldInChild::THeldInChild(const QString& fileName) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    FChild = fork();
    if (FChild == 0) {
        close(fds[0]);
        try {
            TTournament t;
            Tdm dm(t);
            dm.Open(fileName);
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
    // With the parent's write end closed, a child that dies early ends the pipe, and the read
    // gives 0 instead of waiting out the 20 seconds.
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

void THeldInChild::Release() {
    if (FChild > 0) {
        kill(FChild, SIGKILL);
        // Reaps the child, so it is gone once Release returns.
        waitpid(FChild, nullptr, 0);
    }
    FChild = -1;
}

}  // namespace orvane::test_support
