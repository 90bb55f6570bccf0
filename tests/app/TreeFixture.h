#pragma once

// Mouse events go through the window system layer, as real ones do: the
// application finds the receiver (honouring a mouse grab), and presses in
// quick succession become double-clicks.
#ifndef QTEST_QPA_MOUSE_HANDLING
#define QTEST_QPA_MOUSE_HANDLING
#endif

#include "app/CDragDropTreeCtrl.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/ResourceImages.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// The ids a tree sent, in order.
inline QList<int> CommandIds(const QSignalSpy &spy)
{
    QList<int> ids;
    for (const QList<QVariant> &call : spy)
        ids.append(call.at(0).toInt());
    return ids;
}

// A tree of some kind in a frame window, shown and active, so that real
// mouse and key events reach it; helpers click at the centres of items.
template <class Tree> class TreeFixture : public ::testing::Test
{
protected:
    void ShowFrame()
    {
        frame->resize(320, 420);
        frame->show();
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        // The application drops a move to where the mouse already is; start
        // every test from a corner no test moves to.
        QTest::mouseMove(Viewport(), QPoint(Viewport()->width() - 2, Viewport()->height() - 2));
    }

    QPoint Centre(const QTreeWidgetItem *item) const { return tree->visualItemRect(item).center(); }
    QWidget *Viewport() const { return tree->viewport(); }

    void Click(const QTreeWidgetItem *item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(Viewport(), Qt::LeftButton, modifiers, Centre(item));
    }
    void Press(const QTreeWidgetItem *item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(Viewport(), Qt::LeftButton, modifiers, Centre(item));
    }
    void Release(const QTreeWidgetItem *item, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseRelease(Viewport(), Qt::LeftButton, modifiers, Centre(item));
    }
    void RightClick(const QTreeWidgetItem *item)
    {
        QTest::mouseClick(Viewport(), Qt::RightButton, Qt::NoModifier, Centre(item));
    }
    // Where the view draws the expand button of an item.
    QPoint ButtonPoint(const QTreeWidgetItem *item) const
    {
        const QRect rect = tree->visualItemRect(item);
        return QPoint(rect.left() - tree->indentation() / 2, rect.center().y());
    }

    QList<QTreeWidgetItem *> MarkedItems() const
    {
        QList<QTreeWidgetItem *> marked = tree->selectedItems();
        std::sort(marked.begin(), marked.end(), [this](QTreeWidgetItem *a, QTreeWidgetItem *b) {
            return tree->visualItemRect(a).top() < tree->visualItemRect(b).top();
        });
        return marked;
    }

    std::unique_ptr<QWidget> frame = std::make_unique<QWidget>();
    Tree *tree = nullptr;
};

// A drag-and-drop tree with a root, two brands and their device types:
//   Catalog
//     Acme: TV, VCR, DVD, AMP, SAT
//     Beta: CD, Tape
// Every item but the root carries item data.
class DragDropTreeFixture : public TreeFixture<CDragDropTreeCtrl>
{
protected:
    void SetUp() override
    {
        tree = new CDragDropTreeCtrl(frame.get());
        (new QVBoxLayout(frame.get()))->addWidget(tree);
        Fill();
        ShowFrame();
    }

    // As a pane refills its tree.
    void Fill()
    {
        tree->clear();
        CTreeWidgetSink sink(tree);
        auto add = [&](QTreeWidgetItem *parent, const char *text, int image) {
            TreeItemHandle handle = sink.InsertItem(parent, QString::fromLatin1(text), image, image);
            sink.SetItemData(handle, &data[dataUsed++ % 16]);
            return CTreeWidgetSink::ItemOf(handle);
        };
        root = CTreeWidgetSink::ItemOf(sink.InsertItem(nullptr, QStringLiteral("Catalog"), 71, 71));
        acme = add(root, "Acme", 72);
        for (const char *type : {"TV", "VCR", "DVD", "AMP", "SAT"})
            add(acme, type, 73);
        beta = add(root, "Beta", 72);
        for (const char *type : {"CD", "Tape"})
            add(beta, type, 73);
        tree->expandAll();
    }

    QTreeWidgetItem *Type(int i) const { return acme->child(i); } // TV, VCR, DVD, AMP, SAT

    int data[16] = {};
    int dataUsed = 0;
    QTreeWidgetItem *root = nullptr;
    QTreeWidgetItem *acme = nullptr;
    QTreeWidgetItem *beta = nullptr;
};
