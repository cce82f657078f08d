// CPU character 2's decider: the rules that refuse (or at once accept) a
// candidate move against the player's move, in the order they are read, and
// the jump kinds that an accepted jump takes. None refuses on a roll: every
// answer follows from the spacing, the rows, the facings, the corners, the
// CPU's state and the dash latches. A candidate that no rule of its cell
// decides is accepted; the player's moves 2, 3, 8, 13 and 16 on have no rules.
#include "battle/fighter.h"
#include "opponent/cpu2_ai.h"

namespace {

constexpr int32_t REFUSE = VERDICT_REFUSE;
constexpr int32_t ACCEPT = VERDICT_ACCEPT;

constexpr int32_t SPECIAL = MOVE_CPU2_SPECIAL;

const DeciderRule kRules[] = {
    // player move, candidate, player's air state, test, and test, verdict
    {MOVE_STAND, MOVE_A, ANY_AIR, {X_ABOVE, 7}, {}, REFUSE},                           // stand / A: out of reach
    {MOVE_STAND, MOVE_B, ANY_AIR, {X_ABOVE, 8}, {}, REFUSE},                           // stand / B: out of reach
    {MOVE_STAND, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 112}, {}, REFUSE},                  // stand / crouch-B: out of reach
    {MOVE_STAND, SPECIAL, ANY_AIR, {X_ABOVE, 50}, {}, REFUSE},                         // stand / special: out of reach
    {MOVE_CROUCH, MOVE_STAND, ANY_AIR, {X_ABOVE, 51}, {}, REFUSE},                     // crouch / stand: too far to wait
    {MOVE_CROUCH, MOVE_CROUCH, ANY_AIR, {X_ABOVE, 51}, {}, REFUSE},                    // crouch / crouch: too far to mirror
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},           // crouch / jump: busy
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {X_ABOVE, 51}, {}, REFUSE},                      // crouch / jump: too far
    {MOVE_CROUCH, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 112}, {}, REFUSE},                 // crouch / crouch-B: out of reach
    {MOVE_CROUCH, SPECIAL, ANY_AIR, {X_AT_LEAST, 51}, {}, REFUSE},                     // crouch / special: out of reach
    {MOVE_DASH_FORWARD, MOVE_JUMP, ANY_AIR, {X_ABOVE, 66}, {}, REFUSE},                // dash in / jump: not yet near
    {MOVE_DASH_FORWARD, MOVE_A, ANY_AIR, {X_ABOVE, 66}, {}, REFUSE},                   // dash in / A: not yet in reach
    {MOVE_DASH_FORWARD, MOVE_B, ANY_AIR, {X_ABOVE, 66}, {}, REFUSE},                   // dash in / B: not yet in reach
    {MOVE_DASH_FORWARD, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 66}, {}, REFUSE},            // dash in / crouch-B: not yet in reach
    {MOVE_DASH_FORWARD, SPECIAL, ANY_AIR, {X_ABOVE, 66}, {}, REFUSE},                  // dash in / special: not yet in reach
    {MOVE_DASH_BACK, MOVE_DASH_FORWARD, ANY_AIR, {X_BELOW, 2}, {}, REFUSE},            // dash back / dash: still touching
    {MOVE_DASH_BACK, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 53}, {}, REFUSE},           // dash back / dash: got away
    {MOVE_DASH_BACK, MOVE_CROUCH_B, ANY_AIR, {X_BELOW, 2}, {}, REFUSE},                // dash back / crouch-B: still touching
    {MOVE_DASH_BACK, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 53}, {}, REFUSE},               // dash back / crouch-B: got away
    {MOVE_JUMP, MOVE_WALK_FORWARD, AIR_JUMP_UP, {CORNERED_WIDE}, {X_AT_MOST, 150}, REFUSE},  // vertical jump / walk in: under a cornered jumper
    {MOVE_JUMP, MOVE_WALK_FORWARD, AIR_JUMP_BACK, {X_BELOW, 80}, {}, REFUSE},                // back jump / walk in: into its landing
    {MOVE_JUMP, MOVE_WALK_FORWARD, ANY_AIR, {CROSSED}, {}, REFUSE},                          // jump / walk in: already passed
    {MOVE_JUMP, MOVE_WALK_BACK, ANY_AIR, {X_ABOVE, 150}, {}, REFUSE},                  // jump / walk back: far enough
    {MOVE_JUMP, MOVE_WALK_BACK, ANY_AIR, {NOT_CROSSED}, {}, REFUSE},                   // jump / walk back: only once passed
    {MOVE_JUMP, MOVE_DASH_FORWARD, ANY_AIR, {CORNERED_WIDE}, {X_AT_MOST, 160}, REFUSE},      // jump / dash: no room to pass under
    {MOVE_JUMP, MOVE_DASH_FORWARD, ANY_AIR, {CROSSED}, {}, REFUSE},                          // jump / dash: already passed
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_UP, {X_ABOVE, 80}, {}, REFUSE},                  // vertical jump / dash: too far
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_UP, {ROW_EXACTLY, 0}, {}, REFUSE},               // vertical jump / dash: too early
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},            // forward jump / dash: too far
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},         // forward jump / dash: too late
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_BACK, {X_BELOW, 80}, {}, REFUSE},                // back jump / dash: into its landing
    {MOVE_JUMP, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},             // jump / jump: busy
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_UP, {CORNERED_NARROW}, {ROW_AT_LEAST, 5}, ACCEPT}, // vertical jump / jump: cornered late, over it
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_UP, {}, {}, REFUSE},                               // vertical jump / jump: otherwise never
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {X_BELOW, 80}, {}, REFUSE},               // forward jump / jump: too near
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},              // forward jump / jump: too far
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},           // forward jump / jump: too late
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {CROSSED}, {}, REFUSE},                   // forward jump / jump: already passed
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {ROW_ABOVE, 2}, {}, REFUSE},                 // back jump / jump: too late
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {X_BELOW, 70}, {}, REFUSE},                  // back jump / jump: too near
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {X_ABOVE, 120}, {}, REFUSE},                 // back jump / jump: too far
    {MOVE_JUMP, SPECIAL, ANY_AIR, {NOT_CROSSED}, {}, REFUSE},                          // jump / special: only once passed...
    {MOVE_JUMP, SPECIAL, ANY_AIR, {X_AT_MOST, 40}, {}, REFUSE},                        // ...not right under it...
    {MOVE_JUMP, SPECIAL, ANY_AIR, {X_AT_LEAST, 100}, {}, REFUSE},                      // ...and not out of reach
    {MOVE_HIT_BUSY, MOVE_DASH_BACK, ANY_AIR, {CPU_AT_WALL}, {}, REFUSE},               // player landing / back-dash: no room behind
    {MOVE_HIT_BUSY, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},         // player landing / jump: busy
    {MOVE_A, MOVE_STAND, ANY_AIR, {X_ABOVE, 16}, {}, REFUSE},                          // A / stand: only close by
    {MOVE_A, MOVE_CROUCH, ANY_AIR, {X_ABOVE, 16}, {}, REFUSE},                         // A / crouch: only close by
    {MOVE_A, MOVE_WALK_FORWARD, ANY_AIR, {X_AT_MOST, 1}, {}, REFUSE},                  // A / walk in: already touching
    {MOVE_A, MOVE_DASH_FORWARD, ANY_AIR, {ROW_BELOW, 5}, {}, REFUSE},                  // A / dash: not before it ends
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {ROW_ABOVE, 0}, {}, REFUSE},                     // A / back-dash: too late
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {X_ABOVE, 16}, {}, REFUSE},                      // A / back-dash: out of reach anyway
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {CPU_AT_WALL}, {}, REFUSE},                      // A / back-dash: no room behind
    {MOVE_A, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},                // A / jump: busy
    {MOVE_A, MOVE_JUMP, ANY_AIR, {X_ABOVE, 190}, {}, REFUSE},                          // A / jump: too far
    {MOVE_A, MOVE_JUMP, ANY_AIR, {ROW_AT_MOST, 1}, {}, REFUSE},                        // A / jump: too early
    {MOVE_A, MOVE_B, ANY_AIR, {X_ABOVE, 13}, {}, REFUSE},                              // A / B: out of reach
    {MOVE_A, MOVE_B, ANY_AIR, {ROW_ABOVE, 0}, {}, REFUSE},                             // A / B: too late
    {MOVE_A, MOVE_B, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_BELOW, 4}, REFUSE},             // A / B: row 0 running out
    {MOVE_A, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 13}, {}, REFUSE},                       // A / crouch-B: out of reach
    {MOVE_A, MOVE_CROUCH_B, ANY_AIR, {ROW_ABOVE, 1}, {}, REFUSE},                      // A / crouch-B: too late
    {MOVE_A, MOVE_CROUCH_B, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_AT_LEAST, 4}, REFUSE},   // A / crouch-B: row 0 still young
    {MOVE_B, MOVE_WALK_FORWARD, ANY_AIR, {}, {}, REFUSE},                              // B / walk in: never into it
    {MOVE_B, MOVE_DASH_FORWARD, ANY_AIR, {ROW_BELOW, 6}, {}, REFUSE},                  // B / dash: not before it ends
    {MOVE_B, MOVE_DASH_FORWARD, ANY_AIR, {X_AT_MOST, 50}, {}, REFUSE},                 // B / dash: already near
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {BACK_DASH_LATCH_SET}, {}, REFUSE},              // B / back-dash: latch
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {ROW_ABOVE, 0}, {}, REFUSE},                     // B / back-dash: too late
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_AT_MOST, 2}, REFUSE},   // B / back-dash: end of row 0
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {X_ABOVE, 99}, {}, REFUSE},                      // B / back-dash: out of reach anyway
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {ROOM_BELOW, 99}, {}, REFUSE},                   // B / back-dash: no room to get clear
    {MOVE_B, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},                // B / jump: busy
    {MOVE_B, MOVE_JUMP, ANY_AIR, {X_ABOVE, 190}, {}, REFUSE},                          // B / jump: too far
    {MOVE_B, MOVE_JUMP, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 4}, REFUSE},         // B / jump: while it swings
    {MOVE_B, MOVE_JUMP, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_AT_MOST, 1}, REFUSE},        // B / jump: end of row 0
    {MOVE_B, MOVE_A, ANY_AIR, {X_ABOVE, 80}, {}, REFUSE},                              // B / A: out of reach
    {MOVE_B, MOVE_A, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 4}, REFUSE},            // B / A: while it swings
    {MOVE_B, MOVE_A, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_AT_MOST, 2}, REFUSE},           // B / A: end of row 0
    {MOVE_B, SPECIAL, ANY_AIR, {X_ABOVE, 80}, {}, REFUSE},                             // B / special: out of reach
    {MOVE_B, SPECIAL, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 4}, REFUSE},           // B / special: while it swings
    {MOVE_B, SPECIAL, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_AT_MOST, 2}, REFUSE},          // B / special: end of row 0
    {MOVE_FORWARD_A, MOVE_WALK_FORWARD, ANY_AIR, {X_AT_MOST, 1}, {}, REFUSE},                   // forward A / walk in: already touching
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_BELOW, 11}, REFUSE},  // forward A / dash: row 0 running out
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 2}, REFUSE},  // forward A / dash: while it swings
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {X_BELOW, 50}, {}, REFUSE},                    // forward A / dash: too near
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 137}, {}, REFUSE},                   // forward A / dash: too far
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {DASH_LATCH_SET}, {}, REFUSE},                 // forward A / dash: latch
    {MOVE_FORWARD_A, MOVE_A, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_BELOW, 12}, REFUSE},             // forward A / A: row 0 running out
    {MOVE_FORWARD_A, MOVE_A, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 2}, REFUSE},             // forward A / A: while it swings
    {MOVE_FORWARD_A, MOVE_A, ANY_AIR, {X_ABOVE, 50}, {}, REFUSE},                               // forward A / A: out of reach
    {MOVE_FORWARD_A, MOVE_B, ANY_AIR, {}, {}, REFUSE},                                          // forward A / B: never
    {MOVE_CROUCH_B, MOVE_WALK_FORWARD, ANY_AIR, {}, {}, REFUSE},                       // crouch-B / walk in: never into it
    {MOVE_CROUCH_B, MOVE_DASH_FORWARD, ANY_AIR, {ROW_BELOW, 5}, {}, REFUSE},           // crouch-B / dash: not before it ends
    {MOVE_CROUCH_B, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 200}, {}, REFUSE},           // crouch-B / dash: too far
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},         // crouch-B / jump: busy
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {X_ABOVE, 145}, {}, ACCEPT},                   // crouch-B / jump: from afar, at once
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {ROW_AT_LEAST, 2}, {ROW_AT_MOST, 4}, REFUSE},  // crouch-B / jump: while it swings
    {MOVE_CROUCH_B, MOVE_CROUCH_B, ANY_AIR, {ROW_BELOW, 4}, {}, REFUSE},               // crouch-B / crouch-B: not before it ends
    {MOVE_CROUCH_B, SPECIAL, ANY_AIR, {ROW_AT_MOST, 2}, {X_ABOVE, 120}, REFUSE},       // crouch-B / special: early and far
    {MOVE_CROUCH_B, SPECIAL, ANY_AIR, {ROW_EXACTLY, 2}, {COUNT_BELOW, 10}, REFUSE},    // crouch-B / special: end of row 2
    {MOVE_CROUCH_B, SPECIAL, ANY_AIR, {ROW_AT_LEAST, 3}, {ROW_AT_MOST, 4}, REFUSE},    // crouch-B / special: while it swings
    {MOVE_CROUCH_B, SPECIAL, ANY_AIR, {ROW_AT_LEAST, 5}, {X_ABOVE, 100}, REFUSE},      // crouch-B / special: late and far
    {MOVE_JUMP_B, MOVE_WALK_FORWARD, ANY_AIR, {}, {}, REFUSE},                                    // jump B / walk in: never
    {MOVE_JUMP_B, MOVE_WALK_BACK, ANY_AIR, {}, {}, REFUSE},                                       // jump B / walk back: never
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, ANY_AIR, {CROSSED}, {}, REFUSE},                             // jump B / dash: already passed
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_UP, {X_ABOVE, 80}, {}, REFUSE},                     // vertical jump B / dash: too far
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_UP, {ROW_EXACTLY, 0}, {}, REFUSE},                  // vertical jump B / dash: too early
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},               // forward jump B / dash: too far
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},            // forward jump B / dash: too late
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_BACK, {X_BELOW, 180}, {ROW_AT_MOST, 3}, REFUSE},    // back jump B / dash: near and early
    {MOVE_JUMP_B, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},           // jump B / jump: busy
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_UP, {}, {}, REFUSE},                             // vertical jump B / jump: never
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},            // forward jump B / jump: too far
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {X_BELOW, 80}, {}, REFUSE},             // forward jump B / jump: too near
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},         // forward jump B / jump: too late
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {CROSSED}, {}, REFUSE},                 // forward jump B / jump: already passed
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_BACK, {ROW_ABOVE, 2}, {}, REFUSE},               // back jump B / jump: too late
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_BACK, {X_BELOW, 70}, {}, REFUSE},                // back jump B / jump: too near
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_BACK, {X_ABOVE, 120}, {}, REFUSE},               // back jump B / jump: too far
    {MOVE_JUMP_B, SPECIAL, ANY_AIR, {NOT_CROSSED}, {}, REFUSE},                        // jump B / special: only once passed...
    {MOVE_JUMP_B, SPECIAL, ANY_AIR, {X_AT_LEAST, 100}, {}, REFUSE},                    // ...and in reach
    {MOVE_HIT, MOVE_DASH_FORWARD, ANY_AIR, {X_BELOW, 30}, {}, REFUSE},                 // player stunned / dash: already close
};

const DeciderEffect kEffects[] = {
    // player move, candidate, player's air state, when, the jump's kind
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                    // over a crouching player
    {MOVE_DASH_FORWARD, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},              // up out of a dash in
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_UP, {}, AIR_JUMP_FORWARD},             // over a cornered vertical jump
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {}, AIR_JUMP_UP},             // meet a forward jump in place
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {}, AIR_JUMP_FORWARD},           // follow a back jump
    {MOVE_HIT_BUSY, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_FORWARD},             // onto a landing player
    {MOVE_A, MOVE_JUMP, ANY_AIR, {X_AT_LEAST, 45}, AIR_JUMP_FORWARD},      // over the player's A from afar...
    {MOVE_A, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                         // ...or in place when near
    {MOVE_B, MOVE_JUMP, ANY_AIR, {X_AT_LEAST, 45}, AIR_JUMP_FORWARD},      // over the player's B from afar...
    {MOVE_B, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                         // ...or in place when near
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {X_ABOVE, 100}, AIR_JUMP_FORWARD}, // over a crouching B from afar...
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                  // ...or in place
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {}, AIR_JUMP_UP},           // meet a forward jump B in place
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_BACK, {}, AIR_JUMP_FORWARD},         // follow a back jump B
};

}  // namespace

const DeciderTable gCpu2Decider = {
    kRules, int(sizeof kRules / sizeof kRules[0]),
    kEffects, int(sizeof kEffects / sizeof kEffects[0]),
};

// The window on the CPU's jump row for its chained jump B, by the player's move.
const AirAttackWindow gCpu2AirAttackWindow[CPU2_AIR_WINDOW_MOVES] = {
    {3, 4, -1},  // 0 stand
    {3, 4, -1},  // 1 crouch
    {3, 4, -1},  // 2 walk forward
    {3, 4, -1},  // 3 walk back
    {3, 4, -1},  // 4 dash forward
    {3, 4, -1},  // 5 dash back
    {2, 99, -1}, // 6 jump: from row 2 to the end
    {1, 0, -1},  // 7 hit while busy: none
    {1, 0, -1},  // 8 hit in the air: none
    {3, 4, -1},  // 9 A
    {3, 4, -1},  // 10 B
    {3, 4, -1},  // 11 forward A
    {3, 4, -1},  // 12 crouching B
    {1, 0, -1},  // 13 jump A: none
    {2, 4, -1},  // 14 jump B
    {1, 0, -1},  // 15 clean-hit reaction: none
    {1, 0, -1},  // 16 low hit: none
    {3, 4, 1},   // 17 special: only against its variant 1
};
