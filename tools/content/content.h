// The content tool: writes every picture, text and the tune that the game
// loads by name, so the game can run from a folder of our own content.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture_sizes.h"

// ---- Pictures --------------------------------------------------------------

struct Rgb {
    uint8_t r, g, b;
};

// A 24-bit picture in memory, rows top to bottom.
struct RgbImage {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
};

// Pure green: the colour that every keyed picture treats as transparent.
constexpr Rgb kKeyGreen = {0, 255, 0};

// True when the colour becomes the key 0x07E0 in the game's 16-bit pictures.
bool rgbIsKey(Rgb colour);

// Paints the picture of the row at its size, as what the game shows it as;
// false when a rectangle the game cuts from it does not fit on it.
bool paintPicture(const PictureSize& size, RgbImage* image);

// Writes the picture as an uncompressed 24-bit BMP file.
bool writeBitmap24(const RgbImage& image, const std::string& path, std::string* error);

// ---- Texts -----------------------------------------------------------------

// The bytes of one text file: Shift-JIS cells ending with the end mark.
struct TextFileBytes {
    std::string file;
    std::vector<uint8_t> bytes;
    int readLength;  // how many bytes the game reads of it
};

// Every text file of the game, each once, or false with *error set.
bool buildTextFiles(std::vector<TextFileBytes>* files, std::string* error);

// ---- The tune --------------------------------------------------------------

constexpr const char* kTuneFile = "peaceful_gm.mid";

// The Standard MIDI File of our tune.
std::vector<uint8_t> buildTune();

// ---- The contact sheet ----------------------------------------------------

// One picture of every cel of every fighter, labelled by move and cel.
bool writeContactSheet(const std::string& path, std::string* error);

// ---- Files -----------------------------------------------------------------

bool writeFileBytes(const std::string& path, const uint8_t* bytes, size_t length,
                    std::string* error);
