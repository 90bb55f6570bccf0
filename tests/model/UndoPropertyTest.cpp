#include "UndoRun.h"

#include <QDate>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

// Random runs of the windows' edits with undo, redo and save and reopen in
// between, checked after every action (UndoRun.h). CI runs the seeds below.
// Locally:
//   SOLVANE_UNDO_SEED=n      runs seed n alone
//   SOLVANE_UNDO_SEEDS=n     runs seeds 1 to n
//   SOLVANE_UNDO_ACTIONS=n   makes n actions per run
//   SOLVANE_UNDO_SHRINK=1    cuts a failing run down to a shortest sequence
//                            of actions that still fails, and prints it

namespace
{

using UndoRun::Action;

constexpr int kActions = 60;
constexpr int kActionsBetweenRounds = 20;
constexpr quint32 kSeeds = 32;

struct Result {
    std::vector<Action> actions;
    std::optional<std::string> fault;
};

std::optional<std::string> Replay(const std::vector<Action> &actions)
{
    UndoRun::Session session;
    for (const Action &action : actions) {
        if (auto fault = session.Apply(action))
            return fault;
        if (auto fault = session.UndoAndRedoAll())
            return fault;
    }
    return std::nullopt;
}

Result RunOnce(quint32 seed, int count)
{
    UndoRun::Session session;
    QRandomGenerator random(seed);
    Result result;
    for (int i = 1; i <= count && !result.fault; ++i) {
        result.actions.push_back(session.Generate(random));
        result.fault = session.Apply(result.actions.back());
        // Every step is undone and redone now and then, as the run goes.
        if (!result.fault && (i % kActionsBetweenRounds == 0 || i == count))
            result.fault = session.UndoAndRedoAll();
    }
    return result;
}

// A save writes today's date: a run that fails across midnight runs again.
Result RunSeed(quint32 seed, int count)
{
    const QDate day = QDate::currentDate();
    Result result = RunOnce(seed, count);
    if (result.fault && QDate::currentDate() != day)
        result = RunOnce(seed, count);
    return result;
}

// Drops actions, runs of them first, as long as what is left still fails.
std::vector<Action> Shrink(std::vector<Action> actions)
{
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= actions.size();) {
            std::vector<Action> fewer = actions;
            fewer.erase(fewer.begin() + std::ptrdiff_t(start), fewer.begin() + std::ptrdiff_t(start + chunk));
            if (Replay(fewer))
                actions = std::move(fewer);
            else
                start += chunk;
        }
    }
    return actions;
}

std::string Listing(const std::vector<Action> &actions, std::size_t last)
{
    std::string text;
    const std::size_t from = actions.size() > last ? actions.size() - last : 0;
    for (std::size_t i = from; i < actions.size(); ++i)
        text += "\n  " + std::to_string(i + 1) + ". " + UndoRun::Describe(actions[i]);
    return text;
}

int EnvironmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

std::vector<quint32> Seeds()
{
    const int one = EnvironmentNumber("SOLVANE_UNDO_SEED", -1);
    if (one >= 0)
        return {quint32(one)};
    std::vector<quint32> seeds;
    const int count = EnvironmentNumber("SOLVANE_UNDO_SEEDS", int(kSeeds));
    for (int seed = 1; seed <= count; ++seed)
        seeds.push_back(quint32(seed));
    return seeds;
}

TEST(UndoProperty, RandomEditsKeepUndoExactNamesUniqueAndFunctionsKept)
{
    const int count = EnvironmentNumber("SOLVANE_UNDO_ACTIONS", kActions);
    const bool shrink = qEnvironmentVariableIsSet("SOLVANE_UNDO_SHRINK");
    for (const quint32 seed : Seeds()) {
        const Result result = RunSeed(seed, count);
        if (!result.fault)
            continue;
        std::string found = "seed " + std::to_string(seed) + " (SOLVANE_UNDO_SEED=" + std::to_string(seed) +
                            "): " + *result.fault + "\nlast actions:" + Listing(result.actions, 30);
        if (shrink) {
            const std::vector<Action> shortest = Shrink(result.actions);
            found += "\nshortest failing sequence:" + Listing(shortest, shortest.size()) +
                     "\nwhich fails with: " + Replay(shortest).value_or("(nothing)");
        }
        ADD_FAILURE() << found;
    }
}

} // namespace
