/*
 * Builds the learning dialog on the shared base, using its Learn layout.
 */
#include "signal/ui/CDialogLearn.h"

CDialogLearn::CDialogLearn(QWidget *parent) : CLearningDialogBase(LearnLayout::Learn, parent) {}
