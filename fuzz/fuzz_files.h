// What the fuzz targets share: a scratch folder of their own for loaders that
// take a file name, removed when the fuzzer ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A file path in the scratch folder, made on first use; "" when no folder
// could be made.
const std::string& fuzzScratchFile(const char* name);
// Writes the bytes as that file; false when it cannot be written.
bool fuzzWriteFile(const std::string& path, const uint8_t* data, size_t size);
