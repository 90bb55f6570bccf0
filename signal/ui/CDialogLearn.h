#pragma once

#include "signal/ui/CLearningDialogBase.h"

// "Function Properties" of the "Learn / Edit" button (template 1077).
class CDialogLearn : public CLearningDialogBase
{
    Q_OBJECT

public:
    explicit CDialogLearn(QWidget *parent = nullptr);
};
