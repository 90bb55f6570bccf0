#include "signal/OpenApiText.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace
{

TEST(OpenApiText, WritesCarrierAndCommaSeparatedPairs)
{
    const struct {
        const char *functionData;
        const char *text;
    } cases[] = {
        {"[38000]9000-4500 560-560 560-65535 ", "38000,0,0,0,0,0:9000-4500,560-560,560-65535"},
        {"[38000]", "38000,0,0,0,0,0:"},
        // Without the blank after the last pair no digit is lost.
        {"[38000]9000-65535", "38000,0,0,0,0,0:9000-65535"},
        {"[36000]889-889 1778-889 889-65535 ", "36000,0,0,0,0,0:889-889,1778-889,889-65535"},
        // Not function data: nothing to export rather than a cut carrier.
        {"[]9000-4500 ", ""},
        {"", ""},
        {"38000]9000-4500 ", ""},
        {"[38000 9000-4500 ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatOpenApiText(QString::fromLatin1(c.functionData)), QString::fromLatin1(c.text))
            << c.functionData;
}

} // namespace
