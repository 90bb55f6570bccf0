#pragma once

#include <QDialog>

class CSLibraryManager;
class QComboBox;
class QLineEdit;

// Asks for the brand, device type and model name of a new device library and
// adds it to the catalog. Without a catalog it is a plain OK/Cancel box. A
// library was added exactly when the dialog is accepted with m_bAdded set.
class CDialogNewModel : public QDialog
{
    Q_OBJECT
public:
    static constexpr int BrandId = 1247;
    static constexpr int TypeId = 1248;
    static constexpr int ModelId = 1249;

    // brand and type preset the combo boxes.
    explicit CDialogNewModel(CSLibraryManager *catalog, const QString &brand = QString(),
                             const QString &type = QString(), QWidget *parent = nullptr);

    QComboBox *m_wndBrand;
    QComboBox *m_wndType;
    QString m_strBrand;
    QString m_strType;
    QString m_strModel;
    bool m_bAdded = false;
    CSLibraryManager *m_pCatalog;

    // OK: checks the three names in order and adds the library.
    void accept() override;

private:
    void OnInitDialog();
    static void Preset(QComboBox *combo, const QString &text);

    QLineEdit *m_editModel;
};
