// CPU character 1's projectile: its frame table, the throw, the start and
// flight steps with their 133 frames, its two boxes, its drawing behind and
// in front of the fighters, its place on the stage while the camera and the
// thrower move, and its hits on the player.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_boxes.h"
#include "battle/hit_reactions.h"
#include "battle/jump.h"
#include "battle/projectile.h"
#include "battle/scroll.h"
#include "host/host.h"
#include "platform/display.h"
#include "sprites/cpu0_sprites.h"
#include "sprites/cpu1_sprites.h"
#include "sprites/player_sprites.h"
#include "support/harness.h"

namespace {

constexpr uint16_t KEY = 0x07E0;
constexpr uint16_t BACKGROUND = 0x1111;

const int kHolds[PROJECTILE_ROW_COUNT] = {9, 8, 7, 9, 11, 8, 6, 9, 9, 8, 7, 9, 11, 8, 6, 9};
const int kCels[PROJECTILE_ROW_COUNT] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5, 2, 3, 4, 5, 2, 3};

bool sameBox(const HitBox& a, const HitBox& b)
{
    return a.dx == b.dx && a.width == b.width && a.dy == b.dy && a.height == b.height;
}

void expectSlotHolds(const EffectBoxSlot& slot, const BoxRow& row, const char* what)
{
    EXPECT_EQ(slot.flags, row.flags) << what;
    EXPECT_EQ(slot.attack, row.attack) << what;
    EXPECT_TRUE(sameBox(slot.attackBox, row.attackBox)) << what;
    EXPECT_TRUE(sameBox(slot.bodyBox, row.bodyBox)) << what;
}

void expectBurstBoxes()
{
    expectSlotHolds(gProjectile.slot[0], gCpu1ExtraBoxRows[CPU1_PROJECTILE_BOX_ROW_1], "box 1");
    expectSlotHolds(gProjectile.slot[1], gCpu1ExtraBoxRows[CPU1_PROJECTILE_BOX_ROW_2], "box 2");
    EXPECT_EQ(gProjectile.slot[2].flags, 0);
    EXPECT_EQ(gProjectile.slot[2].attack, nullptr);
}

// ---- The frame table -----------------------------------------------------------------

TEST(ProjectileRows, SixteenRowsOfLayerTwentyFourHoldingOneHundredThirtyFourFrames)
{
    int sum = 0;
    for (int r = 0; r < PROJECTILE_ROW_COUNT; ++r) {
        const FrameRow& row = gProjectileRows[r];
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(row.hold, kHolds[r]);
        EXPECT_EQ(row.cel, kCels[r]);
        EXPECT_EQ(row.layer, 24);
        EXPECT_EQ(row.attackKind, ATTACK_NORMAL);
        EXPECT_EQ(row.endCode, r == PROJECTILE_ROW_COUNT - 1 ? END_MOVE : END_NEXT);
        sum += row.hold;
    }
    EXPECT_EQ(sum, 134);
}

// ---- The throw ---------------------------------------------------------------------------

struct ThrowCase {
    const char* name;
    double cpuX;
    int facing, groundLine;
    int wantX;
};

class ProjectileThrow : public ::testing::TestWithParam<ThrowCase> {};
void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

TEST_P(ProjectileThrow, AnchorsTheBurstAtTheThrowerAndLoadsRowZero)
{
    const ThrowCase& c = GetParam();
    resetBattle(Pyer, Cpu);
    gCpuCharacter = 1;
    Cpu.cy_X = c.cpuX;
    Cpu.lr_Nu = c.facing;
    Grand_Line = c.groundLine;
    gProjectile = EffectView{};
    launchProjectile();

    EXPECT_EQ(gProjectileActive, 1);
    EXPECT_EQ(gCpuEffectActive, 1);
    EXPECT_EQ(gCpuEffect.active, 1);
    EXPECT_EQ(gCpuEffect.owner, &gCpuEffectOwner);
    EXPECT_EQ(gCpuEffectOwner.moveLocked, 1);  // a fresh start waits for the start step
    EXPECT_EQ(gCpuEffectOwner.move, EFFECT_KIND_PROJECTILE);
    EXPECT_EQ(gCpuEffectKind, EFFECT_KIND_PROJECTILE);
    EXPECT_EQ(gProjectileX, c.cpuX);
    EXPECT_EQ(gProjectile.x, c.wantX);
    EXPECT_EQ(gProjectile.y, c.groundLine);
    EXPECT_EQ(gProjectile.facing, c.facing);
    EXPECT_EQ(gProjectileFrame, 0);
    EXPECT_EQ(gProjectileHold, 9);
    EXPECT_EQ(gProjectileRow.hold, 9);
    EXPECT_EQ(gProjectile.cel, 0);
    expectBurstBoxes();
}

INSTANTIATE_TEST_SUITE_P(
    Throws, ProjectileThrow,
    ::testing::Values(ThrowCase{"facing_minus_x", 600.0, 1, GROUND_LINE, 600},
                      ThrowCase{"truncated_toward_zero", 480.75, 1, GROUND_LINE, 480},
                      ThrowCase{"negative_truncated_toward_zero", -10.75, 0, GROUND_LINE, -10},
                      ThrowCase{"from_a_raised_camera", 300.5, 0, 515, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The flight ------------------------------------------------------------------------

// The frame of the throw loads row 0 (hold 9), the start step restarts it
// and the first step already counts it down: row 0 shows 8 frames, every
// later row its hold, 133 frames in all; the 134th step ends the burst.
TEST(ProjectileFlight, ShowsEveryRowForItsHoldAndEndsAfterOneHundredThirtyThreeFrames)
{
    resetBattle(Pyer, Cpu);
    gCpuCharacter = 1;
    Cpu.cy_X = 600.0;
    Cpu.lr_Nu = 1;
    launchProjectile();
    startCpuEffect(gCpuEffect);
    EXPECT_EQ(gCpuEffectOwner.moveLocked, 0);
    EXPECT_EQ(gProjectileHold, 9);

    std::vector<int> want;
    for (int r = 0; r < PROJECTILE_ROW_COUNT; ++r)
        for (int k = 0; k < (r == 0 ? kHolds[r] - 1 : kHolds[r]); ++k) want.push_back(kCels[r]);
    ASSERT_EQ(want.size(), 133u);

    std::vector<int> shown;
    for (int frame = 1; frame <= 200 && gCpuEffectActive; ++frame) {
        ASSERT_EQ(gCpuEffectOwner.moveLocked, 0);
        stepCpuEffect(gCpuEffect);
        if (!gCpuEffectActive) break;
        shown.push_back(gProjectile.cel);
        EXPECT_EQ(gCpuEffectOwner.move, EFFECT_KIND_PROJECTILE) << "frame " << frame;
        EXPECT_EQ(gProjectile.x, 600) << "frame " << frame;
        EXPECT_EQ(gProjectile.y, GROUND_LINE) << "frame " << frame;
    }
    EXPECT_EQ(shown, want);
    EXPECT_EQ(gProjectileActive, 0);
    EXPECT_EQ(gCpuEffectActive, 0);
    EXPECT_EQ(gCpuEffectKind, 0);
    EXPECT_EQ(gProjectileHold, 0);
    EXPECT_EQ(gProjectileFrame, 0);
    expectBurstBoxes();  // the last boxes stay; nothing tests them once it is gone
}

// A start step while the effect is not active restarts the animation
// without unlocking its owner.
TEST(ProjectileFlight, StartStepUnlocksOnlyAnActiveEffect)
{
    resetBattle(Pyer, Cpu);
    gCpuCharacter = 1;
    launchProjectile();
    for (int i = 0; i < 30; ++i) stepCpuEffect(gCpuEffect);
    ASSERT_GT(gProjectileFrame, 0);
    gCpuEffectOwner.moveLocked = 1;
    gCpuEffectActive = 0;
    startCpuEffect(gCpuEffect);
    EXPECT_EQ(gCpuEffectOwner.moveLocked, 1);
    EXPECT_EQ(gProjectileFrame, 0);
    EXPECT_EQ(gProjectileHold, 9);
    EXPECT_EQ(gProjectile.cel, 0);
}

// Every kind but the projectile, and characters 0 and 2, leave the
// projectile's row and boxes alone.
TEST(ProjectileFlight, OtherKindsAndCharactersShowOnlyThePlaceholder)
{
    resetBattle(Pyer, Cpu);
    gCpuCharacter = 1;
    launchProjectile();
    FrameRow before = gProjectileRow;
    const struct {
        int character, kind;
    } others[] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}, {1, 9}, {0, 5}, {2, 9}, {3, 1}, {1, -1}, {1, 10}, {1, INT_MAX}};
    for (const auto& o : others) {
        selectCpuEffectRow(o.character, o.kind, 3);
        EXPECT_EQ(gProjectileRow.cel, before.cel) << o.character << " / " << o.kind;
        EXPECT_EQ(gProjectileRow.hold, before.hold) << o.character << " / " << o.kind;
        if (o.kind >= 0 && o.kind < EFFECT_KIND_COUNT && o.character >= 0 && o.character <= 2) {
            EXPECT_EQ(gCpuEffectKindRow[o.kind], &gEffectPlaceholderRow);
        }
        setCpuEffectBoxes(o.character, o.kind);
        expectBurstBoxes();
    }
    EXPECT_EQ(gEffectPlaceholderRow.layer, 19);
    EXPECT_EQ(gEffectPlaceholderRow.hold, 5);
    EXPECT_EQ(gEffectPlaceholderRow.endCode, END_LOOP);
    // A frame outside the table takes row 0.
    for (int frame : {-1, 16, INT_MAX, INT_MIN}) {
        selectCpu1EffectRow(EFFECT_KIND_PROJECTILE, 5);
        selectCpu1EffectRow(EFFECT_KIND_PROJECTILE, frame);
        EXPECT_EQ(gProjectileRow.hold, 9) << frame;
    }
}

// No row index keeps the burst flying: an index past the table ends it at
// its next row change, also when the steps were a character's without the
// burst's rows (the index climbs, but the row stays the one last shown).
TEST(ProjectileFlight, AnIndexPastTheTableEndsTheBurst)
{
    const struct {
        const char* what;
        int character;
        int frame;  // -1: as the start step left it
        int maxSteps;
    } cases[] = {
        {"just past the last row", 1, PROJECTILE_ROW_COUNT, 1},
        {"far past the table", 1, 1000, 1},
        {"character 0 steps it", 0, -1, PROJECTILE_ROW_COUNT * 11},
        {"character 2 steps it", 2, -1, PROJECTILE_ROW_COUNT * 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetBattle(Pyer, Cpu);
        gCpuCharacter = 1;
        launchProjectile();
        startCpuEffect(gCpuEffect);
        gCpuCharacter = c.character;
        if (c.frame >= 0) {
            gProjectileFrame = c.frame;
            gProjectileHold = 1;
        }
        int steps = 0;
        while (gCpuEffectActive && steps < 1000) {
            stepCpuEffect(gCpuEffect);
            ++steps;
        }
        EXPECT_LE(steps, c.maxSteps);
        EXPECT_EQ(gProjectileActive, 0);
        EXPECT_EQ(gCpuEffectKind, 0);
        EXPECT_EQ(gProjectileFrame, 0);
    }
}

TEST(ProjectileThrowRobustness, AThrowerOffEveryScaleStillAnchorsInRange)
{
    for (double x : {1e300, -1e300, std::nan(""), 2147483648.0, -2147483649.0}) {
        resetBattle(Pyer, Cpu);
        gCpuCharacter = 1;
        Cpu.cy_X = x;
        launchProjectile();
        EXPECT_EQ(gProjectileActive, 1);
        EXPECT_TRUE(gProjectile.x == 0 || gProjectile.x == INT32_MAX || gProjectile.x == INT32_MIN) << x;
    }
}

// ---- Drawing ---------------------------------------------------------------------------

uint16_t sheetPixel(int slot, int x, int y)
{
    if ((x + 2 * y) % 11 == 0) return KEY;
    uint16_t value = uint16_t(x * 31 + y * 1021 + slot * 7919 + 1);
    return value == KEY || value == BACKGROUND ? uint16_t(value + 1) : value;
}

using Canvas = std::vector<uint16_t>;

Canvas blankCanvas()
{
    return Canvas(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT, BACKGROUND);
}

// A piece that the screen does not cut: box pixel k of n takes source k*m/n,
// counted from the right when mirrored.
void referencePiece(Canvas& canvas, const SpritePiece& p, int x, int y, int facing)
{
    int left = facing == 0 ? x + p.offsetX : x - p.offsetX - p.width;
    int top = y + p.offsetY;
    int srcW = p.srcRight - p.srcLeft, srcH = p.srcBottom - p.srcTop;
    for (int j = 0; j < p.height; ++j)
        for (int k = 0; k < p.width; ++k) {
            int X = left + k, Y = top + j;
            if (X < 0 || Y < 0 || X >= SCREEN_WIDTH || Y >= SCREEN_HEIGHT) continue;
            int sx = k * srcW / p.width;
            if (facing != 0) sx = srcW - 1 - sx;
            uint16_t v = sheetPixel(CPU_FIRST_SLOT + p.sheet, p.srcLeft + sx, p.srcTop + j * srcH / p.height);
            if (v != KEY) canvas[size_t(Y) * SCREEN_WIDTH + size_t(X)] = v;
        }
}

class ProjectileDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        gCanvasSurface = hostCreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT);
        ASSERT_NE(gCanvasSurface, nullptr);
        clear();
        gView = BattleView{};
        gProjectile = EffectView{};
        Grand_Line = GROUND_LINE;
        for (int slot = CPU_FIRST_SLOT; slot < CPU_FIRST_SLOT + CPU1_SHEET_COUNT; ++slot) {
            gSurface[slot] = hostCreatePicture(640, 480);
            hostSetColorKey(gSurface[slot], KEY);
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) hostSetPixel(gSurface[slot], x, y, sheetPixel(slot, x, y));
        }
    }

    void TearDown() override
    {
        hostReleasePicture(gCanvasSurface);
        gCanvasSurface = nullptr;
        for (HostPicture*& slot : gSurface) {
            hostReleasePicture(slot);
            slot = nullptr;
        }
    }

    static void clear()
    {
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x) hostSetPixel(gCanvasSurface, x, y, BACKGROUND);
    }

    static Canvas read()
    {
        Canvas canvas(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT);
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                canvas[size_t(y) * SCREEN_WIDTH + size_t(x)] = hostGetPixel(gCanvasSurface, x, y);
        return canvas;
    }
};

void expectCanvas(const Canvas& got, const Canvas& want)
{
    int wrong = 0, firstX = -1, firstY = -1;
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i] == want[i]) continue;
        if (wrong++ == 0) firstX = int(i % SCREEN_WIDTH), firstY = int(i / SCREEN_WIDTH);
    }
    EXPECT_EQ(wrong, 0) << "first wrong pixel at (" << firstX << ", " << firstY << ")";
}

// Each of the six cels, front and back, 220 to 452 px ahead of the anchor
// (mirrored about it facing -X) and from 66 above the ground line to 16
// below it.
TEST_F(ProjectileDrawing, EveryCelDrawsItsPicturesAheadOfTheAnchor)
{
    const struct {
        int x, facing;
    } anchors[] = {{100, 0}, {560, 1}};
    for (int front = 0; front < 2; ++front)
        for (const auto& a : anchors)
            for (int cel = 0; cel < 6; ++cel) {
                SCOPED_TRACE(std::string(front ? "front" : "back") + " cel " + std::to_string(cel) + " facing " +
                             std::to_string(a.facing));
                clear();
                gProjectile.x = a.x;
                gProjectile.facing = a.facing;
                gProjectile.cel = cel;
                if (front)
                    drawCpuProjectileFront(gView, gProjectile);
                else
                    drawCpuProjectileBack(gView, gProjectile);
                const CelList& list = gCpu1Cels[front ? CPU1_CELS_PROJECTILE_FRONT : CPU1_CELS_PROJECTILE_BACK];
                Canvas want = blankCanvas();
                for (int e = list.first[cel];; ++e) {
                    referencePiece(want, *gCpu1CelEntries[e].piece, a.x, GROUND_LINE, a.facing);
                    if (gCpu1CelEntries[e].last) break;
                }
                Canvas got = read();
                expectCanvas(got, want);
                // Nothing outside the burst's box.
                int left = a.facing == 0 ? a.x + 220 : a.x - 452;
                for (size_t i = 0; i < got.size(); ++i) {
                    int x = int(i % SCREEN_WIDTH), y = int(i / SCREEN_WIDTH);
                    if (x < left || x >= left + 232 || y < GROUND_LINE - 66 || y >= GROUND_LINE + 16) {
                        ASSERT_EQ(got[i], BACKGROUND) << "(" << x << ", " << y << ")";
                    }
                }
            }
}

// The picture follows the ground line of the frame it is drawn in, while
// the anchor's y (which the boxes go by) stays where the throw left it.
TEST_F(ProjectileDrawing, ARaisedCameraMovesThePictureDownButNotTheAnchor)
{
    gProjectile.x = 100;
    gProjectile.y = GROUND_LINE;
    gProjectile.cel = 0;
    Grand_Line = GROUND_LINE + 20;
    drawCpuProjectileFront(gView, gProjectile);
    Canvas want = blankCanvas();
    referencePiece(want, *gCpu1CelEntries[gCpu1Cels[CPU1_CELS_PROJECTILE_FRONT].first[0]].piece, 100, GROUND_LINE + 20,
                   0);
    expectCanvas(read(), want);
    EXPECT_EQ(gProjectile.y, GROUND_LINE);
}

TEST_F(ProjectileDrawing, ACelOutsideZeroToFiveDrawsNothing)
{
    gProjectile.x = 100;
    for (int cel : {6, 7, -1, INT_MAX, INT_MIN}) {
        gProjectile.cel = cel;
        drawCpuProjectileBack(gView, gProjectile);
        drawCpuProjectileFront(gView, gProjectile);
    }
    expectCanvas(read(), blankCanvas());
}

// ---- In the fight -------------------------------------------------------------------------

constexpr uint16_t PLAYER_COLOUR = 0x2222, CPU_COLOUR = 0x3333, FRONT_COLOUR = 0x4444, BACK_COLOUR = 0x5555;

// CPU character 1 against the player on the first stage, the opponent off;
// the sheets in one colour each, the burst's front pictures with their upper
// half transparent, so the back picture and the fighters show through there.
class ProjectileInFight : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harnessBoot());
        ASSERT_TRUE(harnessEnterFight(1, 1));
        ASSERT_EQ(gCpuCharacter, 1);
        Pyer.airState = Cpu.airState = AIR_GROUND;
        paint(PLAYER_FIRST_SLOT, PLAYER_SHEET_COUNT, [](int, int, int) { return PLAYER_COLOUR; });
        paint(CPU_FIRST_SLOT, CPU1_SHEET_COUNT, [](int sheet, int x, int y) {
            if (sheet == 2) return BACK_COLOUR;
            if (sheet == 0 && x >= 396 && x < 628 && y >= 128 && y < 422)
                return (y - 128) % 59 < 29 ? KEY : FRONT_COLOUR;
            return CPU_COLOUR;
        });
        // The stage and the HUD show neither of the burst's colours.
        updateBattle(Pyer, Cpu);
        ASSERT_EQ(countOnCanvas(FRONT_COLOUR) + countOnCanvas(BACK_COLOUR), 0);
    }

    template <typename Colour>
    static void paint(int first, int count, Colour colour)
    {
        for (int slot = first; slot < first + count; ++slot) {
            hostReleasePicture(gSurface[slot]);
            gSurface[slot] = hostCreatePicture(640, 480);
            hostSetColorKey(gSurface[slot], KEY);
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) hostSetPixel(gSurface[slot], x, y, colour(slot - first, x, y));
        }
    }

    // The CPU commits the throw, as its initiative does.
    static void throwNow()
    {
        Cpu.move = gMv2 = MOVE_PROJECTILE;
        Cpu.moveLocked = 1;
    }

    static int countOnCanvas(uint16_t colour)
    {
        int n = 0;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x) n += hostGetPixel(gCanvasSurface, x, y) == colour;
        return n;
    }
};

// The burst is tested and drawn on the 133 frames from the throw on, and the
// thrower is free again long before it ends.
TEST_F(ProjectileInFight, LivesOneHundredThirtyThreeFramesFromTheThrow)
{
    throwNow();
    std::vector<int> live;
    for (int frame = 1; frame <= 150; ++frame) {
        updateBattle(Pyer, Cpu);
        Cpu.move = MOVE_STAND;  // asked for once its throw is over
        bool drawn = countOnCanvas(FRONT_COLOUR) > 0;
        EXPECT_EQ(drawn, gCpuEffectActive != 0) << "frame " << frame;
        if (gCpuEffectActive) live.push_back(frame);
        if (frame == 1) {
            EXPECT_EQ(gProjectileActive, 1);
            EXPECT_EQ(gCpuEffectOwner.moveLocked, 0) << "the start step ran in the frame of the throw";
        }
        if (frame == 60) {
            EXPECT_NE(gMv2, MOVE_PROJECTILE) << "the thrower's own move is over";
        }
    }
    ASSERT_EQ(live.size(), 133u);
    EXPECT_EQ(live.front(), 1);
    EXPECT_EQ(live.back(), 133);
    EXPECT_EQ(gProjectileActive, 0);
}

// Drawn behind the fighters and in front of them: in the burst's upper part
// (where the front picture is transparent) the fighters cover the back
// picture; in its lower part the front picture covers everything.
TEST_F(ProjectileInFight, DrawnBehindAndInFrontOfTheFighters)
{
    Pyer.cy_X = 120.0;  // its legs stand inside the burst
    throwNow();
    updateBattle(Pyer, Cpu);
    ASSERT_EQ(gProjectile.cel, 0);
    // Thrown facing -X from 600: columns 148-379, rows 369-450.
    int back = 0, player = 0, playerAtItsLegs = 0, front = 0, other = 0;
    for (int y = 369; y < 446; ++y)
        for (int x = 148; x < 380; ++x) {
            uint16_t v = hostGetPixel(gCanvasSurface, x, y);
            bool upper = y < 400;
            bool lower = y >= 415;
            if (upper) {
                back += v == BACK_COLOUR;
                player += v == PLAYER_COLOUR;
                playerAtItsLegs += v == PLAYER_COLOUR && x >= 215 && x < 260;
                other += v != BACK_COLOUR && v != PLAYER_COLOUR && v != CPU_COLOUR;
            }
            if (lower) {
                front += v == FRONT_COLOUR;
                other += v != FRONT_COLOUR;
            }
        }
    EXPECT_GT(back, 0);
    EXPECT_GT(player, 0) << "the player stands in front of the back picture";
    // Its legs run on down to the feet line, under the front picture.
    EXPECT_GT(playerAtItsLegs, 0);
    EXPECT_GT(front, 0);
    EXPECT_EQ(other, 0);
    // Nothing of the burst outside its box.
    int outside = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            if (x >= 148 && x < 380 && y >= 369 && y < 451) continue;
            uint16_t v = hostGetPixel(gCanvasSurface, x, y);
            outside += v == FRONT_COLOUR || v == BACK_COLOUR;
        }
    EXPECT_EQ(outside, 0);
}

// While the thrower moves away the burst stays where it was thrown.
TEST_F(ProjectileInFight, StaysWhereItWasThrownWhileTheThrowerMoves)
{
    Pyer.cy_X = 120.0;  // between the boxes: no hit, no knock-back, no scroll
    throwNow();
    updateBattle(Pyer, Cpu);
    Cpu.move = MOVE_STAND;
    ASSERT_EQ(gProjectile.x, 600);
    Cpu.cy_X = 420.0;
    for (int frame = 0; frame < 40; ++frame) {
        updateBattle(Pyer, Cpu);
        ASSERT_EQ(gProjectile.x, 600) << "frame " << frame;
        ASSERT_EQ(gProjectileX, 600.0);
    }
    // Its front picture still lies 220-452 px behind 600.
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 149, 440), FRONT_COLOUR);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 378, 440), FRONT_COLOUR);
}

// The burst's own hit knocks the player back and the camera follows it;
// the burst keeps its place on the stage: on the screen it moves by the
// scroll, as the standing CPU does.
TEST_F(ProjectileInFight, MovesOnTheScreenWithTheCamera)
{
    throwNow();  // from 600 facing -X; box 2 meets the player standing at 70
    updateBattle(Pyer, Cpu);
    Cpu.move = MOVE_STAND;
    ASSERT_EQ(gMv1, MOVE_HIT_PROJECTILE);
    ASSERT_EQ(gProjectile.x, 600);
    int scrolled = 0, moves = 0;
    for (int frame = 0; frame < 30; ++frame) {
        int scroll = gScrollX;
        double projectile = gProjectileX, cpu = Cpu.cy_X;
        updateBattle(Pyer, Cpu);
        int d = gScrollX - scroll;
        scrolled += d;
        moves += d != 0;
        EXPECT_EQ(gProjectileX - projectile, Cpu.cy_X - cpu) << "frame " << frame;
        EXPECT_EQ(gProjectileX, projectile - d) << "frame " << frame;
        EXPECT_EQ(gProjectile.x, int32_t(gProjectileX)) << "frame " << frame;
    }
    ASSERT_GT(moves, 0) << "the camera never moved";
    EXPECT_EQ(gProjectileX, 600.0 - scrolled);
    // The burst is drawn at its new place on the screen.
    int right = gProjectile.x - 220;  // exclusive
    EXPECT_EQ(hostGetPixel(gCanvasSurface, right - 1, 440), FRONT_COLOUR);
    EXPECT_NE(hostGetPixel(gCanvasSurface, right, 440), FRONT_COLOUR);
}

struct HitCase {
    const char* name;
    double playerX;
    bool hit;
};

class ProjectileHits : public ProjectileInFight, public ::testing::WithParamInterface<HitCase> {};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

// Thrown facing -X from 600 its boxes cover 280-370 and 125-210; the
// standing player's body runs 101 to 142 px ahead of its back edge. A hit in
// the frame of the throw turns the player's move into the projectile hit.
TEST_P(ProjectileHits, ThePlayerReelsWhereABoxMeetsItsBody)
{
    const HitCase& c = GetParam();
    Pyer.cy_X = c.playerX;
    throwNow();
    updateBattle(Pyer, Cpu);
    EXPECT_EQ(gMv1 == MOVE_HIT_PROJECTILE, c.hit) << "move " << gMv1;
    EXPECT_EQ(gProjectileHit1, 0) << "the reaction consumes its flag";
    EXPECT_EQ(gProjectileHit2, 0);
}

INSTANTIATE_TEST_SUITE_P(Places, ProjectileHits,
                         ::testing::Values(HitCase{"box_2", 40.0, true},
                                           HitCase{"box_2_near_edge", 109.0, true},
                                           HitCase{"between_the_boxes", 120.0, false},
                                           HitCase{"box_1", 200.0, true},
                                           HitCase{"box_1_far_edge", 228.0, true},
                                           HitCase{"beyond_box_1", 270.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
