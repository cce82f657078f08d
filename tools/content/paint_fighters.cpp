// The fighters' sprite sheets. Every piece that a fighter's drawers cut from
// a sheet is painted in its source rectangle as the part of the figure that
// its place says it is: where its box lands against the fighter's feet line
// and back edge tells a shadow from legs, a torso, a head, an arm or a fist.
// The sheet faces +X (the drawers mirror it), so a piece's front is its right.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "fighters.h"
#include "looks.h"
#include "paint_kit.h"
#include "painters.h"
#include "sheet_rects.h"
#include "sprites/cpu0_sprites.h"
#include "sprites/cpu1_sprites.h"
#include "sprites/cpu2_sprites.h"
#include "sprites/player_sprites.h"

namespace {

enum PartKind : int {
    PART_DETAIL,  // a few pixels: a glint, a knuckle
    PART_SHADOW,  // flat on the floor under the fighter
    PART_WHOLE,   // the whole figure in one piece
    PART_LYING,   // the whole figure, on the floor
    PART_BODY,    // the whole figure but its head, which a piece of its own adds
    PART_LEGS,
    PART_FIST,
    PART_HEAD,
    PART_ARM,     // a long piece above the hips
    PART_LEG,     // a long piece low down: a kick or a sweep
    PART_TORSO,
    PART_EFFECT,
    PART_DUST,
};

// Where a piece's box lands decides what it is.
int classify(const SpritePiece& p, bool effectSheet)
{
    const int w = p.width, h = p.height;
    const int top = p.offsetY, bottom = p.offsetY + p.height;  // against the feet line, y down
    const double aspect = double(w) / double(std::max(h, 1));
    if (w <= 8 || h <= 8) return PART_DETAIL;
    if (effectSheet) return bottom >= -24 && aspect > 1.6 ? PART_DUST : PART_EFFECT;
    if (bottom > 0 && h <= 40 && aspect >= 2.0) return PART_SHADOW;
    // Tall pieces from the feet up to the hips are legs; anything taller, or
    // large and off the ground, is the whole figure in one piece.
    if (h >= 130 || (h >= 80 && w >= 55 && bottom < -24)) return aspect > 1.3 ? PART_LYING : PART_WHOLE;
    if (bottom >= -24 && h >= 40) return aspect > 1.9 ? PART_LYING : PART_LEGS;
    if (std::max(w, h) <= 22) return PART_FIST;
    if (aspect >= 0.7 && aspect <= 1.4 && std::max(w, h) <= 56 && top <= -140) return PART_HEAD;
    if (aspect > 1.6 || aspect < 0.62) return (top + bottom) / 2 > -110 ? PART_LEG : PART_ARM;
    return PART_TORSO;
}

// An outlined thick stroke: ink first, the colour over it.
void stroke(RgbImage* image, int x0, int y0, int x1, int y1, int width, Rgb colour)
{
    drawLine(image, x0, y0, x1, y1, width + 2, kInk);
    drawLine(image, x0, y0, x1, y1, width, colour);
}

void paintHead(RgbImage* image, const HostRect& r, const CastLook& look)
{
    const int w = rectWidth(r), h = rectHeight(r);
    fillEllipse(image, r, look.skin);
    {
        // Hair over the top and the back (the left: the sheet faces right).
        ClipTo hair({r.left, r.top, r.right, r.top + h * 2 / 5});
        fillEllipse(image, {r.left - 1, r.top - 1, r.right + 1, r.bottom}, look.hair);
    }
    {
        ClipTo back({r.left, r.top, r.left + w / 3, r.bottom - h / 4});
        fillEllipse(image, {r.left - 1, r.top - 1, r.right + 1, r.bottom}, look.hair);
    }
    fillRect(image, {r.left + 2, r.top + h * 2 / 5 - 2, r.right - 2, r.top + h * 2 / 5 + 1}, look.trim);  // headband
    const int eyeX = r.left + w * 7 / 10, eyeY = r.top + h / 2;
    fillRect(image, {eyeX - 1, eyeY, eyeX + 2, eyeY + 3}, kInk);
    fillRect(image, {eyeX - 1, r.top + h * 3 / 4, r.right - 3, r.top + h * 3 / 4 + 1}, {140, 48, 48});
}

void paintTorso(RgbImage* image, const HostRect& r, const CastLook& look)
{
    const int w = rectWidth(r), h = rectHeight(r);
    roundedPanel(image, r, std::max(2, std::min(w, h) / 6), look.suit);
    // The jacket crosses over toward the front, a belt below.
    fillTriangle(image, r.left + w / 2, r.top + 1, r.right - 3, r.top + 1, r.right - 3, r.top + h / 2, look.skin);
    drawLine(image, r.left + w / 2, r.top + 1, r.right - 3, r.top + h / 2, 1, kInk);
    if (h >= 20) panel(image, {r.left + 1, r.bottom - std::max(4, h / 7), r.right - 1, r.bottom - 1}, look.trim);
}

void paintLegs(RgbImage* image, const HostRect& r, const CastLook& look)
{
    const int w = rectWidth(r), h = rectHeight(r);
    const int thick = std::max(6, std::min(w / 4, 22));
    const int hipY = r.top + thick / 2 + 1, footY = r.bottom - thick / 2 - 2;
    const int backFoot = r.left + thick / 2 + 1, frontFoot = r.right - thick / 2 - 2;
    const int hipBack = r.left + w * 2 / 5, hipFront = r.left + w * 3 / 5;
    const int kneeY = r.top + h / 2;
    stroke(image, hipBack, hipY, (hipBack + backFoot) / 2, kneeY, thick, shade(look.legs, 0.8));
    stroke(image, (hipBack + backFoot) / 2, kneeY, backFoot, footY, thick, shade(look.legs, 0.8));
    stroke(image, hipFront, hipY, (hipFront + frontFoot) / 2, kneeY, thick, look.legs);
    stroke(image, (hipFront + frontFoot) / 2, kneeY, frontFoot, footY, thick, look.legs);
    const int shoe = std::max(3, thick / 2);
    panel(image, {backFoot - thick / 2, r.bottom - shoe - 1, backFoot + thick / 2 + 2, r.bottom}, kInk);
    panel(image, {frontFoot - thick / 2, r.bottom - shoe - 1, std::min(r.right, frontFoot + thick / 2 + 3), r.bottom},
          kInk);
    if (h >= 60) panel(image, {hipBack - thick / 2, r.top, hipFront + thick / 2 + 1, r.top + std::max(4, thick / 2)},
                       look.trim);
}

// A long piece: a sleeve or a trouser leg to its end at the front (or at
// the bottom for an upright one), where the fist or the foot is.
void paintLimb(RgbImage* image, const HostRect& r, const CastLook& look, bool leg)
{
    const int w = rectWidth(r), h = rectHeight(r);
    const bool across = w >= h;
    const int thick = std::max(4, std::min(across ? h : w, 24) * 2 / 3);
    const int endSize = std::max(5, std::min(across ? h : w, 26));
    int x0, y0, x1, y1;
    if (across) {
        x0 = r.left + thick / 2 + 1;
        y0 = x1 = 0;
        y0 = r.top + h / 2;
        x1 = r.right - endSize;
        y1 = r.top + h / 2;
    } else {
        x0 = x1 = r.left + w / 2;
        y0 = r.top + thick / 2 + 1;
        y1 = r.bottom - endSize;
    }
    stroke(image, x0, y0, x1, y1, thick, leg ? look.legs : look.suit);
    const HostRect end = across ? HostRect{r.right - endSize - 1, r.top + (h - endSize) / 2, r.right - 1,
                                           r.top + (h - endSize) / 2 + endSize}
                                : HostRect{r.left + (w - endSize) / 2, r.bottom - endSize - 1,
                                           r.left + (w - endSize) / 2 + endSize, r.bottom - 1};
    if (leg)
        roundedPanel(image, end, 2, kInk, kInk);
    else
        fillEllipse(image, end, look.skin);
    if (!leg && across) fillRect(image, {x1 - 2, r.top + (h - thick) / 2, x1 + 1, r.top + (h + thick) / 2}, look.trim);
}

void paintFist(RgbImage* image, const HostRect& r, const CastLook& look)
{
    fillEllipse(image, r, look.skin);
    const int w = rectWidth(r), h = rectHeight(r);
    fillRect(image, {r.left + 1, r.top + h / 3, r.left + w / 3, r.bottom - h / 3}, look.trim);  // the cuff
}

void paintDetail(RgbImage* image, const HostRect& r, const CastLook& look)
{
    fillRect(image, r, look.trim);
}

void paintShadow(RgbImage* image, const HostRect& r)
{
    fillEllipse(image, {r.left, r.top + 2, r.right, r.bottom - 2}, {36, 36, 48}, {36, 36, 48}, 0);
}

// The whole fighter, upright, in profile toward the front.
void paintWhole(RgbImage* image, const HostRect& r, const CastLook& look)
{
    const int w = rectWidth(r), h = rectHeight(r);
    const int headH = std::max(10, std::min(h / 6, w * 3 / 5));
    const int cx = r.left + w / 2;
    const HostRect head = {cx - headH * 2 / 5 + 2, r.top + 1, cx + headH * 2 / 5 + 4, r.top + 1 + headH};
    const int shoulders = head.bottom + 2, hips = r.top + h * 55 / 100;
    paintLegs(image, {r.left + w / 6, hips - 4, r.right - w / 6, r.bottom}, look);
    paintTorso(image, {cx - w / 4, shoulders, cx + w / 4, hips + 2}, look);
    paintLimb(image, {cx, shoulders + 4, std::min(r.right, cx + w / 2), shoulders + 4 + std::max(12, h / 10)}, look,
              false);
    paintHead(image, head, look);
}

// The whole fighter on the floor: legs to the front, head at the back.
void paintLying(RgbImage* image, const HostRect& r, const CastLook& look)
{
    const int w = rectWidth(r), h = rectHeight(r);
    const int headW = std::max(10, std::min(h, w / 5));
    paintTorso(image, {r.left + headW - 2, r.top + h / 5, r.left + w / 2 + 4, r.bottom - 1}, look);
    paintLimb(image, {r.left + w / 2, r.top + h / 3, r.right, r.bottom - 1}, look, true);
    paintHead(image, {r.left, r.bottom - headW, r.left + headW, r.bottom}, look);
}

void paintEffect(RgbImage* image, const HostRect& r, const CastLook& look, int index)
{
    const int w = rectWidth(r), h = rectHeight(r);
    if (std::min(w, h) >= 90)
        starBurst(image, r, 12, 0.45, look.trim, shade(look.suit, 0.7), 0.2 * index);
    else
        fillEllipse(image, r, mix(look.trim, kWhite, 0.3), shade(look.trim, 0.7), std::max(1, std::min(w, h) / 10));
    const HostRect core = {r.left + w / 3, r.top + h / 3, r.right - w / 3, r.bottom - h / 3};
    if (rectWidth(core) > 1 && rectHeight(core) > 1) fillEllipse(image, core, kWhite, kWhite, 0);
}

void paintDust(RgbImage* image, const HostRect& r)
{
    const int w = rectWidth(r), h = rectHeight(r);
    const int puffs = std::max(2, w / std::max(h, 1) + 1);
    for (int i = 0; i < puffs; ++i) {
        const int left = r.left + i * (w - h) / std::max(puffs - 1, 1);
        fillEllipse(image, {left, r.top + (i % 2) * h / 5, left + h, r.bottom}, {208, 192, 160}, {150, 132, 104});
    }
}

// The whole fighter below the neck.
void paintBody(RgbImage* image, const HostRect& r, const CastLook& look)
{
    const int w = rectWidth(r), h = rectHeight(r);
    const int cx = r.left + w / 2, hips = r.top + h * 45 / 100;
    paintLegs(image, {r.left + w / 8, hips - 4, r.right - w / 8, r.bottom}, look);
    paintTorso(image, {cx - w / 3, r.top + 1, cx + w / 3, hips + 2}, look);
    paintLimb(image, {cx, r.top + 6, r.right, r.top + 6 + std::max(10, h / 8)}, look, false);
}

void paintPiece(RgbImage* image, const SpritePiece& p, const CastLook& look, bool effectSheet, bool ownHead,
                int index)
{
    const HostRect r = {p.srcLeft, p.srcTop, p.srcRight, p.srcBottom};
    ClipTo clip(r);
    int kind = classify(p, effectSheet);
    if (kind == PART_WHOLE && ownHead) kind = PART_BODY;
    switch (kind) {
    case PART_DETAIL: paintDetail(image, r, look); break;
    case PART_SHADOW: paintShadow(image, r); break;
    case PART_WHOLE: paintWhole(image, r, look); break;
    case PART_LYING: paintLying(image, r, look); break;
    case PART_BODY: paintBody(image, r, look); break;
    case PART_LEGS: paintLegs(image, r, look); break;
    case PART_FIST: paintFist(image, r, look); break;
    case PART_HEAD: paintHead(image, r, look); break;
    case PART_ARM: paintLimb(image, r, look, false); break;
    case PART_LEG: paintLimb(image, r, look, true); break;
    case PART_TORSO: paintTorso(image, r, look); break;
    case PART_EFFECT: paintEffect(image, r, look, index); break;
    case PART_DUST: paintDust(image, r); break;
    }
}

// CPU character 1's wave: a rolling crest that runs to the front, its back
// half trailing behind; the five pictures roll the crest on.
void paintWave(RgbImage* image, const HostRect& r, int phase, bool front)
{
    ClipTo clip(r);
    const int w = rectWidth(r), h = rectHeight(r);
    const Rgb core = front ? Rgb{232, 252, 255} : Rgb{176, 216, 255};
    const Rgb body = front ? Rgb{96, 200, 255} : Rgb{72, 132, 232};
    const Rgb rim = {32, 64, 160};
    for (int x = 0; x < w; ++x) {
        const double t = double(x) / w;  // 0 back, 1 front
        const double swell = front ? std::sin(t * 3.14159) * 0.5 + 0.5 * t : 1.0 - t * 0.6;
        const double ripple = 4.0 * std::sin(x / 9.0 + phase * 1.3);
        const int half = int((h / 2 - 2) * std::clamp(swell, 0.15, 1.0) + ripple * 0.5);
        const int cy = r.top + h / 2;
        for (int y = cy - half; y <= cy + half; ++y) {
            const double d = std::fabs(double(y - cy)) / std::max(half, 1);
            Rgb c = d > 0.85 ? rim : d < 0.35 ? core : body;
            put(image, r.left + x, y, c);
        }
    }
}

// True for a piece that some cel draws together with a head piece.
bool drawnWithAHead(const FighterRow& fighter, const SpritePiece* piece)
{
    int runStart = 0;
    for (int i = 0; i < fighter.sprites->entryCount; ++i) {
        if (fighter.sprites->entries[i].last == 0 && i + 1 < fighter.sprites->entryCount) continue;
        bool hasPiece = false, hasHead = false;
        for (int k = runStart; k <= i; ++k) {
            const SpritePiece* p = fighter.sprites->entries[k].piece;
            if (p == nullptr) continue;
            hasPiece |= p == piece;
            hasHead |= p != piece && classify(*p, false) == PART_HEAD;
        }
        if (hasPiece && hasHead) return true;
        runStart = i + 1;
    }
    return false;
}

}  // namespace

const FighterRow* findFighterSheet(const char* file, int* sheet)
{
    for (const FighterRow& fighter : gFighterRows)
        for (int k = 0; k < FIGHTER_MAX_SHEETS; ++k)
            if (fighter.files[k] != nullptr && std::strcmp(fighter.files[k], file) == 0) {
                *sheet = k;
                return &fighter;
            }
    return nullptr;
}

bool paintFighterSheet(const PictureSize& size, RgbImage* image)
{
    int sheet = -1;
    const FighterRow* fighter = findFighterSheet(size.file, &sheet);
    if (fighter == nullptr) {
        // A fighter whose pieces we cannot read keeps the labelled sheet.
        if (!paintPlaceholder(size, image)) return false;
    } else {
        const CastLook& look = gCast[fighter->cast];
        const bool effects = (fighter->effectSheets >> sheet) & 1u;
        for (int i = 0; i < fighter->pieceCount; ++i) {
            const SpritePiece& piece = fighter->pieces[i];
            if (piece.sheet != sheet) continue;
            const HostRect r = {piece.srcLeft, piece.srcTop, piece.srcRight, piece.srcBottom};
            if (!rectInside(*image, r)) continue;  // the content test names such a piece
            paintPiece(image, piece, look, effects, drawnWithAHead(*fighter, &piece), i);
        }
    }
    // CPU character 1's wave lies on its first and third sheets.
    const bool front = std::strcmp(size.file, "tCr3_01.bmp") == 0;
    if (front || std::strcmp(size.file, "tCr3_03.bmp") == 0) {
        for (int k = 0; k < PROJECTILE_PICTURE_COUNT; ++k) {
            const HostRect& r = front ? gSheetProjectileFront[k] : gSheetProjectileBack[k];
            if (!rectInside(*image, r)) return false;
            fillKey(image, r);  // the wave's own ground, whatever lay under it
            paintWave(image, r, k, front);
        }
    }
    return true;
}
