#include "battle/animation.h"

#include "assets/asset_sets.h"
#include "battle/animation_data.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/player_control.h"
#include "battle/projectile.h"

FrameRow* gPlayerFrameRow = nullptr;
FrameRow* gCpuFrameRow = nullptr;
int F_num1, F_num2;
int F_count1, F_count2;
FrameRow* gPlayerJumpRow = nullptr;
FrameRow* gCpuJumpRow = nullptr;
int gPlayerJumpStep, gCpuJumpStep;
int gPlayerJumpCount, gCpuJumpCount;

namespace {

constexpr double JUMP_REST_VX = 5.01;
constexpr double JUMP_REST_VY = 18.0;
constexpr int MOVE_END_MARK = 1000;  // added to the loaded move when a move ends

// The table a fighter has of its own for the move, or nullptr.
const FrameTable* ownPlayerTable(int move, int variant)
{
    if (move == MOVE_SPECIAL) {
        if (variant < 0 || variant >= SPECIAL_VARIANTS) return nullptr;
        return &gPlayerSpecialTables[variant];
    }
    if (move < 0 || move >= PLAYER_TABLE_MOVES) return nullptr;
    const FrameTable* table = &gPlayerFrameTables[move];
    return table->rows != nullptr ? table : nullptr;
}

const FrameTable* ownCpuTable(int cpuCharacter, int move)
{
    if (cpuCharacter < 0 || cpuCharacter >= CPU_CHARACTERS) return nullptr;
    if (move < 0 || move >= CPU_TABLE_MOVES) return nullptr;
    const FrameTable* table = &gCpuFrameTables[cpuCharacter][move];
    return table->rows != nullptr ? table : nullptr;
}

// The table a selection plays; nullptr where the current row stays.
const FrameTable* playerTable(int move)
{
    if (move == MOVE_SPECIAL) return ownPlayerTable(move, gSpecialVariant);
    const FrameTable* own = ownPlayerTable(move, 0);
    return own != nullptr ? own : &gPlayerFrameTables[MOVE_STAND];
}

const FrameTable* cpuTable(int cpuCharacter, int move)
{
    const FrameTable* own = ownCpuTable(cpuCharacter, move);
    if (own != nullptr) return own;
    switch (cpuCharacter) {
    case 0:
        return &gCpuFrameTables[0][MOVE_STAND];
    case 1:
        return move == MOVE_KNOCKDOWN_ALT ? nullptr : &gCpuFrameTables[1][MOVE_STAND];
    default:
        return nullptr;
    }
}

bool rowInTable(const FrameTable& table, int row)
{
    return row >= 0 && row < table.count;
}

// A row index kept from another move (a walk stopped on contact, a switch of
// character) may lie past this table: its first row shows instead.
FrameRow* rowOf(const FrameTable& table, int row)
{
    return &table.rows[rowInTable(table, row) ? row : 0];
}

void selectPlayerMoveRow(int row)
{
    selectPlayerFrameRow(gMv1, row);
}

void selectCpuMoveRow(int row)
{
    selectCpuFrameRow(gCpuCharacter, gMv2, row);
}

// Steps 1-4 of the animation step on one fighter's row index and count;
// true when the row that ran out ends the move.
bool stepRows(int& rowIndex, int& count, FrameRow* const& current, const FrameTable* table,
              void (*select)(int row))
{
    if (--count > 0) return false;
    // Go on from the row that shows, not from one past the table.
    if (table != nullptr && !rowInTable(*table, rowIndex)) rowIndex = 0;
    select(rowIndex);
    if (current == nullptr) return false;
    switch (current->endCode) {
    case END_NEXT:
        ++rowIndex;
        select(rowIndex);
        count = current->hold;
        return false;
    case END_LOOP:
        rowIndex = 0;
        select(rowIndex);
        count = current->hold;
        return false;
    case END_MOVE:
        return true;
    default:
        return false;
    }
}

}  // namespace

void selectPlayerFrameRow(int move, int row)
{
    const FrameTable* table = playerTable(move);
    if (table != nullptr) gPlayerFrameRow = rowOf(*table, row);
}

void selectCpuFrameRow(int cpuCharacter, int move, int row)
{
    switch (cpuCharacter) {
    case 0: selectCpu0FrameRow(move, row); break;
    case 1: selectCpu1FrameRow(move, row); break;
    case 2: selectCpu2FrameRow(move, row); break;
    default: break;
    }
}

void selectCpu0FrameRow(int move, int row)
{
    const FrameTable* table = cpuTable(0, move);
    if (table != nullptr) gCpuFrameRow = rowOf(*table, row);
}

void selectCpu1FrameRow(int move, int row)
{
    const FrameTable* table = cpuTable(1, move);
    if (table == nullptr) return;
    gCpuFrameRow = rowOf(*table, row);
    // Any row of the throw launches the projectile unless one already flies.
    if (move == MOVE_PROJECTILE && !gProjectileActive) launchProjectile();
}

void selectCpu2FrameRow(int move, int row)
{
    const FrameTable* table = cpuTable(2, move);
    if (table != nullptr) gCpuFrameRow = rowOf(*table, row);
}

void selectPlayerJumpRow()
{
    const FrameTable* table = ownPlayerTable(MOVE_JUMP, 0);
    if (table != nullptr) gPlayerJumpRow = rowOf(*table, gPlayerJumpStep);
}

void selectCpuJumpRow(int cpuCharacter)
{
    const FrameTable* table = ownCpuTable(cpuCharacter, MOVE_JUMP);
    if (table != nullptr) gCpuJumpRow = rowOf(*table, gCpuJumpStep);
}

FrameRow* playerMoveTable(int move, int variant, int* rowCount)
{
    const FrameTable* table = ownPlayerTable(move, variant);
    if (rowCount != nullptr) *rowCount = table != nullptr ? table->count : 0;
    return table != nullptr ? table->rows : nullptr;
}

FrameRow* cpuMoveTable(int cpuCharacter, int move, int* rowCount)
{
    const FrameTable* table = ownCpuTable(cpuCharacter, move);
    if (rowCount != nullptr) *rowCount = table != nullptr ? table->count : 0;
    return table != nullptr ? table->rows : nullptr;
}

void startPlayerMove()
{
    F_count1 = 0;
    F_num1 = 0;
    gLoadedMv1 = gMv1;
    selectPlayerFrameRow(gMv1, 0);
    if (gPlayerFrameRow != nullptr) F_count1 = gPlayerFrameRow->hold;
}

void startCpuMove()
{
    F_count2 = 0;
    F_num2 = 0;
    gLoadedMv2 = gMv2;
    selectCpuFrameRow(gCpuCharacter, gMv2, 0);
    if (gCpuFrameRow != nullptr) F_count2 = gCpuFrameRow->hold;
}

void stepPlayerAnimation()
{
    if (!stepRows(F_num1, F_count1, gPlayerFrameRow, playerTable(gMv1), selectPlayerMoveRow)) return;

    // The move has ended: the same number asked again counts as a new move.
    Pyer.moveLocked = 0;
    gLoadedMv1 += MOVE_END_MARK;
    gFreshCpuHit = 0;
    if (!Pyer.airborne) return;
    if (gMv1 == MOVE_JUMP) {
        landPlayer(Pyer);
        Pyer.airborne = 0;
        gPlayerJumpVx = JUMP_REST_VX;
        gPlayerJumpStep = 0;
        gPlayerJumpCount = 0;
        gPlayerAirMoveUsed = 0;
    } else {
        // An air attack or air reaction is over: back to the jump where it stands.
        Pyer.move = gMv1 = gLoadedMv1 = MOVE_JUMP;
        F_num1 = gPlayerJumpStep;
        F_count1 = gPlayerJumpCount;
        selectPlayerFrameRow(MOVE_JUMP, F_num1);
    }
}

void stepCpuAnimation()
{
    if (!stepRows(F_num2, F_count2, gCpuFrameRow, cpuTable(gCpuCharacter, gMv2), selectCpuMoveRow)) return;

    Cpu.moveLocked = 0;
    gLoadedMv2 += MOVE_END_MARK;
    gCpuAttackConnected = 0;
    if (!Cpu.airborne) return;
    if (gMv2 == MOVE_JUMP) {
        landCpu(Cpu);
        Cpu.airborne = 0;
        gCpuJumpVx = JUMP_REST_VX;
        gCpuJumpVy = JUMP_REST_VY;
        gCpuJumpStep = 0;
        gCpuJumpCount = 0;
        gCpuAirMoveUsed = 0;
    } else {
        Cpu.move = gMv2 = gLoadedMv2 = MOVE_JUMP;
        F_num2 = gCpuJumpStep;
        F_count2 = gCpuJumpCount;
        selectCpuFrameRow(gCpuCharacter, MOVE_JUMP, F_num2);
    }
}
