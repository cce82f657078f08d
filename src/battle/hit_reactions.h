// Hit reactions, damage and score: what each hit mark does to its victim.
#pragma once

#include <cstdint>

struct Fighter;
struct BattleView;

// What one attack does to its victim, by the reaction the victim takes.
struct AttackData {
    int32_t damageBusy;  // reactions 7 and 8
    int32_t damageIdle;  // reactions 15 and 20
    int32_t pointsBusy;
    int32_t pointsIdle;
    int32_t stunBusy;
    double knockBusy, knockDecayBusy;
    int32_t stunIdle;
    double knockIdle, knockDecayIdle;
    int32_t stunLow;
    int32_t stunAir;
    double knockAir, knockDecayAir;
};

extern const AttackData gZeroAttack;

extern uint8_t gPlayerHitRecent, gCpuHitRecent;  // a hit window is open
extern int gPlayerHitTimer, gCpuHitTimer;        // frames left in it
extern int gPlayerDamage, gCpuDamage;
extern int gScore;
extern uint8_t gFreshCpuHit;         // a CPU melee hit on the player waits
extern uint8_t gCpuAttackConnected;  // the CPU's attack has landed since its move began

void applyHitReactions(Fighter& player, Fighter& cpu, BattleView& view);
