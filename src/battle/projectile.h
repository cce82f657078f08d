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

void startCpuEffect(EffectObject& effect);
void stepCpuEffect(EffectObject& effect);
void drawCpuProjectileBack(const BattleView& view, const EffectView& projectile);
void drawCpuProjectileFront(const BattleView& view, const EffectView& projectile);

// The throw itself: selecting a row of MOVE_PROJECTILE while none flies.
void launchProjectile();
