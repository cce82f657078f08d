#include "battle/motion.h"

#include "battle/fighter.h"

// Facing, walls, pushes and the CPU's walk come with the ground motion.
void faceFighters(Fighter&, Fighter&) {}
double getSpacingX(const Fighter&, const Fighter&) { return 0.0; }
double limitWalkStep(double speed) { return speed; }
void stepCpuWalk(Fighter&, Fighter&) {}
void moveCpuDash(Fighter&) {}
void knockBackCpu(Fighter&) {}
void clampFightersToStage(Fighter&, Fighter&) {}
void stopMovesOnContact(Fighter&, Fighter&) {}
void bounceCpu0Sprite() {}
void landPlayer(Fighter&) {}
void landCpu(Fighter&) {}
