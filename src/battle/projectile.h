// The projectile effect of CPU character 1.
#pragma once

#include <cstdint>

#include "battle/animation.h"
#include "battle/fighter.h"

struct AttackData;

struct EffectObject {
    uint8_t active;
    Fighter* owner;  // stands for the effect: its move is the effect kind
};

struct EffectBoxSlot {
    int32_t flags;
    const AttackData* attack;
    HitBox attackBox;
    HitBox bodyBox;
};

struct EffectView {
    int32_t facing;  // 0 +X, otherwise -X
    int32_t x, y;    // the back-edge reference and the ground line at the throw
    EffectBoxSlot slot[3];
    int32_t cel;
    int32_t kind;   // carried, never read
    int32_t layer;  // carried, never read
};

extern EffectObject gCpuEffect;
extern uint8_t& gCpuEffectActive;
extern Fighter gCpuEffectOwner;
extern EffectObject gPlayerEffect;  // nothing activates it
extern uint8_t gProjectileActive;
extern int gCpuEffectKind;
extern int gCpuEffectLoadedKind;  // the kind whose animation runs
extern int gProjectileFrame;
extern int gProjectileHold;
extern FrameRow gProjectileRow;
extern double gProjectileX;
extern EffectView gProjectile;

constexpr int EFFECT_KIND_PROJECTILE = 1;  // the only kind anything starts
constexpr int EFFECT_KIND_COUNT = 10;
constexpr int EFFECT_SLOT_COUNT = 10;
constexpr int PROJECTILE_ROW_COUNT = 16;

// The burst's own frame table: 133 frames from the throw to its end.
extern const FrameRow gProjectileRows[PROJECTILE_ROW_COUNT];
// What every other effect kind shows; no effect of those kinds is started.
extern const FrameRow gEffectPlaceholderRow;
// Each kind's current row; only the placeholder is ever put here.
extern const FrameRow* gCpuEffectKindRow[EFFECT_KIND_COUNT];
// The effect views of the unused effect kinds.
extern EffectView gEffectSlots[EFFECT_SLOT_COUNT];

void startCpuEffect(EffectObject& effect);
void stepCpuEffect(EffectObject& effect);
void drawCpuProjectileBack(const BattleView& view, const EffectView& projectile);
void drawCpuProjectileFront(const BattleView& view, const EffectView& projectile);

// The throw itself: selecting a row of MOVE_PROJECTILE while none flies.
void launchProjectile();
// Back to no projectile at once: the bout reset, and a new CPU character,
// whose steps and tables are not the thrower's.
void clearProjectile();

// Row `frame` of an effect kind's table for the CPU character: for character
// 1's projectile into gProjectileRow (a frame outside its table takes row 0).
void selectCpuEffectRow(int cpuChar, int kind, int frame);
void selectCpu0EffectRow(int kind, int frame);
void selectCpu1EffectRow(int kind, int frame);
void selectCpu2EffectRow(int kind, int frame);
// The boxes of an effect kind: for character 1's projectile its two attack
// boxes into gProjectile's slots 0 and 1.
void setCpuEffectBoxes(int cpuChar, int kind);
void setCpu0EffectBoxes(int kind);
void setCpu1EffectBoxes(int kind);
void setCpu2EffectBoxes(int kind);
