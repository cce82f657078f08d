#include "battle/items.h"

#include "battle/player_control.h"

uint8_t gItemABoxSpawned = 0, gItemBBoxSpawned = 0;
uint8_t gItemABoxDone = 0, gItemBBoxDone = 0;
int gItemABoxX = 390, gItemABoxY = 510, gItemBBoxX = 390, gItemBBoxY = 510;
int gItemABoxRise = 0, gItemBBoxRise = 0;
int gItemABoxPhase = 0, gItemBBoxPhase = 0;
int gItemABoxOffset = 0, gItemBBoxOffset = 0;
int gItemABoxCel = 0, gItemBBoxCel = 0;
int gItemABoxKey = -1, gItemBBoxKey = -1;
int gItemABoxHold = 0, gItemBBoxHold = 0;
int gItemAType = 0, gItemBType = 0;
int gItemAState = 0, gItemBState = 0;
int gItemAPosX = 300, gItemAPosY = 393, gItemBPosX = 300, gItemBPosY = 393;
int gItemADy = 0, gItemBDy = 0;
double gItemAShrink = 20.0, gItemBShrink = 20.0;
double gItemAVy = 9.0, gItemBVy = 9.0;
double gItemAGravity = 0.1321, gItemBGravity = 0.1321;
int gItemALandVy = 9, gItemBLandVy = 9;
uint8_t gItemAHeld = 0, gItemBHeld = 0;
int gItemBHeldType = 0;

Coin gCoins[COIN_COUNT];
int gCoinPhase = 0;
int gCoinAmount = 0;
int gCoinDirection = 0;

void resetItems()
{
    gItemABoxSpawned = gItemBBoxSpawned = 0;
    gItemABoxDone = gItemBBoxDone = 0;
    gItemAState = gItemBState = 0;
    gItemADy = gItemBDy = 0;
    gItemAShrink = gItemBShrink = 20.0;
    gItemAVy = gItemBVy = 9.0;
    gItemAGravity = gItemBGravity = 0.1321;
    gItemALandVy = gItemBLandVy = 9;
    gItemAHeld = gItemBHeld = 0;
    gItemAType = 0;
    gSpecialVariant = 0;
    gCoinPhase = 0;
    gCoinAmount = 0;
    for (Coin& coin : gCoins) coin.collected = 0;
}

// The boxes, the items and the coins come with the items.
void updateItemA() {}
void updateItemB() {}
void updateCoinBurst() {}
void runItemBoxAStage1() {}
void runItemBoxAStage2() {}
void runItemBoxAStage3() {}
void runItemBoxBStage1() {}
void runItemBoxBStage2() {}
void runItemBoxBStage3() {}
