/*
 * Runs one in-game frame: a step of a story scene, or a fight frame that goes from input through
 * the battle update to the picture on the back buffer. The update first takes up both requested
 * moves, then settles facing, position and animation, and only then builds gView, which the hit
 * tests and the drawing both read. The order matters because each step works on what earlier steps
 * left in the fighter records and globals. Requests live in Fighter::move and current moves in
 * gMv1 and gMv2; building the view makes them equal again.
 */
#include "battle/battle_frame.h"

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/fighter.h"
#include "battle/hit_boxes.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/player_control.h"
#include "battle/projectile.h"
#include "battle/scroll.h"
#include "battle/stage.h"
#include "frontend/second_story.h"
#include "frontend/story.h"
#include "host/host.h"
#include "opponent/opponent.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/shell.h"
#include "sprites/fighter_sprites.h"

int gInGamePhase = PHASE_SCENE;
int gSceneKind = SCENE_STORY;
uint8_t gPlainPresent = 0;

int gZoom = 0;
int gZoomCrop = 0;
uint8_t gZoomOut = 0;
uint8_t gZoomHold = 0;
int gZoomHoldCount = 0;
uint8_t gZoomIdle = 1;

uint8_t gPlayerDashFwdLatch = 0, gPlayerDashBackLatch = 0, gCpuDashFwdLatch = 0, gCpuDashBackLatch = 0;
int gPlayerDashFwdCount = 0, gPlayerDashBackCount = 0, gCpuDashFwdCount = 0, gCpuDashBackCount = 0;
uint8_t gPlayerPushed = 0, gCpuPushed = 0;

void runBattleFrame()
{
    switch (gInGamePhase) {
    case PHASE_SCENE:
        if (gSceneKind == SCENE_STORY)
            runStoryStep();
        else if (gSceneKind == SCENE_SECOND_STORY)
            runSecondStoryStep();
        break;
    case PHASE_STORY_FIGHT:
    case PHASE_SECOND_STORY_FIGHT:
    case PHASE_PRACTICE:
        runFightFrame();
        break;
    default:
        break;
    }
}

void runFightFrame()
{
    // The menu keys are not applied in fights.
    if (gUseKeyboard)
        readKeyboardPad(Pyer);
    else
        pollJoystick();
    updatePlayerControl(ipNum, gButton, Pyer);
    updateBattle(Pyer, Cpu);
    tickMoveLatches();
    presentFight();
}

namespace {

// Both cpu.move and gMv2 are reset: with the lock cleared, takeCpuMove copies cpu.move into gMv2,
// so a leftover request would undo the reset.
void makeCpuIdle(Fighter& cpu)
{
    cpu.move = MOVE_STAND;
    cpu.moveLocked = 0;
    cpu.airborne = 0;
    cpu.airState = AIR_GROUND;
    gMv2 = MOVE_STAND;
    gAiBusy = 0;
    gAiChoice = 0;
    gAiPlan = 0;
}

// The CPU may have written a jump without the air state that goes with it.
void repairCpuAirState(Fighter& cpu)
{
    // A jump still in the AIR_GROUND state is dropped. makeCpuIdle also clears airborne, so the
    // next test cannot turn that same jump into a forward one.
    if (gMv2 == MOVE_JUMP && cpu.airState == AIR_GROUND) makeCpuIdle(cpu);
    if (cpu.airborne && cpu.airState == AIR_GROUND) cpu.airState = AIR_JUMP_FORWARD;
    if (!cpu.airborne && cpu.airState != AIR_GROUND) makeCpuIdle(cpu);
}


// cy_X stays the back edge when a fighter turns around.
void shiftTurnedFighter(Fighter& fighter, int& lastFacing, int width)
{
    if (fighter.lr_Nu == lastFacing) return;
    // The back edge is the left side when facing 0 and the right side when facing 1. A player 300
    // wide with cy_X 500 and facing 1 covers 200 to 500; after turning to 0 the back edge is 200,
    // so the width is subtracted.
    if (fighter.lr_Nu == 0)
        fighter.cy_X -= width;
    else
        fighter.cy_X += width;
    // Remembering the facing applies the shift once per turn; otherwise the fighter would move by
    // its width on every frame.
    lastFacing = fighter.lr_Nu;
}

}  // namespace

bool takePlayerMove(Fighter& player)
{
    // While the lock is set player.move is not read, so a new request cannot cut a committed move
    // short.
    if (!player.moveLocked) gMv1 = player.move;
    if (gMv1 == gLoadedMv1) return false;
    startPlayerMove();
    gPlayerHopSpeed = 7.0;
    gPlayerHopHeight = 0.0;
    Ef_Kak = 0.7;
    gCoinAmount = 0;
    if (player.airborne && gMv1 != MOVE_JUMP) gPlayerAirMoveUsed = 1;  // one air attack a jump
    return true;
}

// Must run after the AI and the air-state repair, because it loads the animation of whatever move
// they leave.
void takeCpuMove(Fighter& cpu)
{
    if (!cpu.moveLocked) gMv2 = cpu.move;
    if (gMv2 == gLoadedMv2) return;
    startCpuMove();
    gCpuHopSpeed = 7.0;
    gCpuHopHeight = 0.0;
    gCpuEfKak = 0.7;
    if (cpu.airborne && gMv2 != MOVE_JUMP) gCpuAirMoveUsed = 1;
}

void turnFighters(Fighter& player, Fighter& cpu)
{
    // faceFighters has to come first: the shifts compare its new lr_Nu with the facing of the last
    // update. The player's width is fixed at 300, the CPU's comes from gCpuWidth.
    faceFighters(player, cpu);
    shiftTurnedFighter(player, gLastPlayerFacing, 300);
    shiftTurnedFighter(cpu, gLastCpuFacing, gCpuWidth);
}

namespace {

void runPlayerJumpSequence(Fighter& player, Fighter& cpu)
{
    if (!player.airborne) return;
    int endCode = END_NEXT;
    // A jump row lasts for its hold in frames: a hold of 3 loaded below falls to 0 on the third
    // later frame, and then the end code of the current row decides what follows.
    if (--gPlayerJumpCount <= 0) {
        selectPlayerJumpRow();
        if (gPlayerJumpRow == nullptr) return;
        endCode = gPlayerJumpRow->endCode;
        if (endCode == END_NEXT) {
            ++gPlayerJumpStep;
            selectPlayerJumpRow();
            if (gPlayerJumpRow != nullptr) gPlayerJumpCount = gPlayerJumpRow->hold;
        } else if (endCode == END_MOVE && gMv1 == MOVE_HIT_BUSY) {
            player.airborne = 0;
        }
        if (gPlayerJumpStep == 2) player.moveLocked = 0;  // one air attack can start
    }
    if (endCode != END_MOVE) updatePlayerJump(player, cpu);
}

void runCpuJumpSequence(Fighter& cpu, Fighter& player)
{
    if (!cpu.airborne) return;
    int endCode = END_NEXT;
    if (--gCpuJumpCount <= 0) {
        selectCpuJumpRow(gCpuCharacter);
        if (gCpuJumpRow == nullptr) return;
        endCode = gCpuJumpRow->endCode;
        if (endCode == END_NEXT) {
            ++gCpuJumpStep;
            selectCpuJumpRow(gCpuCharacter);
            if (gCpuJumpRow != nullptr) gCpuJumpCount = gCpuJumpRow->hold;
        } else if (endCode == END_MOVE && gMv2 == MOVE_HIT_BUSY) {
            cpu.airborne = 0;
        }
        if (gCpuJumpStep == 2) cpu.moveLocked = 0;
    }
    if (endCode != END_MOVE) updateCpuJump(cpu, player);
}

}  // namespace

void runJumpSequences(Fighter& player, Fighter& cpu)
{
    runPlayerJumpSequence(player, cpu);
    runCpuJumpSequence(cpu, player);
}

void standOnGroundLine(Fighter& player, Fighter& cpu)
{
    // The vertical scroll is cleared only when both fighters are down. While one is in the air
    // Grand_Line keeps its current value, and the one on the ground is placed on that line.
    if (!player.airborne && !cpu.airborne) {
        Grand_Line = GROUND_LINE;
        gScrollY = 0;
    }
    // MOVE_HIT_BUSY is put on the line even with airborne set, which overrides any height the jump
    // step gave the fighter in this frame.
    if (!player.airborne || gMv1 == MOVE_HIT_BUSY) player.cy_Y = Grand_Line;
    if (!cpu.airborne || gMv2 == MOVE_HIT_BUSY) cpu.cy_Y = Grand_Line;
}

void buildBattleView(Fighter& player, Fighter& cpu)
{
    gView.facing[0] = player.lr_Nu;
    gView.facing[1] = cpu.lr_Nu;
    gView.pos[0] = ViewPos{int32_t(player.cy_X), int32_t(player.cy_Y)};
    gView.pos[1] = ViewPos{int32_t(cpu.cy_X), int32_t(cpu.cy_Y)};
    // The box setters read the current frame row numbers, so the view must be built after the
    // animation steps for boxes and cel to belong together.
    setPlayerBoxes(gMv1);
    setCpuBoxes(gCpuCharacter, gMv2);
    if (gPlayerFrameRow != nullptr) {
        gView.cel[0] = gPlayerFrameRow->cel;
        gView.layer[0] = gPlayerFrameRow->layer;
    }
    if (gCpuFrameRow != nullptr) {
        gView.cel[1] = gCpuFrameRow->cel;
        gView.layer[1] = gCpuFrameRow->layer;
    }
    gView.move[0] = gMv1;
    gView.move[1] = gMv2;
    // Writing the current move back makes it the standing request: if nothing asks for another,
    // the next update finds the same number and the animation goes on.
    player.move = gMv1;
    cpu.move = gMv2;
}

namespace {

void copyCanvasToBackBuffer()
{
    hostCopyAt(gBackBuffer, 0, 0, gCanvasSurface, HostRect{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, 0);
}

}  // namespace

void updateBattle(Fighter& player, Fighter& cpu)
{
    // 1. Hit windows.
    if (gPlayerHitRecent && --gPlayerHitTimer <= 0) gPlayerHitRecent = 0;
    if (gCpuHitRecent && --gCpuHitTimer <= 0) gCpuHitRecent = 0;

    // 2-5. The player's move, the opponent's decision, the CPU's move. The
    // opponent sees the player's move of this frame.
    if (takePlayerMove(player)) gFreshCpuHit = 0;
    if (gCpuAiOn) runCpuAi(gCpuCharacter);
    repairCpuAirState(cpu);
    takeCpuMove(cpu);

    // 6. A fresh projectile throw.
    if (gCpuEffectActive && gCpuCharacter == 1 && gCpuEffectOwner.moveLocked) startCpuEffect(gCpuEffect);

    // 7. Facing.
    turnFighters(player, cpu);

    // 8-10. Jumps, then the ground line.
    runJumpSequences(player, cpu);
    standOnGroundLine(player, cpu);

    // 11. Ground motion.
    stepCpuWalk(cpu, player);
    moveCpuDash(cpu);
    knockBackCpu(cpu);
    clampFightersToStage(player, cpu);
    stopMovesOnContact(player, cpu);

    // 12-14. Animation, the projectile's flight, the player's motion and the camera.
    stepPlayerAnimation();
    stepCpuAnimation();
    // While character 1's effect is active and its owner locked, step 6 calls startCpuEffect on
    // every frame; the flight advances only once the lock is gone.
    if (gCpuEffectActive && !gCpuEffectOwner.moveLocked) stepCpuEffect(gCpuEffect);
    movePlayerAndScroll(player, cpu);

    // 15-16. The view that the hit tests and the drawing read.
    gProjectile.x = int32_t(gProjectileX);
    buildBattleView(player, cpu);
    if (gCpuCharacter == 0 && gMv2 == MOVE_B && F_num2 != 0 && F_num2 != 1 && F_num2 != 7)
        bounceCpu0Sprite();

    // 17. Hits: a reaction shows from the next frame on.
    resolveHits(player, cpu, gView);

    // 18. Drawing, back to front.
    drawStageLayers(gStage);
    drawBattleHud();
    updateCpuGauge();
    bool projectile = gCpuEffectActive && gCpuCharacter == 1;
    if (projectile) drawCpuProjectileBack(gView, gProjectile);
    drawFighters(gView);
    if (projectile) drawCpuProjectileFront(gView, gProjectile);
    updateItemA();
    updateItemB();
    drawScore();
    updateCoinBurst();
}

void drawFighters(BattleView& view)
{
    // The higher layer is in front; on equal layers the CPU is.
    auto drawCpu = [&view] {
        switch (gCpuCharacter) {
        case 0: drawCpu0Fighter(view); break;
        case 1: drawCpu1Fighter(view); break;
        case 2: drawCpu2Fighter(view); break;
        default: break;
        }
    };
    if (view.layer[0] > view.layer[1]) {
        drawCpu();
        drawPlayerFighter(view);
    } else {
        drawPlayerFighter(view);
        drawCpu();
    }
}

void tickMoveLatches()
{
    gPlayerPushed = 0;
    gCpuPushed = 0;
    struct Latch {
        uint8_t& set;
        int& count;
    };
    Latch latches[] = {
        {gPlayerDashFwdLatch, gPlayerDashFwdCount},
        {gPlayerDashBackLatch, gPlayerDashBackCount},
        {gCpuDashFwdLatch, gCpuDashFwdCount},
        {gCpuDashBackLatch, gCpuDashBackCount},
    };
    for (Latch& latch : latches) {
        if (!latch.set) continue;
        // A latch set with its count at 0 clears on the 35th call. Zeroing the count gives the
        // next dash the full term again.
        if (++latch.count >= DASH_LATCH_FRAMES) {
            latch.set = 0;
            latch.count = 0;
        }
    }
}

void resetKnockDownZoom()
{
    gZoom = 0;
    gZoomCrop = 0;
    gZoomOut = 0;
    gZoomHold = 0;
    gZoomHoldCount = 0;
    gZoomIdle = 1;
}

void presentFight()
{
    if (gPlainPresent) {
        copyCanvasToBackBuffer();
    } else if (gMv1 != MOVE_KNOCKDOWN && gMv2 != MOVE_KNOCKDOWN) {
        // A frame with neither fighter in MOVE_KNOCKDOWN resets the zoom, so the next knock-down
        // starts from the full picture.
        resetKnockDownZoom();
        copyCanvasToBackBuffer();
    } else {
        // While no knock-down armed it, the zoom runs hidden under the plain copy.
        bool zoomed = drawKnockDownZoom();
        if (!zoomed || gZoomIdle) copyCanvasToBackBuffer();
    }
}

bool drawKnockDownZoom()
{
    // One zoom takes gZoom through 16, 32, 48, 64 and 80. The sixth step reaches 96, is cut back
    // to 80 and starts the hold, which ends on the 15th held frame. A single step of 80 then
    // returns to 0, and the one after falls below 0 and resets everything.
    if (gZoomHold) {
        if (++gZoomHoldCount > 14) {
            gZoomOut = 1;
            gZoomHold = 0;
        }
    } else if (!gZoomOut) {
        gZoom += 16;
        gZoomCrop += 12;
    } else {
        gZoom -= 80;
        gZoomCrop -= 60;
    }
    if (gZoom < 0) {
        resetKnockDownZoom();
        return false;
    }
    if (gZoom > 80) {
        gZoom = 80;
        gZoomHold = 1;
        gZoomHoldCount = 0;
    }
    // Centred on screen column 160 + gScrollX, kept inside the canvas.
    int offset = 160 - gScrollX;
    // With gScrollX 0 and gZoom 80 the offset is 160 and the window runs from -80 to 400; the
    // shift below moves it to 0 to 480. Moving both edges keeps the width, and as that is at most
    // the screen's, one shift cannot push the other edge out.
    int left = gZoom - offset;
    int right = SCREEN_WIDTH - gZoom - offset;
    if (left < 0) {
        right -= left;
        left = 0;
    }
    if (right > SCREEN_WIDTH) {
        left -= right - SCREEN_WIDTH;
        right = SCREEN_WIDTH;
    }
    // On the sixth zoom step the crop reaches 72 and is cut to 60 here. At full zoom the source is
    // then 480 by 360, the same 4:3 shape as the screen.
    if (gZoomCrop < 0) gZoomCrop = 0;
    if (gZoomCrop > 60) gZoomCrop = 60;
    HostRect source{left, gZoomCrop, right, SCREEN_HEIGHT - gZoomCrop};
    hostCopy(gBackBuffer, HostRect{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, gCanvasSurface, source, 0);
    return true;
}
