#pragma once

#include <QString>
#include <array>

// A function id is output * 1000 + function number. Number 0 is a custom
// function, 1 to 100 the standard functions named below, 100 + n input n.
constexpr int kIdsPerOutput = 1000;
constexpr int kStandardFunctionCount = 100;
constexpr int kFunctionNameCount = kStandardFunctionCount + 1;
constexpr int kInputNumberBase = 100;

constexpr int FunctionOutput(int id)
{
    return id / kIdsPerOutput;
}
constexpr int FunctionNumber(int id)
{
    return id % kIdsPerOutput;
}
constexpr int FunctionBaseId(int id)
{
    return id - FunctionNumber(id);
}
constexpr int MakeFunctionId(int output, int number)
{
    return output * kIdsPerOutput + number;
}
constexpr bool IsStandardNumber(int number)
{
    return number >= 1 && number <= kStandardFunctionCount;
}

using FunctionNameTable = std::array<const char *, kFunctionNameCount>;

// The displayed names, indexed by function number (row 0 is the custom number).
extern const FunctionNameTable g_strFuncNames1;
// Further spellings recognised when a library file is read; never displayed.
extern const FunctionNameTable g_strFuncNames2;
extern const FunctionNameTable g_strFuncNames3;
extern const FunctionNameTable g_strFuncNames4;

// Standard numbers every switch output gets placeholders for, in this order.
extern const std::array<int, 25> g_OutputStandardFunctions;
// Standard numbers of the 48 buttons of a remote control, in button order.
extern const std::array<int, 48> g_StandardFunctionOrder;

// The displayed name of a function number; empty for a number outside the table.
QString StandardFunctionName(int number);

// A text typed for a function (its name, or a cell of the function list) as
// it is stored: tabs, line breaks, double quotes and backslashes go, and so
// do blanks in front; blanks after the text stay.
QString CleanCellText(const QString &text);
