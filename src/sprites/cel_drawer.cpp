#include <cmath>
#include <cstdint>

#include "assets/pictures.h"
#include "battle/fighter.h"
#include "host/host.h"
#include "platform/display.h"
#include "sprites/sprite_types.h"

namespace {

// Every piece is smaller than the screen, so a box with an edge this far out
// cannot touch it; skipping it keeps the arithmetic in range.
constexpr int64_t FAR_OFF_SCREEN = int64_t{1} << 24;

bool farOff(int64_t value)
{
    return value < -FAR_OFF_SCREEN || value > FAR_OFF_SCREEN;
}

}  // namespace

void copyBlitRectToCanvas(int slot, int mirrored)
{
    if (slot < 0 || slot >= SURFACE_SLOT_COUNT) return;
    HostRect dst{gDstLeft, gDstTop, gDstRight, gDstBottom};
    HostRect src{gSrcLeft, gSrcTop, gSrcRight, gSrcBottom};
    unsigned flags = HOST_COPY_KEYED | (mirrored ? HOST_COPY_MIRROR : 0u);
    // Empty, inverted or off-picture rectangles are refused: nothing is drawn.
    hostCopy(gCanvasSurface, dst, gSurface[slot], src, flags);
}

void drawSpritePiece(const FighterSprites& fighter, const SpritePiece& piece, int x, int y, int facing)
{
    if (piece.sheet < 0 || piece.sheet >= fighter.sheetCount) return;
    int64_t left, right;
    if (facing == 0) {
        left = int64_t{x} + piece.offsetX;
        right = left + piece.width;
    } else {
        right = int64_t{x} - piece.offsetX;
        left = right - piece.width;
    }
    int64_t top = int64_t{y} + piece.offsetY;
    int64_t bottom = top + piece.height;
    if (farOff(left) || farOff(right) || farOff(top) || farOff(bottom)) return;

    gSrcLeft = piece.srcLeft;
    gSrcRight = piece.srcRight;
    gSrcTop = piece.srcTop;
    gSrcBottom = piece.srcBottom;
    gDstLeft = int(left);
    gDstRight = int(right);
    gDstTop = int(top);
    gDstBottom = int(bottom);
    clipBlitRects(facing);
    copyBlitRectToCanvas(fighter.firstSlot + piece.sheet, facing);
}

void drawCelRun(const FighterSprites& fighter, int firstEntry, int x, int y, int facing)
{
    // The table's end stops a run whose last mark is missing.
    for (int e = firstEntry; e >= 0 && e < fighter.entryCount; ++e) {
        const CelEntry& entry = fighter.entries[e];
        if (entry.piece != nullptr) drawSpritePiece(fighter, *entry.piece, x, y, facing);
        if (entry.last) break;
    }
}

void drawCels(const FighterSprites& fighter, const BattleView& view, const CelList& cels)
{
    int i = fighter.half;
    if (i < 0 || i > 1) return;
    int c = view.cel[i];
    if (c < 0 || c >= cels.count || c >= CEL_LIST_MAX) return;
    drawCelRun(fighter, cels.first[c], view.pos[i].x, view.pos[i].y, view.facing[i]);
}

void stepHop(double& speed, double& height, int32_t& y)
{
    speed -= 0.65;
    if (speed < -7.0) speed = 7.0;  // exactly -7.0 stays
    height += speed;
    double raise = std::trunc(height);
    if (!(raise > -1e9 && raise < 1e9)) return;  // a height no hop reaches
    int64_t raised = int64_t{y} - int64_t(raise);
    if (raised < INT32_MIN) raised = INT32_MIN;
    if (raised > INT32_MAX) raised = INT32_MAX;
    y = int32_t(raised);
}
