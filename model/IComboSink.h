#pragma once

#include <QString>

// What the model needs of a combo box: a list it appends names to.
class IComboSink
{
public:
    virtual ~IComboSink() = default;
    virtual int AddString(const QString &text) = 0;
};
