#include "battle/scroll.h"

#include "battle/fighter.h"

int gScrollX = 160;
double gPlayerKnockBack = 0.0, gPlayerKnockDecay = 0.0;

// The player's motion and the scroll come with the camera.
void movePlayerAndScroll(Fighter&, Fighter&) {}
