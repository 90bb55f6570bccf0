/*
 * Builds the fixed port lists of the seven controller models, indexed in the order of ModelNames,
 * and answers lookups between list rows and port numbers. The testing lists are built once, on the
 * first call of TestingRows, using AddRows and SwitchRows. The learning lists are a fixed array
 * covering the four learning models. An out-of-range model gets an empty list, so the lookups give
 * -1 and the validators give 1.
 */
#include "link/ui/ControllerModels.h"

#include <algorithm>

namespace
{

using ControllerModels::TestingRow;

// Rows "<prefix>1" .. "<prefix><count>", numbered on from first.
void AddRows(std::vector<TestingRow> &rows, const char *prefix, int count, int first)
{
    // For example, prefix "Input-", count 4 and first 9 give "Input-1" to "Input-4" on ports 9 to
    // 12.
    for (int i = 1; i <= count; ++i)
        rows.push_back({QString::asprintf("%s%d", prefix, i), first + i - 1});
}

// A matrix switch: IR outputs from 1, inputs from 9, HDMI outputs from 17 and
// CAT5 outputs from 25, each block as long as the switch is wide.
std::vector<TestingRow> SwitchRows(int outputs, int inputs)
{
    std::vector<TestingRow> rows;
    // The IR block counts outputs, while the other three blocks count inputs: SwitchRows(8, 6)
    // gives 26 rows on ports 1–8, 9–14, 17–22 and 25–30, with gaps between the blocks.
    AddRows(rows, "IR-", outputs, 1);
    AddRows(rows, "Input-", inputs, 9);
    AddRows(rows, "HDMI Output-", inputs, 17);
    AddRows(rows, "CAT5 Output-", inputs, 25);
    return rows;
}

std::vector<std::vector<TestingRow>> MakeTestingRows()
{
    std::vector<std::vector<TestingRow>> models(ControllerModels::ModelCount);
    // Model 0's list has ten rows: "IR-Main" on port 0, "IR-1" to "IR-8" on ports 1 to 8, and "All
    // IR" on port 9.
    models[0].push_back({QStringLiteral("IR-Main"), 0});
    AddRows(models[0], "IR-", 8, 1);
    models[0].push_back({QStringLiteral("All IR"), 9});
    AddRows(models[1], "IR-", 6, 1);
    AddRows(models[2], "IR-", 3, 1);
    AddRows(models[3], "IR-", 3, 1);
    models[4] = SwitchRows(4, 4);
    models[5] = SwitchRows(8, 6);
    models[6] = SwitchRows(8, 8);
    return models;
}

QStringList LearningList(int irPorts)
{
    // Row 0 is the sensor, so learning index n is "IR-n"; LearningList(6) has seven rows.
    QStringList rows{QStringLiteral("IR-Sensor")};
    for (int i = 1; i <= irPorts; ++i)
        rows << QString::asprintf("IR-%d", i);
    return rows;
}

bool IsModel(int model)
{
    return model >= 0 && model < ControllerModels::ModelCount;
}

} // namespace

const QStringList &ControllerModels::ModelNames()
{
    static const QStringList names{
        QStringLiteral("QH-TR7700"),    QStringLiteral("QH-TR4400"),    QStringLiteral("QH-LN300"),
        QStringLiteral("QH-NB517"),     QStringLiteral("QH-VS4x4BASE"), QStringLiteral("QH-VS6x6BASE"),
        QStringLiteral("QH-VS8x8BASE"),
    };
    return names;
}

bool ControllerModels::Learns(int model)
{
    return model >= 0 && model <= 3;
}

const std::vector<TestingRow> &ControllerModels::TestingRows(int model)
{
    static const std::vector<std::vector<TestingRow>> rows = MakeTestingRows();
    static const std::vector<TestingRow> none;
    return IsModel(model) ? rows[model] : none;
}

const QStringList &ControllerModels::LearningRows(int model)
{
    static const QStringList rows[] = {LearningList(8), LearningList(6), LearningList(1), LearningList(1)};
    static const QStringList none;
    return Learns(model) ? rows[model] : none;
}

int ControllerModels::TestingPortOfRow(int model, int row)
{
    const std::vector<TestingRow> &rows = TestingRows(model);
    return row >= 0 && row < int(rows.size()) ? rows[row].port : -1;
}

int ControllerModels::RowOfTestingPort(int model, int port)
{
    const std::vector<TestingRow> &rows = TestingRows(model);
    const auto found =
        std::find_if(rows.begin(), rows.end(), [port](const TestingRow &row) { return row.port == port; });
    // The first row with the port wins; the result is -1 when no row has it, as for any port of an
    // unknown model.
    return found == rows.end() ? -1 : int(found - rows.begin());
}

int ControllerModels::ValidTestingPort(int model, int port)
{
    // Model 0's "IR-Main" and "All IR" are for one test only.
    if (model == 0 && (port == 0 || port == 9))
        return 1;
    // A port in a gap between switch blocks also falls back to 1: model 4 has ports 1–4, 9–12,
    // 17–20 and 25–28, so 15 becomes 1.
    return RowOfTestingPort(model, port) >= 0 ? port : 1;
}

int ControllerModels::ValidLearningPort(int model, int index)
{
    if (!Learns(model))
        return 1;
    // For model 2 the list holds "IR-Sensor" and "IR-1", so index 3 becomes 1.
    return index >= 0 && index < LearningRows(model).size() ? index : 1;
}
