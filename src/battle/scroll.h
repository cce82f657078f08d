// The player's horizontal motion and the camera scroll.
#pragma once

struct Fighter;

extern int gScrollX;  // 0-320; world x = screen x + gScrollX
extern double gPlayerKnockBack, gPlayerKnockDecay;

void movePlayerAndScroll(Fighter& player, Fighter& cpu);
