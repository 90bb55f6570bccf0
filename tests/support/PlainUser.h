#pragma once

#include <QFile>
#include <QString>

#include <sys/fsuid.h>
#include <unistd.h>

// The calling thread's file accesses made as a user without the
// superuser's right to read and write any file, for the object's lifetime,
// so that a file's mode counts even when the tests run as root. Only the
// thread's file-system user id changes; run by another user, nothing does.
class PlainUser
{
public:
    static constexpr uid_t kId = 65534; // nobody's

    // Gives path to the user a PlainUser makes file accesses as, before one
    // is made: run as root, the user's own mode bits are then the ones that
    // count.
    static bool Own(const QString &path)
    {
        return ::geteuid() != 0 || ::chown(QFile::encodeName(path).constData(), kId, gid_t(-1)) == 0;
    }

    PlainUser()
    {
        if (::geteuid() != 0)
            return;
        m_saved = uid_t(::setfsuid(kId));
        m_switched = true;
        // setfsuid() tells no failure; asked for an id it cannot take, it
        // gives the one in force.
        m_holds = uid_t(::setfsuid(uid_t(-1))) == kId;
    }
    ~PlainUser()
    {
        if (m_switched)
            ::setfsuid(m_saved);
    }
    PlainUser(const PlainUser &) = delete;
    PlainUser &operator=(const PlainUser &) = delete;

    // False when the process runs as root and may not give up its rights
    // for file accesses: a file's mode then counts for nothing.
    bool Holds() const { return m_holds; }

private:
    uid_t m_saved = 0;
    bool m_switched = false;
    bool m_holds = true;
};
