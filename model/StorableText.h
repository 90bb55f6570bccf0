#pragma once

#include <QString>

class CLibraryKeyData;
class CSLibrary;
class CSLibraryManager;

// A library file holds its texts as one byte a character, the characters 0
// to 255 (Latin-1). A text with any other character cannot be written: it
// would come back with '?' in its place, and two names that differ only
// there would become one, the later record overwriting the earlier. Such a
// text is refused before it enters the catalog; error then names the first
// character that cannot be stored and its position, for the box the user
// sees.
namespace StorableText
{

// The file a text is written to, as the refusal names it. The settings file
// takes the same characters, 0 to 255, as every 8-bit text of the program.
enum class File { Library, Settings };

bool Check(const QString &text, QString *error, File file = File::Library);

// The text as a refusal quotes it: one longer than a box shows well is cut
// to the part around the character at index at, with an ellipsis at each
// cut end.
QString Excerpt(const QString &text, qsizetype at);

// Every text a file keeps of the record: name, data, description, checksum.
bool CheckFunction(const CLibraryKeyData &record, QString *error);
// The library's settings texts and its real functions; placeholders are
// never written.
bool CheckLibrary(const CSLibrary &library, QString *error);
// Brand and device-type names and every device library. The catalog's own
// name is the file's name and is not the catalog's content.
bool CheckCatalog(const CSLibraryManager &catalog, QString *error);

} // namespace StorableText
