#include "FunctionDialogFixture.h"
#include "signal/ui/CDialogLearn.h"
#include "signal/ui/CDialogRepeat.h"
#include "tests/support/TypeText.h"

#include <QRadioButton>

// OK in a function dialog writes what the user changed there, and only that:
// what was left as it was stays as stored, byte for byte. A text the dialog
// refuses stays in its box as typed.

namespace
{

template <typename Dialog> class FunctionDialogOk : public FunctionDialogFixture<Dialog>
{
protected:
    // A new dialog on the record, opened in the notation.
    void Reopen(const QString &notation)
    {
        this->dialog = std::make_unique<Dialog>();
        this->Open(notation);
    }
};

using Dialogs = ::testing::Types<CDialogLearn, CDialogRepeat>;
TYPED_TEST_SUITE(FunctionDialogOk, Dialogs);

// Records as files hold them, some written by older editors: carriers the
// dialog reads otherwise or not at all ("[36k]" hides its burst), numbers
// of more digits than fifteen, a count below -1 for "No Repeat".
struct Stored {
    const char *what;
    const char *data;
    double delay;
    int repeat;
    const char *name = "Power";
};

const Stored kStored[] = {
    {"short carrier", "[36k]9000-4500 560-65535 ", 0.5, 3},
    {"carrier 0", "[0]9000-4500 560-65535 ", 0.5, 3},
    {"four digits", "[3600]9000-4500 560-65535 ", 0.5, 3},
    {"carrier with a fraction", "[38.5k]9000-4500 560-65535 ", 0.5, 3},
    {"carrier in exponent form", "[001e9]9000-4500 560-65535 ", 0.5, 3},
    {"short carrier in exponent form", "[1e9]9000-4500 560-65535 ", 0.5, 3},
    {"carrier past 32 bits", "[99999999999]9000-4500 560-65535 ", 0.5, 3},
    {"no carrier", "9000-4500 560-65535 ", 0.5, 3},
    {"a burst no notation shows", "[38000]abc", 0.5, 3},
    {"no data", "", 0.5, 3},
    {"a third of a second", "[38000]9000-4500 560-65535 ", 0.3333333333333333, 3},
    {"a delay of seventeen digits", "[38000]9000-4500 560-65535 ", 0.10000000000000001, 0},
    {"no repeat below -1", "[38000]9000-4500 560-65535 ", 0.5, -5},
    {"a name with a tab and a line break", "[38000]9000-4500 560-65535 ", 0.5, 3, "Tab\there\nand  more "},
};

TYPED_TEST(FunctionDialogOk, WithNothingChangedKeepsTheRecordAsStored)
{
    for (const Stored &row : kStored) {
        for (const char *notation : {"DEC", "HEX"}) {
            SCOPED_TRACE(std::string(row.what) + " in " + notation);
            this->key.data = QString::fromLatin1(row.data);
            this->key.delay = row.delay;
            this->key.repeat = row.repeat;
            this->key.name = QString::fromLatin1(row.name);
            const CLibraryKeyData before = this->key;
            this->Reopen(QString::fromLatin1(notation));
            this->Click(this->Ok());
            EXPECT_EQ(this->dialog->result(), QDialog::Accepted);
            EXPECT_FALSE(this->dialog->m_bModified);
            EXPECT_EQ(this->key, before);
        }
    }
    EXPECT_TRUE(this->script.MessageTexts().isEmpty())
        << this->script.MessageTexts().join('\n').toStdString();
}

// A delay is shown with the digits that read back as its value.
TYPED_TEST(FunctionDialogOk, ShowsADelayWithTheDigitsOfItsValue)
{
    this->key.delay = 0.3333333333333333;
    this->Reopen("DEC");
    EXPECT_EQ(this->Line(IDC_DELAY)->text(), "0.3333333333333333");
}

// One part changed: that part is written anew, the other stays as stored.
TYPED_TEST(FunctionDialogOk, AChangeOfCarrierOrBurstKeepsTheOtherAsStored)
{
    struct Row {
        const char *stored;
        const char *carrier; // typed into Frequency, or null
        const char *burst;   // typed into the burst box, or null
        const char *data;    // what OK stores
    };
    const Row rows[] = {
        {"[36k]9000-4500 560-65535 ", "36000", nullptr, "[36000]9000-4500 560-65535 "},
        {"[0]9000-4500 560-65535 ", "36000", nullptr, "[36000]9000-4500 560-65535 "},
        {"[3600]9000-4500 560-65535 ", "36000", nullptr, "[36000]9000-4500 560-65535 "},
        {"9000-4500 560-65535 ", "36000", nullptr, "[36000]9000-4500 560-65535 "},
        {"[38.5k]9000-4500 560-65535 ", nullptr, "100-200", "[38.5k]100-65535 "},
        {"[001e9]9000-4500 560-65535 ", nullptr, "100-200", "[001e9]100-65535 "},
        {"[99999999999]9000-4500 560-65535 ", nullptr, "100-200", "[99999999999]100-65535 "},
        // The carrier keeps its text, with the zeros that let the burst read.
        {"[36k]9000-4500 560-65535 ", nullptr, "100-200", "[0036k]100-65535 "},
        {"[38.5k]9000-4500 560-65535 ", "39000", "100-200", "[39000]100-65535 "},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.stored + std::string(" carrier ") + (row.carrier ? row.carrier : "-") + " burst " +
                     (row.burst ? row.burst : "-"));
        this->key.data = QString::fromLatin1(row.stored);
        const CLibraryKeyData before = this->key;
        this->Reopen("DEC");
        if (row.carrier)
            this->Retype(this->Line(IDC_FREQUENCY), QString::fromLatin1(row.carrier));
        if (row.burst)
            this->Retype(this->DataEdit(), QString::fromLatin1(row.burst));
        this->Click(this->Ok());
        EXPECT_EQ(this->dialog->result(), QDialog::Accepted);
        EXPECT_EQ(this->key.data, row.data);
        CLibraryKeyData expected = before;
        expected.data = QString::fromLatin1(row.data);
        EXPECT_EQ(this->key, expected) << "only the data changed";
        EXPECT_TRUE(this->dialog->m_bModified);
    }
    EXPECT_TRUE(this->script.MessageTexts().isEmpty())
        << this->script.MessageTexts().join('\n').toStdString();
}

// "No Repeat" chosen anew stores -1; a count below -1 it was given stays.
TYPED_TEST(FunctionDialogOk, NoRepeatKeepsTheStoredCountBelowZero)
{
    this->key.repeat = 3;
    this->Reopen("DEC");
    this->Click(IDC_REPEAT_NONE);
    this->Click(this->Ok());
    EXPECT_EQ(this->key.repeat, -1);

    this->key.repeat = -5;
    this->Reopen("DEC");
    ASSERT_TRUE(this->template Get<QRadioButton>(IDC_REPEAT_NONE)->isChecked());
    this->Retype(this->Line(IDC_ALWAYS_REPEAT), "4");
    this->Click(this->Ok());
    EXPECT_EQ(this->key.repeat, -5);
    EXPECT_EQ(this->key.min, 4);
}

// A burst the dialog refuses, on OK or on a switch of notation: one box,
// and the dialog stays open holding what was typed, in the notation it was
// typed in; the record is as it was. The box names a character the file
// cannot hold within the text of the burst box.
TYPED_TEST(FunctionDialogOk, ARefusedBurstStaysAsTypedWithOneBox)
{
    struct Row {
        const char *notation;
        QString typed;
        QString box; // what the one box says, or a part of it
    };
    const Row rows[] = {
        {"HEX", QStringLiteral("000G-1194 0230-FFFF"), QStringLiteral("Function Data has Wrong Format!")},
        {"HEX", QStringLiteral("2328-1194 0230-ЖFFF"), QStringLiteral("'Ж' (U+0416) at position 16")},
        {"DEC", QStringLiteral("-100 "), QStringLiteral("Function Data has Wrong Format!")},
        {"DEC", QStringLiteral("9000Ж-4500 560-65535"), QStringLiteral("'Ж' (U+0416) at position 5")},
    };
    for (const Row &row : rows) {
        for (const bool switchNotation : {false, true}) {
            SCOPED_TRACE(row.typed.toStdString() + (switchNotation ? " switched" : " on OK"));
            const CLibraryKeyData before = this->key;
            this->Reopen(QString::fromLatin1(row.notation));
            this->Retype(this->Line(IDC_FREQUENCY), "40000");
            this->DataEdit()->setFocus();
            QTest::keyClick(this->DataEdit(), Qt::Key_A, Qt::ControlModifier);
            TypeText(this->DataEdit(), row.typed);
            const qsizetype boxes = this->script.MessageTexts().size();
            const bool hex = QString::fromLatin1(row.notation) == "HEX";
            if (switchNotation) {
                // A burst with a character the file cannot hold may still
                // read; only one that does not read is refused here.
                if (row.box.contains("position"))
                    continue;
                this->Click(hex ? IDC_DEC : IDC_HEX);
            } else {
                this->Click(this->Ok());
            }
            const QStringList shown = this->script.MessageTexts().mid(boxes);
            ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
            EXPECT_TRUE(shown.first().contains(row.box)) << shown.first().toStdString();
            if (row.box.contains("position")) {
                EXPECT_TRUE(shown.first().startsWith('"' + row.typed + '"')) << shown.first().toStdString();
            }
            EXPECT_TRUE(this->dialog->isVisible());
            EXPECT_EQ(this->DataText(), row.typed);
            EXPECT_TRUE(this->DataEdit()->hasFocus());
            EXPECT_EQ(this->Line(IDC_FREQUENCY)->text(), "40000");
            EXPECT_EQ(this->dialog->m_strNotation, row.notation);
            EXPECT_EQ(this->template Get<QCheckBox>(IDC_HEX)->isChecked(), hex);
            EXPECT_EQ(this->template Get<QCheckBox>(IDC_DEC)->isChecked(), !hex);
            EXPECT_EQ(this->key, before);
            EXPECT_FALSE(this->dialog->m_bModified);
        }
    }
}

} // namespace
