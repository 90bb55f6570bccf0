#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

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

    // Every byte of the regular file at path; nothing when no regular file
    // is there or it cannot be read. For the files the program keeps beside
    // itself, which a missing or foreign one leaves at their defaults.
    static std::optional<QByteArray> ReadWhole(const QString &path);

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
