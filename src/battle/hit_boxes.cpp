/*
 * Finds the attack and body boxes for each fighter's current move and frame row, then tests them
 * against each other to decide who was hit. The setters turn a move number into a list of box row
 * indices, pick the entry for F_num1 or F_num2 and copy that box row into gView. resolveHits later
 * compares the boxes in the view, leaves HIT_MARK on each fighter that was hit, and hands the
 * marks to applyHitReactions. The setters must therefore run before it in every update.
 */
#include "battle/hit_boxes.h"

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/player_control.h"
#include "battle/projectile.h"

// Tell which of the projectile's two boxes met the player; testProjectileBoxes writes them.
uint8_t gProjectileHit1 = 0, gProjectileHit2 = 0;

namespace {

// The box rows one move uses, one entry per frame row of its table.
struct MoveBoxes {
    // rows[i] is the index into table for frame row i. The struct only points at its arrays, which
    // is why the lists below are static: they must outlive the call that returns them.
    const BoxRow* table;
    const uint8_t* rows;
    int count;
};

template <int N>
constexpr MoveBoxes boxes(const BoxRow* table, const uint8_t (&rows)[N])
{
    // N is taken from the array itself, so the count follows the list when an entry is added.
    return MoveBoxes{table, rows, N};
}

// The null table makes copyBoxRow return at once, so a move without a list keeps the boxes already
// in the view.
constexpr MoveBoxes NO_BOXES = {nullptr, nullptr, 0};

// The variant matters only for MOVE_SPECIAL. As an example, MOVE_B at frame row 4 reads b[4],
// which is 9, and so uses gPlayerBoxRows[9].
MoveBoxes playerMoveBoxes(int move, int variant)
{
    const BoxRow* t = gPlayerBoxRows;
    static const uint8_t stand[] = {0, 0, 0, 0};
    // A one-entry list sets the boxes on frame row 0 only; if the move has further rows, they keep
    // those boxes.
    static const uint8_t crouch[] = {1};
    static const uint8_t walk[] = {2, 2, 2, 2};
    static const uint8_t dashForward[] = {19};
    static const uint8_t dashBack[] = {20};
    static const uint8_t jump[] = {5, 3, 4, 4, 3, 5};
    static const uint8_t hitBusy[] = {22};
    static const uint8_t a[] = {0, 0, 6, 0};
    static const uint8_t b[] = {0, 7, 8, 8, 9, 9, 7};
    static const uint8_t forwardA[] = {36, 37, 38, 39};
    static const uint8_t crouchB[] = {10, 11, 12, 13, 14, 15, 16};
    static const uint8_t jumpA[] = {17};
    static const uint8_t jumpB[] = {18};
    static const uint8_t hit[] = {21};
    static const uint8_t hitLow[] = {4};
    static const uint8_t special0[] = {23, 24, 25, 26, 27, 28};
    // Frame rows 2 to 15 share box row 32 and row 16 alone takes 33, in line with the two attack
    // records listed for special 1.
    static const uint8_t special1[] = {30, 31, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 32, 33, 31, 31};
    static const uint8_t special2[] = {34, 35, 35, 35, 35, 34, 34};
    static const uint8_t knockDown[] = {40};
    static const uint8_t hitProjectile[] = {42};
    switch (move) {
    case MOVE_STAND: return boxes(t, stand);
    case MOVE_CROUCH: return boxes(t, crouch);
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK: return boxes(t, walk);
    case MOVE_DASH_FORWARD: return boxes(t, dashForward);
    case MOVE_DASH_BACK: return boxes(t, dashBack);
    case MOVE_JUMP: return boxes(t, jump);
    case MOVE_HIT_BUSY:
    case MOVE_HIT_AIR: return boxes(t, hitBusy);
    case MOVE_A: return boxes(t, a);
    case MOVE_B: return boxes(t, b);
    case MOVE_FORWARD_A: return boxes(t, forwardA);
    case MOVE_CROUCH_B: return boxes(t, crouchB);
    case MOVE_JUMP_A: return boxes(t, jumpA);
    case MOVE_JUMP_B: return boxes(t, jumpB);
    case MOVE_HIT: return boxes(t, hit);
    case MOVE_HIT_LOW: return boxes(t, hitLow);
    case MOVE_SPECIAL:
        switch (variant) {
        case 0: return boxes(t, special0);
        case 1: return boxes(t, special1);
        case 2: return boxes(t, special2);
        default: return NO_BOXES;
        }
    case MOVE_KNOCKDOWN: return boxes(t, knockDown);
    case MOVE_HIT_PROJECTILE: return boxes(t, hitProjectile);
    default: return NO_BOXES;
    }
}

// Some box rows serve several moves of character 0: the forward dash uses the stance row 0, and
// the last entry of B is the crouch row 1. Editing such a row changes each move that names it.
MoveBoxes cpu0MoveBoxes(int move)
{
    const BoxRow* t = gCpu0BoxRows;
    static const uint8_t stand[] = {0, 0, 0, 0};
    static const uint8_t crouch[] = {1};
    static const uint8_t walk[] = {2, 2, 2};
    static const uint8_t dashForward[] = {0};
    static const uint8_t dashBack[] = {19};
    static const uint8_t jump[] = {5, 3, 4, 4, 3, 5};
    static const uint8_t hitBusy[] = {21};
    static const uint8_t a[] = {0, 0, 6, 0};
    static const uint8_t b[] = {7, 8, 9, 10, 10, 11, 12, 1};
    static const uint8_t crouchB[] = {13, 14, 15, 14, 13};
    static const uint8_t jumpB[] = {16, 17, 18};
    static const uint8_t hit[] = {20};
    static const uint8_t hitLow[] = {4};
    static const uint8_t hitALong[] = {23, 24, 25};
    switch (move) {
    case MOVE_STAND: return boxes(t, stand);
    case MOVE_CROUCH: return boxes(t, crouch);
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK: return boxes(t, walk);
    case MOVE_DASH_FORWARD: return boxes(t, dashForward);
    case MOVE_DASH_BACK: return boxes(t, dashBack);
    case MOVE_JUMP: return boxes(t, jump);
    case MOVE_HIT_BUSY:
    case MOVE_HIT_AIR:
    case MOVE_CPU0_HIT_A_SHORT: return boxes(t, hitBusy);
    case MOVE_A: return boxes(t, a);
    case MOVE_B: return boxes(t, b);
    case MOVE_CROUCH_B: return boxes(t, crouchB);
    case MOVE_JUMP_B: return boxes(t, jumpB);
    case MOVE_HIT: return boxes(t, hit);
    case MOVE_HIT_LOW: return boxes(t, hitLow);
    case MOVE_CPU0_HIT_A_LONG: return boxes(t, hitALong);
    default: return NO_BOXES;
    }
}

// Character 1 draws on two tables, and the same index means a different row in each: special at
// frame row 1 reads gCpu1ExtraBoxRows[1], while crouch reads gCpu1BoxRows[1]. A list must be
// returned with the table it was written for.
MoveBoxes cpu1MoveBoxes(int move)
{
    const BoxRow* t = gCpu1BoxRows;
    const BoxRow* x = gCpu1ExtraBoxRows;
    static const uint8_t stand[] = {0, 0, 0, 0};
    static const uint8_t crouch[] = {1};
    static const uint8_t walk[] = {2, 2, 2, 2};
    static const uint8_t dash[] = {0};
    static const uint8_t jump[] = {5, 3, 4, 4, 3, 5};
    static const uint8_t hitBusy[] = {25};
    static const uint8_t a[] = {0, 0, 6, 0};
    static const uint8_t b[] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 8};
    static const uint8_t crouchB[] = {16, 17, 18, 19, 20, 21};
    static const uint8_t jumpB[] = {4, 22, 4};
    static const uint8_t hit[] = {24};
    static const uint8_t hitLow[] = {4};
    static const uint8_t knockDown[] = {27};
    static const uint8_t special[] = {0, 1, 0};
    static const uint8_t antiAir[] = {2, 3, 4, 4, 5, 4, 3, 2, 2};
    // Only rows 0 and 1 of the throw copy a row; rows 2 and 3 keep row 1's.
    static const uint8_t throwing[] = {6, 7};
    switch (move) {
    case MOVE_STAND: return boxes(t, stand);
    case MOVE_CROUCH: return boxes(t, crouch);
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK: return boxes(t, walk);
    case MOVE_DASH_FORWARD:
    case MOVE_DASH_BACK: return boxes(t, dash);
    case MOVE_JUMP: return boxes(t, jump);
    case MOVE_HIT_BUSY:
    case MOVE_HIT_AIR: return boxes(t, hitBusy);
    case MOVE_A: return boxes(t, a);
    case MOVE_B: return boxes(t, b);
    case MOVE_CROUCH_B: return boxes(t, crouchB);
    case MOVE_JUMP_B: return boxes(t, jumpB);
    case MOVE_HIT: return boxes(t, hit);
    case MOVE_HIT_LOW: return boxes(t, hitLow);
    case MOVE_KNOCKDOWN: return boxes(t, knockDown);
    case MOVE_CPU1_SPECIAL: return boxes(x, special);
    case MOVE_CPU1_ANTI_AIR: return boxes(x, antiAir);
    case MOVE_PROJECTILE: return boxes(x, throwing);
    default: return NO_BOXES;
    }
}

// Move number 20 is MOVE_CPU2_SPECIAL here but MOVE_HIT_PROJECTILE in the player's lists, so a
// number has a meaning only together with its fighter.
MoveBoxes cpu2MoveBoxes(int move)
{
    const BoxRow* t = gCpu2BoxRows;
    static const uint8_t stand[] = {0, 0, 0, 0};
    static const uint8_t crouch[] = {1};
    static const uint8_t walk[] = {2, 2, 2, 2, 2, 2, 2, 2};
    // The forward dash takes the stance row, as the other characters' do.
    static const uint8_t dash[] = {0};
    static const uint8_t jump[] = {5, 3, 4, 4, 3, 5};
    static const uint8_t hitBusy[] = {21};
    static const uint8_t a[] = {0, 0, 6, 0, 0, 0};
    static const uint8_t b[] = {7, 8, 8, 9, 9, 10};
    static const uint8_t crouchB[] = {11, 12, 13, 14, 15, 16, 17};
    static const uint8_t jumpB[] = {4, 18, 4};
    static const uint8_t hit[] = {20};
    static const uint8_t hitLow[] = {4};
    static const uint8_t knockDown[] = {28};
    static const uint8_t special[] = {23, 24, 25, 26, 24, 23};
    // Repeats the pattern of special with box rows 29 to 32 in place of 23 to 26, so the two moves
    // can differ in boxes and attack.
    static const uint8_t specialSlow[] = {29, 30, 31, 32, 30, 29};
    switch (move) {
    case MOVE_STAND: return boxes(t, stand);
    case MOVE_CROUCH: return boxes(t, crouch);
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK: return boxes(t, walk);
    case MOVE_DASH_FORWARD:
    case MOVE_DASH_BACK: return boxes(t, dash);
    case MOVE_JUMP: return boxes(t, jump);
    case MOVE_HIT_BUSY:
    case MOVE_HIT_AIR: return boxes(t, hitBusy);
    case MOVE_A: return boxes(t, a);
    case MOVE_B: return boxes(t, b);
    case MOVE_CROUCH_B: return boxes(t, crouchB);
    case MOVE_JUMP_B: return boxes(t, jumpB);
    case MOVE_HIT: return boxes(t, hit);
    case MOVE_HIT_LOW: return boxes(t, hitLow);
    case MOVE_KNOCKDOWN: return boxes(t, knockDown);
    case MOVE_CPU2_SPECIAL: return boxes(t, special);
    case MOVE_CPU2_SPECIAL_SLOW: return boxes(t, specialSlow);
    default: return NO_BOXES;
    }
}

// A row past the move's list is no row: the view keeps what it had.
void copyBoxRow(int fighter, const MoveBoxes& list, int row)
{
    if (list.table == nullptr || row < 0 || row >= list.count) return;
    // The check above covers the position in the list only; the index stored there must itself lie
    // within the table.
    const BoxRow& box = list.table[list.rows[row]];
    gView.boxFlags[fighter] = box.flags;
    gView.attack[fighter] = box.attack;
    gView.box[fighter].attackBox = box.attackBox;
    gView.box[fighter].bodyBox = box.bodyBox;
}

void copyEffectSlot(EffectBoxSlot& slot, const BoxRow& box)
{
    slot.flags = box.flags;
    slot.attack = box.attack;
    slot.attackBox = box.attackBox;
    slot.bodyBox = box.bodyBox;
}

// Closed spans: both ends belong to the box.
struct Span {
    // The ends are 64-bit so that adding a position, an offset and a size cannot overflow an int.
    int64_t low, high;
};

Span spanX(const HitBox& box, int x, int facing)
{
    // dx counts from the back edge toward the facing. With x 100, dx 20 and width 50, facing 0
    // gives 120 to 170; any other facing mirrors the box about x and gives 30 to 80, with low
    // still the smaller end.
    if (facing == 0) return Span{int64_t(x) + box.dx, int64_t(x) + box.dx + box.width};
    return Span{int64_t(x) - box.dx - box.width, int64_t(x) - box.dx};
}

Span spanY(const HitBox& box, int y)
{
    // Facing plays no part here. As y runs downward, a negative dy starts above the feet: y 400,
    // dy -300 and height 80 give 100 to 180.
    return Span{int64_t(y) + box.dy, int64_t(y) + box.dy + box.height};
}

bool spansMeet(const Span& a, const Span& b)
{
    // Spans that just touch do meet: 0 to 10 and 10 to 20 count, 0 to 9 and 10 to 20 do not. Even
    // an all-zero box is a point that can meet something, so the box flags have to be tested
    // before the boxes.
    return !(b.high < a.low || a.high < b.low);
}

}  // namespace

bool hitBoxesOverlap(const HitBox& a, int ax, int ay, int aFacing, const HitBox& b, int bx, int by,
                     int bFacing)
{
    if (!spansMeet(spanY(a, ay), spanY(b, by))) return false;
    return spansMeet(spanX(a, ax, aFacing), spanX(b, bx, bFacing));
}

void setPlayerBoxes(int move)
{
    copyBoxRow(0, playerMoveBoxes(move, gSpecialVariant), F_num1);
}

void setCpuBoxes(int cpuCharacter, int move)
{
    switch (cpuCharacter) {
    case 0: setCpu0Boxes(move); break;
    case 1: setCpu1Boxes(move); break;
    case 2: setCpu2Boxes(move); break;
    default: break;
    }
}

void setCpu0Boxes(int move)
{
    copyBoxRow(1, cpu0MoveBoxes(move), F_num2);
}

void setCpu1Boxes(int move)
{
    copyBoxRow(1, cpu1MoveBoxes(move), F_num2);
    // The slots are filled whatever F_num2 is, and nothing here clears them when the throw ends,
    // so a projectile still in flight afterwards keeps its boxes.
    if (move == MOVE_PROJECTILE) {
        // The thrown burst carries its own two boxes on every frame of the throw.
        copyEffectSlot(gProjectile.slot[0], gCpu1ExtraBoxRows[CPU1_PROJECTILE_BOX_ROW_1]);
        copyEffectSlot(gProjectile.slot[1], gCpu1ExtraBoxRows[CPU1_PROJECTILE_BOX_ROW_2]);
    }
}

void setCpu2Boxes(int move)
{
    copyBoxRow(1, cpu2MoveBoxes(move), F_num2);
}

void testPlayerHitsCpu(BattleView& view)
{
    // A hit only leaves a mark for applyHitReactions, and a miss does not clear one. The box flags
    // are not checked here, so the caller must have done it.
    if (hitBoxesOverlap(view.box[0].attackBox, view.pos[0].x, view.pos[0].y, view.facing[0], view.box[1].bodyBox,
                        view.pos[1].x, view.pos[1].y, view.facing[1]))
        view.hitMark[1] = HIT_MARK;
}

void testCpuHitsPlayer(BattleView& view)
{
    if (!hitBoxesOverlap(view.box[1].attackBox, view.pos[1].x, view.pos[1].y, view.facing[1], view.box[0].bodyBox,
                         view.pos[0].x, view.pos[0].y, view.facing[0]))
        return;
    view.hitMark[0] = HIT_MARK;
    // The CPU's hit is recorded in two globals besides the mark; updateBattle clears gFreshCpuHit
    // when a move of the player starts.
    gCpuAttackConnected = 1;
    gFreshCpuHit = 1;
}

void testProjectileHitsPlayer(Fighter& player, Fighter& cpu, BattleView& view, EffectView& projectile)
{
    // Only character 1's setter fills the projectile slots, so for the other characters there is
    // nothing to test.
    if (gCpuCharacter != 1 || gCpuEffectActive != 1 || !(view.boxFlags[0] & BOX_BODY)) return;
    testProjectileBoxes(player, cpu, view, projectile);
}

void testProjectileBoxes(Fighter&, Fighter&, BattleView& view, EffectView& projectile)
{
    Span bodyX = spanX(view.box[0].bodyBox, view.pos[0].x, view.facing[0]);
    Span bodyY = spanY(view.box[0].bodyBox, view.pos[0].y);
    int facing = projectile.facing == 0 ? 0 : 1;

    // Both boxes share one height, so a miss above or below ends the test.
    const HitBox& first = projectile.slot[0].attackBox;
    // This return comes before either hit flag is written, so both keep their earlier values.
    if (!spansMeet(spanY(first, projectile.y), bodyY)) return;
    if (spansMeet(spanX(first, projectile.x, facing), bodyX)) {
        view.hitMark[0] = HIT_MARK;
        gProjectileHit1 = 1;
        return;
    }
    gProjectileHit1 = 0;

    const HitBox& second = projectile.slot[1].attackBox;
    if (!spansMeet(spanY(second, projectile.y), bodyY)) return;
    if (spansMeet(spanX(second, projectile.x, facing), bodyX)) {
        view.hitMark[0] = HIT_MARK;
        gProjectileHit2 = 1;
    } else {
        gProjectileHit2 = 0;
    }
}

void resolveHits(Fighter& player, Fighter& cpu, BattleView& view)
{
    // Both melee tests run before the reactions, so in one frame each fighter can hit the other;
    // the player's hit does not cancel the CPU's.
    if ((view.boxFlags[0] & BOX_ATTACK) && (view.boxFlags[1] & BOX_BODY)) testPlayerHitsCpu(view);
    if ((view.boxFlags[1] & BOX_ATTACK) && (view.boxFlags[0] & BOX_BODY)) testCpuHitsPlayer(view);
    // A melee hit on the player this frame leaves the projectile untested.
    if (gProjectileActive == 1 && view.hitMark[0] != HIT_MARK) testProjectileHitsPlayer(player, cpu, view, gProjectile);
    // Called in every update, hit or not, once all the marks of the frame are in place.
    applyHitReactions(player, cpu, view);
}
