#pragma once

// Every place where outside bytes enter the program, as a function that takes
// the bytes and runs them through the program's own reader. A reader that
// crashes, leaks, reads out of bounds or breaks one of the checks written
// into a target aborts the process; anything it merely refuses is fine.
// libFuzzer drives each target (fuzz/entry); the normal test build replays
// the seed corpus of fuzz/corpus/<name>/ through the same functions.
#include <cstddef>
#include <cstdint>
#include <span>

using FuzzFunction = int (*)(const std::uint8_t *data, std::size_t size);

struct FuzzTarget {
    const char *name; // also the corpus folder's name
    FuzzFunction run;
};

// The library container as a file on disk, read as the editor opens it.
int FuzzContainerFile(const std::uint8_t *data, std::size_t size);
// The deciphered body of a container (payload, padding, length block),
// enciphered as a stored file would be and then read as the editor opens it.
int FuzzContainerPayload(const std::uint8_t *data, std::size_t size);
// The JSON text of a catalog document into a catalog, and back out.
int FuzzCatalogDocument(const std::uint8_t *data, std::size_t size);
// The JSON text of one device library's object.
int FuzzDeviceLibrary(const std::uint8_t *data, std::size_t size);
// Burst text typed in HEX notation, and in decimal.
int FuzzBurstHex(const std::uint8_t *data, std::size_t size);
int FuzzBurstDec(const std::uint8_t *data, std::size_t size);
// A function's data through the waveform parser.
int FuzzWaveForm(const std::uint8_t *data, std::size_t size);
// A function's data through the protocol recognizer and every decoder.
int FuzzRecognizer(const std::uint8_t *data, std::size_t size);
// A Pronto HEX code.
int FuzzProntoHex(const std::uint8_t *data, std::size_t size);
// The settings file Solvane.ini.
int FuzzProfileFile(const std::uint8_t *data, std::size_t size);
// The pane layout file SolvaneLayout.xml.
int FuzzPaneLayoutFile(const std::uint8_t *data, std::size_t size);
// The dock state inside the pane layout file, restored on a frame with the
// editor's panes.
int FuzzPaneState(const std::uint8_t *data, std::size_t size);
// The controller's reply bytes through the receive ring and the reply parser.
int FuzzControllerReply(const std::uint8_t *data, std::size_t size);
// A controller's stream while learning, batch by batch through the cutting of
// learned codes; the first byte chooses single burst and whether a dialog is open.
int FuzzLearnedCode(const std::uint8_t *data, std::size_t size);
// Text typed into a cell of the function list: the first byte chooses the
// cell (name, carrier, burst), the notation and the row's old data.
int FuzzCellText(const std::uint8_t *data, std::size_t size);

std::span<const FuzzTarget> FuzzTargets();
// Null for a name no target has.
FuzzFunction FindFuzzTarget(const char *name);
