#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

// A library file is a regular file. Anything else at its path (a folder, a
// named pipe, a device, a socket) is refused by its kind before anything is
// read or written: a named pipe without a writer would hold the window in
// its open() for as long as no one writes to it.
class CRegularFile
{
public:
    enum class Opened {
        Yes,
        Missing,    // no file at the path
        NotRegular, // something other than a regular file is there
        Failed,     // the system's reason is in Error()
    };

    // The most a reader takes of a file the program keeps beside itself:
    // the settings, the pane layout, the command bars' profile. Each is
    // written a few KB long, so a larger file is none of them, and reading
    // it whole would hold the window, and its memory, for as long as that
    // takes. A thousand times any of them still reads in a moment.
    static constexpr qint64 KeptFileLimit = qint64(1) << 20;

    CRegularFile() = default;
    ~CRegularFile();
    CRegularFile(const CRegularFile &) = delete;
    CRegularFile &operator=(const CRegularFile &) = delete;

    // Opens path for reading without ever waiting; the descriptor is closed
    // with this object unless it is released.
    Opened OpenForReading(const QString &path);
    int Descriptor() const { return m_descriptor; }
    // The descriptor, which the caller now closes.
    int Release();
    // The open file's status, as it was when it was opened.
    const struct stat &Status() const { return m_status; }
    // Why the open failed.
    const QString &Error() const { return m_error; }

    // What ReadWhole found at a path.
    struct Contents {
        enum class Found {
            Whole,    // bytes hold every byte of the file
            Missing,  // no file at the path
            Unusable, // something is there that was not read; reason says why
        };
        Found found = Found::Missing;
        QByteArray bytes;
        QString reason;
    };
    // Every byte of the regular file at path when it holds at most limit
    // bytes. A larger file is not read at all: its size is known before its
    // first byte is. For the files the program keeps beside itself, which a
    // missing or unusable one leaves at their defaults; their writers keep
    // an unusable one as it is.
    static Contents ReadWhole(const QString &path, qint64 limit);
    // Why a file of size bytes is not read by a reader that takes at most
    // limit.
    static QString TooLarge(qint64 size, qint64 limit);
    // Why a file that would be written size bytes long is not written when
    // its reader takes at most limit: from the next start on it would not
    // be read at all.
    static QString TooLargeToWrite(qint64 size, qint64 limit);

    // The status of the file at path, looked at without opening it; the
    // reason (when it is not Yes) goes to error.
    static Opened Look(const QString &path, struct stat &status, QString *error);
    // False, with the reason, when something other than a regular file is at
    // path: a save must not take its place. No file there is fine.
    static bool MayReplace(const QString &path, QString *error);
    // Why a file of this mode is refused ("It is a named pipe, not a regular
    // file."); empty for a regular file.
    static QString Refusal(mode_t mode);
    // The system's text for an errno value.
    static QString SystemReason(int error);

private:
    void Close();
    Opened Fail(Opened result, const QString &reason);

    int m_descriptor = -1;
    struct stat m_status {
    };
    QString m_error;
};
