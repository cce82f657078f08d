// The tune check on any bytes: every read stays inside them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/midi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so a read one past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    hostMidiIsPlayable(bytes.data(), bytes.size());
    return 0;
}
