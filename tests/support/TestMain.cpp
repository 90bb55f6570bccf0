/*
 * Prepares the process, then hands the command line to Google Test and returns the result of
 * running all its tests.
 */
#include "model/ProcessStart.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ProcessStart::Prepare();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
