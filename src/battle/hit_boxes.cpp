#include "battle/hit_boxes.h"

#include "battle/fighter.h"

// The box tables and hit tests come with the hit boxes.
void setPlayerBoxes(int) {}
void setCpuBoxes(int, int) {}
void resolveHits(Fighter&, Fighter&, BattleView&) {}
