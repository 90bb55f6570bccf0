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

// Opens the temporary file beside file's target.
bool Open(QSaveFile &file, QString *error = nullptr);

// All of data, however many writes it takes; false when one fails, the
// reason then being the device's error text.
bool WriteAll(QIODevice &device, const char *data, qint64 size);
bool WriteAll(QIODevice &device, const QByteArray &bytes);

// Writes out what the file still buffers, checks every write made, and puts
// the file in its target's place; after any failure the temporary file is
// removed instead.
bool Commit(QSaveFile &file, QString *error = nullptr);

// Open, write, commit. write returns false when a write failed.
bool Replace(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error = nullptr);

} // namespace SaveFile
