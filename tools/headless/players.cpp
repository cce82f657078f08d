#include "headless/players.h"

#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "frontend/menu.h"
#include "frontend/title.h"
#include "host/keys.h"
#include "host/scripted/scripted.h"
#include "platform/shell.h"

namespace {

int pick(std::mt19937& rng, int count)
{
    return int(rng() % uint32_t(count));
}

int between(std::mt19937& rng, int low, int high)
{
    return low + pick(rng, high - low + 1);
}

void holdKeys(IntentPlayer& player, std::initializer_list<int> keys, int frames)
{
    player.keyCount = 0;
    for (int key : keys)
        if (player.keyCount < INTENT_MAX_KEYS) player.keys[player.keyCount++] = key;
    player.framesLeft = frames;
}

int pickMenuRow(std::mt19937& rng)
{
    int total = 0;
    for (int weight : gMenuRowWeights) total += weight;
    int roll = pick(rng, total);
    for (int row = 0; row < MENU_ROW_COUNT; ++row) {
        if (roll < gMenuRowWeights[row]) return row;
        roll -= gMenuRowWeights[row];
    }
    return 0;
}

bool onMainMenu()
{
    return gGameMode == MODE_TITLE && gTitleState == TITLE_MENU && gTitleDone != 0 && gMenuItemOpen == 0;
}

// Walking to the chosen row: Down until the cursor is on it, then the
// confirm, held until the menu takes it (it reads no input during its
// lock-out). The walk ends when the menu is left or a page opens.
void walkToMenuRow(IntentPlayer& player)
{
    holdKeys(player, {gMenuCursor != player.menuTarget ? HOST_KEY_DOWN : HOST_KEY_J}, 1);
}

void chooseMenuInput(IntentPlayer& player)
{
    std::mt19937& rng = player.rng;
    if (onMainMenu() && pick(rng, 100) < 60) {
        player.menuTarget = pickMenuRow(rng);
        walkToMenuRow(player);
        return;
    }
    int roll = pick(rng, 100);
    // The cursor moves a row per 16 frames held; confirms and page turns
    // want short presses; Left closes a page.
    if (roll < 15) holdKeys(player, {HOST_KEY_DOWN}, between(rng, 1, 40));
    else if (roll < 25) holdKeys(player, {HOST_KEY_UP}, between(rng, 1, 40));
    else if (roll < 45) holdKeys(player, {HOST_KEY_J}, between(rng, 1, 8));
    else if (roll < 55) holdKeys(player, {HOST_KEY_K}, between(rng, 1, 8));
    else if (roll < 80) holdKeys(player, {HOST_KEY_LEFT}, between(rng, 1, 5));
    else holdKeys(player, {}, between(rng, 10, 60));
}

void chooseSceneInput(IntentPlayer& player)
{
    std::mt19937& rng = player.rng;
    int roll = pick(rng, 100);
    // Held J advances a line every 31 frames; K ends the tutorial and skips the ending.
    if (roll < 70) holdKeys(player, {HOST_KEY_J}, between(rng, 1, 40));
    else if (roll < 95) holdKeys(player, {}, between(rng, 10, 80));
    else holdKeys(player, {HOST_KEY_K}, between(rng, 1, 5));
}

void chooseFightInput(IntentPlayer& player)
{
    std::mt19937& rng = player.rng;
    if (player.passive) {
        holdKeys(player, {}, 60);
        return;
    }
    // Toward the opponent and away, by the facing: walks are screen-relative.
    int forward = Pyer.lr_Nu == 0 ? HOST_KEY_F : HOST_KEY_D;
    int back = Pyer.lr_Nu == 0 ? HOST_KEY_D : HOST_KEY_F;
    int roll = pick(rng, 100);
    if (roll < 30) {
        holdKeys(player, {forward}, between(rng, 10, 40));
    } else if (roll < 60) {
        const FightAttack& attack = gFightAttacks[pick(rng, FIGHT_ATTACK_COUNT)];
        int frames = between(rng, 3, 20);
        if (attack.withForward) holdKeys(player, {attack.key, forward}, frames);
        else if (attack.with != 0) holdKeys(player, {attack.key, attack.with}, frames);
        else holdKeys(player, {attack.key}, frames);
    } else if (roll < 70) {
        int attack = pick(rng, 2) == 0 ? HOST_KEY_J : HOST_KEY_K;
        holdKeys(player, {gJumpKeys[pick(rng, JUMP_KEY_COUNT)], attack}, between(rng, 20, 40));
    } else if (roll < 75) {
        holdKeys(player, {pick(rng, 2) == 0 ? HOST_KEY_V : HOST_KEY_X}, between(rng, 1, 10));
    } else if (roll < 82) {
        holdKeys(player, {back}, between(rng, 5, 20));
    } else if (roll < 87) {
        holdKeys(player, {HOST_KEY_C}, between(rng, 10, 30));
    } else {
        holdKeys(player, {}, between(rng, 5, 30));
    }
}

constexpr int kPairingCount = 15;        // three opponents on five stages
constexpr int kPracticeBeforeLeaving = 3000;  // frames of practice before the way out is taken

// One step toward the next pairing of opponent and stage, so a long enough
// practice meets every opponent on every stage.
void stepTowardPairing(IntentPlayer& player)
{
    if (Cpu.cy_Nu == player.pairing / 5 && gStage == player.pairing % 5 + 1)
        player.pairing = (player.pairing + 1) % kPairingCount;
    int cpu = player.pairing / 5;
    if (Cpu.cy_Nu != cpu) {
        // The opponent changes only while it is free: hold the key a while.
        holdKeys(player, {gOpponentKeys[cpu]}, between(player.rng, 10, 30));
        return;
    }
    holdKeys(player, {gStageKeys[player.pairing % 5]}, 1);
}

void choosePracticeInput(IntentPlayer& player)
{
    std::mt19937& rng = player.rng;
    // Now and then one practice key: mostly toward the next opponent and
    // stage, else the opponent's behaviour, the timer, the score or the zoom,
    // and after a long practice now and then the way out.
    if (pick(rng, 100) < 20) {
        int roll = pick(rng, 100);
        if (roll < 60)
            stepTowardPairing(player);
        else if (roll < 98 || player.practiceFrames < kPracticeBeforeLeaving)
            holdKeys(player, {gPracticeOtherKeys[pick(rng, PRACTICE_OTHER_KEY_COUNT)]}, 1);
        else
            holdKeys(player, {HOST_KEY_9}, 1);
        return;
    }
    chooseFightInput(player);
}

}  // namespace

void holdRandomKeys(std::mt19937& rng)
{
    int held = int(rng() % 4);
    for (int i = 0; i < held; ++i)
        scriptedSetKey(gRandomKeyPool[rng() % RANDOM_KEY_POOL_SIZE], true);
    // The reset key now and then, and always when the menu has just asked
    // to quit: it cancels the quit, so the soak runs its whole length.
    if (rng() % 997 == 0 || gGameMode == MODE_QUIT_REQUESTED) scriptedSetKey(HOST_KEY_ENTER, true);
}

HostJoystick randomJoystick(std::mt19937& rng)
{
    return HostJoystick{uint32_t(rng() % 65536), uint32_t(rng() % 65536),
                        rng() % 3 == 0 ? (1u << (rng() % 14)) : 0u};
}

int intentContext()
{
    if (gGameMode != MODE_IN_GAME) return INTENT_MENU;
    switch (gInGamePhase) {
    case PHASE_SCENE: return INTENT_SCENE;
    case PHASE_PRACTICE: return INTENT_PRACTICE;
    default: return INTENT_FIGHT;
    }
}

void holdIntentKeys(IntentPlayer& player)
{
    int frame = player.frame++;
    if (frame == 0) {
        scriptedSetKey(HOST_KEY_Z, true);  // the keyboard is the pad from now on
        return;
    }
    // Its only resets cancel the menu's quit: the run lasts its whole length.
    if (gGameMode == MODE_QUIT_REQUESTED) {
        scriptedSetKey(HOST_KEY_ENTER, true);
        return;
    }
    int context = intentContext();
    if (context == INTENT_PRACTICE) ++player.practiceFrames;
    if (context != player.context || !onMainMenu()) player.menuTarget = -1;
    if (player.menuTarget >= 0) {
        walkToMenuRow(player);
    } else if (context != player.context || player.framesLeft <= 0) {
        player.context = context;
        switch (context) {
        case INTENT_MENU: chooseMenuInput(player); break;
        case INTENT_SCENE: chooseSceneInput(player); break;
        case INTENT_PRACTICE: choosePracticeInput(player); break;
        default: chooseFightInput(player); break;
        }
    }
    --player.framesLeft;
    for (int i = 0; i < player.keyCount; ++i) scriptedSetKey(player.keys[i], true);
}

HostJoystick intentJoystick()
{
    return HostJoystick{32767, 32767, 0};
}
