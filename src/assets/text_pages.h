// The text pages: speaker names and messages read from raw Shift-JIS files
// into fixed buffers that the scenes and menu pages draw from.
#pragma once

#include <cstdint>

constexpr int TEXT_PAGE_COUNT = 4;
constexpr int TEXT_PAGE_SIZE = 1004;
constexpr int TEXT_PAGE_READ = 1002;  // the last two bytes stay zero
constexpr int SMALL_TEXT_PAGE_COUNT = 6;
constexpr int SMALL_TEXT_PAGE_SIZE = 252;
constexpr int SMALL_TEXT_PAGE_READ = 252;
constexpr int SPEAKER_NAME_COUNT = 6;
constexpr int SPEAKER_NAME_SIZE = 12;
constexpr int SPEAKER_NAME_READ = 12;
constexpr uint8_t TEXT_END_MARK = '0';  // a cell starting with ASCII '0' ends a text

extern uint8_t gTextPage[TEXT_PAGE_COUNT][TEXT_PAGE_SIZE];                 // messages M1-M4
extern uint8_t gSmallTextPage[SMALL_TEXT_PAGE_COUNT][SMALL_TEXT_PAGE_SIZE];  // messages M5-M10
extern uint8_t gSpeakerName[SPEAKER_NAME_COUNT][SPEAKER_NAME_SIZE];         // N1, N2, N3, N5, N6, N7

struct TextFile {
    const char* file;  // bare name in the working directory
    int message;       // 1-10: M1-M4 are the pages, M5-M10 the short pages
};

struct TextList {
    const char* name;
    const TextFile* files;
    int fileCount;
};

enum TextListId {
    TEXTS_SET10 = 0,
    TEXTS_SET11,
    TEXTS_SET12,
    TEXTS_SET15,
    TEXTS_SET16,
    TEXTS_SET17,
    TEXTS_SET18,
    TEXTS_SET19,
    TEXTS_SET20,
    TEXTS_SET21,
    TEXTS_SET22,
    TEXTS_SET23,
    TEXTS_SET25,  // never requested
    TEXTS_SET26,  // never requested
    TEXTS_SET27,
    TEXTS_SET29,
    TEXTS_SET31,
    TEXTS_SET32,
    TEXT_LIST_COUNT
};

extern const TextList gTextLists[TEXT_LIST_COUNT];
// The speaker-name files, in the order of gSpeakerName.
extern const char* const gSpeakerNameFiles[SPEAKER_NAME_COUNT];

// The buffer of message 1-10 and how many bytes a file may put into it;
// nullptr for any other number.
uint8_t* messageBuffer(int message, int* readLength);

// Reads up to `readLength` bytes of the file into the start of `buffer`; a
// missing or short file leaves the rest of the buffer as it was.
void readTextFile(const char* file, uint8_t* buffer, int readLength);
void loadTextList(int list);

bool loadNameTexts();
bool loadAssetSet10Texts();
bool loadAssetSet11Texts();
bool loadAssetSet12Texts();
bool loadAssetSet15Texts();
bool loadAssetSet16Texts();
bool loadAssetSet17Texts();
bool loadAssetSet18Texts();
bool loadAssetSet19Texts();
bool loadAssetSet20Texts();
bool loadAssetSet21Texts();
bool loadAssetSet22Texts();
bool loadAssetSet23Texts();
bool loadAssetSet25Texts();
bool loadAssetSet26Texts();
bool loadAssetSet27Texts();
bool loadAssetSet29Texts();
bool loadAssetSet31Texts();
bool loadAssetSet32Texts();
