/*
 * Splits a file's bytes into lines and joins them back: the constructor sets aside the leading
 * byte-order marks, then cuts at each line feed, keeping each line's bytes, break and decoded
 * text. Bytes() joins marks, bytes and breaks, so lines nobody edits come back exactly as read.
 */
#include "platform/CProfileLines.h"

#include <QByteArrayView>

namespace
{

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

} // namespace

CProfileLines::CProfileLines(const QByteArray &bytes)
{
    // Every mark is read past, not just the first: none of them is text of
    // the first line, which may be a section's header.
    qsizetype start = 0;
    while (QByteArrayView(bytes).sliced(start).startsWith(ByteOrderMark))
        start += ByteOrderMark.size();
    m_marks = bytes.first(start);
    while (start < bytes.size()) {
        const qsizetype feed = bytes.indexOf('\n', start);
        const qsizetype end = feed < 0 ? bytes.size() : feed + 1;
        // For "a\r\r\n" the content stops before both returns, so the text is "a" and the break is
        // "\r\r\n".
        qsizetype content = feed < 0 ? bytes.size() : feed;
        while (content > start && bytes[content - 1] == '\r')
            --content;
        Line line;
        line.bytes = bytes.sliced(start, content - start);
        line.ending = bytes.sliced(content, end - content);
        line.text = QString::fromUtf8(line.bytes);
        m_lines.append(std::move(line));
        start = end;
    }
}

QByteArray CProfileLines::Bytes() const
{
    QByteArray bytes = m_marks;
    for (const Line &line : m_lines)
        bytes += line.bytes + line.ending;
    return bytes;
}

void CProfileLines::Replace(qsizetype i, const QString &text)
{
    m_lines[i].bytes = text.toUtf8();
    m_lines[i].text = text;
}

void CProfileLines::Insert(qsizetype i, const QString &text)
{
    QByteArray ending("\n");
    // A line inserted at 0 has no line before it and ends with a plain line feed.
    if (i > 0) {
        QByteArray &before = m_lines[i - 1].ending;
        // A last line ending in "\r" at the end of the file gets "\r\n", and the new line takes
        // "\r\n" too.
        if (!before.endsWith('\n'))
            before += '\n';
        ending = before;
    }
    m_lines.insert(i, Line{text.toUtf8(), ending, text});
}
