#pragma once

#include <QString>

#include <chrono>
#include <functional>

// What a library save holds from its check of the file on disk to the
// replace, so that the saves of two copies of the editor take turns: the
// second waits for the first to put its file in place, then finds it.
//
// It is flock(2) on a descriptor of the folder the file is in. The kernel
// holds it with the open descriptor, not with anything on disk: it ends with
// the descriptor, at the end of the save or of the process, however that
// ends (SIGKILL included), and nothing is ever created in the folder. A
// lock file would stay behind after a crash, and a lock on the file itself
// would sit on the old file that the replace takes away. flock locks an
// open descriptor, not a process, so two saves of one process take turns
// too. Only copies of this editor take it: another program may still write
// the file between the check and the replace.
class CSaveLock
{
public:
    enum class Taken {
        Yes,
        Busy,        // another save held it for all of the wait
        Unavailable, // the folder cannot be locked (not readable, no flock there)
    };

    // The lock of the folder of target, whose place a save is about to
    // take, with symbolic links followed, so that two paths to one file share
    // it. Nothing is looked at before the first Take.
    explicit CSaveLock(const QString &target);
    ~CSaveLock();
    CSaveLock(const CSaveLock &) = delete;
    CSaveLock &operator=(const CSaveLock &) = delete;

    // Takes the lock at once when it is free; otherwise tries again, more
    // and more seldom, until wait has passed. busy is called once, when the
    // first try finds another save holding it.
    Taken Take(std::chrono::milliseconds wait, const std::function<void()> &busy = {});
    void Release();

private:
    bool TryOnce(Taken &taken);

    QString m_target;
    int m_descriptor = -1;
    bool m_held = false;
};
