// CPU character 1's decider: the rules that refuse (or at once accept) a
// candidate move against the player's move, in the order they are read, and
// the jump kinds that an accepted jump takes. A candidate that no rule of its
// cell decides is accepted. The walks (2, 3) are judged by the stand's rows
// and the projectile hit's jump by the stand's jump (cpu1Accepts maps them);
// the player's moves 8, 13, 16 to 19 and above 20 have no rules at all.
#include "battle/fighter.h"
#include "opponent/cpu1_ai.h"

namespace {

constexpr int32_t REFUSE = VERDICT_REFUSE;
constexpr int32_t DECLINE = VERDICT_DECLINE;
constexpr int32_t ACCEPT = VERDICT_ACCEPT;

const DeciderRule kRules[] = {
    // player move, candidate, player's air state, test, and test, verdict
    {MOVE_STAND, MOVE_A, ANY_AIR, {X_ABOVE, 0}, {}, REFUSE},                               // stand / A: only with the fronts met
    {MOVE_STAND, MOVE_A, ANY_AIR, {C17_MOD_IS, 8, 0}, {}, REFUSE},                         // stand / A: one in eight
    {MOVE_STAND, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 158}, {}, REFUSE},                      // stand / crouch-B: out of reach
    {MOVE_STAND, MOVE_CROUCH_B, ANY_AIR, {C17_MOD_IS, 5, 0}, {}, REFUSE},                  // stand / crouch-B: one in five
    {MOVE_STAND, MOVE_CPU1_ANTI_AIR, ANY_AIR, {X_ABOVE, 52}, {}, REFUSE},                  // stand / 32: out of reach
    {MOVE_STAND, MOVE_CPU1_ANTI_AIR, ANY_AIR, {X_BELOW, 11}, {}, REFUSE},                  // stand / 32: too near
    {MOVE_STAND, MOVE_CPU1_ANTI_AIR, ANY_AIR, {C17_MOD_IS, 3, 0}, {}, REFUSE},             // stand / 32: one in three
    {MOVE_STAND, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},               // stand / jump: busy
    {MOVE_STAND, MOVE_JUMP, ANY_AIR, {X_ABOVE, 80}, {}, ACCEPT},                          // stand / jump: from afar, at once
    {MOVE_STAND, MOVE_JUMP, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, REFUSE},                     // stand / jump: even c17
    {MOVE_CROUCH, MOVE_CPU1_SPECIAL, ANY_AIR, {X_ABOVE, 11}, {}, REFUSE},                 // crouch / 31: out of reach
    {MOVE_CROUCH, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 80}, {}, REFUSE},                 // crouch / dash: too far
    {MOVE_CROUCH, MOVE_DASH_FORWARD, ANY_AIR, {DASH_LATCH_SET}, {}, REFUSE},              // crouch / dash: latch
    {MOVE_CROUCH, MOVE_DASH_FORWARD, ANY_AIR, {C17_MOD_IS, 5, 0}, {}, REFUSE},            // crouch / dash: one in five
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},              // crouch / jump: busy
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {X_ABOVE, 80}, {}, REFUSE},                         // crouch / jump: too far
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, REFUSE},                    // crouch / jump: even c17
    {MOVE_DASH_FORWARD, MOVE_A, ANY_AIR, {X_ABOVE, 66}, {}, REFUSE},                      // dash in / A: not yet in reach
    {MOVE_DASH_FORWARD, MOVE_A, ANY_AIR, {C17_MOD_IS, 5, 0}, {}, DECLINE},                // dash in / A: one in five
    {MOVE_DASH_FORWARD, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 181}, {}, REFUSE},              // dash in / crouch-B: not in reach
    {MOVE_DASH_FORWARD, MOVE_CROUCH_B, ANY_AIR, {C17_MOD_IS, 3, 0}, {}, DECLINE},         // dash in / crouch-B: one in three
    {MOVE_DASH_FORWARD, MOVE_CPU1_ANTI_AIR, ANY_AIR, {X_ABOVE, 52}, {}, REFUSE},          // dash in / 32: out of reach
    {MOVE_DASH_FORWARD, MOVE_CPU1_ANTI_AIR, ANY_AIR, {X_BELOW, 11}, {}, REFUSE},          // dash in / 32: too near
    {MOVE_DASH_FORWARD, MOVE_CPU1_ANTI_AIR, ANY_AIR, {C17_MOD_IS, 3, 0}, {}, REFUSE},     // dash in / 32: one in three
    {MOVE_DASH_BACK, MOVE_DASH_FORWARD, ANY_AIR, {X_BELOW, 2}, {}, REFUSE},               // dash back / dash: still touching
    {MOVE_DASH_BACK, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 53}, {}, DECLINE},             // dash back / dash: got away
    {MOVE_DASH_BACK, MOVE_JUMP, ANY_AIR, {X_ABOVE, 110}, {}, REFUSE},                     // dash back / jump: too far
    {MOVE_DASH_BACK, MOVE_JUMP, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, REFUSE},                 // dash back / jump: even c17
    {MOVE_JUMP, MOVE_WALK_FORWARD, ANY_AIR, {CORNERED_WIDE}, {X_AT_MOST, 80}, REFUSE},    // jump / walk in: under a cornered jumper
    {MOVE_JUMP, MOVE_DASH_FORWARD, ANY_AIR, {CORNERED_WIDE}, {X_AT_MOST, 120}, REFUSE},             // jump / dash: no room to pass under
    {MOVE_JUMP, MOVE_DASH_FORWARD, ANY_AIR, {CROSSED}, {}, REFUSE},                                 // jump / dash: already passed
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_UP, {ROW_AT_MOST, 3}, {X_ABOVE, 80}, REFUSE},           // vertical jump / dash: early and far
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},                   // forward jump / dash: too far
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},                // forward jump / dash: too late
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {C17_MOD_IS, 2, 0}, {}, DECLINE},              // forward jump / dash: even c17
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_BACK, {X_BELOW, 180}, {ROW_AT_MOST, 3}, REFUSE},        // back jump / dash: near and early
    {MOVE_JUMP, MOVE_DASH_FORWARD, AIR_JUMP_BACK, {C17_MOD_IS, 2, 0}, {}, DECLINE},                 // back jump / dash: even c17
    {MOVE_JUMP, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},                // jump / jump: busy
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_UP, {CORNERED_NARROW}, {ROW_ABOVE, 3}, ACCEPT},       // vertical jump / jump: cornered and late, at once
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_UP, {}, {}, REFUSE},                                  // vertical jump / jump: otherwise never
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},                 // forward jump / jump: too far
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {X_BELOW, 80}, {}, REFUSE},                  // forward jump / jump: too near
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},              // forward jump / jump: too late
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {CROSSED}, {}, REFUSE},                      // forward jump / jump: already passed
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {C17_MOD_IS, 3, 0}, {}, DECLINE},            // forward jump / jump: one in three
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {ROW_ABOVE, 2}, {}, REFUSE},                    // back jump / jump: too late
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {X_BELOW, 70}, {}, REFUSE},                     // back jump / jump: too near
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {X_ABOVE, 80}, {}, REFUSE},                     // back jump / jump: too far
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {C17_MOD_ISNT, 7, 6}, {}, DECLINE},             // back jump / jump: one in seven passes
    {MOVE_JUMP, MOVE_CPU1_ANTI_AIR, ANY_AIR, {NOT_CROSSED}, {}, REFUSE},                  // jump / 32: only once passed...
    {MOVE_JUMP, MOVE_CPU1_ANTI_AIR, ANY_AIR, {X_AT_LEAST, 100}, {}, REFUSE},              // ...and near
    {MOVE_HIT_BUSY, MOVE_DASH_BACK, ANY_AIR, {CPU_AT_WALL}, {}, REFUSE},                  // player landing / back-dash: no room behind
    {MOVE_HIT_BUSY, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},            // player landing / jump: busy
    {MOVE_A, MOVE_STAND, ANY_AIR, {X_ABOVE, 33}, {}, REFUSE},                             // A / stand: only close by
    {MOVE_A, MOVE_CROUCH, ANY_AIR, {X_ABOVE, 33}, {}, REFUSE},                            // A / crouch: only close by
    {MOVE_A, MOVE_CROUCH, ANY_AIR, {C17_MOD_IS, 3, 0}, {}, DECLINE},                      // A / crouch: one in three
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {ROW_ABOVE, 0}, {}, REFUSE},                        // A / back-dash: too late
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {X_ABOVE, 122}, {}, REFUSE},                        // A / back-dash: out of reach anyway
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {X_AT_MOST, 33}, {}, REFUSE},                       // A / back-dash: too close to escape
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {CPU_AT_WALL}, {}, REFUSE},                         // A / back-dash: no room behind
    {MOVE_A, MOVE_DASH_BACK, ANY_AIR, {C17_MOD_IS, 5, 0}, {}, DECLINE},                   // A / back-dash: one in five
    {MOVE_A, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 133}, {}, REFUSE},                         // A / crouch-B: out of reach
    {MOVE_A, MOVE_CROUCH_B, ANY_AIR, {C17_MOD_IS, 3, 0}, {}, DECLINE},                    // A / crouch-B: one in three
    {MOVE_B, MOVE_DASH_FORWARD, ANY_AIR, {DASH_LATCH_SET}, {}, REFUSE},                   // B / dash: latch
    {MOVE_B, MOVE_DASH_FORWARD, ANY_AIR, {CORNERED_WIDE}, {X_AT_MOST, 120}, REFUSE},      // B / dash: no room to pass
    {MOVE_B, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 200}, {}, REFUSE},                     // B / dash: too far
    {MOVE_B, MOVE_DASH_FORWARD, ANY_AIR, {ROW_BELOW, 6}, {}, REFUSE},                     // B / dash: not before it ends
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {BACK_DASH_LATCH_SET}, {}, REFUSE},                 // B / back-dash: latch
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {X_ABOVE, 200}, {}, REFUSE},                        // B / back-dash: out of reach anyway
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {X_AT_MOST, 33}, {}, REFUSE},                       // B / back-dash: too close to escape
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {CPU_AT_WALL}, {}, REFUSE},                         // B / back-dash: no room behind
    {MOVE_B, MOVE_DASH_BACK, ANY_AIR, {C17_MOD_IS, 7, 0}, {}, DECLINE},                   // B / back-dash: one in seven
    {MOVE_B, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},                   // B / jump: busy
    {MOVE_B, MOVE_JUMP, ANY_AIR, {ROW_AT_LEAST, 2}, {ROW_AT_MOST, 5}, REFUSE},            // B / jump: while it swings
    {MOVE_B, MOVE_A, ANY_AIR, {X_ABOVE, 80}, {}, REFUSE},                                 // B / A: out of reach
    {MOVE_B, MOVE_A, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 5}, REFUSE},               // B / A: while it swings
    {MOVE_B, MOVE_CROUCH_B, ANY_AIR, {ROW_ABOVE, 0}, {}, REFUSE},                         // B / crouch-B: only at its start
    {MOVE_B, MOVE_CROUCH_B, ANY_AIR, {X_BELOW, 172}, {}, REFUSE},                         // B / crouch-B: too near
    {MOVE_B, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 205}, {}, REFUSE},                         // B / crouch-B: too far
    {MOVE_B, MOVE_CROUCH_B, ANY_AIR, {C17_MOD_IS, 2, 0}, {}, DECLINE},                    // B / crouch-B: even c17
    {MOVE_FORWARD_A, MOVE_CPU1_ANTI_AIR, ANY_AIR, {X_ABOVE, 52}, {}, REFUSE},             // forward A / 32: out of reach
    {MOVE_FORWARD_A, MOVE_CPU1_ANTI_AIR, ANY_AIR, {X_BELOW, 11}, {}, REFUSE},             // forward A / 32: too near
    {MOVE_FORWARD_A, MOVE_CPU1_ANTI_AIR, ANY_AIR, {C17_MOD_IS, 3, 0}, {}, REFUSE},        // forward A / 32: one in three
    {MOVE_FORWARD_A, MOVE_A, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_BELOW, 12}, REFUSE},       // forward A / A: row 0 running out
    {MOVE_FORWARD_A, MOVE_A, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 2}, REFUSE},       // forward A / A: while it swings
    {MOVE_FORWARD_A, MOVE_A, ANY_AIR, {X_ABOVE, 50}, {}, REFUSE},                         // forward A / A: out of reach
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {DASH_LATCH_SET}, {}, REFUSE},                 // forward A / dash: latch
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {CORNERED_WIDE}, {X_AT_MOST, 120}, REFUSE},    // forward A / dash: no room to pass
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 200}, {}, REFUSE},                   // forward A / dash: too far
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {ROW_EXACTLY, 0}, {COUNT_BELOW, 11}, REFUSE},  // forward A / dash: row 0 running out
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {ROW_AT_LEAST, 1}, {ROW_AT_MOST, 2}, REFUSE},  // forward A / dash: while it swings
    {MOVE_FORWARD_A, MOVE_DASH_FORWARD, ANY_AIR, {X_BELOW, 50}, {}, REFUSE},                    // forward A / dash: too near
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {CPU_LOCKED_OR_AIRBORNE}, {}, REFUSE},            // crouch-B / jump: busy
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {X_ABOVE, 157}, {}, ACCEPT},                      // crouch-B / jump: from afar, at once
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {ROW_AT_LEAST, 2}, {ROW_AT_MOST, 4}, REFUSE},     // crouch-B / jump: while it swings
    {MOVE_CROUCH_B, MOVE_CPU1_SPECIAL, ANY_AIR, {ROW_AT_LEAST, 2}, {ROW_AT_MOST, 4}, REFUSE},  // crouch-B / 31: while it swings
    {MOVE_CROUCH_B, MOVE_CPU1_SPECIAL, ANY_AIR, {X_BELOW, 11}, {}, REFUSE},                    // crouch-B / 31: too near
    {MOVE_CROUCH_B, MOVE_DASH_FORWARD, ANY_AIR, {ROW_BELOW, 5}, {}, REFUSE},              // crouch-B / dash: not before it ends
    {MOVE_CROUCH_B, MOVE_DASH_FORWARD, ANY_AIR, {X_ABOVE, 200}, {}, REFUSE},              // crouch-B / dash: too far
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, ANY_AIR, {CROSSED}, {}, REFUSE},                               // jump B / dash: already passed
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_UP, {ROW_AT_MOST, 3}, {X_ABOVE, 80}, REFUSE},         // vertical jump B / dash: early and far
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {X_ABOVE, 180}, {}, REFUSE},                 // forward jump B / dash: too far
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {ROW_AT_LEAST, 2}, {}, REFUSE},              // forward jump B / dash: too late
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_FORWARD, {C17_MOD_IS, 2, 0}, {}, DECLINE},            // forward jump B / dash: even c17
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_BACK, {X_BELOW, 180}, {ROW_AT_MOST, 3}, REFUSE},      // back jump B / dash: near and early
    {MOVE_JUMP_B, MOVE_DASH_FORWARD, AIR_JUMP_BACK, {C17_MOD_IS, 2, 0}, {}, DECLINE},               // back jump B / dash: even c17
    {MOVE_JUMP_B, MOVE_CROUCH_B, ANY_AIR, {NOT_CROSSED}, {}, REFUSE},                     // jump B / crouch-B: only once passed...
    {MOVE_JUMP_B, MOVE_CROUCH_B, ANY_AIR, {X_AT_LEAST, 112}, {}, REFUSE},                 // ...and near
    {MOVE_HIT, MOVE_DASH_FORWARD, ANY_AIR, {X_AT_MOST, 100}, {}, REFUSE},                 // player stunned / dash: already close
    {MOVE_HIT, MOVE_CPU1_ANTI_AIR, ANY_AIR, {X_ABOVE, 52}, {}, REFUSE},                   // player stunned / 32: out of reach
    {MOVE_HIT, MOVE_CPU1_ANTI_AIR, ANY_AIR, {X_BELOW, 11}, {}, REFUSE},                   // player stunned / 32: too near
    {MOVE_HIT, MOVE_CROUCH_B, ANY_AIR, {X_ABOVE, 110}, {}, REFUSE},                       // player stunned / crouch-B: out of reach
    {MOVE_HIT_PROJECTILE, MOVE_DASH_FORWARD, ANY_AIR, {}, {}, REFUSE},                    // projectile hit / dash: never
    {MOVE_HIT_PROJECTILE, MOVE_A, ANY_AIR, {}, {}, REFUSE},                               // projectile hit / A: never
    {MOVE_HIT_PROJECTILE, MOVE_CPU1_ANTI_AIR, ANY_AIR, {}, {}, REFUSE},                   // projectile hit / 32: never
};

const DeciderEffect kEffects[] = {
    // player move, candidate, player's air state, when, the jump's kind
    {MOVE_STAND, MOVE_JUMP, ANY_AIR, {X_ABOVE, 80}, AIR_JUMP_FORWARD},      // in over a standing player from afar...
    {MOVE_STAND, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                      // ...or in place when near
    {MOVE_CROUCH, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                     // over a crouching player
    {MOVE_DASH_BACK, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_FORWARD},             // after a retreating player
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_UP, {}, AIR_JUMP_FORWARD},              // over a cornered vertical jump
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_FORWARD, {}, AIR_JUMP_UP},              // meet a forward jump in place
    {MOVE_JUMP, MOVE_JUMP, AIR_JUMP_BACK, {}, AIR_JUMP_FORWARD},            // follow a back jump
    {MOVE_HIT_BUSY, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_FORWARD},              // onto a landing player
    {MOVE_B, MOVE_JUMP, ANY_AIR, {X_ABOVE, 80}, AIR_JUMP_FORWARD},          // over the player's B from afar...
    {MOVE_B, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                          // ...or in place when near
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {X_ABOVE, 120}, AIR_JUMP_FORWARD},  // over a crouching B from afar...
    {MOVE_CROUCH_B, MOVE_JUMP, ANY_AIR, {}, AIR_JUMP_UP},                   // ...or in place
};

}  // namespace

const DeciderTable gCpu1Decider = {
    kRules, int(sizeof kRules / sizeof kRules[0]),
    kEffects, int(sizeof kEffects / sizeof kEffects[0]),
};

// The window on the CPU's jump row for its chained jump B, by the player's move.
const Cpu1AirWindow gCpu1AirAttackWindow[CPU1_AIR_WINDOW_MOVES] = {
    {3, 4, 6, -1},   // 0 stand: rows 3-4 with 6 frames still to run
    {3, 4, 6, -1},   // 1 crouch
    {3, 4, 6, -1},   // 2 walk forward
    {3, 4, 6, -1},   // 3 walk back
    {3, 4, 6, -1},   // 4 dash forward
    {3, 4, 6, -1},   // 5 dash back
    {2, 99, 0, -1},  // 6 jump: from row 2 to the end
    {1, 0, 0, -1},   // 7 hit while busy: none
    {1, 0, 0, -1},   // 8 hit in the air: none
    {3, 4, 6, -1},   // 9 A
    {3, 4, 6, -1},   // 10 B
    {1, 0, 0, -1},   // 11 forward A: none
    {3, 4, 6, -1},   // 12 crouching B
    {1, 0, 0, -1},   // 13 jump A: none
    {2, 4, 0, -1},   // 14 jump B
    {2, 99, 0, -1},  // 15 clean-hit reaction: from row 2 to the end
    {1, 0, 0, -1},   // 16 low hit: none
    {3, 4, 6, 1},    // 17 special: only against its variant 1
    {1, 0, 0, -1},   // 18 knock-down: none
    {1, 0, 0, -1},   // 19 second knock-down: none
    {3, 99, 0, -1},  // 20 projectile hit: from row 3 to the end
};
