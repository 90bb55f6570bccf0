#include "UnstorableTextFixture.h"

#include "app/FunctionListRows.h"

#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>

#include <functional>

namespace
{

// What the clipboard holds when the user pastes: nothing at all (a fresh
// login, or the program that copied has quit), data of no format, or data
// that is not text.
struct ClipboardCase {
    const char *what;
    std::function<void()> set;
};

const ClipboardCase kClipboards[] = {
    {"cleared", [] { QGuiApplication::clipboard()->clear(); }},
    {"empty data", [] { QGuiApplication::clipboard()->setMimeData(new QMimeData); }},
    {"a picture only",
     [] {
         auto *data = new QMimeData;
         data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
         QGuiApplication::clipboard()->setMimeData(data);
     }},
};

// Every way a user pastes into a multi-line box.
struct PasteWay {
    const char *what;
    std::function<void(QPlainTextEdit *)> paste;
};

void PasteFromContextMenu(QPlainTextEdit *edit)
{
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no Paste in the box's menu";
}

const PasteWay kPasteWays[] = {
    {"Ctrl+V", [](QPlainTextEdit *edit) { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert", [](QPlainTextEdit *edit) { QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"the menu's Paste", PasteFromContextMenu},
};

// Pastes into every multi-line box of the dialog in every way, with each
// clipboard that holds no text: nothing is inserted and the dialog lives.
// With text on the clipboard, the same pastes take it.
void PasteIntoEveryBox(QDialog &dialog, int &boxes)
{
    for (QPlainTextEdit *edit : dialog.findChildren<QPlainTextEdit *>()) {
        if (!edit->isVisible() || edit->isReadOnly())
            continue;
        ++boxes;
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setFocus();
        for (const PasteWay &way : kPasteWays) {
            SCOPED_TRACE(way.what);
            for (const ClipboardCase &clipboard : kClipboards) {
                SCOPED_TRACE(clipboard.what);
                const QString before = edit->toPlainText();
                clipboard.set();
                way.paste(edit);
                EXPECT_EQ(edit->toPlainText(), before);
            }
            QGuiApplication::clipboard()->setText(QStringLiteral("1000-2000 "));
            edit->moveCursor(QTextCursor::End);
            const QString before = edit->toPlainText();
            way.paste(edit);
            EXPECT_EQ(edit->toPlainText(), before + QStringLiteral("1000-2000 "));
        }
    }
    dialog.reject();
}

class EmptyClipboardPaste : public UnstorableText, public ::testing::WithParamInterface<int>
{
};

TEST_P(EmptyClipboardPaste, InsertsNothingInAnyMultiLineBox)
{
    ClickCell(RowOf("F000"), kColumnName);
    int boxes = 0;
    AnswerNextDialog([&boxes](QDialog &dialog) { PasteIntoEveryBox(dialog, boxes); });
    ClickForm(GetParam());
    EXPECT_GE(boxes, 1);
    EXPECT_EQ(m_ui.PendingSteps(), 0);
}

// The form's dialogs with a multi-line box; all such boxes are made alike.
INSTANTIATE_TEST_SUITE_P(EveryDialog, EmptyClipboardPaste,
                         ::testing::Values(IDC_LEARN_EDIT, IDC_PRONTO_HEX, IDC_OPEN_API),
                         [](const ::testing::TestParamInfo<int> &info) {
                             switch (info.param) {
                             case IDC_LEARN_EDIT:
                                 return std::string("LearnEdit");
                             case IDC_PRONTO_HEX:
                                 return std::string("ProntoHex");
                             default:
                                 return std::string("OpenApi");
                             }
                         });

} // namespace
