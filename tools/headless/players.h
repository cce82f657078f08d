// The runner's players: what each holds on the keyboard and the joystick,
// frame by frame, when no script says it.
#pragma once

#include <cstdint>
#include <random>

#include "frontend/menu.h"
#include "host/host.h"

// Random keys and joystick states in every frame: a soak that knows nothing
// of the game. Never Esc; Enter now and then and whenever the menu has asked
// to quit.
void holdRandomKeys(std::mt19937& rng);
HostJoystick randomJoystick(std::mt19937& rng);

// A player with intent: it chooses the keyboard pad with Z in its first
// frame, then holds one purposeful input for a stretch of frames, picked
// for what the screen is (menu, scene, fight, practice); it resets with
// Enter only to cancel the menu's quit. A passive player holds nothing in
// fights, so it loses them by KO or time-out.
enum IntentContext : int {
    INTENT_MENU = 0,  // logo, title, menu and pages
    INTENT_SCENE,
    INTENT_FIGHT,
    INTENT_PRACTICE,
    INTENT_CONTEXT_COUNT,
};

constexpr int INTENT_MAX_KEYS = 3;

struct IntentPlayer {
    std::mt19937 rng;
    bool passive = false;
    int context = -1;     // what the held input was chosen for
    int framesLeft = 0;   // how long it is held yet
    int keys[INTENT_MAX_KEYS] = {};
    int keyCount = 0;
    int menuTarget = -1;  // the menu row it is walking the cursor to, -1 for none
    int pairing = 0;      // the practice pairing it heads for: CPU character * 5 + stage - 1
    int practiceFrames = 0;  // frames of practice fights so far
    int frame = 0;        // frames played so far
};

// ---- The players' tables ---------------------------------------------------

constexpr int RANDOM_KEY_POOL_SIZE = 40;
extern const int gRandomKeyPool[RANDOM_KEY_POOL_SIZE];  // what random input holds
extern const int gMenuRowWeights[MENU_ROW_COUNT];        // how often it heads for each row

// An attack: its button, and what is held with it.
struct FightAttack {
    int key;
    int with;          // another key, 0 for none
    bool withForward;  // the key toward the opponent
};
constexpr int FIGHT_ATTACK_COUNT = 5;
extern const FightAttack gFightAttacks[FIGHT_ATTACK_COUNT];
constexpr int JUMP_KEY_COUNT = 3;
extern const int gJumpKeys[JUMP_KEY_COUNT];

// Practice keys by opponent and stage number, and the rest.
extern const int gOpponentKeys[3];
extern const int gStageKeys[5];
constexpr int PRACTICE_OTHER_KEY_COUNT = 10;
extern const int gPracticeOtherKeys[PRACTICE_OTHER_KEY_COUNT];

// The context the flow globals describe.
int intentContext();
// Holds the intent player's keys for the frame just shown.
void holdIntentKeys(IntentPlayer& player);
// Its joystick: plugged in and at rest, so only the keyboard plays.
HostJoystick intentJoystick();
