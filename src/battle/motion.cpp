#include "battle/motion.h"

#include <cmath>
#include <cstdint>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "battle/player_control.h"
#include "battle/scroll.h"
#include "opponent/opponent.h"
#include "sprites/fighter_sprites.h"

double gCpuKnockBack = 0.0, gCpuKnockDecay = 0.0;

namespace {

constexpr double PLAYER_TURN_SHIFT = 300.0;  // cy_X stays the back edge when the player turns
constexpr double BOUNCE_PULL = 0.35;         // CPU 0's B bounce: speed lost a frame
constexpr double BOUNCE_RESTART = 7.0;       // the bounce starts over below -7

// +1 toward the facing of a fighter facing +X, -1 for one facing -X.
double ahead(const Fighter& fighter)
{
    return fighter.lr_Nu == 0 ? 1.0 : -1.0;
}

bool inAirMove(int move, bool countJumpA)
{
    return move == MOVE_JUMP || move == MOVE_HIT_AIR || move == MOVE_JUMP_B || (countJumpA && move == MOVE_JUMP_A);
}

void shiftOnTurn(Fighter& fighter, int& lastFacing, double width)
{
    if (fighter.lr_Nu == lastFacing) return;
    if (fighter.lr_Nu == 0)
        fighter.cy_X -= width;
    else
        fighter.cy_X += width;
    lastFacing = fighter.lr_Nu;
}

// The CPU's facing by the centres, the raw cy_X settling a tie unless the
// player is in an air move.
void faceCpuByCentres(const Fighter& player, Fighter& cpu)
{
    cpu.lr_Nu = cpuCentre(cpu) < playerCentre(player) ? 0 : 1;
    if (inAirMove(player.move, true)) return;
    if (cpu.lr_Nu == 0) {
        if (player.cy_X <= cpu.cy_X) cpu.lr_Nu = 1;
    } else {
        if (player.cy_X >= cpu.cy_X) cpu.lr_Nu = 0;
    }
}

// The part of the player's step toward its facing that the CPU's front
// allows; `halfOverlap` for the walk, which also advances the CPU's front.
double limitStep(double step, bool walk)
{
    if (Cpu.airborne) return step;
    double front = playerFront(Pyer) + ahead(Pyer) * step;
    double other = cpuFront(Cpu);
    if (walk) other += ahead(Cpu) * step;
    double overlap = 0.0;
    if (Pyer.lr_Nu == 0 && front > other)
        overlap = front - other;
    else if (Pyer.lr_Nu != 0 && front < other)
        overlap = other - front;
    double result = step;
    if (overlap != 0.0) {
        result = walk ? step - overlap / 2 : step - overlap;
        gPlayerPushed = 1;
    }
    if (result < 0.0) result = 0.0;
    if (front == other) result = 0.0;
    return result;
}

}  // namespace

double playerCentre(const Fighter& player)
{
    return player.cy_X + ahead(player) * PLAYER_HALF_WIDTH;
}

double playerFront(const Fighter& player)
{
    return player.cy_X + ahead(player) * PLAYER_SPACING_OFFSET;
}

double cpuCentre(const Fighter& cpu)
{
    return cpu.cy_X + ahead(cpu) * gCpuHalfWidth;
}

double cpuFront(const Fighter& cpu)
{
    return cpu.cy_X + ahead(cpu) * gCpuSpacingOffset;
}

void faceFighters(Fighter& player, Fighter& cpu)
{
    // While the other fighter is in the air only the centres count.
    if (!player.moveLocked && !inAirMove(player.move, true)) {
        player.lr_Nu = playerCentre(player) < cpuCentre(cpu) ? 0 : 1;
        if (!inAirMove(cpu.move, false)) {
            if (player.lr_Nu == 0) {
                if (player.cy_X >= cpu.cy_X) player.lr_Nu = 1;
            } else {
                if (player.cy_X <= cpu.cy_X) player.lr_Nu = 0;
            }
        }
    }
    if (!cpu.moveLocked && !inAirMove(cpu.move, false)) faceCpuByCentres(player, cpu);
}

double getSpacingX(const Fighter& player, const Fighter& cpu)
{
    return std::fabs(playerFront(player) - cpuFront(cpu));
}

double limitDashStep(double speed)
{
    return limitStep(speed, false);
}

double limitWalkStep(double speed)
{
    return limitStep(speed, true);
}

void pushCpuOut(Fighter& player, Fighter& cpu)
{
    double mine = cpuFront(cpu), theirs = playerFront(player);
    if (cpu.lr_Nu == 0 && mine > theirs)
        cpu.cy_X -= mine - theirs;
    else if (cpu.lr_Nu != 0 && mine < theirs)
        cpu.cy_X += theirs - mine;
}

void pushPlayerOut(Fighter& player, Fighter& cpu)
{
    double mine = playerFront(player), theirs = cpuFront(cpu);
    if (player.lr_Nu == 0 && mine > theirs)
        player.cy_X -= mine - theirs;
    else if (player.lr_Nu != 0 && mine < theirs)
        player.cy_X += theirs - mine;
}

void pushCpuOutAfterMove(Fighter& player, Fighter& cpu)
{
    if (player.airborne) return;
    double mine = cpuFront(cpu), theirs = playerFront(player);
    double overlap = 0.0;
    if (cpu.lr_Nu == 0 && mine > theirs)
        overlap = mine - theirs;
    else if (cpu.lr_Nu != 0 && mine < theirs)
        overlap = theirs - mine;
    else
        return;
    gCpuPushed = 1;
    // Only fighters facing each other are pushed apart here.
    if (cpu.lr_Nu != player.lr_Nu) cpu.cy_X -= ahead(cpu) * overlap;
}

void pushPlayerOutAtLanding(Fighter& player, Fighter& cpu)
{
    double mine = playerFront(player), theirs = cpuFront(cpu);
    bool facingApart = player.lr_Nu != cpu.lr_Nu;
    if (player.lr_Nu == 0 && mine > theirs) {
        double overlap = mine - theirs;
        player.cy_X += facingApart ? -overlap : overlap;
        // A player landing beyond the left margin shoves the CPU instead.
        if (player.cy_X <= STAGE_LEFT_MARGIN) cpu.cy_X += STAGE_LEFT_MARGIN - player.cy_X;
    } else if (player.lr_Nu != 0 && mine < theirs) {
        double overlap = theirs - mine;
        player.cy_X += facingApart ? overlap : -overlap;
        if (player.cy_X >= STAGE_RIGHT_EDGE) cpu.cy_X -= player.cy_X - STAGE_RIGHT_EDGE;
    }
}

void clampFightersToStage(Fighter& player, Fighter& cpu)
{
    if (player.cy_Y < gPlayerTopLimit) player.cy_Y = gPlayerTopLimit;
    if (cpu.cy_Y < gCpuTopLimit) cpu.cy_Y = gCpuTopLimit;
    if (player.cy_Y > Grand_Line) player.cy_Y = Grand_Line;

    // The player's body never leaves the screen by more than 100 pixels.
    double low = player.lr_Nu == 0 ? STAGE_LEFT_MARGIN : gPlayerWidth + STAGE_LEFT_MARGIN;
    double high = player.lr_Nu == 0 ? STAGE_RIGHT_EDGE - gPlayerWidth : STAGE_RIGHT_EDGE;
    if (player.cy_X < low) player.cy_X = low;
    if (player.cy_X > high) player.cy_X = high;

    if (cpu.cy_Y > Grand_Line) cpu.cy_Y = Grand_Line;

    // The CPU's walls are on the stage, so they move on the screen with the camera.
    bool jumping = cpu.move == MOVE_JUMP;
    double leftWall, rightWall;
    if (cpu.lr_Nu == 0) {
        leftWall = -gScrollX - gCpuWallMargin + STAGE_LEFT_MARGIN;
        rightWall = CPU_WALL_SPAN - gScrollX - (jumping ? gCpuJumpWallOffset : 300);
    } else {
        leftWall = jumping ? -gScrollX + gCpuJumpWallOffset + STAGE_LEFT_MARGIN : -gScrollX + 200.0;
        rightWall = CPU_WALL_SPAN - gScrollX + gCpuWallMargin;
    }
    // A CPU held by a wall shoves the player instead of being shoved.
    if (cpu.cy_X < leftWall) {
        cpu.cy_X = leftWall;
        if (!player.airborne) {
            if (cpu.cy_X < player.cy_X)
                pushPlayerOut(player, cpu);
            else
                pushCpuOut(player, cpu);
        }
    }
    if (cpu.cy_X > rightWall) {
        cpu.cy_X = rightWall;
        if (!player.airborne) {
            if (cpu.cy_X > player.cy_X)
                pushPlayerOut(player, cpu);
            else
                pushCpuOut(player, cpu);
        }
    }
}

void stopMovesOnContact(Fighter& player, Fighter& cpu)
{
    if (!cpu.airborne && gMv1 == MOVE_DASH_FORWARD && gPlayerPushed) {
        gPlayerPushed = 0;
        player.moveLocked = 0;
        gMv1 = MOVE_STAND;
        F_count1 = 0;
    }
    if (!cpu.airborne && gMv1 == MOVE_SPECIAL && gPlayerPushed) {
        // The rush jumps to its next row.
        gPlayerPushed = 0;
        gRushActive = 0;
        gRushSpeed = 0.0;
        if (++F_num1 > 5) F_num1 = 5;
        selectPlayerFrameRow(MOVE_SPECIAL, F_num1);
        if (gPlayerFrameRow != nullptr) F_count1 = gPlayerFrameRow->hold;
    }
    if (!player.airborne && gMv2 == MOVE_DASH_FORWARD && gCpuPushed) {
        gCpuPushed = 0;
        cpu.moveLocked = 0;
        gMv2 = MOVE_STAND;
        F_count2 = 0;
    }
    if (!player.airborne && gMv2 == MOVE_WALK_FORWARD && getSpacingX(player, cpu) <= 1.0) {
        gMv2 = MOVE_STAND;
        F_count2 = 0;
    }
}

void landPlayer(Fighter& player)
{
    // Centres only: the CPU may still be in the air.
    player.lr_Nu = playerCentre(player) < cpuCentre(Cpu) ? 0 : 1;
    shiftOnTurn(player, gLastPlayerFacing, PLAYER_TURN_SHIFT);
    pushPlayerOutAtLanding(player, Cpu);
}

void landCpu(Fighter& cpu)
{
    faceCpuByCentres(Pyer, cpu);
    shiftOnTurn(cpu, gLastCpuFacing, gCpuWidth);
    pushCpuOutAfterMove(Pyer, cpu);
}

void stepCpuWalk(Fighter& cpu, Fighter& player)
{
    if (!gCpuAiOn) return;
    if (cpu.move == MOVE_WALK_FORWARD)
        cpu.cy_X += ahead(cpu) * gCpuWalkFwdSpeed;
    else if (cpu.move == MOVE_WALK_BACK)
        cpu.cy_X -= ahead(cpu) * gCpuWalkBackSpeed;
    else
        return;
    clampFightersToStage(player, cpu);
    pushCpuOutAfterMove(player, cpu);
}

void moveCpuDash(Fighter& cpu)
{
    if (gMv2 == MOVE_DASH_FORWARD)
        cpu.cy_X += ahead(cpu) * gCpuDashSpeed;
    else if (gMv2 == MOVE_DASH_BACK)
        cpu.cy_X -= ahead(cpu) * gCpuDashBackSpeed;
    else
        return;
    pushCpuOutAfterMove(Pyer, cpu);
}

void knockBackCpu(Fighter& cpu)
{
    if (cpu.cy_Nu >= 0 && cpu.cy_Nu <= 2) moveCpuKnockBack(cpu.move, cpu);
}

void moveCpuKnockBack(int move, Fighter& cpu)
{
    if (move != MOVE_HIT_BUSY && move != MOVE_HIT_AIR && move != MOVE_HIT && move != MOVE_HIT_SPECIAL) return;
    // The CPU flies the way the player faces, whatever its own facing.
    cpu.cy_X += ahead(Pyer) * gCpuKnockBack;
    clampFightersToStage(Pyer, cpu);
    gCpuKnockBack -= gCpuKnockDecay;
    if (gCpuKnockBack < 0.0) gCpuKnockBack = 0.0;
}

void bounceCpu0Sprite()
{
    gCpuHopSpeed -= BOUNCE_PULL;
    if (gCpuHopSpeed < -BOUNCE_RESTART) gCpuHopSpeed = BOUNCE_RESTART;
    gCpuHopHeight += gCpuHopSpeed;
    gView.pos[1].y -= int32_t(gCpuHopHeight);
}
