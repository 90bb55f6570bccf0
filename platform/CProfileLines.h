#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The lines of a settings file, each as the text it reads as and as the
// bytes it is on disk. A line the program writes is encoded as UTF-8; every
// other line keeps its bytes, its line break and, on the first line, the
// byte-order marks in front of it. The sections and notes of the user's,
// in whatever encoding they were written, then come back from a rewrite as
// they were, and so do the breaks of a file made on another system.
//
// A line ends at a line feed; the carriage returns in front of it belong to
// the break, as do those that end the file, so that no line's text gains or
// loses one when another line is written.
class CProfileLines
{
public:
    CProfileLines() = default;
    explicit CProfileLines(const QByteArray &bytes);

    // What the file holds with these lines.
    QByteArray Bytes() const;

    qsizetype Size() const { return m_lines.size(); }
    bool IsEmpty() const { return m_lines.isEmpty(); }
    const QString &Text(qsizetype i) const { return m_lines[i].text; }

    // Gives line i this text, encoded anew; its line break stays.
    void Replace(qsizetype i, const QString &text);
    // Puts a line of this text before line i, or after the last one when i
    // is Size(). It ends as the line before it does, with a line feed at
    // least: a line ended by the end of the file gets one first.
    void Insert(qsizetype i, const QString &text);

private:
    struct Line {
        QByteArray bytes;  // as on disk, without the break
        QByteArray ending; // the break as on disk; empty only at the end of the file
        QString text;
    };

    QByteArray m_marks; // the byte-order marks in front of the first line
    QList<Line> m_lines;
};
