#pragma once

#include "signal/ui/CDialogProt.h"

// "Import from Philips RC-6 Protocol": mode "0", "6A" or "6B"; in the modes
// 6A and 6B an address and a code of 8 or 16 bits, each box taking
// (bits + 1) / 4 hexadecimal digits. Mode 0 always has 8 and 8.
class CDialogProt_RC6 : public CDialogProt
{
    Q_OBJECT

public:
    explicit CDialogProt_RC6(QWidget *parent = nullptr);

    static QString BuildBurst(const QString &address, const QString &code, int repeats, int mode,
                              int addressBits, int codeBits, bool &ok);

    void TakePresets(const CProtocolPresets &presets) override;
    void GivePresets(CProtocolPresets &presets) const override;

    QComboBox *m_cbMode;
    QComboBox *m_cbAddressLength;
    QComboBox *m_cbCodeLength;
    int m_nMode = 0;
    int m_nAddressBits = 8;
    int m_nCodeBits = 8;

protected:
    QString Generate(bool &ok) override;
    void OnInitDialog() override;
    int AddressDigits() const override { return (m_nAddressBits + 1) / 4; }
    int CodeDigits() const override { return (m_nCodeBits + 1) / 4; }

private:
    void OnSelMode(int index);
    void OnSelAddressLength(int index);
    void OnSelCodeLength(int index);
    // Mode 0 fixes both lengths at 8 and locks their lists.
    void ApplyModeToLengths();
};
