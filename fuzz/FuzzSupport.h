#pragma once

// What the fuzz targets share: the check that ends the run when a reader
// breaks a promise, the scratch files that stand in for the files the
// program reads, and the bytes as the program's texts.
#include <QString>

#include <cstddef>
#include <cstdint>

namespace FuzzSupport
{

// Prints the reason and aborts when the promise does not hold, so that
// libFuzzer keeps the input and the replay test names it.
void Check(bool holds, const char *reason);

// A file of this name in a folder of the process's own, removed at exit.
QString ScratchPath(const QString &fileName);
// Replaces the file at path with the bytes; false when it cannot.
bool WriteScratch(const QString &path, const char *data, std::size_t size);

// One byte per character, as JSON strings and stored texts hold them.
QString Latin1Text(const std::uint8_t *data, std::size_t size);
// UTF-8, as typed or pasted text arrives.
QString TypedText(const std::uint8_t *data, std::size_t size);

} // namespace FuzzSupport
