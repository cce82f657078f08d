// The player's horizontal motion and the camera scroll.
#pragma once

struct Fighter;

constexpr int SCROLL_X_START = 160;  // the camera after a bout reset
constexpr int SCROLL_X_MAX = 320;    // the camera's right limit; the left is 0

extern int gScrollX;  // 0-320; world x = screen x + gScrollX
extern double gPlayerKnockBack, gPlayerKnockDecay;

// The player's dashes, drifts, knock-back and rush toward +X, then toward
// -X, each scrolling the camera along (or, at its limits, moving the player
// further on the screen).
void movePlayerAndScroll(Fighter& player, Fighter& cpu);
