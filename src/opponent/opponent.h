// The computer opponent: the CPU fighter's decisions, once per battle frame.
// It never moves the fighter: it writes the CPU's move request, starts its
// jumps, sets the CPU's dash latches and keeps its own bookkeeping; the battle
// update carries the request out. This header is what every CPU character
// shares: the bookkeeping, the predicates, the ways of asking, committing,
// standing and giving up, and the gate between initiative and close range.
#pragma once

#include <cstdint>

extern uint8_t gCpuAiOn;            // the opponent runs
extern uint8_t gCpuAiNoInitiative;  // it only reacts: no initiative, no close range

// Bookkeeping; the bout reset leaves all of it alone.
extern uint8_t gAiBusy;           // a reaction is committed for the player's current move
extern int32_t gAiChoice;         // the move that reaction committed (0 none)
extern int32_t gAiSeenPlayerMove; // the player move the opponent last armed itself for
extern int32_t gAiTimer;          // frames counted by the release timers
extern int32_t gAiPlan;           // as a rule the last committed move
extern uint8_t gAiDeclined;       // the decider refused on a roll (or a marked spacing limit)

// Written for a field that a commit or a stand leaves as it is.
constexpr int32_t AI_KEEP = -1;

enum CommitLock : int32_t {
    UNLOCKED = 0,
    LOCKED = 1,
};

// How a chain gives up after its last refusal.
enum GiveUpRule : int32_t {
    GIVE_UP_BUSY_0 = 0,    // armed again next frame
    GIVE_UP_BUSY_KEPT = 1,
    GIVE_UP_DECLINED = 2,  // still for the rest of the player move after a refusal on a roll
};

// A character's decider: is candidate move M sensible now against player move P?
using CpuDecider = bool (*)(int playerMove, int candidateMove);

// The opponent's frame: character 0, 1 or 2; any other value does nothing.
void runCpuAi(int cpuCharacter);

// Each character's frame and the close range that the gate runs for it.
void reactCpu0();
void reactCpu1();
void reactCpu2();
void cpu0CloseRange();
void cpu1CloseRange();
void cpu2CloseRange();

// The first step of every character's frame: a new player move re-arms the
// reactions (busy, choice and timer cleared; the plan survives).
void rearmCpuAi();

// The gate of the initiative routines: false while the player attacks with
// forward A or crouching B, while either is in the air or the CPU is locked;
// while the fighters touch (spacing 1.0 or less) it runs the character's
// close range and is false too.
bool isCpuFreeToAct();

// The spacing between the fighters' fronts, read afresh at every call.
double cpuSpacing();
// Neither locked nor airborne, and no reaction holding it.
bool isCpuFree();
// Both face the same way: one has passed the other.
bool fightersCrossed();
// The player's back is at a stage end with the camera at its limit.
bool playerCorneredWide();
bool playerCorneredNarrow();
// The CPU's back is within 85 pixels of its wall.
bool cpuBackAtWall();

// Preset ask: gMv2 = move first, then the decider with gMv1.
bool askCpuMove(CpuDecider accepts, int move);
// Plain ask: the decider alone, gMv2 as it was.
bool thenCpuMove(CpuDecider accepts, int move);

// Commits `move`: Cpu.move = gMv2 = move, locked or not, and busy, choice
// and plan (AI_KEEP leaves one as it is). A dash sets its latch. A jump (6)
// is started with the kind already in Cpu.airState.
void commitCpuMove(int move, int lock, int busy, int choice, int plan);
// The CPU stands: move 0 unlocked on the ground, choice 0, the given busy
// and plan (AI_KEEP leaves one as it is).
void standCpu(int busy, int plan = 0);
// A refusal on a roll holds the CPU (busy 1, the flag spent); any other
// refusal leaves it armed (busy 0).
void applyDeclinedRule();
// A chain's give-up: a stand with the rule's busy.
void giveUpCpu(int rule);
// Counts gAiTimer while `counting`; past `limit` the reaction is armed again.
void runReleaseTimer(bool counting, int limit);

// The jump B chained onto the CPU's own jump: the CPU airborne and unlocked
// with no air move used yet (the character adds its window on the jump row).
bool cpuCanAttackInAir();
void attackCpuInAir();

// The window on the CPU's jump row (F_num2) in which it chains its jump B,
// one per player move from 0 on; moves past the table have none.
struct AirAttackWindow {
    int32_t first, last;     // first > last: no window
    int32_t specialVariant;  // the player's special must be this variant; -1 any
};
// F_num2 lies in the window for gMv1.
bool inAirAttackWindow(const AirAttackWindow* windows, int count);
