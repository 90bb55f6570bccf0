#pragma once

#include <QDialog>
#include <QString>

struct CProtocolPresets;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// The shape the eight "Create According Protocol" dialogs share: address and
// code boxes, "Repeats:", "Add" "with Delay:", and OK running the protocol's
// generator. The opener copies the presets in, runs DoModal and, after OK,
// takes m_strResult and the presets back.
class CDialogProt : public QDialog
{
    Q_OBJECT

public:
    // The dialog templates: 1078 hexadecimal boxes with range labels, 1079
    // decimal boxes (RC-5), 1080 with mode and length lists (RC-6).
    enum class Template { Hex = 1078, Decimal = 1079, Rc6 = 1080 };

    // Writes the fields to the controls and runs the dialog through the modal
    // seam; the dialog's result code.
    int DoModal();

    virtual void TakePresets(const CProtocolPresets &presets);
    virtual void GivePresets(CProtocolPresets &presets) const;

    QString m_strCode;
    QString m_strAddress;
    QString m_strResult; // the generated burst text, after OK
    int m_bAdd = 0;
    int m_nDelay = 0;
    QComboBox *m_cbRepeats;
    int m_nRepeats = 0;

protected:
    // A generator of address and code texts and a repeat count.
    using Generator = QString (*)(const QString &address, const QString &code, int repeats, bool &ok);

    struct Shape {
        Template templateId;
        const char *caption;
        // Templates 1078 only: the range labels and the digits each box takes.
        const char *addressRange = nullptr;
        const char *codeRange = nullptr;
        int addressDigits = 0;
        int codeDigits = 0;
        Generator generator = nullptr; // used by the default Generate
    };

    CDialogProt(const Shape &shape, QWidget *parent);

    // The protocol's generator on the fields; by default the shape's.
    virtual QString Generate(bool &ok);

    virtual void OnInitDialog();
    // Data exchange: false when the delay box holds no whole number (the
    // prompt has been shown; the fields read before it are taken).
    virtual bool ReadControls();
    virtual void WriteControls();

    virtual void OnChangeCode();
    virtual void OnChangeAddress();
    virtual int AddressDigits() const { return m_shape.addressDigits; }
    virtual int CodeDigits() const { return m_shape.codeDigits; }

    // The filter of a hexadecimal box: only digits among its first `digits`
    // characters, and no more characters than that.
    void FilterHexBox(QString CDialogProt::*field, QLineEdit *edit, int digits);
    // Puts a refused keystroke back: the field's previous text, the caret
    // where it stood before the keystroke.
    void RestoreField(QString CDialogProt::*field, const QString &kept, QLineEdit *edit);

    void accept() override;

    Shape m_shape;
    QLineEdit *m_editCode;
    QLineEdit *m_editAddress;
    QLineEdit *m_editDelay;
    QCheckBox *m_checkAdd;

private:
    void OnAddDelay();
    void OnSelRepeats(int index);
};
