// The logo splash, the title's panorama and its sheet (logo and runner), the
// menu picture and the pages the menu opens.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "figures.h"
#include "frontend/menu.h"
#include "frontend/title.h"
#include "looks.h"
#include "paint_kit.h"
#include "painters.h"
#include "sheet_rects.h"

namespace {

constexpr const char* kGameName = "HALVORICK";

// ---- The panorama --------------------------------------------------------------

// The two halves make one 1280-column landscape: the right half's picture
// holds its left 640 columns, the left half's picture the rest, because the
// title shows the right half's last columns left of the left half's first.
constexpr int PANORAMA_WIDTH = 1280;

double wave(double x, double base, double a1, double p1, double a2, double p2)
{
    return base + a1 * std::sin(x / p1) + a2 * std::sin(x / p2 + 1.7);
}

Rgb panoramaColour(int X, int y)
{
    const double x = X;
    // A castle on the far ridge, about where the finished title stands.
    const double castleX = 600.0;
    const double ridgeFar = wave(x, 250.0, 40.0, 97.0, 14.0, 31.0);
    const double ridgeNear = wave(x, 340.0, 22.0, 151.0, 9.0, 43.0);
    const double river = 420.0 + 10.0 * std::sin(x / 80.0);
    if (y >= river && y < river + 18.0) return std::fmod(x + y * 3.0, 40.0) < 3.0 ? Rgb{200, 230, 255} : Rgb{80, 140, 210};
    if (y >= ridgeNear) return y > river ? Rgb{72, 132, 56} : mix({96, 160, 72}, {60, 112, 48}, (y - ridgeNear) / 100.0);
    if (y >= ridgeNear - 2) return {40, 72, 36};
    const double dx = x - castleX;
    if (std::fabs(dx) < 60.0 && y > 110.0 && y < ridgeFar + 4) {
        // Walls with battlements, two towers with pointed roofs rising to row 120.
        bool tower = std::fabs(std::fabs(dx) - 45.0) < 11.0;
        double top = tower ? 150.0 : 190.0;
        bool notch = !tower && y < 198.0 && std::fmod(dx + 200.0, 12.0) < 6.0;
        if (y >= top && !notch) {
            bool window = std::fmod(dx + 200.0, 18.0) < 5.0 && std::fmod(y, 22.0) < 9.0 && y < ridgeFar - 10;
            return window ? Rgb{255, 220, 120} : Rgb{150, 140, 168};
        }
        if (tower && y >= top - 30.0 + 2.7 * std::fabs(std::fabs(dx) - 45.0)) return {176, 48, 56};
    }
    if (y >= ridgeFar) return mix({112, 104, 160}, {84, 92, 140}, (y - ridgeFar) / 120.0);
    if (y >= ridgeFar - 2) return {64, 60, 104};
    // Sky: evening light over the right, with long clouds.
    const bool cloud = std::fabs(y - (90.0 + 25.0 * std::sin(x / 210.0))) < 6.0 && std::fmod(x, 260.0) < 150.0;
    if (cloud) return {255, 212, 196};
    return mix({56, 76, 168}, {252, 176, 120}, y / 300.0);
}

// ---- The logo ---------------------------------------------------------------------

// The game's name on a banner; the runner runs along the golden rail on its
// top, and the panorama shows through everything else.
void paintTitleLogo(RgbImage* image, const HostRect& r)
{
    ClipTo clip(r);
    const int w = rectWidth(r);
    const int railY = r.top + 58;  // the runner's feet: its cels are 61 rows high
    panel(image, {r.left + 4, railY, r.right - 4, railY + 6}, {240, 196, 64});
    const HostRect banner = {r.left + 2, railY + 14, r.right - 2, r.top + 170};
    roundedPanel(image, banner, 10, {40, 44, 96});
    outlineRect(image, {banner.left + 4, banner.top + 4, banner.right - 4, banner.bottom - 4}, 2, {240, 196, 64});
    const int scale = fittingScale(kGameName, rectWidth(banner) - 24, 6);
    const int tx = r.left + (w - textWidth(kGameName, scale)) / 2;
    const int ty = banner.top + (rectHeight(banner) - kGlyphHeight * scale) / 2;
    drawText(image, tx + 2, ty + 3, kGameName, scale, {16, 16, 40});
    drawText(image, tx, ty, kGameName, scale, {255, 232, 120});
    // Two crossed staffs below the banner, the fight, with a clear gap above
    // and below so neither the banner nor the lettering under them covers an end.
    const int cy = r.top + 192, reach = 12;
    for (int pass = 0; pass < 2; ++pass) {
        const int width = pass == 0 ? 9 : 6;
        drawLine(image, r.left + w / 2 - 50, cy - reach, r.left + w / 2 + 50, cy + reach, width,
                 pass == 0 ? kInk : Rgb{208, 48, 48});
        drawLine(image, r.left + w / 2 - 50, cy + reach, r.left + w / 2 + 50, cy - reach, width,
                 pass == 0 ? kInk : Rgb{52, 96, 200});
    }
    drawCentredText(image, {r.left, r.top + 214, r.right, r.bottom}, "A FIGHTING GAME", 2, kWhite, true);
}

// ---- The menu ---------------------------------------------------------------------

struct MenuLabel {
    int row;  // MenuRow
    const char* label;
};

const MenuLabel kMenuLabels[MENU_ROW_COUNT] = {
    {MENU_PICTURE_PAGE, "PICTURE"},
    {MENU_STORY, "STORY"},
    {MENU_TEXT_PAGES, "HOW TO PLAY"},
    {MENU_SECOND_STORY, "SECOND STORY"},
    {MENU_HIGH_SCORES, "HIGH SCORES"},
    {MENU_SINGLE_TEXT_PAGE, "NOTES"},
    {MENU_PRACTICE, "PRACTICE"},
    {MENU_QUIT, "QUIT"},
};

// ---- The menu's pages ---------------------------------------------------------

// The backdrop of the text pages and the high scores: white text goes on
// it from (100, 25), 30 cells of 16 pixels by 16 rows of 18.
void paintTextBackdrop(RgbImage* image)
{
    const int w = image->width, h = image->height;
    verticalGradient(image, {0, 0, w, h}, {20, 28, 64}, {48, 36, 88});
    for (int y = 0; y < h; y += 32)
        for (int x = (y / 32) % 2 * 32; x < w; x += 64) fillRect(image, {x, y, x + 32, y + 32}, {28, 36, 76});
    const HostRect page = {84, 14, 596, 328};
    roundedPanel(image, page, 8, {12, 16, 40}, {240, 196, 64});
    outlineRect(image, {page.left + 3, page.top + 3, page.right - 3, page.bottom - 3}, 1, {120, 100, 48});
    drawCentredText(image, {0, 350, w, 380}, kGameName, 3, {255, 232, 120}, true);
    drawCentredText(image, {0, 400, w, 420}, "LEFT: BACK", 2, {200, 200, 232});
}

// The picture page: the whole cast lined up.
void paintPicturePage(RgbImage* image)
{
    const int w = image->width, h = image->height;
    verticalGradient(image, {0, 0, w, h}, {96, 160, 232}, {236, 220, 196});
    fillRect(image, {0, 400, w, h}, {120, 168, 84});
    fillRect(image, {0, 400, w, 403}, {64, 112, 48});
    drawCentredText(image, {0, 24, w, 72}, "THE CAST", 5, kWhite, true);
    const int order[CAST_COUNT] = {CAST_RIVAL_0, CAST_COMPANION_A, CAST_HERO, CAST_COMPANION_B, CAST_RIVAL_1, CAST_RIVAL_2};
    for (int i = 0; i < CAST_COUNT; ++i) {
        const int left = 20 + i * 102;
        const int top = order[i] == CAST_HERO ? 150 : 190;
        fillEllipse(image, {left + 6, 404, left + 86, 420}, {80, 120, 60}, {80, 120, 60}, 0);
        paintStandingFigure(image, {left + 8, top, left + 84, 412}, gCast[order[i]], left + 46, -1);
        drawCentredText(image, {left, 430, left + 96, 446}, gCast[order[i]].name, 1, kInk);
    }
    outlineRect(image, {0, 0, w, h}, 6, {120, 72, 32});
}

// The second story's picture: the hero and rival one where that story fights,
// on the fields beyond the town by day (stage 4), the sun high in a corner of
// the sky and the VS on plain sky between them, so no lettering lies on it.
void paintSecondStoryPicture(RgbImage* image)
{
    const int w = image->width, h = image->height;
    const int horizon = 380;
    verticalGradient(image, {0, 0, w, horizon}, {96, 156, 232}, {196, 226, 248});
    fillEllipse(image, {536, 84, 600, 148}, {255, 244, 176}, {255, 220, 120}, 3);
    fillEllipse(image, {-120, horizon - 70, 300, horizon + 70}, {112, 168, 96}, {72, 120, 64}, 2);
    fillEllipse(image, {260, horizon - 50, 760, horizon + 60}, {96, 152, 84}, {72, 120, 64}, 2);
    fillRect(image, {0, horizon, w, h}, {88, 148, 64});
    fillRect(image, {0, horizon, w, horizon + 4}, kInk);
    drawCentredText(image, {0, 20, w, 64}, "SECOND STORY", 5, kWhite, true);
    paintStandingFigure(image, {120, 160, 220, 400}, gCast[CAST_HERO], 170, -1);
    paintStandingFigure(image, {420, 150, 530, 400}, gCast[CAST_RIVAL_0], 475, -1);
    drawCentredText(image, {240, 180, 400, 240}, "VS", 6, {255, 240, 200}, true);
    outlineRect(image, {0, 0, w, h}, 6, {72, 40, 48});
}

}  // namespace

bool paintLogoSplash(const PictureSize&, RgbImage* image)
{
    const int w = image->width, h = image->height;
    fillRect(image, {0, 0, w, h}, {8, 8, 20});
    // An emblem: a shield with an H, our mark.
    const int cx = w / 2, top = 110;
    fillEllipse(image, {cx - 92, top - 12, cx + 92, top + 172}, {24, 28, 56}, {64, 72, 120}, 3);
    roundedPanel(image, {cx - 60, top + 20, cx + 60, top + 110}, 6, {52, 96, 200}, {240, 196, 64});
    fillTriangle(image, cx - 60, top + 108, cx + 60, top + 108, cx, top + 150, {240, 196, 64});
    fillTriangle(image, cx - 55, top + 108, cx + 55, top + 108, cx, top + 144, {52, 96, 200});
    drawCentredText(image, {cx - 60, top + 30, cx + 60, top + 120}, "H", 10, kWhite, true);
    drawCentredText(image, {0, 320, w, 360}, kGameName, 5, {240, 196, 64}, true);
    drawCentredText(image, {0, 372, w, 392}, "PRESENTS", 2, {160, 168, 200});
    return true;
}

bool paintTitlePanorama(const PictureSize& size, RgbImage* image)
{
    // oPC0p2 holds the landscape's first 640 columns, oPC0p1 the rest.
    const int X0 = std::strcmp(size.file, "oPC0p2.bmp") == 0 ? 0 : 640;
    if (X0 + image->width > PANORAMA_WIDTH) return false;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) put(image, x, y, panoramaColour(X0 + x, y));
    return true;
}

bool paintTitleSheet(const PictureSize&, RgbImage* image)
{
    if (!rectInside(*image, gSheetTitleLogo)) return false;
    for (const HostRect& cel : gRunnerCels)
        if (!rectInside(*image, cel)) return false;
    paintTitleLogo(image, gSheetTitleLogo);
    // The runner's strides by cel: 0 and 2 share one picture, 1 and 3 the
    // two reaching steps; a cel that repeats another's rectangle is painted once.
    for (int cel = 0; cel < RUNNER_CEL_COUNT; ++cel) {
        bool seen = false;
        for (int earlier = 0; earlier < cel; ++earlier)
            seen |= std::memcmp(&gRunnerCels[earlier], &gRunnerCels[cel], sizeof(HostRect)) == 0;
        if (seen) continue;
        const int stride = cel == 1 ? 1 : cel == 3 ? 2 : 0;
        paintRunningFigure(image, gRunnerCels[cel], gCast[CAST_HERO], stride);
    }
    return true;
}

bool paintMenuPicture(const PictureSize&, RgbImage* image)
{
    const int labelLeft = MENU_CURSOR_LEFT + MENU_CURSOR_WIDTH + 2;
    const int labelRight = std::min(image->width - 4, labelLeft + 154);
    if (MENU_FIRST_ROW_TOP + MENU_ROW_HEIGHT * MENU_ROW_COUNT > image->height || labelRight <= labelLeft) return false;
    // A faint column behind the rows holds them together over the panorama.
    for (const MenuLabel& item : kMenuLabels) {
        const int top = MENU_FIRST_ROW_TOP + MENU_ROW_HEIGHT * item.row;
        const HostRect plate = {labelLeft, top + 5, labelRight, top + MENU_ROW_HEIGHT - 5};
        roundedPanel(image, plate, 6, item.row == MENU_QUIT ? Rgb{96, 36, 44} : Rgb{32, 40, 92}, {240, 196, 64});
        drawCentredText(image, {plate.left + 4, plate.top, plate.right - 4, plate.bottom}, item.label, 2, kWhite, true);
    }
    return true;
}

bool paintMenuPage(const PictureSize& size, RgbImage* image)
{
    if (std::strcmp(size.file, "mEA0p1.bmp") == 0)
        paintPicturePage(image);
    else if (std::strcmp(size.file, "mEA3p1.bmp") == 0)
        paintSecondStoryPicture(image);
    else
        paintTextBackdrop(image);
    return true;
}
