#include "headless/players.h"
#include "host/keys.h"

// Mostly pad keys, now and then a hot key; never Esc, so the run lasts.
const int gRandomKeyPool[RANDOM_KEY_POOL_SIZE] = {
    HOST_KEY_E, HOST_KEY_R, HOST_KEY_T,              // up-left, up, up-right
    HOST_KEY_D, HOST_KEY_F, HOST_KEY_C,              // left, right, down
    HOST_KEY_J, HOST_KEY_K, HOST_KEY_L, HOST_KEY_U, HOST_KEY_I,  // the buttons
    HOST_KEY_V, HOST_KEY_X,                          // the dashes
    HOST_KEY_UP, HOST_KEY_DOWN, HOST_KEY_LEFT, HOST_KEY_RIGHT,  // the menu keys
    HOST_KEY_Z, HOST_KEY_A,                          // the pad choice
    HOST_KEY_Q, HOST_KEY_W,                          // the zoom
    HOST_KEY_1, HOST_KEY_2, HOST_KEY_3, HOST_KEY_4, HOST_KEY_5,  // practice keys
    HOST_KEY_6, HOST_KEY_7, HOST_KEY_8, HOST_KEY_9,
    HOST_KEY_F1, HOST_KEY_F2, HOST_KEY_F3, HOST_KEY_F4,  // stages
    HOST_KEY_F5, HOST_KEY_F6, HOST_KEY_F7,           // opponents
    HOST_KEY_F8,                                     // stage 5
    HOST_KEY_RSHIFT, HOST_KEY_KP_0,                  // menu confirm and back
};

// The menu's rows by how often the intent player heads for them: the pages
// often, the rows that leave the menus less.
const int gMenuRowWeights[MENU_ROW_COUNT] = {
    15,  // picture page
    3,   // story
    15,  // text pages
    10,  // second story's introduction
    15,  // high scores
    15,  // single text page
    3,   // practice
    8,   // quit
};

const FightAttack gFightAttacks[FIGHT_ATTACK_COUNT] = {
    {HOST_KEY_J, 0, false},           // A
    {HOST_KEY_K, 0, false},           // B
    {HOST_KEY_K, HOST_KEY_C, false},  // crouching B
    {HOST_KEY_J, 0, true},            // forward A
    {HOST_KEY_L, 0, false},           // the special, on a full gauge or an item
};

const int gJumpKeys[JUMP_KEY_COUNT] = {
    HOST_KEY_R,  // up
    HOST_KEY_T,  // up-right
    HOST_KEY_E,  // up-left
};

const int gOpponentKeys[3] = {
    HOST_KEY_F5,  // CPU character 0
    HOST_KEY_F6,  // CPU character 1
    HOST_KEY_F7,  // CPU character 2
};

const int gStageKeys[5] = {
    HOST_KEY_F1,  // stage 1
    HOST_KEY_F2,  // stage 2
    HOST_KEY_F3,  // stage 3
    HOST_KEY_F4,  // stage 4
    HOST_KEY_F8,  // stage 5
};

const int gPracticeOtherKeys[PRACTICE_OTHER_KEY_COUNT] = {
    HOST_KEY_1,  // the full opponent
    HOST_KEY_2,  // the opponent only reacts
    HOST_KEY_3,  // no opponent
    HOST_KEY_7,  // the timer runs
    HOST_KEY_8,  // the timer stops
    HOST_KEY_4,  // the play request
    HOST_KEY_5,  // the stop request
    HOST_KEY_6,  // the score cleared
    HOST_KEY_Q,  // the zoom on
    HOST_KEY_W,  // the zoom off
};
