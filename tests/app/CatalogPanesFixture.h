#pragma once

#include "FrameFixture.h"

#include "app/CDataBaseImport.h"
#include "app/CDataBaseView.h"
#include "app/CStateTreeCtrl.h"
#include "app/CatalogTreeItems.h"
#include "model/CCatalogFile.h"
#include "model/CSLibraryManager.h"
#include "platform/CStateImageDelegate.h"
#include "platform/CTreeWidgetSink.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

// Both catalog panes inside a real main frame, offscreen, driven by mouse
// clicks and keys. The open library file holds Acme (Television: TV-1, TV-2;
// Blu-Ray: BD-2) and Northwind (Television: TV-1, NW-5): a device type under
// two brands and a model name under two brands, as loaded files may have.
class CatalogPanesFixture : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        StartFrame();
        OpenLibrary();
    }

    void StartFrame()
    {
        m_frame = Start();
        QApplication::setActiveWindow(m_frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
        m_library = dynamic_cast<CDataBaseView *>(m_frame->PaneHost(CMainFrame::LibraryPaneId));
        ASSERT_NE(m_library, nullptr);
        ASSERT_NE(m_library->Tree(), nullptr);
    }

    void OpenLibrary()
    {
        CSLibraryManager catalog;
        catalog.name = "Den_IR.lib";
        catalog.AddLibrary("Acme", "Television", "TV-1");
        catalog.AddLibrary("Acme", "Television", "TV-2");
        catalog.AddLibrary("Acme", "Blu-Ray", "BD-2");
        CSLibraryManager other;
        other.AddLibrary("Northwind", "Television", "TV-1");
        other.AddLibrary("Northwind", "Television", "NW-5");
        Json::Value document(Json::objectValue);
        other.ToJson(document, QString(), -1, true, false);
        ASSERT_TRUE(catalog.FromJson(document, QString(), true, false)); // the names as they are
        OpenLibrary(catalog);
    }

    // Saves catalog as the library file and opens it with File Open.
    void OpenLibrary(CSLibraryManager &catalog)
    {
        m_libraryPath = Folder() + "Den_IR.lib";
        ASSERT_TRUE(CCatalogFile(m_frame->LibraryKeys()).Save(catalog, m_libraryPath));
        m_ui.ChooseNextFile(m_libraryPath);
        m_frame->OnFileOpen();
        ASSERT_NE(m_frame->m_pCatalog, nullptr);
    }

    // The import file: Globex (Projector: PJ-1, PJ-2; Television: GX-TV) and
    // Acme (Television: TV-9).
    void Import()
    {
        CSLibraryManager catalog;
        catalog.name = "Hall_IR.lib";
        catalog.AddLibrary("Globex", "Projector", "PJ-1");
        catalog.AddLibrary("Globex", "Projector", "PJ-2");
        catalog.AddLibrary("Globex", "Television", "GX-TV");
        catalog.AddLibrary("Acme", "Television", "TV-9");
        Import(catalog);
    }

    // Saves catalog as the import file and imports it, which opens the pane.
    void Import(CSLibraryManager &catalog)
    {
        const QString path = Folder() + "Hall_IR.lib";
        ASSERT_TRUE(CCatalogFile(m_frame->LibraryKeys()).Save(catalog, path));
        m_ui.ChooseNextFile(path);
        m_frame->OnFileImport();
        m_import = dynamic_cast<CDataBaseImport *>(m_frame->PaneHost(CMainFrame::ImportPaneId));
        ASSERT_NE(m_import, nullptr);
        ASSERT_NE(m_import->Tree(), nullptr);
        ASSERT_NE(m_frame->m_pImportCatalog, nullptr);
        // The pane opened now: its dock takes its place with the next layout.
        QWidget *dock = m_frame->Pane(CMainFrame::ImportPaneId);
        ASSERT_TRUE(QTest::qWaitFor([this, dock] {
            const QRect shown =
                QRect(m_import->Tree()->mapTo(m_frame.get(), QPoint()), m_import->Tree()->size());
            return dock->height() >= 100 && m_frame->rect().contains(shown);
        }));
    }

    static QTreeWidgetItem *Item(QTreeWidget *tree, const QStringList &names)
    {
        CatalogTreeItems::RowPath path;
        path.level = CatalogTreeItems::RootLevel + int(names.size());
        path.names = names;
        return CatalogTreeItems::FindPath(tree, path);
    }
    QTreeWidgetItem *LibraryItem(const QStringList &names) const { return Item(m_library->Tree(), names); }
    QTreeWidgetItem *ImportItem(const QStringList &names) const { return Item(m_import->Tree(), names); }

    // A click on the item's check box.
    void Tick(const QStringList &names)
    {
        QTreeWidget *tree = m_import->Tree();
        QTreeWidgetItem *item = ImportItem(names);
        ASSERT_NE(item, nullptr);
        tree->scrollToItem(item);
        auto *boxes = qobject_cast<CStateImageDelegate *>(tree->itemDelegate());
        ASSERT_NE(boxes, nullptr);
        const QPoint box = boxes->StateImageRect(tree->visualItemRect(item)).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, box);
    }

    int State(const QStringList &names) const { return CTreeWidgetSink::StateImage(ImportItem(names)); }

    static QPoint Centre(QTreeWidget *tree, QTreeWidgetItem *item)
    {
        tree->scrollToItem(item);
        return tree->visualItemRect(item).center();
    }

    static void Click(QTreeWidget *tree, QTreeWidgetItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(tree->viewport(), button, Qt::NoModifier, Centre(tree, item));
    }

    static void DoubleClick(QTreeWidget *tree, QTreeWidgetItem *item)
    {
        ASSERT_NE(item, nullptr);
        const QPoint at = Centre(tree, item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // A click on the toolbar button of the command.
    static void Button(CPaneView *pane, int command)
    {
        for (QAction *action : pane->ToolBar()->actions()) {
            if (action->data().toInt() == command) {
                QTest::mouseClick(pane->ToolBar()->widgetForAction(action), Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no button " << command;
    }

    static void Key(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        target->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), target);
        QTest::keyClick(target, key, modifiers);
    }

    // Each brand's device types and models, "Brand/Type/Model", in catalog order.
    static QStringList Models(const CSLibraryManager &catalog)
    {
        QStringList models;
        for (const auto &brand : catalog.brands)
            for (std::size_t i = 0; i < brand->types.size(); ++i)
                for (const CSLibrary *library : brand->entries[i]->libraries)
                    models << brand->name + "/" + brand->types[i]->name + "/" + library->model;
        return models;
    }
    QStringList Models() const { return Models(*m_frame->m_pCatalog); }

    std::unique_ptr<CMainFrame> m_frame;
    CDataBaseView *m_library = nullptr;
    CDataBaseImport *m_import = nullptr;
    QString m_libraryPath;
};
