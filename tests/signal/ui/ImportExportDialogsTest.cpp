/*
 * Tests two modal dialogs driven through a scripted modal UI: the Pronto HEX import, which turns
 * typed or pasted Pronto text into function data or refuses it with a message and stays open, and
 * the Open API export, which shows a key record's data in another text form and leaves the record
 * as it was. Each test installs a handler with HandleNextDialog before calling DoModal. The
 * handler works on the shown dialog, types or clicks, and records what it sees. Its return value
 * is what DoModal hands back. The helpers find the text box by control id and the buttons by
 * object name.
 */
#include "model/CLibraryKeyData.h"
#include "platform/CScriptedModalUi.h"
#include "platform/DialogControls.h"
#include "signal/ui/CDialogOpenAPI.h"
#include "signal/ui/CDialogPromtoHex.h"
#include "signal/ui/ProtocolDialogIds.h"
#include "tests/support/QtPrinters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace ProtocolDialogIds;

namespace
{

// Both dialogs keep their text in the IDC_TEXT plain text edit, so one finder serves the Pronto
// input and the Open API output.
QPlainTextEdit *TextBox(const QDialog &dialog)
{
    return FindControl<QPlainTextEdit>(&dialog, IDC_TEXT);
}

// Buttons are looked up by object name such as "IDOK" or "IDCANCEL", not by numeric control id.
QPushButton *Button(const QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

// One Pronto row: the text typed into the box, how it is confirmed, and the function data
// expected.
struct ProntoCase {
    const char *name;
    const char *text;
    // Either ClickOk or PressReturn, so the same table checks both ways of confirming.
    std::function<void(QDialog &)> confirm;
    const char *functionData; // null: refused
};

void ClickOk(QDialog &dialog)
{
    QTest::mouseClick(Button(dialog, "IDOK"), Qt::LeftButton);
}

void PressReturn(QDialog &dialog)
{
    // Return is sent to the text box itself rather than to the dialog, so the row checks that
    // Return there confirms the dialog instead of adding a line to the text.
    QTest::keyClick(TextBox(dialog), Qt::Key_Return);
}

} // namespace

TEST(ProntoHexDialogTest, ValidCodeGivesFunctionDataAndAWrongOneKeepsTheDialogOpen)
{
    // In the first row 006D is 109 Pronto carrier units, which the dialog shows as 38028 Hz; 0156
    // (342 cycles) becomes 8993 and 00AB becomes 4496, and the final space is stored as 65535. The
    // third and fourth words count once-pairs and repeat pairs, so 0001 0001 takes four durations
    // while 0001 0000 with four is refused. The first word must be 0000, and lower-case hex reads
    // the same.
    const ProntoCase cases[] = {
        {"OK", "0000 006D 0001 0001 0156 00AB 0015 0040", ClickOk, "[38028]8993-4496 552-65535 "},
        {"Return in the box", "0000 006d 0001 0000 0156 00ab", PressReturn, "[38028]8993-65535 "},
        {"four durations for one pair", "0000 006D 0001 0000 0156 00AB 0015 0040", ClickOk, nullptr},
        {"first word not 0", "0001 006D 0001 0000 0156 00AB", ClickOk, nullptr},
        {"repeat count missing", "0000 006D 0001", ClickOk, nullptr},
        {"empty", "", ClickOk, nullptr},
        // 9964 Hz is stored with a zero in front, so that the burst reads back.
        {"carrier below five digits", "0000 01A0 0001 0000 0156 00AB", ClickOk, "[09964]34322-65535 "},
    };
    for (const ProntoCase &row : cases) {
        SCOPED_TRACE(row.name);
        // A fresh scripted UI and dialog for each row keep message texts and dialog titles from
        // piling up across rows.
        CScriptedModalUi ui;
        CDialogPromtoHex dialog;
        bool openAfterOk = false;
        QString textAfterOk;
        ui.HandleNextDialog([&](QDialog &shown) {
            shown.show();
            QTest::keyClicks(TextBox(shown), QString::fromLatin1(row.text));
            row.confirm(shown);
            // Still visible after confirming means the text was refused; Cancel then closes the
            // dialog so that DoModal returns Rejected instead of waiting.
            openAfterOk = shown.isVisible();
            textAfterOk = TextBox(shown)->toPlainText();
            if (openAfterOk)
                QTest::mouseClick(Button(shown, "IDCANCEL"), Qt::LeftButton);
            return shown.result();
        });
        const int result = dialog.DoModal();
        EXPECT_EQ(ui.DialogTitles(), QStringList{"Import from Pronto HEX"});
        EXPECT_EQ(textAfterOk, QString::fromLatin1(row.text)) << "Return does not go into the box";
        if (row.functionData) {
            EXPECT_EQ(result, QDialog::Accepted);
            EXPECT_FALSE(openAfterOk);
            EXPECT_EQ(dialog.m_strFunctionData, row.functionData);
            EXPECT_TRUE(ui.MessageTexts().isEmpty());
        } else {
            EXPECT_EQ(result, QDialog::Rejected);
            EXPECT_TRUE(openAfterOk);
            // A refused text leaves m_strFunctionData empty rather than half filled.
            EXPECT_EQ(dialog.m_strFunctionData, "");
            EXPECT_EQ(ui.MessageTexts(), QStringList{"Promto Data has Wrong Format!"});
        }
    }
}

// Words split over \n and \r\n line breaks read as if they were on one line, giving the same data
// as the one-line text in the Return row.
TEST(ProntoHexDialogTest, PastedTextOverSeveralLinesReads)
{
    CScriptedModalUi ui;
    CDialogPromtoHex dialog;
    ui.HandleNextDialog([](QDialog &shown) {
        shown.show();
        QGuiApplication::clipboard()->setText(QStringLiteral("0000 006D\n0001 0000\r\n0156 00AB\n"));
        QTest::keyClick(TextBox(shown), Qt::Key_V, Qt::ControlModifier);
        ClickOk(shown);
        return shown.result();
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_strFunctionData, "[38028]8993-65535 ");
}

TEST(OpenApiDialogTest, ShowsTheFunctionAsOpenApiTextAndClosesWithClose)
{
    struct Row {
        const char *data; // null: no record
        const char *shown;
    };
    // A record is a bracketed carrier followed by mark-space pairs. The text shown is the carrier,
    // five zeros, a colon, then the pairs joined by commas without the trailing space. An empty
    // carrier, a missing '[', an empty record or no record at all shows nothing.
    const Row rows[] = {
        {"[38000]9000-4500 560-560 560-65535 ", "38000,0,0,0,0,0:9000-4500,560-560,560-65535"},
        {"[38000]", "38000,0,0,0,0,0:"},
        {"[38000]9000-65535", "38000,0,0,0,0,0:9000-65535"},
        {"[]9000-4500 ", ""},
        {"38000]9000-4500 ", ""},
        {"", ""},
        {nullptr, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.data ? row.data : "no record");
        CScriptedModalUi ui;
        CLibraryKeyData key;
        key.data = QString::fromLatin1(row.data ? row.data : "");
        CDialogOpenAPI dialog;
        // With no record m_pKeyData is null; the dialog still opens and shows an empty text.
        dialog.m_pKeyData = row.data ? &key : nullptr;
        QString shown;
        bool okVisible = true;
        bool closeIsDefault = false;
        ui.HandleNextDialog([&](QDialog &open) {
            open.show();
            shown = TextBox(open)->toPlainText();
            // The export has only a Close button, and it is the default, which is why Return in
            // the box closes the dialog.
            okVisible = Button(open, "IDOK")->isVisible();
            closeIsDefault =
                Button(open, "IDCANCEL")->isDefault() && Button(open, "IDCANCEL")->text() == "Close";
            QTest::keyClick(TextBox(open), Qt::Key_Return);
            // Returning -1 when the dialog ignored Return makes the Rejected check fail instead of
            // passing by chance.
            return open.isVisible() ? -1 : open.result();
        });
        EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
        EXPECT_EQ(ui.DialogTitles(), QStringList{"Export to QH Open API"});
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(dialog.m_strText, row.shown);
        EXPECT_FALSE(okVisible);
        EXPECT_TRUE(closeIsDefault);
        EXPECT_EQ(key.data, QString::fromLatin1(row.data ? row.data : "")) << "nothing is written back";
    }
}
