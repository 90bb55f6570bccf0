#include "platform/CSettingsGroup.h"

#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <optional>
#include <utility>

namespace
{

// The one mark a settings object reads past at the start of a file.
constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

using Values = QMap<QString, QVariant>;

bool Fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// A settings object reads bytes from a scratch file that holds them and
// nothing else.
bool Put(const QString &path, const QByteArray &bytes, QString *error)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    return Fail(error, file.errorString());
}

QByteArray Take(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys a settings object reads from a file, in the group and outside it.
struct Keys {
    bool profile = false; // whether the file reads as a profile at all
    Values group;
    Values others;
};

Keys ReadKeys(const QString &path, const QString &group)
{
    const QSettings settings(path, QSettings::IniFormat);
    const QStringList names = settings.allKeys();
    Keys keys;
    // A byte-order mark, or a note that starts with "#", is a format error
    // to the settings object, though it reads every key of the file: a file
    // is a profile when a key is read from it, or when nothing in it is
    // wrong (no file, an empty one, notes alone).
    keys.profile = !names.isEmpty() || settings.status() == QSettings::NoError;
    const QString prefix = group + u'/';
    for (const QString &name : names) {
        // A line "=value" reads as a key without a name, which no settings
        // object can ask for or write.
        if (!name.isEmpty())
            (name.startsWith(prefix) ? keys.group : keys.others).insert(name, settings.value(name));
    }
    return keys;
}

// The lines of a file, each with its break, ended where a settings object
// ends them: at a line feed, a carriage return or the two together.
QList<QByteArray> Lines(QByteArrayView bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        if (end < bytes.size())
            end += bytes.sliced(end).startsWith("\r\n") ? 2 : 1;
        lines.append(bytes.sliced(start, end - start).toByteArray());
        start = end;
    }
    return lines;
}

bool IsBlank(const QByteArray &line)
{
    return line.trimmed().isEmpty();
}

// The name in a section's header, as it is written; nothing for a line that
// is no header.
std::optional<QByteArray> HeaderName(const QByteArray &line)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(']');
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// old with the group's sections left out, and text where the first of them
// was, or at the end after a blank line. The blank lines that end a section
// of the group still part it from the next one.
QByteArray Splice(const QByteArray &old, const QString &group, const QByteArray &text)
{
    const QByteArray name = group.toUtf8();
    const qsizetype marks = old.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    QByteArray spliced = old.first(marks);
    bool inGroup = false;
    bool placed = false;
    QByteArray blanks; // the blank lines last seen in a section of the group
    for (const QByteArray &line : Lines(QByteArrayView(old).sliced(marks))) {
        if (const std::optional<QByteArray> header = HeaderName(line)) {
            spliced += std::exchange(blanks, QByteArray());
            inGroup = *header == name;
            if (inGroup && !std::exchange(placed, true))
                spliced += text;
            if (!inGroup)
                spliced += line;
        } else if (!inGroup) {
            spliced += line;
        } else if (IsBlank(line)) {
            blanks += line;
        } else {
            blanks.clear();
        }
    }
    spliced += blanks;
    if (placed || text.isEmpty())
        return spliced;
    const QList<QByteArray> kept = Lines(QByteArrayView(spliced).sliced(marks));
    if (!kept.isEmpty()) {
        if (!kept.back().endsWith('\n') && !kept.back().endsWith('\r'))
            spliced += '\n';
        if (!IsBlank(kept.back()))
            spliced += '\n';
    }
    return spliced + text;
}

} // namespace

std::optional<QByteArray> CSettingsGroup::Rewrite(const QByteArray &old, const QString &group,
                                                  const Fill &fill, QString *error)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        Fail(error, QStringLiteral("No scratch folder could be made for it: ") + scratch.errorString());
        return std::nullopt;
    }
    const QString groupPath = scratch.filePath(QStringLiteral("group.conf"));
    const QString oldPath = scratch.filePath(QStringLiteral("old.conf"));
    const QString splicedPath = scratch.filePath(QStringLiteral("spliced.conf"));
    const QString couldNotWrite = QStringLiteral("The file could not be written.");

    // The group alone, as a settings object writes it. The object has read
    // nothing, so its status is the write's own.
    {
        QSettings settings(groupPath, QSettings::IniFormat);
        settings.beginGroup(group);
        fill(settings);
        settings.endGroup();
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            Fail(error, couldNotWrite);
            return std::nullopt;
        }
    }
    const QByteArray text = Take(groupPath);
    if (!Put(oldPath, old, error))
        return std::nullopt;
    const Keys before = ReadKeys(oldPath, group);
    if (!before.profile)
        return text;

    // Kept line by line when a settings object reads the result as the old
    // file with the group written.
    const QByteArray spliced = Splice(old, group, text);
    if (!Put(splicedPath, spliced, error))
        return std::nullopt;
    const Keys after = ReadKeys(splicedPath, group);
    if (after.others == before.others && after.group == ReadKeys(groupPath, group).group)
        return spliced;

    // Otherwise the settings object writes every other key beside the group,
    // as it would have rewritten the file itself.
    QSettings settings(groupPath, QSettings::IniFormat);
    for (auto key = before.others.cbegin(); key != before.others.cend(); ++key)
        settings.setValue(key.key(), key.value());
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        Fail(error, couldNotWrite);
        return std::nullopt;
    }
    return Take(groupPath);
}
