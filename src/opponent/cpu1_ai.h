// CPU character 1: its reactions to the player's moves, its decider, the
// jump B chained onto its jumps, its initiative (the only place it throws
// its projectile) and its close range.
#pragma once

#include <cstdint>

#include "opponent/opponent.h"
#include "opponent/rule_tables.h"

// Initiative.
extern uint8_t gCpu1Engaged;      // the engage roll is made; none again until cleared
extern uint8_t gCpu1Retreating;   // a walk back is running
extern int32_t gCpu1EngageCount;  // frames engaged; at 20 the engagement re-arms
extern int32_t gCpu1RetreatLeft;  // frames of walk back left

// Close range.
extern uint8_t gCpu1Holding;   // the CPU is held still
extern int32_t gCpu1HoldLeft;  // frames of holding left

// The decider's rules and the jump kinds its acceptances write.
extern const DeciderTable gCpu1Decider;

// The window of the chained jump B: rows of the CPU's jump and, for some
// player moves, frames still to run on that row.
struct Cpu1AirWindow {
    int32_t first, last;     // F_num2 from first to last; first > last: no window
    int32_t minCount;        // F_count2 at least this (0: any)
    int32_t specialVariant;  // the player's special must be this variant; -1 any
};

// By the player's move 0-20; moves past the table have none.
constexpr int CPU1_AIR_WINDOW_MOVES = 21;
extern const Cpu1AirWindow gCpu1AirAttackWindow[CPU1_AIR_WINDOW_MOVES];

bool cpu1Accepts(int playerMove, int candidateMove);
// The reaction step of the frame: the routine for the player's move, if any.
void cpu1ReactToPlayer();
void cpu1ChainJumpAttack();
void cpu1Initiative();

// Character 1's stand: the shared stand, and off the air flag too.
void standCpu1(int busy, int plan = 0);
void giveUpCpu1(int rule);

// The reactions, by the player's move.
void cpu1ReactIdle();            // 0 stand, 2 and 3 walks, 18 knock-down, 20 projectile hit
void cpu1ReactCrouch();          // 1
void cpu1ReactDashIn();          // 4
void cpu1ReactDashBack();        // 5
void cpu1ReactJump();            // 6
void cpu1ReactPlayerLanding();   // 7
void cpu1ReactStandA();          // 9
void cpu1ReactStandB();          // 10
void cpu1ReactForwardA();        // 11
void cpu1ReactCrouchB();         // 12
void cpu1ReactJumpB();           // 14
void cpu1ReactPlayerStunned();   // 15
void cpu1ReactSpecial();         // 17
