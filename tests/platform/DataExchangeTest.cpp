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
