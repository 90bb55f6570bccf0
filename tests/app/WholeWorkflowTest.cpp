#include "WorkflowFixture.h"

#include "app/CDialogNewModel.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"

#include <QComboBox>

namespace
{

const QString kPower = QStringLiteral("[38000]9000-4500 560-65535 ");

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

public:
    // The steps, in the user's order.
    void FirstStart();
    void NewLibrary();
    void NewModel();
    void PointFormAtController();
    void DefineStandardFunctions();
    void EditCellUndoRedo();
    void SaveAndClose();
    void StartAgain();
    void ExportListing();
    void CloseUnsaved();

protected:
    mutable std::unique_ptr<CSLibraryManager> m_saved;
};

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
    EXPECT_EQ(Cell(power, 4), "9000-4500 560-65535");
    EXPECT_EQ(Frame()->m_undoHistory.undoList.size(), steps + 2);

    // "Show Standard" off: the defined function stays, the others go.
    ClickForm(IDC_SHOW_STANDARD);
    EXPECT_EQ(Rows(),
              QStringList{"1 | POWER ON | POWER ON | 38000 | 9000-4500 560-65535  | Default / Default | "});
    EXPECT_TRUE(m_ui.MessageTexts().isEmpty());
}

void WholeWorkflow::EditCellUndoRedo()
{
    QLineEdit *box = EditCell(RowOf("POWER ON"), 6, "Main power");
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(Cell(RowOf("POWER ON"), 6), "Main power");

    ClickRibbon("Undo");
    EXPECT_EQ(Cell(RowOf("POWER ON"), 6), "");
    ClickRibbon("Redo");
    EXPECT_EQ(Cell(RowOf("POWER ON"), 6), "Main power");
    EXPECT_EQ(Caption(), "Acme / Television / TV-1");
}

void WholeWorkflow::SaveAndClose()
{
    ClickRibbon("Save");
    EXPECT_EQ(Title(), "Solvane (" + LibraryFile() + ")");
    EXPECT_TRUE(Frame()->m_undoHistory.undoList.empty());
    EXPECT_EQ(SavedFunctions(), QStringList{"1 POWER ON " + kPower});
    EXPECT_EQ(SavedModel()->FindKeyByName("POWER ON")->description, "Main power");

    // Nothing is left unsaved, so nothing is asked.
    ASSERT_TRUE(CloseApp());
    EXPECT_TRUE(m_ui.DialogTitles().filter("Library was not Saved!").isEmpty());
    const CProfileFile settings = Settings();
    EXPECT_EQ(settings.GetString("Project", "project"), LibraryFile());
    EXPECT_EQ(settings.GetString("Debug", "address"), FakeController::Address());
    EXPECT_EQ(settings.GetInt("Debug", "port", 0), m_controller.Port());
}

void WholeWorkflow::StartAgain()
{
    StartApp();
    const QString date = ReadCatalog(LibraryFile())->GetDateText(QString());
    EXPECT_FALSE(date.isEmpty());
    EXPECT_EQ(Title(), "Solvane (" + LibraryFile() + " [" + date + "])");
    EXPECT_EQ(TreeLines(), (QStringList{"Den_IR", "  Acme", "    Television", "      TV-1"}));
    EXPECT_EQ(AddressBox()->AddressText(), FakeController::Address());
    EXPECT_EQ(FormEdit(IDC_TCP_PORT)->text(), QString::number(m_controller.Port()));

    ClickTreeItem({"Den_IR", "Acme", "Television", "TV-1"});
    EXPECT_EQ(Caption(), "Acme / Television / TV-1");
    EXPECT_EQ(Rows(),
              QStringList{
                  "1 | POWER ON | POWER ON | 38000 | 9000-4500 560-65535  | Default / Default | Main power"});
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
    EXPECT_EQ(Cell(RowOf("POWER ON"), 4), "[Not Recognized]");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_E, Qt::ControlModifier);
    const QByteArray header = "        ID     Name                                 Frequncy   Command" +
                              QByteArray(93, ' ') + "Repeat/Delay\r\n\r\n";
    const QByteArray power = "         1. POWER ON" + QByteArray(32, ' ') + "[38000]  [Not Recognized]" +
                             QByteArray(84, ' ') + " Default / Default\r\n";
    const QByteArray expected = "TV-1\r\n\r\n Outputs number: 0\r\n Commands number: 116   \r\n\r\n" +
                                header + "  Common / All outputs:\r\n\r\n" + power;
    EXPECT_EQ(FileBytes(listing).toStdString(), expected.toStdString());
    // The list shows what it showed before.
    EXPECT_EQ(
        Rows(),
        QStringList{"1 | POWER ON | POWER ON | 38000 | [Not Recognized] | Default / Default | Main power"});
    Frame()->SetShowProtocol(false);
}

// An edit not saved: closing asks; "Cancel" keeps the window, "None" closes
// it and leaves the file as it was saved.
void WholeWorkflow::CloseUnsaved()
{
    const QByteArray saved = FileBytes(LibraryFile());
    QLineEdit *box = EditCell(RowOf("POWER ON"), 2, "Power");
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(RowOf("Power"), 0);

    QString question;
    AnswerNextDialog([&question](QDialog &dialog) {
        question = dialog.windowTitle();
        ClickDialogButton(dialog, "Cancel");
    });
    EXPECT_FALSE(CloseApp());
    EXPECT_EQ(question, "Library was not Saved!");
    EXPECT_TRUE(Frame()->isVisible());
    EXPECT_EQ(RowOf("Power"), 0);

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
        &WholeWorkflow::EditCellUndoRedo,
        &WholeWorkflow::SaveAndClose,
        &WholeWorkflow::StartAgain,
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
