#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A named pipe at a path, and a writer that comes to it only when whatever
// a test runs meanwhile still waits on it after a bound: a program that
// waits for the pipe's writer lets the test end and fail rather than hang.
class NamedPipe
{
public:
    explicit NamedPipe(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
    }
    ~NamedPipe() { ::unlink(m_path.constData()); }
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool Made() const { return m_made; }
    // True when the pipe is still one (nothing replaced it).
    bool StillAPipe() const
    {
        struct stat status{};
        return ::lstat(m_path.constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    }

    // Runs run; true when it came back without the pipe's writer. Whenever
    // it runs on for another bound, a writer comes and goes at once, with
    // nothing written.
    template <typename Run>
    bool ReturnsUnaided(Run run, std::chrono::seconds bound = std::chrono::seconds(5))
    {
        std::mutex mutex;
        std::condition_variable returned;
        bool done = false, aided = false;
        std::thread writer([&] {
            std::unique_lock lock(mutex);
            while (!returned.wait_for(lock, bound, [&] { return done; })) {
                // Both ends at once never wait; a reader waiting in its
                // open() goes on, and meets the end of the pipe once this
                // one closes.
                const int descriptor = ::open(m_path.constData(), O_RDWR | O_NONBLOCK);
                if (descriptor >= 0) {
                    aided = true;
                    ::close(descriptor);
                }
            }
        });
        run();
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        returned.notify_all();
        writer.join();
        return !aided;
    }

private:
    QByteArray m_path;
    bool m_made = false;
};
