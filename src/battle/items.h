// Item boxes, the two items and the coin burst.
#pragma once

#include <cstdint>

#include "host/host.h"

struct BattleView;

constexpr int COIN_COUNT = 10;
constexpr int COIN_TYPE_COUNT = 8;
constexpr int COIN_WIDTH = 45;
constexpr int COIN_HEIGHT = 19;
constexpr int COIN_DRAW_LIFT = 18;         // the coin is drawn this far above its pick-up rectangle
constexpr double COIN_GROUND = 435.0;      // the coins come to rest on the ground line
constexpr double COIN_STAGE_RIGHT = 915.0; // a coin's left edge stays inside the stage
constexpr double COIN_SLOWDOWN = 0.15;     // both speeds lose this every frame
constexpr double COIN_SPREAD = 200.0;      // from the CPU's back edge to the nearer coin edge

constexpr int ITEM_WIDTH = 47;   // an item's full size on the canvas
constexpr int ITEM_HEIGHT = 48;
constexpr double ITEM_A_SHRINK_STEP = 0.15;
constexpr double ITEM_B_SHRINK_STEP = 0.2;
constexpr double ITEM_START_SHRINK = 20.0;
constexpr int ITEM_HEAL = 17;           // item B of type 0 heals this much damage
constexpr int ITEM_HEAL_POINTS = 1000;  // and scores this
constexpr int ITEM_HOLD_POINTS = 700;   // item B of type 1 scores this when taken

constexpr int BOX_RISE_STEP = 3;  // pixels a frame
constexpr int BOX_SINK_STEP = 5;

enum ItemBoxPhase : int {
    BOX_RISING = 0,
    BOX_SHOWING = 1,
    BOX_SINKING = 2,
};

enum ItemState : int {
    ITEM_IN_BOX = 0,  // in the box, then rising out of it
    ITEM_FALLING = 1,
    ITEM_LYING = 2,
};

enum CoinPhase : int {
    COINS_IDLE = 0,
    COINS_FLYING = 1,
    COINS_COLLECTABLE = 2,
};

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

// Each kind of picture (item A with its box, item B with its box, coins)
// keeps its own copy rectangles.
extern HostRect gItemADstRect, gItemASrcRect;
extern HostRect gItemBDstRect, gItemBSrcRect;
extern HostRect gCoinDstRect, gCoinSrcRect;

// One key of a box animation: the overlay cel shown for `hold` frames.
struct BoxKey {
    int32_t cel, hold;
    int32_t last;  // 1 on the table's final key
};

constexpr int BOX_RISE_KEY_COUNT = 1;
constexpr int BOX_SHOW_KEY_COUNT = 12;
constexpr int BOX_SINK_KEY_COUNT = 1;

extern const BoxKey gItemABoxRiseKeys[BOX_RISE_KEY_COUNT], gItemBBoxRiseKeys[BOX_RISE_KEY_COUNT];
extern const BoxKey gItemABoxShowKeys[BOX_SHOW_KEY_COUNT], gItemBBoxShowKeys[BOX_SHOW_KEY_COUNT];
extern const BoxKey gItemABoxSinkKeys[BOX_SINK_KEY_COUNT], gItemBBoxSinkKeys[BOX_SINK_KEY_COUNT];

// Where a new box comes up: its left edge in stage x, its bottom, how high it rises.
struct ItemBoxPlace {
    int x, y;
    int rise;  // negative: up
};

extern const ItemBoxPlace gItemABoxPlacesStage1[3], gItemABoxPlacesStage2[3], gItemABoxPlacesStage3[3];
extern const ItemBoxPlace gItemBBoxPlacesStage1[3], gItemBBoxPlacesStage2[2], gItemBBoxPlacesStage3[3];

// A part of a box, placed at the box's (x, y) plus (dx, dy) in the given size.
struct ItemBoxPart {
    int dx, dy;
    int width, height;
    HostRect source;
};

enum ItemBoxPartId : int {
    BOX_PART_CEL0 = 0,  // the overlay cels 0-2
    BOX_PART_CEL1,
    BOX_PART_CEL2,
    BOX_PART_BASE,
    BOX_PART_COUNT,
};

extern const ItemBoxPart gItemABoxParts[BOX_PART_COUNT], gItemBBoxParts[BOX_PART_COUNT];

// The items on the sheet by type 0 and 1.
extern const HostRect gItemASources[2], gItemBSources[2];

// A coin's source, stored left, right, top, bottom.
struct CoinSource {
    int32_t left, right, top, bottom;
};

extern const CoinSource gCoinSourceRects[COIN_TYPE_COUNT];
extern const int32_t gCoinValues[COIN_TYPE_COUNT];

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

// Falling, lying and the pick-up of each item, after the fighters are drawn.
void updateItemA(int dx = 0, int dy = 0);
void updateItemB(int dx = 0, int dy = 0);
void updateCoinBurst();

// The item boxes of stages 1-3, run between the far layer and the ground.
void runItemBoxAStage1();
void runItemBoxAStage2();
void runItemBoxAStage3();
void runItemBoxBStage1();
void runItemBoxBStage2();
void runItemBoxBStage3();

// A new box with a rolled item at a rolled place.
void spawnItemBoxAStage1();
void spawnItemBoxAStage2();
void spawnItemBoxAStage3();
void spawnItemBoxBStage1();
void spawnItemBoxBStage2();
void spawnItemBoxBStage3();

// One step of the box's rise, show and sink, and its drawing.
void animateItemBoxA();
void animateItemBoxB();
void drawItemBoxA(int cel, int dx, int dy);
void drawItemBoxB(int cel, int dx, int dy);

// The item popping out of a finished box (state 0 only).
void riseItemA(int dx, int dy);
void riseItemB(int dx, int dy);

void drawRisingItemA(int dx, int dy, double shrink);
void drawFallingItemA(int dx, int dy, double shrink);
void drawLyingItemA(int dx, int dy);
void drawRisingItemB(int dx, int dy, double shrink);
void drawFallingItemB(int dx, int dy, double shrink);
void drawLyingItemB(int dx, int dy);

// The player's body box against the lying item; a touch takes it.
void tryPickUpItemA(BattleView* view, int dx, int dy);
void tryPickUpItemB(BattleView* view, int dx, int dy);

// Store the source and clip the kind's destination to the canvas, moving
// the source by the pixels cut.
void clipItemARect(int srcLeft, int srcTop, int srcRight, int srcBottom);
void clipItemBRect(int srcLeft, int srcTop, int srcRight, int srcBottom);
void clipCoinRect(int srcLeft, int srcTop, int srcRight, int srcBottom);

// Drops the burst: no coin waits, none is collected or last.
void resetCoins();
void spawnCoins(int amount);
void flyCoins();
void collectCoins();
void tryCollectCoin(BattleView* view, int coin);
void drawCoins();
