// What each sprite piece of a fighter shows: read from where the piece
// stands in the cels that draw it (what is drawn before and after it, what
// its box meets, where the feet line and the head are), not from its box
// alone, so the painter can make every cel one whole figure. A picture is
// painted once for every cel that shows it, so all of them have their say:
// none may show a floor shadow in the air, a third leg, a second foot or an
// empty collar.
#pragma once

#include "fighters.h"
#include "content.h"
#include "host/host.h"

enum PartKind : int {
    PART_DETAIL,  // a few pixels: a glint, a drop of sweat
    PART_STREAK,  // a thin line or a trail of a blow
    PART_SHADOW,  // flat on the floor under the fighter
    PART_DUST,    // kicked up where a foot or a slide meets the floor
    PART_EFFECT,  // a burst, an orb, a glow
    PART_WHOLE,   // the whole figure in one piece
    PART_LYING,   // the whole figure, or all of it but the head, along the floor or thrown flat
    PART_BODY,    // the whole figure but its head, which a piece of its own adds
    PART_LEGS,    // hips and both legs
    PART_TORSO,
    PART_HEAD,
    PART_ARM,
    PART_LEG,     // one leg on its own: a kick, a raised knee, a sweep
    PART_FIST,
    PART_FOOT,
    PART_SHEEN,   // a thin light along a limb drawn under it: a crease of its sleeve
    PART_NONE,    // painted as nothing: a floor mark that a cel in the air shows too
};

// A rectangle in the fighter's own space: x from its back edge toward its
// front, y from its feet line, negative upward; right and bottom exclusive.
struct PartRole {
    int kind = PART_DETAIL;
    bool behind = false;    // drawn before the body it belongs to: the far arm or leg
    bool carriedOn = false; // in every cel, a fist or foot piece of its own goes on from its far end
    bool grounded = false;  // its box comes down to the feet line
    HostRect box = {0, 0, 0, 0};     // where the cel that shows it first puts it
    HostRect attach = {0, 0, 0, 0};  // where it meets what it hangs from there; empty when nothing
    bool hasHead = false;   // that cel has a head piece of its own
    HostRect head = {0, 0, 0, 0};    // and there it is
    // The rest is read from every cel that shows the picture, in the box above.
    HostRect end = {0, 0, 0, 0};     // a carried-on limb: where its hand or foot piece meets it
    int legsCarried = 0;    // a figure's legs that leg pieces of their own show in every cel
    HostRect legAt = {0, 0, 0, 0};   // where the first of them starts: its root, as thick as it is
    bool openNeck = true;   // a torso shows its neck opening only when every cel puts a head on it
    bool ownForearm = false; // a hand that hangs off the body across a gap, with no arm piece
    bool plain = false;     // a hand or foot that some cel sets on a limb ending in one of its own:
                            // no cuff or trouser end, so the two read as one
    int under = -1;         // a sheen: the kind of the limb it lies along (attach: where)
};

// The role of every piece of the fighter, by piece index: each source
// picture takes the role of the first cel (in the drawers' order) that shows
// it, then what every cel that shows it asks of it, and every piece cut from
// the same picture shares it. Pieces that no cel shows are read from their
// box alone.
void inferPartRoles(const FighterRow& fighter, PartRole* roles);

// Puts every cel the fighter's drawers show together from the painted
// sheets (sheet k in sheets[k]) and joins the parts that stand apart where
// their pieces' boxes meet, by growing pieces inside their own boxes.
void joinFighterCels(const FighterRow& fighter, RgbImage* sheets);

// How a limb piece's stroke runs, in the fighter's space: a squarish box
// holds a limb bent at the elbow or knee, a long one runs along its length;
// the stroke starts at its root, where the limb meets what it hangs from,
// so a figure piece that a leg hangs from can reach that same place.
struct LimbShape {
    bool bent = false;
    bool across = false;  // runs left to right
    int thick = 4;
    int rootX = 0, rootY = 0;
};
LimbShape limbShape(const PartRole& role);

// True when two rectangles overlap or touch, edges or corners.
bool rectsTouch(const HostRect& a, const HostRect& b);
// The piece's box in the fighter's space.
HostRect pieceBox(const SpritePiece& piece);
// True when both pieces cut the same rectangle from the same sheet.
bool samePicture(const SpritePiece& a, const SpritePiece& b);
