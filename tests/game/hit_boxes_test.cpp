// Hit boxes and hit tests: the overlap rule (closed spans, mirroring about the
// back edge), the box rows each move selects, rows past a move's list, and
// the three tests of a frame in their order.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/fighter.h"
#include "battle/hit_boxes.h"
#include "battle/hit_reactions.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/player_control.h"
#include "battle/projectile.h"
#include "battle/scroll.h"
#include "platform/cycle_counters.h"

namespace {

// It must differ from the CPU characters 0 to 2, since selectBoxes picks the setter by this value
// alone. That is also why the negative character case below uses -2.
constexpr int PLAYER = -1;  // the fighter column of the tables: the player, or a CPU character
// Stands in the case tables where a row lacks the flag for a box; the selection test then skips
// that box, so these zeros are never compared.
constexpr HitBox ANY = {0, 0, 0, 0};

bool sameBox(const HitBox& a, const HitBox& b)
{
    return a.dx == b.dx && a.width == b.width && a.dy == b.dy && a.height == b.height;
}

// The numbers come in the order of a HitBox initializer, so a failure text can be set directly
// against the table.
std::string boxText(const HitBox& b)
{
    return "(" + std::to_string(b.dx) + ", " + std::to_string(b.width) + ", " + std::to_string(b.dy) + ", " +
           std::to_string(b.height) + ")";
}

// A view entry that no box row holds, to see whether a setter wrote.
constexpr int32_t SENTINEL_FLAGS = 99;
const HitBox SENTINEL_BOX = {-7, -7, -7, -7};

// Each value is one a real row cannot hold: the table test allows no flag bits but body and
// attack, and no null attack pointer. A setter that copies a row therefore always leaves a trace.
void fillSentinel(int entry)
{
    gView.boxFlags[entry] = SENTINEL_FLAGS;
    gView.attack[entry] = nullptr;
    gView.box[entry].attackBox = SENTINEL_BOX;
    gView.box[entry].bodyBox = SENTINEL_BOX;
}

// True only if flags, attack pointer and both boxes are all untouched, so a setter that wrote just
// a part of the entry is caught too.
bool holdsSentinel(int entry)
{
    return gView.boxFlags[entry] == SENTINEL_FLAGS && gView.attack[entry] == nullptr &&
           sameBox(gView.box[entry].attackBox, SENTINEL_BOX) && sameBox(gView.box[entry].bodyBox, SENTINEL_BOX);
}

// Sets the row index and runs the setter of `fighter`; returns the view entry.
int selectBoxes(int fighter, int move, int variant, int row)
{
    // Set before the setter runs, because MOVE_SPECIAL picks its list of rows by this variant. The
    // other moves are called with variant 0.
    gSpecialVariant = variant;
    if (fighter == PLAYER) {
        F_num1 = row;
        setPlayerBoxes(move);
        return 0;
    }
    // Anything but PLAYER comes here, also numbers that are no character, such as 3 and -2; the
    // setter itself has to turn those away.
    F_num2 = row;
    setCpuBoxes(fighter, move);
    return 1;
}

// Both fighters on the ground line, in the view and in their records.
void place(int playerX, int playerFacing, int cpuX, int cpuFacing)
{
    // Both fighters and the ground line share one height, so a box's dy counts from the ground: a
    // dy of -226 starts 226 rows above it.
    Grand_Line = GROUND_LINE;
    Pyer.cy_X = playerX;
    Pyer.cy_Y = GROUND_LINE;
    Pyer.lr_Nu = playerFacing;
    Cpu.cy_X = cpuX;
    Cpu.cy_Y = GROUND_LINE;
    Cpu.lr_Nu = cpuFacing;
    // The hit tests work from these view copies; the melee test below moves gView.pos[1].x alone
    // and its attack moves with it. Facing 0 extends boxes towards +X and facing 1 towards -X.
    gView.pos[0] = ViewPos{playerX, GROUND_LINE};
    gView.pos[1] = ViewPos{cpuX, GROUND_LINE};
    gView.facing[0] = playerFacing;
    gView.facing[1] = cpuFacing;
}

// The current moves and the view's boxes for them, as the battle update sets
// them before the tests.
void setMoves(int playerMove, int playerRow, int cpuCharacter, int cpuMove, int cpuRow, int variant = 0)
{
    gCpuCharacter = cpuCharacter;
    // The global and the fighter's record hold the same move and are set together, so code that
    // reads either sees the same one.
    gMv1 = Pyer.move = playerMove;
    gMv2 = Cpu.move = cpuMove;
    // The row indices F_num1 and F_num2 are set inside selectBoxes, and the second call writes the
    // same variant again, so the order of the two calls does not matter.
    selectBoxes(PLAYER, playerMove, variant, playerRow);
    selectBoxes(cpuCharacter, cpuMove, variant, cpuRow);
}

// ---- The overlap rule ---------------------------------------------------------

struct OverlapCase {
    const char* name;
    // A box is dx, width, dy, height from an anchor at the back edge. Facing +X it spans x + dx to
    // x + dx + width, and y + dy to y + dy + height, both ends included, so a width of 0 is still
    // one column.
    HitBox a;
    int ax, ay, aFacing;
    HitBox b;
    int bx, by, bFacing;
    bool overlap;
};

class HitBoxesOverlap : public ::testing::TestWithParam<OverlapCase> {};
// GoogleTest finds this by the argument's namespace and prints the case name on a failure instead
// of the raw bytes of the struct. It has to stay in the same namespace as the type.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }


// Mirroring turns the span into x - dx - width to x - dx. For the standing body at 500 that is 500
// - 101 - 41 = 358 to 500 - 101 = 399. The rows are not changed by facing.
TEST_P(HitBoxesOverlap, ClosedSpansMirroredAboutTheBackEdge)
{
    const OverlapCase& c = GetParam();
    EXPECT_EQ(hitBoxesOverlap(c.a, c.ax, c.ay, c.aFacing, c.b, c.bx, c.by, c.bFacing), c.overlap);
    // The rule is symmetric: the same pair the other way round.
    EXPECT_EQ(hitBoxesOverlap(c.b, c.bx, c.by, c.bFacing, c.a, c.ax, c.ay, c.aFacing), c.overlap);
}

// A one-pixel probe box at screen column x (facing +X from a back edge at x).
constexpr HitBox PROBE = {0, 0, -10, 10};
// The player's standing body, the same numbers as the player_stand row below. With y at 435 it
// covers rows 209 to 435, so a probe at 435 (rows 425 to 435) always shares rows and only the
// columns decide.
constexpr HitBox STAND_BODY = {101, 41, -226, 226};

// The cases come in neighbours: the last column or row that touches, then the first that does not.
// The box with dx -38 at 300 spans 262 to 627 facing +X and -27 to 338 facing -X. In the extreme
// case the left edge alone is INT_MAX + INT_MAX = 4294967294, which needs a type wider than int.
INSTANTIATE_TEST_SUITE_P(
    Rule, HitBoxesOverlap,
    ::testing::Values(
        // Attack [100, 150] facing +X against a body [150, 160]: they share column 150.
        OverlapCase{"right_edge_meets_left_edge", {0, 50, -20, 20}, 100, 400, 0, {0, 10, -20, 20}, 150, 400, 0, true},
        OverlapCase{"one_column_apart", {0, 50, -20, 20}, 100, 400, 0, {0, 10, -20, 20}, 151, 400, 0, false},
        OverlapCase{"left_edge_meets_right_edge", {0, 50, -20, 20}, 100, 400, 0, {0, 10, -20, 20}, 90, 400, 0, true},
        OverlapCase{"left_one_apart", {0, 50, -20, 20}, 100, 400, 0, {0, 10, -20, 20}, 89, 400, 0, false},
        // Vertically [380, 400] against [400, 420] share row 400.
        OverlapCase{"bottom_meets_top", {0, 50, -20, 20}, 100, 400, 0, {0, 50, -20, 20}, 100, 420, 0, true},
        OverlapCase{"one_row_apart", {0, 50, -20, 20}, 100, 400, 0, {0, 50, -20, 20}, 100, 421, 0, false},
        OverlapCase{"side_by_side_but_above", {0, 50, -20, 20}, 100, 300, 0, {0, 50, -20, 20}, 120, 400, 0, false},
        // The standing body (101, 41) at x 500: facing -X it covers 358-399, facing +X 601-642.
        OverlapCase{"mirrored_left_end", STAND_BODY, 500, 435, 1, PROBE, 358, 435, 0, true},
        OverlapCase{"mirrored_left_end_minus_one", STAND_BODY, 500, 435, 1, PROBE, 357, 435, 0, false},
        OverlapCase{"mirrored_right_end", STAND_BODY, 500, 435, 1, PROBE, 399, 435, 0, true},
        OverlapCase{"mirrored_right_end_plus_one", STAND_BODY, 500, 435, 1, PROBE, 400, 435, 0, false},
        OverlapCase{"forward_left_end", STAND_BODY, 500, 435, 0, PROBE, 601, 435, 0, true},
        OverlapCase{"forward_left_end_minus_one", STAND_BODY, 500, 435, 0, PROBE, 600, 435, 0, false},
        OverlapCase{"forward_right_end", STAND_BODY, 500, 435, 0, PROBE, 642, 435, 0, true},
        OverlapCase{"forward_right_end_plus_one", STAND_BODY, 500, 435, 0, PROBE, 643, 435, 0, false},
        // A probe facing -X mirrors too: (0, 0) at x stays the column x.
        OverlapCase{"probe_mirrored", STAND_BODY, 500, 435, 0, PROBE, 642, 435, 1, true},
        // Boxes reaching behind the back edge (negative dx) mirror the same way.
        OverlapCase{"negative_dx_forward", {-38, 365, -235, 179}, 300, 435, 0, PROBE, 262, 300, 0, true},
        OverlapCase{"negative_dx_mirrored", {-38, 365, -235, 179}, 300, 435, 1, PROBE, 338, 300, 0, true},
        OverlapCase{"negative_dx_mirrored_past", {-38, 365, -235, 179}, 300, 435, 1, PROBE, 339, 300, 0, false},
        // Far-off positions must not wrap around.
        OverlapCase{"extreme_positions", {INT_MAX, INT_MAX, -10, 10}, INT_MAX, 435, 0, PROBE, INT_MIN, 435, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Box selection --------------------------------------------------------------

struct SelectCase {
    const char* name;
    int fighter;  // PLAYER or the CPU character
    int move, variant, row;
    // Compared exactly, so an extra flag fails just as a lacking one does.
    int32_t flags;
    // Compared as a pointer: the view must refer to this very record, not to one with equal
    // contents.
    const AttackData* attack;
    HitBox attackBox;  // compared only when BOX_ATTACK is set
    HitBox bodyBox;    // compared only when BOX_BODY is set
};

class HitBoxesSelection : public ::testing::TestWithParam<SelectCase> {};
void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }


// Follows one row from the table into the view: the setter takes the move, the variant and the row
// index and copies flags, attack pointer and boxes into the entry of that fighter alone.
TEST_P(HitBoxesSelection, CopiesTheMovesRowForTheFrameRow)
{
    const SelectCase& c = GetParam();
    int entry = c.fighter == PLAYER ? 0 : 1;
    // Both entries are filled first, so values left from an earlier selection cannot pass as
    // freshly copied ones. 1 - entry is the opponent's.
    fillSentinel(entry);
    fillSentinel(1 - entry);
    selectBoxes(c.fighter, c.move, c.variant, c.row);
    EXPECT_EQ(gView.boxFlags[entry], c.flags);
    EXPECT_EQ(gView.attack[entry], c.attack);
    // A box counts only with its flag. Some rows hold attack numbers without the flag, so
    // comparing them here would check something that has no effect.
    if (c.flags & BOX_ATTACK) {
        EXPECT_TRUE(sameBox(gView.box[entry].attackBox, c.attackBox)) << boxText(gView.box[entry].attackBox);
    }
    if (c.flags & BOX_BODY) {
        EXPECT_TRUE(sameBox(gView.box[entry].bodyBox, c.bodyBox)) << boxText(gView.box[entry].bodyBox);
    }
    EXPECT_TRUE(holdsSentinel(1 - entry)) << "the other fighter's entry was written";
}

constexpr int32_t B = BOX_BODY;
constexpr int32_t A = BOX_ATTACK;
constexpr int32_t AB = BOX_BODY | BOX_ATTACK;
// The record that rows without a live attack point to; the pointer is never null, even for a row
// with no boxes at all.
const AttackData* const Z = &gZeroAttack;

// The rows are picked where a list changes. Player B is live at rows 4 and 5 and off at 6; the
// player's special 1 uses S1 at rows 2 to 15, S1F from 16 and nothing at 18. Character 1's SP and
// AA attacks are taken from a second array, gCpu1ExtraAttacks, so a wrong base shows up there.
INSTANTIATE_TEST_SUITE_P(
    TellingRows, HitBoxesSelection,
    ::testing::Values(
        SelectCase{"player_stand", PLAYER, MOVE_STAND, 0, 3, B, Z, ANY, {101, 41, -226, 226}},
        SelectCase{"player_crouch", PLAYER, MOVE_CROUCH, 0, 0, B, Z, ANY, {89, 104, -122, 122}},
        SelectCase{"player_walk_back_last_row", PLAYER, MOVE_WALK_BACK, 0, 3, B, Z, ANY, {111, 32, -233, 233}},
        SelectCase{"player_dash_forward", PLAYER, MOVE_DASH_FORWARD, 0, 0, B, Z, ANY, {160, 28, -214, 214}},
        SelectCase{"player_dash_back", PLAYER, MOVE_DASH_BACK, 0, 0, B, Z, ANY, {-2, 63, -214, 241}},
        SelectCase{"player_jump_row0", PLAYER, MOVE_JUMP, 0, 0, B, Z, ANY, {101, 41, -122, 122}},
        SelectCase{"player_jump_row3", PLAYER, MOVE_JUMP, 0, 3, B, Z, ANY, {72, 108, -180, 100}},
        SelectCase{"player_jump_row5", PLAYER, MOVE_JUMP, 0, 5, B, Z, ANY, {101, 41, -122, 122}},
        SelectCase{"player_hit_busy", PLAYER, MOVE_HIT_BUSY, 0, 0, 0, Z, ANY, ANY},
        SelectCase{"player_hit_air", PLAYER, MOVE_HIT_AIR, 0, 0, 0, Z, ANY, ANY},
        SelectCase{"player_a_row1", PLAYER, MOVE_A, 0, 1, B, Z, ANY, {101, 41, -226, 226}},
        SelectCase{"player_a_row2", PLAYER, MOVE_A, 0, 2, AB, &gPlayerAttacks[PLAYER_ATTACK_A], {139, 81, -176, 23}, {101, 41, -226, 226}},
        SelectCase{"player_b_row4", PLAYER, MOVE_B, 0, 4, AB, &gPlayerAttacks[PLAYER_ATTACK_B], {211, 90, -137, 79}, {101, 41, -226, 226}},
        SelectCase{"player_b_row5", PLAYER, MOVE_B, 0, 5, AB, &gPlayerAttacks[PLAYER_ATTACK_B], {211, 90, -137, 79}, {101, 41, -226, 226}},
        SelectCase{"player_b_row6", PLAYER, MOVE_B, 0, 6, B, Z, ANY, {101, 41, -226, 226}},
        SelectCase{"player_forward_a_row0", PLAYER, MOVE_FORWARD_A, 0, 0, B, Z, ANY, {134, 48, -219, 219}},
        SelectCase{"player_forward_a_row2", PLAYER, MOVE_FORWARD_A, 0, 2, AB, &gPlayerAttacks[PLAYER_ATTACK_FA], {188, 38, -145, 25}, {134, 48, -219, 219}},
        SelectCase{"player_crouch_b_row0", PLAYER, MOVE_CROUCH_B, 0, 0, B, Z, ANY, {144, 53, -127, 127}},
        SelectCase{"player_crouch_b_row3", PLAYER, MOVE_CROUCH_B, 0, 3, AB, &gPlayerAttacks[PLAYER_ATTACK_CB], {182, 128, -30, 30}, {144, 53, -127, 127}},
        SelectCase{"player_crouch_b_row4", PLAYER, MOVE_CROUCH_B, 0, 4, AB, &gPlayerAttacks[PLAYER_ATTACK_CB], {182, 156, -30, 30}, {144, 53, -127, 127}},
        SelectCase{"player_jump_a", PLAYER, MOVE_JUMP_A, 0, 0, AB, &gPlayerAttacks[PLAYER_ATTACK_JA], {137, 81, -174, 23}, {72, 108, -180, 140}},
        SelectCase{"player_jump_b", PLAYER, MOVE_JUMP_B, 0, 0, AB, &gPlayerAttacks[PLAYER_ATTACK_JB], {182, 92, -115, 79}, {126, 45, -225, 110}},
        SelectCase{"player_hit", PLAYER, MOVE_HIT, 0, 0, 0, Z, ANY, ANY},
        SelectCase{"player_hit_low", PLAYER, MOVE_HIT_LOW, 0, 0, B, Z, ANY, {72, 108, -180, 100}},
        SelectCase{"player_special0_row0", PLAYER, MOVE_SPECIAL, 0, 0, B, Z, ANY, {160, 28, -214, 214}},
        SelectCase{"player_special0_row1", PLAYER, MOVE_SPECIAL, 0, 1, AB, &gPlayerAttacks[PLAYER_ATTACK_R1], {70, 150, -290, 172}, {160, 28, -214, 214}},
        SelectCase{"player_special0_row3", PLAYER, MOVE_SPECIAL, 0, 3, AB, &gPlayerAttacks[PLAYER_ATTACK_R2], {-38, 365, -235, 179}, {160, 28, -214, 214}},
        SelectCase{"player_special1_row1", PLAYER, MOVE_SPECIAL, 1, 1, B, Z, ANY, {101, 41, -226, 226}},
        SelectCase{"player_special1_row2", PLAYER, MOVE_SPECIAL, 1, 2, AB, &gPlayerAttacks[PLAYER_ATTACK_S1], {187, 98, -268, 268}, {101, 41, -226, 226}},
        SelectCase{"player_special1_row15", PLAYER, MOVE_SPECIAL, 1, 15, AB, &gPlayerAttacks[PLAYER_ATTACK_S1], {187, 98, -268, 268}, {101, 41, -226, 226}},
        SelectCase{"player_special1_row16", PLAYER, MOVE_SPECIAL, 1, 16, AB, &gPlayerAttacks[PLAYER_ATTACK_S1F], {187, 98, -268, 268}, {101, 41, -226, 226}},
        SelectCase{"player_special1_row18", PLAYER, MOVE_SPECIAL, 1, 18, B, Z, ANY, {101, 41, -226, 226}},
        SelectCase{"player_special2_row0", PLAYER, MOVE_SPECIAL, 2, 0, B, Z, ANY, {101, 41, -226, 226}},
        SelectCase{"player_special2_row1", PLAYER, MOVE_SPECIAL, 2, 1, AB, &gPlayerAttacks[PLAYER_ATTACK_S2], {185, 74, -218, 74}, {101, 41, -226, 226}},
        SelectCase{"player_special2_row4", PLAYER, MOVE_SPECIAL, 2, 4, AB, &gPlayerAttacks[PLAYER_ATTACK_S2], {185, 74, -218, 74}, {101, 41, -226, 226}},
        SelectCase{"player_special2_row5", PLAYER, MOVE_SPECIAL, 2, 5, B, Z, ANY, {101, 41, -226, 226}},
        SelectCase{"player_knockdown", PLAYER, MOVE_KNOCKDOWN, 0, 0, A, &gPlayerAttacks[PLAYER_ATTACK_KD], {187, 98, -268, 268}, ANY},
        SelectCase{"player_hit_projectile", PLAYER, MOVE_HIT_PROJECTILE, 0, 0, B, Z, ANY, {101, 41, -226, 226}},

        SelectCase{"cpu0_stand", 0, MOVE_STAND, 0, 0, B, Z, ANY, {140, 80, -219, 219}},
        SelectCase{"cpu0_crouch", 0, MOVE_CROUCH, 0, 0, B, Z, ANY, {101, 126, -130, 130}},
        SelectCase{"cpu0_dash_forward", 0, MOVE_DASH_FORWARD, 0, 0, B, Z, ANY, {140, 80, -219, 219}},
        SelectCase{"cpu0_dash_back", 0, MOVE_DASH_BACK, 0, 0, B, Z, ANY, {143, 80, -219, 219}},
        SelectCase{"cpu0_jump_row0", 0, MOVE_JUMP, 0, 0, B, Z, ANY, {140, 80, -130, 130}},
        SelectCase{"cpu0_hit_busy", 0, MOVE_HIT_BUSY, 0, 0, 0, Z, ANY, ANY},
        SelectCase{"cpu0_hit_a_short", 0, MOVE_CPU0_HIT_A_SHORT, 0, 0, 0, Z, ANY, ANY},
        SelectCase{"cpu0_a_row2", 0, MOVE_A, 0, 2, AB, &gCpu0Attacks[CPU0_ATTACK_A], {193, 99, -169, 18}, {140, 80, -219, 219}},
        SelectCase{"cpu0_b_row0", 0, MOVE_B, 0, 0, B, Z, ANY, {160, 56, -210, 210}},
        SelectCase{"cpu0_b_row5", 0, MOVE_B, 0, 5, AB, &gCpu0Attacks[CPU0_ATTACK_B], {188, 120, -170, 33}, {160, 56, -210, 210}},
        SelectCase{"cpu0_b_row7", 0, MOVE_B, 0, 7, B, Z, ANY, {101, 126, -130, 130}},
        SelectCase{"cpu0_crouch_b_row2", 0, MOVE_CROUCH_B, 0, 2, AB, &gCpu0Attacks[CPU0_ATTACK_CB], {219, 102, -58, 42}, {143, 76, -135, 135}},
        SelectCase{"cpu0_jump_b_row0", 0, MOVE_JUMP_B, 0, 0, B, Z, ANY, {130, 94, -255, 88}},
        SelectCase{"cpu0_jump_b_row2", 0, MOVE_JUMP_B, 0, 2, AB, &gCpu0Attacks[CPU0_ATTACK_JB], {178, 115, -130, 33}, {130, 94, -255, 88}},
        SelectCase{"cpu0_hit", 0, MOVE_HIT, 0, 0, 0, Z, ANY, ANY},
        SelectCase{"cpu0_hit_low", 0, MOVE_HIT_LOW, 0, 0, B, Z, ANY, {173, 78, -247, 180}},
        SelectCase{"cpu0_hit_a_long_row0", 0, MOVE_CPU0_HIT_A_LONG, 0, 0, 0, Z, ANY, ANY},
        SelectCase{"cpu0_hit_a_long_row1", 0, MOVE_CPU0_HIT_A_LONG, 0, 1, A, &gCpu0Attacks[CPU0_ATTACK_HL], {193, 98, -169, 18}, ANY},

        SelectCase{"cpu1_stand", 1, MOVE_STAND, 0, 2, B, Z, ANY, {127, 55, -232, 232}},
        SelectCase{"cpu1_walk", 1, MOVE_WALK_FORWARD, 0, 3, B, Z, ANY, {127, 40, -232, 232}},
        SelectCase{"cpu1_dash_back", 1, MOVE_DASH_BACK, 0, 0, B, Z, ANY, {127, 55, -232, 232}},
        SelectCase{"cpu1_jump_row5", 1, MOVE_JUMP, 0, 5, B, Z, ANY, {127, 55, -115, 115}},
        SelectCase{"cpu1_hit_air", 1, MOVE_HIT_AIR, 0, 0, 0, Z, ANY, ANY},
        SelectCase{"cpu1_a_row2", 1, MOVE_A, 0, 2, AB, &gCpu1Attacks[CPU1_ATTACK_A], {156, 95, -182, 17}, {127, 55, -232, 232}},
        SelectCase{"cpu1_b_row7", 1, MOVE_B, 0, 7, AB, &gCpu1Attacks[CPU1_ATTACK_B], {217, 55, -230, 60}, {127, 55, -232, 232}},
        SelectCase{"cpu1_b_row8", 1, MOVE_B, 0, 8, AB, &gCpu1Attacks[CPU1_ATTACK_B], {217, 78, -178, 56}, {127, 55, -232, 232}},
        SelectCase{"cpu1_b_row9", 1, MOVE_B, 0, 9, B, Z, ANY, {127, 55, -232, 232}},
        SelectCase{"cpu1_crouch_b_row0", 1, MOVE_CROUCH_B, 0, 0, B, Z, ANY, {129, 99, -136, 136}},
        SelectCase{"cpu1_crouch_b_row3", 1, MOVE_CROUCH_B, 0, 3, B, Z, ANY, {129, 99, -136, 136}},
        SelectCase{"cpu1_crouch_b_row4", 1, MOVE_CROUCH_B, 0, 4, AB, &gCpu1Attacks[CPU1_ATTACK_CB], {215, 148, -238, 40}, {129, 99, -136, 136}},
        SelectCase{"cpu1_jump_b_row1", 1, MOVE_JUMP_B, 0, 1, AB, &gCpu1Attacks[CPU1_ATTACK_JB], {163, 120, -103, 50}, {148, 44, -229, 75}},
        SelectCase{"cpu1_hit_low", 1, MOVE_HIT_LOW, 0, 0, B, Z, ANY, {148, 44, -229, 75}},
        SelectCase{"cpu1_knockdown", 1, MOVE_KNOCKDOWN, 0, 0, A, &gCpu1Attacks[CPU1_ATTACK_KD], {187, 98, -268, 268}, ANY},
        SelectCase{"cpu1_special_row0", 1, MOVE_CPU1_SPECIAL, 0, 0, B, Z, ANY, {127, 70, -232, 232}},
        SelectCase{"cpu1_special_row1", 1, MOVE_CPU1_SPECIAL, 0, 1, AB, &gCpu1ExtraAttacks[CPU1_ATTACK_SP], {141, 57, -130, 29}, {127, 70, -232, 232}},
        SelectCase{"cpu1_anti_air_row0", 1, MOVE_CPU1_ANTI_AIR, 0, 0, B, Z, ANY, {127, 55, -232, 232}},
        SelectCase{"cpu1_anti_air_row4", 1, MOVE_CPU1_ANTI_AIR, 0, 4, AB, &gCpu1ExtraAttacks[CPU1_ATTACK_AA], {235, 55, -242, 70}, {127, 55, -232, 232}},
        SelectCase{"cpu1_projectile_row0", 1, MOVE_PROJECTILE, 0, 0, B, Z, ANY, {127, 70, -232, 232}},

        SelectCase{"cpu2_stand", 2, MOVE_STAND, 0, 0, B, Z, ANY, {131, 55, -225, 225}},
        SelectCase{"cpu2_crouch", 2, MOVE_CROUCH, 0, 0, B, Z, ANY, {114, 84, -120, 120}},
        SelectCase{"cpu2_walk_last_row", 2, MOVE_WALK_BACK, 0, 7, B, Z, ANY, {131, 40, -225, 225}},
        SelectCase{"cpu2_dash_back", 2, MOVE_DASH_BACK, 0, 0, B, Z, ANY, {131, 55, -225, 225}},
        SelectCase{"cpu2_jump_row0", 2, MOVE_JUMP, 0, 0, B, Z, ANY, {131, 55, -120, 120}},
        SelectCase{"cpu2_a_row2", 2, MOVE_A, 0, 2, AB, &gCpu2Attacks[CPU2_ATTACK_A], {173, 82, -178, 17}, {131, 55, -225, 225}},
        SelectCase{"cpu2_a_row5", 2, MOVE_A, 0, 5, B, Z, ANY, {131, 55, -225, 225}},
        SelectCase{"cpu2_b_row0", 2, MOVE_B, 0, 0, B, Z, ANY, {111, 55, -151, 151}},
        SelectCase{"cpu2_b_row3", 2, MOVE_B, 0, 3, AB, &gCpu2Attacks[CPU2_ATTACK_B], {164, 97, -219, 30}, {111, 55, -151, 151}},
        SelectCase{"cpu2_crouch_b_row4", 2, MOVE_CROUCH_B, 0, 4, AB, &gCpu2Attacks[CPU2_ATTACK_CB], {222, 139, -68, 48}, {151, 87, -135, 135}},
        SelectCase{"cpu2_jump_b_row1", 2, MOVE_JUMP_B, 0, 1, AB, &gCpu2Attacks[CPU2_ATTACK_JB], {128, 165, -164, 52}, {145, 51, -233, 155}},
        SelectCase{"cpu2_hit", 2, MOVE_HIT, 0, 0, 0, Z, ANY, ANY},
        SelectCase{"cpu2_knockdown", 2, MOVE_KNOCKDOWN, 0, 0, A, &gCpu2Attacks[CPU2_ATTACK_KD], {187, 98, -268, 268}, ANY},
        SelectCase{"cpu2_special_row0", 2, MOVE_CPU2_SPECIAL, 0, 0, B, Z, ANY, {127, 40, -232, 232}},
        SelectCase{"cpu2_special_row2", 2, MOVE_CPU2_SPECIAL, 0, 2, B, Z, ANY, {127, 40, -232, 232}},
        SelectCase{"cpu2_special_row3", 2, MOVE_CPU2_SPECIAL, 0, 3, AB, &gCpu2Attacks[CPU2_ATTACK_SP], {245, 54, -107, 95}, {127, 40, -232, 232}},
        SelectCase{"cpu2_special_slow_row3", 2, MOVE_CPU2_SPECIAL_SLOW, 0, 3, AB, &gCpu2Attacks[CPU2_ATTACK_SS], {245, 54, -107, 95}, {127, 40, -232, 232}},
        SelectCase{"cpu2_special_slow_row4", 2, MOVE_CPU2_SPECIAL_SLOW, 0, 4, B, Z, ANY, {127, 40, -232, 232}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every row of every table: a live attack box names a real record, and a row
// without one names the zero record, so a hit never applies a stale record.
TEST(HitBoxesTables, AttackRecordGoesWithTheAttackFlag)
{
    struct Table {
        const char* name;
        const BoxRow* rows;
        int count;
    };
    // Character 1 has two row tables, and both are walked. The counts come with the tables, so
    // added rows are covered without a change here.
    const Table tables[] = {
        {"player", gPlayerBoxRows, PLAYER_BOX_ROW_COUNT},       {"cpu0", gCpu0BoxRows, CPU0_BOX_ROW_COUNT},
        {"cpu1", gCpu1BoxRows, CPU1_BOX_ROW_COUNT},             {"cpu1 extra", gCpu1ExtraBoxRows, CPU1_EXTRA_BOX_ROW_COUNT},
        {"cpu2", gCpu2BoxRows, CPU2_BOX_ROW_COUNT},
    };
    for (const Table& table : tables) {
        for (int i = 0; i < table.count; ++i) {
            const BoxRow& row = table.rows[i];
            SCOPED_TRACE(std::string(table.name) + " row " + std::to_string(i));
            // No bits besides body and attack. This is also what keeps the sentinel flags 99
            // distinguishable from a real row.
            EXPECT_EQ(row.flags & ~(BOX_BODY | BOX_ATTACK), 0);
            // Has to stop the test, because the next check would accept a null pointer on a row
            // with BOX_ATTACK: null also differs from the zero record.
            ASSERT_NE(row.attack, nullptr);
            // Compares two truths, so it fails both ways: a live attack with the zero record, and
            // a real record on a row that cannot attack.
            EXPECT_EQ((row.flags & BOX_ATTACK) != 0, row.attack != &gZeroAttack);
            if (row.flags & BOX_BODY) {
                // A box of height 0 still covers one row under the closed-span rule, so a body
                // flag over unfilled numbers could be touched. A positive height excludes that.
                EXPECT_GT(row.bodyBox.height, 0);
            }
        }
    }
}

// ---- Rows past a move's list, moves without boxes -----------------------------

struct OutOfTableCase {
    const char* name;
    int fighter;
    int move, variant;
    int lastRow;  // the move's last frame row that selects a box row
};

class HitBoxesOutOfTable : public ::testing::TestWithParam<OutOfTableCase> {};
void PrintTo(const OutOfTableCase& c, std::ostream* os) { *os << c.name; }


// An index outside the move's own list must leave the entry alone instead of running on into the
// next move's rows of the same table.
TEST_P(HitBoxesOutOfTable, LeavesTheViewAsItIs)
{
    const OutOfTableCase& c = GetParam();
    int entry = c.fighter == PLAYER ? 0 : 1;
    // Covers both sides of the list. -1 and INT_MIN catch a check of the upper end only, and
    // INT_MAX catches a sum of list start and row that overflows before it is compared.
    for (int row : {c.lastRow + 1, c.lastRow + 2, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE("row " + std::to_string(row));
        fillSentinel(entry);
        selectBoxes(c.fighter, c.move, c.variant, row);
        EXPECT_TRUE(holdsSentinel(entry));
    }
    // The counter-check: without it a setter that never wrote, or a lastRow given too high, would
    // pass the loop above.
    fillSentinel(entry);
    selectBoxes(c.fighter, c.move, c.variant, c.lastRow);
    EXPECT_FALSE(holdsSentinel(entry)) << "the last row must still select its boxes";
}

// lastRow is the length of the list less one: the player's stand has four rows, so 3 must select
// and 4 must not. The three special variants have lists of different lengths, ending at 5, 18 and
// 6.
INSTANTIATE_TEST_SUITE_P(
    Moves, HitBoxesOutOfTable,
    ::testing::Values(OutOfTableCase{"player_stand", PLAYER, MOVE_STAND, 0, 3},
                      OutOfTableCase{"player_jump", PLAYER, MOVE_JUMP, 0, 5},
                      OutOfTableCase{"player_b", PLAYER, MOVE_B, 0, 6},
                      OutOfTableCase{"player_hit", PLAYER, MOVE_HIT, 0, 0},
                      OutOfTableCase{"player_special0", PLAYER, MOVE_SPECIAL, 0, 5},
                      OutOfTableCase{"player_special1", PLAYER, MOVE_SPECIAL, 1, 18},
                      OutOfTableCase{"player_special2", PLAYER, MOVE_SPECIAL, 2, 6},
                      OutOfTableCase{"cpu0_walk", 0, MOVE_WALK_FORWARD, 0, 2},
                      OutOfTableCase{"cpu0_b", 0, MOVE_B, 0, 7},
                      OutOfTableCase{"cpu0_hit_a_long", 0, MOVE_CPU0_HIT_A_LONG, 0, 2},
                      OutOfTableCase{"cpu1_b", 1, MOVE_B, 0, 9},
                      OutOfTableCase{"cpu1_anti_air", 1, MOVE_CPU1_ANTI_AIR, 0, 8},
                      OutOfTableCase{"cpu2_walk", 2, MOVE_WALK_BACK, 0, 7},
                      OutOfTableCase{"cpu2_a", 2, MOVE_A, 0, 5},
                      OutOfTableCase{"cpu2_special_slow", 2, MOVE_CPU2_SPECIAL_SLOW, 0, 5}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoBoxesCase {
    const char* name;
    int fighter;
    int move, variant;
};

class HitBoxesNoEntry : public ::testing::TestWithParam<NoBoxesCase> {};
void PrintTo(const NoBoxesCase& c, std::ostream* os) { *os << c.name; }


// Row 0 is used because it would be valid for a move that has a list, so only the move, the
// variant or the character can be the reason that nothing is copied.
TEST_P(HitBoxesNoEntry, KeepsThePreviousFramesBoxes)
{
    const NoBoxesCase& c = GetParam();
    fillSentinel(0);
    fillSentinel(1);
    selectBoxes(c.fighter, c.move, c.variant, 0);
    EXPECT_TRUE(holdsSentinel(0));
    EXPECT_TRUE(holdsSentinel(1));
}

// The refusals are of several kinds: move numbers without boxes, a move of another character
// (character 0 with MOVE_CPU1_SPECIAL), a number raised by 1000, variants outside 0 to 2, and
// characters outside 0 to 2. A raised number must not be reduced to its base move, or MOVE_A's
// boxes would appear.
INSTANTIATE_TEST_SUITE_P(
    Moves, HitBoxesNoEntry,
    ::testing::Values(NoBoxesCase{"player_knockdown_alt", PLAYER, MOVE_KNOCKDOWN_ALT, 0},
                      NoBoxesCase{"player_move_21", PLAYER, 21, 0},
                      NoBoxesCase{"player_restarted_move", PLAYER, 1000 + MOVE_A, 0},
                      NoBoxesCase{"player_special_variant_3", PLAYER, MOVE_SPECIAL, 3},
                      NoBoxesCase{"player_special_variant_negative", PLAYER, MOVE_SPECIAL, -1},
                      NoBoxesCase{"cpu0_knockdown", 0, MOVE_KNOCKDOWN, 0},
                      NoBoxesCase{"cpu0_cpu1_special", 0, MOVE_CPU1_SPECIAL, 0},
                      NoBoxesCase{"cpu1_move_20", 1, 20, 0},
                      NoBoxesCase{"cpu2_jump_a", 2, MOVE_JUMP_A, 0},
                      NoBoxesCase{"cpu2_move_25", 2, 25, 0},
                      NoBoxesCase{"character_3", 3, MOVE_STAND, 0},
                      NoBoxesCase{"character_negative", -2, MOVE_STAND, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The throw copies rows 0 and 1 only; on every one of its rows the burst's
// two boxes go into the projectile's record.
TEST(HitBoxesProjectileThrow, CopiesTheBurstBoxesOnEveryRow)
{
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        // Cleared on each pass, so the boxes found below were written by this row and not left
        // over from the one before.
        gProjectile = EffectView{};
        fillSentinel(1);
        selectBoxes(1, MOVE_PROJECTILE, 0, row);
        // Rows 2 and 3 leave the CPU's own view entry alone, yet the projectile's record below
        // must be filled on them as well: the two writes are independent.
        EXPECT_EQ(holdsSentinel(1), row >= 2);
        const EffectBoxSlot& first = gProjectile.slot[0];
        const EffectBoxSlot& second = gProjectile.slot[1];
        EXPECT_EQ(first.flags, BOX_ATTACK);
        EXPECT_EQ(first.attack, &gProjectileAttacks[PROJECTILE_ATTACK_1]);
        EXPECT_TRUE(sameBox(first.attackBox, HitBox{230, 90, -55, 55}));
        EXPECT_TRUE(sameBox(first.bodyBox, HitBox{0, 0, 0, 0}));
        EXPECT_EQ(second.flags, BOX_ATTACK);
        EXPECT_EQ(second.attack, &gProjectileAttacks[PROJECTILE_ATTACK_2]);
        EXPECT_TRUE(sameBox(second.attackBox, HitBox{390, 85, -55, 55}));
        // Just two slots are filled; the third keeps the null pointer of the cleared record.
        EXPECT_EQ(gProjectile.slot[2].attack, nullptr);
    }
    // Another move of the same character leaves the record alone.
    gProjectile = EffectView{};
    selectBoxes(1, MOVE_B, 0, 0);
    EXPECT_EQ(gProjectile.slot[0].attack, nullptr);
}

// Each move's list has one box row per frame row of its frame table. Needs
// the real frame tables.
struct CoverCase {
    int fighter, move, variant;
};

TEST(HitBoxesTables, EveryFrameRowOfAMoveHasItsBoxes)
{
    std::vector<CoverCase> cases;
    // The special is added separately, once for each variant, because its list and its frame table
    // both depend on the variant.
    for (int move : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20})
        cases.push_back({PLAYER, move, 0});
    for (int variant : {0, 1, 2}) cases.push_back({PLAYER, MOVE_SPECIAL, variant});
    for (int move : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 25, 26}) cases.push_back({0, move, 0});
    for (int move : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 18, 31, 32}) cases.push_back({1, move, 0});
    for (int move : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 18, 20, 22}) cases.push_back({2, move, 0});
    for (const CoverCase& c : cases) {
        SCOPED_TRACE("fighter " + std::to_string(c.fighter) + " move " + std::to_string(c.move) + " variant " +
                     std::to_string(c.variant));
        int rows = 0;
        // Both functions return the frame table and put its length in rows; that length is what
        // the box lists are measured against.
        FrameRow* table = c.fighter == PLAYER ? playerMoveTable(c.move, c.variant, &rows)
                                              : cpuMoveTable(c.fighter, c.move, &rows);
        // Stops here on a missing table, since rows would then say nothing about the length the
        // box list should have.
        ASSERT_NE(table, nullptr) << "no frame table for the move";
        int entry = c.fighter == PLAYER ? 0 : 1;
        fillSentinel(entry);
        // Row rows - 1 must select and row rows must not, which together fix the list at exactly
        // the length of the frame table. A list that is too short would keep an old frame's boxes
        // on the last frames of the move.
        selectBoxes(c.fighter, c.move, c.variant, rows - 1);
        EXPECT_FALSE(holdsSentinel(entry)) << "the last frame row has no boxes";
        fillSentinel(entry);
        selectBoxes(c.fighter, c.move, c.variant, rows);
        EXPECT_TRUE(holdsSentinel(entry)) << "boxes past the frame table";
    }
}

// ---- The tests of one frame -----------------------------------------------------

// A victim in a hit reaction has no body box until the reaction ends; the
// low hit and the projectile hit keep one. CPU character 0's A at row 2
// (attack x 308-407 from x 600 facing -X) against a player at x 200.
struct VictimCase {
    const char* name;
    int playerMove;
    bool hit;
};

class HitBoxesVictim : public ::testing::TestWithParam<VictimCase> {};
void PrintTo(const VictimCase& c, std::ostream* os) { *os << c.name; }


// With the attack fixed at 308-407, the player's move alone decides. A standing body covers
// 301-342 and is hit; the low-hit body, 272-380 at rows 255-355, still meets the attack's rows
// 266-284.
TEST_P(HitBoxesVictim, OnlyALiveBodyIsHit)
{
    const VictimCase& c = GetParam();
    FrameRow cpuRow{24, 5, 0, ATTACK_NORMAL, 1, END_NEXT, 0};
    // resolveHits takes no frame row as an argument, so the test supplies the CPU's current one
    // through the global.
    gCpuFrameRow = &cpuRow;
    place(200, 0, 600, 1);
    setMoves(c.playerMove, 0, 0, MOVE_A, 2);
    resolveHits(Pyer, Cpu, gView);
    // A hit shows twice: the CPU's attack is recorded as connected, and the player's move is
    // locked for the reaction.
    EXPECT_EQ(gCpuAttackConnected, c.hit ? 1 : 0);
    EXPECT_EQ(Pyer.moveLocked, c.hit ? 1 : 0);
    // Expected for a hit as well as a miss: no mark may outlive resolveHits, or it could be taken
    // for a hit of the next frame.
    EXPECT_EQ(gView.hitMark[0], 0);
    // Checked on a miss only, because a hit replaces the current move with a reaction.
    if (!c.hit) {
        EXPECT_EQ(gMv1, c.playerMove);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, HitBoxesVictim,
    ::testing::Values(VictimCase{"stand", MOVE_STAND, true}, VictimCase{"hit", MOVE_HIT, false},
                      VictimCase{"hit_busy", MOVE_HIT_BUSY, false}, VictimCase{"hit_air", MOVE_HIT_AIR, false},
                      VictimCase{"knockdown", MOVE_KNOCKDOWN, false}, VictimCase{"hit_low", MOVE_HIT_LOW, true},
                      VictimCase{"hit_projectile", MOVE_HIT_PROJECTILE, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows whose attack numbers are set but whose flags lack BOX_ATTACK never hit;
// the live row next to each, at the same places, does.
struct DisabledCase {
    const char* name;
    bool playerAttacks;  // else the CPU attacks a standing player
    // When the player attacks, move is not read: the test passes MOVE_SPECIAL itself and uses only
    // variant and row.
    int cpuCharacter, move, variant, row;
    bool hit;
};

class HitBoxesDisabled : public ::testing::TestWithParam<DisabledCase> {};
void PrintTo(const DisabledCase& c, std::ostream* os) { *os << c.name; }


// Attacker and victim keep the same places in each pair of cases, so a hit on the live row proves
// that the distance is right and that the miss on the neighbouring row comes from its flags.
TEST_P(HitBoxesDisabled, FlagsDecideNotTheNumbers)
{
    const DisabledCase& c = GetParam();
    FrameRow row{24, 5, 0, ATTACK_NORMAL, 1, END_NEXT, 0};
    gPlayerFrameRow = &row;
    gCpuFrameRow = &row;
    Cpu.cy_Nu = c.cpuCharacter;
    if (c.playerAttacks) {
        // Attack (187, 98) from x 100 reaches 287-385; character 0's body from x 600 is 380-460.
        place(100, 0, 600, 1);
        // The attack 287-385 and character 0's body 380-460 share just the six columns 380 to 385,
        // which is enough for the live row 2 to hit.
        setMoves(MOVE_SPECIAL, c.row, c.cpuCharacter, MOVE_STAND, 0, c.variant);
        resolveHits(Pyer, Cpu, gView);
        EXPECT_EQ(Cpu.moveLocked, c.hit ? 1 : 0);
        // Any other move will do: the case is about whether a reaction starts, not which one.
        EXPECT_EQ(gMv2 != MOVE_STAND, c.hit);
    } else {
        // Standing body from x 200 covers 301-342; the CPU attacks from x 600 facing -X.
        place(200, 0, 600, 1);
        // Character 1's crouching B at row 4 covers 237-385, well over the body. Character 2's
        // special at row 3 covers 301-355, starting on the first column of the body's 301-342.
        setMoves(MOVE_STAND, 0, c.cpuCharacter, c.move, c.row);
        resolveHits(Pyer, Cpu, gView);
        EXPECT_EQ(gCpuAttackConnected, c.hit ? 1 : 0);
        EXPECT_EQ(Pyer.moveLocked, c.hit ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HitBoxesDisabled,
    ::testing::Values(DisabledCase{"player_special1_row1", true, 0, MOVE_SPECIAL, 1, 1, false},
                      DisabledCase{"player_special1_row17", true, 0, MOVE_SPECIAL, 1, 17, false},
                      DisabledCase{"player_special1_row2", true, 0, MOVE_SPECIAL, 1, 2, true},
                      DisabledCase{"cpu1_crouch_b_row3", false, 1, MOVE_CROUCH_B, 0, 3, false},
                      DisabledCase{"cpu1_crouch_b_row4", false, 1, MOVE_CROUCH_B, 0, 4, true},
                      DisabledCase{"cpu2_special_row1", false, 2, MOVE_CPU2_SPECIAL, 0, 1, false},
                      DisabledCase{"cpu2_special_row2", false, 2, MOVE_CPU2_SPECIAL, 0, 2, false},
                      DisabledCase{"cpu2_special_row3", false, 2, MOVE_CPU2_SPECIAL, 0, 3, true},
                      DisabledCase{"cpu2_special_slow_row1", false, 2, MOVE_CPU2_SPECIAL_SLOW, 0, 1, false},
                      DisabledCase{"cpu2_special_slow_row2", false, 2, MOVE_CPU2_SPECIAL_SLOW, 0, 2, false},
                      DisabledCase{"cpu2_special_slow_row3", false, 2, MOVE_CPU2_SPECIAL_SLOW, 0, 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test needs the attacker's BOX_ATTACK and the victim's BOX_BODY; the
// boxes' numbers alone never make a hit.
TEST(HitBoxesResolve, BothFlagsAreNeeded)
{
    struct Case {
        int32_t playerFlags, cpuFlags;
        bool cpuHit, playerHit;
    };
    // The two directions are judged separately: the first two cases differ only in the player's
    // body flag, and only the player's hit disappears. In the last one a player without flags
    // neither hits nor is hit.
    const Case cases[] = {
        {BOX_BODY | BOX_ATTACK, BOX_BODY | BOX_ATTACK, true, true},
        {BOX_ATTACK, BOX_BODY | BOX_ATTACK, true, false},
        {BOX_BODY, BOX_BODY | BOX_ATTACK, false, true},
        {BOX_BODY | BOX_ATTACK, BOX_ATTACK, false, true},
        {BOX_BODY | BOX_ATTACK, BOX_BODY, true, false},
        {0, BOX_BODY | BOX_ATTACK, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("flags " + std::to_string(c.playerFlags) + "/" + std::to_string(c.cpuFlags));
        // The cases run in one test body, so a moveLocked or a connected flag left by the case
        // before would look like a hit of this one.
        Pyer = Fighter{};
        Cpu = Fighter{};
        gCpuAttackConnected = 0;
        gMv1 = gMv2 = MOVE_B;
        gCpuCharacter = 0;
        place(100, 0, 400, 1);
        // Every box covers both fighters: x 100-400, rows 335-435.
        const HitBox everywhere = {0, 300, -100, 100};
        // The boxes are written straight into the view, without the setters, because no real row
        // offers these mixtures of full boxes and missing flags. The zero record gives the
        // reactions a valid attack to read.
        for (int i = 0; i < 2; ++i) {
            gView.box[i].attackBox = everywhere;
            gView.box[i].bodyBox = everywhere;
            gView.attack[i] = &gZeroAttack;
        }
        gView.boxFlags[0] = c.playerFlags;
        gView.boxFlags[1] = c.cpuFlags;
        resolveHits(Pyer, Cpu, gView);
        EXPECT_EQ(Cpu.moveLocked, c.cpuHit ? 1 : 0);
        EXPECT_EQ(Pyer.moveLocked, c.playerHit ? 1 : 0);
        EXPECT_EQ(gCpuAttackConnected, c.playerHit ? 1 : 0);
    }
}

// Both B's land in one frame: both fighters take their reactions, and the
// frame's boxes stay as they were (the reactions' rows show next frame).
TEST(HitBoxesResolve, BothFightersHitEachOtherInOneFrame)
{
    FrameRow row{25, 11, 0, ATTACK_NORMAL, 2, END_NEXT, 0};
    gPlayerFrameRow = &row;
    gCpuFrameRow = &row;
    // Player B row 4 from x 200 reaches 411-501; character 0's B row 5 body
    // from x 600 facing -X is 384-440 and its attack 292-412.
    place(200, 0, 600, 1);
    // The player's attack 411-501 meets the CPU's body 384-440, and the CPU's attack 292-412 meets
    // the player's body 301-342, so each direction has its own overlap.
    setMoves(MOVE_B, 4, 0, MOVE_B, 5);
    // Kept for the comparison at the end. If the first reaction changed the boxes, the blow the
    // other way could be lost in the same frame and the order of the tests would decide who is
    // hit.
    BattleView before = gView;
    resolveHits(Pyer, Cpu, gView);
    // Both take the busy reaction because each was in the middle of B when struck; the damage
    // below is accordingly the busy value of the opponent's attack record.
    EXPECT_EQ(gMv1, MOVE_HIT_BUSY);
    EXPECT_EQ(gMv2, MOVE_HIT_BUSY);
    EXPECT_EQ(Pyer.move, MOVE_HIT_BUSY);
    EXPECT_EQ(Cpu.move, MOVE_HIT_BUSY);
    EXPECT_EQ(Pyer.moveLocked, 1);
    EXPECT_EQ(Cpu.moveLocked, 1);
    EXPECT_EQ(gPlayerDamage, gCpu0Attacks[CPU0_ATTACK_B].damageBusy);
    EXPECT_EQ(gCpuDamage, gPlayerAttacks[PLAYER_ATTACK_B].damageBusy);
    // Only the player's blow pays points. Equality with a single award also needs gScore to be
    // zero on entry.
    EXPECT_EQ(gScore, gPlayerAttacks[PLAYER_ATTACK_B].pointsBusy);
    EXPECT_EQ(gView.hitMark[0], 0);
    EXPECT_EQ(gView.hitMark[1], 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(gView.boxFlags[i], before.boxFlags[i]);
        EXPECT_EQ(gView.attack[i], before.attack[i]);
        EXPECT_TRUE(sameBox(gView.box[i].attackBox, before.box[i].attackBox));
        EXPECT_TRUE(sameBox(gView.box[i].bodyBox, before.box[i].bodyBox));
    }
}

// The projectile in flight facing -X from x 600: box 1 covers x 280-370,
// box 2 x 125-210, both rows 380-435.
void throwProjectile()
{
    gCpuCharacter = 1;
    gProjectileActive = 1;
    gCpuEffectActive = 1;
    // Has to precede the three assignments after it, since it clears the whole record; the box
    // slots are filled last, by the setter.
    gProjectile = EffectView{};
    gProjectile.facing = 1;
    gProjectile.x = 600;
    gProjectile.y = GROUND_LINE;
    // The throw's setter fills both projectile slots, for instance box 1 from 600 - 230 - 90 = 280
    // to 600 - 230 = 370. At row 0 it writes the CPU's view entry too, so callers that want
    // another CPU move select it afterwards.
    F_num2 = 0;
    setCpu1Boxes(MOVE_PROJECTILE);
}

// The projectile is tested only when the CPU's melee has not hit the player
// in this frame; the melee hit then leaves the projectile's flags as they were.
TEST(HitBoxesResolve, MeleeHitOnThePlayerSkipsTheProjectile)
{
    for (bool melee : {false, true}) {
        SCOPED_TRACE(melee ? "melee and projectile" : "projectile only");
        FrameRow row{24, 5, 0, ATTACK_NORMAL, 1, END_NEXT, 0};
        gCpuFrameRow = &row;
        // Fighters, connected flag and projectile flags are all reset, because the second pass
        // would otherwise start from the first one's reaction.
        Pyer = Fighter{};
        Cpu = Fighter{};
        gCpuAttackConnected = 0;
        gFreshCpuHit = 0;
        gPlayerHitRecent = 0;
        gProjectileHit1 = 0;
        gProjectileHit2 = 0;
        gCycleTable[2] = 0;  // a clean hit by the roll
        // The standing player's body from x 200 covers 301-342: inside box 1.
        place(200, 0, 600, 1);
        // Comes before setMoves, which then replaces the throw's row index and view entry with the
        // move under test. The projectile's slots stay filled, because neither of the moves used
        // here writes them.
        throwProjectile();
        setMoves(MOVE_STAND, 0, 1, melee ? MOVE_A : MOVE_STAND, melee ? 2 : 0);
        // From 600 the attack would cover 349-444 and miss the body, which ends at 342. Only the
        // view is moved, and the projectile keeps its own x, so it would still hit if it were
        // tested.
        if (melee) gView.pos[1].x = 520;  // character 1's A from x 520 reaches 269-364
        resolveHits(Pyer, Cpu, gView);
        // The melee reaction MOVE_HIT, not MOVE_HIT_PROJECTILE, shows which attack was applied,
        // though both overlap the body.
        if (melee) {
            EXPECT_EQ(gMv1, MOVE_HIT);
            EXPECT_EQ(gProjectileHit1, 0) << "the projectile was tested";
            EXPECT_EQ(gCpuAttackConnected, 1);
        } else {
            EXPECT_EQ(gMv1, MOVE_HIT_PROJECTILE);
            // The knock-back comes from the record of box 1, the one that touched, and from its
            // idle value because the player was standing.
            EXPECT_DOUBLE_EQ(gPlayerKnockBack, gProjectileAttacks[PROJECTILE_ATTACK_1].knockIdle);
            EXPECT_EQ(gProjectileHit1, 0) << "the reaction applies and clears it";
        }
    }
}

struct ProjectileCase {
    const char* name;
    int projectileX, projectileFacing;
    int bodyLeft, bodyRight;  // the player's body columns on screen
    int bodyTop, bodyBottom;  // and its rows
    // Flags that the earlier frames may have left. The cases set them against the expected result,
    // so each shows whether the test sets, clears or keeps them.
    uint8_t hit1Before, hit2Before;
    bool marked;
    uint8_t hit1After, hit2After;
};

class HitBoxesProjectile : public ::testing::TestWithParam<ProjectileCase> {};
void PrintTo(const ProjectileCase& c, std::ostream* os) { *os << c.name; }


// Box 1 is tested first, and a touch ends the test with box 2's flag kept, as box1_left_end shows
// with its 1. A miss clears box 1's flag and goes on to box 2, whose flag then follows its own
// result.
TEST_P(HitBoxesProjectile, BoxOneThenBoxTwo)
{
    const ProjectileCase& c = GetParam();
    // The player stands at x 0 facing +X, so a box's dx equals its screen column and the cases can
    // give the body in screen coordinates.
    place(0, 0, 600, 1);
    throwProjectile();
    // Overrides the 600 and -X that throwProjectile has just set; the slots hold offsets only, so
    // they need no refilling.
    gProjectile.x = c.projectileX;
    gProjectile.facing = c.projectileFacing;
    gView.boxFlags[0] = BOX_BODY;
    // Turns screen edges into offset and size: columns 250 to 280 become dx 250 and width 30, and
    // rows 300 to 435 become a dy of 300 - GROUND_LINE and a height of 135.
    gView.box[0].bodyBox = HitBox{c.bodyLeft, c.bodyRight - c.bodyLeft, c.bodyTop - GROUND_LINE, c.bodyBottom - c.bodyTop};
    gView.hitMark[0] = 0;
    gProjectileHit1 = c.hit1Before;
    gProjectileHit2 = c.hit2Before;
    // Called directly rather than through resolveHits, whose reaction would use up the mark and
    // clear the flag before they could be read.
    testProjectileBoxes(Pyer, Cpu, gView, gProjectile);
    EXPECT_EQ(gView.hitMark[0], c.marked ? HIT_MARK : 0);
    EXPECT_EQ(gProjectileHit1, c.hit1After);
    EXPECT_EQ(gProjectileHit2, c.hit2After);
}

// The gap 211-279 lies between the two boxes, so a body filling it touches neither and both old
// flags are cleared. A body ending at row 379, one above the boxes, is different: the test stops
// before the columns matter and leaves the flags as they were.
INSTANTIATE_TEST_SUITE_P(
    Boxes, HitBoxesProjectile,
    ::testing::Values(
        ProjectileCase{"box1_left_end", 600, 1, 250, 280, 300, 435, 0, 1, true, 1, 1},
        ProjectileCase{"box1_right_end", 600, 1, 370, 390, 300, 435, 0, 0, true, 1, 0},
        ProjectileCase{"box2_right_end", 600, 1, 210, 215, 300, 435, 1, 0, true, 0, 1},
        ProjectileCase{"box2_left_end", 600, 1, 100, 125, 300, 435, 1, 0, true, 0, 1},
        ProjectileCase{"between_the_boxes", 600, 1, 211, 279, 300, 435, 1, 1, false, 0, 0},
        ProjectileCase{"past_both", 600, 1, 371, 500, 300, 435, 1, 1, false, 0, 0},
        // The boxes hang from the anchor's y: rows 380-435.
        ProjectileCase{"top_row_touches", 600, 1, 300, 310, 200, 380, 0, 0, true, 1, 0},
        ProjectileCase{"bottom_row_touches", 600, 1, 300, 310, 435, 500, 0, 0, true, 1, 0},
        // A body wholly above them stops the test with both flags kept.
        ProjectileCase{"above_both", 600, 1, 300, 310, 200, 379, 1, 1, false, 1, 1},
        ProjectileCase{"above_both_over_box2", 600, 1, 150, 160, 200, 379, 0, 1, false, 0, 1},
        // Facing +X from x 100: box 1 covers 330-420, box 2 490-575.
        ProjectileCase{"forward_box1", 100, 0, 420, 430, 300, 435, 0, 0, true, 1, 0},
        ProjectileCase{"forward_box2", 100, 0, 480, 490, 300, 435, 0, 0, true, 0, 1},
        ProjectileCase{"forward_mirror_of_box1_misses", 100, 0, 250, 280, 300, 435, 0, 0, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The projectile is tested only while it flies, for character 1's live
// effect, against a player with a body box.
TEST(HitBoxesResolve, ProjectileOnlyForCharacterOnesLiveEffect)
{
    struct Case {
        const char* name;
        uint8_t projectileActive, effectActive;
        int cpuCharacter;
        int32_t playerFlags;
        bool hit;
    };
    // The first case is the baseline that hits; each of the others changes one condition and must
    // lose the hit in resolveHits.
    const Case cases[] = {
        {"live", 1, 1, 1, BOX_BODY, true},
        {"not_flying", 0, 1, 1, BOX_BODY, false},
        {"effect_off", 1, 0, 1, BOX_BODY, false},
        {"other_character", 1, 1, 2, BOX_BODY, false},
        {"no_body", 1, 1, 1, BOX_ATTACK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pyer = Fighter{};
        Cpu = Fighter{};
        gMv1 = gMv2 = MOVE_STAND;
        gProjectileHit1 = 0;
        gCycleTable[2] = 0;
        place(200, 0, 600, 1);
        throwProjectile();
        // These three follow throwProjectile because it switches both flags on and selects
        // character 1, which would undo the case's values.
        gProjectileActive = c.projectileActive;
        gCpuEffectActive = c.effectActive;
        gCpuCharacter = c.cpuCharacter;
        gView.boxFlags[0] = c.playerFlags;
        gView.box[0].bodyBox = STAND_BODY;
        // Without BOX_ATTACK the CPU has no melee hit, so a locked player in the second half can
        // only come from the projectile.
        gView.boxFlags[1] = BOX_BODY;
        gView.attack[1] = &gZeroAttack;
        gView.hitMark[0] = 0;
        // First the guarded test alone, then the whole frame: the flight flag is looked at by
        // resolveHits, while the other conditions already stop the projectile here.
        testProjectileHitsPlayer(Pyer, Cpu, gView, gProjectile);
        if (!c.projectileActive) {
            EXPECT_EQ(gView.hitMark[0], HIT_MARK) << "the guard itself does not read the flight";
        } else {
            EXPECT_EQ(gView.hitMark[0], c.hit ? HIT_MARK : 0);
        }
        // The mark and the flag from the direct call are removed, so the result of resolveHits is
        // its own.
        gView.hitMark[0] = 0;
        gProjectileHit1 = 0;
        resolveHits(Pyer, Cpu, gView);
        EXPECT_EQ(Pyer.moveLocked, c.hit ? 1 : 0);
    }
}

// A knocked-down fighter only pushes: its attack box touches and the other
// takes a reaction, while nothing can hit it.
TEST(HitBoxesResolve, KnockedDownFighterPushesButCannotBeHit)
{
    FrameRow row{35, 29, 0, ATTACK_NORMAL, 0, END_MOVE, 0};
    gPlayerFrameRow = &row;
    gCpuFrameRow = &row;
    // The player down at x 100 reaches 287-385; character 2's B row 3 from
    // x 500 facing -X attacks 239-336 and its body covers 334-389.
    place(100, 0, 500, 1);
    // From x 100 a standing player's body would cover 201-242 and meet the CPU's attack at
    // 239-336. The knocked-down move has no body flag, so that attack finds nothing.
    Cpu.cy_Nu = 2;
    setMoves(MOVE_KNOCKDOWN, 0, 2, MOVE_B, 3);
    resolveHits(Pyer, Cpu, gView);
    EXPECT_EQ(gCpuAttackConnected, 0);
    EXPECT_EQ(gMv1, MOVE_KNOCKDOWN);
    // The CPU was in the middle of B, yet it takes MOVE_HIT and not the busy reaction seen in the
    // exchange of two B's above.
    EXPECT_EQ(gMv2, MOVE_HIT);
    EXPECT_EQ(Cpu.moveLocked, 1);
    // The push does no damage but still pays points and knocks the CPU back, so this contact
    // cannot be recognised by damage alone.
    EXPECT_EQ(gCpuDamage, 0);
    EXPECT_EQ(gScore, 500);
    EXPECT_DOUBLE_EQ(gCpuKnockBack, 10.0);
    EXPECT_DOUBLE_EQ(gCpuKnockDecay, 1.0);
}

}  // namespace
