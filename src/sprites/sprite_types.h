// The sprite data model every fighter shares, and the one cel-drawing routine
// that all the per-move drawers run over their own tables.
#pragma once

#include <cstdint>

struct BattleView;

// One rectangle of a sprite sheet and where it lands relative to the fighter.
struct SpritePiece {
    int32_t sheet;  // the fighter's sheet k, in picture slot firstSlot + k
    int32_t srcLeft, srcRight, srcTop, srcBottom;  // right and bottom exclusive
    int32_t offsetX;  // back edge to the box's near side, toward the front
    int32_t width;    // the box's size; a source of another size is stretched
    int32_t offsetY;  // feet line to the box's top (0 or negative)
    int32_t height;
};

// A cel is a run of entries from its first up to the first one marked last;
// the first is drawn at the back.
struct CelEntry {
    uint8_t last;
    const SpritePiece* piece;  // nullptr only on an entry no cel reaches
};

constexpr int CEL_LIST_MAX = 9;  // the most cels any drawer has

// A drawer's cels, each by the index of its first entry.
struct CelList {
    int32_t count;
    int16_t first[CEL_LIST_MAX];
};

// What tells one fighter's drawers from another's.
struct FighterSprites {
    const CelEntry* entries;
    int32_t entryCount;
    int32_t firstSlot;   // the picture slot of sheet 0
    int32_t sheetCount;  // sheets 0..sheetCount-1
    int32_t half;        // the battle view's half: 0 the player, 1 the CPU
};

// The cel-drawer template: draws cel view.cel[half] of the list, or nothing
// when that cel is not in it.
void drawCels(const FighterSprites& fighter, const BattleView& view, const CelList& cels);
// Draws the run that starts at `firstEntry` with the back edge at x and the
// feet at y; facing non-zero mirrors it about x.
void drawCelRun(const FighterSprites& fighter, int firstEntry, int x, int y, int facing);
// One piece through the shared blit rectangle, the screen clip and the copy.
void drawSpritePiece(const FighterSprites& fighter, const SpritePiece& piece, int x, int y, int facing);
// Copies the shared blit rectangle from picture slot `slot` onto the canvas,
// keyed and, when `mirrored`, left-right mirrored. A refused copy draws nothing.
void copyBlitRectToCanvas(int slot, int mirrored);

// One frame of the low-hit hop: steps speed and height and raises y by the
// height, truncated.
void stepHop(double& speed, double& height, int32_t& y);
