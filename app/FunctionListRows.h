#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <vector>

class CLibraryKeyData;
class CSLibrary;

// What the function list shows, worked out without any widget: the texts of
// a row, the order of an output's rows, the header images of the sort modes
// and the row colours. The list only puts these into its controls.

// The columns of every output's list.
enum ListColumn {
    kColumnShow = 0,
    kColumnAction,
    kColumnName,
    kColumnFrequency,
    kColumnBurst,
    kColumnRepeat,
    kColumnDescription,
    kListColumnCount
};

// m_nSortMode: how the rows of an output follow each other.
enum ListSortMode {
    kSortNameAscending = 1,
    kSortNameDescending = 2,
    kSortNumberAscending = 3,  // function numbers first, rising
    kSortNumberDescending = 4, // function numbers first, falling
};

// Function numbers 1 to this many come first by number when they are ordered
// by number (standard functions and the first inputs).
inline constexpr int kOrderedFunctionNumbers = 356;

// The list holds one page for output 0 and one for each switch output up to
// this many; a library read from a file may claim more.
inline constexpr int kListOutputCount = 256;

using FunctionRowTexts = std::array<QString, kListColumnCount>;

// Where the "]" closing the function data's carrier stands; -1 when the data
// has no carrier of at least five characters, and so neither carrier nor burst
// is shown or listed.
qsizetype CarrierEnd(const QString &data);

// The cells of a record's row; notation is the library's code notation, and
// withProtocol shows the burst as NEC text instead of its pairs.
FunctionRowTexts FormatRowTexts(const CLibraryKeyData &record, const QString &notation, bool withProtocol);

// The "Repeat / Delay" cell: "Default", "No Rep." or "Rep: n", then the delay.
QString RepeatDelayText(const CLibraryKeyData &record);

// Reads NEC frames and repeat codes from a burst text. On success text is
// "NEC: FB04-F708; ..." with ", R" for each repeat code (at most 8 frames and
// 8 repeats); on failure text is left as it was.
bool RecodeNec(const QString &burst, QString &text);

// The last output tab shown for a library of swout switch outputs: never
// beyond the pages the list has, never below "Common/All".
int LastShownOutput(int swout);

// The records of each output 0..lastOutput in row order, as the list shows
// them for the sort mode and the "Show Standard" flag: with the flag or when
// sorting by number, function numbers 1 to 356 first (placeholders only with
// the flag), then every other defined record by name, compared ignoring case.
std::vector<std::vector<CLibraryKeyData *>> OrderOutputRows(const CSLibrary &library, int lastOutput,
                                                            int sortMode, bool showStandard);

// Header images of "Action ID" and "Function Name" for a sort mode (indices
// of the header image list).
struct SortHeaderImages {
    int action = 0;
    int name = 0;
    bool operator==(const SortHeaderImages &) const = default;
};
SortHeaderImages HeaderImagesFor(int sortMode, bool showStandard);

// The sort mode after a click on the heading of column; columns other than
// "Action ID" and "Function Name" keep the mode.
int SortModeAfterHeaderClick(int sortMode, int column, bool showStandard);

struct RowColors {
    QColor text;
    QColor back;
    bool operator==(const RowColors &) const = default;
};
// The colours of a record's row; selectedName is the library's selected function.
RowColors RowColorsFor(const CLibraryKeyData &record, const QString &selectedName);
