/*
 * Checks, before anything is written, that texts hold only the characters 0 to 255 a file stores,
 * and words the refusal for the first one that does not. Check scans the text unit by unit and
 * hands the first unit above 255 to Refusal, which quotes the text through Excerpt. CheckFunction,
 * CheckLibrary and CheckCatalog walk a record, a library and a catalog through CheckAll and stop
 * at the first failing text, so error names only that one.
 */
#include "model/StorableText.h"

#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CSLibraryBrand.h"
#include "model/CSLibraryManager.h"
#include "model/CSLibraryType.h"

#include <initializer_list>

namespace
{

// Texts longer than this are shown cut in the refusal, with the character
// that cannot be stored still in view.
constexpr qsizetype QuotedLength = 40;

} // namespace

QString StorableText::Excerpt(const QString &text, qsizetype at)
{
    if (text.size() <= QuotedLength)
        return text;
    // The window of 40 units is centred on at but kept inside the text: for a text of 100 units
    // and at 90, start is min(70, 60) = 60, so units 60 to 99 are shown, with an ellipsis before
    // them only.
    const qsizetype start = qMax<qsizetype>(0, qMin(at - QuotedLength / 2, text.size() - QuotedLength));
    QString shown = text.mid(start, QuotedLength);
    if (start > 0)
        shown.prepend(QChar(0x2026));
    if (start + QuotedLength < text.size())
        shown.append(QChar(0x2026));
    return shown;
}

namespace
{

QString Refusal(const QString &text, qsizetype at, char32_t character, StorableText::File file)
{
    const QString shown = QString::fromUcs4(&character, 1);
    // At least four hex digits, in upper case: 0x20AC gives U+20AC.
    const QString code = QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    const QString where = file == StorableText::File::Settings ? QStringLiteral("settings file")
                                                               : QStringLiteral("library file");
    return QStringLiteral("\"%1\" cannot be stored in the %2: its character '%3' (%4) at "
                          "position %5 is not one of the characters 0 to 255 the file holds.")
        .arg(StorableText::Excerpt(text, at), where, shown, code)
        .arg(at + 1);
}

// Check runs with the default File::Library here, so every refusal from the record, library and
// catalog checks names the library file.
bool CheckAll(std::initializer_list<const QString *> texts, QString *error)
{
    for (const QString *text : texts) {
        if (!StorableText::Check(*text, error))
            return false;
    }
    return true;
}

} // namespace

// Every unit before the first one above 255 is a whole character, so the
// position of that character is its index plus one.
bool StorableText::Check(const QString &text, QString *error, File file)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.unicode() <= 0xFF)
            continue;
        char32_t character = unit.unicode();
        // A surrogate pair is named as the one character it makes; a lone surrogate is named as
        // the unit itself.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character = QChar::surrogateToUcs4(unit, text[i + 1]);
        if (error)
            *error = Refusal(text, i, character, file);
        return false;
    }
    return true;
}

bool StorableText::CheckFunction(const CLibraryKeyData &record, QString *error)
{
    return CheckAll({&record.name, &record.data, &record.description, &record.checksum}, error);
}

bool StorableText::CheckLibrary(const CSLibrary &library, QString *error)
{
    if (!CheckAll({&library.model, &library.baudrate, &library.nbit, &library.parity, &library.stop,
                   &library.encrypt, &library.flowcntr, &library.handshaking, &library.official,
                   &library.interchardelay, &library.comment},
                  error))
        return false;
    for (const auto &record : library.functions) {
        if (!record->IsPlaceholder() && !CheckFunction(*record, error))
            return false;
    }
    return true;
}

bool StorableText::CheckCatalog(const CSLibraryManager &catalog, QString *error)
{
    for (const auto &brand : catalog.brands) {
        if (!Check(brand->name, error))
            return false;
    }
    for (const auto &type : catalog.types) {
        if (!Check(type->name, error))
            return false;
    }
    for (const auto &library : catalog.libraries) {
        if (!CheckLibrary(*library, error))
            return false;
    }
    return true;
}
