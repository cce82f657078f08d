// The headless runner's script parser on any text, and the input it then
// holds at the frames its lines name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    InputScript script;
    std::string error;
    if (!parseScript(std::string(reinterpret_cast<const char*>(data), size), &script, &error)) return 0;
    FrameInput input;
    const size_t queried = script.lines.size() < 16 ? script.lines.size() : 16;
    for (size_t i = 0; i < queried; ++i) {
        scriptInputAt(script, script.lines[i].first, &input);
        scriptInputAt(script, script.lines[i].last, &input);
    }
    return 0;
}
