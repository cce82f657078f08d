/*
 * Carries both fighters through their jumps and moves the ground line and the vertical scroll with
 * them. The start functions set up the jump move at step 0, and the update functions act on the
 * current step: 0 notes the starting line, 1 to 4 fly under gravity, 5 lands. A positive speed
 * means up, while y grows downward. Both sides share Grand_Line and gScrollY and read each other's
 * height and speed, so the order of the two updates within a frame affects the result.
 */
#include "battle/jump.h"

#include <cstdint>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/fighter.h"
#include "battle/motion.h"
#include "battle/scroll.h"

// The ground's y at the current camera height: it grows as the camera goes up and is kept from
// GROUND_LINE to GROUND_LINE_MAX.
int Grand_Line = GROUND_LINE;
int gScrollY = 0;
double gPlayerJumpVy = JUMP_VY, gCpuJumpVy = JUMP_VY;
double gPlayerJumpVx = JUMP_VX, gCpuJumpVx = JUMP_VX;
// Each jumper's own uncapped ground line: Grand_Line at step 0 plus the whole pixels risen since.
int gPlayerJumpLine = 0, gCpuJumpLine = 0;
int gPlayerJumpScroll = 0, gCpuJumpScroll = 0;
uint8_t gPlayerAirMoveUsed = 0, gCpuAirMoveUsed = 0;
// Set by the player's fall and used up by the CPU's, to let the CPU bring the camera down.
uint8_t gPlayerPassedAbove = 0;

namespace {

constexpr int LANDING_STEP = 5;       // the jump's last row: on the ground line
constexpr double CPU_DRIFT_GAIN = 1.5;  // the CPU drifts half as far again

double ahead(const Fighter& fighter)
{
    return fighter.lr_Nu == 0 ? 1.0 : -1.0;
}

// The camera follows a jumper who is above the other fighter.
void lowerCameraCap()
{
    // The offset is taken before Grand_Line is capped, so it needs its own cap.
    gScrollY = Grand_Line - GROUND_LINE;
    if (Grand_Line > GROUND_LINE_MAX) Grand_Line = GROUND_LINE_MAX;
    if (gScrollY > SCROLL_Y_MAX) gScrollY = SCROLL_Y_MAX;
}

void raiseCameraFloor()
{
    // With Grand_Line 3 past GROUND_LINE, a rise of -8 gives an offset of -5; both values then
    // return to their floor.
    gScrollY = Grand_Line - GROUND_LINE;
    if (Grand_Line < GROUND_LINE) Grand_Line = GROUND_LINE;
    if (gScrollY < 0) gScrollY = 0;
}

// Stops at zero, so drag cannot turn the drift around; the direction comes from the caller's sign.
void decayDrift(double& vx)
{
    vx -= JUMP_DRIFT_DRAG;
    if (vx <= 0.0) vx = 0.0;
}

// The animation follows the jump sequence unless a hit in the air runs.
void syncPlayerAnimation()
{
    if (gMv1 == MOVE_HIT_AIR) return;
    gMv1 = gLoadedMv1 = MOVE_JUMP;
    F_num1 = gPlayerJumpStep;
    F_count1 = gPlayerJumpCount;
}

void syncCpuAnimation()
{
    if (gMv2 == MOVE_HIT_AIR) return;
    gMv2 = gLoadedMv2 = MOVE_JUMP;
    F_num2 = gCpuJumpStep;
    F_count2 = gCpuJumpCount;
}

void movePlayerInAir(Fighter& player, const Fighter& cpu)
{
    double vy = gPlayerJumpVy;
    // The cut is toward zero: at 7.6 the fighter moves 7.6 but the camera 7, and at -7.6 the
    // camera moves -7.
    int rise = int32_t(vy);
    player.cy_Y -= vy;
    gPlayerJumpScroll += rise;
    gPlayerJumpLine += rise;
    if (player.cy_Y < GROUND_LINE) {
        bool higher = player.cy_Y < cpu.cy_Y;
        if (vy > 0.0) {
            if (higher) {
                // Against a grounded CPU the line jumps straight to the player's own, catching up
                // on pixels risen while still at or below GROUND_LINE. An airborne CPU may have
                // moved the line too, so then only this frame's rise is added.
                if (!cpu.airborne && gPlayerJumpLine - Grand_Line >= 0)
                    Grand_Line = gPlayerJumpLine;
                else
                    Grand_Line += rise;
                lowerCameraCap();
            } else {
                // Not above the other fighter: rise with it, the camera stays.
                player.cy_Y -= vy;
                player.cy_Y += gCpuJumpVy - JUMP_GRAVITY;
            }
        } else if (vy < 0.0) {
            if (higher) {
                Grand_Line += rise;
                raiseCameraFloor();
            } else {
                player.cy_Y -= vy;
                player.cy_Y += gCpuJumpVy - JUMP_GRAVITY;
                gPlayerPassedAbove = player.cy_Y < cpu.cy_Y ? 1 : 0;
            }
        }
    }
    // Gravity comes off after the move, so the first frame in the air uses the full starting
    // speed.
    gPlayerJumpVy -= JUMP_GRAVITY;
    if (player.airState == AIR_JUMP_FORWARD) {
        player.cy_X += ahead(player) * gPlayerJumpVx;
        decayDrift(gPlayerJumpVx);
    } else if (player.airState == AIR_JUMP_BACK) {
        player.cy_X -= ahead(player) * gPlayerJumpVx;
        decayDrift(gPlayerJumpVx);
    }
    if (player.cy_Y > Grand_Line) player.cy_Y = Grand_Line;
}

void moveCpuInAir(Fighter& cpu, const Fighter& player)
{
    double vy = gCpuJumpVy;
    int rise = int32_t(vy);
    cpu.cy_Y -= vy;
    gCpuJumpScroll += rise;
    gCpuJumpLine += rise;
    if (cpu.cy_Y < GROUND_LINE) {
        if (vy > 0.0) {
            if (player.cy_Y > cpu.cy_Y) {
                if (gCpuJumpLine - Grand_Line > 0 && !player.airborne)
                    Grand_Line = gCpuJumpLine;
                else
                    Grand_Line += rise;
                lowerCameraCap();
            } else {
                // The player's speed of this moment, already spent if it jumps.
                cpu.cy_Y -= vy;
                cpu.cy_Y += gPlayerJumpVy;
            }
        } else if (vy < 0.0) {
            // A tie counts here but not in the player's test, so at equal heights the CPU's fall
            // brings the camera down.
            if (player.cy_Y >= cpu.cy_Y || gPlayerPassedAbove) {
                Grand_Line += rise;
                raiseCameraFloor();
                gPlayerPassedAbove = 0;
            } else {
                cpu.cy_Y -= vy;
                cpu.cy_Y += gPlayerJumpVy;
            }
        }
    }
    gCpuJumpVy -= JUMP_GRAVITY;
    if (cpu.airState == AIR_JUMP_FORWARD) {
        // Only the distance is scaled, not the stored speed: at 4.0 the CPU moves 6.0, and the
        // drag then works on 4.0.
        cpu.cy_X += ahead(cpu) * (gCpuJumpVx * CPU_DRIFT_GAIN);
        decayDrift(gCpuJumpVx);
    } else if (cpu.airState == AIR_JUMP_BACK) {
        cpu.cy_X -= ahead(cpu) * (gCpuJumpVx * CPU_DRIFT_GAIN);
        // A back jump stops at the CPU's outer wall.
        if (cpu.lr_Nu == 0) {
            // The wall is fixed in the stage, so scrolling 10 further moves it 10 left on the
            // screen.
            double wall = -gScrollX - gCpuWallMargin + STAGE_LEFT_MARGIN;
            if (cpu.cy_X < wall) cpu.cy_X = wall;
        } else {
            double wall = CPU_WALL_SPAN - gScrollX + gCpuWallMargin;
            if (cpu.cy_X > wall) cpu.cy_X = wall;
        }
        decayDrift(gCpuJumpVx);
    }
    if (cpu.cy_Y > Grand_Line) cpu.cy_Y = Grand_Line;
}

}  // namespace

// Neither jump speed is set here: the upward one was restored by the last landing, and a drift
// needs gPlayerJumpVx above zero.
void startPlayerJump(Fighter& player, int airState)
{
    player.airborne = 1;
    player.moveLocked = 1;
    gPlayerAirMoveUsed = 0;
    gPlayerJumpScroll = gScrollY;
    F_num1 = 0;
    // The loaded move names the jump, so the battle update does not restart it.
    player.move = gMv1 = gLoadedMv1 = MOVE_JUMP;
    selectPlayerFrameRow(MOVE_JUMP, 0);
    // A sequence left at its last row by a hit that ended the jump starts over.
    gPlayerJumpStep = 0;
    selectPlayerJumpRow();
    // Without a frame row the previous count stays.
    if (gPlayerFrameRow != nullptr) gPlayerJumpCount = gPlayerFrameRow->hold;
    player.airState = airState;
}

void startCpuJump(Fighter& cpu, int airState)
{
    cpu.airborne = 1;
    cpu.moveLocked = 1;
    gCpuAirMoveUsed = 0;
    gCpuJumpScroll = gScrollY;
    F_num2 = 0;
    cpu.move = gMv2 = gLoadedMv2 = MOVE_JUMP;
    selectCpuFrameRow(gCpuCharacter, MOVE_JUMP, 0);
    gCpuJumpStep = 0;
    selectCpuJumpRow(gCpuCharacter);
    if (gCpuFrameRow != nullptr) gCpuJumpCount = gCpuFrameRow->hold;
    cpu.airState = airState;
}

// The step is only read here. Steps 2 to 4 leave the animation alone, so an air attack can keep
// its own.
void updatePlayerJump(Fighter& player, Fighter& cpu)
{
    switch (gPlayerJumpStep) {
    case 0:
        syncPlayerAnimation();
        // Taken again on each frame of step 0, so the flight starts from the latest line even if
        // the CPU has moved it.
        gPlayerJumpLine = Grand_Line;
        break;
    case 1:
        syncPlayerAnimation();
        movePlayerInAir(player, cpu);
        break;
    case 2:
    case 3:
        movePlayerInAir(player, cpu);
        break;
    case 4:
        player.moveLocked = 1;  // air attacks start only in steps 2 and 3
        movePlayerInAir(player, cpu);
        break;
    case LANDING_STEP:
        // Made ready for the next jump, since startPlayerJump does not do it.
        gPlayerJumpVy = JUMP_VY;
        gPlayerJumpVx = 0.0;
        // A hit in the air still running lands as the busy reaction.
        if (gMv1 == MOVE_HIT_AIR) player.move = gMv1 = MOVE_HIT_BUSY;
        if (gMv1 != MOVE_HIT_BUSY) {
            player.move = gMv1 = gLoadedMv1 = MOVE_JUMP;
            F_num1 = LANDING_STEP;
            F_count1 = gPlayerJumpCount;
            selectPlayerFrameRow(MOVE_JUMP, LANDING_STEP);
        }
        player.moveLocked = 1;
        // Repeated while the landing row lasts, which keeps the player on the line if the CPU's
        // jump still moves it.
        player.cy_Y = Grand_Line;
        break;
    default:
        break;
    }
}

// Mirrors the player's steps, but also clears gCpuAirMoveUsed at both ends of the jump.
void updateCpuJump(Fighter& cpu, Fighter& player)
{
    switch (gCpuJumpStep) {
    case 0:
        syncCpuAnimation();
        gCpuJumpLine = Grand_Line;
        gCpuAirMoveUsed = 0;
        break;
    case 1:
        syncCpuAnimation();
        moveCpuInAir(cpu, player);
        break;
    case 2:
    case 3:
        moveCpuInAir(cpu, player);
        break;
    case 4:
        cpu.moveLocked = 1;
        moveCpuInAir(cpu, player);
        break;
    case LANDING_STEP:
        gCpuJumpVy = JUMP_VY;
        gCpuJumpVx = 0.0;
        if (gMv2 == MOVE_HIT_AIR) cpu.move = gMv2 = MOVE_HIT_BUSY;
        // A hit reaction skips this block, so the landing does not replace its animation.
        if (gMv2 != MOVE_HIT_BUSY) {
            cpu.move = gMv2 = gLoadedMv2 = MOVE_JUMP;
            F_num2 = LANDING_STEP;
            F_count2 = gCpuJumpCount;
            selectCpuFrameRow(gCpuCharacter, MOVE_JUMP, LANDING_STEP);
        }
        cpu.moveLocked = 1;
        cpu.cy_Y = Grand_Line;
        gCpuAirMoveUsed = 0;
        break;
    default:
        break;
    }
}
