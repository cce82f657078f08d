/*
 * Decides whether the CPU may use a candidate move by scanning two tables in order. The rules come
 * first: rows for other moves or air states are passed over, and the first remaining row whose two
 * tests both hold settles the verdict. Only an acceptance reaches the effects, which may then
 * write a jump kind. The spacing is handed down to the tests, so every row of one judgement sees
 * the same value.
 */
#include "opponent/rule_tables.h"

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/motion.h"
#include "battle/scroll.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"

namespace {

// How far the CPU can back off: its back edge's gap to its wall limit plus
// the spacing, in whole pixels.
int cpuRoomBehind(double x)
{
    // Each double loses its fraction before the sum: cy_X 100.7 and x 20.9 add 120 together, not
    // 121.
    if (Cpu.lr_Nu == 0) return int(Cpu.cy_X) + gScrollX + gCpuWallMargin - int(STAGE_LEFT_MARGIN) + int(x);
    return int(CPU_WALL_SPAN) - gScrollX + gCpuWallMargin - int(Cpu.cy_X) + int(x);
}

bool holds(const RuleTest& test, double x)
{
    switch (test.kind) {
    case TEST_NONE: return true;
    case X_ABOVE: return x > test.n;
    case X_AT_LEAST: return x >= test.n;
    case X_BELOW: return x < test.n;
    case X_AT_MOST: return x <= test.n;
    case X_EXACTLY: return x == test.n;
    case ROW_ABOVE: return F_num1 > test.n;
    case ROW_AT_LEAST: return F_num1 >= test.n;
    case ROW_BELOW: return F_num1 < test.n;
    case ROW_AT_MOST: return F_num1 <= test.n;
    case ROW_EXACTLY: return F_num1 == test.n;
    case COUNT_BELOW: return F_count1 < test.n;
    case COUNT_AT_MOST: return F_count1 <= test.n;
    case COUNT_AT_LEAST: return F_count1 >= test.n;
    case C17_MOD_IS:
    case C17_MOD_ISNT: {
        // n is cut to a whole number, so 0.5 becomes 0 and has to be stopped before the % below.
        // With n 3 and k 0 the remainder matches at 3, 6, 9, 12 and 15, five of the counter's 17
        // values.
        int modulus = int(test.n);
        if (modulus <= 0) return false;  // a bad row never decides
        bool is = gCycle17 % modulus == test.k;
        return test.kind == C17_MOD_IS ? is : !is;
    }
    case CPU_LOCKED_OR_AIRBORNE: return Cpu.moveLocked || Cpu.airborne;
    case DASH_LATCH_SET: return gCpuDashFwdLatch != 0;
    case DASH_LATCH_CLEAR: return gCpuDashFwdLatch == 0;
    case BACK_DASH_LATCH_SET: return gCpuDashBackLatch != 0;
    case BACK_DASH_LATCH_CLEAR: return gCpuDashBackLatch == 0;
    case CORNERED_WIDE: return playerCorneredWide();
    case NOT_CORNERED_WIDE: return !playerCorneredWide();
    case CORNERED_NARROW: return playerCorneredNarrow();
    case NOT_CORNERED_NARROW: return !playerCorneredNarrow();
    case CROSSED: return fightersCrossed();
    case NOT_CROSSED: return !fightersCrossed();
    case CPU_AT_WALL: return cpuBackAtWall();
    case ROOM_BELOW: return cpuRoomBehind(x) < test.n;
    default: return false;
    }
}

bool inCell(int32_t ruleMove, int32_t ruleCandidate, int32_t ruleAir, int playerMove, int candidate)
{
    if (ruleMove != playerMove || ruleCandidate != candidate) return false;
    return ruleAir == ANY_AIR || ruleAir == Pyer.airState;
}

}  // namespace

bool judgeCandidate(const DeciderTable& table, int playerMove, int candidate)
{
    double x = cpuSpacing();
    for (int i = 0; i < table.ruleCount; ++i) {
        const DeciderRule& rule = table.rules[i];
        if (!inCell(rule.playerMove, rule.candidate, rule.playerAir, playerMove, candidate)) continue;
        if (!holds(rule.test, x) || !holds(rule.also, x)) continue;
        // Leaves only the loop: the effects below still run, just as when no rule held.
        if (rule.verdict == VERDICT_ACCEPT) break;
        // Stays set after the return; applyDeclinedRule later turns it into busy 1 and clears it.
        if (rule.verdict == VERDICT_DECLINE) gAiDeclined = 1;
        return false;
    }
    for (int i = 0; i < table.effectCount; ++i) {
        const DeciderEffect& effect = table.effects[i];
        if (!inCell(effect.playerMove, effect.candidate, effect.playerAir, playerMove, candidate)) continue;
        if (!holds(effect.test, x)) continue;
        // When no effect matches, the old kind stays, and commitCpuMove starts a jump with
        // whatever it finds there.
        Cpu.airState = effect.airState;
        break;
    }
    return true;
}
