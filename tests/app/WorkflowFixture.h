#pragma once

// Mouse events go through the window system layer, as real ones do.
#ifndef QTEST_QPA_MOUSE_HANDLING
#define QTEST_QPA_MOUSE_HANDLING
#endif

#include "FrameFixture.h"

#include "app/CCheckListCtrl.h"
#include "app/CDataBaseView.h"
#include "app/CDragDropTreeCtrl.h"
#include "app/CListFrame.h"
#include "app/CSolvaneApp.h"
#include "link/ui/CLibraryDialog.h"
#include "link/ui/LibraryDialogIds.h"
#include "model/CCatalogFile.h"
#include "model/CSLibraryManager.h"
#include "platform/CCaptionBar.h"
#include "platform/CIPAddressCtrl.h"
#include "platform/CRibbonBar.h"
#include "platform/CRibbonGroup.h"
#include "platform/CRibbonTab.h"
#include "tests/support/FakeController.h"
#include "tests/support/QtPrinters.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

// The editor as its user meets it: the application object makes the main
// window in a program folder of the test's own, with no settings at the
// first start, and a controller waits on the loopback interface. The helpers
// find what the user sees (ribbon buttons by caption, pane buttons, form
// controls, tree items, list cells) and act on it with the mouse and keys.
class WorkflowFixture : public FrameFixture
{
protected:
    void TearDown() override
    {
        m_app.reset();
        FrameFixture::TearDown();
    }

    // Starts the program as its main() does, up to the event loop.
    void StartApp()
    {
        m_app = std::make_unique<CSolvaneApp>();
        ASSERT_TRUE(m_app->InitInstance());
        ASSERT_NE(Frame(), nullptr);
        m_startSize = Frame()->size();
        // Wide enough for the whole form, so every button can be clicked.
        Frame()->resize(WindowSize);
        QApplication::setActiveWindow(Frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form()->MainFrame() != nullptr; }, 5000));
        ASSERT_NE(Library(), nullptr);
        ASSERT_NE(Library()->Tree(), nullptr);
    }

    // The user closes the window; true when it went.
    bool CloseApp()
    {
        const bool closed = Frame()->close();
        if (closed)
            m_app.reset();
        return closed;
    }

    CMainFrame *Frame() const { return m_app ? m_app->MainFrame() : nullptr; }
    CLibraryDialog *Form() const { return Frame()->DeviceForm(); }
    CDataBaseView *Library() const
    {
        return dynamic_cast<CDataBaseView *>(Frame()->PaneHost(CMainFrame::LibraryPaneId));
    }
    CListFrame *List() const { return Frame()->findChild<CListFrame *>(); }
    QString Title() const { return Frame()->windowTitle(); }
    QString Caption() const { return Frame()->CaptionBar()->Text(); }

    // --- Ribbon and pane buttons ---
    QToolButton *RibbonButton(const QString &caption) const
    {
        for (const CRibbonTab *tab : Frame()->RibbonBar()->Tabs())
            for (const CRibbonGroup *group : tab->Groups())
                for (QToolButton *button : group->Buttons())
                    if (CRibbonBar::DisplayText(button->text()) == caption)
                        return button;
        return nullptr;
    }
    void ClickRibbon(const QString &caption)
    {
        QToolButton *button = RibbonButton(caption);
        ASSERT_NE(button, nullptr) << caption.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void ClickPaneButton(CPaneView *pane, int command)
    {
        for (QAction *action : pane->ToolBar()->actions()) {
            if (action->data().toInt() == command) {
                QTest::mouseClick(pane->ToolBar()->widgetForAction(action), Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no pane button " << command;
    }

    // --- The "Device Properties" form ---
    QAbstractButton *FormButton(int id) const { return qobject_cast<QAbstractButton *>(Form()->Control(id)); }
    void ClickForm(int id)
    {
        QAbstractButton *button = FormButton(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    QLineEdit *FormEdit(int id) const { return qobject_cast<QLineEdit *>(Form()->Control(id)); }
    // Selects what the edit holds and types over it.
    static void TypeOver(QLineEdit *edit, const QString &text)
    {
        ASSERT_NE(edit, nullptr);
        QTest::mouseDClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    CIPAddressCtrl *AddressBox() const
    {
        return qobject_cast<CIPAddressCtrl *>(Form()->Control(IDC_IP_ADDRESS));
    }
    // Types the four numbers of an address, each into its field.
    void TypeAddress(const QString &address)
    {
        const QStringList parts = address.split(u'.');
        ASSERT_EQ(parts.size(), 4);
        for (int i = 0; i < 4; ++i)
            TypeOver(AddressBox()->Field(i), parts[i]);
    }

    // --- The "Library Explorer" tree ---
    // Every item as the tree shows it, indented two blanks a level.
    QStringList TreeLines() const
    {
        QStringList lines;
        std::function<void(QTreeWidgetItem *, int)> add = [&](QTreeWidgetItem *item, int depth) {
            lines << QString(2 * depth, u' ') + item->text(0);
            for (int i = 0; i < item->childCount(); ++i)
                add(item->child(i), depth + 1);
        };
        const QTreeWidget *tree = Library()->Tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            add(tree->topLevelItem(i), 0);
        return lines;
    }
    QTreeWidgetItem *TreeItem(const QStringList &path) const
    {
        const QTreeWidget *tree = Library()->Tree();
        QTreeWidgetItem *item = nullptr;
        for (int i = 0; i < tree->topLevelItemCount() && !item; ++i)
            if (tree->topLevelItem(i)->text(0) == path.first())
                item = tree->topLevelItem(i);
        for (qsizetype level = 1; item && level < path.size(); ++level) {
            QTreeWidgetItem *parent = item;
            item = nullptr;
            for (int i = 0; i < parent->childCount() && !item; ++i)
                if (parent->child(i)->text(0) == path[level])
                    item = parent->child(i);
        }
        return item;
    }
    void ClickTreeItem(const QStringList &path)
    {
        QTreeWidgetItem *item = TreeItem(path);
        ASSERT_NE(item, nullptr) << path.join('/').toStdString();
        QTreeWidget *tree = Library()->Tree();
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    // --- The function list ---
    QStringList Tabs() const
    {
        QStringList tabs;
        for (int i = 0; i < List()->TabControl()->count(); ++i)
            tabs << List()->TabControl()->tabText(i);
        return tabs;
    }
    QString Cell(int row, int column, int k = 0) const
    {
        const QTableWidgetItem *item = List()->List(k)->item(row, column);
        return item ? item->text() : QString();
    }
    // Each row of output k as its cells joined by " | ".
    QStringList Rows(int k = 0) const
    {
        QStringList rows;
        for (int row = 0; row < List()->List(k)->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < List()->List(k)->columnCount(); ++column)
                cells << Cell(row, column, k);
            rows << cells.join(QStringLiteral(" | "));
        }
        return rows;
    }
    // The row whose "Function Name" is name; -1 when none shows it.
    int RowOf(const QString &name, int k = 0) const
    {
        for (int row = 0; row < List()->List(k)->rowCount(); ++row)
            if (Cell(row, 2, k) == name)
                return row;
        return -1;
    }
    QPoint CellCentre(int row, int column, int k = 0) const
    {
        const CCheckListCtrl *list = List()->List(k);
        return list->visualRect(list->model()->index(row, column)).center();
    }
    void ClickCell(int row, int column, int k = 0)
    {
        ASSERT_GE(row, 0);
        List()->List(k)->scrollToItem(List()->List(k)->item(row, column));
        QTest::mouseClick(List()->List(k)->viewport(), Qt::LeftButton, {}, CellCentre(row, column, k));
    }
    // Opens the cell's edit box as the user does and types the text over
    // what it shows; the box that has the focus, or null.
    QLineEdit *EditCell(int row, int column, const QString &text, int k = 0)
    {
        List()->List(k)->scrollToItem(List()->List(k)->item(row, column));
        QTest::mouseDClick(List()->List(k)->viewport(), Qt::LeftButton, {}, CellCentre(row, column, k));
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (box)
            QTest::keyClicks(box, text);
        return box;
    }

    // --- Our own modal dialogs ---
    // The next dialog is shown and the steps act on its real controls, as
    // the user would while it runs; its result is what they left.
    void AnswerNextDialog(std::function<void(QDialog &)> steps)
    {
        m_ui.HandleNextDialog([steps = std::move(steps)](QDialog &dialog) {
            // The window system activates a modal dialog, and the window
            // below it again once it closed.
            QWidget *below = QApplication::activeWindow();
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
            steps(dialog);
            if (dialog.isVisible())
                ADD_FAILURE() << "the dialog " << dialog.windowTitle().toStdString() << " is still open";
            if (below) {
                QApplication::setActiveWindow(below);
                EXPECT_TRUE(QTest::qWaitForWindowActive(below));
            }
            return dialog.result();
        });
    }
    static QPushButton *DialogButton(QDialog &dialog, const QString &text)
    {
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            if (button->text() == text && button->isVisible())
                return button;
        return nullptr;
    }
    static void ClickDialogButton(QDialog &dialog, const QString &text)
    {
        QPushButton *button = DialogButton(dialog, text);
        ASSERT_NE(button, nullptr) << text.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // --- Files on disk ---
    // The catalog the library file at path holds; empty when it cannot be read.
    std::unique_ptr<CSLibraryManager> ReadCatalog(const QString &path) const
    {
        auto catalog = std::make_unique<CSLibraryManager>();
        CCatalogFile file;
        if (file.Load(path) != CCatalogFile::LoadResult::Loaded || !file.ReadInto(*catalog, QString()))
            ADD_FAILURE() << "cannot read " << path.toStdString();
        return catalog;
    }
    static QByteArray FileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static constexpr QSize WindowSize{1600, 900};
    FakeController m_controller;
    std::unique_ptr<CSolvaneApp> m_app;
    QSize m_startSize; // the window's size as the program made it
};
