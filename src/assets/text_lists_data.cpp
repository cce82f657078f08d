// Which text file fills which message, per asset set. The file numbers skip
// 4 except in the second story's sets.
#include "assets/text_pages.h"

namespace {

constexpr TextFile kSet10[] = {
    {"gSP1.txt", 1}, {"gSP2.txt", 2}, {"gSP3.txt", 3}, {"gSP5.txt", 4},  // tutorial pages
    {"gSP6.txt", 5}, {"gSP7.txt", 6}, {"gSP8.txt", 7}, {"gSP9.txt", 8},
    {"gSP10.txt", 9}, {"gSP11.txt", 10},                                  // tutorial short pages
};
constexpr TextFile kSet11[] = {{"gS1P1.txt", 1}, {"gS1P2.txt", 2}, {"gS1P7.txt", 4}};
constexpr TextFile kSet12[] = {{"gS1P3.txt", 1}};
constexpr TextFile kSet15[] = {{"gS1P5.txt", 1}, {"gS1P6.txt", 2}};
constexpr TextFile kSet16[] = {{"gS2P1.txt", 1}, {"gS2P2.txt", 2}};
constexpr TextFile kSet17[] = {{"gS2P3.txt", 1}, {"gS2P5.txt", 2}};
constexpr TextFile kSet18[] = {{"gS1P5.txt", 1}, {"gS1P6.txt", 2}};
constexpr TextFile kSet19[] = {{"gS3P1.txt", 1}, {"gS3P2.txt", 2}};
constexpr TextFile kSet20[] = {{"gS3P3.txt", 1}, {"gS3P5.txt", 2}};
constexpr TextFile kSet21[] = {{"gS1P5.txt", 1}, {"gS1P6.txt", 2}};
constexpr TextFile kSet22[] = {
    {"gS5P1.txt", 1}, {"gS5P2.txt", 2}, {"gS5P3.txt", 3}, {"gS5P5.txt", 4},  // ending pages
    {"gS5P6.txt", 5}, {"gS5P7.txt", 6}, {"gS5P8.txt", 7}, {"gS5P9.txt", 8},
    {"gS5P10.txt", 9},                                                        // message 10 kept
};
constexpr TextFile kSet23[] = {{"mE2P1.txt", 1}, {"mE2P2.txt", 2}, {"mE2P3.txt", 3}, {"mE2P5.txt", 4}};
constexpr TextFile kSet25[] = {{"mE5P1.txt", 1}, {"mE5P2.txt", 2}};
constexpr TextFile kSet26[] = {{"mE7P1.txt", 1}};
constexpr TextFile kSet27[] = {{"mE3P1.txt", 1}};
constexpr TextFile kSet29[] = {{"yS1P1.txt", 1}, {"yS1P2.txt", 2}, {"yS1P3.txt", 3}, {"yS1P4.txt", 4}};
constexpr TextFile kSet31[] = {{"yS2P1.txt", 1}, {"yS2P2.txt", 2}, {"yS2P3.txt", 3}, {"yS2P4.txt", 4}};
constexpr TextFile kSet32[] = {{"mE8P1.txt", 1}};

#define FILES(array) array, int(sizeof(array) / sizeof(array[0]))

}  // namespace

const TextList gTextLists[TEXT_LIST_COUNT] = {
    {"loadAssetSet10Texts", FILES(kSet10)},  // TEXTS_SET10: tutorial
    {"loadAssetSet11Texts", FILES(kSet11)},  // TEXTS_SET11
    {"loadAssetSet12Texts", FILES(kSet12)},  // TEXTS_SET12
    {"loadAssetSet15Texts", FILES(kSet15)},  // TEXTS_SET15
    {"loadAssetSet16Texts", FILES(kSet16)},  // TEXTS_SET16
    {"loadAssetSet17Texts", FILES(kSet17)},  // TEXTS_SET17
    {"loadAssetSet18Texts", FILES(kSet18)},  // TEXTS_SET18
    {"loadAssetSet19Texts", FILES(kSet19)},  // TEXTS_SET19
    {"loadAssetSet20Texts", FILES(kSet20)},  // TEXTS_SET20
    {"loadAssetSet21Texts", FILES(kSet21)},  // TEXTS_SET21
    {"loadAssetSet22Texts", FILES(kSet22)},  // TEXTS_SET22: ending
    {"loadAssetSet23Texts", FILES(kSet23)},  // TEXTS_SET23: menu text pages
    {"loadAssetSet25Texts", FILES(kSet25)},  // TEXTS_SET25: never requested
    {"loadAssetSet26Texts", FILES(kSet26)},  // TEXTS_SET26: never requested
    {"loadAssetSet27Texts", FILES(kSet27)},  // TEXTS_SET27
    {"loadAssetSet29Texts", FILES(kSet29)},  // TEXTS_SET29: second-story start
    {"loadAssetSet31Texts", FILES(kSet31)},  // TEXTS_SET31
    {"loadAssetSet32Texts", FILES(kSet32)},  // TEXTS_SET32
};

const char* const gSpeakerNameFiles[SPEAKER_NAME_COUNT] = {
    "gSNa1.txt",  // N1: the player's character
    "gSNa2.txt",  // N2: a companion
    "gSNa3.txt",  // N3: a companion
    "gSNa5.txt",  // N5: CPU character 0
    "gSNa6.txt",  // N6: CPU character 1
    "gSNa7.txt",  // N7: CPU character 2
};
