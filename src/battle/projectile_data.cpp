// The projectile's frame table and the row that stands in for every other
// effect kind.
#include "battle/projectile.h"

// {layer, hold, spareA, attackKind, cel, endCode, spareB}: the holds add up to 134.
const FrameRow gProjectileRows[PROJECTILE_ROW_COUNT] = {
    {24, 9, 0, ATTACK_NORMAL, 0, END_NEXT, 0},    // projectile row 0, cel 0
    {24, 8, 0, ATTACK_NORMAL, 1, END_NEXT, 0},    // projectile row 1, cel 1
    {24, 7, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // projectile row 2, cel 2
    {24, 9, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // projectile row 3, cel 3
    {24, 11, 0, ATTACK_NORMAL, 4, END_NEXT, 0},   // projectile row 4, cel 4
    {24, 8, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // projectile row 5, cel 5
    {24, 6, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // projectile row 6, cel 2
    {24, 9, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // projectile row 7, cel 3
    {24, 9, 0, ATTACK_NORMAL, 4, END_NEXT, 0},    // projectile row 8, cel 4
    {24, 8, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // projectile row 9, cel 5
    {24, 7, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // projectile row 10, cel 2
    {24, 9, 0, ATTACK_NORMAL, 3, END_NEXT, 0},    // projectile row 11, cel 3
    {24, 11, 0, ATTACK_NORMAL, 4, END_NEXT, 0},   // projectile row 12, cel 4
    {24, 8, 0, ATTACK_NORMAL, 5, END_NEXT, 0},    // projectile row 13, cel 5
    {24, 6, 0, ATTACK_NORMAL, 2, END_NEXT, 0},    // projectile row 14, cel 2
    {24, 9, 0, ATTACK_NORMAL, 3, END_MOVE, 0},    // projectile row 15, cel 3: the burst is gone
};

const FrameRow gEffectPlaceholderRow = {19, 5, 0, ATTACK_NORMAL, 0, END_LOOP, 0};  // every other effect kind
