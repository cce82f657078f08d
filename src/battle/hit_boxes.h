// Hit boxes: the body and attack boxes of every fighter's frame rows, and the
// hit tests between them.
#pragma once

#include <cstdint>

struct Fighter;
struct BattleView;

// A box relative to a fighter's view position: x is the back edge, y the
// feet. Facing +X it spans [x + dx, x + dx + width], facing -X
// [x - dx - width, x - dx]; vertically [y + dy, y + dy + height]. Both ends
// belong to the box.
struct HitBox {
    int32_t dx, width, dy, height;
};

// The player's boxes for the current move and row, into gView.
void setPlayerBoxes(int move);
// The CPU's boxes for the current move and row of the given character.
void setCpuBoxes(int cpuCharacter, int move);
// The hit tests of one frame, then the reactions they cause.
void resolveHits(Fighter& player, Fighter& cpu, BattleView& view);
