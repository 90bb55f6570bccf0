#pragma once

#include "WorkflowFixture.h"

#include "app/CMyEditBox.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "tests/support/TypeText.h"

#include <QLineEdit>

// A name of two models or functions that a library file cannot hold: its
// characters are above 255, and one byte each would be '?'.
const QString kCyrillic = QStringLiteral("Вход");
const QString kCyrillicOther = QStringLiteral("Звук");
// What the refusal names of kCyrillic.
const QString kNamedCharacter = QStringLiteral("'В' (U+0412) at position 1");

inline QString BurstOfFunction(int i)
{
    return QStringLiteral("[38000]%1-4500 560-65535 ").arg(9000 + i);
}

// A library file with the brand Acme: its Television TV-1 has F000 to F003,
// each with a burst of its own, and TV-2 has G000.
class UnstorableText : public WorkflowFixture
{
protected:
    void SetUp() override
    {
        WorkflowFixture::SetUp();
        StartApp();
        WriteLibrary();
        m_ui.ChooseNextFile(LibraryFile());
        Frame()->OnFileOpen();
        ASSERT_NE(Frame()->m_pCatalog, nullptr);
        ClickTreeItem(ModelPath("TV-1"));
        ASSERT_EQ(Caption(), "Acme / Television / TV-1");
    }

    QString LibraryFile() const { return Folder() + "Den_IR.lib"; }
    // How TV-1 shows its bursts: "DEC" or "HEX".
    virtual QString Tv1Notation() const { return QStringLiteral("DEC"); }
    static QStringList ModelPath(const QString &model) { return {"Den_IR", "Acme", "Television", model}; }

    void WriteLibrary()
    {
        CSLibraryManager den;
        den.name = "Den_IR.lib";
        CSLibrary *tv1 = den.AddLibrary("Acme", "Television", "TV-1");
        CSLibrary *tv2 = den.AddLibrary("Acme", "Television", "TV-2");
        ASSERT_TRUE(tv1 && tv2);
        tv1->encrypt = Tv1Notation();
        for (int i = 0; i < 4; ++i)
            AddFunction(*tv1, QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0')), BurstOfFunction(i));
        AddFunction(*tv2, "G000", BurstOfFunction(9));
        ASSERT_TRUE(CCatalogFile(Frame()->LibraryKeys()).Save(den, LibraryFile()));
    }
    static void AddFunction(CSLibrary &library, const QString &name, const QString &data)
    {
        CLibraryKeyData function;
        function.name = name;
        function.data = data;
        function.defined = 1;
        ASSERT_TRUE(library.AddKey(name, &function, -1));
    }

    // Opens a cell's editor and types over its text.
    CMyEditBox *TypeInCell(const QString &function, int column, const QString &text)
    {
        const int row = RowOf(function);
        EXPECT_GE(row, 0) << function.toStdString();
        if (row < 0)
            return nullptr;
        auto *box = qobject_cast<CMyEditBox *>(EditCell(row, column, QString()));
        if (box)
            TypeText(box, text);
        return box;
    }
    // The edit box open over the function list, if any.
    CMyEditBox *OpenCellEditor() const
    {
        for (CMyEditBox *box : List()->findChildren<CMyEditBox *>())
            if (box->isVisible())
                return box;
        return nullptr;
    }
    // The label editor open in the "Library Explorer", if any.
    QLineEdit *OpenLabelEditor() const
    {
        for (QLineEdit *line : Library()->Tree()->findChildren<QLineEdit *>())
            if (line->isVisible())
                return line;
        return nullptr;
    }
    // Double-clicks the label of the item at path and types over it.
    void TypeInLabel(const QStringList &path, const QString &text)
    {
        QTreeWidget *tree = Library()->Tree();
        QTreeWidgetItem *item = TreeItem(path);
        ASSERT_NE(item, nullptr);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QLineEdit *label = OpenLabelEditor();
        ASSERT_NE(label, nullptr);
        label->selectAll();
        TypeText(label, text);
    }

    // Enter in the label editor; the tree takes the text after the key's
    // event, and the pane has it once a box was shown or the edit ended.
    void EnterLabel()
    {
        QLineEdit *label = OpenLabelEditor();
        ASSERT_NE(label, nullptr);
        const qsizetype boxes = m_ui.MessageTexts().size();
        QTest::keyClick(label, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return m_ui.MessageTexts().size() > boxes || !Frame()->InPlaceEditing(); }));
    }

    // The one box shown names the character that cannot be stored.
    void ExpectRefusalNamed(const QString &character)
    {
        const QStringList texts = m_ui.MessageTexts();
        ASSERT_EQ(texts.size(), 1) << texts.join('\n').toStdString();
        EXPECT_TRUE(texts.first().contains(character)) << texts.first().toStdString();
        EXPECT_TRUE(texts.first().contains("cannot be stored")) << texts.first().toStdString();
    }

    // The file, opened again, holds every function with its burst under its
    // own name, and both models.
    void ExpectEverythingSavedAndReopened()
    {
        const std::unique_ptr<CSLibraryManager> saved = ReadCatalog(LibraryFile());
        const int tv1 = saved->FindLibraryIndex("TV-1");
        const int tv2 = saved->FindLibraryIndex("TV-2");
        ASSERT_GE(tv1, 0);
        ASSERT_GE(tv2, 0);
        for (int i = 0; i < 4; ++i) {
            const QString name = QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0'));
            SCOPED_TRACE(name.toStdString());
            const CLibraryKeyData *function = saved->libraries[size_t(tv1)]->FindKeyByName(name);
            ASSERT_NE(function, nullptr);
            EXPECT_EQ(function->data, BurstOfFunction(i));
        }
        const CLibraryKeyData *g = saved->libraries[size_t(tv2)]->FindKeyByName("G000");
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->data, BurstOfFunction(9));
    }
};
