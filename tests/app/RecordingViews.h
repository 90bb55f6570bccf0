#pragma once

#include "app/CMainFrame.h"
#include "app/IFunctionListView.h"
#include "app/IImportExplorerView.h"
#include "app/ILibraryExplorerView.h"
#include "link/ui/IDevicePropertiesView.h"
#include "model/CSLibraryManager.h"
#include "model/CUndoStep.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

// Stand-ins for the frame's views: each call is written to one shared log as
// "<view>.<call>", so a test sees what reached which view and in what order.
// A copy answers with what the test's factory makes (nothing by default).
class RecordingViews
{
public:
    using StepFactory = std::function<std::unique_ptr<CUndoStep>()>;

    // What both catalog trees do: show a catalog and refill.
    template <class View> struct CatalogTree : View {
        CatalogTree(QStringList &log, const char *name) : log(log), name(name) {}
        void SetCatalog(CSLibraryManager *shown) override
        {
            catalog = shown;
            log << name + (shown ? ".SetCatalog" : ".SetCatalog(none)");
        }
        void FillTree(bool keepScroll) override
        {
            log << QString("%1.FillTree(%2)").arg(name).arg(keepScroll);
        }
        QStringList &log;
        QString name;
        CSLibraryManager *catalog = nullptr;
    };

    struct Library : CatalogTree<ILibraryExplorerView> {
        explicit Library(QStringList &log) : CatalogTree(log, "tree") {}
        std::unique_ptr<CUndoStep> CopySelection(int kind) override
        {
            log << QString("tree.Copy(%1)").arg(kind);
            return copy ? copy() : nullptr;
        }
        bool DeleteSelection(int kind) override
        {
            log << QString("tree.Delete(%1)").arg(kind);
            return false;
        }
        bool PasteItems(const CUndoStep *clipboard) override
        {
            log << QString("tree.Paste(%1)").arg(int(clipboard->kind));
            return false;
        }
        bool EndLabelEdit() override { return true; }
        QWidget *OpenLabelEditor() const override { return nullptr; }
        StepFactory copy;
    };

    struct Import : CatalogTree<IImportExplorerView> {
        explicit Import(QStringList &log) : CatalogTree(log, "import") {}
    };

    struct List : IFunctionListView {
        explicit List(QStringList &log) : log(log) {}
        void FillLists(bool keepScroll) override { log << QString("list.FillLists(%1)").arg(keepScroll); }
        std::unique_ptr<CUndoStep> CopySelection() override
        {
            log << "list.Copy";
            return copy ? copy() : nullptr;
        }
        bool DeleteSelection() override
        {
            log << "list.Delete";
            return false;
        }
        std::unique_ptr<CUndoStep> CutSelection() override
        {
            log << "list.Cut";
            return copy ? copy() : nullptr;
        }
        bool PasteFunctions(const CUndoStep *) override
        {
            log << "list.Paste";
            return false;
        }
        void ExportText() override { log << "list.ExportText"; }
        // An edit open in a cell ends unless its text is refused.
        bool EndCellEdit() override
        {
            if (!refuses)
                editing = false;
            return !editing;
        }
        QWidget *OpenEditor() const override { return editing ? &editor : nullptr; }
        int CurrentTab() const override { return 0; }
        void SelectNextFunction() override { log << "list.SelectNextFunction"; }
        QStringList &log;
        StepFactory copy;
        bool editing = false; // a cell's edit is open
        bool refuses = false; // its text is refused, and it stays open
        mutable QWidget editor;
    };

    struct Form : IDevicePropertiesView {
        explicit Form(QStringList &log) : log(log) {}
        void UpdateControls() override { log << "form.UpdateControls"; }
        void SelectRemoteLink() override { log << "form.SelectRemoteLink"; }
        QStringList &log;
    };

    void Attach(CMainFrame &frame)
    {
        frame.SetViews({&library, &import, &form});
        frame.SetListFrame(&list);
    }

    // The log since the last call, emptied.
    QStringList Take()
    {
        QStringList taken;
        taken.swap(log);
        return taken;
    }

    QStringList log;
    Library library{log};
    Import import{log};
    List list{log};
    Form form{log};
};
