#pragma once

#include "model/ITreeSink.h"

#include <QString>

#include <vector>

class CSLibrary;

// The device libraries of one brand and one device type, seen from one side of
// the catalog's double index. Lists the libraries; the catalog owns them.
class CSLibraryEntry
{
public:
    void AddLibrary(CSLibrary *library);
    // An empty catalog name matches a library read under any name.
    CSLibrary *FindLibrary(const QString &model, const QString &catalogName) const;
    void SetCheck(int flag);
    void UpdateTreeChecks(ITreeSink &tree) const;

    TreeItemHandle treeItem = nullptr;
    std::vector<CSLibrary *> libraries;
    int checkState = 0;
};

// State image of a check box for a check flag.
inline int CheckStateImage(int flag)
{
    return flag ? 2 : 1;
}
