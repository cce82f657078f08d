#include "battle/hit_reactions.h"

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_boxes.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/projectile.h"
#include "battle/scroll.h"
#include "platform/cycle_counters.h"

uint8_t gPlayerHitRecent = 0, gCpuHitRecent = 0;
int gPlayerHitTimer = 0, gCpuHitTimer = 0;
int gPlayerDamage = 0, gCpuDamage = 0;
int gScore = 0;
uint8_t gFreshCpuHit = 0;
uint8_t gCpuAttackConnected = 0;

namespace {

// Counter k modulo n; the counters never go negative, but a bad value must
// still land inside the ladder.
int roll(int k, int n)
{
    int r = gCycleTable[k] % n;
    return r < 0 ? r + n : r;
}

int attackKindOf(const FrameRow* row)
{
    return row != nullptr ? row->attackKind : ATTACK_NORMAL;
}

bool standsOnGroundLine(const Fighter& fighter)
{
    return fighter.cy_Y == double(Grand_Line);
}

const AttackData& recordOf(const AttackData* attack)
{
    return attack != nullptr ? *attack : gZeroAttack;
}

void openPlayerWindow()
{
    gPlayerHitRecent = 1;
    gPlayerHitTimer = HIT_WINDOW_FRAMES;
}

void openCpuWindow()
{
    gCpuHitRecent = 1;
    gCpuHitTimer = HIT_WINDOW_FRAMES;
}

// The coin burst in flight is dropped for a new pay-out.
void dropCoinBurst()
{
    resetCoins();
}

// The special pays as one coin burst; every other move pays into the score.
void payPoints(int points)
{
    if (gMv1 == MOVE_SPECIAL) {
        if (gCoinAmount != 0) return;  // one burst a special
        dropCoinBurst();
        gCoinAmount = points;
        return;
    }
    gScore += points;
}

int decidePlayerReaction(Fighter& player, Fighter& cpu)
{
    int kind = attackKindOf(gCpuFrameRow);
    int reaction = gMv1;
    if (player.airborne) {
        if (gMv1 == MOVE_HIT_BUSY || standsOnGroundLine(player))
            reaction = MOVE_HIT_BUSY;
        else if (gMv2 != MOVE_KNOCKDOWN)
            reaction = MOVE_HIT_AIR;
        return reaction;
    }
    switch (gMv1) {
    case MOVE_STAND:
    case MOVE_WALK_FORWARD:
    case MOVE_WALK_BACK:
    case MOVE_HIT_PROJECTILE:
        if (kind == ATTACK_NORMAL) {
            if (cpu.airborne) {
                reaction = MOVE_HIT;
                openPlayerWindow();
            } else {
                int r = gPlayerHitRecent ? roll(9, 10) : roll(2, 10);
                if (r <= 4 && !gItemBHeld) {
                    reaction = MOVE_HIT;
                    openPlayerWindow();
                } else {
                    // Item B turns every clean hit into a knock-down and is spent by it.
                    reaction = MOVE_KNOCKDOWN;
                    gZoomIdle = 0;
                    gItemBHeld = 0;
                }
            }
        }
        // A projectile hit before any melee blow of the CPU's move lands is its own reaction.
        if ((gProjectileHit1 || gProjectileHit2) && !gCpuAttackConnected) reaction = MOVE_HIT_PROJECTILE;
        if (kind == ATTACK_LOW) reaction = MOVE_HIT_LOW;
        return reaction;
    default:
        break;
    }
    if (gMv1 == MOVE_FORWARD_A && F_num1 == 0) {
        // Caught in the wind-up: a clean hit that leaves no window open.
        if (kind == ATTACK_NORMAL) {
            reaction = MOVE_HIT;
            gPlayerHitRecent = 0;
            gPlayerHitTimer = 0;
        } else if (kind == ATTACK_LOW) {
            reaction = MOVE_HIT_LOW;
        }
        return reaction;
    }
    if (gMv2 == MOVE_KNOCKDOWN) {
        reaction = MOVE_HIT;
        openPlayerWindow();
    } else {
        reaction = MOVE_HIT_BUSY;
    }
    return reaction;
}

// A knock-down of CPU characters 1 and 2, but never while the player is down
// or in the air: then a clean hit.
int knockDownCpu(const Fighter& player)
{
    if (gMv1 == MOVE_KNOCKDOWN || player.airborne) {
        openCpuWindow();
        return MOVE_HIT;
    }
    gZoomIdle = 0;
    return MOVE_KNOCKDOWN;
}

int cleanHitOnCpu()
{
    openCpuWindow();
    return MOVE_HIT;
}

int decideCpuReaction(Fighter& player, Fighter& cpu)
{
    int kind = attackKindOf(gPlayerFrameRow);
    bool windowOpen = gCpuHitRecent != 0;
    int reaction = gMv2;
    if (cpu.airborne) {
        if (gMv2 == MOVE_HIT_BUSY || standsOnGroundLine(cpu))
            reaction = MOVE_HIT_BUSY;
        else if (gMv1 != MOVE_KNOCKDOWN)
            reaction = MOVE_HIT_AIR;
        return reaction;
    }
    if (gMv2 != MOVE_STAND && gMv2 != MOVE_WALK_FORWARD && gMv2 != MOVE_WALK_BACK)
        return gMv1 == MOVE_KNOCKDOWN ? cleanHitOnCpu() : int(MOVE_HIT_BUSY);
    switch (kind) {
    case ATTACK_NORMAL:
        switch (gCpuCharacter) {
        case 0:
            if (gMv1 == MOVE_A) return roll(1, 4) == 0 ? MOVE_CPU0_HIT_A_SHORT : MOVE_CPU0_HIT_A_LONG;
            return cleanHitOnCpu();
        case 1:
            if (gMv1 == MOVE_SPECIAL) return cleanHitOnCpu();
            if (!windowOpen) return roll(3, 5) <= 1 ? cleanHitOnCpu() : knockDownCpu(player);
            return roll(8, 5) <= 2 ? cleanHitOnCpu() : knockDownCpu(player);
        case 2:
            if (gMv1 == MOVE_SPECIAL) return cleanHitOnCpu();
            if (!windowOpen) return roll(5, 3) == 0 ? cleanHitOnCpu() : knockDownCpu(player);
            return roll(6, 5) <= 3 ? cleanHitOnCpu() : knockDownCpu(player);
        default:
            return reaction;
        }
    case ATTACK_LOW: return MOVE_HIT_LOW;
    case ATTACK_RUSH: return MOVE_HIT_BUSY;  // the rush carries an idle CPU along
    default: return reaction;
    }
}

// The hold, knock-back and damage of one hit source on the player.
void takePlayerSource(const AttackData& record, FrameRow* row, int reaction)
{
    int hold = 0;
    switch (reaction) {
    case MOVE_HIT_BUSY:
        hold = record.stunBusy;
        gPlayerKnockBack = record.knockBusy;
        gPlayerKnockDecay = record.knockDecayBusy;
        gPlayerDamage += record.damageBusy;
        break;
    case MOVE_HIT_AIR:
        hold = record.stunAir;
        gPlayerKnockBack = record.knockAir;
        gPlayerKnockDecay = record.knockDecayAir;
        gPlayerDamage += record.damageBusy;
        break;
    default:  // MOVE_HIT_PROJECTILE and MOVE_HIT
        hold = record.stunIdle;
        gPlayerKnockBack = record.knockIdle;
        gPlayerKnockDecay = record.knockDecayIdle;
        gPlayerDamage += record.damageIdle;
        break;
    }
    if (row != nullptr) row->hold = hold;
}

}  // namespace

void loadPlayerHitReaction(const AttackData& record, FrameRow* row, int reaction)
{
    switch (reaction) {
    case MOVE_HIT_BUSY:
    case MOVE_HIT_AIR:
    case MOVE_HIT_PROJECTILE:
        // Each waiting source applies in turn: damages add, the last one's
        // stun and knock-back stay.
        if (row != nullptr) row->hold = 0;
        gPlayerKnockBack = 0.0;
        gPlayerKnockDecay = 0.0;
        if (gFreshCpuHit) {
            takePlayerSource(record, row, reaction);
            gFreshCpuHit = 0;
        }
        if (gProjectileHit1 && gCpuEffectActive) {
            takePlayerSource(gProjectileAttacks[PROJECTILE_ATTACK_1], row, reaction);
            gProjectileHit1 = 0;
        }
        if (gProjectileHit2 && gCpuEffectActive) {
            takePlayerSource(gProjectileAttacks[PROJECTILE_ATTACK_2], row, reaction);
            gProjectileHit2 = 0;
        }
        break;
    case MOVE_HIT:
        takePlayerSource(record, row, reaction);
        break;
    case MOVE_HIT_LOW:
        if (row != nullptr) row->hold = record.stunLow;
        break;
    default:
        break;
    }
}

void loadCpuHitReaction(const AttackData& record, FrameRow* row, int reaction)
{
    int hold = 0;
    switch (reaction) {
    case MOVE_HIT_BUSY:
        hold = record.stunBusy;
        gCpuKnockBack = record.knockBusy;
        gCpuKnockDecay = record.knockDecayBusy;
        gCpuDamage += record.damageBusy;
        payPoints(record.pointsBusy);
        break;
    case MOVE_HIT_AIR:
        hold = record.stunAir;
        gCpuKnockBack = record.knockAir;
        gCpuKnockDecay = record.knockDecayAir;
        gCpuDamage += record.damageBusy;
        payPoints(record.pointsBusy);
        break;
    case MOVE_HIT:
        hold = record.stunIdle;
        gCpuKnockBack = record.knockIdle;
        gCpuKnockDecay = record.knockDecayIdle;
        gCpuDamage += record.damageIdle;
        payPoints(record.pointsIdle);
        break;
    case MOVE_HIT_LOW:
        hold = record.stunLow;
        break;
    default:
        return;
    }
    if (row != nullptr) row->hold = hold;
}

void applyHitToPlayer(Fighter&, Fighter&, BattleView& view)
{
    switch (gMv1) {
    case MOVE_HIT_BUSY:
    case MOVE_HIT_AIR:
    case MOVE_HIT:
    case MOVE_HIT_LOW:
    case MOVE_HIT_PROJECTILE: break;
    default: return;  // a knock-down keeps its own hold
    }
    int rowCount = 0;
    FrameRow* table = playerMoveTable(gMv1, 0, &rowCount);
    FrameRow* row = table != nullptr && rowCount > 0 ? &table[0] : nullptr;
    loadPlayerHitReaction(recordOf(view.attack[1]), row, gMv1);
}

void applyHitToCpu(Fighter&, Fighter& cpu, BattleView& view)
{
    switch (gMv2) {
    case MOVE_HIT_BUSY:
    case MOVE_HIT_AIR:
    case MOVE_HIT:
    case MOVE_HIT_LOW: break;
    default: return;  // knock-downs and character 0's counters write nothing
    }
    // The rows are those of the opponent the fight was started against.
    int rowCount = 0;
    FrameRow* table = cpuMoveTable(cpu.cy_Nu, gMv2, &rowCount);
    FrameRow* row = table != nullptr && rowCount > 0 ? &table[0] : nullptr;
    loadCpuHitReaction(recordOf(view.attack[0]), row, gMv2);
}

void applyHitReactions(Fighter& player, Fighter& cpu, BattleView& view)
{
    if (view.hitMark[0] == HIT_MARK) {
        int reaction = decidePlayerReaction(player, cpu);
        player.move = gMv1 = reaction;
        applyHitToPlayer(player, cpu, view);
        player.moveLocked = 1;
    }
    // The CPU's reaction sees the player's new move.
    if (view.hitMark[1] == HIT_MARK) {
        int reaction = decideCpuReaction(player, cpu);
        cpu.move = gMv2 = reaction;
        applyHitToCpu(player, cpu, view);
        cpu.moveLocked = 1;
    }
    view.hitMark[0] = 0;
    view.hitMark[1] = 0;
}
