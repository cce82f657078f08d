#include "battle/projectile.h"

Fighter gCpuEffectOwner;
EffectObject gCpuEffect = {0, &gCpuEffectOwner};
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

// The throw, its flight and its drawing come with the projectile.
void launchProjectile() {}
void startCpuEffect(EffectObject&) {}
void stepCpuEffect(EffectObject&) {}
void drawCpuProjectileBack(const BattleView&, const EffectView&) {}
void drawCpuProjectileFront(const BattleView&, const EffectView&) {}
