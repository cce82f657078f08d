#include "battle/fighter.h"

#include "platform/display.h"

Fighter Pyer;
Fighter Cpu;
int gMv1 = 0, gMv2 = 0;
int gLoadedMv1 = 0, gLoadedMv2 = 0;
int gLastPlayerFacing = 0, gLastCpuFacing = 1;
BattleView gView;
int gDstLeft, gDstTop, gDstRight, gDstBottom;
int gSrcLeft, gSrcTop, gSrcRight, gSrcBottom;

void clipBlitRects(int mirrored)
{
    // Each test sees the values the tests before it left. A rectangle wholly
    // off the screen is left alone; the copy then draws nothing.
    if (gDstLeft < 0 && gDstRight >= 0) {
        if (mirrored)
            gSrcRight += gDstLeft;
        else
            gSrcLeft -= gDstLeft;
        gDstLeft = 0;
    }
    if (gDstRight > SCREEN_WIDTH && gDstLeft <= SCREEN_WIDTH) {
        int cut = gDstRight - SCREEN_WIDTH;
        if (mirrored)
            gSrcLeft += cut;
        else
            gSrcRight -= cut;
        gDstRight = SCREEN_WIDTH;
    }
    if (gDstTop < 0 && gDstBottom >= 0) {
        gSrcTop -= gDstTop;
        gDstTop = 0;
    }
    if (gDstBottom > SCREEN_HEIGHT && gDstTop <= SCREEN_HEIGHT) {
        gSrcBottom -= gDstBottom - SCREEN_HEIGHT;
        gDstBottom = SCREEN_HEIGHT;
    }
}
