// Move animation: every move of every fighter is a table of frame rows that
// the battle update steps through once per frame.
#pragma once

#include <cstdint>

struct Fighter;

enum AttackKind : int32_t {
    ATTACK_NORMAL = 0,
    ATTACK_LOW = 1,
    ATTACK_SPECIAL = 2,
    ATTACK_RUSH = 3,
};

enum EndCode : int32_t {
    END_NEXT = 0,  // on to the next row
    END_LOOP = 1,  // back to row 0
    END_MOVE = 2,  // the move ends
};

struct FrameRow {
    int32_t layer;  // draw order while the row shows; higher is in front
    int32_t hold;   // frames the row is shown; hits rewrite reaction holds
    int32_t spareA;
    int32_t attackKind;
    int32_t cel;  // which drawing of the move the drawer shows
    int32_t endCode;
    int32_t spareB;
};

extern FrameRow* gPlayerFrameRow;  // the player's current row
extern FrameRow* gCpuFrameRow;     // the CPU's current row
extern int F_num1, F_num2;         // row index in the current move's table
extern int F_count1, F_count2;     // frames left on the current row

// The jump sequences walk each fighter's MOVE_JUMP table on their own.
extern FrameRow* gPlayerJumpRow;
extern FrameRow* gCpuJumpRow;
extern int gPlayerJumpStep, gCpuJumpStep;
extern int gPlayerJumpCount, gCpuJumpCount;

// Point the fighter's current row at row `row` of its table for `move`; a
// row outside the table selects row 0. Moves without a table of their own:
// the player and CPU characters 0 and 1 play MOVE_STAND's, character 2 (and
// character 1 for its 19) keeps the current row. MOVE_SPECIAL plays the
// table of gSpecialVariant; any other variant keeps the row. For character
// 1, a row of MOVE_PROJECTILE throws the projectile unless one flies.
void selectPlayerFrameRow(int move, int row);
void selectCpuFrameRow(int cpuCharacter, int move, int row);
void selectCpu0FrameRow(int move, int row);
void selectCpu1FrameRow(int move, int row);
void selectCpu2FrameRow(int move, int row);
// The jump sequence's row: row gPlayerJumpStep / gCpuJumpStep of MOVE_JUMP.
void selectPlayerJumpRow();
void selectCpuJumpRow(int cpuCharacter);

// A move's whole table, for the hit reactions that write stun into the
// holds of reaction rows; nullptr and a count of 0 when the fighter has no
// table of its own for the move (it falls back to another). `variant` picks
// MOVE_SPECIAL's; move 30 shares move 7's rows. `rowCount` may be nullptr.
FrameRow* playerMoveTable(int move, int variant, int* rowCount);
FrameRow* cpuMoveTable(int cpuCharacter, int move, int* rowCount);

// Move start in the battle update: row 0 of the current move.
void startPlayerMove();
void startCpuMove();
// One animation step per fight frame: holds, loops, ends, landing and the
// return to the jump after an air attack.
void stepPlayerAnimation();
void stepCpuAnimation();
