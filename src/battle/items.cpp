/*
 * Runs the two item sides and the coin burst of a fight. On each side a box is placed, rises,
 * shows and sinks; then the item rises, falls and lies until the player's touch clears the side
 * for a new box. runItemBox drives this up to the top of the item's rise, updateItem from there to
 * the pick-up, and the side's state decides which of them acts. That state lives in globals which
 * an ItemSide binds by reference, so the A and B functions are thin calls into shared steps. Coins
 * go from idle through flying to collectable.
 */
#include "battle/items.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/jump.h"
#include "battle/player_control.h"
#include "battle/screen_clip.h"
#include "battle/scroll.h"
#include "platform/cycle_counters.h"
#include "platform/display.h"

uint8_t gItemABoxSpawned = 0, gItemBBoxSpawned = 0;
uint8_t gItemABoxDone = 0, gItemBBoxDone = 0;
int gItemABoxX = 390, gItemABoxY = 510, gItemBBoxX = 390, gItemBBoxY = 510;
// Offset at which the rising box stops. It is compared with an offset that counts down from 0, so
// a box that comes up needs a negative value here.
int gItemABoxRise = 0, gItemBBoxRise = 0;
int gItemABoxPhase = 0, gItemBBoxPhase = 0;
// The box's height against its Y: 0 at rest, negative while it is up.
int gItemABoxOffset = 0, gItemBBoxOffset = 0;
int gItemABoxCel = 0, gItemBBoxCel = 0;
// Index into the key table of the current phase; -1 means no key is taken yet, and nextKey turns
// it into 0.
int gItemABoxKey = -1, gItemBBoxKey = -1;
int gItemABoxHold = 0, gItemBBoxHold = 0;
int gItemAType = 0, gItemBType = 0;
int gItemAState = 0, gItemBState = 0;
int gItemAPosX = 300, gItemAPosY = 393, gItemBPosX = 300, gItemBPosY = 393;
// The item's height against its PosY, negative above it; 0 both before the rise and after the
// landing.
int gItemADy = 0, gItemBDy = 0;
// Pixels cut from the item's left and top edges while it grows; 0 is full size.
double gItemAShrink = 20.0, gItemBShrink = 20.0;
double gItemAVy = 9.0, gItemBVy = 9.0;
double gItemAGravity = 0.1321, gItemBGravity = 0.1321;
// Speed given back at the landing, so that the next item's rise starts as fast as the first.
int gItemALandVy = 9, gItemBLandVy = 9;
uint8_t gItemAHeld = 0, gItemBHeld = 0;
int gItemBHeldType = 0;

HostRect gItemADstRect = {0, 0, 0, 0}, gItemASrcRect = {0, 0, 0, 0};
HostRect gItemBDstRect = {0, 0, 0, 0}, gItemBSrcRect = {0, 0, 0, 0};
HostRect gCoinDstRect = {0, 0, 0, 0}, gCoinSrcRect = {0, 0, 0, 0};

Coin gCoins[COIN_COUNT];
int gCoinPhase = 0;
// Starts a burst when above 0 in the idle phase; a value written during a burst is cleared when
// that burst ends.
int gCoinAmount = 0;
// The CPU's facing when the coins were spawned, kept so that a later turn does not change which
// way they fly.
int gCoinDirection = 0;

namespace {

// Both sides run the same steps, each on its own globals and tables.
struct ItemSide {
    // The members stand in the order of the initializers of itemSideA and itemSideB. Many
    // neighbours are plain int references, so swapping two of them still compiles but binds the
    // wrong globals.
    uint8_t& boxSpawned;
    uint8_t& boxDone;
    int& boxX;
    int& boxY;
    int& boxRise;
    int& boxPhase;
    int& boxOffset;
    int& boxCel;
    int& boxKey;
    int& boxHold;
    int& type;
    int& state;
    int& posX;
    int& posY;
    int& dy;
    double& shrink;
    double& vy;
    double& gravity;
    int& landVy;
    uint8_t& held;
    // One key table per box phase. Each is read with a count shared by both sides, so the tables
    // of A and B must be of the same length.
    const BoxKey* riseKeys;
    const BoxKey* showKeys;
    const BoxKey* sinkKeys;
    const ItemBoxPart* parts;
    const HostRect* sources;
    double shrinkStep;
    // Must work on the same two rectangles as dst and src below: the drawing code fills dst, calls
    // this, then copies with what it left in both.
    void (*clip)(int, int, int, int);
    HostRect& dst;
    HostRect& src;
};

// Side A: item A, held for the special.
ItemSide itemSideA{
    gItemABoxSpawned, gItemABoxDone, gItemABoxX, gItemABoxY, gItemABoxRise,
    gItemABoxPhase, gItemABoxOffset, gItemABoxCel, gItemABoxKey, gItemABoxHold,
    gItemAType, gItemAState, gItemAPosX, gItemAPosY, gItemADy,
    gItemAShrink, gItemAVy, gItemAGravity, gItemALandVy, gItemAHeld,
    gItemABoxRiseKeys, gItemABoxShowKeys, gItemABoxSinkKeys, gItemABoxParts, gItemASources,
    ITEM_A_SHRINK_STEP, clipItemARect, gItemADstRect, gItemASrcRect,
};

// Side B: item B, the heal or the held knock-down item.
ItemSide itemSideB{
    gItemBBoxSpawned, gItemBBoxDone, gItemBBoxX, gItemBBoxY, gItemBBoxRise,
    gItemBBoxPhase, gItemBBoxOffset, gItemBBoxCel, gItemBBoxKey, gItemBBoxHold,
    gItemBType, gItemBState, gItemBPosX, gItemBPosY, gItemBDy,
    gItemBShrink, gItemBVy, gItemBGravity, gItemBLandVy, gItemBHeld,
    gItemBBoxRiseKeys, gItemBBoxShowKeys, gItemBBoxSinkKeys, gItemBBoxParts, gItemBSources,
    ITEM_B_SHRINK_STEP, clipItemBRect, gItemBDstRect, gItemBSrcRect,
};

// A counter's remainder; the counters never go negative, but a bad value
// must still pick a row of the table.
int rollOf(int32_t counter, int n)
{
    // The remainder keeps the sign of the counter: -7 % 9 is -7, which becomes 2.
    int r = counter % n;
    return r < 0 ? r + n : r;
}

void keyedCopy(const HostRect& dst, const HostRect& src)
{
    hostCopy(gCanvasSurface, dst, gSurface[HUD_SLOT], src, HOST_COPY_KEYED);
}

// Signed tests in order, each on what the one before left; a rectangle
// wholly off the canvas stays inverted and its copy fails.
void clipToCanvas(HostRect& dst, HostRect& src, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    // The caller has already set dst; the clipping may change both rectangles, so src is written
    // afresh for each copy.
    src = HostRect{srcLeft, srcTop, srcRight, srcBottom};
    clipRectToScreen(dst, src);
}

// Whether the player's body box touches a rectangle of the canvas; both
// ends of every range belong to it.
bool playerBodyTouches(const BattleView* view, int left, int top, int width, int height)
{
    if (view == nullptr) return false;
    const HitBox& body = view->box[0].bodyBox;
    const ViewPos& pos = view->pos[0];
    int bodyTop = pos.y + body.dy;
    if (bodyTop > top + height || top > bodyTop + body.height) return false;
    // The box offset is mirrored with the facing. With x 100, dx 10 and width 30 the body spans
    // 110 to 140 for facing 0, and 60 to 90 otherwise.
    int bodyLeft = view->facing[0] == 0 ? pos.x + body.dx : pos.x - body.dx - body.width;
    return bodyLeft <= left + width && left <= bodyLeft + body.width;
}

// The key after `key`: the first from none and after the table's last.
int nextKey(int key, const BoxKey* keys, int count)
{
    if (key < 0 || key >= count - 1 || keys[key].last) return 0;
    return key + 1;
}

void takeKey(ItemSide& side, const BoxKey* keys, int count)
{
    // The key must be moved on first, since cel and hold are read through it; nextKey's result is
    // a valid index even when the old key was -1.
    side.boxKey = nextKey(side.boxKey, keys, count);
    side.boxCel = keys[side.boxKey].cel;
    side.boxHold = keys[side.boxKey].hold;
}

bool onLastKey(const ItemSide& side, const BoxKey* keys, int count)
{
    // The range test comes first because the key is -1 at the start of a phase and must not index
    // the table.
    return side.boxKey >= 0 && side.boxKey < count && keys[side.boxKey].last;
}

void spawnItemBox(ItemSide& side, int type, const ItemBoxPlace& place)
{
    side.boxSpawned = 1;
    side.type = type;
    side.boxX = place.x;
    side.boxY = place.y;
    side.boxRise = place.rise;
    // The item comes out where the box stands. Only its x is taken over; its resting height stays
    // as it was.
    side.posX = side.boxX;
}

// Item A: two chances in three of type 1.
int rollItemAType()
{
    return rollOf(gCycle60, 9) <= 5 ? 1 : 0;
}

// Item B is type 0 when the roll of T[k] mod 10 is at most `lastType0`.
int rollItemBType(int k, int lastType0)
{
    return rollOf(gCycleTable[k], 10) <= lastType0 ? 0 : 1;
}

void drawItemBox(ItemSide& side, int cel, int dx, int dy)
{
    // Box places are stage positions. Scrolling right moves them left on the canvas, while a risen
    // camera moves them down.
    int x = side.boxX + dx - gScrollX;
    int y = side.boxY + dy + gScrollY;
    auto drawPart = [&side, x, y](const ItemBoxPart& part) {
        side.dst = HostRect{x + part.dx, y + part.dy, x + part.dx + part.width, y + part.dy + part.height};
        side.clip(part.source.left, part.source.top, part.source.right, part.source.bottom);
        keyedCopy(side.dst, side.src);
    };
    // The overlay first: the base covers its foot.
    if (cel >= BOX_PART_CEL0 && cel <= BOX_PART_CEL2) drawPart(side.parts[cel]);
    drawPart(side.parts[BOX_PART_BASE]);
}

void animateItemBox(ItemSide& side)
{
    // Counted down before it is tested, so a key with hold 3 is drawn for 3 frames: the one that
    // takes it and the two after.
    --side.boxHold;
    switch (side.boxPhase) {
    case BOX_RISING:
        if (side.boxHold <= 0) takeKey(side, side.riseKeys, BOX_RISE_KEY_COUNT);
        side.boxOffset -= BOX_RISE_STEP;
        // The limit must be passed, not just reached: with a step of 2 and a limit of -60, frame
        // 31 gets to -62, is set back to -60 and starts the show.
        if (side.boxOffset < side.boxRise) {
            side.boxOffset = side.boxRise;
            side.boxPhase = BOX_SHOWING;
            side.boxKey = -1;
            side.boxCel = 0;
            // A hold of 0 makes the next frame take the first key of the show at once.
            side.boxHold = 0;
        }
        break;
    case BOX_SHOWING:
        if (side.boxHold <= 0) {
            // The sinking starts on the show's first key; its cel is 0 like the sink's.
            if (onLastKey(side, side.showKeys, BOX_SHOW_KEY_COUNT)) {
                // The takeKey below then loads key 0 from the show table, with that key's hold.
                // When it runs out, the sinking phase goes on from key 0 in its own table.
                side.boxPhase = BOX_SINKING;
                side.boxKey = -1;
                side.boxCel = 0;
            }
            takeKey(side, side.showKeys, BOX_SHOW_KEY_COUNT);
        }
        break;
    case BOX_SINKING:
        if (side.boxHold <= 0) takeKey(side, side.sinkKeys, BOX_SINK_KEY_COUNT);
        side.boxOffset += BOX_SINK_STEP;
        if (side.boxOffset >= 0) {
            side.boxOffset = 0;
            side.boxPhase = BOX_RISING;
            side.boxKey = -1;
            side.boxCel = 0;
            side.boxHold = 0;
            // From the next frame runItemBox lets the item rise instead of drawing the box. The
            // phase is already back at rising for the next box.
            side.boxDone = 1;
        }
        break;
    default:
        break;
    }
    drawItemBox(side, side.boxCel, 0, side.boxOffset);
}

// Nothing shows in the frame that places the box; once it is done, the
// item's rise acts only while the item is still in state 0.
void runItemBox(const ItemSide& side, void (*spawn)(), void (*animate)(), void (*rise)(int, int))
{
    if (!side.boxSpawned)
        spawn();
    else if (!side.boxDone)
        animate();
    else
        rise(0, 0);
}

// The item grows from its lower right corner as the shrink runs out.
void drawItem(ItemSide& side, int dx, int dy, double shrink)
{
    // The type indexes the source table, so any other value draws nothing.
    if (side.type != 0 && side.type != 1) return;
    int x = side.posX + dx - gScrollX;
    int y = side.posY + dy + gScrollY;
    // Only the left and top edges move in, by whole pixels: 19.7 gives 19. The full source picture
    // still goes into the smaller rectangle.
    int k = int32_t(shrink);
    side.dst = HostRect{x + k, y + k, x + ITEM_WIDTH, y + ITEM_HEIGHT};
    const HostRect& source = side.sources[side.type];
    side.clip(source.left, source.top, source.right, source.bottom);
    keyedCopy(side.dst, side.src);
}

void shrinkItem(ItemSide& side)
{
    side.shrink = std::max(side.shrink - side.shrinkStep, 0.0);
}

void riseItem(ItemSide& side, int dx)
{
    // runItemBox goes on calling this while the item falls or lies; the state test keeps it from
    // moving the item then.
    if (side.state != ITEM_IN_BOX) return;
    shrinkItem(side);
    // From 9.0, with 0.1321 taken off per call, the speed reaches 0 on call 69. Moves are whole
    // pixels: 8 in each of the first 7 calls (8.8679 is cut to 8), then 7 and less, 268 in all, so
    // the item turns at offset -268.
    side.vy = std::max(side.vy - side.gravity, 0.0);
    side.dy -= int32_t(side.vy);
    if (side.vy <= 0.0) {
        side.state = ITEM_FALLING;
        side.vy = 0.0;
    }
    drawItem(side, dx, side.dy, side.shrink);
}

void updateItem(ItemSide& side, int dx, int dy, void (*tryPickUp)(BattleView*, int, int))
{
    switch (side.state) {
    case ITEM_FALLING:
        shrinkItem(side);
        side.vy -= side.gravity;
        side.dy -= int32_t(side.vy);  // the first frames of the fall truncate to no move
        // A fall from -268 reaches exactly 0 on call 67, which does not count as landed; call 68
        // moves 8 further and is set back to 0.
        if (side.dy > 0) {
            side.dy = 0;
            side.state = ITEM_LYING;
            side.vy = side.landVy;
        }
        drawItem(side, dx, side.dy, side.shrink);
        break;
    case ITEM_LYING:
        // Drawn at full size even if the shrink had not run out by the landing.
        drawItem(side, dx, side.dy, 0.0);
        // The special runs over items without taking them.
        if (!side.held && gMv1 != MOVE_SPECIAL) tryPickUp(&gView, dx, dy);
        break;
    default:
        break;
    }
}

// The player took the item: the runner places a new box in the next frame.
// Speed and height offset stay at the landing's, the next rise's start.
void rearmSide(ItemSide& side)
{
    // The type is left alone, so the pick-up functions can still read it after this call; the next
    // spawn overwrites it.
    side.shrink = ITEM_START_SHRINK;
    side.boxSpawned = 0;
    side.state = ITEM_IN_BOX;
    side.boxDone = 0;
}

bool itemTouched(const ItemSide& side, const BattleView* view, int dx, int dy)
{
    // Takes the caller's dy and not the side's own offset, which is 0 for the lying item that
    // updateItem tests.
    int top = side.posY + dy + gScrollY;
    int left = side.posX + dx - gScrollX;
    return playerBodyTouches(view, left, top, ITEM_WIDTH, ITEM_HEIGHT);
}

// The coin's value, 0 for a type outside the table.
int coinValue(int type)
{
    return type >= 0 && type < COIN_TYPE_COUNT ? gCoinValues[type] : 0;
}

// Amounts with a rule of their own keep the burst to a few coin values.
int adjustCoinType(int amount, int t, int& sum)
{
    switch (amount) {
    // Counts 100 on top of the coin's own value, so with no negative coin values the sum is at
    // least 200 by the second coin and the burst ends. The extra is not paid out: tryCollectCoin
    // adds only the coin's value to the score. The next four cases work alike with their own sums.
    case 101: sum += 100; return 0;
    case 301: sum += 300; return 1;
    case 701: sum += 700; return 3;
    case 1001: sum += 1000; return 4;
    case 7001: sum += 7000; return 7;
    case 2002:
    // Types 4 to 7 fold down to 0 to 3.
    case 5002: return t > 3 ? t - 4 : t;
    case 10001:
    // The reverse: types 0 to 3 are lifted to 4 to 7.
    case 20001: return t < 4 ? t + 4 : t;
    case 10003:
        // Narrows types 0 to 7 to the middle ones, 2 to 5: 0 becomes 2, 1 becomes 3, 6 becomes 3
        // and 7 becomes 4.
        if (t < 2) t += 2;
        if (t > 5) t -= 3;
        return t;
    default: return t;
    }
}

}  // namespace

void resetItems()
{
    // With the spawned marks cleared, the next runner call places a box and sets its type,
    // position and rise anew.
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

void updateItemA(int dx, int dy)
{
    updateItem(itemSideA, dx, dy, tryPickUpItemA);
}

void updateItemB(int dx, int dy)
{
    updateItem(itemSideB, dx, dy, tryPickUpItemB);
}

// The stage runners differ only in where and with what odds the box is placed; animation and rise
// are common to a side.
void runItemBoxAStage1() { runItemBox(itemSideA, spawnItemBoxAStage1, animateItemBoxA, riseItemA); }
void runItemBoxAStage2() { runItemBox(itemSideA, spawnItemBoxAStage2, animateItemBoxA, riseItemA); }
void runItemBoxAStage3() { runItemBox(itemSideA, spawnItemBoxAStage3, animateItemBoxA, riseItemA); }
void runItemBoxBStage1() { runItemBox(itemSideB, spawnItemBoxBStage1, animateItemBoxB, riseItemB); }
void runItemBoxBStage2() { runItemBox(itemSideB, spawnItemBoxBStage2, animateItemBoxB, riseItemB); }
void runItemBoxBStage3() { runItemBox(itemSideB, spawnItemBoxBStage3, animateItemBoxB, riseItemB); }

void spawnItemBoxAStage1()
{
    spawnItemBox(itemSideA, rollItemAType(), gItemABoxPlacesStage1[rollOf(gCycle17, 3)]);
}

void spawnItemBoxAStage2()
{
    spawnItemBox(itemSideA, rollItemAType(), gItemABoxPlacesStage2[rollOf(gCycle17, 3)]);
}

void spawnItemBoxAStage3()
{
    spawnItemBox(itemSideA, rollItemAType(), gItemABoxPlacesStage3[rollOf(gCycle17, 3)]);
}

void spawnItemBoxBStage1()
{
    // Remainders 0 to 3 out of 10 give type 0, the heal: four in ten.
    spawnItemBox(itemSideB, rollItemBType(9, 3), gItemBBoxPlacesStage1[rollOf(gCycle1000, 3)]);
}

void spawnItemBoxBStage2()
{
    // Here remainders 0 to 2 give the heal, three in ten, and the place is picked among two rows
    // instead of three.
    spawnItemBox(itemSideB, rollItemBType(9, 2), gItemBBoxPlacesStage2[rollOf(gCycle1000, 2)]);
}

void spawnItemBoxBStage3()
{
    // Four in ten again, but read from entry 8 of the cycle table.
    spawnItemBox(itemSideB, rollItemBType(8, 3), gItemBBoxPlacesStage3[rollOf(gCycle1000, 3)]);
}

void animateItemBoxA()
{
    animateItemBox(itemSideA);
}

void animateItemBoxB()
{
    animateItemBox(itemSideB);
}

void drawItemBoxA(int cel, int dx, int dy)
{
    drawItemBox(itemSideA, cel, dx, dy);
}

void drawItemBoxB(int cel, int dx, int dy)
{
    drawItemBox(itemSideB, cel, dx, dy);
}

// The unnamed argument is there to fit the rise callback of runItemBox; the height comes from the
// side's own offset.
void riseItemA(int dx, int)
{
    riseItem(itemSideA, dx);
}

void riseItemB(int dx, int)
{
    riseItem(itemSideB, dx);
}

// Rising and falling draw alike.
void drawRisingItemA(int dx, int dy, double shrink) { drawItem(itemSideA, dx, dy, shrink); }
void drawFallingItemA(int dx, int dy, double shrink) { drawItem(itemSideA, dx, dy, shrink); }
void drawLyingItemA(int dx, int dy) { drawItem(itemSideA, dx, dy, 0.0); }
void drawRisingItemB(int dx, int dy, double shrink) { drawItem(itemSideB, dx, dy, shrink); }
void drawFallingItemB(int dx, int dy, double shrink) { drawItem(itemSideB, dx, dy, shrink); }
void drawLyingItemB(int dx, int dy) { drawItem(itemSideB, dx, dy, 0.0); }

void tryPickUpItemA(BattleView* view, int dx, int dy)
{
    if (!itemTouched(itemSideA, view, dx, dy)) return;
    // Tested before rearmSide, so a refused item stays on the ground and can be taken once the
    // hand is free.
    if (gItemBHeld) return;  // one item in hand at a time
    rearmSide(itemSideA);
    gItemAHeld = 1;
    gSpecialVariant = gItemAType;
}

void tryPickUpItemB(BattleView* view, int dx, int dy)
{
    if (!itemTouched(itemSideB, view, dx, dy)) return;
    if (gItemAHeld || gItemBHeld) return;
    rearmSide(itemSideB);
    gItemBHeldType = gItemBType;
    if (gItemBType == 0) {
        // The heal works at once and leaves the hand free for the next item.
        gItemBHeld = 0;
        // Damage counts up from 0, so healing subtracts; the floor of 0 keeps an almost unhurt
        // player from going below no damage.
        gPlayerDamage = std::max(gPlayerDamage - ITEM_HEAL, 0);
        gScore += ITEM_HEAL_POINTS;
    } else if (gItemBType == 1) {
        gItemBHeld = 1;
        gScore += ITEM_HOLD_POINTS;
    }
}

void clipItemARect(int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    clipToCanvas(gItemADstRect, gItemASrcRect, srcLeft, srcTop, srcRight, srcBottom);
}

void clipItemBRect(int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    clipToCanvas(gItemBDstRect, gItemBSrcRect, srcLeft, srcTop, srcRight, srcBottom);
}

void clipCoinRect(int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    clipToCanvas(gCoinDstRect, gCoinSrcRect, srcLeft, srcTop, srcRight, srcBottom);
}

void resetCoins()
{
    gCoinPhase = COINS_IDLE;
    gCoinAmount = 0;
    for (Coin& coin : gCoins) {
        coin.collected = 0;
        coin.last = 0;
    }
}

void updateCoinBurst()
{
    switch (gCoinPhase) {
    case COINS_IDLE:
        if (gCoinAmount > 0) {
            // The coins are drawn where they appear; their flight starts in the next frame.
            spawnCoins(gCoinAmount);
            drawCoins();
        }
        break;
    case COINS_FLYING:
        flyCoins();
        drawCoins();
        break;
    case COINS_COLLECTABLE:
        // Drawn before the touch test, so a coin taken in this frame is still seen in it.
        drawCoins();
        collectCoins();
        break;
    default:
        break;
    }
}

void spawnCoins(int amount)
{
    int sum = 0;
    for (int i = 0; i < COIN_COUNT; ++i) {
        gCoinDirection = Cpu.lr_Nu;
        int t = adjustCoinType(amount, rollOf(gCycleTable[i], COIN_TYPE_COUNT), sum);
        sum += coinValue(t);
        // The sum must pass the amount: one that just equals it brings another coin.
        bool last = sum > amount;

        Coin& coin = gCoins[i];
        coin.type = t;
        // The nearer edge lies 200 pixels from the CPU's back edge, on the side it faces.
        if (Cpu.lr_Nu == 0)
            coin.x = Cpu.cy_X + COIN_SPREAD + gScrollX;
        else
            coin.x = Cpu.cy_X - COIN_SPREAD - COIN_WIDTH + gScrollX;
        // Scroll is taken out here and added back when drawing or testing, so the coins keep their
        // place on the stage while the camera moves.
        coin.y = Cpu.cy_Y - 100.0 - gScrollY;
        // Both rolls are the same for the whole burst, so the speed grows with the index and coin
        // 0 drops straight down. Rolls of 4 and 6 give coin 3 a speed of 5 * 7 * 3 / 10, which
        // integer division makes 10.
        coin.hSpeed = ((rollOf(gCycle1000, 11) + 1) * (rollOf(gCycle17, 11) + 1) * i) / 10;
        coin.vSpeed = 0.0;
        // The last slot is marked even if the amount is not reached, so the loops over a burst
        // find their end.
        if (last || i == COIN_COUNT - 1) {
            coin.last = 1;
            gCoinPhase = COINS_FLYING;
            return;
        }
        coin.last = 0;
    }
}

void flyCoins()
{
    for (int i = 0; i < COIN_COUNT; ++i) {
        Coin& coin = gCoins[i];
        // Neighbouring coins fly to opposite sides.
        if ((i + gCoinDirection) % 2 == 0) {
            // With direction 0 the even coins go right and the odd ones left; direction 1 swaps
            // them.
            coin.x += coin.hSpeed;
            coin.hSpeed = std::max(coin.hSpeed - COIN_SLOWDOWN, 0.0);
            if (coin.x > COIN_STAGE_RIGHT) {
                coin.x = COIN_STAGE_RIGHT;
                coin.hSpeed = 0.0;
            }
        } else {
            coin.x -= coin.hSpeed;
            coin.hSpeed = std::max(coin.hSpeed - COIN_SLOWDOWN, 0.0);
            if (coin.x < 0.0) {
                coin.x = 0.0;
                coin.hSpeed = 0.0;
            }
        }
        // The speed starts at 0, so the first frame does not move the coin; then it turns
        // negative, and subtracting it moves the coin down the screen.
        coin.y -= coin.vSpeed;
        coin.vSpeed -= COIN_SLOWDOWN;
        if (coin.y > COIN_GROUND) {
            // The phase change below compares for equality, so the landing must store exactly this
            // value.
            coin.y = COIN_GROUND;
            coin.vSpeed = 0.0;
            coin.hSpeed = 0.0;
        }
        if (coin.last) {
            // All coins fall alike, so the last lands with the others.
            if (coin.y == COIN_GROUND) gCoinPhase = COINS_COLLECTABLE;
            // Slots after the last coin are not part of this burst and may hold values of an
            // earlier one.
            return;
        }
    }
}

void collectCoins()
{
    for (int i = 0; i < COIN_COUNT; ++i) {
        if (!gCoins[i].collected) tryCollectCoin(&gView, i);
        if (!gCoins[i].last) continue;
        for (int j = 0; j <= i; ++j)
            if (!gCoins[j].collected) return;  // the burst goes on next frame
        // Reached only with every coin of the burst collected; there is no time limit, so a coin
        // left lying holds back the next burst until a reset.
        gCoinPhase = COINS_IDLE;
        gCoinAmount = 0;
        for (Coin& coin : gCoins) coin.collected = 0;
        gCoins[i].last = 0;
        return;
    }
}

void tryCollectCoin(BattleView* view, int coin)
{
    if (coin < 0 || coin >= COIN_COUNT) return;
    Coin& c = gCoins[coin];
    // The same truncation and scroll as in drawCoins but without the lift, so touch is tested on
    // the coin's own rectangle.
    int top = int32_t(c.y) + gScrollY;
    int left = int32_t(c.x) - gScrollX;
    if (!playerBodyTouches(view, left, top, COIN_WIDTH, COIN_HEIGHT)) return;
    c.collected = 1;
    gScore += coinValue(c.type);
}

void drawCoins()
{
    for (const Coin& coin : gCoins) {
        if (!coin.collected && coin.type >= 0 && coin.type < COIN_TYPE_COUNT) {
            // Drawn 18 pixels above its rectangle: it rests on the ground line.
            int left = int32_t(coin.x) - gScrollX;
            int top = int32_t(coin.y) + gScrollY - COIN_DRAW_LIFT;
            gCoinDstRect = HostRect{left, top, left + COIN_WIDTH, top + COIN_HEIGHT};
            const CoinSource& source = gCoinSourceRects[coin.type];
            clipCoinRect(source.left, source.top, source.right, source.bottom);
            keyedCopy(gCoinDstRect, gCoinSrcRect);
        }
        if (coin.last) return;
    }
}
