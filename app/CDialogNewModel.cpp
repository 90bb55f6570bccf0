/*
 * Builds the New Model dialog, sized in dialog units: editable combo boxes for brand and device
 * type, and a line edit for the model name. OnInitDialog fills the brand box from the catalog. It
 * fills the type box with the standard type names followed by the catalog's types, then presets
 * both from the constructor's arguments. accept keeps the dialog open while any name is empty or
 * refused by StorableText, and otherwise calls AddLibrary. m_bAdded tells the caller whether that
 * call added a library.
 */
#include "app/CDialogNewModel.h"

#include "model/BuiltinTables.h"
#include "model/CSLibraryManager.h"
#include "model/StorableText.h"
#include "platform/CComboBoxSink.h"
#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"
#include "platform/ModalUi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace
{

QComboBox *CreateCombo(QWidget *dialog, int id, const QRect &rect)
{
    auto *combo = new QComboBox(dialog);
    combo->setObjectName(QString::number(id));
    combo->setEditable(true);
    // Typed text is never added to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // A name is taken as typed: no completion of the start of a listed name,
    // and without a completer the box matches a typed text to an entry only
    // in the same case.
    combo->setCompleter(nullptr);
    const QRect pixels = DialogUnits::ToPixels(rect, dialog);
    // Only the rect's position and width are used; the height comes from the box's size hint.
    combo->setGeometry(pixels.x(), pixels.y(), pixels.width(), combo->sizeHint().height());
    return combo;
}

} // namespace

CDialogNewModel::CDialogNewModel(CSLibraryManager *catalog, const QString &brand, const QString &type,
                                 QWidget *parent)
    : QDialog(parent), m_strBrand(brand), m_strType(type), m_pCatalog(catalog)
{
    setWindowTitle(QStringLiteral("Create New Model"));
    setFixedSize(DialogUnits::ToPixels(QSize(183, 84), this));

    auto *ok = AddPushButton(this, QStringLiteral("OK"), QStringLiteral("IDOK"), QRect(71, 65, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDialogNewModel::accept);

    auto *cancel =
        AddPushButton(this, QStringLiteral("Cancel"), QStringLiteral("IDCANCEL"), QRect(125, 65, 50, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    AddLabel(this, QStringLiteral("Brand Name:"), QRect(10, 12, 41, 8));
    m_wndBrand = CreateCombo(this, BrandId, QRect(55, 10, 120, 30));
    m_wndType = CreateCombo(this, TypeId, QRect(55, 27, 120, 30));
    m_editModel = new QLineEdit(this);
    m_editModel->setObjectName(QString::number(ModelId));
    m_editModel->setGeometry(DialogUnits::ToPixels(QRect(55, 44, 120, 14), this));
    AddLabel(this, QStringLiteral("Device Type:"), QRect(10, 29, 45, 8));
    AddLabel(this, QStringLiteral("Model Name:"), QRect(9, 46, 41, 8));

    // Called once the controls exist, since it fills and presets them.
    OnInitDialog();
}

void CDialogNewModel::OnInitDialog()
{
    if (m_pCatalog) {
        m_wndBrand->clear();
        m_wndType->clear();
        CComboBoxSink brands(m_wndBrand);
        m_pCatalog->FillBrandComboForType(brands, QStringLiteral("All Types"));

        CComboBoxSink types(m_wndType, true);
        // The standard names come first, ids from kFirstStandardTypeId through kLastStandardTypeId
        // inclusive.
        for (int id = kFirstStandardTypeId; id <= kLastStandardTypeId; ++id)
            types.AddString(DeviceTypeName(id));
        m_pCatalog->FillTypeComboForBrand(types, QStringLiteral("All Brands"), true);

        // Preset after filling, so the entries it searches are present.
        Preset(m_wndBrand, m_strBrand);
        Preset(m_wndType, m_strType);
    }
    m_editModel->setText(m_strModel);
}

// Selects the first entry that begins with the text, ignoring case; a text no
// entry begins with is typed into the edit field instead.
void CDialogNewModel::Preset(QComboBox *combo, const QString &text)
{
    // The pick is cleared first, so an empty text leaves the box blank. Example: "ac" selects an
    // entry "Acme"; "Zeta" with no such entry is typed in as edit text.
    combo->setCurrentIndex(-1);
    if (text.isEmpty())
        return;
    const int index = CComboBoxSink::FindStartingWith(combo, text);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(text);
}

void CDialogNewModel::accept()
{
    // Without a catalog, OK only closes the dialog and m_bAdded stays false.
    if (!m_pCatalog) {
        QDialog::accept();
        return;
    }
    m_bAdded = true;
    m_strModel = m_editModel->text();

    m_strBrand = CComboBoxSink::ChosenText(m_wndBrand);
    if (m_strBrand.isEmpty()) {
        MessageBox::Show(this, QStringLiteral("Brand Name can not be Empty!"));
        return;
    }
    m_strType = CComboBoxSink::ChosenText(m_wndType);
    if (m_strType.isEmpty()) {
        MessageBox::Show(this, QStringLiteral("Device Type can not be Empty!"));
        return;
    }
    if (m_strModel.isEmpty()) {
        MessageBox::Show(this, QStringLiteral("Model Name can not be Empty!"));
        return;
    }
    // A name the library file cannot hold stays in its box, to be mended.
    const std::pair<const QString *, QWidget *> names[] = {
        {&m_strBrand, m_wndBrand}, {&m_strType, m_wndType}, {&m_strModel, m_editModel}};
    // The names are checked in the order brand, type, model; the first one refused gets the focus,
    // and the dialog stays open.
    for (const auto &[name, box] : names) {
        QString refusal;
        if (!StorableText::Check(*name, &refusal)) {
            MessageBox::Show(this, refusal, QString(), MessageButtons::Ok, MessageIcon::Warning);
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // A failed add still closes the dialog as accepted, so the caller must check m_bAdded.
    if (!m_pCatalog->AddLibrary(m_strBrand, m_strType, m_strModel))
        m_bAdded = false;
    QDialog::accept();
}
