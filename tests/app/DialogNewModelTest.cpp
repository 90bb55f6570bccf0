/*
 * Tests for the dialog that creates a new model: it fills a brand combo from the catalog in stored
 * order and a type combo from the built-in type table plus the catalog's own types, sorted without
 * case and without repeats. Presets given to the constructor select the first entry they begin, or
 * stay as typed text. OK checks brand, type and model in that order, shows one message for the
 * first empty field, and only then adds a library to the catalog as typed. Without a catalog OK
 * just closes the dialog.
 */
#include "app/CDialogNewModel.h"
#include "model/BuiltinTables.h"
#include "model/CSLibraryManager.h"
#include "platform/CScriptedModalUi.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{

QStringList Items(const QComboBox *combo)
{
    // The combo's entries in list order.
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QLineEdit *ModelEdit(const CDialogNewModel &dialog)
{
    // The model edit carries its control id as its object name.
    return dialog.findChild<QLineEdit *>(QString::number(CDialogNewModel::ModelId));
}

class DialogNewModelTest : public ::testing::Test
{
protected:
    // "Sonos" is stored before "Sony", so the prefix "son" selects Sonos; "Robot Lawn Mower" is
    // not in the built-in table, and "Television" appears twice.
    DialogNewModelTest()
    {
        m_catalog.AddLibrary("Sonos", "Television", "S1");
        m_catalog.AddLibrary("Sony", "Robot Lawn Mower", "R1");
        m_catalog.AddLibrary("Samsung", "Television", "T1");
    }

    // Three libraries under three brands, kept in the order they were added.
    CSLibraryManager m_catalog;
    // Records the messages the dialog shows, which the tests read back.
    CScriptedModalUi m_ui;
};

} // namespace

TEST_F(DialogNewModelTest, ListsBrandsAsStoredAndTypesSortedWithoutRepeats)
{
    CDialogNewModel dialog(&m_catalog);
    EXPECT_EQ(dialog.windowTitle(), "Create New Model");
    EXPECT_EQ(Items(dialog.m_wndBrand), (QStringList{"Sonos", "Sony", "Samsung"}));

    // Built from the 104 table names plus the catalog's one extra type; "Television" is already in
    // the table, so its two libraries add nothing. A stable sort without case gives the order the
    // combo must have.
    QStringList expected;
    for (int id = kFirstStandardTypeId; id <= kLastStandardTypeId; ++id)
        expected << QString(DeviceTypeName(id));
    ASSERT_EQ(expected.size(), 104);
    expected << "Robot Lawn Mower";
    std::stable_sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(Items(dialog.m_wndType), expected);
    // No preset, so neither combo starts with a selection or text.
    EXPECT_EQ(dialog.m_wndBrand->currentText(), "");
    EXPECT_EQ(dialog.m_wndType->currentText(), "");
}

TEST_F(DialogNewModelTest, EmptyCatalogStillOffersTheTableTypes)
{
    CSLibraryManager empty;
    CDialogNewModel dialog(&empty);
    EXPECT_EQ(dialog.m_wndBrand->count(), 0);
    EXPECT_EQ(dialog.m_wndType->count(), 104);
    EXPECT_TRUE(Items(dialog.m_wndType).contains("Television"));
    EXPECT_TRUE(Items(dialog.m_wndType).contains("Electrical"));
}

TEST_F(DialogNewModelTest, PresetsSelectByPrefixOrAreTyped)
{
    struct Case {
        QString brand, type;
        QString brandShown, typeShown;
        bool brandSelected, typeSelected;
    };
    // "son" and "robot" match as the start of stored names, so the full names are shown and
    // selected; "Acme" and "Hovercraft" match nothing and stay typed with no selection; empty
    // presets select nothing.
    const std::vector<Case> cases = {
        {"Sony", "Television", "Sony", "Television", true, true},
        {"son", "robot", "Sonos", "Robot Lawn Mower", true, true}, // the first entry beginning with it
        {"Acme", "Hovercraft", "Acme", "Hovercraft", false, false},
        {"", "", "", "", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.brand + "/" + c.type).toStdString());
        CDialogNewModel dialog(&m_catalog, c.brand, c.type);
        EXPECT_EQ(dialog.m_wndBrand->currentText(), c.brandShown);
        EXPECT_EQ(dialog.m_wndType->currentText(), c.typeShown);
        EXPECT_EQ(dialog.m_wndBrand->currentIndex() >= 0, c.brandSelected);
        EXPECT_EQ(dialog.m_wndType->currentIndex() >= 0, c.typeSelected);
    }
}

TEST_F(DialogNewModelTest, OkChecksBrandTypeAndModelInOrderThenAdds)
{
    CDialogNewModel dialog(&m_catalog);
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);

    // The first accept stops at the empty brand; each later one stops at the next empty field,
    // giving three messages in field order while the dialog stays open.
    dialog.accept();
    dialog.m_wndBrand->setEditText("Acme");
    dialog.accept();
    dialog.m_wndType->setEditText("Hovercraft");
    dialog.accept();
    EXPECT_EQ(m_ui.MessageTexts(),
              (QStringList{"Brand Name can not be Empty!", "Device Type can not be Empty!",
                           "Model Name can not be Empty!"}));
    EXPECT_EQ(m_ui.Messages().constLast().caption, "Solvane");
    EXPECT_EQ(finished.size(), 0);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_catalog.libraries.size(), 3u);

    // Spaces are kept: the model is stored as " H 1 ", not trimmed.
    ModelEdit(dialog)->setText(" H 1 ");
    dialog.accept();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].toInt(), QDialog::Accepted);
    EXPECT_TRUE(dialog.m_bAdded);
    ASSERT_EQ(m_catalog.libraries.size(), 4u);
    const CSLibrary *added = m_catalog.libraries.back().get();
    EXPECT_EQ(added->model, " H 1 "); // as typed
    EXPECT_EQ(added->brand->name, "Acme");
    EXPECT_EQ(added->type->name, "Hovercraft");
}

TEST_F(DialogNewModelTest, ExistingModelNameIsMadeUniqueByTheCatalog)
{
    CDialogNewModel dialog(&m_catalog, "Sony", "Television");
    // "T1" already exists under Samsung, so the catalog stores the new model as "T1_copy01" while
    // keeping the chosen brand.
    ModelEdit(dialog)->setText("T1");
    dialog.accept();
    EXPECT_TRUE(dialog.m_bAdded);
    EXPECT_EQ(m_catalog.libraries.back()->model, "T1_copy01");
    EXPECT_EQ(m_catalog.libraries.back()->brand->name, "Sony");
}

TEST_F(DialogNewModelTest, WithoutCatalogOkJustCloses)
{
    // With no catalog the brand list stays empty, and OK closes the dialog with no message and
    // nothing added.
    CDialogNewModel dialog(nullptr, "Sony", "Television");
    EXPECT_EQ(dialog.m_wndBrand->count(), 0);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.accept();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(dialog.m_bAdded);
    EXPECT_TRUE(m_ui.Messages().isEmpty());
}

// What the user types reaches the catalog as typed, also where it is the
// start of a listed name or a listed name in other case, and one Return
// presses OK.
TEST_F(DialogNewModelTest, TypedNamesAreTakenAsTypedAndReturnPressesOk)
{
    m_catalog.AddLibrary("Northwind", "Television", "N1");
    m_catalog.AddLibrary("Acme", "Television", "A1");
    const struct {
        const char *brand, *type;
    } cases[] = {{"North", "Tele"}, {"ACME", "television"}, {"Acme", "Television"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.brand) + "/" + c.type);
        CDialogNewModel dialog(&m_catalog);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        if (!QTest::qWaitForWindowActive(&dialog)) {
            ADD_FAILURE() << "the dialog is not active";
            continue;
        }
        QSignalSpy finished(&dialog, &QDialog::finished);
        const std::size_t before = m_catalog.libraries.size();

        dialog.m_wndBrand->setFocus();
        QTest::keyClicks(dialog.m_wndBrand, c.brand);
        QTest::keyClick(dialog.m_wndBrand, Qt::Key_Tab);
        // Tab moves the focus on, so the keys go to whatever widget now has focus: the type field,
        // then the model edit.
        QTest::keyClicks(QApplication::focusWidget(), c.type);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "M");
        // One Return in the model edit presses the default OK button and closes the dialog once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        EXPECT_EQ(finished.size(), 1);
        EXPECT_EQ(m_catalog.libraries.size(), before + 1);
        if (m_catalog.libraries.size() != before + 1)
            continue;
        const CSLibrary *added = m_catalog.libraries.back().get();
        EXPECT_EQ(added->brand->name, c.brand);
        EXPECT_EQ(added->type->name, c.type);
        EXPECT_EQ(added->model.left(1), "M");
    }
}
