/*
 * Paints one frame of a stage onto gCanvasSurface from back to front, for the camera in gScrollX
 * and gScrollY. The stage number picks the order; depth comes from giving the far layer and clouds
 * half the camera and the ground and hanging objects all of it, while props subtract it
 * themselves. Rectangles are cut to the screen before the copy. Drawing a cloud also moves it, so
 * its speed depends on one call per frame.
 */
#include "battle/stage.h"

#include <algorithm>
#include <cstdint>

#include "assets/pictures.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/screen_clip.h"
#include "battle/scroll.h"
#include "platform/display.h"

double gCloudSmallX = 390.0, gCloudLargeX = 550.0;
HostRect gPropSrcRect = {0, 0, 0, 0};
HostRect gPropDstRect = {0, 0, 0, 0};

namespace {

// Only the far layer goes down opaque: it covers the whole screen.
void copyOpaque(int slot, const HostRect& src, const HostRect& dst)
{
    hostCopy(gCanvasSurface, dst, gSurface[slot], src, 0);
}

void copyKeyed(int slot, const HostRect& src, const HostRect& dst)
{
    hostCopy(gCanvasSurface, dst, gSurface[slot], src, HOST_COPY_KEYED);
}

void drawCloud(const CloudRow& cloud, double& cloudX, int x, int y)
{
    // The double keeps the fraction: at 0.07 a frame the small cloud needs about 14 frames to move
    // one pixel.
    cloudX -= cloud.drift;
    // The wrap at 800 less the largest half camera of 160 is 640, so a returning cloud starts at
    // or beyond the right edge wherever the camera stands.
    if (cloudX < -cloud.width) cloudX = cloud.wrap;
    int left = int32_t(cloudX - x);
    int right = std::min(left + cloud.width, SCREEN_WIDTH);
    HostRect src{0, 0, right - left, cloud.height};
    HostRect dst{left, y + cloud.top, right, y + cloud.top + cloud.height};
    // Resetting both right edges here relies on a cloud being narrower than the screen: the large
    // one at left -100 copies columns 100-450 to 0-350.
    if (left < 0) {
        src.left = -left;
        src.right = cloud.width;
        dst.left = 0;
        dst.right = left + cloud.width;
    }
    // Wholly off either side the rectangle is empty and nothing shows.
    copyKeyed(cloud.slot, src, dst);
}

void drawHangingObject(const HangingObjectRow& object, int X, int Y)
{
    X = std::clamp(X, 0, GROUND_LAYER_MAX_X);
    // Source and destination lose the same rows: hidden 120, bottom 263 and Y 50 copy rows 70-263
    // to 0-193. Once Y passes hidden, the object's top comes down into view.
    HostRect src{0, std::max(object.hidden - Y, 0), 0, object.bottom};
    HostRect dst{0, std::max(Y - object.hidden, 0), 0, std::max(object.bottom - object.hidden + Y, 0)};
    if (object.side == HANG_FROM_LEFT) {
        int width = object.edge - X;
        if (width <= 0) return;
        src.left = X;
        src.right = object.edge;
        dst.left = 0;
        dst.right = width;
    } else {
        // The narrow right object, edge 890, gets width 640 - 890 + X, so nothing of it shows
        // until X passes 250.
        int width = SCREEN_WIDTH - (object.edge - X);
        if (width <= 0) return;
        src.left = 0;
        src.right = width;
        dst.left = object.edge - X;
        dst.right = SCREEN_WIDTH;
    }
    copyKeyed(object.slot, src, dst);
}

void drawProp(const PropPiece (&pieces)[PROP_PIECE_COUNT], int worldX, int worldY)
{
    int screenX = worldX - gScrollX;
    int screenY = worldY + gScrollY;
    for (const PropPiece& piece : pieces) {
        int left = screenX + piece.dx;
        int top = screenY + piece.dy;
        gPropDstRect = HostRect{left, top, left + piece.width, top + piece.height};
        // This clips gPropDstRect in place, so that must be filled first, and anew for each piece.
        clipPropRect(piece.source.left, piece.source.top, piece.source.right, piece.source.bottom);
        copyKeyed(STAGE_PROP_SLOT, gPropSrcRect, gPropDstRect);
    }
}

}  // namespace

void drawStageLayers(int stage)
{
    // The far layer and the clouds move at half the ground's speed.
    int x = gScrollX / 2;
    int y = gScrollY / 2;
    int X = gScrollX;
    int Y = gScrollY;
    switch (stage) {
    case 1:
        drawFarLayer(x, y);
        drawCloudSmall(x, y);
        drawCloudLarge(x, y);
        runItemBoxAStage1();
        runItemBoxBStage1();
        drawGroundLayer(X, Y, 0);
        break;
    case 2:
        drawFarLayer(x, y);
        drawHangingObjectLeft(X, Y);
        drawHangingObjectRight(X, Y);
        runItemBoxAStage2();
        runItemBoxBStage2();
        drawGroundLayer(X, Y, 0);
        break;
    case 3:
        drawFarLayer(x, y);
        runItemBoxAStage3();
        runItemBoxBStage3();
        drawGroundLayer(X, Y, 0);
        // Here the hanging objects follow the ground and lie in front of it; on stage 2 they come
        // before it.
        drawNarrowHangingObjectLeft(X, Y);
        drawNarrowHangingObjectRight(X, Y);
        break;
    case 4:
        drawFarLayer(x, y);
        drawCloudSmall(x, y);
        drawCloudLarge(x, y);
        drawGroundLayer(X, Y, 0);
        drawStageProp1(400, 200);
        drawStageProp2(500, 198);
        break;
    case 5:
        drawFarLayer(x, y);
        drawGroundLayer(X, Y, 0);
        drawStageProp1(400, 200);
        drawStageProp2(500, 198);
        drawNarrowHangingObjectLeft(X, Y);
        drawNarrowHangingObjectRight(X, Y);
        break;
    default:
        break;
    }
}

void drawFarLayer(int x, int y)
{
    x = std::clamp(x, 0, FAR_LAYER_MAX_X);
    int bottom = SCREEN_HEIGHT - y;
    int split = SCREEN_WIDTH - x;
    // The two pictures meet at split: x 160 puts columns 160-640 of the first at 0-480 and columns
    // 0-160 of the second at 480-640. With x 0 the second copy has no width.
    copyOpaque(STAGE_FAR_SLOT, HostRect{x, 0, SCREEN_WIDTH, bottom}, HostRect{0, y, split, SCREEN_HEIGHT});
    copyOpaque(STAGE_FAR_RIGHT_SLOT, HostRect{0, 0, x, bottom}, HostRect{split, y, SCREEN_WIDTH, SCREEN_HEIGHT});
    if (y > 0) {
        // Risen camera: the strips above the far layer come into view.
        int stripTop = FAR_LAYER_STRIP - y;
        // The strip's lowest y rows sit directly on the far layer: y 20 copies rows 40-60 to 0-20.
        // A y above 60 would make stripTop negative.
        copyOpaque(STAGE_FAR_TOP_SLOT, HostRect{x, stripTop, SCREEN_WIDTH, FAR_LAYER_STRIP},
                   HostRect{0, 0, split, y});
        copyOpaque(STAGE_FAR_TOP_RIGHT_SLOT, HostRect{0, stripTop, x, FAR_LAYER_STRIP},
                   HostRect{split, 0, SCREEN_WIDTH, y});
    }
}

void drawCloudLarge(int x, int y)
{
    drawCloud(gCloudLarge, gCloudLargeX, x, y);
}

void drawCloudSmall(int x, int y)
{
    drawCloud(gCloudSmall, gCloudSmallX, x, y);
}

// The strip above the ground (withTop) is never asked for.
void drawGroundLayer(int X, int Y, int)
{
    X = std::clamp(X, 0, GROUND_LAYER_MAX_X);
    int bottom = SCREEN_HEIGHT - GROUND_LAYER_TOP - Y;
    // A risen camera lowers the ground: Y 50 puts its top at 290 and leaves 190 of the 240 rows
    // seen at rest.
    int top = GROUND_LAYER_TOP + Y;
    int split = SCREEN_WIDTH - X;
    copyKeyed(STAGE_GROUND_SLOT, HostRect{X, 0, SCREEN_WIDTH, bottom},
              HostRect{0, top, split, SCREEN_HEIGHT});
    copyKeyed(STAGE_GROUND_RIGHT_SLOT, HostRect{0, 0, X, bottom},
              HostRect{split, top, SCREEN_WIDTH, SCREEN_HEIGHT});
}

void drawHangingObjectLeft(int X, int Y)
{
    drawHangingObject(gHangingObjects[HANG_LEFT], X, Y);
}

void drawHangingObjectRight(int X, int Y)
{
    drawHangingObject(gHangingObjects[HANG_RIGHT], X, Y);
}

void drawNarrowHangingObjectLeft(int X, int Y)
{
    drawHangingObject(gHangingObjects[HANG_NARROW_LEFT], X, Y);
}

void drawNarrowHangingObjectRight(int X, int Y)
{
    drawHangingObject(gHangingObjects[HANG_NARROW_RIGHT], X, Y);
}

void drawStageProp1(int worldX, int worldY)
{
    drawProp(gProp1Pieces, worldX, worldY);
}

void drawStageProp2(int worldX, int worldY)
{
    drawProp(gProp2Pieces, worldX, worldY);
}

void clipPropRect(int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    gPropSrcRect = HostRect{srcLeft, srcTop, srcRight, srcBottom};
    HostRect& dst = gPropDstRect;
    HostRect& src = gPropSrcRect;
    clipRectToScreen(dst, src);
}
