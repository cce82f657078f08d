// A text file of any bytes read into each kind of text buffer, over an
// older text without its end mark, then drawn by the menu's page drawer, the
// scene kit's name drawer and its typewriter.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "assets/text_pages.h"
#include "frontend/menu.h"
#include "frontend/scene_kit.h"
#include "fuzz_files.h"
#include "host/host.h"
#include "platform/display.h"

namespace {

// A double-byte character with no end mark, so a short file leaves text that
// runs to the buffer's end.
void fillWithOlderText(uint8_t* buffer, int size)
{
    for (int i = 0; i + 1 < size; i += 2) {
        buffer[i] = 0x82;
        buffer[i + 1] = 0xA0;
    }
    if (size % 2 != 0) buffer[size - 1] = 0x82;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gBackBuffer = hostCreatePicture(640, 480);
    gCanvasSurface = hostCreatePicture(640, 480);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = fuzzScratchFile("text.txt");
    if (!fuzzWriteFile(path, data, size)) return 0;
    fillWithOlderText(gTextPage[0], TEXT_PAGE_SIZE);
    fillWithOlderText(gSmallTextPage[0], SMALL_TEXT_PAGE_SIZE);
    fillWithOlderText(gSpeakerName[0], SPEAKER_NAME_SIZE);
    readTextFile(path.c_str(), gTextPage[0], TEXT_PAGE_READ);
    readTextFile(path.c_str(), gSmallTextPage[0], SMALL_TEXT_PAGE_READ);
    readTextFile(path.c_str(), gSpeakerName[0], SPEAKER_NAME_READ);

    drawTextPageByIndex(0);
    drawSpeakerName(gSpeakerName[0], SPEAKER_NAME_SIZE);
    // The whole message revealed, then a typewriter that has just begun.
    gTextReveal = TEXT_PAGE_SIZE;
    drawMessageTypewriter(gTextPage[0], TEXT_PAGE_SIZE);
    drawMessageTypewriter(gSmallTextPage[0], SMALL_TEXT_PAGE_SIZE);
    gTextReveal = 0;
    drawMessageTypewriter(gSmallTextPage[0], SMALL_TEXT_PAGE_SIZE);
    return 0;
}
