// Reading a cel: first what the boxes alone make certain (the shadow first
// at the floor, dust, thin lines, effects), then the head at the top, the
// body that reaches the feet line with the torso on it, and last the limbs,
// told apart by whether they hang from above or below the hips, and the
// fists and feet at their ends. Then every cel that shows a picture, read
// with the roles the pictures are painted in, settles what the picture must
// be to suit them all.
#include "fighter_parts.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int kMaxCelEntries = 16;
constexpr int UNKNOWN = -1;

int width(const HostRect& r) { return r.right - r.left; }
int height(const HostRect& r) { return r.bottom - r.top; }
int centreX(const HostRect& r) { return (r.left + r.right) / 2; }
int centreY(const HostRect& r) { return (r.top + r.bottom) / 2; }

double aspect(const HostRect& r)
{
    return double(width(r)) / double(std::max(height(r), 1));
}

int overlapArea(const HostRect& a, const HostRect& b)
{
    const int w = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// Empty rows or columns between two boxes; 0 when they overlap or touch.
int gapBetween(const HostRect& a, const HostRect& b)
{
    const int dx = std::max({0, b.left - a.right, a.left - b.right});
    const int dy = std::max({0, b.top - a.bottom, a.top - b.bottom});
    return std::max(dx, dy);
}

// Where a meets b, inside a: their overlap, or a's pixels facing b across
// the gap between them.
HostRect meeting(const HostRect& a, const HostRect& b)
{
    const int g = gapBetween(a, b) + 1;
    const HostRect grown = {b.left - g, b.top - g, b.right + g, b.bottom + g};
    return {std::max(a.left, grown.left), std::max(a.top, grown.top), std::min(a.right, grown.right),
            std::min(a.bottom, grown.bottom)};
}

bool hasArea(const HostRect& r)
{
    return r.right > r.left && r.bottom > r.top;
}

bool isCore(int kind)
{
    return kind == PART_WHOLE || kind == PART_LYING || kind == PART_BODY || kind == PART_LEGS ||
           kind == PART_TORSO || kind == PART_HEAD;
}

bool isLimb(int kind)
{
    return kind == PART_ARM || kind == PART_LEG;
}

struct CelPiece {
    const SpritePiece* piece;
    HostRect box;
    int kind;
};

// What the box makes certain before anything else in the cel is known.
int plainKind(const HostRect& b, bool effectSheet, bool first)
{
    const int w = width(b), h = height(b);
    if (effectSheet) return b.bottom >= -24 && aspect(b) > 1.6 ? PART_DUST : PART_EFFECT;
    if (first && b.bottom > 0 && h <= 40 && w >= 2 * h) return PART_SHADOW;
    if (!first && h <= 16 && b.bottom >= 0 && b.top >= -16 && w >= 2 * h) return PART_DUST;
    if (std::min(w, h) <= 8) return std::max(w, h) >= 20 ? PART_STREAK : PART_DETAIL;
    return UNKNOWN;
}

bool headShaped(const HostRect& b)
{
    const double a = aspect(b);
    return a >= 0.7 && a <= 1.45 && std::min(width(b), height(b)) >= 28 && std::max(width(b), height(b)) <= 56;
}

bool smallPiece(const HostRect& b)
{
    return std::max(width(b), height(b)) <= 26;
}

// The roles of one cel's pieces, in drawing order.
void readCel(CelPiece* cel, int n, unsigned effectSheets)
{
    for (int i = 0; i < n; ++i)
        cel[i].kind = plainKind(cel[i].box, (effectSheets >> cel[i].piece->sheet) & 1u, i == 0);

    // The head: the topmost piece of a head's shape.
    int head = -1;
    for (int i = 0; i < n; ++i)
        if (cel[i].kind == UNKNOWN && headShaped(cel[i].box) && (head < 0 || cel[i].box.top <= cel[head].box.top))
            head = i;
    if (head >= 0) cel[head].kind = PART_HEAD;

    // The torso hangs under the head, right below it.
    int torso = -1;
    if (head >= 0) {
        const HostRect& h = cel[head].box;
        int best = 1 << 20;
        for (int i = 0; i < n; ++i) {
            const HostRect& b = cel[i].box;
            if (cel[i].kind != UNKNOWN || smallPiece(b) || b.bottom >= -6) continue;
            if (aspect(b) < 0.5 || aspect(b) > 2.2 || std::min(width(b), height(b)) < 30) continue;
            if (b.top < h.top + height(h) / 2 || b.top > h.bottom + 24) continue;
            if (b.right <= h.left || b.left >= h.right) continue;
            const int score = std::abs(centreX(b) - centreX(h)) + std::abs(b.top - h.bottom);
            if (score < best) best = score, torso = i;
        }
    }

    // What comes down to the feet line carries the figure.
    int ground = -1;
    for (int i = 0; i < n; ++i) {
        const HostRect& b = cel[i].box;
        if (cel[i].kind != UNKNOWN || i == torso || b.bottom < -6 || height(b) < 40) continue;
        if (ground < 0 || width(b) * height(b) > width(cel[ground].box) * height(cel[ground].box)) ground = i;
    }
    if (ground >= 0) {
        const HostRect& g = cel[ground].box;
        // A torso only counts when it stands on this piece.
        if (torso >= 0 && (cel[torso].box.bottom < g.top - 16 || cel[torso].box.bottom > g.top + 50)) torso = -1;
        if (torso >= 0)
            cel[ground].kind = PART_LEGS;
        else if (head >= 0 && cel[head].box.bottom >= g.top - 24)
            cel[ground].kind = aspect(g) > 1.6 ? PART_LYING : PART_BODY;
        else
            cel[ground].kind = aspect(g) > 1.6 ? PART_LYING : PART_WHOLE;
    } else {
        // In the air: the torso, or else the largest piece, is the body; a
        // large piece stacked under it is the legs, and then it is the torso.
        int body = torso;
        if (body < 0)
            for (int i = 0; i < n; ++i) {
                const HostRect& b = cel[i].box;
                if (cel[i].kind != UNKNOWN || std::min(width(b), height(b)) < 40) continue;
                if (body < 0 || width(b) * height(b) > width(cel[body].box) * height(cel[body].box)) body = i;
            }
        int legs = -1;
        for (int i = 0; i < n && body >= 0; ++i) {
            const HostRect& b = cel[i].box;
            if (i == body || cel[i].kind != UNKNOWN || std::min(width(b), height(b)) < 40) continue;
            if (b.top >= cel[body].box.bottom - 24 && b.top <= cel[body].box.bottom + 8) legs = i;
        }
        torso = -1;
        if (legs >= 0) {
            cel[body].kind = PART_TORSO;
            cel[legs].kind = PART_LEGS;
            torso = body;
        } else if (body >= 0) {
            const double a = aspect(cel[body].box);
            cel[body].kind = a > 1.35 ? PART_LYING : head >= 0 ? PART_BODY : PART_WHOLE;
        }
    }
    if (torso >= 0 && cel[torso].kind == UNKNOWN) cel[torso].kind = PART_TORSO;

    // Limbs: below the hips a leg, above them an arm; with only one leg on
    // the floor, the long piece thrown out in front is the other one.
    int hips = -110;
    for (int i = 0; i < n; ++i) {
        const HostRect& b = cel[i].box;
        if (cel[i].kind == PART_LEGS) hips = torso >= 0 ? std::max(b.top, cel[torso].box.bottom) : b.top;
        if (cel[i].kind == PART_BODY) hips = b.top + height(b) * 3 / 10;
        if (cel[i].kind == PART_WHOLE) hips = b.top + height(b) * 45 / 100;
    }
    const bool oneLegDown = ground >= 0 && cel[ground].kind == PART_LEGS && width(cel[ground].box) <= 50;
    int kick = -1;
    for (int i = 0; i < n; ++i) {
        const HostRect& b = cel[i].box;
        if (cel[i].kind != UNKNOWN || smallPiece(b)) continue;
        // Longer than any limb: the blur a blow leaves.
        if (std::max(width(b), height(b)) > 140) {
            cel[i].kind = PART_STREAK;
            continue;
        }
        const bool low = b.top >= hips - 12;
        cel[i].kind = low ? PART_LEG : PART_ARM;
        if (oneLegDown && !low && aspect(b) >= 1.6 && torso >= 0 && b.right > cel[torso].box.right + 10 &&
            (kick < 0 || width(b) > width(cel[kick].box)))
            kick = i;
    }
    if (kick >= 0) cel[kick].kind = PART_LEG;

    // A long piece that meets no part of the body, only the end of a limb,
    // is the trail the limb leaves.
    for (int i = 0; i < n; ++i) {
        if (!isLimb(cel[i].kind)) continue;
        bool body = false, limb = false;
        for (int j = 0; j < n; ++j) {
            if (j == i || !rectsTouch(cel[i].box, cel[j].box)) continue;
            body |= isCore(cel[j].kind);
            limb |= isLimb(cel[j].kind);
        }
        if (!body && limb) cel[i].kind = PART_STREAK;
    }

    // Fists and feet: by the limb they end, or by the floor they stand on.
    for (int i = 0; i < n; ++i) {
        if (cel[i].kind != UNKNOWN) continue;
        int kind = PART_FIST;
        bool byLimb = false;
        for (int j = 0; j < n; ++j) {
            if (j == i || !rectsTouch(cel[i].box, cel[j].box)) continue;
            if (cel[j].kind == PART_LEG) kind = PART_FOOT;
            byLimb |= isLimb(cel[j].kind);
        }
        // Flat and low, or on the floor by the body: a foot.
        const HostRect& b = cel[i].box;
        if (!byLimb && height(b) <= 16 && width(b) * 2 >= height(b) * 3 && b.top >= hips - 12) kind = PART_FOOT;
        if (!byLimb && ground >= 0 && b.bottom >= 0 && rectsTouch(b, cel[ground].box)) kind = PART_FOOT;
        cel[i].kind = kind;
    }
}

// What a piece hangs from in its cel: the body part it meets most, or for
// a hand, a foot or a trail, the limb it ends. A limb, hand, foot or head
// that meets nothing hangs from the nearest body part a few pixels off.
int attachedTo(const CelPiece* cel, int n, int i)
{
    constexpr int kNear = 12;
    const int kind = cel[i].kind;
    int best = -1, bestScore = INT_MIN;
    for (int j = 0; j < n; ++j) {
        if (j == i) continue;
        const int gap = gapBetween(cel[i].box, cel[j].box);
        if (gap > kNear) continue;
        const int other = cel[j].kind;
        bool fits = false;
        switch (kind) {
        case PART_FIST:
        case PART_FOOT: fits = isLimb(other) || isCore(other); break;
        case PART_STREAK: fits = gap == 0 && (isLimb(other) || isCore(other)); break;
        case PART_ARM:
        case PART_LEG: fits = isCore(other) && other != PART_HEAD; break;
        case PART_HEAD: fits = isCore(other) || other == PART_ARM; break;
        case PART_TORSO: fits = gap == 0 && (other == PART_LEGS || other == PART_HEAD); break;
        case PART_LEGS:
        case PART_BODY: fits = gap == 0 && (other == PART_TORSO || other == PART_HEAD); break;
        default: break;
        }
        if (!fits) continue;
        // Touching beats near; a hand or foot prefers the limb it ends over the body.
        int score = overlapArea(cel[i].box, cel[j].box) - gap * 1000;
        if ((kind == PART_FIST || kind == PART_FOOT || kind == PART_STREAK) && isLimb(other)) score += 1 << 20;
        if (kind == PART_HEAD && other == PART_ARM) score -= 1 << 20;
        if (score > bestScore) bestScore = score, best = j;
    }
    return best;
}

// Only the box, for a piece that no cel shows.
int kindOfLonePiece(const HostRect& b, bool effectSheet)
{
    int kind = plainKind(b, effectSheet, false);
    if (kind != UNKNOWN) return kind;
    if (headShaped(b) && b.top <= -140) return PART_HEAD;
    if (smallPiece(b)) return PART_FIST;
    if (b.bottom >= -6 && height(b) >= 40) return aspect(b) > 1.6 ? PART_LYING : PART_WHOLE;
    return centreY(b) > -110 ? PART_LEG : PART_ARM;
}

}  // namespace

LimbShape limbShape(const PartRole& role)
{
    const HostRect& r = role.box;
    const bool leg = role.kind == PART_LEG;
    const int w = width(r), h = height(r);
    const double a = aspect(r);
    LimbShape shape;
    shape.bent = (leg ? a > 0.5 && a < 1.45 : a > 0.62 && a < 1.6) && std::min(w, h) >= 18;
    shape.across = w >= h;
    shape.thick = leg ? std::clamp(std::min(w, h) * (shape.bent ? 1 : 3) / (shape.bent ? 2 : 5), 4, 22)
                      : std::clamp(std::min(w, h) * (shape.bent ? 2 : 3) / 5, 4, 16);
    const int inset = shape.thick / 2 + 1;
    const HostRect& at = role.attach;
    if (!hasArea(at)) {
        shape.rootX = shape.across ? r.left + inset : centreX(r);
        shape.rootY = shape.across ? centreY(r) : r.top + inset;
    } else {
        shape.rootX = centreX(at);
        shape.rootY = centreY(at);
        // An upright limb hangs from the top of where it meets the body, or
        // rises from its bottom when it meets the body only there; a bent
        // leg starts at the hip, on top of where it meets the body.
        if (!shape.across && !shape.bent) shape.rootY = centreY(at) >= centreY(r) + h / 4 ? at.bottom : at.top;
        if (shape.bent && leg) shape.rootY = at.top;
    }
    shape.rootX = std::clamp(shape.rootX, r.left + inset, r.right - 1 - inset);
    shape.rootY = std::clamp(shape.rootY, r.top + inset, r.bottom - 1 - inset);
    return shape;
}

bool rectsTouch(const HostRect& a, const HostRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

HostRect pieceBox(const SpritePiece& p)
{
    return {p.offsetX, p.offsetY, p.offsetX + p.width, p.offsetY + p.height};
}

bool samePicture(const SpritePiece& a, const SpritePiece& b)
{
    return a.sheet == b.sheet && a.srcLeft == b.srcLeft && a.srcRight == b.srcRight && a.srcTop == b.srcTop &&
           a.srcBottom == b.srcBottom;
}

namespace {

// A cel's pieces in drawing order; returns how many.
int celPieces(const FighterRow& fighter, int first, CelPiece* cel)
{
    int n = 0;
    for (int e = first; e >= 0 && e < fighter.sprites->entryCount && n < kMaxCelEntries; ++e) {
        const CelEntry& entry = fighter.sprites->entries[e];
        if (entry.piece != nullptr) cel[n++] = {entry.piece, pieceBox(*entry.piece), UNKNOWN};
        if (entry.last) break;
    }
    return n;
}

// Calls visit(drawer, cel, first entry) for every cel of every drawer.
template <typename Visit>
void forEveryCel(const FighterRow& fighter, Visit visit)
{
    for (int d = 0; d < fighter.drawerCount; ++d) {
        const CelList& cels = fighter.celLists[fighter.drawers[d].cels];
        for (int c = 0; c < cels.count && c < CEL_LIST_MAX; ++c) visit(fighter.drawers[d], c, int(cels.first[c]));
    }
}

// A cel's pieces with the roles their pictures are painted in, and in pic
// the first piece cut from each one's picture (-1 outside the table): what
// holds for the picture is gathered there.
int celAsPainted(const FighterRow& fighter, int first, const PartRole* roles, const int* picture, int count,
                 CelPiece* cel, int* pic)
{
    const int n = celPieces(fighter, first, cel);
    for (int i = 0; i < n; ++i) {
        const int index = int(cel[i].piece - fighter.pieces);
        pic[i] = index >= 0 && index < count ? picture[index] : -1;
        cel[i].kind = pic[i] < 0 ? int(PART_DETAIL) : roles[pic[i]].kind;
    }
    return n;
}

// A rectangle of a cel, moved from where that cel puts a piece to where the
// piece's role box is.
HostRect intoRoleBox(const HostRect& r, const HostRect& inCel, const HostRect& roleBox)
{
    const int dx = roleBox.left - inCel.left, dy = roleBox.top - inCel.top;
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

HostRect overlapOf(const HostRect& a, const HostRect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// A head stands on the torso when its bottom meets the torso's top over at
// least half its width.
bool headOnTop(const HostRect& head, const HostRect& torso)
{
    const int across = std::min(head.right, torso.right) - std::max(head.left, torso.left);
    return across * 2 >= width(head) && head.bottom >= torso.top - 10 && head.bottom <= torso.top + 14;
}

// A leg's root in the cel, brought to the nearest pixel of the figure piece
// it hangs from, as tall as the leg is thick, in that piece's role box.
HostRect legRootOn(const PartRole& leg, const HostRect& legInCel, const HostRect& figureInCel, const HostRect& figureBox)
{
    const LimbShape shape = limbShape(leg);
    const int x = std::clamp(shape.rootX - leg.box.left + legInCel.left, figureInCel.left, figureInCel.right - 1);
    const int y = std::clamp(shape.rootY - leg.box.top + legInCel.top, figureInCel.top, figureInCel.bottom - 1);
    return intoRoleBox({x, y - shape.thick / 2, x + 1, y + shape.thick / 2 + 1}, figureInCel, figureBox);
}

}  // namespace

void inferPartRoles(const FighterRow& fighter, PartRole* roles)
{
    bool known[FIGHTER_MAX_PIECES] = {};
    const int count = std::min(fighter.pieceCount, FIGHTER_MAX_PIECES);
    // Each picture takes its role from the first cel that shows it.
    forEveryCel(fighter, [&](const FighterDrawer&, int, int first) {
        CelPiece cel[kMaxCelEntries];
        const int n = celPieces(fighter, first, cel);
        readCel(cel, n, fighter.effectSheets);
        int head = -1;
        for (int i = 0; i < n; ++i)
            if (cel[i].kind == PART_HEAD) head = i;
        for (int i = 0; i < n; ++i) {
            const int index = int(cel[i].piece - fighter.pieces);
            if (index < 0 || index >= count || known[index]) continue;
            PartRole role;
            role.kind = cel[i].kind;
            role.box = cel[i].box;
            role.grounded = cel[i].box.bottom >= -6;
            const int to = attachedTo(cel, n, i);
            if (to >= 0) {
                role.attach = meeting(cel[i].box, cel[to].box);
                role.behind = to > i && (isLimb(role.kind) || role.kind == PART_FIST || role.kind == PART_FOOT);
                role.ownForearm = role.kind == PART_FIST && isCore(cel[to].kind) && gapBetween(cel[i].box, cel[to].box) > 0;
            }
            if (head >= 0 && head != i) {
                role.hasHead = true;
                role.head = cel[head].box;
            }
            // Every piece cut from the same picture is painted once, as this one.
            for (int k = 0; k < count; ++k)
                if (!known[k] && samePicture(fighter.pieces[k], *cel[i].piece)) {
                    roles[k] = role;
                    known[k] = true;
                }
        }
    });
    for (int k = 0; k < count; ++k) {
        if (known[k]) continue;
        const SpritePiece& p = fighter.pieces[k];
        roles[k].kind = kindOfLonePiece(pieceBox(p), (fighter.effectSheets >> p.sheet) & 1u);
        roles[k].box = pieceBox(p);
        roles[k].grounded = roles[k].box.bottom >= -6;
    }

    // Then every cel that shows a picture, with the roles it is painted in,
    // says what the picture must be to suit them all: a floor mark that a
    // cel in the air shows would hang under the feet there; a figure paints
    // only the legs that no cel gives a piece of their own; a torso keeps
    // its neck closed where a cel sets no head on it; a limb leaves its end
    // to a hand or foot piece only when every cel gives it one; and a thin
    // light is a sleeve's crease when every cel lays it along a limb.
    int picture[FIGHTER_MAX_PIECES];
    for (int k = 0; k < count; ++k) {
        picture[k] = k;
        for (int j = 0; j < k && picture[k] == k; ++j)
            if (samePicture(fighter.pieces[j], fighter.pieces[k])) picture[k] = j;
    }
    bool inAir[FIGHTER_MAX_PIECES] = {}, sheen[FIGHTER_MAX_PIECES], carried[FIGHTER_MAX_PIECES];
    int legs[FIGHTER_MAX_PIECES];
    HostRect along[FIGHTER_MAX_PIECES];
    int alongKind[FIGHTER_MAX_PIECES];
    bool alongBehind[FIGHTER_MAX_PIECES] = {};
    for (int k = 0; k < count; ++k) {
        sheen[k] = roles[k].kind == PART_STREAK;
        carried[k] = isLimb(roles[k].kind);
        legs[k] = 2;
        along[k] = {0, 0, 0, 0};
        alongKind[k] = -1;
    }
    forEveryCel(fighter, [&](const FighterDrawer& drawer, int c, int first) {
        CelPiece cel[kMaxCelEntries];
        int pic[kMaxCelEntries];
        const int n = celAsPainted(fighter, first, roles, picture, count, cel, pic);
        for (int i = 0; i < n; ++i) {
            const int k = pic[i];
            if (k < 0) continue;
            PartRole& role = roles[k];
            const HostRect& b = cel[i].box;
            inAir[k] |= (drawer.air >> c) & 1u;
            if (role.kind == PART_TORSO || role.kind == PART_BODY) {
                bool headed = false;
                for (int j = 0; j < n; ++j) headed |= cel[j].kind == PART_HEAD && headOnTop(cel[j].box, b);
                role.openNeck &= headed;
            }
            if (isLimb(role.kind)) {
                bool ended = false;
                for (int j = 0; j < n && !ended; ++j) {
                    if ((cel[j].kind != PART_FIST && cel[j].kind != PART_FOOT) || attachedTo(cel, n, j) != i) continue;
                    if (!hasArea(role.end)) role.end = intoRoleBox(meeting(b, cel[j].box), b, role.box);
                    ended = true;
                }
                carried[k] &= ended;
            }
            if (role.kind == PART_LEGS || role.kind == PART_BODY || role.kind == PART_WHOLE) {
                int own = 0;
                for (int j = 0; j < n; ++j) {
                    if (cel[j].kind != PART_LEG || pic[j] < 0 || attachedTo(cel, n, j) != i) continue;
                    if (own++ == 0 && !hasArea(role.legAt)) role.legAt = legRootOn(roles[pic[j]], cel[j].box, b, role.box);
                }
                legs[k] = std::min(legs[k], own);
            }
            if (role.kind == PART_STREAK) {
                int under = -1;
                for (int j = 0; j < i && under < 0; ++j)
                    if (isLimb(cel[j].kind) && overlapArea(b, cel[j].box) * 2 >= width(b) * height(b)) under = j;
                if (under >= 0 && alongKind[k] < 0) {
                    along[k] = intoRoleBox(overlapOf(b, cel[under].box), b, role.box);
                    alongKind[k] = cel[under].kind;
                    alongBehind[k] = roles[pic[under]].behind;
                }
                sheen[k] &= under >= 0;
            }
        }
    });
    for (int k = 0; k < count; ++k) {
        PartRole& role = roles[k];
        role.carriedOn = carried[k] && hasArea(role.end);
        if (inAir[k] && (role.kind == PART_SHADOW || role.kind == PART_DUST)) role.kind = PART_NONE;
        if (role.kind == PART_STREAK && sheen[k]) {
            role.kind = PART_SHEEN;
            role.attach = along[k];
            role.under = alongKind[k];
            role.behind = alongBehind[k];
        }
        if (role.kind == PART_LEGS || role.kind == PART_BODY || role.kind == PART_WHOLE) role.legsCarried = legs[k];
        if (role.legsCarried == 0) role.legAt = {0, 0, 0, 0};
    }
    // Last, a hand or foot that some cel sets on a limb ending in one of its
    // own goes plain, so the two ends read as one; then every piece takes
    // the role gathered for its picture.
    forEveryCel(fighter, [&](const FighterDrawer&, int, int first) {
        CelPiece cel[kMaxCelEntries];
        int pic[kMaxCelEntries];
        const int n = celAsPainted(fighter, first, roles, picture, count, cel, pic);
        for (int i = 0; i < n; ++i) {
            if (pic[i] < 0 || (cel[i].kind != PART_FIST && cel[i].kind != PART_FOOT)) continue;
            const int to = attachedTo(cel, n, i);
            if (to >= 0 && pic[to] >= 0 && isLimb(cel[to].kind) && !roles[pic[to]].carriedOn) roles[pic[i]].plain = true;
        }
    });
    for (int k = 0; k < count; ++k) roles[k] = roles[picture[k]];
}
