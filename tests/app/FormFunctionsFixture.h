#pragma once

#include "ListFrameFixture.h"
#include "link/ui/CLibraryDialog.h"
#include "link/ui/LibraryDialogIds.h"

#include <QAbstractButton>

// The frame with its function list and its "Device Properties" form, whose
// buttons act on the list's selection in the test's library.
class FormFunctionsTest : public ListFrameTest
{
protected:
    void SetUp() override
    {
        ListFrameTest::SetUp();
        // Wide enough for the whole form, so a click reaches every button.
        frame->resize(1600, 900);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form()->MainFrame() != nullptr; }, 5000));
    }
    void TearDown() override
    {
        frame->m_undoHistory.Destroy();
        ListFrameTest::TearDown();
    }

    CLibraryDialog *Form() const { return frame->DeviceForm(); }
    void ClickForm(int id)
    {
        auto *button = qobject_cast<QAbstractButton *>(Form()->Control(id));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    }
    // Selects a function of the shown tab by a click on its row.
    void Select(const QString &name)
    {
        const CLibraryKeyData *record = library.FindKeyByName(name);
        ASSERT_NE(record, nullptr) << name.toStdString();
        ASSERT_GE(record->listRow, 0) << name.toStdString();
        ClickCell(list->CurrentTab(), record->listRow, kColumnName);
        ASSERT_EQ(library.selectedName, name);
    }
    size_t UndoSteps() const { return frame->m_undoHistory.undoList.size(); }
    size_t RedoSteps() const { return frame->m_undoHistory.redoList.size(); }

    // The last step, undone and redone, gives back before and after exactly.
    void ExpectUndoRedo(const std::string &before)
    {
        const std::string after = LibraryJson();
        ASSERT_TRUE(frame->m_undoHistory.Undo());
        EXPECT_EQ(LibraryJson(), before);
        ASSERT_TRUE(frame->m_undoHistory.Redo());
        EXPECT_EQ(LibraryJson(), after);
    }
};
