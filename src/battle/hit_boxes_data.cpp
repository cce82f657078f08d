// The box rows of the four fighters: flags, attack record, attack box, body
// box (dx, width, dy, height from the back edge and the feet). A row that
// only a move's later frames use keeps the body box of the move's first row,
// so a body never shifts while its attack is live; a row shared with another
// move keeps that move's box. Unused rows and dead boxes hold the placeholder.
#include "battle/fighter.h"
#include "battle/hit_boxes.h"
#include "battle/hit_reactions.h"

namespace {

constexpr int32_t NONE = 0;
constexpr int32_t BODY = BOX_BODY;
constexpr int32_t ATTACK = BOX_ATTACK;
constexpr int32_t BOTH = BOX_BODY | BOX_ATTACK;

constexpr HitBox NO_BOX = {100, 100, -100, 100};
constexpr HitBox ZERO_BOX = {0, 0, 0, 0};
constexpr const AttackData* NO_ATTACK = &gZeroAttack;

}  // namespace

const BoxRow gPlayerBoxRows[PLAYER_BOX_ROW_COUNT] = {
    {BODY, NO_ATTACK, NO_BOX, {101, 41, -226, 226}},                                 // 0: stand; A rows 0, 1, 3; B row 0
    {BODY, NO_ATTACK, NO_BOX, {89, 104, -122, 122}},                                 // 1: crouch
    {BODY, NO_ATTACK, NO_BOX, {111, 32, -233, 233}},                                 // 2: walks
    {BODY, NO_ATTACK, NO_BOX, {89, 80, -180, 140}},                                  // 3: jump rows 1, 4 (chosen: the tuck between take-off and curl)
    {BODY, NO_ATTACK, NO_BOX, {72, 108, -180, 100}},                                 // 4: jump rows 2-3; MOVE_HIT_LOW
    {BODY, NO_ATTACK, NO_BOX, {101, 41, -122, 122}},                                 // 5: jump rows 0, 5
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_A], {139, 81, -176, 23}, {101, 41, -226, 226}},    // 6: A row 2
    {BODY, NO_ATTACK, NO_BOX, {101, 41, -226, 226}},                                 // 7: B rows 1, 6 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {101, 41, -226, 226}},                                 // 8: B rows 2-3 (body as row 0)
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_B], {211, 90, -137, 79}, {101, 41, -226, 226}},    // 9: B rows 4-5
    {BODY, NO_ATTACK, NO_BOX, {144, 53, -127, 127}},                                 // 10: crouching B row 0
    {BODY, NO_ATTACK, NO_BOX, {144, 53, -127, 127}},                                 // 11: crouching B row 1 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {144, 53, -127, 127}},                                 // 12: crouching B row 2 (body as row 0)
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_CB], {182, 128, -30, 30}, {144, 53, -127, 127}},   // 13: crouching B row 3
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_CB], {182, 156, -30, 30}, {144, 53, -127, 127}},   // 14: crouching B row 4
    {BODY, NO_ATTACK, NO_BOX, {144, 53, -127, 127}},                                 // 15: crouching B row 5 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {144, 53, -127, 127}},                                 // 16: crouching B row 6 (body as row 0)
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_JA], {137, 81, -174, 23}, {72, 108, -180, 140}},   // 17: MOVE_JUMP_A
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_JB], {182, 92, -115, 79}, {126, 45, -225, 110}},   // 18: MOVE_JUMP_B
    {BODY, NO_ATTACK, NO_BOX, {160, 28, -214, 214}},                                 // 19: dash forward
    {BODY, NO_ATTACK, NO_BOX, {-2, 63, -214, 241}},                                  // 20: dash back
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 21: MOVE_HIT
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 22: MOVE_HIT_BUSY, MOVE_HIT_AIR
    {BODY, NO_ATTACK, NO_BOX, {160, 28, -214, 214}},                                 // 23: special 0 row 0
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_R1], {70, 150, -290, 172}, {160, 28, -214, 214}},  // 24: special 0 row 1
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_R2], {-38, 365, -235, 179}, {160, 28, -214, 214}}, // 25: special 0 row 2
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_R2], {-38, 365, -235, 179}, {160, 28, -214, 214}}, // 26: special 0 row 3
    {BODY, NO_ATTACK, NO_BOX, {160, 28, -214, 214}},                                 // 27: special 0 row 4 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {160, 28, -214, 214}},                                 // 28: special 0 row 5 (body as row 0)
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 29: unused
    {BODY, NO_ATTACK, NO_BOX, {101, 41, -226, 226}},                                 // 30: special 1 row 0
    {BODY, NO_ATTACK, {187, 98, -268, 268}, {101, 41, -226, 226}},                   // 31: special 1 rows 1, 17-18 (the blow is not live yet / any more)
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_S1], {187, 98, -268, 268}, {101, 41, -226, 226}},  // 32: special 1 rows 2-15
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_S1F], {187, 98, -268, 268}, {101, 41, -226, 226}}, // 33: special 1 row 16
    {BODY, NO_ATTACK, NO_BOX, {101, 41, -226, 226}},                                 // 34: special 2 rows 0, 5, 6
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_S2], {185, 74, -218, 74}, {101, 41, -226, 226}},   // 35: special 2 rows 1-4
    {BODY, NO_ATTACK, NO_BOX, {134, 48, -219, 219}},                                 // 36: forward A row 0
    {BODY, NO_ATTACK, NO_BOX, {134, 48, -219, 219}},                                 // 37: forward A row 1 (body as row 0)
    {BOTH, &gPlayerAttacks[PLAYER_ATTACK_FA], {188, 38, -145, 25}, {134, 48, -219, 219}},   // 38: forward A row 2
    {BODY, NO_ATTACK, NO_BOX, {134, 48, -219, 219}},                                 // 39: forward A row 3 (body as row 0)
    {ATTACK, &gPlayerAttacks[PLAYER_ATTACK_KD], {187, 98, -268, 268}, NO_BOX},       // 40: MOVE_KNOCKDOWN: pushes, cannot be hit
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 41: unused
    {BODY, NO_ATTACK, NO_BOX, {101, 41, -226, 226}},                                 // 42: MOVE_HIT_PROJECTILE
};

const BoxRow gCpu0BoxRows[CPU0_BOX_ROW_COUNT] = {
    {BODY, NO_ATTACK, NO_BOX, {140, 80, -219, 219}},                                 // 0: stand; A rows 0, 1, 3; dash forward
    {BODY, NO_ATTACK, NO_BOX, {101, 126, -130, 130}},                                // 1: crouch; B row 7
    {BODY, NO_ATTACK, NO_BOX, {140, 80, -219, 219}},                                 // 2: walks
    {BODY, NO_ATTACK, NO_BOX, {150, 80, -200, 160}},                                 // 3: jump rows 1, 4 (chosen: between take-off and curl)
    {BODY, NO_ATTACK, NO_BOX, {173, 78, -247, 180}},                                 // 4: jump rows 2-3; move 16
    {BODY, NO_ATTACK, NO_BOX, {140, 80, -130, 130}},                                 // 5: jump rows 0, 5
    {BOTH, &gCpu0Attacks[CPU0_ATTACK_A], {193, 99, -169, 18}, {140, 80, -219, 219}},       // 6: A row 2
    {BODY, NO_ATTACK, NO_BOX, {160, 56, -210, 210}},                                 // 7: B row 0
    {BODY, NO_ATTACK, NO_BOX, {160, 56, -210, 210}},                                 // 8: B row 1 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {160, 56, -210, 210}},                                 // 9: B row 2 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {160, 56, -210, 210}},                                 // 10: B rows 3-4 (body as row 0)
    {BOTH, &gCpu0Attacks[CPU0_ATTACK_B], {188, 120, -170, 33}, {160, 56, -210, 210}},      // 11: B row 5
    {BODY, NO_ATTACK, NO_BOX, {160, 56, -210, 210}},                                 // 12: B row 6 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {143, 76, -135, 135}},                                 // 13: crouching B rows 0, 4
    {BODY, NO_ATTACK, NO_BOX, {143, 76, -135, 135}},                                 // 14: crouching B rows 1, 3 (body as row 0)
    {BOTH, &gCpu0Attacks[CPU0_ATTACK_CB], {219, 102, -58, 42}, {143, 76, -135, 135}},      // 15: crouching B row 2
    {BODY, NO_ATTACK, NO_BOX, {130, 94, -255, 88}},                                  // 16: jump B row 0
    {BODY, NO_ATTACK, NO_BOX, {130, 94, -255, 88}},                                  // 17: jump B row 1 (body as row 0)
    {BOTH, &gCpu0Attacks[CPU0_ATTACK_JB], {178, 115, -130, 33}, {130, 94, -255, 88}},      // 18: jump B row 2
    {BODY, NO_ATTACK, NO_BOX, {143, 80, -219, 219}},                                 // 19: dash back
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 20: move 15
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 21: moves 7, 8, 25
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 22: unused
    {NONE, NO_ATTACK, ZERO_BOX, ZERO_BOX},                                           // 23: MOVE_CPU0_HIT_A_LONG row 0
    {ATTACK, &gCpu0Attacks[CPU0_ATTACK_HL], {193, 98, -169, 18}, ZERO_BOX},          // 24: MOVE_CPU0_HIT_A_LONG row 1 (chosen: still no body, like row 0)
    {BODY, NO_ATTACK, NO_BOX, {140, 80, -219, 219}},                                 // 25: MOVE_CPU0_HIT_A_LONG row 2 (chosen: the stance body again)
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 26: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 27: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 28: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 29: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 30: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 31: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 32: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 33: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 34: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 35: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 36: unused
};

const BoxRow gCpu1BoxRows[CPU1_BOX_ROW_COUNT] = {
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // 0: stand; A rows 0, 1, 3; dashes
    {BODY, NO_ATTACK, NO_BOX, {114, 84, -115, 115}},                                 // 1: crouch
    {BODY, NO_ATTACK, NO_BOX, {127, 40, -232, 232}},                                 // 2: walks
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -175, 175}},                                 // 3: jump rows 1, 4 (chosen: between take-off and curl)
    {BODY, NO_ATTACK, NO_BOX, {148, 44, -229, 75}},                                  // 4: jump rows 2-3; jump B rows 0, 2; move 16
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -115, 115}},                                 // 5: jump rows 0, 5
    {BOTH, &gCpu1Attacks[CPU1_ATTACK_A], {156, 95, -182, 17}, {127, 55, -232, 232}},       // 6: A row 2
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // 7: B row 0
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // 8: B rows 1, 9 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // 9: B row 2 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // 10: B row 3 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // 11: B row 4 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // 12: B row 5 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // 13: B row 6 (body as row 0)
    {BOTH, &gCpu1Attacks[CPU1_ATTACK_B], {217, 55, -230, 60}, {127, 55, -232, 232}},       // 14: B row 7
    {BOTH, &gCpu1Attacks[CPU1_ATTACK_B], {217, 78, -178, 56}, {127, 55, -232, 232}},       // 15: B row 8
    {BODY, NO_ATTACK, NO_BOX, {129, 99, -136, 136}},                                 // 16: crouching B row 0
    {BODY, NO_ATTACK, NO_BOX, {129, 99, -136, 136}},                                 // 17: crouching B row 1 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {129, 99, -136, 136}},                                 // 18: crouching B row 2 (body as row 0)
    {BODY, NO_ATTACK, {215, 148, -238, 40}, {129, 99, -136, 136}},                   // 19: crouching B row 3 (the blow is not live yet)
    {BOTH, &gCpu1Attacks[CPU1_ATTACK_CB], {215, 148, -238, 40}, {129, 99, -136, 136}},     // 20: crouching B row 4
    {BODY, NO_ATTACK, NO_BOX, {129, 99, -136, 136}},                                 // 21: crouching B row 5 (body as row 0)
    {BOTH, &gCpu1Attacks[CPU1_ATTACK_JB], {163, 120, -103, 50}, {148, 44, -229, 75}},      // 22: jump B row 1
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 23: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 24: move 15
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 25: moves 7, 8
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 26: unused
    {ATTACK, &gCpu1Attacks[CPU1_ATTACK_KD], {187, 98, -268, 268}, NO_BOX},           // 27: MOVE_KNOCKDOWN: pushes, cannot be hit
};

const BoxRow gCpu1ExtraBoxRows[CPU1_EXTRA_BOX_ROW_COUNT] = {
    {BODY, NO_ATTACK, NO_BOX, {127, 70, -232, 232}},                                 // x0: MOVE_CPU1_SPECIAL rows 0, 2
    {BOTH, &gCpu1ExtraAttacks[CPU1_ATTACK_SP], {141, 57, -130, 29}, {127, 70, -232, 232}}, // x1: MOVE_CPU1_SPECIAL row 1
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // x2: MOVE_CPU1_ANTI_AIR rows 0, 7, 8
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // x3: MOVE_CPU1_ANTI_AIR rows 1, 6 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {127, 55, -232, 232}},                                 // x4: MOVE_CPU1_ANTI_AIR rows 2, 3, 5 (body as row 0)
    {BOTH, &gCpu1ExtraAttacks[CPU1_ATTACK_AA], {235, 55, -242, 70}, {127, 55, -232, 232}}, // x5: MOVE_CPU1_ANTI_AIR row 4
    {BODY, NO_ATTACK, NO_BOX, {127, 70, -232, 232}},                                 // x6: MOVE_PROJECTILE row 0
    {BODY, NO_ATTACK, NO_BOX, {127, 70, -232, 232}},                                 // x7: MOVE_PROJECTILE rows 1-3 (body as row 0)
    {ATTACK, &gProjectileAttacks[PROJECTILE_ATTACK_1], {230, 90, -55, 55}, ZERO_BOX},  // x8: projectile box 1
    {ATTACK, &gProjectileAttacks[PROJECTILE_ATTACK_2], {390, 85, -55, 55}, ZERO_BOX},  // x9: projectile box 2
};

const BoxRow gCpu2BoxRows[CPU2_BOX_ROW_COUNT] = {
    {BODY, NO_ATTACK, NO_BOX, {131, 55, -225, 225}},                                 // 0: stand; A rows 0, 1, 3-5; dash back; dash forward (chosen: the stance, as the others)
    {BODY, NO_ATTACK, NO_BOX, {114, 84, -120, 120}},                                 // 1: crouch
    {BODY, NO_ATTACK, NO_BOX, {131, 40, -225, 225}},                                 // 2: walks
    {BODY, NO_ATTACK, NO_BOX, {131, 55, -175, 175}},                                 // 3: jump rows 1, 4 (chosen: between take-off and curl)
    {BODY, NO_ATTACK, NO_BOX, {145, 51, -233, 155}},                                 // 4: jump rows 2-3; jump B rows 0, 2; move 16
    {BODY, NO_ATTACK, NO_BOX, {131, 55, -120, 120}},                                 // 5: jump rows 0, 5
    {BOTH, &gCpu2Attacks[CPU2_ATTACK_A], {173, 82, -178, 17}, {131, 55, -225, 225}},       // 6: A row 2
    {BODY, NO_ATTACK, NO_BOX, {111, 55, -151, 151}},                                 // 7: B row 0
    {BODY, NO_ATTACK, NO_BOX, {111, 55, -151, 151}},                                 // 8: B rows 1-2 (body as row 0)
    {BOTH, &gCpu2Attacks[CPU2_ATTACK_B], {164, 97, -219, 30}, {111, 55, -151, 151}},       // 9: B rows 3-4
    {BODY, NO_ATTACK, NO_BOX, {111, 55, -151, 151}},                                 // 10: B row 5 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {151, 87, -135, 135}},                                 // 11: crouching B row 0
    {BODY, NO_ATTACK, NO_BOX, {151, 87, -135, 135}},                                 // 12: crouching B row 1 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {151, 87, -135, 135}},                                 // 13: crouching B row 2 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {151, 87, -135, 135}},                                 // 14: crouching B row 3 (body as row 0)
    {BOTH, &gCpu2Attacks[CPU2_ATTACK_CB], {222, 139, -68, 48}, {151, 87, -135, 135}},      // 15: crouching B row 4
    {BODY, NO_ATTACK, NO_BOX, {151, 87, -135, 135}},                                 // 16: crouching B row 5 (body as row 0)
    {BODY, NO_ATTACK, NO_BOX, {151, 87, -135, 135}},                                 // 17: crouching B row 6 (body as row 0)
    {BOTH, &gCpu2Attacks[CPU2_ATTACK_JB], {128, 165, -164, 52}, {145, 51, -233, 155}},     // 18: jump B row 1
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 19: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 20: move 15
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 21: moves 7, 8
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 22: unused
    {BODY, NO_ATTACK, NO_BOX, {127, 40, -232, 232}},                                 // 23: MOVE_CPU2_SPECIAL rows 0, 5
    {BODY, NO_ATTACK, {245, 54, -107, 95}, {127, 40, -232, 232}},                    // 24: MOVE_CPU2_SPECIAL rows 1, 4 (the blow is not live)
    {BODY, NO_ATTACK, {245, 54, -107, 95}, {127, 40, -232, 232}},                    // 25: MOVE_CPU2_SPECIAL row 2 (the blow is not live yet)
    {BOTH, &gCpu2Attacks[CPU2_ATTACK_SP], {245, 54, -107, 95}, {127, 40, -232, 232}},      // 26: MOVE_CPU2_SPECIAL row 3
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 27: unused
    {ATTACK, &gCpu2Attacks[CPU2_ATTACK_KD], {187, 98, -268, 268}, NO_BOX},           // 28: MOVE_KNOCKDOWN: pushes, cannot be hit
    {BODY, NO_ATTACK, NO_BOX, {127, 40, -232, 232}},                                 // 29: MOVE_CPU2_SPECIAL_SLOW rows 0, 5
    {BODY, NO_ATTACK, {245, 54, -107, 95}, {127, 40, -232, 232}},                    // 30: MOVE_CPU2_SPECIAL_SLOW rows 1, 4 (the blow is not live)
    {BODY, NO_ATTACK, {245, 54, -107, 95}, {127, 40, -232, 232}},                    // 31: MOVE_CPU2_SPECIAL_SLOW row 2 (the blow is not live yet)
    {BOTH, &gCpu2Attacks[CPU2_ATTACK_SS], {245, 54, -107, 95}, {127, 40, -232, 232}},      // 32: MOVE_CPU2_SPECIAL_SLOW row 3
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 33: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 34: unused
    {NONE, NO_ATTACK, NO_BOX, NO_BOX},                                               // 35: unused
};
