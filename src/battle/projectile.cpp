/*
 * Runs the burst thrown by CPU character 1, from the throw to its last row. launchProjectile
 * anchors it at the CPU's place with row 0 loaded, and startCpuEffect rewinds it to that row and
 * releases the owner's lock. stepCpuEffect then counts down the hold and moves through the rows.
 * The running row sits in gProjectileRow, and its cel and the kind's boxes are copied into
 * gProjectile, the view passed to the draw functions. Characters 0 and 2 go through the same
 * dispatch but get a placeholder row and an empty box slot.
 */
#include "battle/projectile.h"

#include <cmath>
#include <cstdint>

#include "assets/asset_sets.h"
#include "battle/hit_boxes.h"
#include "battle/jump.h"
#include "sprites/cpu1_sprites.h"
#include "sprites/sprite_types.h"

Fighter gCpuEffectOwner;
EffectObject gCpuEffect = {0, &gCpuEffectOwner};
// Another name for gCpuEffect.active, so clearing it also ends the effect for code that holds the
// EffectObject.
uint8_t& gCpuEffectActive = gCpuEffect.active;
EffectObject gPlayerEffect = {0, nullptr};
uint8_t gProjectileActive = 0;
int gCpuEffectKind = 0;
int gCpuEffectLoadedKind = 0;
int gProjectileFrame = 0;
int gProjectileHold = 0;
FrameRow gProjectileRow;
double gProjectileX = 0.0;
EffectView gProjectile;
const FrameRow* gCpuEffectKindRow[EFFECT_KIND_COUNT];
EffectView gEffectSlots[EFFECT_SLOT_COUNT];

namespace {

// Truncation toward zero that a thrower far off the stage (or a position
// that is not a number) cannot push out of range.
int32_t truncToInt32(double value)
{
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value <= double(INT32_MIN)) return INT32_MIN;
    if (value >= double(INT32_MAX)) return INT32_MAX;
    return int32_t(value);
}

void copyEffectBoxes(EffectBoxSlot& slot, const BoxRow& row)
{
    slot.flags = row.flags;
    slot.attack = row.attack;
    slot.attackBox = row.attackBox;
    slot.bodyBox = row.bodyBox;
}

// The unused kinds only ever show the placeholder.
void selectPlaceholderRow(int kind)
{
    // Other kinds are skipped so that nothing is written outside the table. gProjectileRow is not
    // touched here.
    if (kind >= 0 && kind < EFFECT_KIND_COUNT) gCpuEffectKindRow[kind] = &gEffectPlaceholderRow;
}

void clearFirstEffectSlot()
{
    gEffectSlots[0].slot[0] = EffectBoxSlot{};
}

// Loads row `frame` of the running effect and takes its hold.
void loadEffectRow(int frame)
{
    // Must come first: the hold is read from the row that this call selects.
    selectCpuEffectRow(gCpuCharacter, gCpuEffectKind, frame);
    gProjectileHold = gProjectileRow.hold;
}

// The boxes depend on the character and kind, not on the row, so they stay the same while the cel
// changes.
void showEffectRow()
{
    setCpuEffectBoxes(gCpuCharacter, gCpuEffectKind);
    gProjectile.cel = gProjectileRow.cel;
}

void endProjectile(EffectObject& effect)
{
    if (effect.owner != nullptr) effect.owner->moveLocked = 0;
    gProjectileActive = 0;
    gCpuEffectActive = 0;
    gProjectileHold = 0;
    gProjectileFrame = 0;
    gCpuEffectKind = 0;
}

// The burst is placed from the anchor of the throw but drawn on the ground
// line of this frame, so a raised camera moves its picture and not its boxes.
void drawProjectileCels(Cpu1Cels cels, const EffectView& projectile)
{
    const CelList& list = gCpu1Cels[cels];
    int c = projectile.cel;
    if (c < 0 || c >= list.count || c >= CEL_LIST_MAX) return;
    drawCelRun(gCpu1Sprites, list.first[c], projectile.x, Grand_Line, projectile.facing);
}

}  // namespace

void launchProjectile()
{
    // loadEffectRow below leaves gProjectileRow alone unless the CPU is character 1; this copy
    // then supplies the hold and cel.
    gProjectileRow = gProjectileRows[0];
    gProjectileActive = 1;
    gProjectileHold = 0;
    gProjectileFrame = 0;

    // It stays where it was thrown; only the camera moves it on the screen.
    gProjectile.x = truncToInt32(Cpu.cy_X);
    gProjectileX = Cpu.cy_X;
    gProjectile.y = Grand_Line;
    gProjectile.facing = Cpu.lr_Nu;

    // Set before loadEffectRow, which selects the row by this kind.
    gCpuEffectKind = EFFECT_KIND_PROJECTILE;
    gCpuEffectOwner.moveLocked = 1;  // the start step of this frame unlocks it
    gCpuEffect.owner = &gCpuEffectOwner;
    gCpuEffectActive = 1;

    loadEffectRow(0);
    setCpuEffectBoxes(gCpuCharacter, EFFECT_KIND_PROJECTILE);
    gProjectile.cel = gProjectileRow.cel;
    gCpuEffectOwner.move = EFFECT_KIND_PROJECTILE;
}

// Also puts the owner back and unlocks it, but leaves the last cel, place and boxes in
// gProjectile.
void clearProjectile()
{
    gCpuEffectActive = 0;
    gProjectileActive = 0;
    gCpuEffectOwner.moveLocked = 0;
    gCpuEffect.owner = &gCpuEffectOwner;
    gProjectileHold = 0;
    gProjectileFrame = 0;
    gCpuEffectKind = 0;
    gCpuEffectLoadedKind = 0;
}

void startCpuEffect(EffectObject& effect)
{
    Fighter* owner = effect.owner;
    // Releases the lock set by launchProjectile; an inactive effect keeps its owner's lock.
    if (owner != nullptr && owner->moveLocked && effect.active) owner->moveLocked = 0;

    gProjectileHold = 0;
    gProjectileFrame = 0;
    gCpuEffectLoadedKind = gCpuEffectKind;
    loadEffectRow(0);
    showEffectRow();
    if (owner != nullptr) owner->move = gCpuEffectKind;

    if (effect.active) showEffectRow();
}

void stepCpuEffect(EffectObject& effect)
{
    // With a hold of 3, two steps leave the row on show and the third acts on its end code. Holds
    // of 0 and 1 both end at the next step.
    if (--gProjectileHold <= 0) {
        selectCpuEffectRow(gCpuCharacter, gCpuEffectKind, gProjectileFrame);
        switch (gProjectileRow.endCode) {
        case END_NEXT:
            // Past the last row the burst is over, whatever row it was shown.
            if (++gProjectileFrame >= PROJECTILE_ROW_COUNT)
                endProjectile(effect);
            else
                loadEffectRow(gProjectileFrame);
            break;
        case END_LOOP:
            gProjectileFrame = 0;
            loadEffectRow(0);
            break;
        case END_MOVE: endProjectile(effect); break;
        // Any other code keeps the row: the hold stays at or below 0, so the next step tests the
        // code again.
        default: break;
        }
    }
    // endProjectile has zeroed the kind by now, so going on would set boxes and the owner's move
    // for kind 0.
    if (!effect.active) return;
    showEffectRow();
    if (effect.owner != nullptr) effect.owner->move = gCpuEffectKind;
}

void selectCpuEffectRow(int cpuChar, int kind, int frame)
{
    switch (cpuChar) {
    case 0: selectCpu0EffectRow(kind, frame); break;
    case 1: selectCpu1EffectRow(kind, frame); break;
    case 2: selectCpu2EffectRow(kind, frame); break;
    default: break;
    }
}

void selectCpu0EffectRow(int kind, int)
{
    selectPlaceholderRow(kind);
}

void selectCpu1EffectRow(int kind, int frame)
{
    if (kind != EFFECT_KIND_PROJECTILE) {
        selectPlaceholderRow(kind);
        return;
    }
    if (frame < 0 || frame >= PROJECTILE_ROW_COUNT) frame = 0;
    gProjectileRow = gProjectileRows[frame];
}

void selectCpu2EffectRow(int kind, int)
{
    selectPlaceholderRow(kind);
}

void setCpuEffectBoxes(int cpuChar, int kind)
{
    switch (cpuChar) {
    case 0: setCpu0EffectBoxes(kind); break;
    case 1: setCpu1EffectBoxes(kind); break;
    case 2: setCpu2EffectBoxes(kind); break;
    default: break;
    }
}

void setCpu0EffectBoxes(int)
{
    clearFirstEffectSlot();
}

void setCpu1EffectBoxes(int kind)
{
    if (kind != EFFECT_KIND_PROJECTILE) {
        clearFirstEffectSlot();
        return;
    }
    // Both attack boxes are live through the whole burst; slot 2 is not written here.
    copyEffectBoxes(gProjectile.slot[0], gCpu1ExtraBoxRows[CPU1_PROJECTILE_BOX_ROW_1]);
    copyEffectBoxes(gProjectile.slot[1], gCpu1ExtraBoxRows[CPU1_PROJECTILE_BOX_ROW_2]);
}

void setCpu2EffectBoxes(int)
{
    clearFirstEffectSlot();
}

void drawCpuProjectileBack(const BattleView&, const EffectView& projectile)
{
    drawProjectileCels(CPU1_CELS_PROJECTILE_BACK, projectile);
}

void drawCpuProjectileFront(const BattleView&, const EffectView& projectile)
{
    drawProjectileCels(CPU1_CELS_PROJECTILE_FRONT, projectile);
}
