// The looks of our placeholder pictures: a sheet is pure green with its file
// name tiled over it on small plates, a scene is a sky with hills and its
// name in large letters. Either way a person sees which picture is drawn.
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include "content.h"

namespace {

// A 5x7 pixel font: enough for file names, written in capitals.
struct Glyph {
    char c;
    const char* rows[7];
};

const Glyph kGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
};

const int kGlyphWidth = 5;
const int kGlyphHeight = 7;
const int kGlyphAdvance = 6;  // one column of space between letters

const Glyph* findGlyph(char c)
{
    char upper = char(std::toupper((unsigned char)c));
    for (const Glyph& glyph : kGlyphs)
        if (glyph.c == upper) return &glyph;
    return nullptr;  // unknown characters leave a gap
}

// Nothing we paint may turn into the key: nudge red off zero if it would.
Rgb notKey(Rgb colour)
{
    if (rgbIsKey(colour)) colour.r = 8;
    return colour;
}

void put(RgbImage* image, int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= image->width || y >= image->height) return;
    image->pixels[size_t(y) * size_t(image->width) + size_t(x)] = notKey(colour);
}

void fillRect(RgbImage* image, int left, int top, int right, int bottom, Rgb colour)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) put(image, x, y, colour);
}

void frame(RgbImage* image, int thickness, Rgb colour)
{
    int w = image->width, h = image->height;
    fillRect(image, 0, 0, w, thickness, colour);
    fillRect(image, 0, h - thickness, w, h, colour);
    fillRect(image, 0, 0, thickness, h, colour);
    fillRect(image, w - thickness, 0, w, h, colour);
}

int textWidth(const std::string& text, int scale)
{
    if (text.empty()) return 0;
    return (int(text.size()) * kGlyphAdvance - 1) * scale;
}

void drawText(RgbImage* image, int x, int y, const std::string& text, int scale, Rgb colour)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* glyph = findGlyph(text[i]);
        if (glyph == nullptr) continue;
        int left = x + int(i) * kGlyphAdvance * scale;
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column)
                if (glyph->rows[row][column] == '#')
                    fillRect(image, left + column * scale, y + row * scale,
                             left + (column + 1) * scale, y + (row + 1) * scale, colour);
    }
}

// The largest scale up to `most` at which the text fits the width, at least 1.
int fittingScale(const std::string& text, int width, int most)
{
    for (int scale = most; scale > 1; --scale)
        if (textWidth(text, scale) <= width) return scale;
    return 1;
}

const Rgb kFrame = {24, 24, 40};
const Rgb kPlate = {236, 228, 206};
const Rgb kInk = {48, 32, 96};
const Rgb kWhite = {255, 255, 255};
const Rgb kShadow = {16, 16, 24};

// Name plates tiled over the green, every other row shifted, so even a
// small piece cut from the sheet shows part of a name.
void paintSheet(const std::string& name, RgbImage* image)
{
    for (Rgb& pixel : image->pixels) pixel = kKeyGreen;
    int scale = image->width >= 200 && image->height >= 60 ? 2 : 1;
    int pad = 2 * scale;
    int plateWidth = textWidth(name, scale) + 2 * pad;
    int plateHeight = kGlyphHeight * scale + 2 * pad;
    int stepX = plateWidth + 8 * scale;
    int stepY = plateHeight + 6 * scale;
    int row = 0;
    for (int top = 4; top < image->height; top += stepY, ++row) {
        int shift = (row % 2) * (stepX / 2);
        for (int left = 4 - shift; left < image->width; left += stepX) {
            fillRect(image, left, top, left + plateWidth, top + plateHeight, kPlate);
            drawText(image, left + pad, top + pad, name, scale, kInk);
        }
    }
    frame(image, 2, kFrame);
}

// Sky from deep blue to dusk, a line of hills, the name large in the middle.
void paintScene(const std::string& name, RgbImage* image)
{
    int w = image->width, h = image->height;
    for (int y = 0; y < h; ++y) {
        double t = h > 1 ? double(y) / double(h - 1) : 0.0;
        Rgb sky = {uint8_t(40 + 120 * t), uint8_t(50 + 70 * t), uint8_t(130 + 40 * t)};
        for (int x = 0; x < w; ++x) put(image, x, y, sky);
    }
    if (h >= 120) {
        for (int x = 0; x < w; ++x) {
            int crest = int(h * 0.72 + 18.0 * std::sin(x / 53.0) + 9.0 * std::sin(x / 17.0 + 1.3));
            for (int y = crest; y < h; ++y) put(image, x, y, Rgb{60, 70, uint8_t(y % 16 < 8 ? 96 : 88)});
        }
    }
    int scale = fittingScale(name, w - 16, 5);
    int x = (w - textWidth(name, scale)) / 2;
    int y = (h - kGlyphHeight * scale) / 2;
    drawText(image, x + scale, y + scale, name, scale, kShadow);
    drawText(image, x, y, name, scale, kWhite);
    frame(image, 2, kFrame);
}

}  // namespace

bool rgbIsKey(Rgb colour)
{
    return (colour.r >> 3) == 0 && (colour.g >> 2) == 63 && (colour.b >> 3) == 0;
}

bool paintPicture(const PictureSize& size, RgbImage* image)
{
    if (size.width <= 0 || size.height <= 0 || size.file == nullptr) return false;
    image->width = size.width;
    image->height = size.height;
    image->pixels.assign(size_t(size.width) * size_t(size.height), kKeyGreen);
    std::string name = size.file;
    if (size.look == LOOK_SCENE)
        paintScene(name, image);
    else
        paintSheet(name, image);
    return true;
}
