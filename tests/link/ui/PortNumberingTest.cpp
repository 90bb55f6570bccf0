#include "link/ControllerProtocol.h"
#include "link/ui/ControllerModels.h"

#include <gtest/gtest.h>

// The rows the form lists and the port numbers the test set-up sends for
// them are the same numbers.
TEST(PortNumberingTest, TheSetUpNumbersEveryRowAsTheFormListsIt)
{
    for (int model = 0; model < ControllerModels::ModelCount; ++model) {
        const auto &rows = ControllerModels::TestingRows(model);
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            SCOPED_TRACE(testing::Message() << "model " << model << " row " << row);
            EXPECT_EQ(ControllerProtocol::TestingPortNumber(model, row), rows[row].port);
        }
    }
    const auto &model0 = ControllerModels::TestingRows(0);
    EXPECT_EQ(model0.back().text, QStringLiteral("All IR"));
    EXPECT_EQ(model0.back().port, ControllerProtocol::AllIrPort);
    EXPECT_EQ(ControllerProtocol::PortCode(0, model0.back().port), QStringLiteral("MFFFF"));
}
