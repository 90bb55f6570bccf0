#include "model/CSaveLock.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace
{

// The pauses between tries while another save holds the lock: short at
// first, since a save's check and replace take some tens of milliseconds,
// and never so long that the wait outlasts the holder by much.
constexpr std::chrono::milliseconds kFirstPause{1};
constexpr std::chrono::milliseconds kLongestPause{20};

} // namespace

CSaveLock::CSaveLock(const QString &target) : m_target(target) {}

CSaveLock::~CSaveLock()
{
    // Closing the descriptor gives the lock back.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool CSaveLock::TryOnce(Taken &taken)
{
    for (;;) {
        if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
            m_held = true;
            taken = Taken::Yes;
            return true;
        }
        if (errno == EINTR)
            continue;
        if (errno == EWOULDBLOCK)
            return false;
        // A file system without flock (some network ones refuse it on a
        // folder) cannot take turns this way.
        taken = Taken::Unavailable;
        return true;
    }
}

CSaveLock::Taken CSaveLock::Take(std::chrono::milliseconds wait, const std::function<void()> &busy)
{
    if (m_held)
        return Taken::Yes;
    if (m_descriptor < 0) {
        const QString resolved = QFileInfo(m_target).canonicalFilePath();
        const QString folder = QFileInfo(resolved.isEmpty() ? m_target : resolved).absolutePath();
        // Reading the folder is all flock asks; a folder that may be written
        // but not read is saved into as it was before there was a lock.
        m_descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_descriptor < 0)
            return Taken::Unavailable;
    }
    Taken taken = Taken::Busy;
    if (TryOnce(taken))
        return taken;
    if (busy)
        busy();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::chrono::milliseconds pause = kFirstPause;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            return Taken::Busy;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, deadline - now));
        if (TryOnce(taken))
            return taken;
        pause = std::min(pause * 2, kLongestPause);
    }
}

void CSaveLock::Release()
{
    if (m_held)
        ::flock(m_descriptor, LOCK_UN);
    m_held = false;
}
