#include <cmath>

#include "battle/fighter.h"
#include "sprites/fighter_sprites.h"
#include "sprites/sprite_types.h"

namespace {

struct SparkKind {
    int srcLeft, srcTop, srcRight, srcBottom;  // in the spark sheet
    double heightFactor;                       // the box's height at scale 1
    double limit;                              // no drawing above this scale
};

constexpr SparkKind SPARK_A = {62, 175, 122, 273, 98.0, 1.2};
constexpr SparkKind SPARK_B = {0, 176, 61, 276, 99.0, 1.29};

// A fighter far off the screen (or a position that is not a number) draws no
// spark; this also keeps the conversions to int in range.
bool inReach(double value)
{
    return value > -1e9 && value < 1e9;
}

void drawHitSpark(const SparkKind& kind, const Fighter& fighter, int anchorX, int anchorY, double& scale)
{
    scale += 0.05;
    const double s = scale;
    if (s > kind.limit) return;

    // The box grows out of the anchor: one edge from the anchor as is, the
    // other from the anchor scaled, so the first calls are still inverted.
    const double x = fighter.cy_X, y = fighter.cy_Y;
    double left, right;
    if (fighter.lr_Nu == 0) {
        left = std::trunc(x + anchorX);
        right = std::trunc(left + 60.0 * s);
        left = std::trunc(x + anchorX / s);
    } else {
        right = std::trunc(x - anchorX);
        left = std::trunc(right - 60.0 * s);
        right = std::trunc(x - anchorX / s);
    }
    double top = std::trunc(y - anchorY);
    double bottom = std::trunc(top + kind.heightFactor * s);
    top = std::trunc(y - anchorY * s);
    if (!inReach(left) || !inReach(right) || !inReach(top) || !inReach(bottom)) return;

    gSrcLeft = kind.srcLeft;
    gSrcTop = kind.srcTop;
    gSrcRight = kind.srcRight;
    gSrcBottom = kind.srcBottom;
    gDstLeft = int(left);
    gDstRight = int(right);
    gDstTop = int(top);
    gDstBottom = int(bottom);
    clipBlitRects(fighter.lr_Nu);
    copyBlitRectToCanvas(SPARK_SHEET_SLOT, fighter.lr_Nu);
}

}  // namespace

void drawHitSparkA(const Fighter& fighter, int anchorX, int anchorY, double& scale)
{
    drawHitSpark(SPARK_A, fighter, anchorX, anchorY, scale);
}

void drawHitSparkB(const Fighter& fighter, int anchorX, int anchorY, double& scale)
{
    drawHitSpark(SPARK_B, fighter, anchorX, anchorY, scale);
}

void drawGatedHitSpark(HitSpark spark, const Fighter& fighter, int anchorX, int anchorY, double& scale,
                       uint8_t& seen)
{
    if (seen) spark(fighter, anchorX, anchorY, scale);
    seen = 1;
}
