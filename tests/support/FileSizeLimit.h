#pragma once

#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/resource.h>

// Makes every write past size bytes fail, as a full disk would, for its
// lifetime. The signal such a write raises is left as the process has it:
// the test main starts the process as the program's main does, which makes
// the write report the failure instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t size)
    {
        m_set = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        rlimit limited = m_saved;
        limited.rlim_cur = size;
        m_set = m_set && setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_saved);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool IsSet() const { return m_set; }
    // What the system says of a write past the limit, the reason a failed
    // save gives.
    static QString Reason() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }

private:
    rlimit m_saved{};
    bool m_set = false;
};
