#pragma once

#include "model/CCatalogFile.h"
#include "model/CFileStamp.h"
#include "model/CSLibraryManager.h"
#include "model/SaveFile.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Library saves that take their turns in a test: a lock seam of its own for
// the test's length, and another copy's save held in its turn.

// How library saves take their turns, for the length of a test.
class LockSeamFor
{
public:
    explicit LockSeamFor(SaveFile::LockSeam seam) : m_saved(SaveFile::SetLockSeam(std::move(seam))) {}
    ~LockSeamFor() { SaveFile::SetLockSeam(std::move(m_saved)); }
    LockSeamFor(const LockSeamFor &) = delete;
    LockSeamFor &operator=(const LockSeamFor &) = delete;

private:
    SaveFile::LockSeam m_saved;
};

// Another copy's save of a catalog to one file, on a thread of its own: the
// model's save route with a window's check against the stamp of the file as
// that copy read it. Once its check has found the file as read, it holds
// there (its turn taken, just before its replace) until another save is seen
// waiting for its turn, or has ended without waiting.
class HeldSave
{
public:
    HeldSave(CSLibraryManager &catalog, const QString &path, const CFileStamp &stamp)
    {
        m_thread = std::thread([this, &catalog, path, stamp] {
            SaveFile::ReplaceCheck check;
            check.compare = [&](QString *) {
                const bool same = stamp.CompareWithDisk().disk == CFileStamp::Disk::Same;
                std::unique_lock lock(m_mutex);
                m_comparedSame = same;
                m_holding = true;
                m_changed.notify_all();
                m_changed.wait_for(lock, kBound, [&] { return m_otherWaits || m_otherEnded; });
                return same ? SaveFile::Verdict::Replace : SaveFile::Verdict::Refuse;
            };
            const bool saved = CCatalogFile().Save(catalog, path, nullptr, check);
            const std::lock_guard lock(m_mutex);
            m_saved = saved;
        });
    }
    ~HeldSave() { Finish(); }
    HeldSave(const HeldSave &) = delete;
    HeldSave &operator=(const HeldSave &) = delete;

    bool WaitUntilHolding()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kBound, [&] { return m_holding; });
    }
    // Called by the other save when its first try finds the turn taken.
    void OtherWaits()
    {
        const std::lock_guard lock(m_mutex);
        m_otherWaits = true;
        m_changed.notify_all();
    }
    // Once the other save has ended: true when this one found the file as
    // read and put its own in place.
    bool Finish()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_otherEnded = true;
            m_changed.notify_all();
        }
        if (m_thread.joinable())
            m_thread.join();
        return m_comparedSame && m_saved;
    }
    bool OtherWaited() const { return m_otherWaits; }

private:
    // Only a fault waits this long.
    static constexpr std::chrono::seconds kBound{20};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false, m_otherWaits = false, m_otherEnded = false;
    bool m_comparedSame = false, m_saved = false;
    std::thread m_thread;
};
