// What the CPU characters' drawing tests share: a canvas of our own, sheets
// painted with a pattern in which a shifted or mirrored copy shows, and the
// per-pixel reference of a drawn piece.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/pictures.h"
#include "battle/fighter.h"
#include "host/host.h"
#include "platform/display.h"
#include "sprites/fighter_sprites.h"
#include "sprites/sprite_types.h"

constexpr uint16_t KEY = 0x07E0;
constexpr uint16_t BACKGROUND = 0x1111;
constexpr uint16_t SPARK_A_COLOUR = 0xA000, SPARK_B_COLOUR = 0x000B;

// A pattern in which a shifted or mirrored copy shows, with holes of the key.
inline uint16_t sheetPixel(int slot, int x, int y)
{
    if ((x + 2 * y) % 11 == 0) return KEY;
    uint16_t value = uint16_t(x * 31 + y * 1021 + slot * 7919 + 1);
    return value == KEY || value == BACKGROUND ? uint16_t(value + 1) : value;
}

using Canvas = std::vector<uint16_t>;

inline Canvas blankCanvas()
{
    return Canvas(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT, BACKGROUND);
}

// What the copy must leave for one piece that the screen does not cut, or
// that it cuts without stretching: box pixel k of n takes source k*m/n,
// counted from the right when mirrored; key pixels leave what was there.
inline void referencePiece(Canvas& canvas, int firstSlot, const SpritePiece& p, int x, int y, int facing)
{
    int left = facing == 0 ? x + p.offsetX : x - p.offsetX - p.width;
    int top = y + p.offsetY;
    int srcW = p.srcRight - p.srcLeft, srcH = p.srcBottom - p.srcTop;
    for (int j = 0; j < p.height; ++j) {
        for (int k = 0; k < p.width; ++k) {
            int X = left + k, Y = top + j;
            if (X < 0 || Y < 0 || X >= SCREEN_WIDTH || Y >= SCREEN_HEIGHT) continue;
            int sx = k * srcW / p.width;
            if (facing != 0) sx = srcW - 1 - sx;
            uint16_t v = sheetPixel(firstSlot + p.sheet, p.srcLeft + sx, p.srcTop + j * srcH / p.height);
            if (v != KEY) canvas[size_t(Y) * SCREEN_WIDTH + size_t(X)] = v;
        }
    }
}

// A cel's run of entries from `first` to its last-entry mark.
inline void referenceRun(Canvas& canvas, const CelEntry* entries, int firstSlot, int first, int x, int y,
                         int facing)
{
    for (int e = first;; ++e) {
        referencePiece(canvas, firstSlot, *entries[e].piece, x, y, facing);
        if (entries[e].last) break;
    }
}

inline void expectCanvas(const Canvas& got, const Canvas& want)
{
    int wrong = 0, firstX = -1, firstY = -1;
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i] == want[i]) continue;
        if (wrong++ == 0) firstX = int(i % SCREEN_WIDTH), firstY = int(i / SCREEN_WIDTH);
    }
    EXPECT_EQ(wrong, 0) << "first wrong pixel at (" << firstX << ", " << firstY << ")";
}

// A fresh canvas and view for every case; sheets made in the test.
class SpriteCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gCanvasSurface = hostCreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT);
        ASSERT_NE(gCanvasSurface, nullptr);
        clearCanvas();
        gView = BattleView{};
        gView.move[0] = gView.move[1] = -1;
        Pyer = Fighter{};
        Cpu = Fighter{};
    }

    void TearDown() override
    {
        hostReleasePicture(gCanvasSurface);
        gCanvasSurface = nullptr;
        for (HostPicture*& slot : gSurface) {
            hostReleasePicture(slot);
            slot = nullptr;
        }
    }

    static void clearCanvas()
    {
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x) hostSetPixel(gCanvasSurface, x, y, BACKGROUND);
    }

    static Canvas readCanvas()
    {
        Canvas canvas(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT);
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                canvas[size_t(y) * SCREEN_WIDTH + size_t(x)] = hostGetPixel(gCanvasSurface, x, y);
        return canvas;
    }

    static HostPicture* newSheet(int slot)
    {
        hostReleasePicture(gSurface[slot]);
        gSurface[slot] = hostCreatePicture(640, 480);
        hostSetColorKey(gSurface[slot], KEY);
        return gSurface[slot];
    }

    // Sheets in slots first..first+count-1 painted all over with the pattern.
    static void paintPatternSheets(int first, int count)
    {
        for (int slot = first; slot < first + count; ++slot) {
            HostPicture* sheet = newSheet(slot);
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) hostSetPixel(sheet, x, y, sheetPixel(slot, x, y));
        }
    }

    static void paintSolidSheets(int first, int count, uint16_t colour)
    {
        for (int slot = first; slot < first + count; ++slot) {
            HostPicture* sheet = newSheet(slot);
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) hostSetPixel(sheet, x, y, colour);
        }
    }

    // Each spark's source in one colour of its own, on the key.
    static void paintSparkSheet()
    {
        HostPicture* sheet = newSheet(SPARK_SHEET_SLOT);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                uint16_t v = KEY;
                if (x >= 62 && x < 122 && y >= 175 && y < 273) v = SPARK_A_COLOUR;
                if (x >= 0 && x < 61 && y >= 176 && y < 276) v = SPARK_B_COLOUR;
                hostSetPixel(sheet, x, y, v);
            }
    }
};
