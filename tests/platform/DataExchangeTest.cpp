/*
 * Checks how DataExchange reads whole and real numbers from line edits inside a dialog, and the
 * prompt it shows when a text is refused. It also checks that WriteReal's text reads back as the
 * same value and that hidden boxes are skipped. Each read runs under a CScriptedModalUi, whose
 * MessageTexts is checked for the prompt each refused text raises.
 */
#include "platform/DataExchange.h"
#include "platform/CScriptedModalUi.h"

#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace
{

// One row of a read table: the typed text, whether the read succeeds, and the value expected
// afterwards. For a refused text that value is the starting value.
template <typename Number> struct ReadCase {
    const char *text;
    bool ok;
    Number value; // the value afterwards
};

// Reads each row's text from a box with `read`, starting from `before`: a
// refused text leaves the value, shows `prompt` and stays in the box.
template <typename Number, typename Read>
void ExpectReads(std::initializer_list<ReadCase<Number>> cases, Number before, Read read, const char *prompt)
{
    for (const ReadCase<Number> &row : cases) {
        SCOPED_TRACE(row.text);
        // A fresh scripted UI is made for each row, so its messages hold only this row's prompt.
        CScriptedModalUi ui;
        QDialog dialog;
        // Parented to the dialog, so it is deleted with the dialog at the end of the row.
        auto *edit = new QLineEdit(QString::fromLatin1(row.text), &dialog);
        Number value = before;
        EXPECT_EQ(read(&dialog, edit, value), row.ok);
        EXPECT_EQ(value, row.value);
        EXPECT_EQ(ui.MessageTexts(), row.ok ? QStringList() : QStringList{prompt});
        EXPECT_EQ(edit->text(), QString::fromLatin1(row.text)) << "the box keeps what was typed";
    }
}

} // namespace

TEST(DataExchangeTest, ReadsWholeNumbersAndPromptsForAnythingElse)
{
    // Both int bounds are accepted. The minimum is written as -2147483647 - 1 because the literal
    // 2147483648 is not an int. Surrounding spaces and a leading plus pass. Empty or blank text, a
    // lone sign, trailing letters, inner spaces and values past the range are refused and leave 7.
    ExpectReads<int>(
        {
            {"40000", true, 40000},
            {"  -12 ", true, -12},
            {"+5", true, 5},
            {"2147483647", true, 2147483647},
            {"-2147483648", true, -2147483647 - 1},
            {"", false, 7},
            {"   ", false, 7},
            {"-", false, 7},
            {"12a", false, 7},
            {"1 2", false, 7},
            {"2147483648", false, 7},
            {"99999999999999999999", false, 7},
        },
        7, DataExchange::ReadInt, "Enter an integer.");
}

TEST(DataExchangeTest, ReadsRealNumbersAndWritesThemShortest)
{
    // A comma as the decimal mark is refused, as are "inf" and "nan", so only finite values in
    // point notation are read.
    ExpectReads<double>({{"0.25", true, 0.25},
                         {" 2 ", true, 2.0},
                         {"-1.5", true, -1.5},
                         {"", false, 0.5},
                         {"0,25", false, 0.5},
                         {"1x", false, 0.5},
                         {"inf", false, 0.5},
                         {"nan", false, 0.5}},
                        0.5, DataExchange::ReadReal, "Enter a number.");

    QLineEdit edit;
    // Whole values are written without a decimal point or trailing zeros, and 0.1 comes out in its
    // short form.
    DataExchange::WriteReal(&edit, 0.1);
    EXPECT_EQ(edit.text(), "0.1");
    DataExchange::WriteReal(&edit, 2.0);
    EXPECT_EQ(edit.text(), "2");
    // Every value is written with the digits that read back as it.
    CScriptedModalUi ui;
    QDialog dialog;
    auto *box = new QLineEdit(&dialog);
    // A repeating fraction, an inexact sum, a tiny magnitude, more digits than a double keeps and
    // a large negative value must each read back exactly equal.
    for (const double value : {1.0 / 3.0, 0.1 + 0.2, 1e-300, 123456789.123456789, -2.5e17}) {
        SCOPED_TRACE(value);
        DataExchange::WriteReal(box, value);
        double read = 0.0;
        EXPECT_TRUE(DataExchange::ReadReal(&dialog, box, read));
        EXPECT_EQ(read, value) << box->text().toStdString();
    }
}

// A hidden box is not read, whatever it holds: no prompt, the value stays.
TEST(DataExchangeTest, AHiddenBoxIsNotRead)
{
    CScriptedModalUi ui;
    QDialog dialog;
    auto *count = new QLineEdit(QString(), &dialog);
    auto *delay = new QLineEdit(QStringLiteral("x"), &dialog);
    count->hide();
    delay->hide();
    int number = 7;
    double real = 0.5;
    // Hidden boxes report success without being read, so both the empty text and the non-numeric
    // one leave their values and raise no prompt.
    EXPECT_TRUE(DataExchange::ReadInt(&dialog, count, number));
    EXPECT_TRUE(DataExchange::ReadReal(&dialog, delay, real));
    EXPECT_EQ(number, 7);
    EXPECT_EQ(real, 0.5);
    EXPECT_EQ(ui.MessageTexts(), QStringList());
}
