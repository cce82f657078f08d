// Standing and running figures from flat shapes with ink outlines.
#include "figures.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes come from the box and the head, then the pieces are painted back to front, so a later one
// hides the edge of an earlier one. withMouth decides just the last stroke; the head sits in the
// same place either way.
void figure(RgbImage* image, const HostRect& box, const CastLook& look, int headCentreX, int mouthY,
            bool withMouth)
{
    ClipTo clip(box);
    const int w = rectWidth(box), h = rectHeight(box);
    // In a box 80 wide and 200 high the head is min(28, 53) = 28 rows high and 22 wide. The floor
    // of 12 keeps a face readable in a tiny box.
    const int headH = std::max(12, std::min(h / 7, w * 2 / 3));
    const int headW = headH * 4 / 5;
    if (mouthY < 0) mouthY = box.top + 2 + headH * 3 / 4;
    // A centre outside the box, its exclusive right edge included, falls back to the middle.
    if (headCentreX < box.left || headCentreX >= box.right) headCentreX = box.left + w / 2;
    // The head hangs from its mouth, three quarters of the way down: mouthY 23 with headH 28 gives
    // headTop 2. A mouthY too near the box's top stops the head there, and the mouth then falls
    // higher on the face.
    const int headTop = std::max(box.top, mouthY - headH * 3 / 4);
    const int headBottom = headTop + headH;
    const int cx = headCentreX;

    const int shoulders = headBottom + std::max(2, headH / 8);
    // 56% of the height, unless that leaves the torso 10 rows or less; then the hips go exactly 10
    // rows below the shoulders.
    const int hips = box.top + h * 56 / 100 > shoulders + 10 ? box.top + h * 56 / 100 : shoulders + 10;
    // A head 22 wide gives a half torso of 19, arms 7 wide and a leg gap of 2 on either side of
    // the centre. A narrow box caps the half torso at w / 2 - 6, though not below 6.
    const int torsoHalf = std::max(6, std::min(w / 2 - 6, headW * 9 / 10));
    const int armW = std::max(4, torsoHalf * 2 / 5);
    const int legGap = std::max(1, torsoHalf / 8);
    const int feet = box.bottom - 1;
    const int shoe = std::max(3, h / 40);

    // Legs, then arms behind the torso's edge, the torso, the head on top.
    panel(image, {cx - torsoHalf + 2, hips - 2, cx - legGap, feet - shoe}, look.legs);
    panel(image, {cx + legGap, hips - 2, cx + torsoHalf - 2, feet - shoe}, look.legs);
    // feet + 1 is the box's exclusive bottom, so the soles fill its last row.
    panel(image, {cx - torsoHalf, feet - shoe, cx - legGap, feet + 1}, kInk);
    panel(image, {cx + legGap, feet - shoe, cx + torsoHalf, feet + 1}, kInk);
    const int handTop = hips + (hips - shoulders) / 6;
    // The sleeves reach two columns into the torso, which is painted after them and covers the
    // seam.
    roundedPanel(image, {cx - torsoHalf - armW + 1, shoulders + 2, cx - torsoHalf + 2, handTop}, 2, look.suit);
    roundedPanel(image, {cx + torsoHalf - 2, shoulders + 2, cx + torsoHalf + armW - 1, handTop}, 2, look.suit);
    fillEllipse(image, {cx - torsoHalf - armW + 1, handTop - 2, cx - torsoHalf + 2, handTop + armW}, look.skin);
    fillEllipse(image, {cx + torsoHalf - 2, handTop - 2, cx + torsoHalf + armW - 1, handTop + armW}, look.skin);
    roundedPanel(image, {cx - torsoHalf, shoulders, cx + torsoHalf, hips + 2}, 3, look.suit);
    // The jacket's opening and the belt.
    fillTriangle(image, cx - torsoHalf / 3, shoulders + 1, cx + torsoHalf / 3, shoulders + 1, cx,
                 shoulders + (hips - shoulders) / 3, look.skin);
    drawLine(image, cx - torsoHalf / 3, shoulders + 1, cx, shoulders + (hips - shoulders) / 3, 1, kInk);
    drawLine(image, cx + torsoHalf / 3, shoulders + 1, cx, shoulders + (hips - shoulders) / 3, 1, kInk);
    panel(image, {cx - torsoHalf, hips - 4, cx + torsoHalf, hips + 1}, look.trim);
    // Neck and head.
    fillRect(image, {cx - headW / 5, headBottom - 2, cx + headW / 5, shoulders + 1}, look.skin);
    fillEllipse(image, {cx - headW / 2, headTop, cx + headW / 2, headBottom}, look.skin);
    // Hair: the top of the head, with a fringe.
    {
        // This narrower clip ends with the braces; the eyes and mouth lie below the hair line and
        // need the box's clip back.
        ClipTo top({box.left, box.top, box.right, headTop + headH * 2 / 5});
        fillEllipse(image, {cx - headW / 2 - 1, headTop - 1, cx + headW / 2 + 1, headBottom}, look.hair);
    }
    if (look.headband) {
        // The band the fighter wears in its sheets: trim across the head,
        // its lower edge a row below the hair line, as thick for the head.
        const int hairLine = headTop + headH * 2 / 5;
        // Three fortieths of the head, rounded to nearest: headH 40 gives 3 rows, the last of them
        // just under the hair.
        const int band = std::max(2, (headH * 3 + 20) / 40);
        ClipTo rows({box.left, hairLine + 1 - band, box.right, hairLine + 1});
        fillEllipse(image, {cx - headW / 2 - 1, headTop - 1, cx + headW / 2 + 1, headBottom}, look.trim);
    }
    const int eyeY = headTop + headH * 11 / 20;
    const int eyeDx = std::max(2, headW / 5);
    fillRect(image, {cx - eyeDx - 1, eyeY, cx - eyeDx + 1, eyeY + 2}, kInk);
    fillRect(image, {cx + eyeDx - 1, eyeY, cx + eyeDx + 1, eyeY + 2}, kInk);
    if (withMouth) fillRect(image, {cx - headW / 6, mouthY, cx + headW / 6 + 1, mouthY + 1}, {140, 48, 48});
}

}  // namespace

void paintStandingFigure(RgbImage* image, const HostRect& box, const CastLook& look, int headCentreX, int mouthY)
{
    figure(image, box, look, headCentreX, mouthY, true);
}

void paintStandingFigureNoMouth(RgbImage* image, const HostRect& box, const CastLook& look, int headCentreX,
                                int mouthY)
{
    figure(image, box, look, headCentreX, mouthY, false);
}

// The limb reaches and stroke widths are fixed pixels, while the head, hip and feet follow the
// box's height.
void paintRunningFigure(RgbImage* image, const HostRect& box, const CastLook& look, int stride)
{
    ClipTo clip(box);
    const int w = rectWidth(box), h = rectHeight(box);
    const int cx = box.left + w / 2;
    // A radius, not a height: h = 60 gives 10, with the head's centre 13 rows down, the neck at
    // 23, the hip at 34 and the feet at 58.
    const int head = h / 6;
    const int headCy = box.top + head + 3;  // the hair two rows clear of the cel's top
    const int neck = headCy + head;
    const int hip = box.top + h * 58 / 100;
    const int foot = box.bottom - 2;
    // Limb ends for the three strides: passing, and the two reaching steps.
    const int legReach[3] = {4, 16, 14};
    const int armReach[3] = {3, 12, 10};
    // Keeps the index inside both reach tables; a stride out of range takes the nearest one.
    const int s = std::clamp(stride, 0, 2);
    const int lean = 4;
    struct Limb {
        int x0, y0, x1, y1, x2, y2;
        Rgb colour;
    };
    // Stride 2 swaps the legs: the back foot lands at cx + 14 and the front one at cx - 14.
    const int sign = s == 2 ? -1 : 1;
    // Two segments per limb: root, joint, end. The offsets without a sign keep the front knee and
    // both forearms bent toward the right, whichever leg leads.
    const Limb limbs[4] = {
        // back leg, back arm, then the front ones
        {cx, hip, cx - sign * legReach[s] / 2, (hip + foot) / 2 + 2, cx - sign * legReach[s], foot, shade(look.legs, 0.75)},
        {cx + lean, neck + 3, cx + lean - sign * armReach[s], neck + 10, cx + lean - sign * armReach[s] + 4, neck + 16,
         shade(look.suit, 0.75)},
        {cx, hip, cx + sign * legReach[s] / 2 + 3, (hip + foot) / 2 - 2, cx + sign * legReach[s], foot, look.legs},
        {cx + lean, neck + 3, cx + lean + sign * armReach[s], neck + 9, cx + lean + sign * armReach[s] + 5, neck + 4,
         look.suit},
    };
    auto drawLimb = [&](const Limb& limb) {
        // Both ink segments go down before either colour; otherwise the second segment's ink would
        // cut across the joint. The colour is 2 thinner, which leaves the outline.
        drawLine(image, limb.x0, limb.y0, limb.x1, limb.y1, 6, kInk);
        drawLine(image, limb.x1, limb.y1, limb.x2, limb.y2, 6, kInk);
        drawLine(image, limb.x0, limb.y0, limb.x1, limb.y1, 4, limb.colour);
        drawLine(image, limb.x1, limb.y1, limb.x2, limb.y2, 4, limb.colour);
    };
    // The back limbs go under the body and the front ones over it, which gives the figure its
    // depth.
    drawLimb(limbs[0]);
    drawLimb(limbs[1]);
    // The body leans into the run.
    drawLine(image, cx + lean, neck, cx, hip, 10, kInk);
    drawLine(image, cx + lean, neck, cx, hip, 8, look.suit);
    fillRect(image, {cx - 4, hip - 3, cx + 4, hip}, look.trim);
    drawLimb(limbs[2]);
    drawLimb(limbs[3]);
    fillEllipse(image, {cx + lean - head, headCy - head, cx + lean + head, headCy + head}, look.skin);
    {
        ClipTo top({box.left, box.top, box.right, headCy - head / 3});
        fillEllipse(image, {cx + lean - head - 1, headCy - head - 1, cx + lean + head + 1, headCy + head}, look.hair);
    }
    if (look.headband) {
        // Two rows: the last one of hair and the one below it.
        ClipTo band({box.left, headCy - head / 3 - 1, box.right, headCy - head / 3 + 1});
        fillEllipse(image, {cx + lean - head - 1, headCy - head - 1, cx + lean + head + 1, headCy + head}, look.trim);
    }
    fillRect(image, {cx + lean + head / 2, headCy - 1, cx + lean + head / 2 + 2, headCy + 1}, kInk);
}
