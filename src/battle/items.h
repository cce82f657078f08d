// Item boxes, the two items and the coin burst.
#pragma once

#include <cstdint>

constexpr int COIN_COUNT = 10;

// One side's item and its box; sides A and B have the same state.
extern uint8_t gItemABoxSpawned, gItemBBoxSpawned;
extern uint8_t gItemABoxDone, gItemBBoxDone;
extern int gItemABoxX, gItemABoxY, gItemBBoxX, gItemBBoxY;
extern int gItemABoxRise, gItemBBoxRise;
extern int gItemABoxPhase, gItemBBoxPhase;
extern int gItemABoxOffset, gItemBBoxOffset;
extern int gItemABoxCel, gItemBBoxCel;
extern int gItemABoxKey, gItemBBoxKey;
extern int gItemABoxHold, gItemBBoxHold;
extern int gItemAType, gItemBType;
extern int gItemAState, gItemBState;
extern int gItemAPosX, gItemAPosY, gItemBPosX, gItemBPosY;
extern int gItemADy, gItemBDy;
extern double gItemAShrink, gItemBShrink;
extern double gItemAVy, gItemBVy;
extern double gItemAGravity, gItemBGravity;
extern int gItemALandVy, gItemBLandVy;
extern uint8_t gItemAHeld, gItemBHeld;
extern int gItemBHeldType;

struct Coin {
    int32_t type;  // 0-7: the coin's value
    double x, y;   // stage coordinates
    double hSpeed, vSpeed;
    int32_t last;       // 1 on the burst's final coin
    int32_t collected;  // 1 once picked up
};

extern Coin gCoins[COIN_COUNT];
extern int gCoinPhase;   // 0 idle, 1 flying, 2 collectable
extern int gCoinAmount;  // points waiting to be paid out
extern int gCoinDirection;

// Puts both items and the coins back to a bout's start; the box animations
// and the coins' other fields stay.
void resetItems();

void updateItemA();
void updateItemB();
void updateCoinBurst();

// The item boxes of stages 1-3, run between the far layer and the ground.
void runItemBoxAStage1();
void runItemBoxAStage2();
void runItemBoxAStage3();
void runItemBoxBStage1();
void runItemBoxBStage2();
void runItemBoxBStage3();
