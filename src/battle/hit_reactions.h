// Hit reactions, damage and score: what each hit mark does to its victim.
#pragma once

#include <cstdint>

struct Fighter;
struct BattleView;
struct FrameRow;

// What one attack does to its victim, by the reaction the victim takes.
struct AttackData {
    int32_t damageBusy;  // reactions 7 and 8
    int32_t damageIdle;  // reactions 15 and 20
    int32_t pointsBusy;  // a hit on the CPU that gives 7 or 8
    int32_t pointsIdle;  // a hit on the CPU that gives 15
    int32_t stunBusy;    // hold of the victim's reaction-7 row
    double knockBusy, knockDecayBusy;
    int32_t stunIdle;  // reactions 15 and 20
    double knockIdle, knockDecayIdle;
    int32_t stunLow;  // reaction 16
    int32_t stunAir;  // reaction 8
    double knockAir, knockDecayAir;
};

extern const AttackData gZeroAttack;

// The attack records of each fighter; the box rows refer to them.
enum PlayerAttack : int {
    PLAYER_ATTACK_A,
    PLAYER_ATTACK_FA,
    PLAYER_ATTACK_B,
    PLAYER_ATTACK_CB,
    PLAYER_ATTACK_JA,
    PLAYER_ATTACK_JB,
    PLAYER_ATTACK_R1,   // special variant 0, the rush's first blow
    PLAYER_ATTACK_R2,   // special variant 0, its second
    PLAYER_ATTACK_S1,   // special variant 1
    PLAYER_ATTACK_S1F,  // special variant 1, the finishing row
    PLAYER_ATTACK_S2,   // special variant 2
    PLAYER_ATTACK_KD,   // a knocked-down player pushes the CPU off
    PLAYER_ATTACK_COUNT,
};
enum Cpu0Attack : int {
    CPU0_ATTACK_A,
    CPU0_ATTACK_B,
    CPU0_ATTACK_CB,
    CPU0_ATTACK_JB,
    CPU0_ATTACK_HL,  // the counter blow of MOVE_CPU0_HIT_A_LONG
    CPU0_ATTACK_COUNT,
};
enum Cpu1Attack : int {
    CPU1_ATTACK_A,
    CPU1_ATTACK_B,
    CPU1_ATTACK_CB,
    CPU1_ATTACK_JB,
    CPU1_ATTACK_KD,
    CPU1_ATTACK_COUNT,
};
enum Cpu1ExtraAttack : int {
    CPU1_ATTACK_SP,  // MOVE_CPU1_SPECIAL
    CPU1_ATTACK_AA,  // MOVE_CPU1_ANTI_AIR
    CPU1_EXTRA_ATTACK_COUNT,
};
enum ProjectileAttack : int {
    PROJECTILE_ATTACK_1,
    PROJECTILE_ATTACK_2,
    PROJECTILE_ATTACK_COUNT,
};
enum Cpu2Attack : int {
    CPU2_ATTACK_A,
    CPU2_ATTACK_B,
    CPU2_ATTACK_CB,
    CPU2_ATTACK_JB,
    CPU2_ATTACK_SP,  // MOVE_CPU2_SPECIAL
    CPU2_ATTACK_KD,
    CPU2_ATTACK_SS,  // MOVE_CPU2_SPECIAL_SLOW
    CPU2_ATTACK_COUNT,
};

extern const AttackData gPlayerAttacks[PLAYER_ATTACK_COUNT];
extern const AttackData gCpu0Attacks[CPU0_ATTACK_COUNT];
extern const AttackData gCpu1Attacks[CPU1_ATTACK_COUNT];
extern const AttackData gCpu1ExtraAttacks[CPU1_EXTRA_ATTACK_COUNT];
extern const AttackData gProjectileAttacks[PROJECTILE_ATTACK_COUNT];
extern const AttackData gCpu2Attacks[CPU2_ATTACK_COUNT];

constexpr int HIT_WINDOW_FRAMES = 120;  // a clean hit keeps the window open this long

extern uint8_t gPlayerHitRecent, gCpuHitRecent;  // a hit window is open
extern int gPlayerHitTimer, gCpuHitTimer;        // frames left in it
extern int gPlayerDamage, gCpuDamage;
extern int gScore;
extern uint8_t gFreshCpuHit;         // a CPU melee hit on the player waits
extern uint8_t gCpuAttackConnected;  // the CPU's attack has landed since its move began

// Turns this frame's hit marks into reaction moves (player first, then the
// CPU, which sees the player's new move) and clears both marks.
void applyHitReactions(Fighter& player, Fighter& cpu, BattleView& view);
// The victim's reaction row by its new move, then its stun, knock-back,
// damage and points; a move that is no reaction does nothing more.
void applyHitToPlayer(Fighter& player, Fighter& cpu, BattleView& view);
void applyHitToCpu(Fighter& player, Fighter& cpu, BattleView& view);
// One reaction from one record; `row` is the victim's reaction row whose hold
// takes the stun, nullptr when there is no row to write.
void loadPlayerHitReaction(const AttackData& record, FrameRow* row, int reaction);
void loadCpuHitReaction(const AttackData& record, FrameRow* row, int reaction);
