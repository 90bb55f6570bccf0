/*
 * Writes the ".pro" text listing of one library's functions. A CFunctionListing keeps the library,
 * the rows in list order and the "Show Standard" choice. ExportText hands WriteListing to
 * SaveFile::Replace. WriteListing writes the head, groups the rows by output, then writes each
 * output's heading followed by its FunctionLine texts. All text passes through WideToStdString
 * before it is written, so field widths are counted in those bytes and not in QString units.
 */
#include "app/CFunctionListing.h"

#include "app/FunctionListRows.h"

#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/FunctionNames.h"
#include "model/SaveFile.h"
#include "model/TextConversion.h"

#include <QIODevice>
#include <QSet>

#include <algorithm>
#include <string>
#include <utility>

namespace
{

// Field widths of a function line; a longer field is written whole and pushes
// the rest of the line to the right.
constexpr qsizetype kIdWidth = 5;
constexpr qsizetype kNameWidth = 40;
constexpr qsizetype kCarrierWidth = 9;
constexpr qsizetype kCommandWidth = 100;

const char *const kColumnHeader =
    "        ID     Name                                 Frequncy   Command                            "
    "                                                                 Repeat/Delay\r\n\r\n";

// The field is as wide as what it is written as: one byte per character, a
// character outside the 16-bit range (two units here) included.
void AppendPadded(QString &line, const QString &field, qsizetype width)
{
    line += field;
    // A 38-character name converts to 38 bytes and gets two spaces. A 45-character name gets none
    // and shifts every later field five columns right.
    const qsizetype written = static_cast<qsizetype>(WideToStdString(field).size());
    if (written < width)
        line += QString(width - written, u' ');
}

bool WriteText(QIODevice &file, const QString &text)
{
    const std::string bytes = WideToStdString(text);
    // The whole converted text goes out in one SaveFile::WriteAll call, and its failure is the
    // result.
    return SaveFile::WriteAll(file, bytes.data(), static_cast<qint64>(bytes.size()));
}

} // namespace

CFunctionListing::CFunctionListing(const CSLibrary &library, std::vector<const CLibraryKeyData *> rows,
                                   StandardFunctions standard)
    : m_library(library), m_rows(std::move(rows)), m_standard(standard)
{
}

std::vector<const CLibraryKeyData *> CFunctionListing::RowsInListOrder(const CSLibrary &library, int sortMode,
                                                                       StandardFunctions standard)
{
    std::vector<const CLibraryKeyData *> rows;
    // Each group OrderOutputRows returns is appended in turn, flattening the per-output lists into
    // one vector.
    for (const auto &output :
         OrderOutputRows(library, library.swout, sortMode, standard == StandardFunctions::First))
        rows.insert(rows.end(), output.begin(), output.end());
    return rows;
}

QString CFunctionListing::FileName(const QString &folder, const QString &libraryFileName,
                                   const QString &model)
{
    QString safeModel = model;
    for (QChar &c : safeModel) {
        if (c == u'/' || c == QChar(u'\0'))
            c = u'_';
    }
    // The max keeps left() from getting a negative count when the file name has fewer than three
    // characters, so such a name adds nothing rather than itself.
    return folder + libraryFileName.left(std::max<qsizetype>(0, libraryFileName.size() - 3)) + safeModel +
           QStringLiteral(".pro");
}

bool CFunctionListing::ExportText(const QString &folder, const QString &libraryFileName, QString *error) const
{
    return SaveFile::Replace(
        FileName(folder, libraryFileName, m_library.model),
        [this](QIODevice &file) { return WriteListing(file); }, error);
}

bool CFunctionListing::WriteListing(QIODevice &file) const
{
    const auto &records = m_library.Functions();
    const bool standardFirst = m_standard == StandardFunctions::First;
    QString head = m_library.model + QStringLiteral("\r\n\r\n");
    head += QString::asprintf(" Outputs number: %d\r\n Commands number: %d   ", m_library.swout,
                              static_cast<int>(records.size()));
    if (standardFirst)
        head += QStringLiteral("(Standart Functions first)");
    head += QStringLiteral("\r\n\r\n");
    head += QLatin1StringView(kColumnHeader);
    if (!WriteText(file, head))
        return false;

    // A count read from a file may exceed the outputs the list has pages for;
    // the listing stops where the list does.
    const int lastOutput = LastShownOutput(m_library.swout);
    // Lets each row be checked against the library's own records by address alone.
    QSet<const CLibraryKeyData *> ofLibrary;
    ofLibrary.reserve(static_cast<qsizetype>(records.size()));
    for (const auto &record : records)
        ofLibrary.insert(record.get());

    // One slot per output from 0 to lastOutput. Rows with a negative id or an output above
    // lastOutput are skipped below and never index it.
    std::vector<std::vector<const CLibraryKeyData *>> byOutput(static_cast<size_t>(lastOutput) + 1);
    // A pointer repeated in m_rows is listed once, at its first position.
    QSet<const CLibraryKeyData *> taken;
    for (const CLibraryKeyData *record : m_rows) {
        // The membership test comes first: a pointer that is not the
        // library's is never read.
        if (!ofLibrary.contains(record) || taken.contains(record))
            continue;
        if (record->id < 0 || FunctionOutput(record->id) > lastOutput)
            continue;
        if (record->IsPlaceholder() && !standardFirst)
            continue;
        taken.insert(record);
        // Within an output, records keep their m_rows order.
        byOutput[static_cast<size_t>(FunctionOutput(record->id))].push_back(record);
    }

    // Every output up to lastOutput gets its heading, even one with no lines.
    for (int output = 0; output <= lastOutput; ++output) {
        const QString heading = output == 0 ? QStringLiteral("  Common / All outputs:\r\n\r\n")
                                            : QString::asprintf("\r\n Output %d:\r\n\r\n", output);
        if (!WriteText(file, heading))
            return false;
        for (const CLibraryKeyData *record : byOutput[static_cast<size_t>(output)]) {
            if (!ExportFunctionLine(*record, file))
                return false;
        }
    }
    return true;
}

bool CFunctionListing::ExportFunctionLine(const CLibraryKeyData &record, QIODevice &file) const
{
    const QString line = FunctionLine(record);
    // An empty line is a success, so a function without a carrier is skipped and does not end the
    // listing.
    return line.isEmpty() || WriteText(file, line);
}

QString CFunctionListing::FunctionLine(const CLibraryKeyData &record)
{
    const qsizetype carrierEnd = CarrierEnd(record.data);
    if (carrierEnd < 0)
        return QString();

    QString line = QStringLiteral("   ");
    // Only show == 1 gets blanks; any other value is marked with "x".
    line += record.show == 1 ? QStringLiteral("  ") : QStringLiteral("x ");
    // The id is right-aligned in five columns: id 42 gives three spaces and "42. ". It is left
    // blank when its function number is 0.
    const QString id = FunctionNumber(record.id) == 0 ? QString() : QString::number(record.id);
    if (id.size() < kIdWidth)
        line += QString(kIdWidth - id.size(), u' ');
    line += id + QStringLiteral(". ");
    AppendPadded(line, record.name, kNameWidth);

    // The carrier is data up to and including carrierEnd. The rest of the data is the burst that
    // RecodeNec turns into NEC text.
    AppendPadded(line, record.data.left(carrierEnd + 1), kCarrierWidth);
    QString command;
    if (!::RecodeNec(record.data.mid(carrierEnd + 1), command))
        command = QStringLiteral("[Not Recognized]");
    AppendPadded(line, command, kCommandWidth);

    // The repeat/delay text follows the padded command after one space.
    line += u' ' + RepeatDelayText(record);
    line += QStringLiteral("\r\n");
    return line;
}
