#include "battle/hud.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/player_control.h"
#include "battle/stage.h"
#include "frontend/story.h"
#include "platform/display.h"
#include "platform/music.h"
#include "platform/shell.h"

uint8_t gTimerRunning = 1;
int gTimerFrames = 0;
int gRoundTimer = ROUND_TIME;
int gBestScore = BEST_SCORE_TRACKED;
double gPlayerGauge = 60.0, gCpuGauge = 60.0;
uint8_t gCpuGaugeFull = 1;

namespace {

// How far the camera has risen: the HUD makes way for a jump.
int hudSlide()
{
    return Grand_Line - GROUND_LINE;
}

void copyHud(const HostRect& src, const HostRect& dst, unsigned flags = 0)
{
    hostCopy(gCanvasSurface, dst, gSurface[HUD_SLOT], src, HOST_COPY_KEYED | flags);
}

// Top elements lose source rows from the top once the slide passes 5; a group
// is gone when its first element has no row left.
bool topShows(const HostRect& src, int slide)
{
    return src.top + std::max(slide - HUD_SLIDE_FREE, 0) < src.bottom;
}

void drawTop(HostRect src, HostRect dst, int slide, unsigned flags = 0)
{
    dst.top = std::max(dst.top - slide, 0);
    dst.bottom = std::max(dst.bottom - slide, 0);
    if (slide > HUD_SLIDE_FREE) src.top += slide - HUD_SLIDE_FREE;
    copyHud(src, dst, flags);
}

// Bottom elements move down with the slide and are gone once it passes 5.
bool bottomShows(int slide)
{
    return slide <= HUD_SLIDE_FREE;
}

void drawBottom(const HostRect& src, HostRect dst, int slide)
{
    dst.top = std::min(dst.top + slide, SCREEN_HEIGHT);
    dst.bottom = std::min(dst.bottom + slide, SCREEN_HEIGHT);
    copyHud(src, dst);
}

void drawBottomPiece(int id, int slide)
{
    drawBottom(gHudPieces[id].source, gHudPieces[id].dest, slide);
}

// The timer and the score share the ten digit cells; false for no digit.
bool digitCell(int digit, HostRect& cell)
{
    if (digit < 0 || digit > 9) return false;
    cell = HostRect{22 * digit, 105, 22 * digit + 21, 141};
    return true;
}

// Damage up to 202 leaves a bar; damage that would cut before the strip
// on the sheet begins leaves none either.
bool barFits(int damage)
{
    return damage < KO_DAMAGE && damage >= -gHudPieces[HUD_PLAYER_BAR].source.left;
}

}  // namespace

void drawBattleHud()
{
    updateRoundTimer();
    drawNamePlates(Cpu.cy_Nu);
    // Read after the timer: a time-out's reset has cleared both.
    drawHealthBars(gPlayerDamage, gCpuDamage);
    drawHeldItemIcon();
    updatePlayerGauge();
    updateCpuGauge();
}

void updateRoundTimer()
{
    if (gTimerRunning) ++gTimerFrames;
    if (gTimerFrames > TIMER_TICK_FRAMES) {
        gTimerFrames = 0;
        --gRoundTimer;
        if (gRoundTimer < 0) {
            updateBestScore();
            endRound(gPlayerDamage <= gCpuDamage);  // equal damage goes to the player
        }
    }

    int tens = gRoundTimer / 10;
    if (tens > 9) tens = 0;
    HostRect tensCell, onesCell;
    if (!digitCell(tens, tensCell) || !digitCell(gRoundTimer % 10, onesCell)) return;
    int slide = hudSlide();
    if (!topShows(tensCell, slide)) return;
    drawTop(tensCell, gHudPieces[HUD_TIMER_TENS].dest, slide);
    drawTop(onesCell, gHudPieces[HUD_TIMER_ONES].dest, slide);
}

void drawNamePlates(int opponent)
{
    int slide = hudSlide();
    const HudPiece& player = gHudPieces[HUD_PLAYER_PLATE];
    if (!topShows(player.source, slide)) return;
    drawTop(player.source, player.dest, slide);
    if (opponent < 0 || opponent > 2) return;
    const HudPiece& cpu = gHudPieces[HUD_CPU0_PLATE + opponent];
    drawTop(cpu.source, cpu.dest, slide);
}

void drawHealthBars(int playerDamage, int cpuDamage)
{
    bool playerKo = playerDamage >= KO_DAMAGE;
    if (playerKo) {
        updateBestScore();
        endRound(0);
    }
    // A player KO outside practice has asked for the reload: a double KO is lost.
    bool cpuKo = cpuDamage >= KO_DAMAGE && !gReloadAssets;
    if (cpuKo) {
        updateBestScore();
        endRound(1);
    }
    updateBestScore();

    int slide = hudSlide();
    if (topShows(gHudPieces[HUD_PLAYER_BAR].source, slide)) {
        if (!playerKo && barFits(playerDamage)) {
            HostRect src = gHudPieces[HUD_PLAYER_BAR].source;
            HostRect dst = gHudPieces[HUD_PLAYER_BAR].dest;
            src.left += playerDamage;
            dst.left += playerDamage;
            drawTop(src, dst, slide);
        }
        // The CPU's bar empties from the right toward its cap.
        if (!cpuKo && barFits(cpuDamage)) {
            HostRect src = gHudPieces[HUD_CPU_BAR].source;
            HostRect dst = gHudPieces[HUD_CPU_BAR].dest;
            src.left += cpuDamage;
            dst.right -= cpuDamage;
            drawTop(src, dst, slide, HOST_COPY_MIRROR);
        }
    }

    const HudPiece& playerCap = gHudPieces[HUD_PLAYER_CAP];
    const HudPiece& cpuCap = gHudPieces[HUD_CPU_CAP];
    if (!topShows(playerCap.source, slide)) return;
    drawTop(playerCap.source, playerCap.dest, slide);
    drawTop(cpuCap.source, cpuCap.dest, slide);
}

void drawHeldItemIcon()
{
    int slide = hudSlide();
    if (!bottomShows(slide)) return;
    // Both items share the one cell.
    if (gItemAHeld) drawBottomPiece(gSpecialVariant == 1 ? HUD_ITEM_A_VARIANT1 : HUD_ITEM_A, slide);
    if (gItemBHeld && gItemBHeldType != 0)
        drawBottomPiece(gItemBHeldType == 1 ? HUD_ITEM_B_TYPE1 : HUD_ITEM_B, slide);
}

void updatePlayerGauge()
{
    gPlayerGauge += PLAYER_GAUGE_STEP;
    if (gPlayerGauge > GAUGE_MAX) gPlayerGauge = GAUGE_MAX;
    // Item A's special takes the gauge's place: it still fills, unseen.
    if (gItemAHeld) return;
    int slide = hudSlide();
    if (!bottomShows(slide)) return;
    HostRect dst = gHudPieces[HUD_PLAYER_GAUGE].dest;
    dst.right = dst.left + int32_t(gPlayerGauge);
    drawBottom(gHudPieces[HUD_PLAYER_GAUGE].source, dst, slide);
    drawBottomPiece(HUD_PLAYER_GAUGE_END, slide);
}

void updateCpuGauge()
{
    gCpuGaugeFull = 0;
    gCpuGauge += CPU_GAUGE_STEP;
    if (gCpuGauge > GAUGE_MAX) {
        gCpuGauge = GAUGE_MAX;
        gCpuGaugeFull = 1;
    }
    int slide = hudSlide();
    if (!bottomShows(slide)) return;
    HostRect dst = gHudPieces[HUD_CPU_GAUGE].dest;
    dst.left = dst.right - int32_t(gCpuGauge);
    drawBottom(gHudPieces[HUD_CPU_GAUGE].source, dst, slide);
    drawBottomPiece(HUD_CPU_GAUGE_END, slide);
}

void drawScore()
{
    int slide = hudSlide();
    if (!bottomShows(slide)) return;
    const HostRect& first = gHudPieces[HUD_SCORE_BLANK].dest;
    int power = 100000;
    for (int k = 0; k < SCORE_CELL_COUNT; ++k, power /= 10) {
        HostRect dst{first.left + 46 * k, first.top, first.right + 46 * k, first.bottom};
        // The first cell shows what lies above the lower five digits, or blank.
        int digit = k == 0 ? gScore / power : gScore % (power * 10) / power;
        if (k == 0 && digit > 9) digit = 0;
        if (k == 0 && digit == 0) {
            drawBottom(gHudPieces[HUD_SCORE_BLANK].source, dst, slide);
            continue;
        }
        HostRect cell;
        if (digitCell(digit, cell)) drawBottom(cell, dst, slide);
    }
}

void updateBestScore()
{
    if (gBestScore >= BEST_SCORE_TRACKED && gScore > gBestScore && gInGamePhase != PHASE_PRACTICE)
        gBestScore = gScore;
}

void endRound(int won)
{
    if (gInGamePhase == PHASE_PRACTICE) {
        // Practice goes on: only the clock and the damage start again.
        gTimerFrames = 0;
        gRoundTimer = ROUND_TIME;
        gPlayerDamage = gCpuDamage = 0;
        return;
    }
    const RoundEndRow* row = nullptr;
    for (const RoundEndRow& r : gRoundEndRows)
        if (r.opponent == Cpu.cy_Nu && r.phase == gInGamePhase) row = &r;
    if (row == nullptr) return;
    int step = won ? row->winStep : row->lossStep;
    int assetSet = won ? row->winAssetSet : row->lossAssetSet;
    stopBgm(gBgmNumber);
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_SCENE;  // the next frame runs the scene
    gStoryStep = step;           // after the reset, which clears it
    gAssetSet = assetSet;
    gStage = STAGE_KEEP;
    gReloadAssets = 1;
}
