#pragma once

#include "signal/ui/CDialogProt.h"

class QButtonGroup;

// "Import from Philips RC-5 Protocol": decimal address 0 to 31 and code 0 to
// 63 ("6-bit") or 0 to 127 ("7-bit").
class CDialogProt_RC5 : public CDialogProt
{
    Q_OBJECT

public:
    static constexpr int MaxAddress = 31;
    static constexpr int MaxCode6Bit = 63;
    static constexpr int MaxCode7Bit = 127;

    explicit CDialogProt_RC5(QWidget *parent = nullptr);

    static QString BuildBurst(const QString &address, const QString &code, int repeats, int codeBits,
                              bool &ok);

    void TakePresets(const CProtocolPresets &presets) override;
    void GivePresets(CProtocolPresets &presets) const override;

    int m_nCodeBits = 6;

protected:
    QString Generate(bool &ok) override;
    void OnInitDialog() override;
    void OnChangeCode() override;
    void OnChangeAddress() override;

private:
    void OnBitMode(int id);
    // A box takes a number no greater than `maximum`; anything that holds no
    // number, or a negative one, is refused.
    void FilterDecimalBox(QString CDialogProt::*field, QLineEdit *edit, int maximum);

    QButtonGroup *m_bitMode;
};
