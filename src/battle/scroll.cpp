#include "battle/scroll.h"

#include <cstdint>

#include "battle/animation.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/player_control.h"
#include "battle/projectile.h"

int gScrollX = SCROLL_X_START;
double gPlayerKnockBack = 0.0, gPlayerKnockDecay = 0.0;

namespace {

constexpr double RUSH_DRAG = 0.9595;  // rush speed lost a frame
constexpr int BACK_DASH_SCROLL = 11;  // the back dash scrolls whole pixels of its speed
constexpr double ALONE_SPACING = 70.0;  // near an edge and this close the camera stays

// One half of the motion: every move of the player toward +X (dir 1), then
// every move toward -X (dir -1).
struct Half {
    double dir;
    bool towardPlus;
    bool alone;
};

bool facesToward(const Fighter& fighter, const Half& half)
{
    return half.towardPlus ? fighter.lr_Nu == 0 : fighter.lr_Nu != 0;
}

// A jumping CPU drifting with the camera keeps its screen place while it is
// in the air proper (steps 1-4).
bool cpuDriftsWith(const Fighter& cpu, int airState)
{
    return cpu.move == MOVE_JUMP && cpu.airState == airState && gCpuJumpStep >= 1 && gCpuJumpStep <= 4;
}

// A CPU backing away goes the way of a player coming in and is not shifted.
bool cpuMovesBack(const Fighter& cpu)
{
    return cpu.move == MOVE_WALK_BACK || cpu.move == MOVE_DASH_BACK;
}

// A CPU coming in goes the way of a player backing off.
bool cpuMovesIn(const Fighter& cpu)
{
    return cpu.move == MOVE_WALK_FORWARD || cpu.move == MOVE_DASH_FORWARD || cpuDriftsWith(cpu, AIR_JUMP_BACK);
}

void decayKnockBack()
{
    if (gPlayerKnockBack > 0.0) {
        gPlayerKnockBack -= gPlayerKnockDecay;
        if (gPlayerKnockBack < 0.0) gPlayerKnockBack = 0.0;
    } else if (gPlayerKnockBack < 0.0) {
        gPlayerKnockBack += gPlayerKnockDecay;
        if (gPlayerKnockBack > 0.0) gPlayerKnockBack = 0.0;
    }
}

double notBelowZero(double speed)
{
    return speed < 0.0 ? 0.0 : speed;
}

// The camera follows the player by d whole pixels and the CPU keeps its
// stage place unless exempt. At either limit the camera stops there and the
// player makes up the scroll on the screen by the block's extra step.
template <typename ExtraStep>
void scrollWith(const Half& half, int d, Fighter& player, Fighter& cpu, bool cpuExempt, ExtraStep extraStep)
{
    gScrollX += half.towardPlus ? d : -d;
    if (gScrollX > SCROLL_X_MAX || gScrollX < 0) {
        gScrollX = gScrollX > SCROLL_X_MAX ? SCROLL_X_MAX : 0;
        d = 0;
        player.cy_X += half.dir * extraStep();
    }
    if (cpuExempt) return;
    cpu.cy_X -= half.dir * d;
    gProjectileX -= half.dir * d;
}

void walkBlocks(const Half& half, Fighter& player, Fighter& cpu)
{
    // Player control has moved the player already.
    if (half.alone) return;
    if (gMv1 == MOVE_WALK_FORWARD && facesToward(player, half)) {
        int d = int32_t(gWalkStep);
        scrollWith(half, d, player, cpu, cpuMovesBack(cpu), [] { return double(int32_t(gWalkStep)); });
    }
    if (gMv1 == MOVE_WALK_BACK && !facesToward(player, half)) {
        int d = int32_t(gPlayerBackSpeed);
        scrollWith(half, d, player, cpu, cpuMovesIn(cpu), [] { return double(int32_t(gPlayerBackSpeed)); });
    }
}

void driftBlocks(const Half& half, Fighter& player, Fighter& cpu)
{
    if (!player.airborne) return;
    // The jump has moved the player already; alone it moves once more here.
    auto drift = [&](bool cpuExempt) {
        if (half.alone) {
            player.cy_X += half.dir * gPlayerJumpVx;
            return;
        }
        int d = int32_t(gPlayerJumpVx);
        if (d < 0) d = 0;
        scrollWith(half, d, player, cpu, cpuExempt, [] { return gPlayerJumpVx; });
    };
    if (player.airState == AIR_JUMP_FORWARD && facesToward(player, half)) {
        bool exempt = cpu.move == MOVE_DASH_BACK || (cpu.move == MOVE_WALK_BACK && !facesToward(cpu, half)) ||
                      cpuDriftsWith(cpu, AIR_JUMP_BACK);
        drift(exempt);
    }
    if (player.airState == AIR_JUMP_BACK && !facesToward(player, half)) {
        bool exempt = cpu.move == MOVE_DASH_FORWARD || (cpu.move == MOVE_WALK_FORWARD && facesToward(cpu, half)) ||
                      cpuDriftsWith(cpu, AIR_JUMP_FORWARD);
        drift(exempt);
    }
}

void dashBlocks(const Half& half, Fighter& player, Fighter& cpu)
{
    if (gMv1 == MOVE_DASH_FORWARD && facesToward(player, half)) {
        if (half.alone) {
            player.cy_X += half.dir * limitDashStep(gPlayerDashSpeed);
        } else {
            double step = limitWalkStep(gPlayerDashSpeed);
            player.cy_X += half.dir * step;
            scrollWith(half, int32_t(step), player, cpu, cpuMovesBack(cpu),
                       [] { return limitDashStep(gPlayerDashSpeed); });
        }
    }
    if (gMv1 == MOVE_DASH_BACK && !facesToward(player, half)) {
        player.cy_X += half.dir * gPlayerDashBackSpeed;
        if (!half.alone)
            scrollWith(half, BACK_DASH_SCROLL, player, cpu, cpuMovesIn(cpu), [] { return gPlayerDashBackSpeed; });
    }
}

void knockBackBlock(const Half& half, Fighter& player, Fighter& cpu)
{
    bool hit = gMv1 == MOVE_HIT_BUSY || gMv1 == MOVE_HIT_AIR || gMv1 == MOVE_HIT || gMv1 == MOVE_HIT_PROJECTILE;
    // The player flies the way the CPU faces.
    if (!hit || !facesToward(cpu, half)) return;
    double speed = gPlayerKnockBack;
    player.cy_X += half.dir * speed;
    decayKnockBack();
    if (!half.alone)
        scrollWith(half, int32_t(speed), player, cpu, cpuMovesIn(cpu), [] { return limitDashStep(gPlayerKnockBack); });
}

void rushBlock(const Half& half, Fighter& player, Fighter& cpu)
{
    if (gMv1 != MOVE_SPECIAL || !gRushActive || gSpecialVariant != 0 || !facesToward(player, half)) return;
    gRushSpeed -= RUSH_DRAG;
    if (half.alone) {
        player.cy_X += half.dir * limitDashStep(notBelowZero(gRushSpeed));
        return;
    }
    double step = limitWalkStep(notBelowZero(gRushSpeed));
    player.cy_X += half.dir * step;
    scrollWith(half, int32_t(step), player, cpu, cpuMovesBack(cpu), [] {
        gRushSpeed -= RUSH_DRAG;
        return limitDashStep(notBelowZero(gRushSpeed));
    });
}

void moveHalf(const Half& half, Fighter& player, Fighter& cpu)
{
    walkBlocks(half, player, cpu);
    driftBlocks(half, player, cpu);
    dashBlocks(half, player, cpu);
    knockBackBlock(half, player, cpu);
    rushBlock(half, player, cpu);
}

}  // namespace

void movePlayerAndScroll(Fighter& player, Fighter& cpu)
{
    // Near a screen edge and close to the CPU the player moves alone.
    Half plus{1.0, true, player.cy_X < 0.0 && getSpacingX(player, cpu) < ALONE_SPACING};
    moveHalf(plus, player, cpu);
    Half minus{-1.0, false, player.cy_X > 640.0 && getSpacingX(player, cpu) < ALONE_SPACING};
    moveHalf(minus, player, cpu);
}
