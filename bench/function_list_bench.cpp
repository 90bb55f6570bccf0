// The function list refilled from a library of 1,000 IR functions over 8
// switch outputs with "Show Standard" on (so the placeholders of the free
// numbers show too): CListFrame::FillLists in the shown main frame, beside
// filling the same cell texts into 9 bare QTableWidgets of the same columns;
// and the refill after one edit of one function through an undo step, as the
// frame runs it. The frame runs offscreen in a program folder of its own.
// Run with: bash scripts/bench.sh
#include "app/CCheckListCtrl.h"
#include "app/CListFrame.h"
#include "app/CMainFrame.h"
#include "bench/BenchApp.h"
#include "bench/BenchCatalog.h"
#include "bench/BenchMeasure.h"
#include "model/CLibraryKeyData.h"
#include "model/CSLibrary.h"
#include "model/CUndoStep.h"
#include "platform/CScriptedModalUi.h"

#include <QApplication>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTableWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{

using BenchMeasure::Measure;
using BenchMeasure::RunInTurn;
using BenchMeasure::Verdict;

constexpr int kOutputs = 8;
constexpr int kStandardPerOutput = 80; // numbers 1 to 80; the rest stay placeholders
constexpr int kCustomPerOutput = 45;   // 125 functions on each output, 1,000 in all
const int kRuns = qEnvironmentVariableIntValue("BENCH_RUNS") > 0 ? qEnvironmentVariableIntValue("BENCH_RUNS")
                                                                 : 7;
constexpr double kRatioGoal = 1.5;  // x the bare tables
constexpr double kTimeGoal = 0.050; // seconds

// The library as a saved file holds it; reading it makes the placeholders.
Json::Value LibraryObject()
{
    Json::Value object(Json::objectValue);
    object["model"] = "Bench";
    object["swout"] = kOutputs;
    object["swin"] = 16;
    Json::Value &functions = object["extkeys"];
    for (int k = 1; k <= kOutputs; ++k) {
        for (int f = 1; f <= kStandardPerOutput; ++f) {
            const int id = k * 1000 + f;
            functions[CSLibrary::GetFunctionName(id).toStdString()] = BenchCatalog::FunctionObject(k, id);
        }
        for (int c = 0; c < kCustomPerOutput; ++c) {
            Json::Value function = BenchCatalog::FunctionObject(k, c);
            function["id"] = k * 1000;
            function["description"] = "custom function of output " + std::to_string(k);
            functions["Custom " + std::to_string(k) + "-" + std::to_string(c)] = function;
        }
    }
    return object;
}

using TableTexts = std::vector<std::vector<QString>>; // rows of cells

TableTexts TextsOf(const QTableWidget &table)
{
    TableTexts texts(table.rowCount());
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            texts[row].push_back(table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

void FillBare(const std::vector<QTableWidget *> &tables, const std::vector<TableTexts> &texts)
{
    tables[0]->setUpdatesEnabled(false);
    for (std::size_t k = 0; k < tables.size(); ++k) {
        QTableWidget *table = tables[k];
        table->setRowCount(0);
        table->setRowCount(int(texts[k].size()));
        for (int row = 0; row < int(texts[k].size()); ++row)
            for (int column = 0; column < int(texts[k][row].size()); ++column)
                table->setItem(row, column, new QTableWidgetItem(texts[k][row][column]));
    }
    tables[0]->setUpdatesEnabled(true);
}

} // namespace

int main(int argc, char **argv)
{
    BenchApp::Session session(argc, argv);
    const QString &folder = session.folder;
    BenchApp::UseProgramFolder(folder);
    CScriptedModalUi ui;

    CSLibrary library;
    library.FromJson(LibraryObject(), false, false);
    auto frame = std::make_unique<CMainFrame>();
    if (!frame->Create()) {
        std::fprintf(stderr, "the main frame could not be made\n");
        return 1;
    }
    frame->resize(1200, 800);
    frame->show();
    QApplication::processEvents();
    auto *list = frame->findChild<CListFrame *>();
    if (!list) {
        std::fprintf(stderr, "the main frame has no function list\n");
        return 1;
    }
    frame->m_pCurrentLibrary = &library;
    frame->m_bShowStandard = true;
    list->FillLists(false);

    int realFunctions = 0;
    for (const auto &record : library.Functions())
        realFunctions += record->defined ? 1 : 0;
    int rows = 0;
    std::vector<TableTexts> texts;
    for (int k = 0; k <= kOutputs; ++k) {
        texts.push_back(TextsOf(*list->List(k)));
        rows += list->List(k)->rowCount();
    }

    // The bare tables: the same columns, one page shown at a time, as large.
    QStackedWidget pages;
    std::vector<QTableWidget *> tables;
    for (int k = 0; k <= kOutputs; ++k) {
        auto *table = new QTableWidget(0, kListColumnCount, &pages);
        table->setHorizontalHeaderLabels(QStringList(kListColumnCount, QStringLiteral("Column")));
        table->verticalHeader()->hide();
        pages.addWidget(table);
        tables.push_back(table);
    }
    pages.resize(list->List(0)->size());
    pages.show();

    Measure listFill{[&] { list->FillLists(false); }, {}, [&] { QApplication::processEvents(); }};
    Measure bareFill{[&] { FillBare(tables, texts); }, {}, [&] { QApplication::processEvents(); }};
    // One edit: a function's description changed through a Modified step,
    // which refreshes the list as an undo or redo does.
    int edits = 0;
    Measure editRefill{[&] {
                           CLibraryKeyData *record = library.FindKeyById(1005);
                           auto step =
                               std::make_unique<CUndoStep>(UndoOperation::Modified, UndoObjectKind::Function);
                           step->AddObject(record);
                           auto after = std::make_unique<CLibraryKeyData>(*record);
                           after->description = QString::asprintf("edit %d", ++edits);
                           step->AddAfter(std::move(after));
                           step->SetLibrary(&library);
                           step->frame = frame.get();
                           frame->PushUndo(std::move(step));
                       },
                       {},
                       [&] { QApplication::processEvents(); }};
    // The list's own work without widgets: the order and the texts of every row.
    std::size_t cells = 0;
    Measure textsAlone{[&] {
        const auto ordered = OrderOutputRows(library, kOutputs, list->SortMode(), true);
        for (const auto &output : ordered)
            for (const CLibraryKeyData *record : output)
                cells += FormatRowTexts(*record, library.encrypt, false)[kColumnBurst].size();
    }};
    RunInTurn(kRuns, {&listFill, &bareFill, &editRefill, &textsAlone});

    if (list->TabControl()->count() != kOutputs + 1 || list->List(1)->rowCount() != int(texts[1].size()) ||
        frame->m_undoHistory.undoList.empty()) {
        std::fprintf(stderr, "the function list was not filled as before\n");
        return 1;
    }
    const double ratio = listFill.best / bareFill.best;
    std::printf("library: %d functions over %d outputs, \"Show Standard\" on: %d rows in %d tabs\n",
                realFunctions, kOutputs, rows, kOutputs + 1);
    std::printf("best of %d runs, taken in turn, one thread:\n", kRuns);
    std::printf("  CListFrame::FillLists, all tabs             %8.2f ms (goal: under %.0f ms, %s)\n",
                listFill.best * 1e3, kTimeGoal * 1e3, Verdict(listFill.best, kTimeGoal));
    std::printf("  baseline: bare QTableWidgets, same texts    %8.2f ms\n", bareFill.best * 1e3);
    std::printf("  of which row order and cell texts alone     %8.2f ms\n", textsAlone.best * 1e3);
    std::printf("  one edit as an undo step, with its refill   %8.2f ms\n", editRefill.best * 1e3);
    std::printf("ratio list fill / bare tables: %.2f (goal: at most %.1f, %s)\n", ratio, kRatioGoal,
                Verdict(ratio, kRatioGoal));
    frame->m_pCurrentLibrary = nullptr;
    return 0;
}
