#include "battle/hit_reactions.h"

#include "battle/fighter.h"

const AttackData gZeroAttack = {};

uint8_t gPlayerHitRecent = 0, gCpuHitRecent = 0;
int gPlayerHitTimer = 0, gCpuHitTimer = 0;
int gPlayerDamage = 0, gCpuDamage = 0;
int gScore = 0;
uint8_t gFreshCpuHit = 0;
uint8_t gCpuAttackConnected = 0;

// The reactions come with the hit boxes.
void applyHitReactions(Fighter&, Fighter&, BattleView&) {}
