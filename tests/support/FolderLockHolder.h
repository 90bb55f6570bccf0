#pragma once

#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// Another process that holds the lock a library save takes (flock on the
// folder's descriptor) until it is killed, as a copy of the editor stopped
// in the middle of its save would. The child makes only system calls, as a
// child of a process with threads must.
class FolderLockHolder
{
public:
    explicit FolderLockHolder(const QString &folder)
    {
        const QByteArray path = QFile::encodeName(folder);
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            const int descriptor = ::open(path.constData(), O_RDONLY | O_DIRECTORY);
            if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0)
                ::_exit(1);
            const char held = 'h';
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        if (m_child > 0) {
            // Bounded: a child that cannot take the lock ends the test, not
            // the run.
            pollfd wait{ready[0], POLLIN, 0};
            char held = 0;
            m_holds = ::poll(&wait, 1, 10000) == 1 && ::read(ready[0], &held, 1) == 1 && held == 'h';
        }
        ::close(ready[0]);
    }
    ~FolderLockHolder() { Kill(); }
    FolderLockHolder(const FolderLockHolder &) = delete;
    FolderLockHolder &operator=(const FolderLockHolder &) = delete;

    bool Holds() const { return m_holds; }

    // SIGKILL, which leaves the child no way to give anything back itself;
    // returns once it is gone.
    void Kill()
    {
        if (m_child <= 0)
            return;
        ::kill(m_child, SIGKILL);
        int status = 0;
        ::waitpid(m_child, &status, 0);
        m_child = -1;
        m_holds = false;
    }

private:
    pid_t m_child = -1;
    bool m_holds = false;
};
