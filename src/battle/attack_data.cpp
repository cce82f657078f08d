// The attack records: what each attack row does to its victim. Fields:
// damage busy, idle; points busy, idle; stun busy, knock busy, decay busy;
// stun idle, knock idle, decay idle; stun low; stun air, knock air, decay air.
// Only the player's records pay points.
#include "battle/hit_reactions.h"

const AttackData gZeroAttack = {};  // rows without an attack box

const AttackData gPlayerAttacks[PLAYER_ATTACK_COUNT] = {
    {7, 0, 10, 0, 38, 0.0, 0.0, 39, 0.0, 0.0, 20, 20, 7.1, 0.6},                // A: MOVE_A row 2
    {7, 0, 10, 0, 37, 0.0, 0.0, 38, 0.0, 0.0, 20, 20, 7.1, 0.6},                // FA: MOVE_FORWARD_A row 2
    {15, 7, 30, 0, 21, 11.5, 1.0, 21, 11.5, 1.0, 20, 22, 9.1, 0.6},             // B: MOVE_B rows 4-5
    {12, 0, 50, 0, 26, 11.1, 1.0, 0, 0.0, 0.0, 18, 20, 15.1, 0.6},              // CB: MOVE_CROUCH_B rows 3-4
    {20, 15, 80, 0, 23, 11.1, 1.0, 22, 11.3, 1.0, 20, 20, 11.1, 0.6},           // JA: MOVE_JUMP_A
    {27, 20, 90, 0, 25, 11.1, 1.0, 24, 11.1, 1.0, 20, 20, 11.1, 0.6},           // JB: MOVE_JUMP_B
    {12, 2, 5002, 5002, 5, 11.1, 1.0, 7, 11.3, 1.0, 20, 10, 11.1, 0.6},         // R1: special 0 row 1
    {11, 3, 5002, 5002, 27, 12.1, 1.0, 28, 12.1, 1.0, 20, 20, 11.1, 0.6},       // R2: special 0 rows 2-3
    {0, 2, 10003, 301, 33, 12.7, 0.37, 5, 0.0, 0.0, 20, 0, 11.1, 0.6},          // S1: special 1 rows 2-15
    {0, 1, 10003, 301, 33, 12.7, 0.37, 33, 12.7, 0.37, 20, 20, 11.1, 0.6},      // S1F: special 1 row 16
    {5, 5, 7001, 301, 33, 13.5, 1.0, 33, 12.5, 1.0, 20, 20, 11.1, 0.6},         // S2: special 2 rows 1-4
    {0, 0, 0, 500, 44, 10.0, 1.0, 44, 10.0, 1.0, 20, 20, 11.1, 0.6},            // KD: MOVE_KNOCKDOWN
};

const AttackData gCpu0Attacks[CPU0_ATTACK_COUNT] = {
    {7, 0, 0, 0, 27, 6.0, 1.0, 27, 6.0, 1.0, 20, 35, 10.1, 1.0},     // A: A row 2
    {18, 15, 0, 0, 24, 6.0, 1.0, 23, 6.0, 1.0, 20, 35, 11.1, 1.0},   // B: B row 5
    {15, 0, 0, 0, 39, 6.0, 1.0, 0, 0.0, 0.0, 20, 20, 12.1, 0.9},     // CB: crouching B row 2
    {21, 15, 0, 0, 35, 11.0, 1.0, 32, 11.0, 1.0, 20, 20, 11.0, 1.0}, // JB: jump B row 2
    {18, 12, 0, 0, 30, 5.7, 1.0, 28, 5.7, 1.0, 20, 20, 11.0, 1.0},   // HL: MOVE_CPU0_HIT_A_LONG row 1
};

const AttackData gCpu1Attacks[CPU1_ATTACK_COUNT] = {
    {7, 0, 0, 0, 26, 0.0, 0.0, 30, 0.0, 0.0, 20, 20, 11.1, 0.9},     // A: A row 2
    {17, 9, 0, 0, 23, 9.3, 1.0, 23, 8.1, 1.0, 20, 20, 11.1, 0.9},    // B: B rows 7-8
    {22, 10, 0, 0, 26, 12.1, 1.0, 26, 10.5, 1.0, 20, 32, 11.1, 0.9}, // CB: crouching B row 4
    {23, 15, 0, 0, 30, 11.1, 1.0, 25, 10.5, 1.0, 20, 17, 11.1, 0.9}, // JB: jump B row 1
    {0, 0, 0, 0, 48, 6.5, 1.0, 48, 7.0, 1.0, 20, 17, 11.1, 0.9},     // KD: knock-down
};

const AttackData gCpu1ExtraAttacks[CPU1_EXTRA_ATTACK_COUNT] = {
    {17, 0, 0, 0, 41, 7.3, 1.1, 23, 8.1, 20.0, 20, 20, 11.1, 0.9},   // SP: MOVE_CPU1_SPECIAL row 1
    {37, 9, 0, 0, 33, 9.3, 1.0, 35, 8.1, 1.0, 20, 20, 11.1, 0.9},    // AA: MOVE_CPU1_ANTI_AIR row 4
};

const AttackData gProjectileAttacks[PROJECTILE_ATTACK_COUNT] = {
    {0, 0, 0, 0, 33, 17.3, 1.0, 93, 4.1, 0.11, 20, 33, 17.3, 1.0},   // PB1: projectile box 1
    {0, 0, 0, 0, 23, 14.7, 1.0, 93, -4.1, 0.11, 20, 23, 14.1, 1.0},  // PB2: projectile box 2
};

const AttackData gCpu2Attacks[CPU2_ATTACK_COUNT] = {
    {5, 0, 0, 0, 23, 0.0, 0.0, 23, 0.0, 0.0, 20, 25, 10.1, 0.9},     // A: A row 2
    {27, 12, 0, 0, 27, 9.3, 1.0, 25, 8.1, 1.0, 20, 25, 10.1, 0.9},   // B: B rows 3-4
    {19, 0, 0, 0, 30, 12.1, 1.0, 28, 10.5, 1.0, 18, 32, 10.1, 0.9},  // CB: crouching B row 4
    {15, 10, 0, 0, 30, 12.1, 1.0, 28, 10.5, 1.0, 20, 20, 10.1, 0.9}, // JB: jump B row 1
    {10, 0, 0, 0, 27, 0.0, 0.0, 30, 0.0, 0.0, 20, 25, 10.1, 0.9},    // SP: MOVE_CPU2_SPECIAL row 3
    {0, 0, 0, 0, 43, 0.0, 0.0, 43, 0.0, 0.0, 20, 20, 10.1, 0.9},     // KD: knock-down
    {12, 10, 0, 0, 35, 9.3, 1.0, 35, 8.1, 1.0, 20, 25, 10.1, 0.9},   // SS: MOVE_CPU2_SPECIAL_SLOW row 3
};
