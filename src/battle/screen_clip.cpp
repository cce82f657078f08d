/*
 * Trims a copy's destination to the screen and its source to match, one edge after another.
 */
#include "battle/screen_clip.h"

#include "platform/display.h"

void clipRectToScreen(HostRect& dst, HostRect& src)
{
    if (dst.left < 0) {
        // Subtracting a negative edge moves the source inward: left -30 adds 30.
        src.left -= dst.left;
        dst.left = 0;
    }
    if (dst.left <= SCREEN_WIDTH && dst.right > SCREEN_WIDTH) {
        src.right -= dst.right - SCREEN_WIDTH;
        dst.right = SCREEN_WIDTH;
    }
    if (dst.top < 0) {
        src.top -= dst.top;
        dst.top = 0;
    }
    if (dst.top <= SCREEN_HEIGHT && dst.bottom > SCREEN_HEIGHT) {
        src.bottom -= dst.bottom - SCREEN_HEIGHT;
        dst.bottom = SCREEN_HEIGHT;
    }
}
