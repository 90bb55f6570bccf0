// The settings file and the pane layout file.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "model/CRegularFile.h"
#include "model/ContainerKeys.h"
#include "platform/CPaneLayoutFile.h"
#include "platform/CProfileFile.h"

#include <QStringList>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

using FuzzSupport::Check;

namespace
{

struct ProfileKey {
    QString section;
    QString key;
};

// Keys the editor reads at start-up, besides the file's own first key.
const std::vector<ProfileKey> kEditorKeys = {
    {QStringLiteral("Window"), QStringLiteral("left")},
    {QStringLiteral("Window"), QStringLiteral("state")},
    {QStringLiteral("Project"), QStringLiteral("project")},
    {QStringLiteral("Debug"), QStringLiteral("port")},
    {QStringLiteral("Debug"), QStringLiteral("ip")},
    {QStringLiteral("Container"), QStringLiteral("library")},
    {QStringLiteral("Container"), QStringLiteral("chain")},
};
// A path with the blanks, commas and signs a value must keep.
const QString kWrittenValue = QStringLiteral("C:/My Files/a, b=c;d \"e\"");
const QString kLayoutName = QStringLiteral("EditorLayout");
const QString kOtherLayoutName = QStringLiteral("OtherLayout");

QString TrimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(begin, end - begin);
}

// The first "key=value" line of the text and the section it stands in, the
// names without the blanks the file ignores.
std::optional<ProfileKey> FirstKey(const QString &text)
{
    QString section;
    for (const QString &line : text.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            section = trimmed.mid(1).section(u']', 0, 0);
            continue;
        }
        const qsizetype eq = trimmed.indexOf(u'=');
        if (eq > 0 && !section.isEmpty())
            return ProfileKey{TrimBlanks(section), TrimBlanks(trimmed.left(eq))};
    }
    return std::nullopt;
}

// Names as the settings file compares them: blanks at the ends dropped, case ignored.
bool SameKey(const ProfileKey &a, const ProfileKey &b)
{
    return TrimBlanks(a.section).compare(TrimBlanks(b.section), Qt::CaseInsensitive) == 0 &&
           TrimBlanks(a.key).compare(TrimBlanks(b.key), Qt::CaseInsensitive) == 0;
}

QStringList ReadKeys(const CProfileFile &file, const std::vector<ProfileKey> &keys)
{
    QStringList values;
    for (const ProfileKey &key : keys)
        values.append(file.GetString(key.section, key.key, QStringLiteral("<missing>")));
    return values;
}

// Writes value to one key; every other key must keep its value.
void WriteOneKey(CProfileFile &file, const ProfileKey &written, std::vector<ProfileKey> others,
                 const QString &value)
{
    std::erase_if(others, [&](const ProfileKey &other) { return SameKey(other, written); });
    const QStringList before = ReadKeys(file, others);
    if (!file.WriteString(written.section, written.key, value))
        return;
    Check(file.GetString(written.section, written.key) == value.left(CProfileFile::DefaultBufferSize - 1),
          "a written value reads back unchanged");
    Check(ReadKeys(file, others) == before, "writing one key keeps every other key's value");
}

} // namespace

int FuzzProfileFile(const std::uint8_t *data, std::size_t size)
{
    const QString path = FuzzSupport::ScratchPath(QStringLiteral("Solvane.ini"));
    Check(FuzzSupport::WriteScratch(path, reinterpret_cast<const char *>(data), size),
          "the scratch file can be written");
    CProfileFile file(path);

    ContainerKeys keys;
    ContainerKeys::AssignHex(keys.libraryKey,
                             file.GetString(QStringLiteral("Container"), QStringLiteral("library")));
    ContainerKeys::AssignHex(keys.initialChain,
                             file.GetString(QStringLiteral("Container"), QStringLiteral("chain")));
    file.GetInt(QStringLiteral("Window"), QStringLiteral("left"), -1);

    std::vector<ProfileKey> others(kEditorKeys.begin() + 1, kEditorKeys.end());
    if (const auto own = FirstKey(FuzzSupport::TypedText(data, size))) {
        // The file's own key is written last, once the editor's keys are checked against it.
        others.push_back(*own);
        WriteOneKey(file, kEditorKeys.front(), others, QString::number(-7));
        others.pop_back();
        others.push_back(kEditorKeys.front());
        WriteOneKey(file, *own, others, kWrittenValue);
    } else {
        WriteOneKey(file, kEditorKeys.front(), others, kWrittenValue);
    }
    return 0;
}

int FuzzPaneLayoutFile(const std::uint8_t *data, std::size_t size)
{
    const QString path = FuzzSupport::ScratchPath(QStringLiteral("SolvaneLayout.xml"));
    Check(FuzzSupport::WriteScratch(path, reinterpret_cast<const char *>(data), size),
          "the scratch file can be written");
    const CPaneLayoutFile file(path);
    const std::optional<QByteArray> before = file.Load(kLayoutName);

    const QByteArray other("\x00\xff other layout", 16);
    // A file larger than any layout is kept as it is, not saved over, and so
    // is one that the save would make larger than that.
    QString reason;
    const bool saved = file.Save(kOtherLayoutName, other, &reason);
    Check(saved || size > std::size_t(CRegularFile::KeptFileLimit) || !reason.isEmpty(),
          "a layout can be saved");
    if (!saved) {
        const CRegularFile::Contents kept = CRegularFile::ReadWhole(path, std::numeric_limits<qint64>::max());
        Check(kept.bytes == QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)),
              "a layout file that is not saved over stays as it was");
        return 0;
    }
    Check(file.Load(kOtherLayoutName) == other, "a saved layout reads back");
    if (before)
        Check(file.Load(kLayoutName) == before, "saving one layout keeps the others");
    return 0;
}
