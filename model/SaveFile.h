#pragma once

#include <QString>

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

// Asked once the temporary file holds every byte, just before it takes its
// target's place: false keeps the target as it is, with the reason (if any)
// in error.
using BeforeReplace = std::function<bool(QString *error)>;

// Writes out what the file still buffers, checks every write made, and puts
// the file in its target's place; after any failure, or when beforeReplace
// declines, the temporary file is removed instead.
bool Commit(QSaveFile &file, QString *error = nullptr, const BeforeReplace &beforeReplace = {});

// Open, write, commit. write returns false when a write failed.
bool Replace(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error = nullptr);

// Where a test stands in for another program writing the target: called
// with the target's path once the temporary file is whole, before anything
// is asked of it, and again once the file is in place. Tests only.
struct ReplaceSeam {
    std::function<void(const QString &target)> beforeReplace;
    std::function<void(const QString &target)> afterReplace;
};
// Installs seam and returns the one it replaces.
ReplaceSeam SetReplaceSeam(ReplaceSeam seam);

} // namespace SaveFile
