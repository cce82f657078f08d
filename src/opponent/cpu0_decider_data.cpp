// CPU character 0's decider: the rules that refuse (or at once accept) a
// candidate move against the player's move, in the order they are read, and
// the jump kinds that an accepted jump takes. A candidate that no rule of its
// cell decides is accepted; the player's moves 2, 3, 8, 13 and 16 on have no
// rules at all.
#include "battle/fighter.h"
#include "opponent/cpu0_ai.h"

namespace {

constexpr int32_t REFUSE = VERDICT_REFUSE;
constexpr int32_t DECLINE = VERDICT_DECLINE;
constexpr int32_t ACCEPT = VERDICT_ACCEPT;

const DeciderRule kRules[] = {
    // player moves, candidate, player's air state, test, and test, verdict
    {MOVE_STAND, MOVE_A, ANY_AIR, {X_ABOVE, 19}, {}, REFUSE},                          // stand / A: out of reach
    {MOVE_STAND, MOVE_A, ANY_AIR, {C17_MOD_IS, 8, 0}, {}, REFUSE},                     // stand / A: one in eight
    {MOVE_STAND, MOVE_B, ANY_AIR, {X_AT_LEAST, 39}, {}, REFUSE},                       // stand / B: out of reach
    {MOVE_STAND, MOVE_B, ANY_AIR, {C17_MOD_IS, 3, 0}, {}, REFUSE},                     // stand / B: one in three
    {MOVE_STAND, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 53}, {}, REFUSE},                   // stand / crouch-B: out of reach
    {MOVE_STAND, MOVE_CROUCH_B, ANY_AIR, {C17_MOD_IS, 5, 0}, {}, REFUSE},              // stand / crouch-B: one in five
    {MOVE_CROUCH, MOVE_CROUCH, ANY_AIR, {X_ABOVE, 53}, {}, REFUSE},                    // crouch / crouch: too far to mirror
    {MOVE_CROUCH, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 80}, {}, REFUSE},              // crouch / dash: too far
    {MOVE_CROUCH, MOVE_DASH_FORWARD, ANY_AIR, {DASH_LATCH_SET}, {}, REFUSE},           // crouch / dash: latch
    {MOVE_CROUCH, MOVE_DASH_FORWARD, ANY_AIR, {C17_MOD_IS, 5, 0}, {}, REFUSE},         // crouch / dash: one in five
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},           // crouch / jump: busy
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {X_ABOVE, 80}, {}, REFUSE},                      // crouch / jump: too far
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, REFUSE},                 // crouch / jump: even c17
    {MOVE_CROUCH, MOVE_CROUCH_B, ANY_AIR, {X_AT_LEAST, 39}, {}, REFUSE},               // crouch / crouch-B: out of reach
    {MOVE_CROUCH, MOVE_CROUCH_B, ANY_AIR, {C17_MOD_IS, 3, 0}, {}, REFUSE},             // crouch / crouch-B: one in three
    {MOVE_DASH_FORWARD, MOVE_A, ANY_AIR, {X_ABOVE, 62}, {}, REFUSE},                   // dash in / A: not yet in reach
    {MOVE_DASH_FORWARD, MOVE_A, ANY_AIR, {C17_MOD_IS, 5, 0}, {}, DECLINE},             // dash in / A: one in five
    {MOVE_DASH_FORWARD, MOVE_B, ANY_AIR, {X_ABOVE, 62}, {}, REFUSE},                   // dash in / B: not yet in reach
    {MOVE_DASH_FORWARD, MOVE_B, ANY_AIR, {C17_MOD_IS, 10, 0}, {}, DECLINE},            // dash in / B: one in ten
    {MOVE_DASH_FORWARD, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 62}, {}, REFUSE},            // dash in / crouch-B: not in reach
    {MOVE_DASH_FORWARD, MOVE_CROUCH_B, ANY_AIR, {C17_MOD_IS, 3, 0}, {}, DECLINE},      // dash in / crouch-B: one in three
    {MOVE_DASH_BACK, MOVE_DASH_FORWARD, ANY_AIR, {X_BELOW, 2}, {}, REFUSE},            // dash back / dash: still touching
    {MOVE_DASH_BACK, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 53}, {}, DECLINE},          // dash back / dash: got away
    {MOVE_DASH_BACK, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},        // dash back / jump: busy
    {MOVE_DASH_BACK, MOVE_JUMP, ANY_AIR, {X_ABOVE, 110}, {}, REFUSE},                  // dash back / jump: too far
    {MOVE_DASH_BACK, MOVE_JUMP, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, REFUSE},              // dash back / jump: even c17
    {MOVE_JUMP, MOVE_WALK_FORWARD, ANY_AIR, {CORNERED_WIDE}, {X_AT_MOST, 70}, REFUSE}, // jump / walk in: under a cornered jumper
    {MOVE_JUMP, MOVE_WALK_BACK, ANY_AIR, {CORNERED_WIDE}, {X_AT_LEAST, 80}, REFUSE},   // jump / walk back: leaves a cornered jumper
    {MOVE_JUMP, MOVE_DASH_FORWARD, ANY_AIR, {CORNERED_WIDE}, {X_AT_MOST, 120}, REFUSE},       // jump / dash: no room to pass under
    {MOVE_JUMP, MOVE_DASH_FORWARD, ANY_AIR, {CROSSED}, {}, REFUSE},                           // jump / dash: already passed
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_UP, {ROW_AT_MOST, 3}, {X_ABOVE, 80}, REFUSE},     // vertical jump / dash: early and far
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},             // forward jump / dash: too far
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},          // forward jump / dash: too late
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {C17_MOD_IS, 2, 0}, {}, DECLINE},        // forward jump / dash: even c17
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_BACK, {X_BELOW, 180}, {ROW_AT_MOST, 3}, REFUSE},  // back jump / dash: near and early
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_BACK, {C17_MOD_IS, 2, 0}, {}, DECLINE},           // back jump / dash: even c17
    {MOVE_JUMP, MOVE_DASH_BACK, ANY_AIR, {NOT_CORNERED_WIDE}, {}, REFUSE},             // jump / back-dash: only from a cornered jumper...
    {MOVE_JUMP, MOVE_DASH_BACK, ANY_AIR, {X_ABOVE, 80}, {}, REFUSE},                   // ...that is near
    {MOVE_JUMP, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},             // jump / jump: busy
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_UP, {NOT_CORNERED_NARROW}, {}, REFUSE},            // vertical jump / jump: only at a corner
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},              // forward jump / jump: too far
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {X_BELOW, 80}, {}, REFUSE},               // forward jump / jump: too near
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},           // forward jump / jump: too late
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {CROSSED}, {}, REFUSE},                   // forward jump / jump: already passed
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {C17_MOD_IS, 3, 0}, {}, DECLINE},         // forward jump / jump: one in three
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {CORNERED_NARROW}, {ROW_ABOVE, 3}, ACCEPT},  // back jump / jump: cornered late, at once
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {ROW_ABOVE, 2}, {}, REFUSE},                 // back jump / jump: too late
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {X_BELOW, 80}, {}, REFUSE},                  // back jump / jump: too near
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {X_ABOVE, 90}, {}, REFUSE},                  // back jump / jump: too far
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {C17_MOD_ISNT, 7, 6}, {}, DECLINE},          // back jump / jump: one in seven passes
    {MOVE_JUMP, MOVE_CROUCH_B, ANY_AIR, {NOT_CROSSED}, {}, REFUSE},                    // jump / crouch-B: only once passed...
    {MOVE_JUMP, MOVE_CROUCH_B, ANY_AIR, {X_AT_LEAST, 112}, {}, REFUSE},                // ...and near
    {MOVE_HIT_BUSY, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},         // player landing / jump: busy
    {MOVE_A, MOVE_STAND, ANY_AIR, {X_ABOVE, 1}, {}, REFUSE},                           // A / stand: only when touching
    {MOVE_A, MOVE_CROUCH, ANY_AIR, {X_ABOVE, 10}, {}, REFUSE},                         // A / crouch: only close by
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {ROW_ABOVE, 0}, {}, REFUSE},                     // A / back-dash: too late
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_BELOW, 3}, REFUSE},     // A / back-dash: too late in row 0
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {X_ABOVE, 33}, {}, REFUSE},                      // A / back-dash: out of reach anyway
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {CPU_AT_WALL}, {}, REFUSE},                      // A / back-dash: no room behind
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, DECLINE},                // A / back-dash: even c17
    {MOVE_A, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},                // A / jump: busy
    {MOVE_A, MOVE_JUMP, ANY_AIR, {X_ABOVE, 150}, {}, REFUSE},                          // A / jump: too far
    {MOVE_A, MOVE_JUMP, ANY_AIR, {X_BELOW, 50}, {}, REFUSE},                           // A / jump: too near
    {MOVE_A, MOVE_JUMP, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, DECLINE},                     // A / jump: even c17
    {MOVE_A, MOVE_JUMP, ANY_AIR, {X_EXACTLY, 50}, {}, REFUSE},                         // A / jump: not from exactly 50
    {MOVE_A, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 53}, {}, REFUSE},                       // A / crouch-B: out of reach
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {BACK_DASH_LATCH_SET}, {}, REFUSE},              // B / back-dash: latch
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {ROW_AT_LEAST, 2}, {}, REFUSE},                  // B / back-dash: too late
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {ROW_EXACTLY, 1}, {COUNT_AT_MOST, 1}, REFUSE},   // B / back-dash: end of row 1
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {X_ABOVE, 115}, {}, REFUSE},                     // B / back-dash: out of reach anyway
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {X_AT_MOST, 33}, {}, REFUSE},                    // B / back-dash: too close to escape
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {CPU_AT_WALL}, {}, REFUSE},                      // B / back-dash: no room behind
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {C17_MOD_IS, 7, 0}, {}, DECLINE},                // B / back-dash: one in seven
    {MOVE_B, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},                // B / jump: busy
    {MOVE_B, MOVE_JUMP, ANY_AIR, {ROW_AT_MOST, 1}, {X_ABOVE, 117}, REFUSE},            // B / jump: early and far
    {MOVE_B, MOVE_JUMP, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 4}, REFUSE},         // B / jump: while it swings
    {MOVE_B, MOVE_JUMP, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_BELOW, 1}, REFUSE},          // B / jump: end of row 0
    {MOVE_B, MOVE_A, ANY_AIR, {ROW_ABOVE, 0}, {}, REFUSE},                             // B / A: only at its start
    {MOVE_B, MOVE_A, ANY_AIR, {X_ABOVE, 51}, {}, REFUSE},                              // B / A: out of reach
    {MOVE_B, MOVE_B, ANY_AIR, {ROW_AT_MOST, 1}, {X_ABOVE, 115}, REFUSE},               // B / B: early and far
    {MOVE_B, MOVE_B, ANY_AIR, {ROW_EXACTLY, 5}, {X_ABOVE, 115}, REFUSE},               // B / B: row 5 and far
    {MOVE_B, MOVE_B, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, DECLINE},                        // B / B: even c17
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_BELOW, 11}, REFUSE},  // forward A / dash: row 0 running out
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 2}, REFUSE},  // forward A / dash: while it swings
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {X_BELOW, 50}, {}, REFUSE},                    // forward A / dash: too near
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 137}, {}, REFUSE},                   // forward A / dash: too far
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {DASH_LATCH_SET}, {}, REFUSE},                 // forward A / dash: latch
    {MOVE_FORWARD_A, MOVE_DASH_BACK, ANY_AIR, {BACK_DASH_LATCH_CLEAR}, {}, REFUSE},             // forward A / back-dash: only soon after another
    {MOVE_FORWARD_A, MOVE_DASH_BACK, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_BELOW, 3}, REFUSE},      // forward A / back-dash: too late in row 0
    {MOVE_FORWARD_A, MOVE_DASH_BACK, ANY_AIR, {ROW_ABOVE, 0}, {}, REFUSE},                      // forward A / back-dash: too late
    {MOVE_FORWARD_A, MOVE_DASH_BACK, ANY_AIR, {X_ABOVE, 35}, {}, REFUSE},                       // forward A / back-dash: out of reach anyway
    {MOVE_FORWARD_A, MOVE_DASH_BACK, ANY_AIR, {CPU_AT_WALL}, {}, REFUSE},                       // forward A / back-dash: no room behind
    {MOVE_FORWARD_A, MOVE_A, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_BELOW, 10}, REFUSE},             // forward A / A: row 0 running out
    {MOVE_FORWARD_A, MOVE_A, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 2}, REFUSE},             // forward A / A: while it swings
    {MOVE_FORWARD_A, MOVE_A, ANY_AIR, {X_ABOVE, 19}, {}, REFUSE},                               // forward A / A: out of reach
    {MOVE_FORWARD_A, MOVE_B, ANY_AIR, {ROW_EXACTLY, 2}, {}, REFUSE},                            // forward A / B: into the swing
    {MOVE_FORWARD_A, MOVE_B, ANY_AIR, {X_ABOVE, 50}, {}, REFUSE},                               // forward A / B: out of reach
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},         // crouch-B / jump: busy
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {X_ABOVE, 155}, {}, ACCEPT},                   // crouch-B / jump: from afar, at once
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {ROW_AT_LEAST, 2}, {ROW_AT_MOST, 4}, REFUSE},  // crouch-B / jump: while it swings
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, REFUSE},               // crouch-B / jump: even c17
    {MOVE_CROUCH_B, MOVE_B, ANY_AIR, {ROW_AT_MOST, 2}, {X_ABOVE, 151}, REFUSE},        // crouch-B / B: early and far
    {MOVE_CROUCH_B, MOVE_B, ANY_AIR, {ROW_AT_LEAST, 4}, {}, REFUSE},                   // crouch-B / B: too late
    {MOVE_CROUCH_B, MOVE_B, ANY_AIR, {ROW_EXACTLY, 2}, {COUNT_BELOW, 6}, REFUSE},      // crouch-B / B: end of row 2
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, ANY_AIR, {CROSSED}, {}, REFUSE},                              // jump B / dash: already passed
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_UP, {ROW_AT_MOST, 3}, {X_ABOVE, 80}, REFUSE},        // vertical jump B / dash: early and far
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},                // forward jump B / dash: too far
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},             // forward jump B / dash: too late
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {C17_MOD_IS, 2, 0}, {}, DECLINE},           // forward jump B / dash: even c17
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_BACK, {X_BELOW, 180}, {ROW_AT_MOST, 3}, REFUSE},     // back jump B / dash: near and early
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_BACK, {C17_MOD_IS, 2, 0}, {}, DECLINE},              // back jump B / dash: even c17
    {MOVE_JUMP_B, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},           // jump B / jump: busy
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_UP, {}, {}, REFUSE},                             // vertical jump B / jump: never
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},            // forward jump B / jump: too far
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {X_BELOW, 80}, {}, REFUSE},             // forward jump B / jump: too near
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},         // forward jump B / jump: too late
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {CROSSED}, {}, REFUSE},                 // forward jump B / jump: already passed
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {C17_MOD_IS, 3, 0}, {}, DECLINE},       // forward jump B / jump: one in three
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_BACK, {ROW_ABOVE, 2}, {}, REFUSE},               // back jump B / jump: too late
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_BACK, {X_BELOW, 70}, {}, REFUSE},                // back jump B / jump: too near
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_BACK, {X_ABOVE, 80}, {}, REFUSE},                // back jump B / jump: too far
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_BACK, {C17_MOD_ISNT, 7, 6}, {}, DECLINE},        // back jump B / jump: one in seven passes
    {MOVE_JUMP_B, MOVE_CROUCH_B, ANY_AIR, {NOT_CROSSED}, {}, REFUSE},                  // jump B / crouch-B: only once passed...
    {MOVE_JUMP_B, MOVE_CROUCH_B, ANY_AIR, {X_AT_LEAST, 112}, {}, REFUSE},              // ...and near
    {MOVE_HIT, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 53}, {}, REFUSE},                     // player stunned / crouch-B: out of reach
};

const DeciderEffect kEffects[] = {
    // player move, candidate, player's air state, when, the jump's kind
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                  // over a crouching player
    {MOVE_DASH_BACK, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_FORWARD},          // after a retreating player
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_UP, {}, AIR_JUMP_FORWARD},           // over a cornered vertical jump
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {}, AIR_JUMP_UP},           // meet a forward jump in place
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {}, AIR_JUMP_FORWARD},         // follow a back jump
    {MOVE_HIT_BUSY, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_FORWARD},           // onto a landing player
    {MOVE_A, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_FORWARD},                  // over the player's A
    {MOVE_B, MOVE_JUMP, ANY_AIR, {X_ABOVE, 80}, AIR_JUMP_FORWARD},       // over the player's B from afar...
    {MOVE_B, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                       // ...or in place when near
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {X_ABOVE, 155}, AIR_JUMP_FORWARD},  // over a crouching B from afar...
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                   // ...or in place
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_FORWARD, {}, AIR_JUMP_UP},         // meet a forward jump B in place
    {MOVE_JUMP_B, MOVE_JUMP, AIR_JUMP_BACK, {}, AIR_JUMP_FORWARD},       // follow a back jump B
};

}  // namespace

const DeciderTable gCpu0Decider = {
    kRules, int(sizeof kRules / sizeof kRules[0]),
    kEffects, int(sizeof kEffects / sizeof kEffects[0]),
};

// The window on the CPU's jump row for its chained jump B, by the player's move.
const AirAttackWindow gCpu0AirAttackWindow[CPU0_AIR_WINDOW_MOVES] = {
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
