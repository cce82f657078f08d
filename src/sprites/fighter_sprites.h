// The fighters' dispatchers, the hit sparks and the drawing state they keep.
#pragma once

#include <cstdint>

struct BattleView;
struct Fighter;

// The hop of a drawn fighter and the hit sparks' scale, reset at every move start.
extern double gPlayerHopSpeed, gPlayerHopHeight, Ef_Kak;
extern double gCpuHopSpeed, gCpuHopHeight, gCpuEfKak;

// One per dispatcher: set after its first gated spark frame, never cleared.
extern uint8_t gPlayerSparkSeen, gCpu0SparkSeen, gCpu1SparkSeen, gCpu2SparkSeen;

// Spark anchors ahead of and above each fighter's reference point.
constexpr int PLAYER_SPARK_ANCHOR_X = 150, PLAYER_SPARK_ANCHOR_Y = 200;
constexpr int CPU0_SPARK_ANCHOR_X = 210, CPU0_SPARK_ANCHOR_Y = 175;
constexpr int CPU1_SPARK_ANCHOR_X = 180, CPU1_SPARK_ANCHOR_Y = 180;
constexpr int CPU2_SPARK_ANCHOR_X = 180, CPU2_SPARK_ANCHOR_Y = 180;

constexpr int SPARK_SHEET_SLOT = 18;  // the HUD, item, coin and spark sheet

// The per-move dispatchers: the current cel of the fighter's move and, after
// some reactions, a hit spark.
void drawPlayerFighter(BattleView& view);
void drawCpu0Fighter(BattleView& view);
void drawCpu1Fighter(BattleView& view);
void drawCpu2Fighter(BattleView& view);

// The two hit sparks: each call grows `scale` by 0.05 and draws the spark
// from the fighter record's position while the scale is within its limit.
using HitSpark = void (*)(const Fighter& fighter, int anchorX, int anchorY, double& scale);
void drawHitSparkA(const Fighter& fighter, int anchorX, int anchorY, double& scale);
void drawHitSparkB(const Fighter& fighter, int anchorX, int anchorY, double& scale);
// A gated spark: held back on the dispatcher's very first spark frame.
void drawGatedHitSpark(HitSpark spark, const Fighter& fighter, int anchorX, int anchorY, double& scale,
                       uint8_t& seen);
