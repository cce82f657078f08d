// Which painter makes which picture, and the labelled placeholder for the
// pictures that the lists load but no path of the game draws: a sheet is
// pure green with its file name tiled on small plates, a scene a sky with
// hills and its name in large letters.
#include <cmath>
#include <cstring>
#include <string>

#include "content.h"
#include "paint_kit.h"
#include "painters.h"

namespace {

struct PainterRow {
    const char* file;
    Painter painter;
};

const PainterRow kPainters[] = {
    {"An01.bmp", paintLogoSplash},
    {"oPC0p1.bmp", paintTitlePanorama},
    {"oPC0p2.bmp", paintTitlePanorama},
    {"oPC0p3.bmp", paintTitleSheet},
    {"iOpMe.bmp", paintMenuPicture},
    {"mEA0p1.bmp", paintMenuPage},
    {"mEA3p1.bmp", paintMenuPage},
    {"mEA2p1.bmp", paintMenuPage},
    {"newInd_01.bmp", paintHudSheet},
    {"testCr01.bmp", paintFighterSheet},
    {"testCr02.bmp", paintFighterSheet},
    {"testCr03.bmp", paintFighterSheet},
    {"testCr04.bmp", paintFighterSheet},
    {"tCr2_01.bmp", paintFighterSheet},
    {"tCr2_02.bmp", paintFighterSheet},
    {"tCr2_03.bmp", paintFighterSheet},
    {"tCr3_01.bmp", paintFighterSheet},
    {"tCr3_02.bmp", paintFighterSheet},
    {"tCr3_03.bmp", paintFighterSheet},
    {"tCr5_01.bmp", paintFighterSheet},
    {"tCr5_02.bmp", paintFighterSheet},
    {"gS1p1.bmp", paintSceneBackground},
    {"gS2p1.bmp", paintSceneBackground},
    {"gS3p1.bmp", paintSceneBackground},
    {"gS5p1.bmp", paintSceneBackground},
    {"gSV1.bmp", paintSceneCard},
    {"gSV2.bmp", paintSceneCard},
    {"gSV3.bmp", paintSceneCard},
    {"gSVF.bmp", paintSceneCard},
    {"gS1p2.bmp", paintSceneSheet},
    {"testBG0.bmp", paintFarLayer},
    {"testBG1.bmp", paintFarLayer},
    {"testBG2.bmp", paintFarLayer},
    {"testBG3.bmp", paintFarLayer},
    {"new1BG0.bmp", paintFarLayer},
    {"new1BG1.bmp", paintFarLayer},
    {"new1BG2.bmp", paintFarLayer},
    {"new1BG3.bmp", paintFarLayer},
    {"new2BG0.bmp", paintFarLayer},
    {"new2BG1.bmp", paintFarLayer},
    {"new2BG2.bmp", paintFarLayer},
    {"new2BG3.bmp", paintFarLayer},
    {"testBG4.bmp", paintGroundLayer},
    {"testBG5.bmp", paintGroundLayer},
    {"new1BG4.bmp", paintGroundLayer},
    {"new1BG5.bmp", paintGroundLayer},
    {"new2BG4.bmp", paintGroundLayer},
    {"new2BG5.bmp", paintGroundLayer},
    {"testBG6.bmp", paintCloud},
    {"testBG7.bmp", paintCloud},
    {"new1BG6.bmp", paintHangingObject},
    {"new1BG7.bmp", paintHangingObject},
    {"new2BG6.bmp", paintHangingObject},
    {"new2BG7.bmp", paintHangingObject},
};

const Rgb kFrame = {24, 24, 40};
const Rgb kPlate = {236, 228, 206};
const Rgb kPlateInk = {48, 32, 96};

void frame(RgbImage* image, int thickness, Rgb colour)
{
    outlineRect(image, {0, 0, image->width, image->height}, thickness, colour);
}

// Name plates tiled over the green, every other row shifted, so even a
// small piece cut from the sheet shows part of a name.
void placeholderSheet(const std::string& name, RgbImage* image)
{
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
            fillRect(image, {left, top, left + plateWidth, top + plateHeight}, kPlate);
            drawText(image, left + pad, top + pad, name, scale, kPlateInk);
        }
    }
    frame(image, 2, kFrame);
}

// Sky from deep blue to dusk, a line of hills, the name large in the middle.
void placeholderScene(const std::string& name, RgbImage* image)
{
    int w = image->width, h = image->height;
    verticalGradient(image, {0, 0, w, h}, {40, 50, 130}, {160, 120, 170});
    if (h >= 120) {
        for (int x = 0; x < w; ++x) {
            int crest = int(h * 0.72 + 18.0 * std::sin(x / 53.0) + 9.0 * std::sin(x / 17.0 + 1.3));
            fillRect(image, {x, crest, x + 1, h}, {60, 70, 92});
        }
    }
    drawCentredText(image, {8, 0, w - 8, h}, name, 5, kWhite, true);
    frame(image, 2, kFrame);
}

}  // namespace

bool paintPlaceholder(const PictureSize& size, RgbImage* image)
{
    if (size.look == LOOK_SCENE)
        placeholderScene(size.file, image);
    else
        placeholderSheet(size.file, image);
    return true;
}

bool paintPicture(const PictureSize& size, RgbImage* image)
{
    if (size.width <= 0 || size.height <= 0 || size.file == nullptr) return false;
    image->width = size.width;
    image->height = size.height;
    image->pixels.assign(size_t(size.width) * size_t(size.height), kKeyGreen);
    for (const PainterRow& row : kPainters)
        if (std::strcmp(row.file, size.file) == 0) return row.painter(size, image);
    return paintPlaceholder(size, image);
}
