// Hit reactions: the reaction ladders of the player and the CPU over the
// cycle-counter rolls, the hit windows, and what each reaction does with its
// attack record (stun, knock-back, damage, points, the coin pay-out).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_boxes.h"
#include "battle/hit_reactions.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/projectile.h"
#include "battle/scroll.h"
#include "platform/cycle_counters.h"

namespace {

// KEEP is the default in the ladder cases, so a case that says nothing about the window still
// checks that the hit left the flag and the timer alone. A knock-down falls under it too: it
// neither opens the window nor shuts one that is already open.
enum Window { KEEP, OPEN, CLOSED };     // the victim's hit window after the hit
// ZOOM_ANY leaves the flag unchecked, for the one case where the outcome is not pinned down.
enum Zoom { ZOOM_IDLE, ZOOM_ARMED, ZOOM_ANY };

// Its exact value does not matter as long as it differs from GROUND_LINE, since the ladders are
// tested only with a fighter on the line or off it.
constexpr double ABOVE_GROUND = 300.0;  // a y off the ground line
// Has to differ from HIT_WINDOW_FRAMES, or a window that was restarted could not be told from one
// that was left running.
constexpr int OLD_TIMER = 50;           // an open window's timer before the hit

// Compares a victim's window flag and timer with the wanted outcome. wasOpen is the state the test
// set before the hit, which KEEP needs in order to know the old values: 1 and OLD_TIMER if open, 0
// and 0 if closed.
void expectWindow(Window want, uint8_t recent, int timer, bool wasOpen)
{
    switch (want) {
    case KEEP:
        EXPECT_EQ(recent, wasOpen ? 1 : 0);
        EXPECT_EQ(timer, wasOpen ? OLD_TIMER : 0);
        break;
    // A hit on a window that is already open restarts it. In window_open_rolls_t9_low the timer
    // goes in at 50 and has to come out at HIT_WINDOW_FRAMES.
    case OPEN:
        EXPECT_EQ(recent, 1);
        EXPECT_EQ(timer, HIT_WINDOW_FRAMES);
        break;
    // Only the flag is compared; the timer of a closed window is left open to either value.
    case CLOSED: EXPECT_EQ(recent, 0); break;
    }
}

// gZoomIdle is inverted with respect to the wanted state: 1 while nothing is armed, 0 once a
// knock-down has armed the zoom. The ladder tests do not write it themselves, so ZOOM_IDLE relies
// on it being 1 when a test begins.
void expectZoom(Zoom want)
{
    if (want == ZOOM_IDLE) {
        EXPECT_EQ(gZoomIdle, 1);
    }
    if (want == ZOOM_ARMED) {
        EXPECT_EQ(gZoomIdle, 0);
    }
}

// ---- The player's ladder ----------------------------------------------------------

struct PlayerLadderCase {
    const char* name;
    int mv1 = MOVE_STAND;
    // Matters for MOVE_FORWARD_A: on row 0 the player can still be hit like an idle one, on row 1
    // he counts as busy.
    int row = 0;  // F_num1
    bool airborne = false;
    // Separate from airborne because the two can disagree. A fighter still flagged airborne whose
    // y is back on the line gets MOVE_HIT_BUSY, not MOVE_HIT_AIR.
    bool onGroundLine = true;
    int mv2 = MOVE_A;
    bool cpuAirborne = false;
    int kind = ATTACK_NORMAL;  // of the CPU's current frame row
    bool windowOpen = false;
    // Raw counter values, not finished rolls. t2 decides while the window is closed and t9 while
    // it is open, and the cases often give the unused one the opposite answer so that reading the
    // wrong counter fails.
    int t2 = 0, t9 = 0;
    bool itemB = false;
    bool projectile1 = false, projectile2 = false;
    // Sets both the connected flag and the fresh-hit flag, meaning a melee blow landed along with
    // the projectile. The reaction then comes from the ordinary roll instead of
    // MOVE_HIT_PROJECTILE.
    bool connected = false;
    int reaction = MOVE_STAND;
    Window window = KEEP;
    // False by default, so a case that starts with the item and leaves this out expects the item
    // to be spent.
    bool itemBAfter = false;
    Zoom zoom = ZOOM_IDLE;
};

class HitReactionsPlayerLadder : public ::testing::TestWithParam<PlayerLadderCase> {};
// Found by GoogleTest through the argument's namespace, so a failing case is printed by its name
// rather than as a dump of the struct's bytes.
void PrintTo(const PlayerLadderCase& c, std::ostream* os) { *os << c.name; }


// Sets up a complete frame state from the case, marks only the player as hit and runs
// applyHitReactions once. Besides the reaction it checks the side effects: the lock, the cleared
// mark, the window, the item and the zoom, and that the unmarked CPU is untouched.
TEST_P(HitReactionsPlayerLadder, ChoosesTheReaction)
{
    const PlayerLadderCase& c = GetParam();
    // A local row stands in the CPU's current frame so that the case can choose the attack kind,
    // the fourth value. The pointer is valid only for this test, as the row lives on its stack.
    FrameRow cpuRow{24, 5, 0, c.kind, 1, END_NEXT, 0};
    gCpuFrameRow = &cpuRow;
    Grand_Line = GROUND_LINE;
    // The move is held twice, in the global and in the fighter, and the two have to agree before
    // the call. Both are checked afterwards for the same reason.
    gMv1 = Pyer.move = c.mv1;
    F_num1 = c.row;
    Pyer.airborne = c.airborne;
    Pyer.cy_Y = c.onGroundLine ? GROUND_LINE : ABOVE_GROUND;
    gMv2 = Cpu.move = c.mv2;
    Cpu.airborne = c.cpuAirborne;
    Cpu.cy_Y = c.cpuAirborne ? ABOVE_GROUND : GROUND_LINE;
    gPlayerHitRecent = c.windowOpen;
    gPlayerHitTimer = c.windowOpen ? OLD_TIMER : 0;
    gCycleTable[2] = c.t2;
    gCycleTable[9] = c.t9;
    gItemBHeld = c.itemB;
    gProjectileHit1 = c.projectile1;
    gProjectileHit2 = c.projectile2;
    gCpuAttackConnected = c.connected;
    gFreshCpuHit = c.connected;
    gCpuEffectActive = 1;
    // Index 1 of the view holds the CPU's attack record and index 0 the player's, while the hit
    // marks are indexed by victim. A hit on the player therefore pairs attack[1] with hitMark[0].
    gView.attack[1] = &gCpu0Attacks[CPU0_ATTACK_A];
    gView.hitMark[0] = HIT_MARK;

    applyHitReactions(Pyer, Cpu, gView);

    EXPECT_EQ(gMv1, c.reaction);
    EXPECT_EQ(Pyer.move, c.reaction);
    // Holds even where the move does not change: in air_pushed_by_a_downed_cpu the player stays in
    // MOVE_JUMP_A but is still locked.
    EXPECT_EQ(Pyer.moveLocked, 1);
    EXPECT_EQ(gView.hitMark[0], 0);
    expectWindow(c.window, gPlayerHitRecent, gPlayerHitTimer, c.windowOpen);
    EXPECT_EQ(gItemBHeld, c.itemBAfter ? 1 : 0);
    expectZoom(c.zoom);
    // hitMark[1] is not set here, so any change of the CPU's move would mean that the player's hit
    // leaked to the other side.
    EXPECT_EQ(gMv2, c.mv2) << "the CPU was not hit";
    EXPECT_EQ(Cpu.moveLocked, 0);
}

// The closed-window roll is t2 modulo 10, with 5 and up a knock-down: 14 becomes 4 and gives
// MOVE_HIT, 19 becomes 9 and gives MOVE_KNOCKDOWN. A CPU in the air skips the roll, so even 9
// gives MOVE_HIT. Item B makes a grounded hit a knock-down whatever the roll, but is kept when the
// CPU is in the air. A low attack comes before both roll and projectile: walk_forward_low with t2
// = 9 still gives MOVE_HIT_LOW. The names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitReactionsPlayerLadder,
    ::testing::Values(
        PlayerLadderCase{.name = "air_back_on_the_ground_line", .mv1 = MOVE_JUMP, .airborne = true, .reaction = MOVE_HIT_BUSY},
        PlayerLadderCase{.name = "air_already_hit", .mv1 = MOVE_HIT_BUSY, .airborne = true, .onGroundLine = false, .reaction = MOVE_HIT_BUSY},
        PlayerLadderCase{.name = "air_above_ground", .mv1 = MOVE_JUMP_A, .airborne = true, .onGroundLine = false, .mv2 = MOVE_B, .reaction = MOVE_HIT_AIR},
        PlayerLadderCase{.name = "air_pushed_by_a_downed_cpu", .mv1 = MOVE_JUMP_A, .airborne = true, .onGroundLine = false, .mv2 = MOVE_KNOCKDOWN, .reaction = MOVE_JUMP_A},
        PlayerLadderCase{.name = "idle_cpu_in_the_air", .cpuAirborne = true, .t2 = 9, .reaction = MOVE_HIT, .window = OPEN},
        PlayerLadderCase{.name = "idle_roll_4", .t2 = 4, .t9 = 9, .reaction = MOVE_HIT, .window = OPEN},
        PlayerLadderCase{.name = "idle_roll_5", .t2 = 5, .t9 = 0, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        PlayerLadderCase{.name = "idle_roll_14_is_4", .t2 = 14, .reaction = MOVE_HIT, .window = OPEN},
        PlayerLadderCase{.name = "idle_roll_19_is_9", .t2 = 19, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        PlayerLadderCase{.name = "window_open_rolls_t9_high", .windowOpen = true, .t2 = 0, .t9 = 7, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        PlayerLadderCase{.name = "window_open_rolls_t9_low", .windowOpen = true, .t2 = 9, .t9 = 3, .reaction = MOVE_HIT, .window = OPEN},
        PlayerLadderCase{.name = "item_b_turns_a_clean_hit_into_a_knockdown", .t2 = 0, .itemB = true, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        PlayerLadderCase{.name = "item_b_spent_on_a_high_roll", .t2 = 9, .itemB = true, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        PlayerLadderCase{.name = "item_b_kept_when_the_cpu_is_in_the_air", .cpuAirborne = true, .itemB = true, .reaction = MOVE_HIT, .window = OPEN, .itemBAfter = true},
        PlayerLadderCase{.name = "walk_forward_low", .mv1 = MOVE_WALK_FORWARD, .kind = ATTACK_LOW, .t2 = 9, .reaction = MOVE_HIT_LOW},
        PlayerLadderCase{.name = "walk_back_projectile", .mv1 = MOVE_WALK_BACK, .t2 = 0, .projectile1 = true, .reaction = MOVE_HIT_PROJECTILE, .window = OPEN},
        PlayerLadderCase{.name = "projectile_box2_spends_item_b", .t2 = 0, .itemB = true, .projectile2 = true, .reaction = MOVE_HIT_PROJECTILE, .zoom = ZOOM_ANY},
        PlayerLadderCase{.name = "projectile_after_a_melee_blow", .t2 = 0, .projectile1 = true, .connected = true, .reaction = MOVE_HIT, .window = OPEN},
        PlayerLadderCase{.name = "projectile_after_a_melee_blow_high_roll", .t2 = 8, .projectile2 = true, .connected = true, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        PlayerLadderCase{.name = "projectile_and_low_blow", .kind = ATTACK_LOW, .projectile1 = true, .reaction = MOVE_HIT_LOW},
        PlayerLadderCase{.name = "already_hit_by_the_projectile", .mv1 = MOVE_HIT_PROJECTILE, .t2 = 9, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        PlayerLadderCase{.name = "forward_a_wind_up_closes_the_window", .mv1 = MOVE_FORWARD_A, .windowOpen = true, .t9 = 9, .reaction = MOVE_HIT, .window = CLOSED},
        PlayerLadderCase{.name = "forward_a_wind_up_low", .mv1 = MOVE_FORWARD_A, .kind = ATTACK_LOW, .reaction = MOVE_HIT_LOW},
        PlayerLadderCase{.name = "forward_a_later_row", .mv1 = MOVE_FORWARD_A, .row = 1, .reaction = MOVE_HIT_BUSY},
        PlayerLadderCase{.name = "busy_b", .mv1 = MOVE_B, .t2 = 9, .reaction = MOVE_HIT_BUSY},
        PlayerLadderCase{.name = "busy_pushed_by_a_downed_cpu", .mv1 = MOVE_B, .mv2 = MOVE_KNOCKDOWN, .reaction = MOVE_HIT, .window = OPEN},
        PlayerLadderCase{.name = "crouch_is_busy", .mv1 = MOVE_CROUCH, .kind = ATTACK_LOW, .reaction = MOVE_HIT_BUSY},
        PlayerLadderCase{.name = "hit_low_again", .mv1 = MOVE_HIT_LOW, .reaction = MOVE_HIT_BUSY},
        PlayerLadderCase{.name = "special", .mv1 = MOVE_SPECIAL, .windowOpen = true, .reaction = MOVE_HIT_BUSY}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The CPU's ladder -------------------------------------------------------------

struct CpuLadderCase {
    const char* name;
    int character = 1;
    int mv2 = MOVE_STAND;
    bool airborne = false;
    bool onGroundLine = true;
    // MOVE_KNOCKDOWN here stands for a player who is down himself: an airborne CPU then keeps its
    // move, a busy one takes a clean MOVE_HIT, and an idle one is spared the knock-down.
    int mv1 = MOVE_B;  // the player's move after its own reaction
    bool playerAirborne = false;
    int kind = ATTACK_NORMAL;  // of the player's current frame row
    bool windowOpen = false;
    // Which counter counts depends on the character and the window: t1 for character 0 against
    // MOVE_A, t3 (closed) or t8 (open) for character 1, t5 (closed) or t6 (open) for character 2.
    int t1 = 0, t3 = 0, t5 = 0, t6 = 0, t8 = 0;
    int reaction = MOVE_STAND;
    Window window = KEEP;
    Zoom zoom = ZOOM_IDLE;
};

class HitReactionsCpuLadder : public ::testing::TestWithParam<CpuLadderCase> {};
void PrintTo(const CpuLadderCase& c, std::ostream* os) { *os << c.name; }


// Mirror of the player's test: only the CPU is marked, so the player's move stays what the case
// set and can be used directly as the state the decision looks at.
TEST_P(HitReactionsCpuLadder, ChoosesTheReaction)
{
    const CpuLadderCase& c = GetParam();
    FrameRow playerRow{25, 5, 0, c.kind, 1, END_NEXT, 0};
    gPlayerFrameRow = &playerRow;
    Grand_Line = GROUND_LINE;
    gCpuCharacter = c.character;
    // The loaded character and the fighter's own number are set alike here, so this test does not
    // show which of them is read. HitReactionsRows has the case where they differ.
    Cpu.cy_Nu = c.character;
    gMv2 = Cpu.move = c.mv2;
    Cpu.airborne = c.airborne;
    Cpu.cy_Y = c.onGroundLine ? GROUND_LINE : ABOVE_GROUND;
    gMv1 = Pyer.move = c.mv1;
    Pyer.airborne = c.playerAirborne;
    Pyer.cy_Y = c.playerAirborne ? ABOVE_GROUND : GROUND_LINE;
    gCpuHitRecent = c.windowOpen;
    gCpuHitTimer = c.windowOpen ? OLD_TIMER : 0;
    gCycleTable[1] = c.t1;
    gCycleTable[3] = c.t3;
    gCycleTable[5] = c.t5;
    gCycleTable[6] = c.t6;
    gCycleTable[8] = c.t8;
    gView.attack[0] = &gPlayerAttacks[PLAYER_ATTACK_B];
    gView.hitMark[1] = HIT_MARK;

    applyHitReactions(Pyer, Cpu, gView);

    EXPECT_EQ(gMv2, c.reaction);
    EXPECT_EQ(Cpu.move, c.reaction);
    EXPECT_EQ(Cpu.moveLocked, 1);
    EXPECT_EQ(gView.hitMark[1], 0);
    // The CPU has a window flag and timer of its own, so a hit on it must be judged by these and
    // not by the player's pair.
    expectWindow(c.window, gCpuHitRecent, gCpuHitTimer, c.windowOpen);
    expectZoom(c.zoom);
    EXPECT_EQ(gMv1, c.mv1) << "the player was not hit";
    EXPECT_EQ(Pyer.moveLocked, 0);
}

// The raw counters are folded before they are compared. For character 1 with the window closed the
// roll is t3 modulo 5 and 2 or more knocks down: 6 becomes 1 and gives MOVE_HIT, 7 and 12 become 2
// and knock down. Character 2 uses t5 modulo 3 with 1 or more: 3 becomes 0, a clean hit. With the
// window open the first knock-down is at t8 = 3 or t6 = 4. A player who is in the special, down or
// in the air turns such a roll into MOVE_HIT. For character 0, t1 = 4 gives the short counter, 5
// and 7 the long one.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitReactionsCpuLadder,
    ::testing::Values(
        CpuLadderCase{.name = "air_back_on_the_ground_line", .mv2 = MOVE_JUMP, .airborne = true, .reaction = MOVE_HIT_BUSY},
        CpuLadderCase{.name = "air_already_hit", .mv2 = MOVE_HIT_BUSY, .airborne = true, .onGroundLine = false, .reaction = MOVE_HIT_BUSY},
        CpuLadderCase{.name = "air_above_ground", .mv2 = MOVE_JUMP_B, .airborne = true, .onGroundLine = false, .reaction = MOVE_HIT_AIR},
        CpuLadderCase{.name = "air_pushed_by_a_downed_player", .mv2 = MOVE_JUMP_B, .airborne = true, .onGroundLine = false, .mv1 = MOVE_KNOCKDOWN, .reaction = MOVE_JUMP_B},
        CpuLadderCase{.name = "c0_a_roll_0", .character = 0, .mv1 = MOVE_A, .t1 = 4, .t3 = 9, .reaction = MOVE_CPU0_HIT_A_SHORT},
        CpuLadderCase{.name = "c0_a_roll_1", .character = 0, .mv1 = MOVE_A, .t1 = 5, .reaction = MOVE_CPU0_HIT_A_LONG},
        CpuLadderCase{.name = "c0_a_roll_3", .character = 0, .mv1 = MOVE_A, .t1 = 7, .reaction = MOVE_CPU0_HIT_A_LONG},
        CpuLadderCase{.name = "c0_never_knocked_down", .character = 0, .mv2 = MOVE_WALK_BACK, .windowOpen = true, .t3 = 9, .t5 = 2, .t6 = 4, .t8 = 4, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "c1_special", .mv1 = MOVE_SPECIAL, .t3 = 4, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "c1_closed_roll_1", .t3 = 6, .t8 = 4, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "c1_closed_roll_2", .t3 = 7, .t8 = 0, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        CpuLadderCase{.name = "c1_closed_roll_2_player_down", .mv1 = MOVE_KNOCKDOWN, .t3 = 7, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "c1_closed_roll_4_player_in_the_air", .mv1 = MOVE_JUMP_A, .playerAirborne = true, .t3 = 4, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "c1_open_roll_2", .windowOpen = true, .t3 = 9, .t8 = 2, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "c1_open_roll_3", .windowOpen = true, .t3 = 0, .t8 = 3, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        CpuLadderCase{.name = "c1_walking", .mv2 = MOVE_WALK_FORWARD, .t3 = 12, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        CpuLadderCase{.name = "c2_special", .character = 2, .mv1 = MOVE_SPECIAL, .t5 = 2, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "c2_closed_roll_0", .character = 2, .t5 = 3, .t6 = 4, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "c2_closed_roll_1", .character = 2, .t5 = 1, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        CpuLadderCase{.name = "c2_closed_roll_2_player_down", .character = 2, .mv1 = MOVE_KNOCKDOWN, .t5 = 2, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "c2_open_roll_3", .character = 2, .windowOpen = true, .t5 = 1, .t6 = 3, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "c2_open_roll_4", .character = 2, .windowOpen = true, .t5 = 0, .t6 = 4, .reaction = MOVE_KNOCKDOWN, .zoom = ZOOM_ARMED},
        CpuLadderCase{.name = "c2_open_roll_4_player_in_the_air", .character = 2, .mv1 = MOVE_JUMP_B, .playerAirborne = true, .windowOpen = true, .t6 = 9, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "idle_low", .mv2 = MOVE_WALK_BACK, .kind = ATTACK_LOW, .t3 = 9, .reaction = MOVE_HIT_LOW},
        CpuLadderCase{.name = "idle_rush", .character = 2, .mv1 = MOVE_SPECIAL, .kind = ATTACK_RUSH, .reaction = MOVE_HIT_BUSY},
        CpuLadderCase{.name = "idle_rush_c0", .character = 0, .mv2 = MOVE_WALK_FORWARD, .kind = ATTACK_RUSH, .reaction = MOVE_HIT_BUSY},
        CpuLadderCase{.name = "busy_b", .mv2 = MOVE_B, .t3 = 0, .reaction = MOVE_HIT_BUSY},
        CpuLadderCase{.name = "busy_pushed_by_a_downed_player", .character = 2, .mv2 = MOVE_CROUCH_B, .mv1 = MOVE_KNOCKDOWN, .reaction = MOVE_HIT, .window = OPEN},
        CpuLadderCase{.name = "crouch_is_busy", .character = 0, .mv2 = MOVE_CROUCH, .kind = ATTACK_LOW, .reaction = MOVE_HIT_BUSY},
        CpuLadderCase{.name = "hit_low_again", .character = 0, .mv2 = MOVE_HIT_LOW, .reaction = MOVE_HIT_BUSY},
        CpuLadderCase{.name = "c0_long_counter_is_busy", .character = 0, .mv2 = MOVE_CPU0_HIT_A_LONG, .mv1 = MOVE_A, .reaction = MOVE_HIT_BUSY}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What a reaction does with its record: the player ------------------------------

struct PlayerLoadCase {
    const char* name;
    int reaction;
    const AttackData* record;
    bool fresh = false, projectile1 = false, projectile2 = false;
    // A projectile flag counts only while the effect is active. In busy_projectile_gone it is
    // inactive: nothing is applied, and the flag stays set instead of being used up.
    bool effectActive = true;
    int hold;
    double knock, decay;
    int damage;  // added
    bool freshAfter = false, projectile1After = false, projectile2After = false;
};

// Values put in before the call. They differ from the results the cases expect, so a field that
// was not written is told apart from one that was written with zero.
constexpr int OLD_HOLD = 77;
constexpr double OLD_KNOCK = 3.5, OLD_DECAY = 0.25;
constexpr int OLD_DAMAGE = 10;

class HitReactionsPlayerLoad : public ::testing::TestWithParam<PlayerLoadCase> {};
void PrintTo(const PlayerLoadCase& c, std::ostream* os) { *os << c.name; }


// Calls the loader directly, without the ladder, so that a reaction can be paired with any record
// and any set of waiting flags. It then checks the hold in the row, the knock-back, the damage and
// which flags were used up.
TEST_P(HitReactionsPlayerLoad, StunKnockBackAndDamage)
{
    const PlayerLoadCase& c = GetParam();
    // The second value is the hold, preset to OLD_HOLD so that reactions which write no stun can
    // be recognised by it.
    FrameRow row{19, OLD_HOLD, 0, ATTACK_NORMAL, 0, END_MOVE, 0};
    gPlayerKnockBack = OLD_KNOCK;
    gPlayerKnockDecay = OLD_DECAY;
    gPlayerDamage = OLD_DAMAGE;
    gFreshCpuHit = c.fresh;
    gProjectileHit1 = c.projectile1;
    gProjectileHit2 = c.projectile2;
    gCpuEffectActive = c.effectActive;
    loadPlayerHitReaction(*c.record, &row, c.reaction);
    EXPECT_EQ(row.hold, c.hold);
    EXPECT_DOUBLE_EQ(gPlayerKnockBack, c.knock);
    EXPECT_DOUBLE_EQ(gPlayerKnockDecay, c.decay);
    // Damage accumulates on top of what was there: 10 before the call and 18 from busy_melee make
    // 28. Hold and knock-back are replaced instead.
    EXPECT_EQ(gPlayerDamage, OLD_DAMAGE + c.damage);
    EXPECT_EQ(gFreshCpuHit, c.freshAfter ? 1 : 0);
    EXPECT_EQ(gProjectileHit1, c.projectile1After ? 1 : 0);
    EXPECT_EQ(gProjectileHit2, c.projectile2After ? 1 : 0);
    EXPECT_EQ(gScore, 0) << "hits on the player pay nothing";

    // With no row to write the rest still applies.
    gPlayerDamage = OLD_DAMAGE;
    // The first call may have used up the flags, and without setting them again a busy hit would
    // find nothing waiting and add no damage. The knock-back is not restored, since only the
    // damage is compared after this call.
    gFreshCpuHit = c.fresh;
    gProjectileHit1 = c.projectile1;
    gProjectileHit2 = c.projectile2;
    loadPlayerHitReaction(*c.record, nullptr, c.reaction);
    EXPECT_EQ(gPlayerDamage, OLD_DAMAGE + c.damage);
}

// Short names for the case table. They are pointers, so a case reads the record at the time the
// test runs; the expected numbers below have to be kept in step with the attack tables.
const AttackData* const CPU0_B = &gCpu0Attacks[CPU0_ATTACK_B];
const AttackData* const CPU1_A = &gCpu1Attacks[CPU1_ATTACK_A];
const AttackData* const CPU1_B = &gCpu1Attacks[CPU1_ATTACK_B];
const AttackData* const CPU1_JB = &gCpu1Attacks[CPU1_ATTACK_JB];
const AttackData* const CPU1_AA = &gCpu1ExtraAttacks[CPU1_ATTACK_AA];
const AttackData* const CPU2_B = &gCpu2Attacks[CPU2_ATTACK_B];
const AttackData* const CPU2_CB = &gCpu2Attacks[CPU2_ATTACK_CB];
const AttackData* const CPU2_SS = &gCpu2Attacks[CPU2_ATTACK_SS];

// A busy or airborne hit applies only what is waiting and clears it; with nothing waiting it
// writes zeros over the old hold and knock-back. When both projectile boxes are set in the air,
// box 2 is applied last and wins: 23 and 14.1. A clean hit reads the record whether or not a blow
// is fresh and leaves the flags set, as clean_slow_special shows with damage 10 and no flag. The
// same projectile pushes by 4.1 from box 1 and by -4.1 from box 2. A low hit writes the hold
// alone, a knock-down nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitReactionsPlayerLoad,
    ::testing::Values(
        PlayerLoadCase{.name = "busy_melee", .reaction = MOVE_HIT_BUSY, .record = CPU0_B, .fresh = true, .hold = 24, .knock = 6.0, .decay = 1.0, .damage = 18},
        PlayerLoadCase{.name = "busy_anti_air", .reaction = MOVE_HIT_BUSY, .record = CPU1_AA, .fresh = true, .hold = 33, .knock = 9.3, .decay = 1.0, .damage = 37},
        PlayerLoadCase{.name = "busy_nothing_waiting", .reaction = MOVE_HIT_BUSY, .record = CPU0_B, .hold = 0, .knock = 0.0, .decay = 0.0, .damage = 0},
        PlayerLoadCase{.name = "busy_projectile_box1", .reaction = MOVE_HIT_BUSY, .record = CPU1_A, .projectile1 = true, .hold = 33, .knock = 17.3, .decay = 1.0, .damage = 0},
        PlayerLoadCase{.name = "busy_projectile_gone", .reaction = MOVE_HIT_BUSY, .record = CPU1_A, .projectile1 = true, .effectActive = false, .hold = 0, .knock = 0.0, .decay = 0.0, .damage = 0, .projectile1After = true},
        PlayerLoadCase{.name = "busy_melee_then_box2", .reaction = MOVE_HIT_BUSY, .record = CPU1_B, .fresh = true, .projectile2 = true, .hold = 23, .knock = 14.7, .decay = 1.0, .damage = 17},
        PlayerLoadCase{.name = "air_melee", .reaction = MOVE_HIT_AIR, .record = CPU1_JB, .fresh = true, .hold = 17, .knock = 11.1, .decay = 0.9, .damage = 23},
        PlayerLoadCase{.name = "air_projectile_box2", .reaction = MOVE_HIT_AIR, .record = CPU1_A, .projectile2 = true, .hold = 23, .knock = 14.1, .decay = 1.0, .damage = 0},
        PlayerLoadCase{.name = "air_both_boxes_box2_last", .reaction = MOVE_HIT_AIR, .record = CPU1_A, .projectile1 = true, .projectile2 = true, .hold = 23, .knock = 14.1, .decay = 1.0, .damage = 0},
        PlayerLoadCase{.name = "projectile_box1", .reaction = MOVE_HIT_PROJECTILE, .record = CPU1_A, .projectile1 = true, .hold = 93, .knock = 4.1, .decay = 0.11, .damage = 0},
        PlayerLoadCase{.name = "projectile_box2_pulls_back", .reaction = MOVE_HIT_PROJECTILE, .record = CPU1_A, .projectile2 = true, .hold = 93, .knock = -4.1, .decay = 0.11, .damage = 0},
        PlayerLoadCase{.name = "projectile_with_a_melee_blow", .reaction = MOVE_HIT_PROJECTILE, .record = CPU2_B, .fresh = true, .projectile1 = true, .hold = 93, .knock = 4.1, .decay = 0.11, .damage = 12},
        PlayerLoadCase{.name = "clean_keeps_the_flags", .reaction = MOVE_HIT, .record = CPU2_B, .fresh = true, .projectile1 = true, .hold = 25, .knock = 8.1, .decay = 1.0, .damage = 12, .freshAfter = true, .projectile1After = true},
        PlayerLoadCase{.name = "clean_from_a_standing_cpu", .reaction = MOVE_HIT, .record = &gZeroAttack, .projectile2 = true, .hold = 0, .knock = 0.0, .decay = 0.0, .damage = 0, .projectile2After = true},
        PlayerLoadCase{.name = "clean_slow_special", .reaction = MOVE_HIT, .record = CPU2_SS, .hold = 35, .knock = 8.1, .decay = 1.0, .damage = 10},
        PlayerLoadCase{.name = "low_only_stuns", .reaction = MOVE_HIT_LOW, .record = CPU2_CB, .fresh = true, .hold = 18, .knock = OLD_KNOCK, .decay = OLD_DECAY, .damage = 0, .freshAfter = true},
        PlayerLoadCase{.name = "knockdown_writes_nothing", .reaction = MOVE_KNOCKDOWN, .record = CPU2_B, .fresh = true, .hold = OLD_HOLD, .knock = OLD_KNOCK, .decay = OLD_DECAY, .damage = 0, .freshAfter = true},
        PlayerLoadCase{.name = "not_a_reaction", .reaction = MOVE_B, .record = CPU2_B, .hold = OLD_HOLD, .knock = OLD_KNOCK, .decay = OLD_DECAY, .damage = 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What a reaction does with its record: the CPU ---------------------------------

struct CpuLoadCase {
    const char* name;
    int reaction;
    const AttackData* record;
    // Decides where the points go: in MOVE_SPECIAL they become the coin amount, in other moves
    // they are added to the score.
    int mv1 = MOVE_B;
    // An amount other than zero means that this special has already paid, and blocks a further
    // pay-out.
    int coinBefore = 0;
    int hold;
    double knock, decay;
    int damage;
    int points;  // added to gScore
    int coinAfter = 0;
    // True where a new pay-out is accepted, which has to wipe the coins of the burst before it.
    bool burstDropped = false;
};

// Not zero, so that the test shows points being added to the score rather than replacing it.
constexpr int OLD_SCORE = 1000;

class HitReactionsCpuLoad : public ::testing::TestWithParam<CpuLoadCase> {};
void PrintTo(const CpuLoadCase& c, std::ostream* os) { *os << c.name; }


// Starts each case with a burst half way through, then checks that the burst is wiped exactly when
// a new coin amount is set and is otherwise left as it was.
TEST_P(HitReactionsCpuLoad, StunKnockBackDamageAndPoints)
{
    const CpuLoadCase& c = GetParam();
    FrameRow row{18, OLD_HOLD, 0, ATTACK_NORMAL, 0, END_MOVE, 0};
    gCpuKnockBack = OLD_KNOCK;
    gCpuKnockDecay = OLD_DECAY;
    gCpuDamage = OLD_DAMAGE;
    gScore = OLD_SCORE;
    gMv1 = c.mv1;
    gCoinAmount = c.coinBefore;
    // A burst of earlier coins, some already picked up.
    gCoinPhase = 2;
    // Two different flags on two different coins, so that clearing only the first coin, or only
    // one of the flags, would not pass.
    gCoins[0].collected = 1;
    gCoins[3].last = 1;
    loadCpuHitReaction(*c.record, &row, c.reaction);
    EXPECT_EQ(row.hold, c.hold);
    EXPECT_DOUBLE_EQ(gCpuKnockBack, c.knock);
    EXPECT_DOUBLE_EQ(gCpuKnockDecay, c.decay);
    EXPECT_EQ(gCpuDamage, OLD_DAMAGE + c.damage);
    EXPECT_EQ(gScore, OLD_SCORE + c.points);
    EXPECT_EQ(gCoinAmount, c.coinAfter);
    EXPECT_EQ(gCoinPhase, c.burstDropped ? 0 : 2);
    EXPECT_EQ(gCoins[0].collected, c.burstDropped ? 0 : 1);
    EXPECT_EQ(gCoins[3].last, c.burstDropped ? 0 : 1);
}

const AttackData* const P_A = &gPlayerAttacks[PLAYER_ATTACK_A];
const AttackData* const P_B = &gPlayerAttacks[PLAYER_ATTACK_B];
const AttackData* const P_CB = &gPlayerAttacks[PLAYER_ATTACK_CB];
const AttackData* const P_JA = &gPlayerAttacks[PLAYER_ATTACK_JA];
const AttackData* const P_R1 = &gPlayerAttacks[PLAYER_ATTACK_R1];
const AttackData* const P_S1 = &gPlayerAttacks[PLAYER_ATTACK_S1];
const AttackData* const P_S2 = &gPlayerAttacks[PLAYER_ATTACK_S2];
const AttackData* const P_KD = &gPlayerAttacks[PLAYER_ATTACK_KD];

// One record gives different results by reaction. P_B does 15 damage for 30 points on a busy CPU
// (hold 21, knock-back 11.5), but 7 damage for no points as a clean hit, and in the air it keeps
// the 15 and 30 with hold 22 and knock-back 9.1. In the special the points bypass the score: P_R1
// sets 5002 coins and drops the old burst, while P_S1 finds 5002 already waiting and changes
// nothing. A low hit pays nothing even in the special, so it leaves the burst alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitReactionsCpuLoad,
    ::testing::Values(
        CpuLoadCase{.name = "busy_b", .reaction = MOVE_HIT_BUSY, .record = P_B, .hold = 21, .knock = 11.5, .decay = 1.0, .damage = 15, .points = 30},
        CpuLoadCase{.name = "busy_a_no_push", .reaction = MOVE_HIT_BUSY, .record = P_A, .mv1 = MOVE_A, .hold = 38, .knock = 0.0, .decay = 0.0, .damage = 7, .points = 10},
        CpuLoadCase{.name = "air_jump_a", .reaction = MOVE_HIT_AIR, .record = P_JA, .mv1 = MOVE_JUMP_A, .hold = 20, .knock = 11.1, .decay = 0.6, .damage = 20, .points = 80},
        CpuLoadCase{.name = "air_b", .reaction = MOVE_HIT_AIR, .record = P_B, .hold = 22, .knock = 9.1, .decay = 0.6, .damage = 15, .points = 30},
        CpuLoadCase{.name = "clean_from_a_downed_player", .reaction = MOVE_HIT, .record = P_KD, .mv1 = MOVE_KNOCKDOWN, .hold = 44, .knock = 10.0, .decay = 1.0, .damage = 0, .points = 500},
        CpuLoadCase{.name = "clean_b", .reaction = MOVE_HIT, .record = P_B, .hold = 21, .knock = 11.5, .decay = 1.0, .damage = 7, .points = 0},
        CpuLoadCase{.name = "low_only_stuns", .reaction = MOVE_HIT_LOW, .record = P_CB, .mv1 = MOVE_CROUCH_B, .hold = 18, .knock = OLD_KNOCK, .decay = OLD_DECAY, .damage = 0, .points = 0},
        CpuLoadCase{.name = "special_first_paying_hit", .reaction = MOVE_HIT_BUSY, .record = P_R1, .mv1 = MOVE_SPECIAL, .hold = 5, .knock = 11.1, .decay = 1.0, .damage = 12, .points = 0, .coinAfter = 5002, .burstDropped = true},
        CpuLoadCase{.name = "special_clean_pays_idle_points", .reaction = MOVE_HIT, .record = P_S2, .mv1 = MOVE_SPECIAL, .hold = 33, .knock = 12.5, .decay = 1.0, .damage = 5, .points = 0, .coinAfter = 301, .burstDropped = true},
        CpuLoadCase{.name = "special_while_a_payout_waits", .reaction = MOVE_HIT_BUSY, .record = P_S1, .mv1 = MOVE_SPECIAL, .coinBefore = 5002, .hold = 33, .knock = 12.7, .decay = 0.37, .damage = 0, .points = 0, .coinAfter = 5002},
        CpuLoadCase{.name = "special_low_pays_nothing", .reaction = MOVE_HIT_LOW, .record = P_S1, .mv1 = MOVE_SPECIAL, .hold = 20, .knock = OLD_KNOCK, .decay = OLD_DECAY, .damage = 0, .points = 0},
        CpuLoadCase{.name = "knockdown_writes_nothing", .reaction = MOVE_KNOCKDOWN, .record = P_B, .hold = OLD_HOLD, .knock = OLD_KNOCK, .decay = OLD_DECAY, .damage = 0, .points = 0},
        CpuLoadCase{.name = "c0_counter_writes_nothing", .reaction = MOVE_CPU0_HIT_A_LONG, .record = P_A, .mv1 = MOVE_A, .hold = OLD_HOLD, .knock = OLD_KNOCK, .decay = OLD_DECAY, .damage = 0, .points = 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Whole reactions ------------------------------------------------------------

// Only the mark 7 counts; both marks are cleared whatever they held.
TEST(HitReactionsMarks, OnlySevenCountsAndBothAreCleared)
{
    gMv1 = Pyer.move = MOVE_B;
    gMv2 = Cpu.move = MOVE_B;
    gView.hitMark[0] = 3;
    // The negative value catches a test on the magnitude or on being non-zero, either of which
    // would take it for a hit.
    gView.hitMark[1] = -7;
    applyHitReactions(Pyer, Cpu, gView);
    EXPECT_EQ(gMv1, MOVE_B);
    EXPECT_EQ(gMv2, MOVE_B);
    EXPECT_EQ(Pyer.moveLocked, 0);
    EXPECT_EQ(Cpu.moveLocked, 0);
    EXPECT_EQ(gView.hitMark[0], 0);
    EXPECT_EQ(gView.hitMark[1], 0);
}

// The CPU's decision sees the player's new move: a player in the special who
// is hit by the projectile in the same frame no longer shields character 1
// from a knock-down roll.
TEST(HitReactionsOrder, CpuSeesThePlayersNewMove)
{
    for (bool projectile : {false, true}) {
        SCOPED_TRACE(projectile ? "player hit too" : "player untouched");
        // The first pass leaves moves, locks, window and coin amount changed. Without this reset
        // the second pass would start from a CPU that is already hit, and a waiting coin amount
        // would block the pay-out.
        Pyer = Fighter{};
        Cpu = Fighter{};
        Pyer.cy_Y = Cpu.cy_Y = GROUND_LINE;
        Grand_Line = GROUND_LINE;
        gZoomIdle = 1;
        gCpuHitRecent = 0;
        gCpuHitTimer = 0;
        gCoinAmount = 0;
        gCpuCharacter = 1;
        gMv1 = Pyer.move = MOVE_SPECIAL;
        gMv2 = Cpu.move = MOVE_STAND;
        gCycleTable[3] = 2;  // character 1's knock-down roll
        gCpuEffectActive = 1;
        gProjectileHit1 = projectile;
        gView.attack[0] = &gPlayerAttacks[PLAYER_ATTACK_S1];
        gView.attack[1] = &gZeroAttack;
        gView.hitMark[0] = projectile ? HIT_MARK : 0;
        gView.hitMark[1] = HIT_MARK;
        applyHitReactions(Pyer, Cpu, gView);
        // The special is a busy move, so the projectile gives MOVE_HIT_BUSY and not
        // MOVE_HIT_PROJECTILE, which is kept for idle players.
        EXPECT_EQ(gMv1, projectile ? MOVE_HIT_BUSY : MOVE_SPECIAL);
        // Roll 2 is a knock-down for character 1. While the player is still in the special it is
        // softened to MOVE_HIT; once he has been moved to MOVE_HIT_BUSY the roll stands.
        EXPECT_EQ(gMv2, projectile ? MOVE_KNOCKDOWN : MOVE_HIT);
        // The clean hit of the special pays coins; a knock-down pays nothing.
        EXPECT_EQ(gScore, 0);
        EXPECT_EQ(gCoinAmount, projectile ? 0 : gPlayerAttacks[PLAYER_ATTACK_S1].pointsIdle);
    }
}

// A player knocked down by the roll in the same frame in which the CPU was
// marked leaves a busy CPU a clean hit.
TEST(HitReactionsOrder, BusyCpuTakesACleanHitFromAJustDownedPlayer)
{
    Pyer.cy_Y = Cpu.cy_Y = GROUND_LINE;
    Grand_Line = GROUND_LINE;
    gCpuCharacter = 2;
    gMv1 = Pyer.move = MOVE_STAND;
    gMv2 = Cpu.move = MOVE_B;
    // With the window closed, 7 is above the limit of 5, so the standing player is knocked down.
    gCycleTable[2] = 7;
    gView.attack[0] = &gZeroAttack;
    gView.attack[1] = &gCpu2Attacks[CPU2_ATTACK_B];
    gView.hitMark[0] = HIT_MARK;
    gView.hitMark[1] = HIT_MARK;
    applyHitReactions(Pyer, Cpu, gView);
    EXPECT_EQ(gMv1, MOVE_KNOCKDOWN);
    EXPECT_EQ(gMv2, MOVE_HIT);
    // The window that opens is the CPU's, because its clean hit is what opens one; the zoom below
    // was armed by the player's knock-down.
    EXPECT_EQ(gCpuHitRecent, 1);
    EXPECT_EQ(gCpuHitTimer, HIT_WINDOW_FRAMES);
    EXPECT_EQ(gZoomIdle, 0);
    EXPECT_EQ(gPlayerDamage, 0) << "a knock-down does no damage";
}

// The special pays one coin burst: the first paying hit sets the amount and
// later hits pay nothing until the player's move restarts.
TEST(HitReactionsCoins, SpecialPaysOneBurstAndNeverTheScore)
{
    Pyer.cy_Y = Cpu.cy_Y = GROUND_LINE;
    Grand_Line = GROUND_LINE;
    gCpuCharacter = 1;
    Cpu.cy_Nu = 1;
    gMv1 = Pyer.move = MOVE_SPECIAL;
    gMv2 = Cpu.move = MOVE_STAND;
    gView.attack[0] = &gPlayerAttacks[PLAYER_ATTACK_S1];
    // The mark has to be set again before each hit, since applyHitReactions clears it. The CPU's
    // move is left as the hit before made it, which is why later hits find it busy.
    auto hitCpu = [] {
        gView.hitMark[1] = HIT_MARK;
        applyHitReactions(Pyer, Cpu, gView);
    };
    hitCpu();  // standing: a clean hit, the idle points
    EXPECT_EQ(gMv2, MOVE_HIT);
    // The player's special keeps the CPU from being knocked down, so this is a clean hit and pays
    // the record's idle amount.
    EXPECT_EQ(gCoinAmount, 301);
    gCoinPhase = 1;  // the burst flies
    hitCpu();        // now busy: the busy points, dropped
    EXPECT_EQ(gMv2, MOVE_HIT_BUSY);
    // The busy amount of this record is 10003, so an unchanged 301 shows that the second hit was
    // refused and not merely added as zero.
    EXPECT_EQ(gCoinAmount, 301);
    EXPECT_EQ(gCoinPhase, 1);
    // Zero is what marks the special as not yet paid. The next hit is accepted again, this time
    // with the busy amount because the CPU is still in a hit reaction.
    gCoinAmount = 0;  // the player's move restarted
    hitCpu();
    EXPECT_EQ(gCoinAmount, 10003);
    EXPECT_EQ(gCoinPhase, 0) << "the new payout drops the flying burst";
    EXPECT_EQ(gScore, 0);
    // The clean hit did 2 damage and the two busy hits with this record did none: 2 + 0 + 0.
    EXPECT_EQ(gCpuDamage, 2);

    gMv1 = Pyer.move = MOVE_B;  // out of the special the points score
    gView.attack[0] = &gPlayerAttacks[PLAYER_ATTACK_B];
    hitCpu();
    EXPECT_EQ(gScore, 30);
    // Points that go to the score leave the coin amount alone, so a burst still waiting is not
    // lost when the special ends.
    EXPECT_EQ(gCoinAmount, 10003);
}

// ---- Holds written into the victim's reaction rows --------------------------------

struct RowCase {
    const char* name;
    bool cpuVictim;
    // Kept apart from opponent so that a case can load one character and give the fighter the
    // number of another.
    int character;  // the CPU character loaded
    int opponent;   // Cpu.cy_Nu: whose rows take the hold
    int victimMove;
    bool airborne;
    int kind;
    bool fresh, projectile1;
    int t2;
    const AttackData* record;
    int reaction;
    int hold;
};

class HitReactionsRows : public ::testing::TestWithParam<RowCase> {};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }


// Returns the first row of the reaction's move table for the victim, or null if there is no table
// or it is empty. The character is a parameter so that the test can look up the opponent's rows
// and the loaded character's rows with the same case; it is ignored when the player is the victim.
FrameRow* reactionRow(const RowCase& c, int character)
{
    int rows = 0;
    FrameRow* table = c.cpuVictim ? cpuMoveTable(character, c.reaction, &rows) : playerMoveTable(c.reaction, 0, &rows);
    return table != nullptr && rows > 0 ? table : nullptr;
}

// Needs the real frame tables.
TEST_P(HitReactionsRows, HoldStaysAcrossTheBoutReset)
{
    const RowCase& c = GetParam();
    // Both fighters share this row, because only the attacker's kind matters and either side may
    // be the attacker.
    FrameRow attackerRow{24, 5, 0, c.kind, 1, END_NEXT, 0};
    gPlayerFrameRow = &attackerRow;
    gCpuFrameRow = &attackerRow;
    Grand_Line = GROUND_LINE;
    gCpuCharacter = c.character;
    Cpu.cy_Nu = c.opponent;
    Fighter& victim = c.cpuVictim ? Cpu : Pyer;
    victim.airborne = c.airborne;
    victim.cy_Y = c.airborne ? ABOVE_GROUND : GROUND_LINE;
    (c.cpuVictim ? Pyer : Cpu).cy_Y = GROUND_LINE;
    if (c.cpuVictim) {
        gMv1 = Pyer.move = MOVE_B;
        gMv2 = Cpu.move = c.victimMove;
        gView.attack[0] = c.record;
        gView.hitMark[1] = HIT_MARK;
    } else {
        gMv1 = Pyer.move = c.victimMove;
        gMv2 = Cpu.move = MOVE_B;
        gView.attack[1] = c.record;
        gView.hitMark[0] = HIT_MARK;
    }
    gFreshCpuHit = c.fresh;
    gProjectileHit1 = c.projectile1;
    gCpuEffectActive = 1;
    gCycleTable[2] = c.t2;

    // Looked up before the hit, so that a missing table stops the test here instead of leading to
    // a null access later.
    FrameRow* row = reactionRow(c, c.opponent);
    ASSERT_NE(row, nullptr) << "no frame table for the reaction";
    FrameRow* otherRow = c.cpuVictim && c.character != c.opponent ? reactionRow(c, c.character) : nullptr;
    // Saved before the hit, as the loaded character's row has a hold of its own that must come
    // through unchanged.
    int otherHold = otherRow != nullptr ? otherRow->hold : 0;

    applyHitReactions(Pyer, Cpu, gView);
    // Checked first and fatally: with another reaction the hold would have gone to another table,
    // and the comparison below would mislead.
    ASSERT_EQ(c.cpuVictim ? gMv2 : gMv1, c.reaction);
    EXPECT_EQ(row->hold, c.hold);
    if (otherRow != nullptr) {
        EXPECT_EQ(otherRow->hold, otherHold) << "the loaded character's rows were written";
    }

    resetBattle(Pyer, Cpu);
    // Looked up again rather than read through the old pointer, so the check also holds for
    // whatever table is in use after the reset.
    EXPECT_EQ(reactionRow(c, c.opponent)->hold, c.hold);
}

// The holds agree with those of the loader tests, for example 24 for CPU0_ATTACK_B on a busy
// player and 93 for the projectile. In rows_of_the_opponent_number character 1 is loaded but the
// fighter's number is 2: the 26 has to appear in character 2's row, and character 1's row has to
// keep its old hold.
INSTANTIATE_TEST_SUITE_P(
    Reactions, HitReactionsRows,
    ::testing::Values(
        RowCase{"player_busy", false, 0, 0, MOVE_B, false, ATTACK_NORMAL, true, false, 0, &gCpu0Attacks[CPU0_ATTACK_B], MOVE_HIT_BUSY, 24},
        RowCase{"player_air", false, 1, 1, MOVE_JUMP, true, ATTACK_NORMAL, true, false, 0, &gCpu1Attacks[CPU1_ATTACK_JB], MOVE_HIT_AIR, 17},
        RowCase{"player_clean", false, 2, 2, MOVE_STAND, false, ATTACK_NORMAL, true, false, 0, &gCpu2Attacks[CPU2_ATTACK_B], MOVE_HIT, 25},
        RowCase{"player_low", false, 2, 2, MOVE_WALK_BACK, false, ATTACK_LOW, true, false, 0, &gCpu2Attacks[CPU2_ATTACK_CB], MOVE_HIT_LOW, 18},
        RowCase{"player_projectile", false, 1, 1, MOVE_STAND, false, ATTACK_NORMAL, false, true, 0, &gZeroAttack, MOVE_HIT_PROJECTILE, 93},
        RowCase{"cpu1_busy", true, 1, 1, MOVE_B, false, ATTACK_NORMAL, false, false, 0, &gPlayerAttacks[PLAYER_ATTACK_B], MOVE_HIT_BUSY, 21},
        RowCase{"cpu0_clean", true, 0, 0, MOVE_STAND, false, ATTACK_NORMAL, false, false, 0, &gPlayerAttacks[PLAYER_ATTACK_JB], MOVE_HIT, 24},
        RowCase{"cpu2_low", true, 2, 2, MOVE_STAND, false, ATTACK_LOW, false, false, 0, &gPlayerAttacks[PLAYER_ATTACK_B], MOVE_HIT_LOW, 20},
        RowCase{"cpu2_air", true, 2, 2, MOVE_JUMP, true, ATTACK_NORMAL, false, false, 0, &gPlayerAttacks[PLAYER_ATTACK_B], MOVE_HIT_AIR, 22},
        RowCase{"rows_of_the_opponent_number", true, 1, 2, MOVE_B, false, ATTACK_NORMAL, false, false, 0, &gPlayerAttacks[PLAYER_ATTACK_CB], MOVE_HIT_BUSY, 26}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
