// Whole frames as the loop runs them (update, every draw, present, the
// keyboard read), in situations held steady from frame to frame through the
// globals the game itself writes.
#include "assets/asset_sets.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/items.h"
#include "battle/projectile.h"
#include "battle/stage.h"
#include "bench.h"
#include "frontend/menu.h"
#include "frontend/story.h"
#include "frontend/title.h"
#include "host/keys.h"
#include "host/scripted/scripted.h"
#include "platform/input.h"
#include "platform/shell.h"

namespace {

// Frames run before the timing, so the situation has settled.
const int kSettleFrames = 10;

// The round never ends: no time-out, no KO.
void holdRound()
{
    gRoundTimer = ROUND_TIME;
    gPlayerDamage = 0;
    gCpuDamage = 0;
}

// The player holds button A on the keyboard pad; the CPU attacks whenever free.
void holdAttacks()
{
    if (!Cpu.moveLocked) Cpu.move = MOVE_A;
}

void holdProjectile()
{
    // A new throw as soon as the last burst is over, as CPU character 1 throws one.
    if (!gProjectileActive && !Cpu.moveLocked) {
        Cpu.move = gMv2 = MOVE_PROJECTILE;
        Cpu.moveLocked = 1;
    } else {
        Cpu.move = MOVE_STAND;
    }
}

void holdZoom()
{
    // The CPU lies knocked down and the zoom stays at its closest.
    if (gMv2 != MOVE_KNOCKDOWN) {
        Cpu.move = gMv2 = MOVE_KNOCKDOWN;
        Cpu.moveLocked = 1;
    }
    gPlainPresent = 0;
    gZoomIdle = 0;
    gZoom = 80;
    gZoomCrop = 60;
    gZoomHold = 1;
    gZoomHoldCount = 0;
}

void holdCoins()
{
    // The largest burst: ten coins.
    if (gCoinPhase == COINS_IDLE) spawnCoins(20001);
}

void holdSituation(int situation)
{
    switch (situation) {
    case FRAME_ATTACKS:
        holdRound();
        holdAttacks();
        break;
    case FRAME_PROJECTILE:
        holdRound();
        holdProjectile();
        break;
    case FRAME_ZOOM:
        holdRound();
        holdZoom();
        break;
    case FRAME_CROWDED:
        holdRound();
        holdAttacks();
        holdCoins();
        break;
    default:
        break;
    }
}

bool enterMenu()
{
    // The title return, then the title animation taken as finished.
    resetBattle(Pyer, Cpu);
    returnToTitle(TITLE_MUSIC);
    if (!serveReloadRequest()) return false;
    gTitleFrame = TITLE_LAST_FRAME;
    gTitleScroll = TITLE_LAST_SCROLL;
    gTitleDone = 1;
    return true;
}

bool enterScene()
{
    // A story scene as the round end enters one; its first line is typing.
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_SCENE;
    gSceneKind = SCENE_STORY;
    gStoryStep = STORY_LOSE_1;
    gAssetSet = 18;
    gStage = STAGE_KEEP;
    gReloadAssets = 1;
    if (!serveReloadRequest()) return false;
    return benchFrames(150);  // the card stands 120 frames, then the line types
}

// The keyboard is the pad, so the player stands while no key is held (a
// missing joystick reads as pushed up-left).
void useKeyboard(bool attack)
{
    gUseKeyboard = 1;
    scriptedReleaseAllKeys();
    if (attack) scriptedSetKey(HOST_KEY_J, true);
    pollKeyboardAndHotKeys(gGameMode);
}

bool enterSituation(int situation)
{
    useKeyboard(false);
    switch (situation) {
    case FRAME_ATTACKS:
    case FRAME_CROWDED:
        if (!benchEnterFight(0, 1)) return false;
        useKeyboard(true);
        return true;
    case FRAME_PROJECTILE:
        if (!benchEnterFight(1, 1)) return false;
        Pyer.cy_X = 120.0;  // clear of the burst: no knock-back
        return true;
    case FRAME_ZOOM:
        return benchEnterFight(1, 1);  // CPU character 0 has no knock-down of its own
    case FRAME_MENU:
        return enterMenu();
    case FRAME_SCENE:
        return enterScene();
    default:
        return false;
    }
}

// The frames of one situation; the situation must still stand at the end.
void timeFrames(benchmark::State& state, int situation, int expectedMode)
{
    for (int i = 0; i < kSettleFrames; ++i) {
        holdSituation(situation);
        runFrame();
    }
    for (auto _ : state) {
        holdSituation(situation);
        runFrame();
    }
    if (gReloadAssets || gGameMode != expectedMode) state.SkipWithError("the situation did not hold");
    useKeyboard(false);
}

}  // namespace

void benchFightStanding(benchmark::State& state, int stage)
{
    useKeyboard(false);
    if (!benchEnterFight(0, stage)) {
        state.SkipWithError("the fight did not load");
        return;
    }
    // Nobody moves: the opponent is off and no key is held.
    for (int i = 0; i < kSettleFrames; ++i) {
        holdRound();
        runFrame();
    }
    for (auto _ : state) {
        holdRound();
        runFrame();
    }
    if (gReloadAssets || gGameMode != MODE_IN_GAME) state.SkipWithError("the fight ended");
}

void benchFrame(benchmark::State& state, int situation)
{
    if (!enterSituation(situation)) {
        state.SkipWithError("the situation could not be entered");
        return;
    }
    if (situation == FRAME_ZOOM) {
        holdSituation(situation);
        runFrame();
        if (gMv2 != MOVE_KNOCKDOWN || gZoomIdle) {
            state.SkipWithError("the knock-down zoom did not start");
            return;
        }
    }
    bool title = situation == FRAME_MENU;
    timeFrames(state, situation, title ? MODE_TITLE : MODE_IN_GAME);
}
