#pragma once

#include "FrameFixture.h"

#include "model/CCatalogFile.h"
#include "model/CSLibraryManager.h"
#include "model/CUndoStep.h"
#include "model/FunctionSteps.h"

#include <QDir>

// A library file of one television whose functions are named F000, F001...,
// opened in frames of the test's program folder and edited as the function
// list edits them.
class LibraryFileFixture : public FrameFixture
{
protected:
    QString LibraryFolder() const { return Folder() + "Library/User/"; }

    QString WriteLibrary(const QString &name, int functions)
    {
        QDir().mkpath(LibraryFolder());
        CSLibraryManager catalog;
        catalog.name = name;
        CSLibrary *tv = catalog.AddLibrary("Acme", "Television", "TV-1");
        // The standard numbers of as many outputs as it takes.
        tv->swout = functions / 100 + 1;
        for (int i = 0; i < functions; ++i) {
            CLibraryKeyData record;
            record.id = (i / 100 + 1) * 1000 + i % 100 + 1;
            record.name = QString::asprintf("F%03d", i);
            record.description = "Function " + record.name;
            record.data = "[38000]9000-4500 560-560 560-1690 560-560 560-1690 560-65535 ";
            record.defined = 1;
            EXPECT_TRUE(tv->AddKey(record.name, &record, -1)) << record.name.toStdString();
        }
        const QString path = LibraryFolder() + name;
        EXPECT_TRUE(CCatalogFile().Save(catalog, path));
        return path;
    }

    void Open(CMainFrame &frame, const QString &path)
    {
        m_ui.ChooseNextFile(path);
        frame.OnCommand(ID_FILE_OPEN);
        ASSERT_NE(frame.m_pCatalog, nullptr);
        ASSERT_EQ(frame.m_pCatalog->libraries.size(), 1u);
    }

    // One kept step of the open library.
    static void Rename(CMainFrame &frame, const QString &from, const QString &to)
    {
        CSLibrary &tv = *frame.m_pCatalog->libraries.front();
        CLibraryKeyData *record = tv.FindKeyByName(from);
        ASSERT_NE(record, nullptr) << from.toStdString();
        auto copy = tv.CloneKey(from);
        copy->name = to;
        frame.PushUndo(FunctionSteps::Modify(tv, *record, std::move(copy)));
        ASSERT_NE(tv.FindKeyByName(to), nullptr) << to.toStdString();
    }
};
