/*
 * Reads raw text files into fixed buffers addressed by message number. loadTextList walks one
 * list, asks messageBuffer for each destination and its byte limit, and passes both to
 * readTextFile. The sets share these buffers and nothing here clears them, so a message that a set
 * does not name keeps its earlier text. Read failures never reach the callers, as the bool loaders
 * return true regardless.
 */
#include "assets/text_pages.h"

#include <cstdio>

// Static storage starts zeroed. Short pages and names can be filled to their last byte, so no
// closing zero is guaranteed there.
uint8_t gTextPage[TEXT_PAGE_COUNT][TEXT_PAGE_SIZE];
uint8_t gSmallTextPage[SMALL_TEXT_PAGE_COUNT][SMALL_TEXT_PAGE_SIZE];
uint8_t gSpeakerName[SPEAKER_NAME_COUNT][SPEAKER_NAME_SIZE];

uint8_t* messageBuffer(int message, int* readLength)
{
    if (message >= 1 && message <= TEXT_PAGE_COUNT) {
        *readLength = TEXT_PAGE_READ;
        return gTextPage[message - 1];
    }
    if (message > TEXT_PAGE_COUNT && message <= TEXT_PAGE_COUNT + SMALL_TEXT_PAGE_COUNT) {
        *readLength = SMALL_TEXT_PAGE_READ;
        // Numbering continues after the large pages: message 5 gives index 5 - 4 - 1 = 0, and
        // message 10 gives 5.
        return gSmallTextPage[message - TEXT_PAGE_COUNT - 1];
    }
    *readLength = 0;
    return nullptr;
}

void readTextFile(const char* file, uint8_t* buffer, int readLength)
{
    // Nothing is checked or reported: a missing file leaves the buffer alone.
    FILE* in = std::fopen(file, "rb");
    if (in == nullptr) return;
    // Binary mode keeps the bytes unchanged, and a longer file is cut at readLength. No end is
    // written: 300 bytes read over an 800-byte text leave its bytes 300-799 behind.
    size_t got = std::fread(buffer, 1, size_t(readLength), in);
    (void)got;
    std::fclose(in);
}

void loadTextList(int list)
{
    if (list < 0 || list >= TEXT_LIST_COUNT) return;
    const TextList& texts = gTextLists[list];
    for (int i = 0; i < texts.fileCount; ++i) {
        int readLength = 0;
        uint8_t* buffer = messageBuffer(texts.files[i].message, &readLength);
        // An entry with a message number outside 1-10 is skipped and the rest of the list still
        // loads.
        if (buffer != nullptr) readTextFile(texts.files[i].file, buffer, readLength);
    }
}

bool loadNameTexts()
{
    // File i belongs to name i, so both arrays must keep the same order.
    for (int i = 0; i < SPEAKER_NAME_COUNT; ++i)
        readTextFile(gSpeakerNameFiles[i], gSpeakerName[i], SPEAKER_NAME_READ);
    return true;
}

bool loadAssetSet10Texts() { loadTextList(TEXTS_SET10); return true; }
bool loadAssetSet11Texts() { loadTextList(TEXTS_SET11); return true; }
bool loadAssetSet12Texts() { loadTextList(TEXTS_SET12); return true; }
bool loadAssetSet15Texts() { loadTextList(TEXTS_SET15); return true; }
bool loadAssetSet16Texts() { loadTextList(TEXTS_SET16); return true; }
bool loadAssetSet17Texts() { loadTextList(TEXTS_SET17); return true; }
bool loadAssetSet18Texts() { loadTextList(TEXTS_SET18); return true; }
bool loadAssetSet19Texts() { loadTextList(TEXTS_SET19); return true; }
bool loadAssetSet20Texts() { loadTextList(TEXTS_SET20); return true; }
bool loadAssetSet21Texts() { loadTextList(TEXTS_SET21); return true; }
bool loadAssetSet22Texts() { loadTextList(TEXTS_SET22); return true; }
bool loadAssetSet23Texts() { loadTextList(TEXTS_SET23); return true; }
bool loadAssetSet25Texts() { loadTextList(TEXTS_SET25); return true; }
bool loadAssetSet26Texts() { loadTextList(TEXTS_SET26); return true; }
bool loadAssetSet27Texts() { loadTextList(TEXTS_SET27); return true; }
bool loadAssetSet29Texts() { loadTextList(TEXTS_SET29); return true; }
bool loadAssetSet31Texts() { loadTextList(TEXTS_SET31); return true; }
bool loadAssetSet32Texts() { loadTextList(TEXTS_SET32); return true; }
