// The rule tables that the characters' deciders read: rows of tests on the
// fight's state, each refusing or accepting a candidate move against the
// player's move, and the jump kinds that an acceptance writes.
#pragma once

#include <cstdint>

// One test on the fight's state, read when a candidate is judged.
enum RuleTestKind : int32_t {
    TEST_NONE = 0,  // holds always: an empty test, or "always refused"
    X_ABOVE,        // spacing > n
    X_AT_LEAST,     // spacing >= n
    X_BELOW,        // spacing < n
    X_AT_MOST,      // spacing <= n
    X_EXACTLY,      // spacing == n
    ROW_ABOVE,      // F_num1 > n: the player's row of its move
    ROW_AT_LEAST,
    ROW_BELOW,
    ROW_AT_MOST,
    ROW_EXACTLY,
    COUNT_BELOW,    // F_count1 < n: frames left on that row
    COUNT_AT_MOST,
    COUNT_AT_LEAST,
    C17_MOD_IS,     // gCycle17 mod n == k
    C17_MOD_ISNT,   // gCycle17 mod n != k
    CPU_LOCKED_OR_AIRBORNE,
    DASH_LATCH_SET,       // gCpuDashFwdLatch
    DASH_LATCH_CLEAR,
    BACK_DASH_LATCH_SET,  // gCpuDashBackLatch
    BACK_DASH_LATCH_CLEAR,
    CORNERED_WIDE,
    NOT_CORNERED_WIDE,
    CORNERED_NARROW,
    NOT_CORNERED_NARROW,
    CROSSED,
    NOT_CROSSED,
    CPU_AT_WALL,
    ROOM_BELOW,     // the CPU's room to back off (its back edge's gap to its wall plus the spacing) < n
};

struct RuleTest {
    int32_t kind = TEST_NONE;  // RuleTestKind
    double n = 0.0;
    int32_t k = 0;  // the remainder of the C17 tests
};

enum RuleVerdict : int32_t {
    VERDICT_REFUSE = 0,
    VERDICT_DECLINE = 1,  // refused on a roll: also sets gAiDeclined
    VERDICT_ACCEPT = 2,   // accepted at once, the later rules unread
};

// Which of the player's air states a rule applies to.
constexpr int32_t ANY_AIR = 0;

// A rule of a decider: when the player is in `playerMove` (and `playerAir`),
// candidate `candidate` gets `verdict` if both tests hold. A cell's rules are
// read in table order and the first that holds decides; a candidate that no
// rule decides is accepted.
struct DeciderRule {
    int32_t playerMove;
    int32_t candidate;
    int32_t playerAir;  // ANY_AIR or one AirState
    RuleTest test;
    RuleTest also;  // TEST_NONE for a single test
    int32_t verdict;
};

// What an accepted candidate writes: the first effect of its cell whose
// test holds sets Cpu.airState (the kind of an accepted jump).
struct DeciderEffect {
    int32_t playerMove;
    int32_t candidate;
    int32_t playerAir;
    RuleTest test;
    int32_t airState;
};

struct DeciderTable {
    const DeciderRule* rules;
    int ruleCount;
    const DeciderEffect* effects;
    int effectCount;
};

// Judges `candidate` against `playerMove` by the table, the spacing taken
// once at entry; writes only gAiDeclined (on VERDICT_DECLINE) and
// Cpu.airState (on acceptance, by the effects).
bool judgeCandidate(const DeciderTable& table, int playerMove, int candidate);
