/*
 * Keeps every fuzz target in one constant table under its name. FuzzTargets exposes the whole
 * table as a span, and FindFuzzTarget picks one entry by its name.
 */
#include "fuzz/FuzzTargets.h"

#include <cstring>

namespace
{

constexpr FuzzTarget kTargets[] = {
    {"container_file", FuzzContainerFile},
    {"container_payload", FuzzContainerPayload},
    {"catalog_document", FuzzCatalogDocument},
    {"device_library", FuzzDeviceLibrary},
    {"burst_hex", FuzzBurstHex},
    {"burst_dec", FuzzBurstDec},
    {"waveform", FuzzWaveForm},
    {"recognizer", FuzzRecognizer},
    {"pronto_hex", FuzzProntoHex},
    {"profile_file", FuzzProfileFile},
    {"pane_layout_file", FuzzPaneLayoutFile},
    {"pane_state", FuzzPaneState},
    {"controller_reply", FuzzControllerReply},
    {"learned_code", FuzzLearnedCode},
    {"cell_text", FuzzCellText},
};

} // namespace

std::span<const FuzzTarget> FuzzTargets()
{
    return kTargets;
}

FuzzFunction FindFuzzTarget(const char *name)
{
    // A linear scan with strcmp, so a name must match exactly, case included; the first entry that
    // matches wins.
    for (const FuzzTarget &target : kTargets) {
        if (std::strcmp(target.name, name) == 0)
            return target.run;
    }
    return nullptr;
}
