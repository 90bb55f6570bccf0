#pragma once

#include <QString>

#include <vector>

class CLibraryKeyData;
class CSLibrary;
class QIODevice;

// Whether the function list shows the standard functions first, placeholders
// included ("Show Standard"). The listing says so in its counts line and
// lists the placeholders it is handed only then.
enum class StandardFunctions { NotFirst, First };

// The text listing of a device library's IR functions, the ".pro" file: one
// fixed-width line per function, output by output, in the order the function
// list shows them, every burst as its NEC text. It is plain 8-bit text, one
// byte per character, lines ending in "\r\n"; nothing reads it back.
class CFunctionListing
{
public:
    // rows: the records in the function list's order. Only records of library
    // are listed, each once, under the heading of its output.
    CFunctionListing(const CSLibrary &library, std::vector<const CLibraryKeyData *> rows,
                     StandardFunctions standard);

    // The records in the order the function list shows them for the sort mode
    // (1 to 4) and the "Show Standard" choice, output by output.
    static std::vector<const CLibraryKeyData *> RowsInListOrder(const CSLibrary &library, int sortMode,
                                                                StandardFunctions standard);

    // folder + the library file name less its last three characters + model +
    // ".pro": "Den_IR.lib" and "TV" give "Den_IR.TV.pro". A "/" or NUL in the
    // model becomes "_" here, so that the listing stays in the folder whatever
    // the model is called.
    static QString FileName(const QString &folder, const QString &libraryFileName, const QString &model);

    // Writes the listing to FileName(folder, libraryFileName, model), replacing
    // a file of that name. False when it cannot be written whole; then no part
    // of it is left behind, a file it was to replace stays as it was, and
    // error (when given) says why.
    bool ExportText(const QString &folder, const QString &libraryFileName, QString *error = nullptr) const;
    // The whole listing; false when a write fails.
    bool WriteListing(QIODevice &file) const;
    // The line of one function. A function whose data has no carrier of at
    // least five characters in brackets has no line: nothing is written and the
    // result is true. False when the write fails.
    bool ExportFunctionLine(const CLibraryKeyData &record, QIODevice &file) const;
    // The line ExportFunctionLine writes, "\r\n" included; empty when none.
    static QString FunctionLine(const CLibraryKeyData &record);

private:
    const CSLibrary &m_library;
    std::vector<const CLibraryKeyData *> m_rows;
    StandardFunctions m_standard;
};
