// Hit boxes: the body and attack boxes of every fighter's frame rows, and the
// hit tests between them.
#pragma once

#include <cstdint>

struct Fighter;
struct BattleView;
struct AttackData;
struct EffectView;

// A box relative to a fighter's view position: x is the back edge, y the
// feet. Facing +X it spans [x + dx, x + dx + width], facing -X
// [x - dx - width, x - dx]; vertically [y + dy, y + dy + height]. Both ends
// belong to the box.
struct HitBox {
    int32_t dx, width, dy, height;
};

// One row of a character's box table: which boxes are live (BOX_BODY,
// BOX_ATTACK of fighter.h) and what a hit by the attack box does.
struct BoxRow {
    int32_t flags;
    const AttackData* attack;  // gZeroAttack on rows without an attack box
    HitBox attackBox;
    HitBox bodyBox;
};

constexpr int PLAYER_BOX_ROW_COUNT = 43;
constexpr int CPU0_BOX_ROW_COUNT = 37;
constexpr int CPU1_BOX_ROW_COUNT = 28;
constexpr int CPU1_EXTRA_BOX_ROW_COUNT = 10;
constexpr int CPU2_BOX_ROW_COUNT = 36;

// Character 1's extra rows 8 and 9 are the projectile's two boxes.
constexpr int CPU1_PROJECTILE_BOX_ROW_1 = 8;
constexpr int CPU1_PROJECTILE_BOX_ROW_2 = 9;

extern const BoxRow gPlayerBoxRows[PLAYER_BOX_ROW_COUNT];
extern const BoxRow gCpu0BoxRows[CPU0_BOX_ROW_COUNT];
extern const BoxRow gCpu1BoxRows[CPU1_BOX_ROW_COUNT];
extern const BoxRow gCpu1ExtraBoxRows[CPU1_EXTRA_BOX_ROW_COUNT];  // moves 31-33, the projectile
extern const BoxRow gCpu2BoxRows[CPU2_BOX_ROW_COUNT];

extern uint8_t gProjectileHit1, gProjectileHit2;  // a projectile box overlapped the player's body

// The player's boxes for the current move and row (F_num1, gSpecialVariant),
// into gView entry 0. A move without boxes, or a row past its move's list,
// leaves the entry as it was.
void setPlayerBoxes(int move);
// The CPU's boxes for the current move and row (F_num2) of the given
// character, into gView entry 1; another character number does nothing.
void setCpuBoxes(int cpuCharacter, int move);
void setCpu0Boxes(int move);
void setCpu1Boxes(int move);  // move 33 also fills the projectile's two box slots
void setCpu2Boxes(int move);

// The hit tests of one frame in their order, then the reactions they cause.
void resolveHits(Fighter& player, Fighter& cpu, BattleView& view);
// The player's attack box against the CPU's body box; a hit marks the CPU.
void testPlayerHitsCpu(BattleView& view);
// The CPU's attack box against the player's body box; a hit marks the player
// and leaves gCpuAttackConnected and gFreshCpuHit set.
void testCpuHitsPlayer(BattleView& view);
// Only CPU character 1's live effect against a player with a body box.
void testProjectileHitsPlayer(Fighter& player, Fighter& cpu, BattleView& view, EffectView& projectile);
// The projectile's two attack boxes against the player's body box.
void testProjectileBoxes(Fighter& player, Fighter& cpu, BattleView& view, EffectView& projectile);

// Whether attack box `a` of a fighter at (ax, ay) facing `aFacing` meets body
// box `b` of one at (bx, by) facing `bFacing`; a shared edge pixel counts.
bool hitBoxesOverlap(const HitBox& a, int ax, int ay, int aFacing, const HitBox& b, int bx, int by,
                     int bFacing);
