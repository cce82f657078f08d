// CPU character 0: its reactions to the player's moves, its decider, the
// jump B chained onto its jumps, its initiative and its close range.
#pragma once

#include <cstdint>

#include "opponent/opponent.h"
#include "opponent/rule_tables.h"

// Frames the reaction to the player's B lets the CPU stand before its jump rung.
extern int32_t gCpu0StandWait;

// Initiative.
extern uint8_t gCpu0Engaged;      // the engage roll is made; none again until cleared
extern uint8_t gCpu0Retreating;   // a walk back is running
extern int32_t gCpu0EngageCount;  // frames engaged; at 20 the engagement re-arms
extern int32_t gCpu0RetreatLeft;  // frames of walk back left

// Close range.
extern uint8_t gCpu0Holding;   // the CPU is held still
extern int32_t gCpu0HoldLeft;  // frames of holding left

// The decider's rules and the jump kinds its acceptances write.
extern const DeciderTable gCpu0Decider;

// The windows of the chained jump B, by the player's move 0-17.
constexpr int CPU0_AIR_WINDOW_MOVES = 18;
extern const AirAttackWindow gCpu0AirAttackWindow[CPU0_AIR_WINDOW_MOVES];

bool cpu0Accepts(int playerMove, int candidateMove);
void cpu0ChainJumpAttack();
void cpu0Initiative();

// The reactions, by the player's move.
void cpu0ReactIdle();            // 0 stand, 2 and 3 walks
void cpu0ReactCrouch();          // 1
void cpu0ReactDashIn();          // 4
void cpu0ReactDashBack();        // 5
void cpu0ReactJump();            // 6 jump, 14 jump B
void cpu0ReactPlayerLanding();   // 7
void cpu0ReactStandA();          // 9
void cpu0ReactStandB();          // 10
void cpu0ReactForwardA();        // 11
void cpu0ReactCrouchB();         // 12
void cpu0ReactPlayerStunned();   // 15
void cpu0ReactSpecial();         // 17
