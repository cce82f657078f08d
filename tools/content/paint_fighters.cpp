// The fighters' sprite sheets. Every piece that a fighter's drawers cut from
// a sheet is painted in its source rectangle as the part of the figure that
// its place in its cels makes it (fighter_parts.cpp reads that): a limb
// grows from where it meets the body toward its free end, a head turns its
// neck to the torso, legs carry the hips across their top and paint only
// the legs no piece of their own shows. A piece that paints a figure whole
// draws it at the fighter's own proportions, taken from its standing cel,
// so no cel shows a smaller fighter. Then every cel is put together as the
// game draws it and any parts that still stand apart where their boxes meet
// are joined (fighter_joins.cpp). The sheet faces +X (the drawers mirror
// it), so a piece's front is its right.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "fighter_parts.h"
#include "fighters.h"
#include "looks.h"
#include "paint_kit.h"
#include "painters.h"
#include "sheet_rects.h"

namespace {

// An outlined thick stroke: ink first, the colour over it.
void stroke(RgbImage* image, int x0, int y0, int x1, int y1, int width, Rgb colour)
{
    drawLine(image, x0, y0, x1, y1, width + 2, kInk);
    drawLine(image, x0, y0, x1, y1, width, colour);
}

struct Point {
    int x, y;
};

// A role's places, turned from the fighter's space into the source picture.
struct Frame {
    HostRect src;
    HostRect box;
    int toX(int x) const { return src.left + (x - box.left) * rectWidth(src) / std::max(1, rectWidth(box)); }
    int toY(int y) const { return src.top + (y - box.top) * rectHeight(src) / std::max(1, rectHeight(box)); }
    Point centreOf(const HostRect& r) const { return {toX((r.left + r.right) / 2), toY((r.top + r.bottom) / 2)}; }
    int lengthX(int n) const { return n * rectWidth(src) / std::max(1, rectWidth(box)); }
    int lengthY(int n) const { return n * rectHeight(src) / std::max(1, rectHeight(box)); }
};

// The fighter's own proportions, from its standing cel: every figure that a
// piece paints whole is drawn at them, so no cel shows a smaller fighter.
struct FigureScale {
    int head = 40;         // the tallest head piece
    int torsoWidth = 56, torsoHeight = 64;
    int legLength = 122;   // hips to feet, standing
    int legThick = 22;
};

bool hasArea(const HostRect& r)
{
    return r.right > r.left && r.bottom > r.top;
}

// Where a piece meets another in source pixels: the middle of the meeting,
// out on the box's edge when the other piece lies beyond it.
Point meetingPoint(const Frame& frame, const HostRect& meet)
{
    Point p = frame.centreOf(meet);
    const HostRect& b = frame.box;
    if (meet.right - meet.left <= 4 && meet.right >= b.right) p.x = frame.src.right - 1;
    if (meet.right - meet.left <= 4 && meet.left <= b.left) p.x = frame.src.left;
    if (meet.bottom - meet.top <= 4 && meet.bottom >= b.bottom) p.y = frame.src.bottom - 1;
    if (meet.bottom - meet.top <= 4 && meet.top <= b.top) p.y = frame.src.top;
    return p;
}

// Which side of the box a point lies toward: 0 left, 1 right, 2 top, 3 bottom.
int sideToward(const HostRect& r, Point p)
{
    const double dx = (p.x - (r.left + r.right) / 2.0) / std::max(1, rectWidth(r));
    const double dy = (p.y - (r.top + r.bottom) / 2.0) / std::max(1, rectHeight(r));
    if (std::fabs(dy) >= std::fabs(dx)) return dy > 0 ? 3 : 2;
    return dx > 0 ? 1 : 0;
}

// ---- Heads, torsos, legs -------------------------------------------------------

// The head fills its box but for the neck, which reaches out to where the
// head meets its body; without a body, the neck is the bottom of the box.
void paintHead(RgbImage* image, const HostRect& r, const CastLook& look, bool hasNeck, Point neck)
{
    const int w = rectWidth(r), h = rectHeight(r);
    const int side = hasNeck ? sideToward(r, neck) : 3;
    const int len = std::max(3, (side >= 2 ? h : w) / 7);
    HostRect face = r;
    if (side == 0) face.left += len;
    if (side == 1) face.right -= len;
    if (side == 2) face.top += len;
    if (side == 3) face.bottom -= len;
    const int fw = rectWidth(face), fh = rectHeight(face);
    // The neck first, so the face's outline closes over its top.
    const int cx = (face.left + face.right) / 2, cy = (face.top + face.bottom) / 2;
    if (side >= 2) {
        const int half = std::max(3, w / 6);
        const int nx = std::clamp(hasNeck ? neck.x : cx, r.left + half + 1, r.right - half - 1);
        panel(image, {nx - half, side == 3 ? cy : r.top, nx + half, side == 3 ? r.bottom : cy}, look.skin);
    } else {
        const int half = std::max(3, h / 6);
        const int ny = std::clamp(hasNeck ? neck.y : cy, r.top + half + 1, r.bottom - half - 1);
        panel(image, {side == 0 ? r.left : cx, ny - half, side == 0 ? cx : r.right, ny + half}, look.skin);
    }
    fillEllipse(image, face, look.skin);
    {
        // Hair over the top and the back (the left: the sheet faces right).
        ClipTo hair({face.left, face.top, face.right, face.top + fh * 2 / 5});
        fillEllipse(image, {face.left - 1, face.top - 1, face.right + 1, face.bottom}, look.hair);
    }
    {
        ClipTo back({face.left, face.top, face.left + fw / 3, face.bottom - fh / 4});
        fillEllipse(image, {face.left - 1, face.top - 1, face.right + 1, face.bottom}, look.hair);
    }
    fillRect(image, {face.left + 2, face.top + fh * 2 / 5 - 2, face.right - 2, face.top + fh * 2 / 5 + 1}, look.trim);
    const int eyeX = face.left + fw * 7 / 10, eyeY = face.top + fh / 2;
    fillRect(image, {eyeX - 1, eyeY, eyeX + 2, eyeY + 3}, kInk);
    fillRect(image, {eyeX - 1, face.top + fh * 3 / 4, face.right - 3, face.top + fh * 3 / 4 + 1}, {140, 48, 48});
}

// A torso that a cel shows with no head on it keeps its jacket closed at
// the neck: an open collar with no head over it reads as a headless figure.
void paintTorso(RgbImage* image, const HostRect& r, const CastLook& look, bool belt, bool openNeck = true)
{
    const int w = rectWidth(r), h = rectHeight(r);
    // A torso much taller than wide carries the hips below it, folded in.
    const int chest = h > w * 135 / 100 ? h * 65 / 100 : h;
    if (chest < h) roundedPanel(image, {r.left + 1, r.top + chest - 6, r.right - 1, r.bottom}, 4, look.legs);
    const HostRect t = {r.left, r.top, r.right, r.top + chest};
    roundedPanel(image, t, std::max(2, std::min(w, chest) / 6), look.suit);
    // The jacket's opening at the neck, toward the front, or its closed collar.
    const int openTop = t.top + 1, openX = t.left + w * 11 / 20;
    if (openNeck) {
        fillTriangle(image, openX - w / 8, openTop, openX + w / 5, openTop, openX + w / 20, openTop + chest / 3, look.skin);
    } else {
        fillRect(image, {t.left + 3, openTop, t.right - 3, openTop + 3}, shade(look.suit, 0.78));
    }
    drawLine(image, openX + w / 5, openTop, openX + w / 20, openTop + chest / 3, 1, kInk);
    if (belt && chest >= 20) panel(image, {t.left + 1, t.bottom - std::max(4, chest / 7), t.right - 1, t.bottom - 1}, look.trim);
}

// How a pair of legs stands: folded or straight, how thick, and how many of
// them pieces of their own show, the first meeting the hips at `legAt`.
struct LegsPose {
    bool tucked = false;
    int kneeDrop = -1;  // in the air: knees drawn up in front, this far under the hips
    int thick = 22;
    int carried = 0;
    bool hasLegAt = false;
    Point legAt = {0, 0};
};

// Hips across the whole top, so whatever stands on them meets them; two
// legs down to the bottom row, or only the ones that no piece of their own
// shows, with the thigh of the other reaching from the hips to where its
// piece takes it on. Tucked legs fold their knees up in front.
void paintLegs(RgbImage* image, const HostRect& r, const CastLook& look, const LegsPose& pose)
{
    const int w = rectWidth(r), h = rectHeight(r);
    const bool tucked = pose.tucked;
    // Crouched legs fold within the box: thin enough for the knee to clear the foot.
    const int thick = std::clamp(std::min(pose.thick, tucked && pose.kneeDrop < 0 ? w / 4 : w * 2 / 5), 6, 22);
    const int hipH = std::max(5, std::min(h / 8, thick));
    const int footY = r.bottom - thick / 2 - 2;
    const int backFoot = r.left + thick / 2 + 1, frontFoot = r.right - thick / 2 - 2;
    const int hipBack = r.left + w * 2 / 5, hipFront = r.left + w * 3 / 5;
    const int hipY = r.top + hipH / 2 + 1;
    const Rgb far = shade(look.legs, 0.8);
    // Narrow: the one leg it stands on, the other one kicks elsewhere.
    const int own = w <= 50 && !tucked ? std::min(1, 2 - pose.carried) : 2 - pose.carried;
    const int shoe = std::max(3, thick / 2);
    auto shoeAt = [&](int foot) {
        panel(image, {foot - thick / 2 - 1, r.bottom - shoe - 1, std::min(r.right, foot + thick / 2 + 3), r.bottom}, kInk);
    };
    if (own == 2 && tucked && pose.kneeDrop >= 0) {
        // Knees up in front, the shins hanging back under them.
        const int kneeX = r.right - thick / 2 - 1;
        const int kneeY = std::clamp(r.top + pose.kneeDrop, r.top + thick / 2, r.bottom - thick - 2);
        stroke(image, hipBack, hipY, kneeX - thick * 2 / 3, kneeY + thick / 3, thick, far);
        stroke(image, kneeX - thick * 2 / 3, kneeY + thick / 3, kneeX - thick * 3 / 2, footY, thick, far);
        stroke(image, hipFront, hipY, kneeX, kneeY, thick, look.legs);
        stroke(image, kneeX, kneeY, kneeX - thick * 2 / 3, footY, thick, look.legs);
        shoeAt(kneeX - thick * 3 / 2);
        shoeAt(kneeX - thick * 2 / 3);
    } else if (own == 2 && tucked) {
        const int kneeY = r.top + h * 2 / 5;
        stroke(image, hipBack, hipY, r.right - thick, kneeY, thick, far);
        stroke(image, r.right - thick, kneeY, (backFoot + frontFoot) / 2, footY, thick, far);
        stroke(image, hipFront, hipY, frontFoot, kneeY - thick / 2, thick, look.legs);
        stroke(image, frontFoot, kneeY - thick / 2, frontFoot - thick / 2, footY, thick, look.legs);
        shoeAt((backFoot + frontFoot) / 2);
        shoeAt(frontFoot - thick / 2);
    } else if (own == 2) {
        const int kneeY = r.top + h / 2;
        stroke(image, hipBack, hipY, (hipBack + backFoot) / 2, kneeY, thick, far);
        stroke(image, (hipBack + backFoot) / 2, kneeY, backFoot, footY, thick, far);
        stroke(image, hipFront, hipY, (hipFront + frontFoot) / 2, kneeY, thick, look.legs);
        stroke(image, (hipFront + frontFoot) / 2, kneeY, frontFoot, footY, thick, look.legs);
        shoeAt(backFoot);
        shoeAt(frontFoot);
    } else if (own == 1 && tucked) {
        // The leg it keeps, knee up in front and the foot under the hips.
        const int kneeY = r.top + h * 2 / 5, kneeX = std::max(hipBack + thick / 2, r.right - thick - 1);
        const int foot = std::clamp((hipBack + backFoot) / 2, r.left + thick / 2 + 1, r.right - thick / 2 - 2);
        stroke(image, hipBack, hipY, kneeX, kneeY, thick, far);
        stroke(image, kneeX, kneeY, foot, footY, thick, far);
        shoeAt(foot);
    } else if (own == 1) {
        // The leg it stands on, straight down under the hips.
        const int x = pose.carried > 0 ? r.left + std::max(w * 2 / 5, thick / 2 + 1) : r.left + w / 2;
        const int foot = std::max(r.left + thick / 2 + 1, x - w / 10);
        stroke(image, x, hipY, foot, footY, thick, pose.carried > 0 ? far : look.legs);
        shoeAt(foot);
    }
    // The thigh of the leg its own piece shows, from the hips to that piece.
    if (own < 2 && pose.carried > 0 && pose.hasLegAt) {
        const int x = std::clamp(pose.legAt.x, r.left + 1, r.right - 1);
        const int y = std::clamp(pose.legAt.y, r.top + thick / 2, r.bottom - thick / 2 - 1);
        stroke(image, hipFront, hipY + thick / 3, x, y, thick, look.legs);
    }
    // The seat of the trousers joins the legs under the belt.
    const int seatLeft = own == 1 && w <= 50 ? r.left + w / 2 - thick / 2 - 2 : hipBack - thick / 2 - 1;
    const int seatRight = own == 1 && w <= 50 ? r.left + w / 2 + thick / 2 + 3 : hipFront + thick / 2 + 2;
    panel(image, {std::max(r.left, seatLeft), r.top, std::min(r.right, seatRight), r.top + hipH + 2}, look.legs);
}

// ---- Limbs, hands and feet ------------------------------------------------------

// A limb from where it meets the body (its root) to its free end, which
// ends in a hand or a shoe unless a piece of its own carries it on: then it
// runs on to where that piece meets it. A squarish box holds a bent limb:
// an arm drops and reaches across, a leg reaches out to the knee and drops
// to the foot.
void paintLimb(RgbImage* image, const HostRect& r, const CastLook& look, const PartRole& role)
{
    const bool leg = role.kind == PART_LEG;
    const int w = rectWidth(r), h = rectHeight(r);
    const Frame frame = {r, role.box};
    const LimbShape shape = limbShape(role);
    const bool bent = shape.bent, across = shape.across;
    const int thick = std::max(4, frame.lengthX(shape.thick));
    Rgb colour = leg ? look.legs : look.suit;
    if (role.behind) colour = shade(colour, 0.78);
    const int inset = thick / 2 + 1;
    Point root = {frame.toX(shape.rootX), frame.toY(shape.rootY)};
    root.x = std::clamp(root.x, r.left + inset, r.right - 1 - inset);
    root.y = std::clamp(root.y, r.top + inset, r.bottom - 1 - inset);
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    const int farX = root.x < cx ? r.right - 1 - inset : r.left + inset;
    const int farY = root.y < cy || (bent && leg) ? r.bottom - 1 - inset : r.top + inset;
    const int endSize = std::max(5, std::min(thick + 4, std::min(w, h)));
    // Where the hand or foot piece takes the limb on.
    const bool carried = role.carriedOn && hasArea(role.end);
    const Point end = carried ? meetingPoint(frame, role.end) : Point{0, 0};
    Point tip;
    if (bent) {
        const Point elbow = leg ? Point{farX, root.y} : Point{root.x, farY};
        tip = carried ? end : Point{farX, farY};
        stroke(image, root.x, root.y, elbow.x, elbow.y, thick, colour);
        stroke(image, elbow.x, elbow.y, tip.x, tip.y, thick, colour);
    } else {
        tip = across ? Point{farX, root.y} : Point{root.x, farY};
        // A kick off the floor rises from the hip to the foot.
        if (leg && across && role.box.bottom < -30 && rectHeight(r) >= 3 * inset) {
            root.y = r.bottom - 1 - inset;
            tip.y = r.top + inset;
        }
        if (role.carriedOn) {
            // Right to the edge, where the hand or foot piece takes over.
            if (across) tip.x = root.x < cx ? r.right - 1 : r.left;
            else tip.y = root.y < cy ? r.bottom - 1 : r.top;
        }
        stroke(image, root.x, root.y, tip.x, tip.y, thick, colour);
        // On to the box's edge behind the root, so the limb meets the body there.
        if (across) {
            const int from = root.x < cx ? r.left : root.x, to = root.x < cx ? root.x + 1 : r.right;
            fillRect(image, {from, root.y - thick / 2, to, root.y - thick / 2 + thick}, colour);
        }
    }
    if (role.carriedOn) return;
    const HostRect endBox = {tip.x - endSize / 2, tip.y - endSize / 2, tip.x - endSize / 2 + endSize, tip.y - endSize / 2 + endSize};
    if (leg)
        roundedPanel(image, endBox, 2, kInk, kInk);
    else
        fillEllipse(image, endBox, look.skin);
}

// A hand, its cuff toward the arm it ends (none when plain); a hand that
// hangs off the body across a gap, with no arm piece, shows its forearm
// from that side.
void paintFist(RgbImage* image, const HostRect& r, const CastLook& look, int cuffSide, bool forearm, bool plain)
{
    int w = rectWidth(r), h = rectHeight(r);
    HostRect hand = r;
    if (forearm) {
        const bool across = cuffSide <= 1;
        const int sleeve = (across ? w : h) * 2 / 5;
        const int thick = std::max(4, (across ? h : w) * 3 / 5);
        HostRect arm = across ? HostRect{r.left, (r.top + r.bottom - thick) / 2, r.left + sleeve + 2, (r.top + r.bottom + thick) / 2}
                              : HostRect{(r.left + r.right - thick) / 2, r.top, (r.left + r.right + thick) / 2, r.top + sleeve + 2};
        if (cuffSide == 1) arm = {r.right - sleeve - 2, arm.top, r.right, arm.bottom};
        if (cuffSide == 3) arm = {arm.left, r.bottom - sleeve - 2, arm.right, r.bottom};
        panel(image, arm, look.suit);
        if (cuffSide == 0) hand.left += sleeve;
        if (cuffSide == 1) hand.right -= sleeve;
        if (cuffSide == 2) hand.top += sleeve;
        if (cuffSide == 3) hand.bottom -= sleeve;
        w = rectWidth(hand);
        h = rectHeight(hand);
    }
    fillEllipse(image, hand, look.skin);
    if (plain) return;
    HostRect cuff = {hand.left + 1, hand.top + h / 3, hand.left + w / 3, hand.bottom - h / 3};
    if (cuffSide == 1) cuff = {hand.right - w / 3, hand.top + h / 3, hand.right - 1, hand.bottom - h / 3};
    if (cuffSide == 2) cuff = {hand.left + w / 3, hand.top + 1, hand.right - w / 3, hand.top + h / 3};
    if (cuffSide == 3) cuff = {hand.left + w / 3, hand.bottom - h / 3, hand.right - w / 3, hand.bottom - 1};
    fillRect(image, cuff, look.trim);
}

// A crease of light along the sleeve or trouser leg it lies on, only where
// it lies on it: the limb's own colour, lit.
void paintSheen(RgbImage* image, const HostRect& r, const CastLook& look, const PartRole& role)
{
    Rgb colour = role.under == PART_LEG ? look.legs : look.suit;
    if (role.behind) colour = shade(colour, 0.78);
    const Frame frame = {r, role.box};
    const HostRect on = {frame.toX(role.attach.left), frame.toY(role.attach.top), frame.toX(role.attach.right),
                         frame.toY(role.attach.bottom)};
    fillRect(image, on, shade(colour, 1.18));
}

// A shoe along the bottom with the trouser's end over it; a plain one is
// the shoe alone, for a leg that some cel ends in a shoe of its own.
void paintFoot(RgbImage* image, const HostRect& r, const CastLook& look, bool plain)
{
    const int h = rectHeight(r);
    if (plain) {
        roundedPanel(image, {r.left, r.top + h / 6, r.right, r.bottom - h / 6}, 2, kInk, kInk);
        return;
    }
    panel(image, {r.left, r.top, r.right, r.top + std::max(2, h / 3)}, look.legs);
    roundedPanel(image, {r.left, r.top + h / 4, r.right, r.bottom}, 2, kInk, kInk);
}

// ---- Whole figures -----------------------------------------------------------------

// The legs a figure piece paints, in its own source pixels.
LegsPose legsOf(const PartRole& role, const Frame& frame, const FigureScale& scale, bool tucked)
{
    LegsPose pose;
    pose.tucked = tucked;
    pose.thick = frame.lengthX(scale.legThick);
    pose.carried = role.legsCarried;
    pose.hasLegAt = hasArea(role.legAt);
    if (pose.hasLegAt) pose.legAt = meetingPoint(frame, role.legAt);
    return pose;
}

// Hips no lower than the top of a leg that a piece of its own shows, so the
// leg springs from under the belt rather than over it; the torso keeps at
// least two thirds of its height.
int hipsOver(const PartRole& role, const Frame& frame, int hips, int shoulders)
{
    if (role.legsCarried == 0 || !hasArea(role.legAt)) return hips;
    const int legTop = frame.toY(role.legAt.top) - 2;
    return legTop < hips ? std::max(legTop, shoulders + (hips - shoulders) * 2 / 3) : hips;
}

// The figure but its head: a torso of the fighter's own size from the top,
// under the head, then the legs, bent at the knees where the box leaves them
// shorter than the fighter's standing legs: crouched on the floor, tucked
// in the air.
void paintBody(RgbImage* image, const HostRect& r, const CastLook& look, const PartRole& role, const FigureScale& scale)
{
    const Frame frame = {r, role.box};
    const int w = rectWidth(r), h = rectHeight(r);
    const int torsoW = std::min(frame.lengthX(scale.torsoWidth), w - 2);
    const int torsoH = std::min(frame.lengthY(scale.torsoHeight), h * 3 / 5);
    const int headX = role.hasHead ? frame.toX((role.head.left + role.head.right) / 2) : r.left + w / 2;
    const int cx = std::clamp(headX, r.left + torsoW / 2 + 1, std::max(r.left + torsoW / 2 + 1, r.right - torsoW / 2 - 1));
    const int hips = hipsOver(role, frame, r.top + torsoH, r.top);
    const int standing = frame.lengthY(scale.legLength);
    const bool bent = (r.bottom - hips) < standing * 85 / 100;
    LegsPose legs = legsOf(role, frame, scale, bent);
    // In the air the knees come up in front, as far under the hips as the
    // thighs must drop for the shins to reach the bottom.
    if (bent && !role.grounded) legs.kneeDrop = std::max(0, r.bottom - hips - standing / 2) + legs.thick / 2 + 6;
    paintLegs(image, {r.left + w / 10, hips - 6, r.right - w / 10, r.bottom}, look, legs);
    const int half = torsoW / 2;
    paintTorso(image, {cx - half, r.top, cx + half, hips + 2}, look, true, role.openNeck);
    // The near arm, bent in guard across the chest.
    const int armY = r.top + std::max(6, (hips - r.top) / 4);
    const int handX = std::min(r.right - 6, cx + half + 8), handY = armY + std::max(6, (hips - r.top) / 3);
    stroke(image, cx, armY, handX, handY, std::max(5, half / 3), shade(look.suit, 1.1));
    fillEllipse(image, {handX - 5, handY - 5, handX + 5, handY + 5}, look.skin);
}

enum WholePose { POSE_STAND, POSE_REACH, POSE_KICK, POSE_CROUCH };

// The whole fighter in one piece, head and all, at the fighter's own
// proportions, so it matches the cels around it.
void paintWhole(RgbImage* image, const HostRect& r, const CastLook& look, const PartRole& role, const FigureScale& scale)
{
    const Frame frame = {r, role.box};
    const bool grounded = role.grounded;
    const int w = rectWidth(r), h = rectHeight(r);
    const int headSize = frame.lengthY(scale.head);
    const int torsoH = frame.lengthY(scale.torsoHeight);
    WholePose pose = POSE_STAND;
    if (h >= 3 * w) pose = POSE_REACH;
    else if (grounded && h < 140) pose = POSE_CROUCH;
    else if (grounded && w * 100 >= h * 65) pose = POSE_KICK;
    const int cx = r.left + w / 2;
    if (pose == POSE_REACH) {
        // Stretched out: arms up over the head, legs straight, toes down.
        const int headH = std::min({w * 3 / 5, h / 6, headSize});
        const int headTop = r.top + h / 6;
        const int shoulders = headTop + headH + 2, hips = std::min(r.top + h * 3 / 4, shoulders + torsoH);
        const int half = std::min(frame.lengthX(scale.torsoWidth) / 2, w / 2 - 2);
        const int arm = std::max(5, w / 8);
        stroke(image, cx - half + arm / 2, shoulders + 2, cx - half / 2, r.top + arm, arm, shade(look.suit, 0.8));
        stroke(image, cx + half - arm / 2, shoulders + 2, cx + half / 2, r.top + arm, arm, look.suit);
        fillEllipse(image, {cx - half / 2 - arm, r.top, cx - half / 2 + arm, r.top + 2 * arm}, look.skin);
        fillEllipse(image, {cx + half / 2 - arm, r.top, cx + half / 2 + arm, r.top + 2 * arm}, look.skin);
        const int leg = std::max(6, std::min(w / 5, frame.lengthX(scale.legThick)));
        stroke(image, cx - leg / 2 - 1, hips, cx - leg / 2 - 2, r.bottom - leg, leg, shade(look.legs, 0.8));
        stroke(image, cx + leg / 2 + 1, hips, cx + leg / 2 + 3, r.bottom - leg, leg, look.legs);
        roundedPanel(image, {cx - leg - 3, r.bottom - leg - 2, cx - 1, r.bottom}, 2, kInk, kInk);
        roundedPanel(image, {cx + 1, r.bottom - leg - 2, cx + leg + 5, r.bottom}, 2, kInk, kInk);
        paintTorso(image, {cx - half, shoulders, cx + half, hips + 4}, look, true);
        paintHead(image, {cx - headH * 2 / 5, headTop, cx + headH * 2 / 5 + 2, shoulders + 1}, look, true,
                  {cx, shoulders + 2});
        return;
    }
    if (pose == POSE_KICK) {
        // On the back leg, the front one thrown out at the hips, unless a
        // piece of its own shows it: then only its thigh, toward that piece.
        const int headH = std::max(12, std::min({h / 4, w / 3, headSize}));
        const int half = std::min(frame.lengthX(scale.torsoWidth) / 2, w * 2 / 5);
        const int bodyX = std::max(r.left + half + 1, r.left + w * 3 / 10);
        const int headTop = r.top + 1, shoulders = headTop + headH + 2;
        const int hips = hipsOver(role, frame, std::min(r.top + h * 3 / 5, shoulders + torsoH), shoulders);
        const int leg = std::max(8, std::min(w / 5, frame.lengthX(scale.legThick)));
        stroke(image, bodyX, hips, bodyX - leg / 2, r.bottom - leg / 2 - 2, leg, shade(look.legs, 0.8));
        roundedPanel(image, {bodyX - leg - 2, r.bottom - leg / 2 - 3, bodyX + leg / 2 + 2, r.bottom}, 2, kInk, kInk);
        if (role.legsCarried == 0) {
            stroke(image, bodyX + half / 2, hips, r.right - leg, hips - h / 12, leg, look.legs);
            roundedPanel(image, {r.right - leg - 4, hips - h / 12 - leg / 2 - 2, r.right, hips - h / 12 + leg / 2 + 2}, 2,
                         kInk, kInk);
        } else if (hasArea(role.legAt)) {
            const Point at = meetingPoint(frame, role.legAt);
            stroke(image, bodyX + half / 2, hips, at.x, at.y, leg, look.legs);
        }
        paintTorso(image, {bodyX - half, shoulders, bodyX + half, hips + 4}, look, true);
        paintHead(image, {bodyX - headH * 2 / 5, headTop, bodyX + headH * 2 / 5 + 2, shoulders + 1}, look, true,
                  {bodyX, shoulders + 2});
        return;
    }
    const int headH = std::max(10, std::min({pose == POSE_CROUCH ? h * 9 / 20 : h / 4, w * 3 / 5, headSize}));
    const int headX = pose == POSE_CROUCH ? r.left + w * 3 / 5 : cx;
    const HostRect head = {headX - headH * 2 / 5, r.top + 1, headX + headH * 2 / 5 + 2, r.top + 1 + headH};
    const int shoulders = head.bottom + 1;
    const int hips = hipsOver(role, frame, std::min(r.top + h * 3 / 4, shoulders + std::min(torsoH, (r.bottom - shoulders) * 3 / 5)),
                              shoulders);
    const bool bent = pose == POSE_CROUCH || (r.bottom - hips) < frame.lengthY(scale.legLength) * 85 / 100;
    paintLegs(image, {r.left + w / 8, hips - 4, r.right - w / 8, r.bottom}, look, legsOf(role, frame, scale, bent));
    const int half = std::min(frame.lengthX(scale.torsoWidth) / 2, w / 2 - 2);
    const int bodyX = std::clamp(headX, r.left + half + 1, std::max(r.left + half + 1, r.right - half - 1));
    paintTorso(image, {bodyX - half, shoulders, bodyX + half, hips + 2}, look, true);
    const int armY = shoulders + std::max(4, (hips - shoulders) / 5);
    stroke(image, bodyX, armY, std::min(r.right - 5, bodyX + half + 10), armY + std::max(6, (hips - shoulders) / 4),
           std::max(5, half / 3), shade(look.suit, 1.1));
    paintHead(image, {head.left, head.top, head.right, shoulders + 1}, look, true, {headX, shoulders + 2});
}

// The figure along the floor or thrown flat: the head at one end (unless a
// piece of its own is the head), the legs toward the other.
void paintLying(RgbImage* image, const HostRect& r, const CastLook& look, bool ownHead, bool headFront, int headSize)
{
    const int w = rectWidth(r), h = rectHeight(r);
    // The head as large as the fighter's, as far as the box lets it.
    const int headW = std::max(10, std::min({h, w / 3, headSize}));
    const int torsoL = headFront ? r.left + w / 2 - 4 : r.left + (ownHead ? 0 : headW - 2);
    const int torsoR = headFront ? r.right - (ownHead ? 0 : headW - 2) : r.left + w / 2 + 4;
    const int legsL = headFront ? r.left : r.left + w / 2;
    const int legsR = headFront ? r.left + w / 2 : r.right;
    const int thick = std::clamp(h * 2 / 5, 6, 22);
    const int legY = r.bottom - thick / 2 - 2;
    const int hipX = headFront ? torsoL + 4 : torsoR - 4;
    const int footX = headFront ? legsL + thick / 2 + 2 : legsR - thick / 2 - 3;
    stroke(image, hipX, legY - thick / 3, footX, legY, thick, shade(look.legs, 0.8));
    stroke(image, hipX, legY - thick, footX, legY - thick / 2, thick, look.legs);
    roundedPanel(image, {footX - thick / 2 - 1, legY - thick, footX + thick / 2 + 2, r.bottom}, 2, kInk, kInk);
    paintTorso(image, {torsoL, r.top + h / 5, torsoR, r.bottom - 1}, look, false);
    if (!ownHead) {
        const HostRect head = headFront ? HostRect{r.right - headW, r.bottom - headW, r.right, r.bottom}
                                        : HostRect{r.left, r.bottom - headW, r.left + headW, r.bottom};
        paintHead(image, head, look, true, {headFront ? head.left : head.right, (head.top + head.bottom) / 2});
    }
}

// ---- Shadows, effects, trails --------------------------------------------------------

void paintShadow(RgbImage* image, const HostRect& r)
{
    fillEllipse(image, r, {36, 36, 48}, {36, 36, 48}, 0);
}

void paintEffect(RgbImage* image, const HostRect& r, const CastLook& look, int index)
{
    const int w = rectWidth(r), h = rectHeight(r);
    if (std::min(w, h) >= 90)
        starBurst(image, r, 12, 0.45, look.trim, shade(look.suit, 0.7), 0.2 * index);
    else
        fillEllipse(image, r, mix(look.trim, kWhite, 0.3), shade(look.trim, 0.7), std::max(1, std::min(w, h) / 10));
    const HostRect core = {r.left + w / 3, r.top + h / 3, r.right - w / 3, r.bottom - h / 3};
    if (rectWidth(core) > 1 && rectHeight(core) > 1) fillEllipse(image, core, kWhite, kWhite, 0);
}

void paintDust(RgbImage* image, const HostRect& r)
{
    const int w = rectWidth(r), h = rectHeight(r);
    const int puffs = std::max(2, w / std::max(h, 1) + 1);
    for (int i = 0; i < puffs; ++i) {
        const int left = r.left + i * (w - h) / std::max(puffs - 1, 1);
        fillEllipse(image, {left, r.top + (i % 2) * h / 5, left + h, r.bottom}, {208, 192, 160}, {150, 132, 104});
    }
}

// A thin line of light, or for a broad piece the speed lines of a blow:
// light strokes with the figure showing between them.
void paintStreak(RgbImage* image, const HostRect& r, const CastLook& look)
{
    const int w = rectWidth(r), h = rectHeight(r);
    const Rgb light = mix(look.trim, kWhite, 0.55);
    if (std::min(w, h) <= 8) {
        fillRect(image, r, light);
        if (std::min(w, h) >= 4) {
            const HostRect core = w >= h ? HostRect{r.left + w / 4, r.top + 1, r.right - 1, r.bottom - 1}
                                         : HostRect{r.left + 1, r.top + h / 4, r.right - 1, r.bottom - 1};
            fillRect(image, core, kWhite);
        }
        return;
    }
    const bool across = w >= h;
    const int lines = (across ? h : w) / 6 + 1;
    for (int i = 0; i < lines; ++i) {
        const int offset = 2 + i * 6;
        const int inset = (i * 37) % std::max(1, (across ? w : h) / 4);
        if (across)
            fillRect(image, {r.left + inset, r.top + offset, r.right, r.top + offset + 2}, light);
        else
            fillRect(image, {r.left + offset, r.top + inset, r.left + offset + 2, r.bottom}, light);
    }
}

void paintDetail(RgbImage* image, const HostRect& r, const CastLook& look)
{
    fillRect(image, r, mix(look.trim, kWhite, 0.4));
}

void paintPiece(RgbImage* image, const SpritePiece& p, const PartRole& role, const CastLook& look, int index,
                const FigureScale& scale)
{
    const HostRect r = {p.srcLeft, p.srcTop, p.srcRight, p.srcBottom};
    const Frame frame = {r, role.box};
    ClipTo clip(r);
    const bool attached = hasArea(role.attach);
    const Point attach = attached ? frame.centreOf(role.attach) : Point{0, 0};
    switch (role.kind) {
    case PART_DETAIL: paintDetail(image, r, look); break;
    case PART_STREAK: paintStreak(image, r, look); break;
    case PART_SHADOW: paintShadow(image, r); break;
    case PART_DUST: paintDust(image, r); break;
    case PART_EFFECT: paintEffect(image, r, look, index); break;
    case PART_WHOLE: paintWhole(image, r, look, role, scale); break;
    case PART_LYING: {
        const bool headFront = role.hasHead && role.head.left + role.head.right > role.box.left + role.box.right;
        paintLying(image, r, look, role.hasHead, headFront, frame.lengthY(scale.head));
        break;
    }
    case PART_BODY: paintBody(image, r, look, role, scale); break;
    case PART_LEGS:
        paintLegs(image, r, look, legsOf(role, frame, scale, !role.grounded && rectHeight(r) < rectWidth(r) * 13 / 10));
        break;
    case PART_TORSO: paintTorso(image, r, look, true, role.openNeck); break;
    case PART_HEAD: paintHead(image, r, look, attached, attach); break;
    case PART_ARM:
    case PART_LEG: paintLimb(image, r, look, role); break;
    case PART_FIST: paintFist(image, r, look, attached ? sideToward(r, attach) : 0, role.ownForearm, role.plain); break;
    case PART_FOOT: paintFoot(image, r, look, role.plain); break;
    case PART_SHEEN: paintSheen(image, r, look, role); break;
    case PART_NONE: break;
    }
}

// CPU character 1's wave: a rolling crest that runs to the front, its back
// half trailing behind; the five pictures roll the crest on.
void paintWave(RgbImage* image, const HostRect& r, int phase, bool front)
{
    ClipTo clip(r);
    const int w = rectWidth(r), h = rectHeight(r);
    const Rgb core = front ? Rgb{232, 252, 255} : Rgb{176, 216, 255};
    const Rgb body = front ? Rgb{96, 200, 255} : Rgb{72, 132, 232};
    const Rgb rim = {32, 64, 160};
    for (int x = 0; x < w; ++x) {
        const double t = double(x) / w;  // 0 back, 1 front
        const double swell = front ? std::sin(t * 3.14159) * 0.5 + 0.5 * t : 1.0 - t * 0.6;
        const double ripple = 4.0 * std::sin(x / 9.0 + phase * 1.3);
        const int half = int((h / 2 - 2) * std::clamp(swell, 0.15, 1.0) + ripple * 0.5);
        const int cy = r.top + h / 2;
        for (int y = cy - half; y <= cy + half; ++y) {
            const double d = std::fabs(double(y - cy)) / std::max(half, 1);
            Rgb c = d > 0.85 ? rim : d < 0.35 ? core : body;
            put(image, r.left + x, y, c);
        }
    }
}

// The tallest head piece gives the fighter's head size; the torso and the
// legs of its first standing cel give the rest.
FigureScale figureScale(const FighterRow& fighter, const PartRole* roles)
{
    FigureScale scale;
    for (int i = 0, best = 0; i < fighter.pieceCount; ++i)
        if (roles[i].kind == PART_HEAD && rectHeight(roles[i].box) > best) best = scale.head = rectHeight(roles[i].box);
    if (fighter.drawerCount == 0) return scale;
    const CelList& stand = fighter.celLists[fighter.drawers[0].cels];
    for (int e = stand.count > 0 ? stand.first[0] : fighter.sprites->entryCount; e < fighter.sprites->entryCount; ++e) {
        const CelEntry& entry = fighter.sprites->entries[e];
        const int i = entry.piece != nullptr ? int(entry.piece - fighter.pieces) : -1;
        if (i >= 0 && i < fighter.pieceCount && roles[i].kind == PART_TORSO) {
            scale.torsoWidth = rectWidth(roles[i].box);
            scale.torsoHeight = rectHeight(roles[i].box);
        }
        if (i >= 0 && i < fighter.pieceCount && roles[i].kind == PART_LEGS) {
            scale.legLength = rectHeight(roles[i].box);
            scale.legThick = std::clamp(rectWidth(roles[i].box) / 4, 6, 22);
        }
        if (entry.last) break;
    }
    return scale;
}

// All of a fighter's sheets, painted together once: the joins need every
// sheet of a cel at hand.
struct PaintedFighter {
    bool done = false;
    bool ok = false;
    RgbImage sheets[FIGHTER_MAX_SHEETS];
};

PaintedFighter gPainted[FIGHTER_COUNT];

bool paintFighter(const FighterRow& fighter, PaintedFighter* painted)
{
    for (int k = 0; k < FIGHTER_MAX_SHEETS; ++k) {
        if (fighter.files[k] == nullptr) continue;
        const PictureSize* size = findPictureSize(fighter.files[k]);
        if (size == nullptr) return false;
        RgbImage& sheet = painted->sheets[k];
        sheet.width = size->width;
        sheet.height = size->height;
        sheet.pixels.assign(size_t(sheet.width) * size_t(sheet.height), kKeyGreen);
    }
    static PartRole roles[FIGHTER_MAX_PIECES];
    if (fighter.pieceCount > FIGHTER_MAX_PIECES) return false;
    inferPartRoles(fighter, roles);
    const CastLook& look = gCast[fighter.cast];
    const FigureScale scale = figureScale(fighter, roles);
    for (int i = 0; i < fighter.pieceCount; ++i) {
        const SpritePiece& piece = fighter.pieces[i];
        if (piece.sheet < 0 || piece.sheet >= FIGHTER_MAX_SHEETS || fighter.files[piece.sheet] == nullptr) continue;
        RgbImage& sheet = painted->sheets[piece.sheet];
        if (!rectInside(sheet, {piece.srcLeft, piece.srcTop, piece.srcRight, piece.srcBottom}))
            continue;  // the content test names such a piece
        bool again = false;  // a picture two pieces share is painted once
        for (int k = 0; k < i && !again; ++k) again = samePicture(fighter.pieces[k], piece);
        if (!again) paintPiece(&sheet, piece, roles[i], look, i, scale);
    }
    joinFighterCels(fighter, painted->sheets);
    return true;
}

}  // namespace

const FighterRow* findFighterSheet(const char* file, int* sheet)
{
    for (const FighterRow& fighter : gFighterRows)
        for (int k = 0; k < FIGHTER_MAX_SHEETS; ++k)
            if (fighter.files[k] != nullptr && std::strcmp(fighter.files[k], file) == 0) {
                *sheet = k;
                return &fighter;
            }
    return nullptr;
}

bool paintFighterSheet(const PictureSize& size, RgbImage* image)
{
    int sheet = -1;
    const FighterRow* fighter = findFighterSheet(size.file, &sheet);
    if (fighter == nullptr) return paintPlaceholder(size, image);  // a fighter whose pieces we cannot read
    PaintedFighter& painted = gPainted[fighter - gFighterRows];
    if (!painted.done) {
        painted.done = true;
        painted.ok = paintFighter(*fighter, &painted);
    }
    const RgbImage& ours = painted.sheets[sheet];
    if (!painted.ok || ours.width != image->width || ours.height != image->height) return false;
    image->pixels = ours.pixels;
    // CPU character 1's wave lies on its first and third sheets.
    const bool front = std::strcmp(size.file, "tCr3_01.bmp") == 0;
    if (front || std::strcmp(size.file, "tCr3_03.bmp") == 0) {
        for (int k = 0; k < PROJECTILE_PICTURE_COUNT; ++k) {
            const HostRect& r = front ? gSheetProjectileFront[k] : gSheetProjectileBack[k];
            if (!rectInside(*image, r)) return false;
            fillKey(image, r);  // the wave's own ground, whatever lay under it
            paintWave(image, r, k, front);
        }
    }
    return true;
}
