// The HUD, item, coin and spark sheet: every rectangle the HUD, the item
// boxes, the coin burst, the hit sparks and the menu cursor cut from it,
// painted as what it shows, on the transparent green.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/hud.h"
#include "battle/items.h"
#include "looks.h"
#include "paint_kit.h"
#include "painters.h"
#include "sheet_rects.h"

namespace {

const Rgb kDigitLit = {255, 224, 72};
const Rgb kGold = {240, 188, 48};
const Rgb kGoldDark = {164, 112, 20};
const Rgb kWood = {168, 108, 56};
const Rgb kWoodDark = {112, 68, 32};

// ---- Digits ------------------------------------------------------------------

// Segments a-g of a seven-segment digit, bit 0 = a (top) ... bit 6 = g (middle).
const int kSegments[HUD_DIGIT_COUNT] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// A seven-segment digit filling the rectangle, its lit segments in `lit`
// and the rest left transparent.
void sevenSegment(RgbImage* image, const HostRect& cell, int segments, Rgb lit)
{
    const int t = std::max(3, std::min(rectWidth(cell), rectHeight(cell)) / 4);
    const int h = rectHeight(cell);  // stroke
    const int x0 = cell.left + 1, x1 = cell.right - 1;
    const int y0 = cell.top + 1, y1 = cell.bottom - 1;
    const int ym = cell.top + h / 2;
    const HostRect bars[7] = {
        {x0 + 1, y0, x1 - 1, y0 + t},                   // a
        {x1 - t, y0 + 1, x1, ym},                       // b
        {x1 - t, ym, x1, y1 - 1},                       // c
        {x0 + 1, y1 - t, x1 - 1, y1},                   // d
        {x0, ym, x0 + t, y1 - 1},                       // e
        {x0, y0 + 1, x0 + t, ym},                       // f
        {x0 + 1, ym - t / 2, x1 - 1, ym - t / 2 + t},   // g
    };
    for (int s = 0; s < 7; ++s)
        if ((segments >> s) & 1) panel(image, bars[s], lit);
    // Inner corners filled so the outline reads as one figure.
    for (int s = 0; s < 7; ++s) {
        if (!((segments >> s) & 1)) continue;
        HostRect inner = bars[s];
        inner.left += 1;
        inner.top += 1;
        inner.right -= 1;
        inner.bottom -= 1;
        fillRect(image, inner, lit);
    }
}

// The score's first cell, while its digit is 0, is the blank
// (HUD_SCORE_BLANK): left transparent, so the score shows no leading place
// there, only the ground behind it.
void paintDigits(RgbImage* image)
{
    for (int n = 0; n < HUD_DIGIT_COUNT; ++n) sevenSegment(image, gSheetDigitCells[n], kSegments[n], kDigitLit);
}

// ---- Bars, caps and gauges ---------------------------------------------------

// The health strip: one row, stretched to ten; it empties from its left,
// so its left end is the last of the fighter's health: red, up to yellow.
void paintHealthStrip(RgbImage* image, const HostRect& strip)
{
    horizontalGradient(image, strip, {216, 40, 32}, {255, 232, 64});
}

// A cap closes each bar at the centre; the same cap serves both sides.
void paintCap(RgbImage* image, const HostRect& cap)
{
    verticalGradient(image, cap, {236, 240, 248}, {96, 104, 128});
    outlineRect(image, cap, 1, kInk);
    const int cx = cap.left + rectWidth(cap) / 2, cy = cap.top + rectHeight(cap) / 2;
    fillEllipse(image, {cx - 3, cy - 3, cx + 3, cy + 3}, kGold, kInk);
}

void paintGaugeStrip(RgbImage* image, const HostRect& strip, const HostRect& end)
{
    horizontalGradient(image, strip, {40, 96, 232}, {120, 240, 255});
    fillRect(image, end, kWhite);
}

// ---- Name plates -------------------------------------------------------------

struct PlateRow {
    int piece;  // HudPieceId
    int cast;
};

const PlateRow kPlates[] = {
    {HUD_PLAYER_PLATE, CAST_HERO},
    {HUD_CPU0_PLATE, CAST_RIVAL_0},
    {HUD_CPU1_PLATE, CAST_RIVAL_1},
    {HUD_CPU2_PLATE, CAST_RIVAL_2},
};

void paintNamePlate(RgbImage* image, const HostRect& plate, const CastLook& look)
{
    horizontalGradient(image, plate, shade(look.suit, 0.55), look.suit);
    outlineRect(image, plate, 1, kInk);
    const int y = plate.top + (rectHeight(plate) - kGlyphHeight) / 2;
    drawText(image, plate.left + 4, y, look.name, 1, kWhite);
}

// ---- Items, icons, coins -----------------------------------------------------

// Item A type 0: the rush, a scroll with a red seal.
void paintScroll(RgbImage* image, const HostRect& r)
{
    ClipTo clip(r);
    const int w = rectWidth(r), h = rectHeight(r);
    const int roll = std::max(3, w / 7);
    panel(image, {r.left + roll, r.top + h / 6, r.right - roll, r.bottom - h / 6}, {244, 228, 184});
    fillEllipse(image, {r.left, r.top + h / 8, r.left + 2 * roll, r.bottom - h / 8}, {208, 176, 112});
    fillEllipse(image, {r.right - 2 * roll, r.top + h / 8, r.right, r.bottom - h / 8}, {208, 176, 112});
    const int cx = r.left + w / 2, cy = r.top + h / 2, s = std::max(2, std::min(w, h) / 5);
    fillEllipse(image, {cx - s, cy - s, cx + s, cy + s}, {208, 40, 40});
    for (int i = 1; i <= 2 && h >= 24; ++i)
        fillRect(image, {r.left + roll + 3, r.top + h / 6 + 3 * i, cx - s - 2, r.top + h / 6 + 3 * i + 1},
                 {120, 100, 72});
}

// Item A type 1: the other special, a blue orb with a star in it.
void paintOrb(RgbImage* image, const HostRect& r)
{
    ClipTo clip(r);
    fillEllipse(image, r, {56, 120, 232}, kInk, 1);
    const int w = rectWidth(r), h = rectHeight(r);
    starBurst(image, {r.left + w / 4, r.top + h / 4, r.right - w / 4, r.bottom - h / 4}, 5, 0.45,
              {255, 240, 120}, {200, 160, 40}, -1.5708);
    fillEllipse(image, {r.left + w / 5, r.top + h / 6, r.left + w / 5 + std::max(2, w / 6),
                        r.top + h / 6 + std::max(2, h / 6)},
                {220, 236, 255}, {220, 236, 255}, 0);
}

// Item B type 0: healing, used at once: a heart.
void paintHeart(RgbImage* image, const HostRect& r)
{
    ClipTo clip(r);
    const int w = rectWidth(r), h = rectHeight(r);
    const Rgb red = {228, 48, 72};
    // Two lobes and a point, drawn large in ink, then again smaller in red.
    for (int pass = 0; pass < 2; ++pass) {
        const int in = pass;  // one pixel of outline
        Rgb colour = pass == 0 ? kInk : red;
        fillEllipse(image, {r.left + in, r.top + h / 8 + in, r.left + w / 2 + 1 - in, r.top + h / 2 + 2 - in},
                    colour, colour, 0);
        fillEllipse(image, {r.left + w / 2 - 1 + in, r.top + h / 8 + in, r.right - in, r.top + h / 2 + 2 - in},
                    colour, colour, 0);
        fillTriangle(image, r.left + in + 1, r.top + h / 3, r.right - 1 - in, r.top + h / 3, r.left + w / 2,
                     r.bottom - 1 - 2 * in, colour);
    }
    fillEllipse(image, {r.left + w / 5, r.top + h / 5, r.left + w / 5 + std::max(2, w / 7), r.top + h / 5 +
                        std::max(2, h / 7)}, {255, 200, 210}, {255, 200, 210}, 0);
}

// Item B type 1: held for points, and the next clean hit knocks its holder
// down: a round bomb with a lit fuse.
void paintBomb(RgbImage* image, const HostRect& r)
{
    ClipTo clip(r);
    const int w = rectWidth(r), h = rectHeight(r);
    fillEllipse(image, {r.left, r.top + h / 4, r.right - w / 6, r.bottom}, {52, 52, 68}, kInk, 1);
    fillEllipse(image, {r.left + w / 6, r.top + h / 4 + h / 8, r.left + w / 6 + std::max(2, w / 6),
                        r.top + h / 4 + h / 8 + std::max(2, h / 6)},
                {150, 150, 176}, {150, 150, 176}, 0);
    const int fx = r.right - w / 4, fy = r.top + h / 4;
    drawLine(image, fx - w / 8, fy + h / 10, fx, fy - h / 10, std::max(1, w / 16), {200, 180, 140});
    starBurst(image, {fx - w / 8, r.top, fx + w / 8 + 1, r.top + h / 5 + 1}, 6, 0.4, {255, 200, 40},
              {232, 96, 24});
}

using ItemPainter = void (*)(RgbImage*, const HostRect&);

struct ItemRow {
    const HostRect* source;
    ItemPainter painter;
};

const ItemRow kItems[] = {
    {&gItemASources[0], paintScroll},  // item A type 0
    {&gItemASources[1], paintOrb},     // item A type 1
    {&gItemBSources[0], paintHeart},   // item B type 0
    {&gItemBSources[1], paintBomb},    // item B type 1
};

// A held item's icon: the item small on a plate.
void paintIcon(RgbImage* image, const HostRect& r, ItemPainter item)
{
    roundedPanel(image, r, 3, {232, 232, 240});
    item(image, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2});
}

struct IconRow {
    int piece;  // HudPieceId
    ItemPainter item;
};

const IconRow kIcons[] = {
    {HUD_ITEM_A, paintScroll},        // item A, the rush
    {HUD_ITEM_A_VARIANT1, paintOrb},  // item A of type 1
    {HUD_ITEM_B_TYPE1, paintBomb},    // item B of type 1, held
    {HUD_ITEM_B, paintHeart},         // item B of any other type
};

// The coin table keeps each source as left, right, top, bottom.
HostRect coinRect(int type)
{
    const CoinSource& c = gCoinSourceRects[type];
    return {c.left, c.top, c.right, c.bottom};
}

void paintCoin(RgbImage* image, const HostRect& r, int value)
{
    ClipTo clip(r);
    const bool big = value >= 1000;
    fillEllipse(image, r, big ? Rgb{255, 204, 40} : kGold, kGoldDark, 2);
    fillEllipse(image, {r.left + 3, r.top + 2, r.left + 9, r.top + 6}, {255, 244, 200}, {255, 244, 200}, 0);
    drawCentredText(image, {r.left + 2, r.top + 1, r.right - 2, r.bottom - 1}, std::to_string(value), 1,
                    {96, 56, 8});
}

// ---- Boxes -------------------------------------------------------------------

// The crate: planks, a frame and a question mark on its face.
void paintCrate(RgbImage* image, const HostRect& r, Rgb wood, Rgb dark, Rgb mark)
{
    fillRect(image, r, wood);
    const int plank = std::max(6, rectHeight(r) / 6);
    for (int y = r.top + plank; y < r.bottom; y += plank)
        fillRect(image, {r.left, y, r.right, y + 1}, dark);
    const int rim = std::max(4, rectWidth(r) / 10);
    outlineRect(image, r, rim, dark);
    outlineRect(image, r, 1, kInk);
    drawLine(image, r.left + rim, r.top + rim, r.right - rim - 1, r.bottom - rim - 1, 3, dark);
    const HostRect face = {r.left + rim + 6, r.top + rectHeight(r) / 2 - 14, r.right - rim - 6,
                           r.top + rectHeight(r) / 2 + 14};
    roundedPanel(image, face, 4, {248, 236, 200});
    drawCentredText(image, face, "?", 3, mark);
}

// One cel of the lid that flaps on the crate's top corner: a plank from its
// hinge (the base's top corner, in the overlay's own coordinates) to its tip.
void paintLid(RgbImage* image, const HostRect& r, int hingeX, int hingeY, int tipX, int tipY, Rgb wood)
{
    ClipTo clip(r);
    const int thickness = 7;
    drawLine(image, r.left + hingeX, r.top + hingeY, r.left + tipX, r.top + tipY, thickness + 2, kInk);
    drawLine(image, r.left + hingeX, r.top + hingeY, r.left + tipX, r.top + tipY, thickness, wood);
}

void paintBoxes(RgbImage* image)
{
    const ItemBoxPart* const parts[2] = {gItemABoxParts, gItemBBoxParts};
    const Rgb woods[2] = {kWood, {120, 132, 160}};
    const Rgb darks[2] = {kWoodDark, {64, 72, 100}};
    const Rgb marks[2] = {{200, 40, 40}, {40, 96, 200}};
    for (int side = 0; side < 2; ++side) {
        const ItemBoxPart& base = parts[side][BOX_PART_BASE];
        paintCrate(image, base.source, woods[side], darks[side], marks[side]);
        // Box A's lid hangs on the base's right top corner, box B's on its left.
        const bool hingeRight = parts[side][BOX_PART_CEL0].dx > base.dx;
        for (int cel = BOX_PART_CEL0; cel <= BOX_PART_CEL2; ++cel) {
            const ItemBoxPart& lid = parts[side][cel];
            const HostRect& r = lid.source;
            const int w = rectWidth(r);
            // The hinge, in the lid's own picture: where the base's corner lands on it.
            const int hingeX = hingeRight ? base.dx + base.width - lid.dx - 3 : base.dx - lid.dx + 3;
            const int hingeY = base.dy - lid.dy;
            const int reach = hingeRight ? 1 : -1;
            // Upright, swinging open, wide open.
            const int tipX = hingeX + reach * (cel == BOX_PART_CEL0 ? -6 : cel == BOX_PART_CEL1 ? w / 2 : w - 20);
            const int tipY = cel == BOX_PART_CEL2 ? 12 : 4;
            paintLid(image, r, std::clamp(hingeX, 0, w - 1), std::clamp(hingeY, 0, rectHeight(r) - 1),
                     std::clamp(tipX, 3, w - 4), tipY, woods[side]);
        }
    }
}

// ---- Sparks and the menu cursor ----------------------------------------------

void paintSparks(RgbImage* image)
{
    starBurst(image, gSheetSparks[SPARK_KIND_A], 8, 0.35, {255, 236, 96}, {232, 132, 24});
    starBurst(image, gSheetSparks[SPARK_KIND_B], 10, 0.3, {255, 120, 48}, {176, 32, 24}, 0.3);
}

// The cursor points right, at the row's label.
void paintCursor(RgbImage* image, const HostRect& r)
{
    ClipTo clip(r);
    const int w = rectWidth(r), h = rectHeight(r);
    fillTriangle(image, r.left + 3, r.top + 3, r.right - 2, r.top + h / 2, r.left + 3, r.bottom - 4, kInk);
    fillTriangle(image, r.left + 6, r.top + 8, r.right - 8, r.top + h / 2, r.left + 6, r.bottom - 9,
                 {255, 208, 48});
    fillTriangle(image, r.left + 9, r.top + 13, r.left + w / 2, r.top + h / 2 - 2, r.left + 9, r.top + h / 2 - 2,
                 {255, 248, 200});
}

}  // namespace

bool paintHudSheet(const PictureSize&, RgbImage* image)
{
    // Every rectangle must lie on the sheet, or a piece of the HUD would be cut off.
    for (const HudPiece& piece : gHudPieces)
        if (rectWidth(piece.source) > 0 && !rectInside(*image, piece.source)) return false;
    for (const HostRect& cell : gSheetDigitCells)
        if (!rectInside(*image, cell)) return false;

    paintDigits(image);
    paintHealthStrip(image, gHudPieces[HUD_PLAYER_BAR].source);
    if (gHudPieces[HUD_CPU_BAR].source.left != gHudPieces[HUD_PLAYER_BAR].source.left)
        paintHealthStrip(image, gHudPieces[HUD_CPU_BAR].source);
    paintCap(image, gHudPieces[HUD_PLAYER_CAP].source);
    paintCap(image, gHudPieces[HUD_CPU_CAP].source);
    paintGaugeStrip(image, gHudPieces[HUD_PLAYER_GAUGE].source, gHudPieces[HUD_PLAYER_GAUGE_END].source);
    paintGaugeStrip(image, gHudPieces[HUD_CPU_GAUGE].source, gHudPieces[HUD_CPU_GAUGE_END].source);
    for (const PlateRow& plate : kPlates) paintNamePlate(image, gHudPieces[plate.piece].source, gCast[plate.cast]);
    for (const IconRow& icon : kIcons) paintIcon(image, gHudPieces[icon.piece].source, icon.item);

    for (const ItemRow& item : kItems) {
        if (!rectInside(*image, *item.source)) return false;
        item.painter(image, *item.source);
    }
    for (int type = 0; type < COIN_TYPE_COUNT; ++type) {
        if (!rectInside(*image, coinRect(type))) return false;
        paintCoin(image, coinRect(type), gCoinValues[type]);
    }
    for (const ItemBoxPart* parts : {gItemABoxParts, gItemBBoxParts})
        for (int part = 0; part < BOX_PART_COUNT; ++part)
            if (!rectInside(*image, parts[part].source)) return false;
    paintBoxes(image);
    paintSparks(image);
    if (!rectInside(*image, gSheetMenuCursor)) return false;
    paintCursor(image, gSheetMenuCursor);
    return true;
}
