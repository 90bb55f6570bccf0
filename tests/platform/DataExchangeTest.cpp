#include "platform/DataExchange.h"
#include "platform/CScriptedModalUi.h"

#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace
{

struct IntCase {
    const char *text;
    bool ok;
    int value; // the value afterwards; 7 is the value before the read
};

} // namespace

TEST(DataExchangeTest, ReadsWholeNumbersAndPromptsForAnythingElse)
{
    const IntCase cases[] = {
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
    };
    for (const IntCase &row : cases) {
        SCOPED_TRACE(row.text);
        CScriptedModalUi ui;
        QDialog dialog;
        auto *edit = new QLineEdit(QString::fromLatin1(row.text), &dialog);
        int value = 7;
        EXPECT_EQ(DataExchange::ReadInt(&dialog, edit, value), row.ok);
        EXPECT_EQ(value, row.value);
        EXPECT_EQ(ui.MessageTexts(), row.ok ? QStringList() : QStringList{"Enter an integer."});
        EXPECT_EQ(edit->text(), QString::fromLatin1(row.text)) << "the box keeps what was typed";
    }
}

TEST(DataExchangeTest, ReadsRealNumbersAndWritesThemShortest)
{
    struct RealCase {
        const char *text;
        bool ok;
        double value; // 0.5 is the value before the read
    };
    const RealCase cases[] = {
        {"0.25", true, 0.25}, {" 2 ", true, 2.0}, {"-1.5", true, -1.5}, {"", false, 0.5},
        {"0,25", false, 0.5}, {"1x", false, 0.5}, {"inf", false, 0.5},  {"nan", false, 0.5},
    };
    for (const RealCase &row : cases) {
        SCOPED_TRACE(row.text);
        CScriptedModalUi ui;
        QDialog dialog;
        auto *edit = new QLineEdit(QString::fromLatin1(row.text), &dialog);
        double value = 0.5;
        EXPECT_EQ(DataExchange::ReadReal(&dialog, edit, value), row.ok);
        EXPECT_EQ(value, row.value);
        EXPECT_EQ(ui.MessageTexts(), row.ok ? QStringList() : QStringList{"Enter a number."});
    }

    QLineEdit edit;
    DataExchange::WriteReal(&edit, 0.1);
    EXPECT_EQ(edit.text(), "0.1");
    DataExchange::WriteReal(&edit, 2.0);
    EXPECT_EQ(edit.text(), "2");
}
