// The battle HUD: digits, plates, bars, gauges, icons and the score for given
// values, the slide with the ground line, the round timer, KO and time-out in
// every phase and against every opponent, and the practice restart.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/player_control.h"
#include "battle/scroll.h"
#include "battle/stage.h"
#include "frontend/story.h"
#include "host/host.h"
#include "opponent/opponent.h"
#include "platform/display.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// The sheet's transparent colour. BACKGROUND is what the canvas is filled with before drawing, so
// a canvas pixel still equal to it was not drawn on; makePattern keeps both values out of the
// ordinary sheet pixels so the two cases can't be confused.
constexpr uint16_t KEY = 0x07E0;
constexpr uint16_t BACKGROUND = 0x1234;

// One HUD copy from the sheet: source, destination, mirrored or not.
struct Blit {
    // Right and bottom are exclusive, so width is right minus left. Source and destination sizes
    // may differ, in which case the copy is stretched.
    HostRect src, dst;
    bool mirrored = false;
};

// Builds a sheet where neighbouring pixels nearly always differ, so a source rectangle that is off
// by one column or row gives different colours on the canvas. The caller owns the picture and has
// to release it.
HostPicture* makePattern(int width, int height)
{
    HostPicture* picture = hostCreatePicture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t h = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
            uint16_t value = uint16_t(h ^ (h >> 16));
            // Flipping these bits gives 0x06E1 for KEY and 0x1335 for BACKGROUND, neither of which
            // is reserved itself.
            if (value == KEY || value == BACKGROUND) value ^= 0x0101;
            // Punches transparent holes after the reserved values were moved away, so these are
            // the only key pixels. As 7 and 11 share no factor, every row has a hole each 11
            // columns, and a draw that ignored the key would show up in nearly every copy.
            if ((x * 7 + y * 13) % 11 == 0) value = KEY;
            hostSetPixel(picture, x, y, value);
        }
    hostSetColorKey(picture, KEY);
    return picture;
}

// The canvas that the blits give over the background, with the host's
// nearest-neighbour stretch and the sheet's key.
std::vector<uint16_t> composite(const std::vector<Blit>& blits)
{
    const HostPicture* sheet = gSurface[HUD_SLOT];
    // Row-major, indexed y * SCREEN_WIDTH + x. Nothing clips the blits, so each destination must
    // lie wholly inside the screen; the slide cases therefore give rectangles already cut at the
    // top edge.
    std::vector<uint16_t> canvas(SCREEN_WIDTH * SCREEN_HEIGHT, BACKGROUND);
    // The list order matters where destinations overlap: a later blit covers an earlier one except
    // where its own pixel is the key.
    for (const Blit& b : blits) {
        int srcW = b.src.right - b.src.left, srcH = b.src.bottom - b.src.top;
        int dstW = b.dst.right - b.dst.left, dstH = b.dst.bottom - b.dst.top;
        for (int j = 0; j < dstH; ++j)
            for (int k = 0; k < dstW; ++k) {
                // Integer division picks the source column. A digit 21 wide drawn 42 wide uses
                // each column twice: k = 0 and 1 give offset 0, k = 41 gives 20. An empty
                // destination never reaches the division.
                int offset = k * srcW / dstW;
                // Mirroring is horizontal only and counts back from the last source column, so
                // offset 0 of a bar 203 wide reads column 202.
                if (b.mirrored) offset = srcW - 1 - offset;
                uint16_t pixel = hostGetPixel(sheet, b.src.left + offset, b.src.top + j * srcH / dstH);
                if (hostHasColorKey(sheet) && pixel == hostColorKey(sheet)) continue;
                canvas[(b.dst.top + j) * SCREEN_WIDTH + b.dst.left + k] = pixel;
            }
    }
    return canvas;
}

// Compares the whole canvas, not just the expected rectangles, so something drawn in the wrong
// place fails as well as something left out. The sheet must still be in its slot, since the wanted
// image is built from it here.
void expectCanvas(const std::vector<Blit>& blits)
{
    std::vector<uint16_t> want = composite(blits);
    int wrong = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            uint16_t got = hostGetPixel(gCanvasSurface, x, y);
            if (got == want[y * SCREEN_WIDTH + x]) continue;
            // Only the first five differences are printed, as a shifted picture can differ in
            // thousands of pixels; the total is still checked below.
            if (++wrong <= 5)
                ADD_FAILURE() << "canvas (" << x << ", " << y << ") is " << got << ", want "
                              << want[y * SCREEN_WIDTH + x];
        }
    EXPECT_EQ(wrong, 0) << "pixels wrong";
}

// The digits stand 22 apart but are 21 wide and 36 high, leaving one column between them. digit(5)
// is columns 110 to 130.
HostRect digit(int n)
{
    return HostRect{22 * n, 105, 22 * n + 21, 141};
}

const HostRect BLANK = {147, 2, 189, 22};
// 203 columns, one for each point of damage a fighter can take before the bar is empty, and a
// single row that is stretched to the bar's height of 10.
const HostRect BAR = {62, 0, 265, 1};
const HostRect CAP = {62, 2, 91, 12};
// 60 columns, one per gauge unit, in a single row stretched to 10. Unlike the health bar, the
// whole strip is squeezed into the filled width rather than cut.
const HostRect GAUGE = {373, 0, 433, 1};
const HostRect GAUGE_END = {434, 0, 435, 1};
const HostRect ICON_CELL = {150, 447, 173, 471};
// The caps touch the inner ends of the bars: the player's bar ends at x 234 where this one starts,
// and the opponent's starts at 404 where the other ends.
const Blit PLAYER_CAP = {CAP, {234, 43, 263, 53}};
const Blit CPU_CAP = {CAP, {375, 43, 404, 53}};

// A canvas and a pattern HUD sheet; the fight's values at a bout start, the
// camera on the ground, in a story fight against opponent 1 by default.
class Hud : public ::testing::Test {
protected:
    void SetUp() override
    {
        gCanvasSurface = hostCreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT);
        // The width is the least that holds the gauge's end mark, which takes column 434.
        gSurface[HUD_SLOT] = makePattern(435, 464);
        clearCanvas();
        // The reset comes before the values below because it would undo some of them: the
        // round-end cases expect it to put the opponent number back to 0.
        resetBattle(Pyer, Cpu);
        Grand_Line = GROUND_LINE;
        gInGamePhase = PHASE_STORY_FIGHT;
        gGameMode = MODE_IN_GAME;
        Cpu.cy_Nu = 1;
        // With the timer stopped, updateRoundTimer still draws its digits but doesn't count, so a
        // case sees exactly the value it set.
        gTimerRunning = 0;
    }
    void TearDown() override
    {
        hostReleasePicture(gSurface[HUD_SLOT]);
        // Cleared after the release so that no later test finds a pointer to a freed picture.
        gSurface[HUD_SLOT] = nullptr;
        hostReleasePicture(gCanvasSurface);
        gCanvasSurface = nullptr;
    }
    static void clearCanvas()
    {
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x) hostSetPixel(gCanvasSurface, x, y, BACKGROUND);
    }
};

// ---- Timer digits -----------------------------------------------------------------

struct TimerCase {
    int roundTimer;
    int tens, ones;
};

void PrintTo(const TimerCase& c, std::ostream* os)
{
    *os << c.roundTimer;
}

class TimerDigits : public Hud, public ::testing::WithParamInterface<TimerCase> {};

// Each digit goes from 21 by 36 to 42 by 72. The ones digit is the value's remainder by 10, so 57
// gives 5 and 7.
TEST_P(TimerDigits, ShowTheTicksLeft)
{
    gRoundTimer = GetParam().roundTimer;
    updateRoundTimer();
    expectCanvas({{digit(GetParam().tens), {275, 11, 317, 83}}, {digit(GetParam().ones), {321, 11, 363, 83}}});
}

INSTANTIATE_TEST_SUITE_P(Values, TimerDigits,
                         ::testing::Values(TimerCase{90, 9, 0}, TimerCase{57, 5, 7}, TimerCase{5, 0, 5},
                                           TimerCase{0, 0, 0}, TimerCase{123, 0, 3}),  // tens above 9 show 0
                         [](const auto& info) { return std::to_string(info.param.roundTimer); });

// ---- Score --------------------------------------------------------------------------

struct ScoreCase {
    // The wanted cells run from the hundred-thousands on the left to the ones on the right.
    int score;
    int cells[SCORE_CELL_COUNT];  // -1: the blank cell
};

void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << c.score;
}

class Score : public Hud, public ::testing::WithParamInterface<ScoreCase> {};

// Only the first cell can be blank; the other five keep their leading zeros, so 1234 shows as a
// blank, then 0 1 2 3 4. The first cell is also blank when its number is above 9: for 2345678 it
// would be 23, while the rest still show 45678.
TEST_P(Score, ShowsSixCellsWithTheFirstBlankForZero)
{
    gScore = GetParam().score;
    drawScore();
    std::vector<Blit> blits;
    for (int k = 0; k < SCORE_CELL_COUNT; ++k) {
        int n = GetParam().cells[k];
        // Cells are 42 wide at a pitch of 46, so the last one starts at 183 + 5 * 46 = 413. Digits
        // are squashed here from 36 rows to 20.
        blits.push_back({n < 0 ? BLANK : digit(n), {183 + 46 * k, 450, 225 + 46 * k, 470}});
    }
    expectCanvas(blits);
}

INSTANTIATE_TEST_SUITE_P(Values, Score,
                         ::testing::Values(ScoreCase{0, {-1, 0, 0, 0, 0, 0}},
                                           ScoreCase{1234, {-1, 0, 1, 2, 3, 4}},
                                           ScoreCase{987654, {9, 8, 7, 6, 5, 4}},
                                           ScoreCase{100000, {1, 0, 0, 0, 0, 0}},
                                           ScoreCase{1000000, {-1, 0, 0, 0, 0, 0}},
                                           ScoreCase{2345678, {-1, 4, 5, 6, 7, 8}}),
                         [](const auto& info) { return std::to_string(info.param.score); });

// ---- Health bars and caps --------------------------------------------------------------

struct BarCase {
    const char* name;
    int phase;
    // Passed straight to drawHealthBars, which makes the bar lengths independent of the global
    // damage values.
    int playerDamage, cpuDamage;
    std::vector<Blit> blits;
};

void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << c.name;
}

class HealthBars : public Hud, public ::testing::WithParamInterface<BarCase> {};

// Damage removes columns from the outer end of each bar. With 202 of 203 lost, the player's source
// starts at 62 + 202 = 264 and its destination at 31 + 202 = 233, one column beside the cap. The
// opponent's bar is mirrored, so its left edge stays at 404 and its right edge moves in: 100
// damage gives 607 - 100 = 507.
TEST_P(HealthBars, EmptyTowardTheirCaps)
{
    gInGamePhase = GetParam().phase;
    drawHealthBars(GetParam().playerDamage, GetParam().cpuDamage);
    expectCanvas(GetParam().blits);
}

// At 203 damage or more the bar is gone but both caps and the other side's bar are still drawn.
// The knock-out cases use practice, where the fight goes on.
INSTANTIATE_TEST_SUITE_P(
    Damage, HealthBars,
    ::testing::Values(
        BarCase{"undamaged", PHASE_STORY_FIGHT, 0, 0,
                {{BAR, {31, 43, 234, 53}}, {BAR, {404, 43, 607, 53}, true}, PLAYER_CAP, CPU_CAP}},
        BarCase{"one_pixel_left_and_half", PHASE_STORY_FIGHT, 202, 100,
                {{{264, 0, 265, 1}, {233, 43, 234, 53}}, {{162, 0, 265, 1}, {404, 43, 507, 53}, true}, PLAYER_CAP,
                 CPU_CAP}},
        BarCase{"player_ko_in_practice", PHASE_PRACTICE, 203, 40,
                {{{102, 0, 265, 1}, {404, 43, 567, 53}, true}, PLAYER_CAP, CPU_CAP}},
        BarCase{"cpu_ko_in_practice", PHASE_PRACTICE, 10, 240,
                {{{72, 0, 265, 1}, {41, 43, 234, 53}}, PLAYER_CAP, CPU_CAP}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Gauges --------------------------------------------------------------------------

TEST_F(Hud, PlayerGaugeFillsAndSqueezesTheStrip)
{
    // One call adds 0.33 and the drawn width drops the fraction: 30.33 is 30 pixels, from 51 to
    // 81. The end mark stays at 111, where a full gauge would reach.
    gPlayerGauge = 30.0;
    updatePlayerGauge();
    EXPECT_DOUBLE_EQ(gPlayerGauge, 30.33);
    expectCanvas({{GAUGE, {51, 450, 81, 460}}, {GAUGE_END, {111, 450, 112, 460}}});
}

TEST_F(Hud, PlayerGaugeStopsAtSixty)
{
    // 59.9 + 0.33 would be 60.23, so the value is held at exactly 60. The width of 60 also shows
    // that drawing uses the value after the step, as 59.9 would have given 59.
    gPlayerGauge = 59.9;
    updatePlayerGauge();
    EXPECT_EQ(gPlayerGauge, 60.0);
    expectCanvas({{GAUGE, {51, 450, 111, 460}}, {GAUGE_END, {111, 450, 112, 460}}});
}

TEST_F(Hud, EmptyPlayerGaugeShowsOnlyItsEndMark)
{
    // After the step the gauge holds 0.33, which is still less than one pixel, so no strip is
    // drawn.
    gPlayerGauge = 0.0;
    updatePlayerGauge();
    expectCanvas({{GAUGE_END, {111, 450, 112, 460}}});
}

TEST_F(Hud, WithItemAHeldThePlayerGaugeFillsUnseen)
{
    // Holding the item hides both the strip and the end mark but doesn't pause the filling.
    gItemAHeld = 1;
    gPlayerGauge = 10.0;
    updatePlayerGauge();
    EXPECT_DOUBLE_EQ(gPlayerGauge, 10.33);
    expectCanvas({});
}

struct CpuGaugeCase {
    double before, after;
    // The wanted value of gCpuGaugeFull, which is 1 only in the cases that reach 60.
    int full;
    int width;
};

void PrintTo(const CpuGaugeCase& c, std::ostream* os)
{
    *os << c.before;
}

class CpuGauge : public Hud, public ::testing::WithParamInterface<CpuGaugeCase> {};

// The opponent's gauge gains 0.165 a call, half the player's step, and grows leftward from x 598.
// 59.8 becomes 59.965 and is drawn 59 wide without counting as full; 59.9 passes 60, is held there
// and counts as full.
TEST_P(CpuGauge, FillsFromTheRightAndSaysWhenFull)
{
    gCpuGauge = GetParam().before;
    // Starts from the opposite of the wanted flag, so the update has to write both 0 and 1 and
    // can't pass by leaving it alone.
    gCpuGaugeFull = 1 - GetParam().full;
    updateCpuGauge();
    EXPECT_DOUBLE_EQ(gCpuGauge, GetParam().after);
    EXPECT_EQ(gCpuGaugeFull, GetParam().full);
    std::vector<Blit> blits;
    // No strip is expected for a width of zero. The end mark is at 598 - 60 = 538, so a full strip
    // reaches and is overdrawn by it.
    if (GetParam().width > 0) blits.push_back({GAUGE, {598 - GetParam().width, 450, 598, 460}});
    blits.push_back({GAUGE_END, {538, 450, 539, 460}});
    expectCanvas(blits);
}

INSTANTIATE_TEST_SUITE_P(Values, CpuGauge,
                         ::testing::Values(CpuGaugeCase{30.0, 30.165, 0, 30}, CpuGaugeCase{59.8, 59.965, 0, 59},
                                           CpuGaugeCase{59.9, 60.0, 1, 60}, CpuGaugeCase{60.0, 60.0, 1, 60},
                                           CpuGaugeCase{0.0, 0.165, 0, 0}));

// 60 / 0.165 is about 363.6, so 364 calls are needed. At two calls a frame that is the second call
// of frame 182.
TEST(CpuGaugeTiming, AnEmptyGaugeIsFullAgainAfter182Frames)
{
    gCpuGauge = 0.0;
    gCpuGaugeFull = 0;
    int frame = 0;
    // The limit makes a gauge that never fills end in a failed check instead of an endless loop.
    while (!gCpuGaugeFull && frame < 1000) {
        ++frame;
        updateCpuGauge();  // last in the HUD
        // Stops as soon as the flag is seen after the first call, so the frame number is right
        // whichever of the two calls fills the gauge.
        if (gCpuGaugeFull) break;
        updateCpuGauge();  // again from the battle update
    }
    EXPECT_EQ(frame, 182);
    EXPECT_GT(gCpuGauge, 59.0);
    updateCpuGauge();  // full after every run once it stands at 60
    EXPECT_EQ(gCpuGaugeFull, 1);
}

// ---- Held-item icon --------------------------------------------------------------------

struct IconCase {
    const char* name;
    int itemA, variant, itemB, bType;
    std::vector<Blit> blits;
};

void PrintTo(const IconCase& c, std::ostream* os)
{
    *os << c.name;
}

class HeldItemIcon : public Hud, public ::testing::WithParamInterface<IconCase> {};

// Variant 1 of item A has its own picture, while variants 0 and 2 share one. For item B, type 0
// draws nothing, type 1 has its own picture, and types 2 and 3 share another.
TEST_P(HeldItemIcon, ShowsInOneCell)
{
    gItemAHeld = uint8_t(GetParam().itemA);
    gSpecialVariant = GetParam().variant;
    gItemBHeld = uint8_t(GetParam().itemB);
    gItemBHeldType = GetParam().bType;
    drawHeldItemIcon();
    expectCanvas(GetParam().blits);
}

// With both items held, A is drawn first and B over it in the same cell, so A still shows through
// B's key pixels. The order of the two blits in the last case is therefore part of what is
// checked.
INSTANTIATE_TEST_SUITE_P(
    Items, HeldItemIcon,
    ::testing::Values(IconCase{"none", 0, 1, 0, 1, {}},
                      IconCase{"a_variant1", 1, 1, 0, 0, {{{220, 105, 243, 129}, ICON_CELL}}},
                      IconCase{"a_variant0", 1, 0, 0, 0, {{{151, 80, 174, 104}, ICON_CELL}}},
                      IconCase{"a_variant2", 1, 2, 0, 0, {{{151, 80, 174, 104}, ICON_CELL}}},
                      IconCase{"b_type0_empty", 0, 0, 1, 0, {}},
                      IconCase{"b_type1", 0, 0, 1, 1, {{{244, 113, 267, 137}, ICON_CELL}}},
                      IconCase{"b_type2", 0, 0, 1, 2, {{{175, 80, 198, 104}, ICON_CELL}}},
                      IconCase{"b_over_a", 1, 1, 1, 3,
                               {{{220, 105, 243, 129}, ICON_CELL}, {{175, 80, 198, 104}, ICON_CELL}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Name plates ------------------------------------------------------------------------

struct PlateCase {
    int opponent;
    std::vector<Blit> blits;
};

void PrintTo(const PlateCase& c, std::ostream* os)
{
    *os << c.opponent;
}

class NamePlates : public Hud, public ::testing::WithParamInterface<PlateCase> {};

// An opponent number without a plate, such as 5 here, leaves the right side empty and still draws
// the player's plate.
TEST_P(NamePlates, ShowThePlayerAndTheOpponent)
{
    drawNamePlates(GetParam().opponent);
    expectCanvas(GetParam().blits);
}

// The player's plate is stretched to 243 columns, one less than the opponent's 244, so the two
// can't share one destination width.
const Blit PLAYER_PLATE = {{0, 142, 122, 152}, {26, 63, 269, 83}};

INSTANTIATE_TEST_SUITE_P(Opponents, NamePlates,
                         ::testing::Values(PlateCase{0, {PLAYER_PLATE, {{0, 153, 122, 163}, {369, 63, 613, 83}}}},
                                           PlateCase{1, {PLAYER_PLATE, {{0, 164, 122, 174}, {369, 63, 613, 83}}}},
                                           PlateCase{2, {PLAYER_PLATE, {{123, 142, 245, 152}, {369, 63, 613, 83}}}},
                                           PlateCase{5, {PLAYER_PLATE}}),
                         [](const auto& info) { return std::to_string(info.param.opponent); });

// ---- The slide with the ground line --------------------------------------------------------

// Timer 57, opponent 2, damage 20 and 30, gauges 40 and 20, item B of type 1,
// score 1234: the whole HUD as the camera rises by `slide`.
struct SlideCase {
    int slide;
    std::vector<Blit> blits;
};

void PrintTo(const SlideCase& c, std::ostream* os)
{
    *os << c.slide;
}

class HudSlide : public Hud, public ::testing::WithParamInterface<SlideCase> {};

// The score is drawn by its own call because drawBattleHud doesn't include it. Both must follow
// the same slide, which is Grand_Line less GROUND_LINE.
TEST_P(HudSlide, TopMovesUpAndCutsBottomMovesDownAndGoes)
{
    Grand_Line = GROUND_LINE + GetParam().slide;
    gInGamePhase = PHASE_PRACTICE;
    gRoundTimer = 57;
    Cpu.cy_Nu = 2;
    gPlayerDamage = 20;
    gCpuDamage = 30;
    // Both gauges take one step before they are drawn, but 40.33 and 20.165 still give widths of
    // 40 and 20.
    gPlayerGauge = 40.0;
    gCpuGauge = 20.0;
    gItemBHeld = 1;
    gItemBHeldType = 1;
    gScore = 1234;
    drawBattleHud();
    drawScore();
    expectCanvas(GetParam().blits);
}

// The wanted icon, gauges and score, moved down by s. It fits only the values set in the slide
// test and is used only up to a slide of 5, after which this row is no longer drawn.
std::vector<Blit> bottomRow(int s)
{
    std::vector<Blit> row = {{{244, 113, 267, 137}, {150, 447 + s, 173, 471 + s}},
                             {GAUGE, {51, 450 + s, 91, 460 + s}},
                             {GAUGE_END, {111, 450 + s, 112, 460 + s}},
                             {GAUGE, {578, 450 + s, 598, 460 + s}},
                             {GAUGE_END, {538, 450 + s, 539, 460 + s}},
                             {BLANK, {183, 450 + s, 225, 470 + s}}};
    // For a score of 1234 the cells after the blank are 0 1 2 3 4, which happens to be k - 1 for
    // each k.
    for (int k = 1; k < SCORE_CELL_COUNT; ++k)
        row.push_back({digit(k - 1), {183 + 46 * k, 450 + s, 225 + 46 * k, 470 + s}});
    return row;
}

// Takes the first list by value so that it can be extended and returned without changing the
// caller's.
std::vector<Blit> joined(std::vector<Blit> a, const std::vector<Blit>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Up to a slide of 5 the top parts just move up. Beyond that each further pixel also drops one
// source row from the top, with the destination height unchanged: at 6 the digits start at row
// 106. The plates and caps have 10 rows, so they vanish at 15; the digits have 36, so they keep
// one row at 40 and vanish at 41. From a slide of 12 on, the digits' destination is cut at the
// screen's top edge: at 14 it runs from 0 to 69.
INSTANTIATE_TEST_SUITE_P(
    Heights, HudSlide,
    ::testing::Values(
        SlideCase{0, joined({{digit(5), {275, 11, 317, 83}},
                             {digit(7), {321, 11, 363, 83}},
                             PLAYER_PLATE,
                             {{123, 142, 245, 152}, {369, 63, 613, 83}},
                             {{82, 0, 265, 1}, {51, 43, 234, 53}},
                             {{92, 0, 265, 1}, {404, 43, 577, 53}, true},
                             PLAYER_CAP,
                             CPU_CAP},
                            bottomRow(0))},
        SlideCase{3, joined({{digit(5), {275, 8, 317, 80}},
                             {digit(7), {321, 8, 363, 80}},
                             {{0, 142, 122, 152}, {26, 60, 269, 80}},
                             {{123, 142, 245, 152}, {369, 60, 613, 80}},
                             {{82, 0, 265, 1}, {51, 40, 234, 50}},
                             {{92, 0, 265, 1}, {404, 40, 577, 50}, true},
                             {CAP, {234, 40, 263, 50}},
                             {CAP, {375, 40, 404, 50}}},
                            bottomRow(3))},
        // Past 5 the bars and the whole bottom row are gone, the rest lose rows.
        SlideCase{6, {{{110, 106, 131, 141}, {275, 5, 317, 77}},
                      {{154, 106, 175, 141}, {321, 5, 363, 77}},
                      {{0, 143, 122, 152}, {26, 57, 269, 77}},
                      {{123, 143, 245, 152}, {369, 57, 613, 77}},
                      {{62, 3, 91, 12}, {234, 37, 263, 47}},
                      {{62, 3, 91, 12}, {375, 37, 404, 47}}}},
        SlideCase{14, {{{110, 114, 131, 141}, {275, 0, 317, 69}},
                       {{154, 114, 175, 141}, {321, 0, 363, 69}},
                       {{0, 151, 122, 152}, {26, 49, 269, 69}},
                       {{123, 151, 245, 152}, {369, 49, 613, 69}},
                       {{62, 11, 91, 12}, {234, 29, 263, 39}},
                       {{62, 11, 91, 12}, {375, 29, 404, 39}}}},
        SlideCase{15, {{{110, 115, 131, 141}, {275, 0, 317, 68}}, {{154, 115, 175, 141}, {321, 0, 363, 68}}}},
        SlideCase{40, {{{110, 140, 131, 141}, {275, 0, 317, 43}}, {{154, 140, 175, 141}, {321, 0, 363, 43}}}},
        SlideCase{41, {}}),
    [](const auto& info) { return std::to_string(info.param.slide); });

// ---- Round timer ---------------------------------------------------------------------------

TEST(RoundTimer, TicksEvery61FramesAndTimesOutOnTheTickAfterZero)
{
    // The reset supplies the full clock and equal damage that the counts and the result below
    // depend on.
    resetBattle(Pyer, Cpu);
    gInGamePhase = PHASE_STORY_FIGHT;
    gGameMode = MODE_IN_GAME;
    Cpu.cy_Nu = 1;
    gTimerRunning = 1;
    int calls = 0;
    // The call limit here and in the next loop turns a clock that doesn't move into a failed
    // check.
    while (gRoundTimer == ROUND_TIME && calls < 100) {
        updateRoundTimer();
        ++calls;
    }
    EXPECT_EQ(calls, 61);
    EXPECT_EQ(gRoundTimer, 89);
    while (gInGamePhase == PHASE_STORY_FIGHT && calls < 10000) {
        updateRoundTimer();
        ++calls;
    }
    // 90 ticks bring the clock to 0, and the fight ends only on the next one, so zero stays
    // visible for a full tick: 91 * 61 = 5551 calls.
    EXPECT_EQ(calls, 91 * 61);
    EXPECT_EQ(gStoryStep, 6);  // no damage on either side: the player wins
    EXPECT_EQ(gRoundTimer, ROUND_TIME);
}

TEST(RoundTimer, StandsWhileStopped)
{
    gTimerRunning = 0;
    // A count that is neither zero nor due for a tick, so both counting on and being reset would
    // show.
    gTimerFrames = 12;
    for (int i = 0; i < 200; ++i) updateRoundTimer();
    EXPECT_EQ(gTimerFrames, 12);
    EXPECT_EQ(gRoundTimer, ROUND_TIME);
}

// ---- Round end by phase, opponent and result ---------------------------------------------------

enum Trigger { TIME_OUT, PLAYER_KO, CPU_KO, DOUBLE_KO };

// One way to end a round and the flow values it must leave behind. The damage fields are read only
// for a time-out; the knock-outs set their own.
struct RoundEndCase {
    const char* name;
    int phase, opponent;
    Trigger trigger;
    int playerDamage, cpuDamage;  // for a time-out
    int wantStep, wantAssetSet;   // -1: practice, the round starts again
};

void PrintTo(const RoundEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class RoundEnd : public ::testing::TestWithParam<RoundEndCase> {};

// A time-out goes through updateRoundTimer and a knock-out through drawHealthBars, and both must
// end the round in the same way. The checks after the switch therefore don't look at the trigger.
TEST_P(RoundEnd, WritesTheFlowOrRestartsPractice)
{
    const RoundEndCase& c = GetParam();
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = c.phase;
    Cpu.cy_Nu = c.opponent;
    // These starting values all differ from what a bout reset writes, for example 222 against 70
    // for the player's position and 12 against 60 for the gauge. That way a missing reset in a
    // story and an unwanted one in practice are both noticed.
    gStoryStep = 5;
    gAssetSet = 2;
    gStage = 2;
    gReloadAssets = 0;
    Pyer.cy_X = 222.0;
    gScrollX = 50;
    gCloudLargeX = 100.0;
    gPlayerGauge = 12.0;
    gTimerFrames = 7;
    gRoundTimer = 33;
    switch (c.trigger) {
    case TIME_OUT:
        gPlayerDamage = c.playerDamage;
        gCpuDamage = c.cpuDamage;
        gRoundTimer = 0;
        // With the frame counter already at its limit and the clock at 0, the single call below is
        // the tick that ends the round.
        gTimerFrames = TIMER_TICK_FRAMES;
        gTimerRunning = 1;
        updateRoundTimer();
        break;
    // 203 is the smallest damage that empties a bar, so this checks the exact limit.
    case PLAYER_KO: gPlayerDamage = 203; gCpuDamage = 50; drawHealthBars(gPlayerDamage, gCpuDamage); break;
    case CPU_KO: gPlayerDamage = 50; gCpuDamage = 203; drawHealthBars(gPlayerDamage, gCpuDamage); break;
    // Both are past the limit by different amounts. The player's own knock-out decides, so this
    // counts as a loss although the opponent took more damage.
    case DOUBLE_KO: gPlayerDamage = 230; gCpuDamage = 260; drawHealthBars(gPlayerDamage, gCpuDamage); break;
    }

    EXPECT_EQ(gTimerFrames, 0);
    EXPECT_EQ(gRoundTimer, ROUND_TIME);
    EXPECT_EQ(gPlayerDamage, 0);
    EXPECT_EQ(gCpuDamage, 0);
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    // Practice clears only the clock and the damage. Position, opponent, scroll and gauge carry
    // on, so the fight isn't interrupted.
    if (c.wantStep < 0) {
        // The fight goes on without a bout reset.
        EXPECT_EQ(gInGamePhase, PHASE_PRACTICE);
        EXPECT_EQ(gReloadAssets, 0);
        EXPECT_EQ(gStoryStep, 5);
        EXPECT_EQ(gAssetSet, 2);
        EXPECT_EQ(gStage, 2);
        EXPECT_EQ(Pyer.cy_X, 222.0);
        EXPECT_EQ(Cpu.cy_Nu, c.opponent);
        EXPECT_EQ(gScrollX, 50);
        EXPECT_EQ(gPlayerGauge, 12.0);
    } else {
        EXPECT_EQ(gInGamePhase, PHASE_SCENE);
        EXPECT_EQ(gStoryStep, c.wantStep);
        EXPECT_EQ(gAssetSet, c.wantAssetSet);
        EXPECT_EQ(gStage, STAGE_KEEP);
        EXPECT_EQ(gReloadAssets, 1);
        // The bout was reset.
        EXPECT_EQ(Pyer.cy_X, 70.0);
        // The reset clears the opponent number, yet the wanted step depends on it, so the step has
        // to be chosen from the number before the reset.
        EXPECT_EQ(Cpu.cy_Nu, 0);
        EXPECT_EQ(gScrollX, 160);
        EXPECT_EQ(gCloudLargeX, 550.0);
        EXPECT_EQ(gPlayerGauge, 60.0);
    }
}

// A loss is always one step after the win: 2 and 3, 6 and 7, 9 and 10 for opponents 0, 1 and 2.
// The second story differs only for opponent 0, where both results use asset set 31. On a time-out
// the player loses only with strictly more damage, so 40 to 40 wins and 41 to 40 loses.
INSTANTIATE_TEST_SUITE_P(
    Phases, RoundEnd,
    ::testing::Values(
        RoundEndCase{"story_opp0_win", PHASE_STORY_FIGHT, 0, CPU_KO, 0, 0, 2, 12},
        RoundEndCase{"story_opp0_loss", PHASE_STORY_FIGHT, 0, PLAYER_KO, 0, 0, 3, 15},
        RoundEndCase{"story_opp1_time_out_equal_damage_wins", PHASE_STORY_FIGHT, 1, TIME_OUT, 40, 40, 6, 17},
        RoundEndCase{"story_opp1_time_out_more_damage_loses", PHASE_STORY_FIGHT, 1, TIME_OUT, 41, 40, 7, 18},
        RoundEndCase{"story_opp1_ko", PHASE_STORY_FIGHT, 1, CPU_KO, 0, 0, 6, 17},
        RoundEndCase{"story_opp1_double_ko_loses", PHASE_STORY_FIGHT, 1, DOUBLE_KO, 0, 0, 7, 18},
        RoundEndCase{"story_opp2_time_out_win", PHASE_STORY_FIGHT, 2, TIME_OUT, 0, 5, 9, 20},
        RoundEndCase{"story_opp2_loss", PHASE_STORY_FIGHT, 2, PLAYER_KO, 0, 0, 10, 21},
        RoundEndCase{"second_opp0_win", PHASE_SECOND_STORY_FIGHT, 0, CPU_KO, 0, 0, 2, 31},
        RoundEndCase{"second_opp0_loss", PHASE_SECOND_STORY_FIGHT, 0, PLAYER_KO, 0, 0, 3, 31},
        RoundEndCase{"second_opp0_time_out_loss", PHASE_SECOND_STORY_FIGHT, 0, TIME_OUT, 100, 99, 3, 31},
        RoundEndCase{"second_opp1_win", PHASE_SECOND_STORY_FIGHT, 1, CPU_KO, 0, 0, 6, 17},
        RoundEndCase{"second_opp2_loss", PHASE_SECOND_STORY_FIGHT, 2, TIME_OUT, 9, 8, 10, 21},
        RoundEndCase{"practice_time_out", PHASE_PRACTICE, 0, TIME_OUT, 100, 20, -1, -1},
        RoundEndCase{"practice_player_ko", PHASE_PRACTICE, 1, PLAYER_KO, 0, 0, -1, -1},
        RoundEndCase{"practice_cpu_ko", PHASE_PRACTICE, 2, CPU_KO, 0, 0, -1, -1},
        RoundEndCase{"practice_double_ko", PHASE_PRACTICE, 0, DOUBLE_KO, 0, 0, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundEndOrder, TheLastTickIsHandledBeforeAKo)
{
    // Both would be knocked out; the time-out comes first and its reset
    // clears the damage, so the lesser damage decides: a win.
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_STORY_FIGHT;
    Cpu.cy_Nu = 1;
    gPlayerDamage = 250;
    gCpuDamage = 260;
    gRoundTimer = 0;
    gTimerFrames = TIMER_TICK_FRAMES;
    gTimerRunning = 1;
    // Runs the timer and the bars in one call. Were the bars first, the double knock-out would
    // count as a loss and give step 7 instead of 6.
    drawBattleHud();
    EXPECT_EQ(gStoryStep, 6);
    EXPECT_EQ(gAssetSet, 17);
    EXPECT_EQ(gPlayerDamage, 0);
}

// Opponent 3 has no entry for what follows the fight, so a knock-out must leave the phase and step
// alone and ask for no load.
TEST(RoundEndOrder, AnOpponentOutsideTheTableEndsNothing)
{
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_STORY_FIGHT;
    Cpu.cy_Nu = 3;
    gStoryStep = 5;
    drawHealthBars(203, 0);
    EXPECT_EQ(gInGamePhase, PHASE_STORY_FIGHT);
    EXPECT_EQ(gStoryStep, 5);
    EXPECT_EQ(gReloadAssets, 0);
}

// ---- Best score ----------------------------------------------------------------------------------

struct BestCase {
    const char* name;
    int best, score, phase;
    // The best score after one call; it equals `best` where the score must not be taken.
    int want;
};

void PrintTo(const BestCase& c, std::ostream* os)
{
    *os << c.name;
}

class BestScore : public ::testing::TestWithParam<BestCase> {};

// The best score is kept up to date by drawHealthBars, even with no damage. A best score of 0
// stays 0 whatever the score, and practice leaves it alone.
TEST_P(BestScore, TakesAHigherScoreOutsidePractice)
{
    gBestScore = GetParam().best;
    gScore = GetParam().score;
    gInGamePhase = GetParam().phase;
    drawHealthBars(0, 0);  // every frame
    EXPECT_EQ(gBestScore, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Values, BestScore,
                         ::testing::Values(BestCase{"higher", 50000, 60000, PHASE_STORY_FIGHT, 60000},
                                           BestCase{"lower", 50000, 40000, PHASE_STORY_FIGHT, 50000},
                                           BestCase{"second_story", 70000, 80000, PHASE_SECOND_STORY_FIGHT, 80000},
                                           BestCase{"no_game_started", 0, 60000, PHASE_STORY_FIGHT, 0},
                                           BestCase{"practice", 50000, 60000, PHASE_PRACTICE, 50000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BestScore, AKoTakesTheScoreBeforeTheBoutReset)
{
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_STORY_FIGHT;
    Cpu.cy_Nu = 2;
    gBestScore = 50000;
    gScore = 73000;
    // The bout ends inside this call, so the score has to be compared before the reset runs.
    // Opponent 2 beaten also gives step 9.
    drawHealthBars(0, 203);
    EXPECT_EQ(gBestScore, 73000);
    EXPECT_EQ(gStoryStep, 9);
}

// ---- In the running game ----------------------------------------------------------------------------

TEST(HudInGame, PracticeKoStartsTheRoundAgainInTheSameFight)
{
    ASSERT_TRUE(harnessBoot());
    // The first argument is the opponent and the second the stage, which is why stage 1 is
    // expected to remain after the knock-out.
    ASSERT_TRUE(harnessEnterFight(0, 1, PHASE_PRACTICE));
    ASSERT_TRUE(harnessFrames(5));
    // Past the limit of 203, so the next frame's bars end the round. The player's damage is set as
    // well to see that both sides are cleared, not just the one knocked out.
    gCpuDamage = 210;
    gPlayerDamage = 50;
    gRoundTimer = 40;
    gBestScore = 50000;
    gScore = 90000;
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    EXPECT_EQ(gInGamePhase, PHASE_PRACTICE);
    EXPECT_EQ(gCpuDamage, 0);
    EXPECT_EQ(gPlayerDamage, 0);
    EXPECT_EQ(gRoundTimer, ROUND_TIME);
    EXPECT_EQ(gStage, 1);
    EXPECT_EQ(gAssetSet, 1);
    EXPECT_EQ(gBestScore, 50000);  // practice never changes it
    // Further frames show that the restart holds and no change of phase was merely delayed.
    ASSERT_TRUE(harnessFrames(3));
    EXPECT_EQ(gInGamePhase, PHASE_PRACTICE);
}

TEST(HudInGame, PracticeTimeOutOnlyResetsTheClock)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(2, 3, PHASE_PRACTICE));
    ASSERT_TRUE(harnessFrame());
    gRoundTimer = 0;
    // Makes the coming frame the tick on which a clock at 0 times out.
    gTimerFrames = TIMER_TICK_FRAMES;
    gPlayerDamage = 30;
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gInGamePhase, PHASE_PRACTICE);
    EXPECT_EQ(gRoundTimer, ROUND_TIME);
    // Not checked for exactly 0, because the counter may have run once more since it was reset.
    EXPECT_LE(gTimerFrames, 1);
    EXPECT_EQ(gPlayerDamage, 0);
}

TEST(HudInGame, StoryKoLeadsToTheSceneAfterTheFight)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(1, 2, PHASE_STORY_FIGHT));
    ASSERT_TRUE(harnessFrame());
    gPlayerDamage = 203;
    // harnessFrame would also serve the load and clear the request, so runFrame is used to see
    // gReloadAssets while it is still 1.
    runFrame();  // the load it asks for runs between frames
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    EXPECT_EQ(gStoryStep, 7);
    EXPECT_EQ(gAssetSet, 18);
    EXPECT_EQ(gStage, STAGE_KEEP);
    EXPECT_EQ(gReloadAssets, 1);
    // Loads what the new asset set needs before the scene's first frame is run.
    ASSERT_TRUE(serveReloadRequest());
    EXPECT_EQ(gReloadAssets, 0);
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gGameMode, MODE_IN_GAME);
    EXPECT_EQ(gStoryStep, 7);
}

TEST(HudInGame, SecondStoryTimeOutLeadsToItsClosingScene)
{
    ASSERT_TRUE(harnessBoot());
    // Set after the boot and before the fight is entered, so the fight belongs to the second
    // story.
    gSceneKind = SCENE_SECOND_STORY;
    ASSERT_TRUE(harnessEnterFight(0, 4, PHASE_SECOND_STORY_FIGHT));
    ASSERT_TRUE(harnessFrame());
    // Equal damage counts as a win on a time-out, hence step 2 rather than 3.
    gPlayerDamage = gCpuDamage = 77;
    gRoundTimer = 0;
    gTimerFrames = TIMER_TICK_FRAMES;
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gInGamePhase, PHASE_SCENE);
    EXPECT_EQ(gStoryStep, 2);
    EXPECT_EQ(gAssetSet, 31);
    EXPECT_EQ(gReloadAssets, 0);  // served
}

TEST(HudInGame, TimerAndPlatesShowFromTheLoadedSheet)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(1, 2, PHASE_PRACTICE));
    ASSERT_TRUE(harnessFrame());
    // Wherever the sheet is not the key, its pixel shows on the canvas.
    const HostPicture* sheet = gSurface[HUD_SLOT];
    ASSERT_NE(sheet, nullptr);
    // A fresh round shows 90, and one frame is too short for a tick. The last plate is that of
    // opponent 1, and the positions are those of a camera on the ground.
    std::vector<Blit> shown = {{digit(9), {275, 11, 317, 83}}, {digit(0), {321, 11, 363, 83}},
                               PLAYER_PLATE, {{0, 164, 122, 174}, {369, 63, 613, 83}}};
    int checked = 0, wrong = 0;
    for (const Blit& b : shown) {
        int srcW = b.src.right - b.src.left, srcH = b.src.bottom - b.src.top;
        int dstW = b.dst.right - b.dst.left, dstH = b.dst.bottom - b.dst.top;
        for (int j = 0; j < dstH; ++j)
            for (int k = 0; k < dstW; ++k) {
                // The same nearest-neighbour choice as in composite, but key pixels are skipped
                // because the stage behind them shows through and isn't known here.
                uint16_t pixel = hostGetPixel(sheet, b.src.left + k * srcW / dstW, b.src.top + j * srcH / dstH);
                if (pixel == hostColorKey(sheet)) continue;
                ++checked;
                if (hostGetPixel(gCanvasSurface, b.dst.left + k, b.dst.top + j) != pixel) ++wrong;
            }
    }
    // Guards against a sheet that is all key in these places, which would leave nothing to compare
    // and let the next check pass for no reason.
    EXPECT_GT(checked, 0);
    EXPECT_EQ(wrong, 0);
}

}  // namespace
