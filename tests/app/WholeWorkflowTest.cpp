#include "WorkflowFixture.h"

#include "app/CDialogNewModel.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"

#include "signal/AdjustProtocol.h"
#include "signal/ProntoHex.h"
#include "signal/PulseDistanceGenerators.h"
#include "signal/ui/CreateAccordingProtocol.h"
#include "signal/ui/FunctionDialogIds.h"
#include "signal/ui/ProtocolDialogIds.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>

namespace
{

const QString kPronto = QStringLiteral("0000 006D 0001 0001 0156 00AB 0015 0040");

QString Nec(const char *address, const char *code)
{
    bool ok = false;
    const QString burst = BuildNecBurst(QString::fromLatin1(address), QString::fromLatin1(code), ok);
    EXPECT_TRUE(ok);
    return burst;
}

// What the user made of one function; the list, the saved file and the
// listing are checked against it.
struct Made {
    int id = 0;
    QString data;
    QString description;
    QString command = QStringLiteral("[Not Recognized]"); // the listing's NEC text
};

// The row of the function list that shows a function of "Common/All", as
// Rows() gives it.
QString Row(const QString &name, const Made &made)
{
    const qsizetype end = made.data.indexOf(u']');
    const QString carrier = end > 5 ? made.data.mid(1, end - 1) : QString();
    const QString burst = end > 5 ? made.data.mid(end + 1) : QString();
    return QStringList{made.id % 1000 ? QString::number(made.id) : QString(),
                       CSLibrary::GetFunctionName(made.id),
                       name,
                       carrier,
                       burst,
                       "Default / Default",
                       made.description}
        .join(QStringLiteral(" | "));
}

// A burst as a controller learns it: every duration a little off, the end
// gap kept.
QString Jittered(const QString &burst)
{
    QStringList pairs = burst.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const QStringList parts = pairs[i].split(u'-');
        const int mark = parts[0].toInt() * (i % 2 ? 103 : 98) / 100;
        const int space = parts[1].toInt();
        pairs[i] =
            QStringLiteral("%1-%2").arg(mark).arg(space == 65535 ? space : space * (i % 3 ? 97 : 104) / 100);
    }
    return pairs.join(u' ') + u' ';
}

// One user's session from the first start to the listing: a new library, a
// model, its functions made and edited, saved, the program started again on
// it and a function sent to the controller. Each step checks what the window
// shows and what the files hold.
class WholeWorkflow : public WorkflowFixture
{
protected:
    QString LibraryFile() const { return Folder() + "Den_IR.lib"; }
    const CSLibrary *SavedModel() const
    {
        m_saved = ReadCatalog(LibraryFile());
        const int index = m_saved->FindLibraryIndex(QStringLiteral("TV-1"));
        return index < 0 ? nullptr : m_saved->libraries[index].get();
    }
    // The defined functions of the saved model, "id name data".
    QStringList SavedFunctions() const
    {
        QStringList functions;
        if (const CSLibrary *model = SavedModel())
            for (const auto &record : model->Functions())
                if (!record->IsPlaceholder())
                    functions << QStringLiteral("%1 %2 %3").arg(record->id).arg(record->name, record->data);
        return functions;
    }
    // The file lists the functions by name, as its JSON object orders them.
    QStringList ExpectedSaved() const
    {
        QStringList functions;
        for (auto made = m_made.cbegin(); made != m_made.cend(); ++made)
            functions << QStringLiteral("%1 %2 %3").arg(made->id).arg(made.key(), made->data);
        return functions;
    }
    // The list orders them by name, whatever the case.
    QStringList NamesInListOrder() const
    {
        QStringList names = m_made.keys();
        names.sort(Qt::CaseInsensitive);
        return names;
    }
    QStringList ExpectedRows() const
    {
        QStringList rows;
        for (const QString &name : NamesInListOrder())
            rows << Row(name, m_made[name]);
        return rows;
    }
    QByteArray ExpectedListing() const
    {
        // A function with a standard number takes the place of its placeholder.
        qsizetype records = 116;
        for (const Made &made : m_made)
            records += made.id == 0 ? 1 : 0;
        QByteArray text =
            "TV-1\r\n\r\n Outputs number: 0\r\n Commands number: " + QByteArray::number(records) +
            "   \r\n\r\n        ID     Name                                 Frequncy   Command" +
            QByteArray(93, ' ') + "Repeat/Delay\r\n\r\n  Common / All outputs:\r\n\r\n";
        for (const QString &name : NamesInListOrder()) {
            const Made &made = m_made[name];
            const qsizetype end = made.data.indexOf(u']');
            if (end <= 5)
                continue; // no carrier, no line
            const QByteArray id = made.id % 1000 ? QByteArray::number(made.id) : QByteArray();
            text += "     " + id.rightJustified(5, ' ') + ". " + name.toLatin1().leftJustified(40, ' ') +
                    made.data.left(end + 1).toLatin1().leftJustified(9, ' ') +
                    made.command.toLatin1().leftJustified(100, ' ') + " Default / Default\r\n";
        }
        return text;
    }

public:
    // The steps, in the user's order.
    void FirstStart();
    void NewLibrary();
    void NewModel();
    void PointFormAtController();
    void AddFunctions();
    void CreateNecFunction();
    void ImportProntoHex();
    void LearnAndAdjust();
    void DefineStandardFunctions();
    void EditCellUndoRedo();
    void SaveAndClose();
    void StartAgain();
    void TestFunction();
    void ExportListing();
    void CloseUnsaved();

protected:
    // A click on the function's name makes it the selected one.
    void SelectFunction(const QString &name)
    {
        ClickCell(RowOf(name), 2);
        ASSERT_EQ(Frame()->m_pCurrentLibrary->selectedName, name);
    }
    template <class Control> static Control *Find(QDialog &dialog, int id)
    {
        return dialog.findChild<Control *>(QString::number(id));
    }
    static void ClickIn(QDialog &dialog, int id)
    {
        auto *button = Find<QAbstractButton>(dialog, id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
    }

    mutable std::unique_ptr<CSLibraryManager> m_saved;
    QMap<QString, Made> m_made; // by name
};

// "Add Function" adds "New", then a free name of it, to "Common/All".
void WholeWorkflow::AddFunctions()
{
    const size_t steps = Frame()->m_undoHistory.undoList.size();
    ClickForm(IDC_ADD_FUNCTION);
    ClickForm(IDC_ADD_FUNCTION);
    EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), steps + 2);
    m_made["New"] = Made();
    m_made["New_copy01"] = Made();
    EXPECT_EQ(Rows(), ExpectedRows());
}

// "Learn / Edit" on "New": the NEC generator of "Create According Protocol"
// makes its burst, and the function is renamed in the same dialog.
void WholeWorkflow::CreateNecFunction()
{
    SelectFunction("New");
    QStringList titles;
    AnswerNextDialog([this, &titles](QDialog &learn) {
        titles << learn.windowTitle();
        TypeOver(Find<QLineEdit>(learn, FunctionDialogIds::IDC_NAME), "TV NEC");
        QGroupBox *result = Find<QGroupBox>(learn, FunctionDialogIds::IDC_RESULT_GROUP);
        // The generator is the next dialog, over this one.
        AnswerNextDialog([&titles](QDialog &nec) {
            titles << nec.windowTitle();
            TypeOver(Find<QLineEdit>(nec, ProtocolDialogIds::IDC_ADDRESS), "FB04");
            TypeOver(Find<QLineEdit>(nec, ProtocolDialogIds::IDC_CODE), "08");
            ClickDialogButton(nec, "OK");
        });
        ClickIn(learn, IDC_CREATE_NEC);
        EXPECT_EQ(result->title(), "Result Function ( Protocol: NEC [ Addr=FB04, Code=08 ] )");
        EXPECT_EQ(Find<QLineEdit>(learn, FunctionDialogIds::IDC_FREQUENCY)->text(), "38000");
        ClickDialogButton(learn, "OK");
    });
    ClickForm(IDC_LEARN_EDIT);
    EXPECT_EQ(titles, (QStringList{"Function Properties", "Import from NEC Protocol"}));
    const QString nec = Nec("FB04", "08");
    const int row = RowOf("TV NEC");
    ASSERT_GE(row, 0);
    EXPECT_EQ(Cell(row, 3), "38000");
    EXPECT_EQ(Cell(row, 4), nec);
    m_made.remove("New");
    m_made["TV NEC"] = {0, "[38000]" + nec, QString(), "NEC: FB04-F708"};
    EXPECT_EQ(Rows(), ExpectedRows());
    EXPECT_EQ(Frame()->m_pCurrentLibrary->FindKeyByName("TV NEC")->data, "[38000]" + nec);
}

// "Pronto HEX" on "New_copy01": the pasted code becomes its data.
void WholeWorkflow::ImportProntoHex()
{
    SelectFunction("New_copy01");
    QString title;
    AnswerNextDialog([&title](QDialog &pronto) {
        title = pronto.windowTitle();
        QTest::keyClicks(pronto.findChild<QPlainTextEdit *>(), kPronto);
        ClickDialogButton(pronto, "OK");
    });
    ClickForm(IDC_PRONTO_HEX);
    EXPECT_EQ(title, "Import from Pronto HEX");
    bool ok = false;
    const QString data = ParseProntoHex(kPronto, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(Frame()->m_pCurrentLibrary->FindKeyByName("New_copy01")->data, data);
    m_made["New_copy01"].data = data;
    EXPECT_EQ(Rows(), ExpectedRows());
}

// "Learn / Edit" on "POWER ON": the controller learns a code a little off
// the NEC timings, "Adjust to Protocol" NEC makes it exact.
void WholeWorkflow::LearnAndAdjust()
{
    SelectFunction("POWER ON");
    const QString learned = Jittered(Nec("EF10", "20"));
    const int connection = m_controller.Connections();
    AnswerNextDialog([&](QDialog &learn) {
        ClickIn(learn, FunctionDialogIds::IDC_START_LEARNING);
        ASSERT_TRUE(m_controller.WaitForReceived(connection, 28));
        EXPECT_EQ(m_controller.Received(connection), "SEQNFFFFFFFFFFFF\rSPC IRL 00\r");
        m_controller.Push(("/#RD[38000]" + learned + "/#TO").toLatin1());
        QLabel *slot = Find<QLabel>(learn, FunctionDialogIds::IDC_SLOT_LABEL1);
        EXPECT_TRUE(QTest::qWaitFor([slot] { return slot->text() != "Protocol: No data"; }, 5000));
        EXPECT_EQ(slot->text(), "Protocol: NEC [ Addr=EF10, Code=20 ];      Freq: 38000");
        ClickIn(learn, FunctionDialogIds::IDC_STOP_LEARNING);
        EXPECT_TRUE(m_controller.WaitForAllClosed());
        ClickIn(learn, 1031); // "Adjust to Protocol": NEC
        EXPECT_EQ(Find<QGroupBox>(learn, FunctionDialogIds::IDC_RESULT_GROUP)->title(),
                  "Result Function ( Protocol: NEC [ Addr=EF10, Code=20 ] )");
        // The dialog's own test sends the adjusted code, not the one stored.
        ClickIn(learn, FunctionDialogIds::IDC_TEST);
        EXPECT_TRUE(m_controller.WaitForAllClosed());
        EXPECT_EQ(m_controller.Received(connection + 1).toStdString(),
                  ("SEQNFFFFFFFFFFFF\r/#IRN01*[38000]" + Nec("EF10", "20")).toStdString() + '\0' +
                      "#/SEQFFFFFFFFFFFFF\r");
        ClickDialogButton(learn, "OK");
    });
    ClickForm(IDC_LEARN_EDIT);
    // Learn start, the answer to the controller's "/#RD", learn stop.
    EXPECT_EQ(m_controller.Received(connection).toStdString(), "SEQNFFFFFFFFFFFF\rSPC IRL 00\r"
                                                               "/!\r"
                                                               "SPC IRL OFF\r\nSEQFFFFFFFFFFFFF\r");
    const QString adjusted = Frame()->m_pCurrentLibrary->FindKeyByName("POWER ON")->data;
    EXPECT_EQ(adjusted, "[38000]" + Nec("EF10", "20"));
    m_made["POWER ON"] = {1, adjusted, QString(), "NEC: EF10-DF20"};
    EXPECT_EQ(Rows(), ExpectedRows());
    EXPECT_FALSE(Frame()->IsControllerConnected());
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

void WholeWorkflow::FirstStart()
{
    ASSERT_FALSE(QFile::exists(SettingsPath()));
    StartApp();
    EXPECT_EQ(Title(), "Solvane");
    EXPECT_EQ(Caption(), "");
    EXPECT_TRUE(TreeLines().isEmpty());
    EXPECT_EQ(Tabs(), QStringList{"Common/All"});
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_EQ(AddressBox()->AddressText(), CControllerSettings::DefaultAddress());
    EXPECT_EQ(FormEdit(IDC_TCP_PORT)->text(), "23");
}

void WholeWorkflow::NewLibrary()
{
    m_ui.ChooseNextFile(Folder() + "Den.lib");
    ClickRibbon("New");
    ASSERT_EQ(m_ui.FileDialogs().size(), 1);
    EXPECT_EQ(m_ui.FileDialogs().last().title, "Create New Library");
    EXPECT_EQ(Title(), "Solvane (" + LibraryFile() + ")");
    EXPECT_EQ(TreeLines(), QStringList{"Den_IR"});
    EXPECT_TRUE(QFile::exists(LibraryFile()));
    EXPECT_FALSE(QFile::exists(Folder() + "Den.lib"));
    EXPECT_TRUE(ReadCatalog(LibraryFile())->libraries.empty());
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

void WholeWorkflow::NewModel()
{
    QString title;
    AnswerNextDialog([&title](QDialog &dialog) {
        title = dialog.windowTitle();
        auto &newModel = dynamic_cast<CDialogNewModel &>(dialog);
        // Both lists start without a choice: no library is current yet.
        EXPECT_EQ(newModel.m_wndBrand->currentText(), "");
        TypeOver(newModel.m_wndBrand->lineEdit(), "Acme");
        TypeOver(newModel.m_wndType->lineEdit(), "Television");
        TypeOver(dialog.findChild<QLineEdit *>(QString::number(CDialogNewModel::ModelId)), "TV-1");
        ClickDialogButton(dialog, "OK");
    });
    ClickPaneButton(Library(), ID_LIBRARY_NEW_MODEL);
    EXPECT_EQ(title, "Create New Model");
    EXPECT_EQ(TreeLines(), (QStringList{"Den_IR", "  Acme", "    Television", "      TV-1"}));
    // Nothing is current until the user picks the model.
    EXPECT_EQ(Caption(), "");
    EXPECT_TRUE(Tabs().isEmpty());

    ClickTreeItem({"Den_IR", "Acme", "Television", "TV-1"});
    EXPECT_EQ(Caption(), "Acme / Television / TV-1");
    EXPECT_EQ(Tabs(), QStringList{"Common/All"});
    EXPECT_TRUE(Rows().isEmpty()); // only placeholders, which "Show Standard" shows
    EXPECT_EQ(Title(), "Solvane (" + LibraryFile() + ")");
    // The model is not on disk before a save.
    EXPECT_TRUE(ReadCatalog(LibraryFile())->libraries.empty());
}

void WholeWorkflow::PointFormAtController()
{
    const size_t steps = Frame()->m_undoHistory.undoList.size();
    TypeAddress(FakeController::Address());
    TypeOver(FormEdit(IDC_TCP_PORT), QString::number(m_controller.Port()));
    EXPECT_EQ(AddressBox()->AddressText(), FakeController::Address());
    EXPECT_EQ(FormEdit(IDC_TCP_PORT)->text(), QString::number(m_controller.Port()));
    // Controller settings are no library edits.
    EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), steps);
}

// With "Show Standard" the standard functions the model does not have yet
// are listed; typing a carrier and a burst into a row makes it a function.
void WholeWorkflow::DefineStandardFunctions()
{
    const size_t steps = Frame()->m_undoHistory.undoList.size();
    ClickForm(IDC_SHOW_STANDARD);
    ASSERT_GT(RowOf("POWER ON"), -1);
    EXPECT_EQ(Rows().first(), "1 | POWER ON | POWER ON |  |  | Default / Default | ");

    QLineEdit *box = EditCell(RowOf("POWER ON"), 3, "38000");
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Return);
    box = EditCell(RowOf("POWER ON"), 4, "9000-4500 560-65535");
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Return);
    const int power = RowOf("POWER ON");
    EXPECT_EQ(Cell(power, 3), "38000");
    EXPECT_EQ(Cell(power, 4), "9000-4500 560-65535 ");
    EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), steps + 2);

    // "Show Standard" off: the defined function stays, the others go.
    ClickForm(IDC_SHOW_STANDARD);
    m_made["POWER ON"] = {1, "[38000]9000-4500 560-65535 ", QString(), "[Not Recognized]"};
    EXPECT_EQ(Rows(), ExpectedRows());
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

// A cell edited in place, then "Undo" twice, back over the learned code,
// and "Redo" twice.
void WholeWorkflow::EditCellUndoRedo()
{
    const QStringList beforeLearning = {
        Row("New_copy01", m_made["New_copy01"]),
        Row("POWER ON", {1, "[38000]9000-4500 560-65535 ", QString(), QString()}),
        Row("TV NEC", m_made["TV NEC"])};
    const QStringList learned = Rows();
    QLineEdit *box = EditCell(RowOf("POWER ON"), 6, "Main power");
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(Cell(RowOf("POWER ON"), 6), "Main power");
    m_made["POWER ON"].description = "Main power";
    EXPECT_EQ(Rows(), ExpectedRows());

    ClickRibbon("Undo");
    EXPECT_EQ(Rows(), learned);
    ClickRibbon("Undo");
    EXPECT_EQ(Rows(), beforeLearning);
    ClickRibbon("Redo");
    EXPECT_EQ(Rows(), learned);
    ClickRibbon("Redo");
    EXPECT_EQ(Rows(), ExpectedRows());
    EXPECT_EQ(Caption(), "Acme / Television / TV-1");
    EXPECT_EQ(Title(), "Solvane (" + LibraryFile() + ")");
}

void WholeWorkflow::SaveAndClose()
{
    ClickRibbon("Save");
    EXPECT_EQ(Title(), "Solvane (" + LibraryFile() + ")");
    EXPECT_TRUE(Frame()->m_undoHistory.undoList.empty());
    EXPECT_EQ(SavedFunctions(), ExpectedSaved());
    EXPECT_EQ(SavedModel()->FindKeyByName("POWER ON")->description, "Main power");

    // Nothing is left unsaved, so nothing is asked.
    const QRect window = Frame()->frameGeometry();
    ASSERT_TRUE(CloseApp());
    EXPECT_TRUE(m_ui.DialogTitles().filter("Library was not Saved!").isEmpty());
    const CProfileFile settings = Settings();
    EXPECT_EQ(settings.GetString("Project", "project"), LibraryFile());
    EXPECT_EQ(settings.GetString("Debug", "address"), FakeController::Address());
    EXPECT_EQ(settings.GetInt("Debug", "port", 0), m_controller.Port());
    // The window's place and size, its frame included.
    EXPECT_EQ(settings.GetInt("Window", "right", 0) - settings.GetInt("Window", "left", 0), window.width());
    EXPECT_EQ(settings.GetInt("Window", "bottom", 0) - settings.GetInt("Window", "top", 0), window.height());
    EXPECT_TRUE(QFile::exists(LayoutPath()));
}

void WholeWorkflow::StartAgain()
{
    StartApp();
    EXPECT_EQ(m_startSize, WindowSize); // as it was closed
    const QString date = ReadCatalog(LibraryFile())->GetDateText(QString());
    EXPECT_FALSE(date.isEmpty());
    EXPECT_EQ(Title(), "Solvane (" + LibraryFile() + " [" + date + "])");
    EXPECT_EQ(TreeLines(), (QStringList{"Den_IR", "  Acme", "    Television", "      TV-1"}));
    EXPECT_EQ(AddressBox()->AddressText(), FakeController::Address());
    EXPECT_EQ(FormEdit(IDC_TCP_PORT)->text(), QString::number(m_controller.Port()));

    ClickTreeItem({"Den_IR", "Acme", "Television", "TV-1"});
    EXPECT_EQ(Caption(), "Acme / Television / TV-1");
    EXPECT_EQ(Rows(), ExpectedRows());
}

// "Test Function" sends the stored code of the selected function to the
// controller the form points at, framed by the set-up and the close.
void WholeWorkflow::TestFunction()
{
    SelectFunction("POWER ON");
    const int connection = m_controller.Connections();
    ClickForm(IDC_TEST_FUNCTION);
    ASSERT_TRUE(m_controller.WaitForAllClosed());
    const QByteArray stored = Frame()->m_pCurrentLibrary->FindKeyByName("POWER ON")->data.toLatin1();
    EXPECT_EQ(m_controller.Received(connection),
              "SEQNFFFFFFFFFFFF\r/#IRN01*" + stored + QByteArray(1, '\0') + "#/SEQFFFFFFFFFFFFF\r");
    EXPECT_EQ(m_controller.Connections(), connection + 1);
    EXPECT_FALSE(Frame()->IsControllerConnected());
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

// The listing goes next to the library file, every burst as its NEC text.
void WholeWorkflow::ExportListing()
{
    const QString listing = Folder() + "Den_IR.TV-1.pro";
    QWidget *list = List()->List(0);
    // The form keeps its "Protocol" box disabled, and without that flag
    // Ctrl+E writes nothing.
    EXPECT_FALSE(FormButton(IDC_PROTOCOL)->isEnabled());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(QFile::exists(listing));

    // The flag as the box would set it, were it enabled.
    Frame()->SetShowProtocol(true);
    for (const QString &name : NamesInListOrder())
        EXPECT_EQ(Cell(RowOf(name), 4), m_made[name].command);
    const QStringList shown = Rows();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(FileBytes(listing).toStdString(), ExpectedListing().toStdString());
    // The list shows what it showed before.
    EXPECT_EQ(Rows(), shown);
    Frame()->SetShowProtocol(false);
}

// An edit not saved: closing asks; "Cancel" keeps the window, "None" closes
// it and leaves the file as it was saved.
void WholeWorkflow::CloseUnsaved()
{
    const QByteArray saved = FileBytes(LibraryFile());
    const int row = RowOf("POWER ON");
    QLineEdit *box = EditCell(row, 2, "Power");
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(RowOf("Power"), row);

    QString question;
    AnswerNextDialog([&question](QDialog &dialog) {
        question = dialog.windowTitle();
        ClickDialogButton(dialog, "Cancel");
    });
    EXPECT_FALSE(CloseApp());
    EXPECT_EQ(question, "Library was not Saved!");
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(RowOf("Power"), row);

    AnswerNextDialog([](QDialog &dialog) { ClickDialogButton(dialog, "None"); });
    ASSERT_TRUE(CloseApp());
    EXPECT_EQ(FileBytes(LibraryFile()), saved);
}

} // namespace

TEST_F(WholeWorkflow, FromTheFirstStartToTheListing)
{
    using Step = void (WholeWorkflow::*)();
    const Step steps[] = {
        &WholeWorkflow::FirstStart,
        &WholeWorkflow::NewLibrary,
        &WholeWorkflow::NewModel,
        &WholeWorkflow::PointFormAtController,
        &WholeWorkflow::DefineStandardFunctions,
        &WholeWorkflow::AddFunctions,
        &WholeWorkflow::CreateNecFunction,
        &WholeWorkflow::ImportProntoHex,
        &WholeWorkflow::LearnAndAdjust,
        &WholeWorkflow::EditCellUndoRedo,
        &WholeWorkflow::SaveAndClose,
        &WholeWorkflow::StartAgain,
        &WholeWorkflow::TestFunction,
        &WholeWorkflow::ExportListing,
        &WholeWorkflow::CloseUnsaved,
    };
    // A step that could not go on leaves nothing for the next one to build on.
    for (const Step step : steps) {
        (this->*step)();
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(m_ui.PendingSteps(), 0);
}
