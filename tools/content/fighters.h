// The four fighters as the content tool sees them: the sheets each one's
// list loads, its sprite tables, and every drawer a move reaches, so the
// sheet painter and the contact sheet read one table.
#pragma once

#include "sprites/sprite_types.h"

constexpr int FIGHTER_MAX_SHEETS = 4;
constexpr int FIGHTER_MAX_DRAWERS = 24;
constexpr int FIGHTER_MAX_PIECES = 512;  // more than any fighter's table holds

// One drawer: the cel list it draws from and the move that reaches it.
struct FighterDrawer {
    int cels;           // index into the fighter's cel lists
    int move;           // the move number, or -1 for a drawer no move reaches
    const char* label;  // what the contact sheet writes over its cels
    unsigned air = 0;   // bit c: the game draws cel c with the feet off the floor
};

// Every cel of a move in the air; a jump's cel 0 is its take-off and its
// landing, both on the floor.
constexpr unsigned CELS_ALL = (1u << CEL_LIST_MAX) - 1;
constexpr unsigned CELS_JUMP_AIR = CELS_ALL & ~1u;

struct FighterRow {
    const char* name;                          // as the contact sheet heads its rows
    const char* files[FIGHTER_MAX_SHEETS];     // sheet k's file, nullptr past the last
    const SpritePiece* pieces;
    int pieceCount;
    const FighterSprites* sprites;             // entries, first slot, sheet count
    const CelList* celLists;
    FighterDrawer drawers[FIGHTER_MAX_DRAWERS];
    int drawerCount;
    int cast;               // the cast member it is
    unsigned effectSheets;  // bit k: sheet k holds effects rather than the figure
};

constexpr int FIGHTER_COUNT = 4;
extern const FighterRow gFighterRows[FIGHTER_COUNT];

// The fighter whose list loads the file, with the sheet it is; nullptr when none.
const FighterRow* findFighterSheet(const char* file, int* sheet);
