// CPU character 2: its reactions to the player's moves, its decider (which
// never refuses on a roll), the jump B chained onto its jumps, its
// initiative and its close range.
#pragma once

#include <cstdint>

#include "opponent/opponent.h"
#include "opponent/rule_tables.h"

// The release limits of three reactions' timers; each keeps its last value.
extern int32_t gCpu2CrouchRelease;  // against the player's crouch
extern int32_t gCpu2JumpRelease;    // against the player's backward jump
extern int32_t gCpu2StandARelease;  // against the player's A

// Initiative.
extern uint8_t gCpu2Engaged;      // the engage roll is made; none again until cleared
extern uint8_t gCpu2Retreating;   // a walk back is running
extern int32_t gCpu2EngageCount;  // frames engaged; at 28 the engagement re-arms
extern int32_t gCpu2RetreatLeft;  // frames of walk back left

// Close range.
extern uint8_t gCpu2Holding;   // the CPU is held still
extern int32_t gCpu2HoldLeft;  // frames of holding left

// The decider's rules and the jump kinds its acceptances write.
extern const DeciderTable gCpu2Decider;

// The windows of the chained jump B, by the player's move 0-17.
constexpr int CPU2_AIR_WINDOW_MOVES = 18;
extern const AirAttackWindow gCpu2AirAttackWindow[CPU2_AIR_WINDOW_MOVES];

bool cpu2Accepts(int playerMove, int candidateMove);
void cpu2ChainJumpAttack();
void cpu2Initiative();

// The reactions, by the player's move.
void cpu2ReactIdle();            // 0 stand, 2 and 3 walks
void cpu2ReactCrouch();          // 1
void cpu2ReactDashIn();          // 4
void cpu2ReactDashBack();        // 5
void cpu2ReactJump();            // 6
void cpu2ReactPlayerLanding();   // 7
void cpu2ReactStandA();          // 9
void cpu2ReactStandB();          // 10
void cpu2ReactForwardA();        // 11
void cpu2ReactCrouchB();         // 12
void cpu2ReactJumpB();           // 14
void cpu2ReactPlayerStunned();   // 15
void cpu2ReactSpecial();         // 17
