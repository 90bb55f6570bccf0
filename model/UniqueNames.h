#pragma once

#include <QString>
#include <functional>

// The name for a copy that must not clash with names already in use (model
// names of a catalog, function names of a device library, ...). A free name
// is returned as it is; otherwise "_copy" and a two-digit counter are
// appended, from 01, taking the first free one. A name that already ends in
// "_copy" and two digits counts on from its own number. When the counter runs
// out at 100, the search starts again at 1 on a base grown by one more
// "_copy", so the search always ends.
QString MakeUniqueCopyName(const QString &name, const std::function<bool(const QString &)> &isTaken);

// Whether name is one that search can give for base, a name that does not
// itself end in "_copy" and two digits: base itself, or base followed by
// "_copy" and two digits, once or more.
bool IsCopyNameOf(const QString &name, const QString &base);
