/*
 * Turns one frame of pad direction and buttons into the player's move, ground steps and jumps. The
 * buttons come first and may lock the player into a move; a grounded player's stick follows and,
 * finding that lock, neither walks nor jumps. The button's move lives on in gMv1, because the
 * stick writes player.move again in the same frame. Directions are laid out like a numeric keypad:
 * 4 is left, 6 right, 5 neutral, 7 to 9 up.
 */
#include "battle/player_control.h"

#include "assets/asset_sets.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hud.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "frontend/title.h"
#include "opponent/opponent.h"
#include "platform/cycle_counters.h"
#include "platform/music.h"
#include "platform/shell.h"

double gPlayerWalkSpeed = 2.8, gPlayerBackSpeed = 2.5;
double gPlayerDashSpeed = 12.95, gPlayerDashBackSpeed = 11.75;
double gRushSpeed = RUSH_START_SPEED;
uint8_t gRushActive = 0;
// clampFightersToStage uses it too: with 300, cy_X may run from -100 to 440 facing +X and from 200
// to 740 facing -X.
int gPlayerWidth = 300;
int gPlayerTopLimit = 220;
double gWalkStep = 0.0;
int gSpecialVariant = 0;

namespace {

constexpr int NO_MOVE = -1;
constexpr int TITLE_MUSIC = 1;

// Goes by the jump kind, not by `airborne`. A state that is neither AIR_GROUND nor one of these
// three gives no attack at all.
bool inTheAir(const Fighter& player)
{
    return player.airState == AIR_JUMP_UP || player.airState == AIR_JUMP_FORWARD || player.airState == AIR_JUMP_BACK;
}

// Button 0 on the ground: toward the facing gives the forward attack.
int groundAttackA(int direction, int facing)
{
    // Up directions give no attack, so this button leaves the player unlocked and the stick can
    // still start a jump in the same frame.
    switch (direction) {
    case 5: return MOVE_A;
    case 6: return facing == 0 ? MOVE_FORWARD_A : MOVE_A;
    case 4: return facing == 0 ? MOVE_A : MOVE_FORWARD_A;
    default: return NO_MOVE;
    }
}

int groundAttackB(int direction)
{
    if (direction >= 1 && direction <= 3) return MOVE_CROUCH_B;
    if (direction >= 4 && direction <= 6) return MOVE_B;
    return NO_MOVE;
}

// Joystick buttons 8 and 10: the title menu, with the bout left as it is.
void leaveForTitle()
{
    // Stopped before the number changes, since stopBgm is told which tune to stop.
    stopBgm(gBgmNumber);
    gBgmNumber = TITLE_MUSIC;
    playBgm(gBgmNumber);
    gCpuAiNoInitiative = 0;
    gGameMode = MODE_TITLE;
    gAssetSet = 0;
    gStage = 0;
    gTitleState = TITLE_MENU;
    gTitleImageSet = 1;
    gReloadAssets = 1;
}

int jumpKind(int direction, int facing)
{
    switch (direction) {
    case 7: return facing == 0 ? AIR_JUMP_BACK : AIR_JUMP_FORWARD;
    case 9: return facing == 0 ? AIR_JUMP_FORWARD : AIR_JUMP_BACK;
    default: return AIR_JUMP_UP;
    }
}

// Walking toward the facing stops at the opponent's front.
void walkForward(Fighter& player, double toward)
{
    if (player.moveLocked) return;
    // The limit is measured on the global fighters and is a length along the facing, so `toward`
    // must have the facing's sign. Face to face on the ground with a gap of 1.8 and a speed of
    // 2.8, the overlap is 3.8; half of it comes off and the step is 0.9.
    double step = limitWalkStep(gPlayerWalkSpeed);
    player.cy_X += toward * step;
    gWalkStep = step;
}

void walkBack(Fighter& player, double toward)
{
    if (!player.moveLocked) player.cy_X += toward * gPlayerBackSpeed;
}

}  // namespace

// A locked player skips the buttons, the exit to the title included. On the ground its stick is
// still read, which changes `move` but not the position.
void updatePlayerControl(int direction, const uint8_t* buttons, Fighter& player)
{
    if (!player.moveLocked) handlePlayerButtons(direction, buttons, player);
    if (!player.airborne) handlePlayerStick(direction, player);
}

void handlePlayerButtons(int direction, const uint8_t* buttons, Fighter& player)
{
    if (buttons == nullptr) return;
    // Clears a jump kind still held after landing, which would otherwise shut out the ground
    // attacks.
    if (!player.airborne) player.airState = AIR_GROUND;
    bool onGround = player.airState == AIR_GROUND;
    bool inAir = inTheAir(player);
    int facing = player.lr_Nu;
    int started = NO_MOVE;
    // When several buttons start a move in one frame the last one wins.
    auto start = [&](int move) {
        if (move == NO_MOVE) return;
        player.moveLocked = 1;
        gMv1 = move;
        started = move;
    };

    if (buttons[0]) {
        reverseCycleStep(gCycle10Step);
        if (onGround)
            start(groundAttackA(direction, facing));
        else if (inAir && !gPlayerAirMoveUsed)
            start(MOVE_JUMP_A);
    }
    if (buttons[1]) {
        reverseCycleStep(gCycle17Step);
        if (onGround)
            start(groundAttackB(direction));
        else if (inAir && !gPlayerAirMoveUsed)
            start(MOVE_JUMP_B);
    }
    if (buttons[2]) {
        reverseCycleStep(gCycle1000Step);
        if (onGround) {
            // A held item goes first and leaves the gauge unspent. The gauge's special is variant
            // 2, while the item's plays whatever gSpecialVariant already holds.
            if (!gItemAHeld && gPlayerGauge >= SPECIAL_GAUGE_FULL) {
                start(MOVE_SPECIAL);
                gSpecialVariant = 2;
                gPlayerGauge = 0.0;
            }
            if (gItemAHeld) {
                // The item's special, in its variant; a press toward up wastes the item.
                if (direction >= 1 && direction <= 6) {
                    start(MOVE_SPECIAL);
                    if (gSpecialVariant == 0) {
                        gRushSpeed = RUSH_START_SPEED;
                        gRushActive = 1;
                    }
                }
                gItemAHeld = 0;
            }
        }
    }
    if (buttons[3] || buttons[4]) {
        reverseCycleStep(gCycle1000Step);
        // The latch blocks another forward dash while it stays set; nothing in this function
        // clears it.
        if (onGround && !gPlayerDashFwdLatch) {
            start(MOVE_DASH_FORWARD);
            gPlayerDashFwdLatch = 1;
        }
    }
    if (buttons[5] || buttons[6]) {
        gCycle1000 += gCycle17 + gCycle10;  // wraps at the next tick
        reverseCycleStep(gCycle17Step);
        if (onGround && !gPlayerDashBackLatch) {
            start(MOVE_DASH_BACK);
            gPlayerDashBackLatch = 1;
        }
    }
    if (buttons[7] || buttons[9]) leaveForTitle();

    if (started != NO_MOVE) player.move = started;
}

void handlePlayerStick(int direction, Fighter& player)
{
    int facing = player.lr_Nu;
    int move = MOVE_STAND;
    int airState = AIR_GROUND;
    // Walking is screen-relative: left walks back while facing +X.
    switch (direction) {
    case 1:
    case 2:
    case 3:
        move = MOVE_CROUCH;
        break;
    case 4:
        if (facing == 0) {
            move = MOVE_WALK_BACK;
            walkBack(player, -1.0);
        } else {
            move = MOVE_WALK_FORWARD;
            walkForward(player, -1.0);
        }
        break;
    case 6:
        if (facing == 0) {
            move = MOVE_WALK_FORWARD;
            walkForward(player, 1.0);
        } else {
            move = MOVE_WALK_BACK;
            walkBack(player, 1.0);
        }
        break;
    case 7:
    case 8:
    case 9:
        if (!player.moveLocked) {
            move = MOVE_JUMP;
            airState = jumpKind(direction, facing);
            startPlayerJump(player, airState);
        }
        break;
    default:
        break;
    }
    // After a jump's start `airState` holds the same kind that startPlayerJump was given, so this
    // write keeps it.
    player.move = move;
    player.airState = airState;
}
