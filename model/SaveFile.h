#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QByteArray;
class QIODevice;
class QSaveFile;

// Every file the user relies on is replaced whole: the new content goes to
// a temporary file beside the old one, which takes the old one's place only
// once every byte of it is known to be on disk. On any failure the old file
// stays byte for byte and error (when given) receives the system's reason.
// Plain Qt Core, so that the model, the platform layer and the shell all
// write their files this one way.
namespace SaveFile
{

// Opens the temporary file beside file's target; false when something
// other than a regular file is there.
bool Open(QSaveFile &file, QString *error = nullptr);

// All of data, however many writes it takes; false when one fails, the
// reason then being the device's error text.
bool WriteAll(QIODevice &device, const char *data, qint64 size);
bool WriteAll(QIODevice &device, const QByteArray &bytes);

// How long a save waits for another save of this program to put its file in
// place, at most, before it gives up and keeps the file as it is: a few
// seconds, as the window waits with it.
constexpr std::chrono::milliseconds kLockWait{3000};

// What a save's check makes of the file it is about to replace.
enum class Verdict {
    Replace, // nothing of anyone's is lost: the new file takes its place
    Refuse,  // the old file stays; the reason says why
    Ask,     // the user decides, by ask
};

// The check of a file just before a save replaces it. compare runs with the
// target's folder locked against the other saves of this program (one copy's
// check and replace never come between another's) and says what to do. Ask
// gives the lock back while the user is asked, so that no other save waits
// on the user; after a yes the file is replaced if it is still as it was
// when asked, and compared again otherwise. With no compare nothing is
// checked or locked.
struct ReplaceCheck {
    std::function<Verdict(QString *reason)> compare;
    // False keeps the old file, with the reason (if any) in reason.
    std::function<bool(QString *reason)> ask;
};

// Writes out what the file still buffers, checks every write made, and puts
// the file in its target's place; after any failure, when the check
// declines, or when another save of this program holds the target's folder
// for longer than kLockWait, the temporary file is removed instead.
bool Commit(QSaveFile &file, QString *error = nullptr, const ReplaceCheck &check = {});

// Open, write, commit. write returns false when a write failed.
bool Replace(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error = nullptr);

// Replace with bytes, for a file the program keeps beside itself: bytes
// longer than its readers take (CRegularFile::KeptFileLimit) are refused
// with the reason, as the next start would not read them, and the old file
// stays.
bool ReplaceKept(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Where a test stands in for another program writing the target: called
// with the target's path once the temporary file is whole, before the lock
// is taken or anything is asked of it, and again once the file is in place
// and the lock given back. Tests only.
struct ReplaceSeam {
    std::function<void(const QString &target)> beforeReplace;
    std::function<void(const QString &target)> afterReplace;
};
// Installs seam and returns the one it replaces.
ReplaceSeam SetReplaceSeam(ReplaceSeam seam);

// How a checked save takes the lock, in tests: how long it waits, and a call
// (on the saving thread) when its first try finds another save holding it.
struct LockSeam {
    std::chrono::milliseconds wait = kLockWait;
    std::function<void(const QString &target)> busy;
};
LockSeam SetLockSeam(LockSeam seam);

} // namespace SaveFile
