#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The controller models of the "Device Properties" form and their port
// lists. Models 0 to 3 are controllers that learn; 4 to 6 are matrix switches
// without learning. The testing list of a model is a list of rows, each with
// the testing port number the controller knows it by.
namespace ControllerModels
{

constexpr int ModelCount = 7;

struct TestingRow {
    QString text;
    int port;
};

// "QH-TR7700", ... "QH-VS8x8BASE", in list order.
const QStringList &ModelNames();
bool Learns(int model);

const std::vector<TestingRow> &TestingRows(int model);
const QStringList &LearningRows(int model);

// The port number of testing row i, or -1 when the model has no such row.
int TestingPortOfRow(int model, int row);
// The row of a testing port number, or -1 when no row has it.
int RowOfTestingPort(int model, int port);

// Port validation on a model change and on every refresh of the lists: a
// number outside the model's valid set becomes 1. For model 0 the rows
// "IR-Main" (0) and "All IR" (9) can be chosen but are not kept.
int ValidTestingPort(int model, int port);
// The learning row; models without learning always keep 1.
int ValidLearningPort(int model, int index);

} // namespace ControllerModels
