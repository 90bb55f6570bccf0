#pragma once

#include "platform/CProfileLines.h"

#include <QString>

#include <optional>

// A settings file with the semantics of the classic private-profile calls:
// "[section]" headers, "key=value" lines, names compared without regard to
// case, every value stored as text and integers written in decimal. Each call
// reads or rewrites the file at once, so two objects on one path always agree,
// except while a Batch holds one object's writes.
//
// Unlike QSettings' ini format nothing is escaped or split: a value such as
// "C:/My Files/a, b=c;d" is written as it is and read back unchanged. Values
// with blanks at either end, or wrapped in a pair of quotes, are written inside
// one more pair of double quotes, which the reader removes again.
//
// A rewrite changes only the lines of the keys it writes: every other line,
// the user's own sections among them, keeps its bytes (see CProfileLines).
class CProfileFile
{
public:
    // Like the fixed buffer the classic call is given: at most 255 characters.
    static constexpr int DefaultBufferSize = 256;

    explicit CProfileFile(QString path);

    const QString &Path() const { return m_path; }

    // The text of the key, or def when the key is missing; either is cut to
    // bufferSize - 1 characters.
    QString GetString(const QString &section, const QString &key, const QString &def = QString(),
                      int bufferSize = DefaultBufferSize) const;
    // The leading signed decimal number of the value; def when the key is
    // missing or its value is empty.
    int GetInt(const QString &section, const QString &key, int def) const;

    // Replaces the key's value in place (a line that already holds it stays
    // as it is), or adds the key at the end of its section, or adds the
    // section at the end of the file. False when the file cannot be written,
    // when it would grow past what a start reads (CRegularFile::KeptFileLimit),
    // or when a name or the value cannot be stored in it, which leaves the
    // key as it was; error (when given) then says why, naming the key. A file
    // that is there but cannot be read (it is larger than any this program
    // writes, say) reads as no file and is never written over.
    bool WriteString(const QString &section, const QString &key, const QString &value,
                     QString *error = nullptr);
    bool WriteInt(const QString &section, const QString &key, int value, QString *error = nullptr);

    // Whether the file holds value as the value of a key, to read back as it
    // is: each value is kept on one line, which a carriage return or a line
    // feed would end, and the file's text is UTF-8, in which half of a
    // surrogate pair alone has no form. When it does not, error (when given)
    // names the first such character and its position, for the box the user
    // sees. The writer refuses exactly these values, so a form that asks here
    // keeps no text the file would refuse at the close.
    static bool CheckValue(const QString &value, QString *error = nullptr);

    // Holds the file's lines in memory from its creation until Commit(), so
    // that many keys cost one read of the file, and their writes one rewrite,
    // instead of one each. The file then holds exactly what the same writes
    // made one at a time would have left; reads through this object already
    // see them, other objects on the path once they are committed. A batch
    // inside another leaves the writes to the outer one; one that ends
    // uncommitted commits then.
    class Batch
    {
    public:
        explicit Batch(CProfileFile &file);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

        // Rewrites the file when a write is held; false when it cannot be
        // written, or would grow past what a start reads, which leaves the
        // old file byte for byte, and error (when given) then says why.
        bool Commit(QString *error = nullptr);

    private:
        CProfileFile *m_file; // null once committed, or when an outer batch commits
    };

    // The leading signed decimal number of a text, with the classic wrap
    // around at 32 bits; 0 when the text starts with no number.
    static int ParseInt(const QString &text);

private:
    // The file's lines; none when it is missing or cannot be read, and then
    // unread (when given) says why, or stays empty for a missing file.
    CProfileLines ReadLines(QString *unread = nullptr) const;
    bool WriteLines(const CProfileLines &lines, QString *error = nullptr) const;

    QString m_path;
    // The lines as a batch has left them, whether it changed them, and why
    // the file was not read when it was not.
    std::optional<CProfileLines> m_heldLines;
    bool m_heldChanged = false;
    QString m_heldUnread;
};
