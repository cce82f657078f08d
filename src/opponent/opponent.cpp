#include "opponent/opponent.h"

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "battle/player_control.h"
#include "battle/scroll.h"

uint8_t gCpuAiOn = 0;
uint8_t gCpuAiNoInitiative = 0;

uint8_t gAiBusy = 0;
int32_t gAiChoice = 0;
int32_t gAiSeenPlayerMove = 0;
int32_t gAiTimer = 0;
int32_t gAiPlan = 0;
uint8_t gAiDeclined = 0;

namespace {

constexpr double TOUCHING = 1.0;  // fronts this close or closer touch
constexpr int WALL_REACH = 85;    // how near its wall the CPU's back counts as at it

}  // namespace

void runCpuAi(int cpuCharacter)
{
    switch (cpuCharacter) {
    case 0: reactCpu0(); break;
    case 1: reactCpu1(); break;
    case 2: reactCpu2(); break;
    default: break;
    }
}

void rearmCpuAi()
{
    if (gAiSeenPlayerMove == gMv1) return;
    gAiBusy = 0;
    gAiChoice = 0;
    gAiSeenPlayerMove = gMv1;
    gAiTimer = 0;
}

bool isCpuFreeToAct()
{
    double x = cpuSpacing();
    // The player's forward A and crouching B leave the CPU to its reaction.
    if (gMv1 == MOVE_FORWARD_A || gMv1 == MOVE_CROUCH_B) return false;
    if (Cpu.airborne || Cpu.moveLocked || Pyer.airborne) return false;
    if (x > TOUCHING) return true;
    switch (gCpuCharacter) {
    case 0: cpu0CloseRange(); break;
    case 1: cpu1CloseRange(); break;
    case 2: cpu2CloseRange(); break;
    default: break;
    }
    return false;
}

double cpuSpacing()
{
    return getSpacingX(Pyer, Cpu);
}

bool isCpuFree()
{
    return !Cpu.moveLocked && !Cpu.airborne && !gAiBusy;
}

bool fightersCrossed()
{
    return Pyer.lr_Nu == Cpu.lr_Nu;
}

namespace {

// The player's back at a stage end: `reach` pixels off the screen edge.
bool playerCornered(double reach)
{
    if (Pyer.lr_Nu == 0) return gScrollX <= 0 && Pyer.cy_X <= STAGE_LEFT_MARGIN + reach;
    if (Pyer.lr_Nu == 1) return gScrollX >= SCROLL_X_MAX && Pyer.cy_X >= STAGE_RIGHT_EDGE - reach;
    return false;
}

}  // namespace

bool playerCorneredWide()
{
    return playerCornered(0.0);
}

bool playerCorneredNarrow()
{
    return playerCornered(50.0);
}

bool cpuBackAtWall()
{
    // The limits are whole pixels, compared with the double position.
    int left = -gScrollX - gCpuWallMargin + int(STAGE_LEFT_MARGIN) + WALL_REACH;
    int right = int(CPU_WALL_SPAN) - gScrollX + gCpuWallMargin - WALL_REACH;
    if (Cpu.lr_Nu == 0 && Cpu.cy_X < left) return true;
    if (Cpu.lr_Nu == 1 && Cpu.cy_X > right) return true;
    return false;
}

bool askCpuMove(CpuDecider accepts, int move)
{
    gMv2 = move;
    return accepts(gMv1, move);
}

bool thenCpuMove(CpuDecider accepts, int move)
{
    return accepts(gMv1, move);
}

namespace {

void writeBookkeeping(int busy, int choice, int plan)
{
    if (busy != AI_KEEP) gAiBusy = uint8_t(busy);
    if (choice != AI_KEEP) gAiChoice = choice;
    if (plan != AI_KEEP) gAiPlan = plan;
}

}  // namespace

void commitCpuMove(int move, int lock, int busy, int choice, int plan)
{
    if (move == MOVE_JUMP) {
        // The kind stays as the decider or the site wrote it; a kind left on
        // the ground is undone by the battle update in this frame.
        startCpuJump(Cpu, Cpu.airState);
        if (lock == UNLOCKED) Cpu.moveLocked = 0;
    } else {
        Cpu.move = move;
        gMv2 = move;
        if (lock == LOCKED) Cpu.moveLocked = 1;
        // A latch already set keeps counting from its own start.
        if (move == MOVE_DASH_FORWARD) gCpuDashFwdLatch = 1;
        if (move == MOVE_DASH_BACK) gCpuDashBackLatch = 1;
    }
    writeBookkeeping(busy, choice, plan);
}

void standCpu(int busy, int plan)
{
    Cpu.move = MOVE_STAND;
    Cpu.moveLocked = 0;
    Cpu.airState = AIR_GROUND;
    gMv2 = MOVE_STAND;
    writeBookkeeping(busy, 0, plan);
}

void applyDeclinedRule()
{
    if (gAiDeclined) {
        gAiBusy = 1;
        gAiDeclined = 0;
    } else {
        gAiBusy = 0;
    }
}

void giveUpCpu(int rule)
{
    switch (rule) {
    case GIVE_UP_BUSY_0: standCpu(0); break;
    case GIVE_UP_DECLINED:
        standCpu(AI_KEEP);
        applyDeclinedRule();
        break;
    default: standCpu(AI_KEEP); break;
    }
}

void runReleaseTimer(bool counting, int limit)
{
    if (!counting) return;
    if (++gAiTimer > limit) {
        gAiTimer = 0;
        gAiBusy = 0;
    }
}

bool cpuCanAttackInAir()
{
    return Cpu.airborne && !Cpu.moveLocked && !gCpuAirMoveUsed;
}

void attackCpuInAir()
{
    commitCpuMove(MOVE_JUMP_B, LOCKED, AI_KEEP, AI_KEEP, MOVE_JUMP_B);
}

bool inAirAttackWindow(const AirAttackWindow* windows, int count)
{
    if (gMv1 < 0 || gMv1 >= count) return false;
    const AirAttackWindow& window = windows[gMv1];
    if (F_num2 < window.first || F_num2 > window.last) return false;
    return window.specialVariant < 0 || gSpecialVariant == window.specialVariant;
}
