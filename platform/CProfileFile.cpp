#include "platform/CProfileFile.h"

#include "model/CRegularFile.h"
#include "model/SaveFile.h"
#include "model/StorableText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace
{

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// "[name]" gives name; anything else is not a section header.
std::optional<QString> SectionName(const QString &line)
{
    const QString trimmed = TrimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(u']');
    return TrimBlanks(trimmed.mid(1, close < 0 ? -1 : close - 1));
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> SplitKeyLine(const QString &line)
{
    const QString trimmed = TrimBlanks(line);
    if (trimmed.startsWith(u';') || trimmed.startsWith(u'['))
        return std::nullopt;
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    return KeyLine{TrimBlanks(trimmed.left(eq)), TrimBlanks(trimmed.mid(eq + 1))};
}

QString Unquote(const QString &value)
{
    if (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back())
        return value.mid(1, value.size() - 2);
    return value;
}

// The reader drops blanks at both ends and one pair of enclosing quotes, so
// such values get a pair of quotes of their own.
QString QuoteIfNeeded(const QString &value)
{
    const bool blankAtEnd = !value.isEmpty() && (IsBlank(value.front()) || IsBlank(value.back()));
    if (blankAtEnd || Unquote(value) != value)
        return u'"' + value + u'"';
    return value;
}

bool IsLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool FitsOnOneLine(const QString &text)
{
    return std::none_of(text.begin(), text.end(), IsLineBreak);
}

// A character of a value that the file cannot hold: what it is called, and
// why the file cannot hold it.
struct Unheld {
    const char *name;
    const char *why;
};

std::optional<Unheld> UnheldAt(const QString &text, qsizetype i)
{
    const QChar c = text[i];
    if (c == u'\n')
        return Unheld{"line feed", "would end the line that holds the value"};
    if (c == u'\r')
        return Unheld{"carriage return", "would end the line that holds the value"};
    const bool paired = (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ||
                        (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate());
    if (c.isSurrogate() && !paired)
        return Unheld{"unpaired surrogate", "has no form in the file's UTF-8 text"};
    return std::nullopt;
}

bool Same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Location {
    qsizetype sectionLine = -1; // header line, -1 when the section is missing
    qsizetype keyLine = -1;     // line of the key, -1 when missing
    qsizetype lastEntry = -1;   // last non-blank line of the section
};

Location Find(const CProfileLines &lines, const QString &section, const QString &key)
{
    Location where;
    bool inside = false;
    for (qsizetype i = 0; i < lines.Size(); ++i) {
        const QString &line = lines.Text(i);
        if (const auto name = SectionName(line)) {
            if (inside)
                break;
            inside = Same(*name, section);
            if (inside) {
                where.sectionLine = i;
                where.lastEntry = i;
            }
            continue;
        }
        if (!inside)
            continue;
        if (!TrimBlanks(line).isEmpty())
            where.lastEntry = i;
        const auto entry = SplitKeyLine(line);
        if (entry && where.keyLine < 0 && Same(entry->key, key))
            where.keyLine = i;
    }
    return where;
}

void SetValue(CProfileLines &lines, const QString &section, const QString &key, const QString &value)
{
    const Location where = Find(lines, section, key);
    const QString stored = QuoteIfNeeded(value);
    if (where.keyLine >= 0) {
        const KeyLine entry = *SplitKeyLine(lines.Text(where.keyLine));
        // A line that already reads as the value is left as it is, bytes
        // and all; another gets the key as it is spelt in the file.
        if (Unquote(entry.value) != value)
            lines.Replace(where.keyLine, entry.key + u'=' + stored);
    } else if (where.sectionLine >= 0) {
        lines.Insert(where.lastEntry + 1, key + u'=' + stored);
    } else {
        if (!lines.IsEmpty() && !TrimBlanks(lines.Text(lines.Size() - 1)).isEmpty())
            lines.Insert(lines.Size(), QString());
        lines.Insert(lines.Size(), u'[' + section + u']');
        lines.Insert(lines.Size(), key + u'=' + stored);
    }
}

} // namespace

CProfileFile::CProfileFile(QString path) : m_path(std::move(path)) {}

QString CProfileFile::GetString(const QString &section, const QString &key, const QString &def,
                                int bufferSize) const
{
    const CProfileLines lines = ReadLines();
    const Location where = Find(lines, section, key);
    const QString value = where.keyLine < 0 ? def : Unquote(SplitKeyLine(lines.Text(where.keyLine))->value);
    return value.left(qMax(0, bufferSize - 1));
}

int CProfileFile::GetInt(const QString &section, const QString &key, int def) const
{
    const QString text = GetString(section, key);
    return text.isEmpty() ? def : ParseInt(text);
}

int CProfileFile::ParseInt(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = value * 10u + std::uint32_t(text[i].unicode() - u'0');
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

bool CProfileFile::CheckValue(const QString &value, QString *error)
{
    // Positions count characters, a surrogate pair as one.
    qsizetype position = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (!(value[i].isLowSurrogate() && i > 0 && value[i - 1].isHighSurrogate()))
            ++position;
        const std::optional<Unheld> unheld = UnheldAt(value, i);
        if (!unheld)
            continue;
        if (error) {
            QString shown = StorableText::Excerpt(value, i);
            // The break itself would break the box's line.
            for (QChar &c : shown) {
                if (IsLineBreak(c))
                    c = QChar(0x21B5);
            }
            *error = QStringLiteral("\"%1\" cannot be stored in the settings file: its %2 (U+%3) at "
                                    "position %4 %5.")
                         .arg(shown, QString::fromLatin1(unheld->name),
                              QStringLiteral("%1").arg(value[i].unicode(), 4, 16, QLatin1Char('0')).toUpper())
                         .arg(position)
                         .arg(QString::fromLatin1(unheld->why));
        }
        return false;
    }
    return true;
}

bool CProfileFile::WriteString(const QString &section, const QString &key, const QString &value,
                               QString *error)
{
    const QString cleanSection = TrimBlanks(section);
    const QString cleanKey = TrimBlanks(key);
    if (cleanSection.isEmpty() || cleanKey.isEmpty() || !FitsOnOneLine(section) || !FitsOnOneLine(key) ||
        cleanSection.contains(u']') || cleanKey.contains(u'=') || cleanKey.startsWith(u'[') ||
        cleanKey.startsWith(u';')) {
        if (error)
            *error = QStringLiteral("The key \"%1\" in [%2] cannot be stored in the settings file.")
                         .arg(key, section);
        return false;
    }
    QString refusal;
    if (!CheckValue(value, &refusal)) {
        if (error)
            *error =
                QStringLiteral("The value of \"%1\" in [%2] was not written: %3").arg(key, section, refusal);
        return false;
    }

    if (m_heldLines) {
        SetValue(*m_heldLines, cleanSection, cleanKey, value);
        m_heldChanged = true;
        return true;
    }
    QString unread;
    CProfileLines lines = ReadLines(&unread);
    if (!unread.isEmpty()) {
        if (error)
            *error = unread;
        return false;
    }
    SetValue(lines, cleanSection, cleanKey, value);
    return WriteLines(lines, error);
}

bool CProfileFile::WriteInt(const QString &section, const QString &key, int value, QString *error)
{
    return WriteString(section, key, QString::number(value), error);
}

CProfileFile::Batch::Batch(CProfileFile &file) : m_file(file.m_heldLines ? nullptr : &file)
{
    if (m_file) {
        m_file->m_heldLines = m_file->ReadLines(&m_file->m_heldUnread);
        m_file->m_heldChanged = false;
    }
}

CProfileFile::Batch::~Batch()
{
    Commit();
}

bool CProfileFile::Batch::Commit(QString *error)
{
    if (!m_file)
        return true;
    CProfileFile &file = *std::exchange(m_file, nullptr);
    const CProfileLines lines = *std::exchange(file.m_heldLines, std::nullopt);
    const QString unread = std::exchange(file.m_heldUnread, QString());
    if (!file.m_heldChanged)
        return true;
    // A file that is there but was not read is kept: the writes would
    // replace whatever it holds with themselves alone.
    if (!unread.isEmpty()) {
        if (error)
            *error = unread;
        return false;
    }
    return file.WriteLines(lines, error);
}

CProfileLines CProfileFile::ReadLines(QString *unread) const
{
    if (m_heldLines) {
        if (unread)
            *unread = m_heldUnread;
        return *m_heldLines;
    }
    // Anything but a regular file of at most the bound reads as no file,
    // without waiting or reading more: a named pipe would hold the start-up
    // in its open() until someone wrote to it, and a huge file for as long
    // as it takes to read.
    const CRegularFile::Contents contents = CRegularFile::ReadWhole(m_path, CRegularFile::KeptFileLimit);
    if (unread)
        *unread = contents.reason;
    if (contents.found != CRegularFile::Contents::Found::Whole)
        return {};
    return CProfileLines(contents.bytes);
}

bool CProfileFile::WriteLines(const CProfileLines &lines, QString *error) const
{
    // A file longer than the bound would hold none of the settings from the
    // next start on: the file on disk is kept instead.
    return SaveFile::ReplaceKept(m_path, lines.Bytes(), error);
}
