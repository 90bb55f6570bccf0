/*
 * Builds a running main frame through FrameFixture, finds its function list, and gives each test
 * an empty CSLibrary to fill with Record and put on screen with Show. The helpers act on the list
 * only through real mouse events at the centres of cells, heading sections and tabs. They read
 * back tab texts, column texts and the library serialised as JSON. Show must come after the
 * records are added, since it points the frame at the library and refills the lists from it.
 */
#pragma once

// Mouse events go through the window system layer, as real ones do.
#ifndef QTEST_QPA_MOUSE_HANDLING
#define QTEST_QPA_MOUSE_HANDLING
#endif

#include "FrameFixture.h"
#include "app/CCheckHeadCtrl.h"
#include "app/CCheckListCtrl.h"
#include "app/CListFrame.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/JsonDocument.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>

// A defined function as read from a file.
inline CLibraryKeyData Record(int id, const QString &name,
                              const QString &data = QStringLiteral("[38000]9000-4500 "))
{
    // Defined and unchanged are both set, so the row looks like one read from a file; a test
    // clears unchanged itself to get an edited row.
    CLibraryKeyData record;
    record.id = id;
    record.name = name;
    record.data = data;
    record.defined = 1;
    record.unchanged = 1;
    return record;
}

// The frame's own function list showing a library of the test's.
class ListFrameTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        frame = Start();
        frame->resize(1200, 800);
        // The window must be active for key clicks and focus to reach the list;
        // qWaitForWindowActive returns false when it times out, and the test stops.
        QApplication::setActiveWindow(frame.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        list = frame->findChild<CListFrame *>();
        ASSERT_NE(list, nullptr);
        // Two outputs and no inputs give the three tabs Common/All, Output 1 and Output 2 that
        // most tests expect.
        library.swout = 2;
        library.swin = 0;
    }
    void TearDown() override
    {
        // Cleared first so the frame is destroyed without a pointer to the test's library.
        frame->m_pCurrentLibrary = nullptr;
        frame.reset();
        FrameFixture::TearDown();
    }

    void Add(const CLibraryKeyData &record) { ASSERT_TRUE(library.AddKey(record.name, &record, -1)); }
    void Show()
    {
        frame->m_pCurrentLibrary = &library;
        list->FillLists(false);
    }
    QStringList Tabs() const
    {
        QStringList tabs;
        for (int i = 0; i < list->TabControl()->count(); ++i)
            tabs.append(list->TabControl()->tabText(i));
        return tabs;
    }
    QStringList Column(int k, int column) const
    {
        QStringList texts;
        const CCheckListCtrl *l = list->List(k);
        for (int row = 0; row < l->rowCount(); ++row)
            texts.append(l->item(row, column) ? l->item(row, column)->text() : QString());
        return texts;
    }
    QPoint CellCentre(int k, int row, int column) const
    {
        const CCheckListCtrl *l = list->List(k);
        // visualRect is in viewport coordinates, which is why the click helpers send their events
        // to the viewport and not to the table.
        return l->visualRect(l->model()->index(row, column)).center();
    }
    void ClickCell(int k, int row, int column)
    {
        QTest::mouseClick(list->List(k)->viewport(), Qt::LeftButton, {}, CellCentre(k, row, column));
    }
    void ClickHeading(int column)
    {
        CCheckHeadCtrl *header = list->List(list->CurrentTab())->Header();
        // Middle of the section in header viewport coordinates: a section starting at 100 with
        // width 80 is clicked at x 140, half the header's height down.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    void DoubleClickCell(int k, int row, int column)
    {
        QTest::mouseDClick(list->List(k)->viewport(), Qt::LeftButton, {}, CellCentre(k, row, column));
    }
    // The library as a file holds it.
    std::string LibraryJson() const
    {
        // Serialised as a saved file would be, so one string comparison checks the whole library
        // state before and after undo or redo.
        Json::Value value;
        library.ToJson(value, -1);
        return WriteJsonDocument(value);
    }
    void ClickTab(int index)
    {
        QTabBar *tabs = list->TabControl();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    std::unique_ptr<CMainFrame> frame;
    CListFrame *list = nullptr;
    CSLibrary library;
};
