/*
 * Builds what the function list shows for a library's records. It produces the cell texts,
 * including the carrier and a burst rendered as plain text or recognized as NEC. It also orders
 * each output's rows by number or name, picks the sort-header images and the next sort mode after
 * a header click, and chooses row colors. NEC recognition is done by NecReader, which walks the
 * "mark-space" pairs of a burst and snaps each one to nominal timings within 20%. RecodeNec chains
 * header, frame bodies, further frames and repeat codes into text such as "NEC: AAAA-BBBB;
 * CCCC-DDDD, R".
 */
#include "app/FunctionListRows.h"

#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/FunctionNames.h"
#include "signal/BurstText.h"
#include "signal/ProtocolRecognizer.h"

#include <algorithm>

namespace
{

// "[carrier]" with fewer than five carrier digits shows neither carrier nor burst.
constexpr qsizetype kMinCarrierEnd = 6;

// NEC timings in microseconds.
constexpr int kNecHeaderMark = 9000;
constexpr int kNecHeaderSpace = 4500;
constexpr int kNecRepeatSpace = 2250;
constexpr int kNecBitMark = 560;
constexpr int kNecZeroSpace = 560;
constexpr int kNecOneSpace = 1690;
constexpr int kNecBits = 32;
constexpr int kNecMinStopSpace = 2000;
constexpr int kNecMinRepeatHeadSpace = 2000;
constexpr int kNecMinNextFrameSpace = 3500;
constexpr int kNecMinRepeatEndSpace = 10000;
constexpr int kNecMaxFrames = 8;
constexpr int kNecMaxRepeats = 8;
constexpr int kNoMatch = -1;

// The leading decimal digits of a text, as the burst texts write durations.
int LeadingNumber(QStringView text)
{
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        // Reading stops at the first non-digit, so "9000-4500" gives 9000 and text that starts
        // with a non-digit gives 0. Once the value passes 10,000,000 it stops growing, which keeps
        // the int far from overflow.
        value = value * 10 + (c.unicode() - u'0');
        if (value > 10000000) // far beyond any duration; stops the growth
            break;
    }
    return value;
}

bool Matches(int value, int nominal)
{
    // 0.8 * nominal <= value <= 1.2 * nominal, in whole numbers.
    return 5LL * value >= 4LL * nominal && 5LL * value <= 6LL * nominal;
}

struct NecPair {
    int mark = kNoMatch;
    int space = kNoMatch;
};

// Reads the burst text one "mark-space" token at a time.
class NecReader
{
public:
    explicit NecReader(QStringView burst) : m_rest(burst) {}

    // Takes the next pair; false when no pair is left or it has no "-".
    bool Next(QStringView &pair)
    {
        while (!m_rest.isEmpty() && m_rest.front() == u' ')
            m_rest = m_rest.mid(1);
        // A pair is only returned when a space follows it at index 3 or later. A final pair
        // without a trailing space is therefore never read. A pair without "-" is still consumed
        // even though false is returned.
        const qsizetype blank = m_rest.size() >= 3 ? m_rest.indexOf(u' ', 3) : -1;
        if (blank < 0)
            return false;
        pair = m_rest.left(blank);
        m_rest = m_rest.mid(blank + 1);
        return pair.contains(u'-');
    }

    bool Peek(QStringView &pair) const
    {
        // Next is run on a copy, so the reader itself does not advance.
        NecReader copy = *this;
        return copy.Next(pair);
    }

    // The pair snapped to the nominal mark and spaces; a nominal space of 0
    // gives the measured space.
    static NecPair Classify(QStringView pair, int mark, int spaceA, int spaceB = kNoMatch)
    {
        const qsizetype dash = pair.indexOf(u'-');
        const int measuredMark = LeadingNumber(pair.left(dash));
        const int measuredSpace = LeadingNumber(pair.mid(dash + 1));
        NecPair result;
        if (Matches(measuredMark, mark))
            result.mark = mark;
        // A nominal space of 0 keeps the measured value, so callers can compare gap lengths
        // against minimums. For example, with "560-1690" and spaces 560 and 1690, 1690 is outside
        // 20% of 560 but matches 1690.
        if (spaceA == 0)
            result.space = measuredSpace;
        else if (Matches(measuredSpace, spaceA))
            result.space = spaceA;
        else if (spaceB != kNoMatch && Matches(measuredSpace, spaceB))
            result.space = spaceB;
        return result;
    }

private:
    QStringView m_rest;
};

// Header already taken: the 32 bits and the stop pair.
bool ReadNecFrameBody(NecReader &reader, quint32 &code)
{
    code = 0;
    QStringView pair;
    for (int bit = 0; bit < kNecBits; ++bit) {
        if (!reader.Next(pair))
            return false;
        const NecPair p = NecReader::Classify(pair, kNecBitMark, kNecZeroSpace, kNecOneSpace);
        if (p.mark == kNoMatch || p.space == kNoMatch)
            return false;
        // Each bit is shifted in from the top, so after 32 bits the first bit read sits in bit 0.
        // A 1690 space gives a 1 bit and a 560 space gives a 0 bit.
        code = (code >> 1) | (p.space == kNecOneSpace ? 0x80000000u : 0u);
    }
    if (!reader.Next(pair))
        return false;
    const NecPair stop = NecReader::Classify(pair, kNecBitMark, 0);
    // The stop pair needs a bit mark followed by a gap of at least 2000 µs.
    return stop.mark != kNoMatch && stop.space >= kNecMinStopSpace;
}

bool IsNecHeader(QStringView pair)
{
    const NecPair p = NecReader::Classify(pair, kNecHeaderMark, kNecHeaderSpace);
    return p.mark != kNoMatch && p.space != kNoMatch;
}

QString NecWords(quint32 code)
{
    // The argument order writes the second byte received before the first, and the fourth before
    // the third, joined by "-".
    return ByteToHex(code >> 8) + ByteToHex(code) + u'-' + ByteToHex(code >> 24) + ByteToHex(code >> 16);
}

bool ReadNecRepeats(NecReader &reader, QString &text)
{
    // Up to eight repeat codes are read, each adding ", R". Once eight have been read, any pairs
    // left are not examined. Running out of pairs is success.
    for (int repeat = 0; repeat < kNecMaxRepeats; ++repeat) {
        QStringView pair;
        if (!reader.Next(pair))
            return true;
        const NecPair head = NecReader::Classify(pair, kNecHeaderMark, kNecRepeatSpace);
        if (head.mark == kNoMatch || head.space == kNoMatch || !reader.Next(pair))
            return false;
        const NecPair end = NecReader::Classify(pair, kNecBitMark, 0);
        // A repeat code is a 9000/2250 header followed by a bit mark with a gap of at least 10000
        // µs. Anything else fails the whole recognition.
        if (end.mark == kNoMatch || end.space < kNecMinRepeatEndSpace)
            return false;
        text += QStringLiteral(", R");
    }
    return true;
}

bool CompareNamesAscending(const CLibraryKeyData *a, const CLibraryKeyData *b)
{
    return QString::compare(a->name, b->name, Qt::CaseInsensitive) < 0;
}

bool InOrderedNumbers(const CLibraryKeyData *record)
{
    // Only records whose function number falls in 1..kOrderedFunctionNumbers are placed by number.
    const int number = FunctionNumber(record->id);
    return number >= 1 && number <= kOrderedFunctionNumbers;
}

} // namespace

QString RepeatDelayText(const CLibraryKeyData &record)
{
    QString text;
    // A positive repeat shows the record's min value, not repeat itself. A delay of 0.125 gives
    // "Rep: 2 / 0.125 s." when min is 2.
    if (record.repeat == 0)
        text = QStringLiteral("Default");
    else if (record.repeat < 0)
        text = QStringLiteral("No Rep.");
    else
        text = QString::asprintf("Rep: %d", record.min);
    if (record.delay > 0.0)
        text += QString::asprintf(" / %.03f s.", record.delay);
    else
        text += QStringLiteral(" / Default");
    return text;
}

qsizetype CarrierEnd(const QString &data)
{
    const qsizetype close = data.indexOf(u']');
    // "[38000]" has its "]" at index 6 and is accepted. "[36k]" has it at index 4 and gives -1, so
    // the row shows no frequency and no burst.
    return close >= kMinCarrierEnd ? close : -1;
}

FunctionRowTexts FormatRowTexts(const CLibraryKeyData &record, const QString &notation, bool withProtocol)
{
    FunctionRowTexts cells;
    if (FunctionNumber(record.id) != 0)
        cells[kColumnShow] = QString::number(record.id);
    cells[kColumnAction] = CSLibrary::GetFunctionName(record.id);
    cells[kColumnName] = record.name;
    QString burst;
    if (const qsizetype close = CarrierEnd(record.data); close >= 0) {
        cells[kColumnFrequency] = record.data.mid(1, close - 1);
        burst = record.data.mid(close + 1);
    }
    if (withProtocol) {
        QString nec;
        // An empty burst, from a short or missing carrier, fails the header check, so it shows
        // "[Not Recognized]".
        cells[kColumnBurst] = RecodeNec(burst, nec) ? nec : QStringLiteral("[Not Recognized]");
    } else {
        cells[kColumnBurst] = FormatBurstText(burst, notation);
    }
    cells[kColumnRepeat] = RepeatDelayText(record);
    cells[kColumnDescription] = record.description;
    return cells;
}

bool RecodeNec(const QString &burst, QString &text)
{
    NecReader reader(burst);
    QString result = QStringLiteral("NEC:");
    QStringView pair;
    if (!reader.Next(pair) || !IsNecHeader(pair))
        return false;
    int frames = 0;
    for (;;) {
        quint32 code = 0;
        if (!ReadNecFrameBody(reader, code))
            return false;
        if (frames > 0)
            result += u';';
        result += u' ' + NecWords(code);
        if (!reader.Peek(pair))
            break;
        // The gap after the stop decides what comes next. Under 2000 µs fails. From 3500 µs a new
        // frame header follows. From 2000 to 3499 µs repeat codes follow.
        const NecPair next = NecReader::Classify(pair, kNecHeaderMark, 0);
        if (next.mark == kNoMatch || next.space < kNecMinRepeatHeadSpace)
            return false;
        if (next.space >= kNecMinNextFrameSpace) {
            ++frames;
            // Up to eight frames are taken. A ninth header goes to ReadNecRepeats, where its 4500
            // space does not match 2250, so recognition fails.
            if (frames < kNecMaxFrames) {
                reader.Next(pair);
                if (!IsNecHeader(pair))
                    return false;
                continue;
            }
        }
        if (!ReadNecRepeats(reader, result))
            return false;
        break;
    }
    // text is only written on success, so a failed recognition leaves the caller's string
    // untouched.
    text = result;
    return true;
}

int LastShownOutput(int swout)
{
    return std::clamp(swout, 0, kListOutputCount);
}

std::vector<std::vector<CLibraryKeyData *>> OrderOutputRows(const CSLibrary &library, int lastOutput,
                                                            int sortMode, bool showStandard)
{
    lastOutput = LastShownOutput(lastOutput);
    // Each output's records in library order.
    std::vector<std::vector<CLibraryKeyData *>> outputs(lastOutput + 1);
    for (const auto &record : library.Functions()) {
        if (record->id < 0)
            continue;
        const int output = FunctionOutput(record->id);
        if (output <= lastOutput)
            outputs[output].push_back(record.get());
    }
    const bool byNumber =
        showStandard || sortMode == kSortNumberAscending || sortMode == kSortNumberDescending;
    std::vector<std::vector<CLibraryKeyData *>> rows(outputs.size());
    for (size_t k = 0; k < outputs.size(); ++k) {
        std::vector<CLibraryKeyData *> &row = rows[k];
        row.reserve(outputs[k].size());
        std::vector<CLibraryKeyData *> rest;
        rest.reserve(outputs[k].size());
        for (CLibraryKeyData *record : outputs[k]) {
            // When rows are placed by number, numbered records come first: each defined one, plus
            // undefined ones when showStandard is set. All other records appear only if defined
            // and are sorted by name after them. When rows are not placed by number, every defined
            // record is sorted by name.
            if (byNumber && InOrderedNumbers(record)) {
                if (record->defined || showStandard)
                    row.push_back(record);
            } else if (record->defined) {
                rest.push_back(record);
            }
        }
        // Equal numbers, like equal names, keep library order.
        if (sortMode == kSortNumberDescending)
            std::stable_sort(row.begin(), row.end(), [](const CLibraryKeyData *a, const CLibraryKeyData *b) {
                return FunctionNumber(a->id) > FunctionNumber(b->id);
            });
        else
            std::stable_sort(row.begin(), row.end(), [](const CLibraryKeyData *a, const CLibraryKeyData *b) {
                return FunctionNumber(a->id) < FunctionNumber(b->id);
            });
        std::stable_sort(rest.begin(), rest.end(), CompareNamesAscending);
        // Falling names put equal names in reverse library order.
        if (sortMode == kSortNameDescending)
            std::reverse(rest.begin(), rest.end());
        row.insert(row.end(), rest.begin(), rest.end());
    }
    return rows;
}

SortHeaderImages HeaderImagesFor(int sortMode, bool showStandard)
{
    // Images: 3 nothing, 4/5 grey arrows, 6/7 green arrows, 8/9 pale and
    // 10/11 plain A-to-Z / Z-to-A signs.
    switch (sortMode) {
    case kSortNameDescending:
        // The first value is an arrow image and the second an A-to-Z or Z-to-A sign. With
        // showStandard the arrow is never the "nothing" image, because numbered rows always lead
        // there.
        return showStandard ? SortHeaderImages{6, 9} : SortHeaderImages{3, 11};
    case kSortNumberAscending:
        return showStandard ? SortHeaderImages{6, 8} : SortHeaderImages{4, 8};
    case kSortNumberDescending:
        return SortHeaderImages{showStandard ? 7 : 5, 8};
    default:
        return showStandard ? SortHeaderImages{6, 8} : SortHeaderImages{3, 10};
    }
}

int SortModeAfterHeaderClick(int sortMode, int column, bool showStandard)
{
    if (column == kColumnName) {
        // Without showStandard, the first click on Name gives ascending and each later click
        // toggles. With showStandard, the first click gives descending unless the list is already
        // descending. The Action column works the same way for number order, and any other column
        // keeps the current mode.
        if (showStandard)
            return sortMode == kSortNameDescending ? kSortNameAscending : kSortNameDescending;
        return sortMode == kSortNameAscending ? kSortNameDescending : kSortNameAscending;
    }
    if (column == kColumnAction) {
        if (showStandard)
            return sortMode == kSortNumberDescending ? kSortNumberAscending : kSortNumberDescending;
        return sortMode == kSortNumberAscending ? kSortNumberDescending : kSortNumberAscending;
    }
    return sortMode;
}

RowColors RowColorsFor(const CLibraryKeyData &record, const QString &selectedName)
{
    const QColor white(255, 255, 255);
    // Every row whose name equals the selected name gets the selection colors, so duplicate names
    // are highlighted together.
    if (!selectedName.isEmpty() && record.name == selectedName)
        return {white, QColor(51, 153, 255)};
    const bool shown = record.show != 0;
    // Rows fall into three groups: empty data that is not defined, empty data that is defined, and
    // data that is changed or unchanged. Apart from the first case, each group has one shade for
    // rows with show set and another for rows without it.
    if (record.data.isEmpty()) {
        if (!record.defined)
            return {QColor(0, 148, 0), white};
        return {shown ? QColor(158, 0, 64) : QColor(188, 60, 124), white};
    }
    if (!record.unchanged)
        return {shown ? QColor(0, 0, 158) : QColor(80, 80, 238), white};
    return {shown ? QColor(0, 0, 0) : QColor(100, 100, 100), white};
}
