// The contact sheet: every cel of every fighter, drawn by the game's own cel
// drawer from the sheets we paint, at half size on a grid, each labelled by
// its move and cel, so a person can review all the figures at a glance.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "assets/pictures.h"
#include "content.h"
#include "fighters.h"
#include "host/host.h"
#include "paint_kit.h"
#include "platform/display.h"

namespace {

constexpr int kColumns = 10;       // of the widest fighter; narrower ones fit more
constexpr int kMargin = 6;          // canvas pixels around the fighter's farthest piece
constexpr int kLabelHeight = 11;    // above each tile
constexpr int kHeadingHeight = 22;  // above each fighter's rows
constexpr int kGap = 4;             // between tiles
constexpr uint16_t kBackground = 0xC618;  // light grey: no piece paints it as a whole
constexpr uint16_t kFeetLine = 0x8410;    // the ground the fighter stands on
const Rgb kSheetGround = {236, 236, 236};

struct Bounds {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Every box of every cel of the fighter's drawers, against its back edge and feet.
Bounds fighterBounds(const FighterRow& fighter)
{
    Bounds b = {1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (int d = 0; d < fighter.drawerCount; ++d) {
        const CelList& cels = fighter.celLists[fighter.drawers[d].cels];
        for (int c = 0; c < cels.count; ++c)
            for (int e = cels.first[c]; e < fighter.sprites->entryCount; ++e) {
                const CelEntry& entry = fighter.sprites->entries[e];
                if (entry.piece != nullptr) {
                    const SpritePiece& p = *entry.piece;
                    b.left = std::min(b.left, p.offsetX);
                    b.right = std::max(b.right, p.offsetX + p.width);
                    b.top = std::min(b.top, p.offsetY);
                    b.bottom = std::max(b.bottom, p.offsetY + p.height);
                }
                if (entry.last) break;
            }
    }
    return b;
}

// A row of 16-bit pixels of a locked picture.
uint16_t* lockedRow(const HostLock& lock, int y)
{
    return reinterpret_cast<uint16_t*>(lock.pixels + size_t(y) * size_t(lock.pitch));
}

HostPicture* toHostPicture(const RgbImage& image)
{
    HostPicture* picture = hostCreatePicture(image.width, image.height);
    HostLock lock;
    if (picture == nullptr || hostLockPicture(picture, &lock) != HOST_LOCK_OK) {
        hostReleasePicture(picture);
        return nullptr;
    }
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            lockedRow(lock, y)[x] = hostPackRgb(c.r, c.g, c.b);
        }
    hostUnlockPicture(picture);
    hostSetColorKey(picture, 0x07E0);
    return picture;
}

// The fighter's sheets, painted as the set paints them, in its picture slots.
bool loadSheets(const FighterRow& fighter, std::string* error)
{
    for (int k = 0; k < FIGHTER_MAX_SHEETS; ++k) {
        const int slot = fighter.sprites->firstSlot + k;
        releaseSlot(slot);
        if (fighter.files[k] == nullptr) continue;
        const PictureSize* size = findPictureSize(fighter.files[k]);
        RgbImage image;
        if (size == nullptr || !paintPicture(*size, &image)) {
            *error = std::string("cannot paint ") + fighter.files[k];
            return false;
        }
        gSurface[slot] = toHostPicture(image);
        if (gSurface[slot] == nullptr) {
            *error = std::string("no picture for ") + fighter.files[k];
            return false;
        }
    }
    return true;
}

Rgb expand(uint16_t pixel)
{
    const int r = pixel >> 11, g = (pixel >> 5) & 63, b = pixel & 31;
    return {uint8_t(r << 3 | r >> 2), uint8_t(g << 2 | g >> 4), uint8_t(b << 3 | b >> 2)};
}

bool fillCanvas(int width, int height, int feetY)
{
    HostLock lock;
    if (hostLockPicture(gCanvasSurface, &lock) != HOST_LOCK_OK) return false;
    for (int y = 0; y < height; ++y) std::fill(lockedRow(lock, y), lockedRow(lock, y) + width, y == feetY ? kFeetLine : kBackground);
    hostUnlockPicture(gCanvasSurface);
    return true;
}

// The canvas's top-left width x height, halved by averaging each 2x2 block,
// into the sheet at (left, top).
bool halveInto(RgbImage* sheet, int left, int top, int width, int height)
{
    HostLock lock;
    if (hostLockPicture(gCanvasSurface, &lock) != HOST_LOCK_OK) return false;
    for (int y = 0; y + 1 < height; y += 2)
        for (int x = 0; x + 1 < width; x += 2) {
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const Rgb c = expand(lockedRow(lock, y + k / 2)[x + k % 2]);
                r += c.r;
                g += c.g;
                b += c.b;
            }
            put(sheet, left + x / 2, top + y / 2, {uint8_t(r / 4), uint8_t(g / 4), uint8_t(b / 4)});
        }
    hostUnlockPicture(gCanvasSurface);
    return true;
}

}  // namespace

bool writeContactSheet(const std::string& path, std::string* error)
{
    // Drawing every cel takes a while: find out first that there is a folder to write to.
    std::error_code code;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, code)) {
        *error = "cannot write " + path + ": no folder " + folder.string();
        return false;
    }
    // The layout first: each fighter's rows of tiles under its heading.
    Bounds bounds[FIGHTER_COUNT];
    int tileWidth = 0, height = 0;
    for (int f = 0; f < FIGHTER_COUNT; ++f) {
        bounds[f] = fighterBounds(gFighterRows[f]);
        tileWidth = std::max(tileWidth, (bounds[f].right - bounds[f].left + 2 * kMargin) / 2);
    }
    const int sheetWidth = kGap + kColumns * (tileWidth + kGap);
    int tops[FIGHTER_COUNT], columns[FIGHTER_COUNT];
    for (int f = 0; f < FIGHTER_COUNT; ++f) {
        const FighterRow& fighter = gFighterRows[f];
        int cels = 0;
        for (int d = 0; d < fighter.drawerCount; ++d) cels += fighter.celLists[fighter.drawers[d].cels].count;
        columns[f] = (sheetWidth - kGap) / ((bounds[f].right - bounds[f].left + 2 * kMargin) / 2 + kGap);
        const int rows = (cels + columns[f] - 1) / columns[f];
        const int tileHeight = (bounds[f].bottom - bounds[f].top + 2 * kMargin) / 2;
        tops[f] = height;
        height += kHeadingHeight + rows * (kLabelHeight + tileHeight + kGap);
    }
    RgbImage sheet;
    sheet.width = sheetWidth;
    sheet.height = height + kGap;
    sheet.pixels.assign(size_t(sheet.width) * size_t(sheet.height), kSheetGround);

    gCanvasSurface = hostCreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT);
    if (gCanvasSurface == nullptr) {
        *error = "no canvas for the contact sheet";
        return false;
    }
    bool ok = true;
    for (int f = 0; f < FIGHTER_COUNT && ok; ++f) {
        const FighterRow& fighter = gFighterRows[f];
        if (!(ok = loadSheets(fighter, error))) break;
        const Bounds& b = bounds[f];
        const int width = b.right - b.left + 2 * kMargin, tall = b.bottom - b.top + 2 * kMargin;
        const int backX = kMargin - b.left, feetY = kMargin - b.top;
        drawShadowedText(&sheet, kGap, tops[f] + 6, fighter.name, 2, kInk, {200, 200, 200});
        int n = 0;
        for (int d = 0; d < fighter.drawerCount; ++d) {
            const FighterDrawer& drawer = fighter.drawers[d];
            const CelList& cels = fighter.celLists[drawer.cels];
            for (int c = 0; c < cels.count; ++c, ++n) {
                const int left = kGap + (n % columns[f]) * (width / 2 + kGap);
                const int top = tops[f] + kHeadingHeight + (n / columns[f]) * (kLabelHeight + tall / 2 + kGap);
                if (!fillCanvas(width, tall, feetY)) ok = false;
                drawCelRun(*fighter.sprites, cels.first[c], backX, feetY, 0);
                if (!halveInto(&sheet, left, top + kLabelHeight, width, tall)) ok = false;
                std::string move = drawer.move < 0 ? std::string("-") : std::to_string(drawer.move);
                drawText(&sheet, left, top + 2, move + " " + drawer.label, 1, kInk);
                const std::string cel = "CEL " + std::to_string(c);
                drawText(&sheet, left + width / 2 - textWidth(cel, 1), top + 2, cel, 1, {96, 32, 32});
            }
        }
    }
    for (int slot = 0; slot < SURFACE_SLOT_COUNT; ++slot) releaseSlot(slot);
    hostReleasePicture(gCanvasSurface);
    gCanvasSurface = nullptr;
    if (!ok && error->empty()) *error = "cannot draw on the contact sheet's canvas";
    return ok && writeBitmap24(sheet, path, error);
}
