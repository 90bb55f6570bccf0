#include "platform/CPaneLayoutFile.h"

#include "model/CRegularFile.h"
#include "model/SaveFile.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace
{

const QString RootTag = QStringLiteral("PaneLayouts");
const QString LayoutTag = QStringLiteral("Layout");
const QString NameAttribute = QStringLiteral("Name");

} // namespace

CPaneLayoutFile::CPaneLayoutFile(QString path) : m_path(std::move(path)) {}

std::optional<QByteArray> CPaneLayoutFile::Load(const QString &name) const
{
    const auto entries = ReadAll(nullptr);
    if (!entries)
        return std::nullopt;
    for (const Entry &entry : *entries)
        if (entry.name == name)
            return entry.state;
    return std::nullopt;
}

bool CPaneLayoutFile::Save(const QString &name, const QByteArray &state, QString *error) const
{
    // A damaged file is replaced rather than kept: the frame's layout wins.
    // One that was not read at all is kept, with the reason.
    QString unread;
    QList<Entry> entries = ReadAll(&unread).value_or(QList<Entry>());
    if (!unread.isEmpty()) {
        if (error)
            *error = unread;
        return false;
    }
    bool replaced = false;
    for (Entry &entry : entries) {
        if (entry.name == name) {
            entry.state = state;
            replaced = true;
        }
    }
    if (!replaced)
        entries.append({name, state});

    // The text is made whole first, so that a failed write is the file's
    // and comes with its reason.
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(RootTag);
    for (const Entry &entry : entries) {
        xml.writeStartElement(LayoutTag);
        xml.writeAttribute(NameAttribute, entry.name);
        xml.writeCharacters(QString::fromLatin1(entry.state.toBase64()));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // A file longer than the bound would hold no layout from the next start
    // on: the file on disk is kept instead.
    return SaveFile::ReplaceKept(m_path, text, error);
}

std::optional<QList<CPaneLayoutFile::Entry>> CPaneLayoutFile::ReadAll(QString *unread) const
{
    // Anything but a regular file of at most the bound reads as no layout,
    // without waiting on it or reading more.
    const CRegularFile::Contents contents = CRegularFile::ReadWhole(m_path, CRegularFile::KeptFileLimit);
    if (unread)
        *unread = contents.reason;
    if (contents.found != CRegularFile::Contents::Found::Whole)
        return std::nullopt;
    QXmlStreamReader xml(contents.bytes);
    if (!xml.readNextStartElement() || xml.name() != RootTag)
        return std::nullopt;
    QList<Entry> entries;
    while (xml.readNextStartElement()) {
        if (xml.name() != LayoutTag) {
            xml.skipCurrentElement();
            continue;
        }
        const QString name = xml.attributes().value(NameAttribute).toString();
        const QByteArray text = xml.readElementText().trimmed().toLatin1();
        const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        entries.append({name, *decoded});
    }
    if (xml.hasError())
        return std::nullopt;
    return entries;
}
