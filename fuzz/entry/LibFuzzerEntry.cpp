// libFuzzer's entry into the fuzz targets. One executable serves them all;
// SOLVANE_FUZZ_TARGET names the target, and parallel jobs inherit it.
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace
{

FuzzFunction g_target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *name = std::getenv("SOLVANE_FUZZ_TARGET");
    g_target = name ? FindFuzzTarget(name) : nullptr;
    if (!g_target) {
        // The names, one a line, are what scripts/fuzz.sh reads.
        std::fprintf(stderr, "Set SOLVANE_FUZZ_TARGET to one of:\n");
        for (const FuzzTarget &target : FuzzTargets())
            std::printf("%s\n", target.name);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return g_target(data, size);
}
