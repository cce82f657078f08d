// The fighters' sprite drawing: the sprite tables, the cel-drawer template
// (placement, mirroring, clipping, colour key, stretching), the dispatchers,
// the low-hit hop, the hit sparks and the layer order of the two fighters.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/player_control.h"
#include "host/host.h"
#include "platform/display.h"
#include "sprites/cpu0_sprites.h"
#include "sprites/fighter_sprites.h"
#include "sprites/player_sprites.h"
#include "sprites/sprite_types.h"

namespace {

// Checks the fighters' sprite drawing against a slow reference copy written here. Sheets are
// filled with a computed pattern, the real drawers draw from a BattleView onto a scripted canvas,
// and the reference functions work out the same picture pixel by pixel from the sprite tables. The
// Sprites fixture owns the canvas and the sheets and resets the state the drawers share: the view,
// both fighters, the spark scales and marks, and the hop values. Drawers change some of that
// state, so tests set the view again before each draw where the position matters.
constexpr uint16_t KEY = 0x07E0;
// Marks untouched canvas. The pattern and the other sheet colours avoid it, so any drawn pixel can
// be told from an empty one.
constexpr uint16_t BACKGROUND = 0x1111;
// Each spark's source is solid, with its left and right columns marked.
constexpr uint16_t SPARK_A_COLOUR = 0xA000, SPARK_A_LEFT = 0xA0A0, SPARK_A_RIGHT = 0xA00A;
// The marked end columns differ from each other and from the body, which makes a mirrored copy
// visible even when the spark is squeezed.
constexpr uint16_t SPARK_B_COLOUR = 0x000B, SPARK_B_LEFT = 0x0B0B, SPARK_B_RIGHT = 0xB00B;

// A pattern in which a shifted or mirrored copy shows, with holes of the key.
uint16_t sheetPixel(int slot, int x, int y)
{
    // Puts a key hole in every eleventh column and shifts the holes by two columns per row: row 0
    // has them at 0 and 11, row 1 at 9 and 20.
    if ((x + 2 * y) % 11 == 0) return KEY;
    // Columns, rows and slots add different steps, so a copy from a wrong place or a wrong sheet
    // gives other colours. The cast keeps the low 16 bits.
    uint16_t value = uint16_t(x * 31 + y * 1021 + slot * 7919 + 1);
    // Moves on by one where the result would look like a hole or like empty canvas.
    return value == KEY || value == BACKGROUND ? uint16_t(value + 1) : value;
}

using Canvas = std::vector<uint16_t>;

// Pixels lie row by row: (x, y) is at y * SCREEN_WIDTH + x, as in readCanvas.
Canvas blankCanvas()
{
    return Canvas(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT, BACKGROUND);
}

// What the copy must leave for one piece that the screen does not cut, or
// that it cuts without stretching: box pixel k of n takes source k*m/n,
// counted from the right when mirrored; key pixels leave what was there.
void referencePiece(Canvas& canvas, int firstSlot, const SpritePiece& p, int x, int y, int facing)
{
    // Facing 1 mirrors the box about x. With offset 87 and width 113 at x 300 the box covers 387
    // to 500, or 300 - 87 - 113 = 100 to 213 when mirrored.
    int left = facing == 0 ? x + p.offsetX : x - p.offsetX - p.width;
    int top = y + p.offsetY;
    int srcW = p.srcRight - p.srcLeft, srcH = p.srcBottom - p.srcTop;
    for (int j = 0; j < p.height; ++j) {
        for (int k = 0; k < p.width; ++k) {
            int X = left + k, Y = top + j;
            // Dropping single pixels equals real clipping only while source and box have the same
            // size; a stretched piece that is cut has its own test.
            if (X < 0 || Y < 0 || X >= SCREEN_WIDTH || Y >= SCREEN_HEIGHT) continue;
            // Integer division picks the source column: for 80 columns drawn 90 wide, box column
            // 45 takes source column 40.
            int sx = k * srcW / p.width;
            if (facing != 0) sx = srcW - 1 - sx;
            uint16_t v = sheetPixel(firstSlot + p.sheet, p.srcLeft + sx, p.srcTop + j * srcH / p.height);
            if (v != KEY) canvas[size_t(Y) * SCREEN_WIDTH + size_t(X)] = v;
        }
    }
}

// Draws entries in table order up to and including the one marked last, so later pieces cover
// earlier ones. A run without such a mark would read past the table.
void referenceRun(Canvas& canvas, const FighterSprites& fighter, int first, int x, int y, int facing)
{
    for (int e = first;; ++e) {
        referencePiece(canvas, fighter.firstSlot, *fighter.entries[e].piece, x, y, facing);
        if (fighter.entries[e].last) break;
    }
}

class Sprites : public ::testing::Test {
protected:
    // Leaves both moves at -1, which no drawer answers to, so a fighter appears only when a test
    // gives it a move.
    void SetUp() override
    {
        gCanvasSurface = hostCreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT);
        ASSERT_NE(gCanvasSurface, nullptr);
        clearCanvas();
        gView = BattleView{};
        gView.move[0] = gView.move[1] = -1;
        Pyer = Fighter{};
        Cpu = Fighter{};
        // As at program start, also when the cases share one process.
        gPlayerSparkSeen = gCpu0SparkSeen = 0;
        // Each spark call adds 0.05 to its scale, so the tests' frame numbers count from 0.7.
        Ef_Kak = gCpuEfKak = 0.7;
        gPlayerHopSpeed = gCpuHopSpeed = 7.0;
        gPlayerHopHeight = gCpuHopHeight = 0.0;
        gSpecialVariant = 0;
        gCpuCharacter = 0;
    }

    // The loop takes each slot by reference, because the table itself must be emptied; otherwise
    // the next case would find pointers to released pictures.
    void TearDown() override
    {
        hostReleasePicture(gCanvasSurface);
        gCanvasSurface = nullptr;
        for (HostPicture*& slot : gSurface) {
            hostReleasePicture(slot);
            slot = nullptr;
        }
    }

    static void clearCanvas()
    {
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x) hostSetPixel(gCanvasSurface, x, y, BACKGROUND);
    }

    // Copies the canvas out, so a test can compare it as a whole or keep it while the canvas is
    // cleared.
    static Canvas readCanvas()
    {
        Canvas canvas(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT);
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                canvas[size_t(y) * SCREEN_WIDTH + size_t(x)] = hostGetPixel(gCanvasSurface, x, y);
        return canvas;
    }

    // Releases what the slot held before, so a test may paint the same slot again. The slot owns
    // the new picture until TearDown.
    static HostPicture* newSheet(int slot)
    {
        hostReleasePicture(gSurface[slot]);
        gSurface[slot] = hostCreatePicture(640, 480);
        hostSetColorKey(gSurface[slot], KEY);
        return gSurface[slot];
    }

    // Sheets in slots first..first+count-1 painted all over with the pattern.
    static void paintPatternSheets(int first, int count)
    {
        for (int slot = first; slot < first + count; ++slot) {
            HostPicture* sheet = newSheet(slot);
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) hostSetPixel(sheet, x, y, sheetPixel(slot, x, y));
        }
    }

    // One flat colour is enough where a test asks only which fighter or spark covers a pixel.
    static void paintSolidSheets(int first, int count, uint16_t colour)
    {
        for (int slot = first; slot < first + count; ++slot) {
            HostPicture* sheet = newSheet(slot);
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) hostSetPixel(sheet, x, y, colour);
        }
    }

    // Everything is key colour except two rectangles: spark A, 60 by 98 pixels from (62, 175), and
    // spark B, 61 by 100 from (0, 176). Column 61 between them stays key, so a source one column
    // off would show a gap.
    static void paintSparkSheet()
    {
        HostPicture* sheet = newSheet(SPARK_SHEET_SLOT);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) hostSetPixel(sheet, x, y, KEY);
        for (int y = 175; y < 273; ++y)
            for (int x = 62; x < 122; ++x)
                hostSetPixel(sheet, x, y, x == 62 ? SPARK_A_LEFT : x == 121 ? SPARK_A_RIGHT : SPARK_A_COLOUR);
        for (int y = 176; y < 276; ++y)
            for (int x = 0; x < 61; ++x)
                hostSetPixel(sheet, x, y, x == 0 ? SPARK_B_LEFT : x == 60 ? SPARK_B_RIGHT : SPARK_B_COLOUR);
    }
};

// Both canvases must have the same size. Differences are counted and reported once with the first
// position, as one failure per pixel could mean hundreds of thousands of messages.
void expectCanvas(const Canvas& got, const Canvas& want)
{
    int wrong = 0, firstX = -1, firstY = -1;
    for (size_t i = 0; i < got.size(); ++i) {
        if (got[i] == want[i]) continue;
        if (wrong++ == 0) firstX = int(i % SCREEN_WIDTH), firstY = int(i / SCREEN_WIDTH);
    }
    EXPECT_EQ(wrong, 0) << "first wrong pixel at (" << firstX << ", " << firstY << ")";
}

// ---- The tables ----------------------------------------------------------------

struct DrawerShape {
    int cels;                      // index into the fighter's cel lists
    std::vector<int> entries;      // entries of each cel, in cel order
    std::set<int> sheets;          // the sheets its cels use between them
};

// The number of entry counts is also the number of cels: {5, 5, 5} stands for three cels of five
// pieces each. The sheets are the union over the whole list.
const std::vector<DrawerShape> kPlayerShapes = {
    {PLAYER_CELS_STAND, {5, 5, 5}, {0}},
    {PLAYER_CELS_CROUCH, {4}, {0}},
    {PLAYER_CELS_WALK, {5, 5, 5, 5}, {0}},
    {PLAYER_CELS_DASH_FORWARD, {3}, {0, 1}},
    {PLAYER_CELS_DASH_BACK, {3}, {0, 1}},
    {PLAYER_CELS_JUMP, {4, 2, 3, 3, 2}, {0}},
    {PLAYER_CELS_LANDING, {3}, {0, 1}},
    {PLAYER_CELS_AIR_HIT, {2}, {0, 1}},
    {PLAYER_CELS_STAND_A, {5, 7}, {0}},
    {PLAYER_CELS_STAND_B, {5, 5, 6, 5, 4, 4}, {0, 1}},
    {PLAYER_CELS_FORWARD_A, {5, 6, 5}, {0, 1}},
    {PLAYER_CELS_CROUCH_B, {3, 2, 2, 4, 4, 3}, {0, 1}},
    {PLAYER_CELS_JUMP_A, {4}, {0}},
    {PLAYER_CELS_JUMP_B, {4}, {0}},
    {PLAYER_CELS_LIGHT_HIT, {6}, {0}},
    {PLAYER_CELS_LOW_HIT, {3}, {0}},
    {PLAYER_CELS_SPECIAL_0, {3, 4, 8, 8, 7, 6}, {0, 1, 2}},
    {PLAYER_CELS_SPECIAL_1, {5, 7, 9, 9, 8, 8, 8, 7, 6}, {0, 2}},
    {PLAYER_CELS_SPECIAL_2, {5, 7, 7, 7, 8, 6}, {0, 2}},
    {PLAYER_CELS_KNOCK_DOWN, {5}, {0, 1}},
    {PLAYER_CELS_PROJECTILE_HIT, {5}, {0}},
    {PLAYER_CELS_CROUCH_SPARE, {4, 4}, {0}},
    {PLAYER_CELS_SPARE_POSE, {3}, {0, 3}},
};

// The two lists CPU0_CELS_SPARE_A and CPU0_CELS_SPARE_B are the ones that use sheet 2; the other
// lists here stay on sheets 0 and 1.
const std::vector<DrawerShape> kCpu0Shapes = {
    {CPU0_CELS_STAND, {6, 6, 6}, {0, 1}},
    {CPU0_CELS_CROUCH, {3}, {0}},
    {CPU0_CELS_WALK, {6, 6, 6}, {0, 1}},
    {CPU0_CELS_DASH_FORWARD, {6}, {0, 1}},
    {CPU0_CELS_DASH_BACK, {3}, {0, 1}},
    {CPU0_CELS_JUMP, {3, 2, 2, 2, 2}, {0}},
    {CPU0_CELS_LANDING, {3}, {0, 1}},
    {CPU0_CELS_AIR_HIT, {2}, {0, 1}},
    {CPU0_CELS_STAND_A, {6, 8}, {0, 1}},
    {CPU0_CELS_STAND_B, {3, 3, 3, 2, 4, 2, 3}, {0, 1}},
    {CPU0_CELS_CROUCH_B, {3, 3, 7}, {0}},
    {CPU0_CELS_JUMP_B, {3, 2, 4}, {0, 1}},
    {CPU0_CELS_LIGHT_HIT, {6}, {0, 1}},
    {CPU0_CELS_LOW_HIT, {2}, {0}},
    {CPU0_CELS_REACTION_A, {3}, {0, 1}},
    {CPU0_CELS_REACTION_B, {3, 5, 5}, {0, 1}},
    {CPU0_CELS_SPARE_POSE, {3}, {0, 1}},
    {CPU0_CELS_SPARE_A, {3, 3, 3}, {2}},
    {CPU0_CELS_SPARE_B, {3, 3, 2}, {2}},
};

// Bundles one fighter's tables with the shapes expected of them, so one test body serves both
// fighters.
struct FighterTables {
    const char* name;
    const FighterSprites* sprites;
    const CelList* cels;
    const std::vector<DrawerShape>* shapes;
};

const FighterTables kTables[] = {
    {"player", &gPlayerSprites, gPlayerCels, &kPlayerShapes},
    {"cpu0", &gCpu0Sprites, gCpu0Cels, &kCpu0Shapes},
};

// Counts the entries from first to the end mark, both included. The search is bounded by
// entryCount, so a missing mark gives -1 instead of reading on.
int runLength(const FighterSprites& fighter, int first)
{
    for (int e = first; e < fighter.entryCount; ++e)
        if (fighter.entries[e].last) return e - first + 1;
    return -1;  // runs off the table
}

TEST(SpriteTables, EveryDrawerHasItsCelsEntriesAndSheets)
{
    for (const FighterTables& t : kTables) {
        for (const DrawerShape& shape : *t.shapes) {
            SCOPED_TRACE(std::string(t.name) + " cel list " + std::to_string(shape.cels));
            const CelList& list = t.cels[shape.cels];
            // Fatal on purpose: the counts are used as indices into the expected shape just below.
            ASSERT_EQ(list.count, int(shape.entries.size()));
            std::set<int> sheets;
            for (int c = 0; c < list.count; ++c) {
                int first = list.first[c];
                ASSERT_GE(first, 0);
                ASSERT_LT(first, t.sprites->entryCount);
                EXPECT_EQ(runLength(*t.sprites, first), shape.entries[size_t(c)]) << "cel " << c;
                for (int e = first; e < first + shape.entries[size_t(c)]; ++e) {
                    ASSERT_NE(t.sprites->entries[e].piece, nullptr) << "entry " << e;
                    sheets.insert(t.sprites->entries[e].piece->sheet);
                }
            }
            // Compares the sets both ways, so a sheet that is listed but not used fails as well as
            // one that is used but not listed.
            EXPECT_EQ(sheets, shape.sheets);
        }
    }
}

TEST(SpriteTables, SharedCelsAreOneRunAndTheRestBelongToOneDrawer)
{
    // Names two cels that must start at the same entry; equal start indices mean one and the same
    // run, not a copy.
    struct Same {
        const CelList* cels;
        int list, cel, otherList, otherCel;
    };
    const Same shared[] = {
        {gPlayerCels, PLAYER_CELS_STAND_A, 0, PLAYER_CELS_PROJECTILE_HIT, 0},
        {gPlayerCels, PLAYER_CELS_STAND_A, 0, PLAYER_CELS_SPECIAL_1, 0},
        {gPlayerCels, PLAYER_CELS_STAND_A, 0, PLAYER_CELS_SPECIAL_2, 0},
        {gPlayerCels, PLAYER_CELS_JUMP, 3, PLAYER_CELS_LOW_HIT, 0},
        {gPlayerCels, PLAYER_CELS_CROUCH, 0, PLAYER_CELS_CROUCH_SPARE, 0},
        {gCpu0Cels, CPU0_CELS_STAND, 0, CPU0_CELS_WALK, 2},
        {gCpu0Cels, CPU0_CELS_STAND, 0, CPU0_CELS_STAND_A, 0},
        {gCpu0Cels, CPU0_CELS_JUMP, 0, CPU0_CELS_STAND_B, 6},
        {gCpu0Cels, CPU0_CELS_JUMP, 3, CPU0_CELS_LOW_HIT, 0},
    };
    for (const Same& s : shared)
        EXPECT_EQ(s.cels[s.list].first[s.cel], s.cels[s.otherList].first[s.otherCel])
            << "lists " << s.list << " and " << s.otherList;
    // 57 and 33 runs in fights (the spare drawers' runs are not counted).
    const struct {
        // fightLists is the index of the first spare list, so the count relies on the spare lists
        // standing last. The player's shapes before it hold 61 cels, of which four repeat
        // another's run, leaving 57; CPU character 0 has 37 with four repeats, leaving 33.
        const CelList* cels;
        int fightLists, runs;
    } counts[] = {{gPlayerCels, PLAYER_CELS_CROUCH_SPARE, 57}, {gCpu0Cels, CPU0_CELS_SPARE_POSE, 33}};
    for (const auto& c : counts) {
        std::set<int> runs;
        for (int list = 0; list < c.fightLists; ++list)
            for (int cel = 0; cel < c.cels[list].count; ++cel) runs.insert(c.cels[list].first[cel]);
        EXPECT_EQ(int(runs.size()), c.runs);
    }
}

TEST(SpriteTables, EveryPieceLiesInsideItsSheet)
{
    const struct {
        const SpritePiece* pieces;
        int count, sheets;
    } tables[] = {{gPlayerPieces, PLAYER_PIECE_COUNT, PLAYER_SHEET_COUNT}, {gCpu0Pieces, CPU0_PIECE_COUNT, CPU0_SHEET_COUNT}};
    for (const auto& t : tables) {
        // Source edges are half open, so a right edge of 640 is still inside a 640-wide sheet. The
        // top offset may not be positive: a piece starts at or above the feet line.
        for (int i = 0; i < t.count; ++i) {
            const SpritePiece& p = t.pieces[i];
            SCOPED_TRACE("piece " + std::to_string(i));
            EXPECT_GE(p.sheet, 0);
            EXPECT_LT(p.sheet, t.sheets);
            EXPECT_GE(p.srcLeft, 0);
            EXPECT_GE(p.srcTop, 0);
            EXPECT_LT(p.srcLeft, p.srcRight);
            EXPECT_LT(p.srcTop, p.srcBottom);
            EXPECT_LE(p.srcRight, 640);
            EXPECT_LE(p.srcBottom, 480);
            EXPECT_GT(p.width, 0);
            EXPECT_GT(p.height, 0);
            EXPECT_LE(p.offsetY, 0);
        }
    }
}

// ---- One piece: placement, mirroring and the screen's edges --------------------

struct PlaceCase {
    const char* name;
    int x, y, facing;  // the shadow's box: x + 87 to x + 200, or x - 200 to x - 87 mirrored
    // Checked apart from the pixel comparison, so an empty picture cannot pass for a visible case.
    bool drawn;
};

void PrintTo(const PlaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the parameter from WithParamInterface, not TestWithParam, since Sprites already brings in
// the one testing::Test base.
class ShadowPiece : public Sprites, public ::testing::WithParamInterface<PlaceCase> {};

// Only the shadow's source is painted, so stand cel 0 shows the shadow alone:
// offsetX 87, 113 wide, from 22 above the feet to 9 below.
TEST_P(ShadowPiece, LandsInItsBoxClippedAndMirrored)
{
    const PlaceCase& c = GetParam();
    // The other pieces of the cel are still drawn, but they copy key pixels and leave nothing
    // behind.
    HostPicture* sheet = newSheet(PLAYER_FIRST_SLOT);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            hostSetPixel(sheet, x, y,
                         x >= 186 && x < 299 && y >= 62 && y < 93 ? sheetPixel(PLAYER_FIRST_SLOT, x, y) : KEY);
    gView.move[0] = MOVE_STAND;
    gView.cel[0] = 0;
    gView.pos[0] = ViewPos{c.x, c.y};
    gView.facing[0] = c.facing;
    drawPlayerFighter(gView);

    Canvas want = blankCanvas();
    // Written out in numbers instead of read from the tables, so a changed table entry shows as a
    // difference. Source and box are both 113 by 31, so the reference also holds where the screen
    // cuts the box.
    const SpritePiece shadow = {0, 186, 299, 62, 93, 87, 113, -22, 31};
    referencePiece(want, PLAYER_FIRST_SLOT, shadow, c.x, c.y, c.facing);
    Canvas got = readCanvas();
    expectCanvas(got, want);
    EXPECT_EQ(got != blankCanvas(), c.drawn);
}

// The cuts follow from the box: x -97 puts it at -10 to 103, and the mirrored x 190 at the same
// place. At y 17 it starts five rows above the screen, and at y -10 it ends at row -1, just out of
// sight.
INSTANTIATE_TEST_SUITE_P(
    Edges, ShadowPiece,
    ::testing::Values(
        PlaceCase{"facing_plus_x", 300, 435, 0, true},
        PlaceCase{"facing_minus_x", 300, 435, 1, true},
        PlaceCase{"cut_left", -97, 435, 0, true},
        PlaceCase{"cut_left_mirrored", 190, 435, 1, true},
        PlaceCase{"cut_right", 450, 435, 0, true},
        PlaceCase{"cut_right_mirrored", 737, 435, 1, true},
        PlaceCase{"cut_top", 300, 17, 0, true},
        PlaceCase{"cut_bottom_mirrored", 300, 476, 1, true},
        PlaceCase{"cut_top_left_corner", -100, 10, 0, true},
        PlaceCase{"wholly_left", -300, 435, 0, false},
        PlaceCase{"wholly_right", 900, 435, 1, false},
        PlaceCase{"wholly_below", 300, 520, 0, false},
        PlaceCase{"wholly_above", 300, -10, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The shadow drawn at x 300 spans 387-500 facing +X and 100-213 facing -X,
// rows 413-444, with the source's left column at the box's left or right end.
TEST_F(Sprites, ShadowAtThreeHundredSpansItsBoxEitherWay)
{
    paintPatternSheets(PLAYER_FIRST_SLOT, 1);
    // In row 62 neither end column is a key hole, as (186 + 124) % 11 is 2 and (298 + 124) % 11 is
    // 4, so both colours must really arrive on the canvas.
    const uint16_t srcLeftColumn = sheetPixel(PLAYER_FIRST_SLOT, 186, 62);
    const uint16_t srcRightColumn = sheetPixel(PLAYER_FIRST_SLOT, 298, 62);
    const SpritePiece* shadow = gPlayerCelEntries[gPlayerCels[PLAYER_CELS_STAND].first[0]].piece;
    // A run of a single entry that carries the end mark, so that drawCelRun draws the shadow and
    // nothing else of the cel.
    const CelEntry entries[] = {{1, shadow}};
    const FighterSprites test = {entries, 1, PLAYER_FIRST_SLOT, 1, 0};
    drawCelRun(test, 0, 300, 435, 0);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 387, 413), srcLeftColumn);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 499, 413), srcRightColumn);
    // The neighbours just outside must be untouched: the right and bottom edges, 500 and 444, no
    // longer belong to the box.
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 386, 413), BACKGROUND);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 500, 413), BACKGROUND);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 400, 412), BACKGROUND);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 400, 444), BACKGROUND);
    clearCanvas();
    drawCelRun(test, 0, 300, 435, 1);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 100, 413), srcRightColumn);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 212, 413), srcLeftColumn);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 99, 413), BACKGROUND);
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 213, 413), BACKGROUND);
}

TEST_F(Sprites, WhollyOffScreenPieceSkipsOnlyItself)
{
    paintPatternSheets(PLAYER_FIRST_SLOT, 1);
    // At x 320 this box lies at -380 to -330, or at 970 to 1020 when mirrored, so it is off the
    // screen either way. It comes first in the run: a drawer that stopped at it would lose the
    // piece behind it.
    const SpritePiece far = {0, 0, 50, 0, 40, -700, 50, -40, 40};  // 650-700 behind the back edge
    const SpritePiece near = {0, 100, 150, 100, 140, 10, 50, -40, 40};
    const CelEntry entries[] = {{0, &far}, {1, &near}};
    const FighterSprites test = {entries, 2, PLAYER_FIRST_SLOT, 1, 0};
    for (int facing = 0; facing < 2; ++facing) {
        clearCanvas();
        drawCelRun(test, 0, 320, 300, facing);
        Canvas want = blankCanvas();
        referencePiece(want, PLAYER_FIRST_SLOT, near, 320, 300, facing);
        expectCanvas(readCanvas(), want);
    }
}

// The 80-pixel source drawn 90 wide: a cut of 20 screen pixels moves the
// source by 20 too, and the rest is stretched over what is left.
TEST_F(Sprites, StretchedPieceMovesItsSourceByTheScreenPixelsCut)
{
    paintPatternSheets(PLAYER_FIRST_SLOT, 1);
    const SpritePiece* widened = nullptr;
    // Finds the piece by its source and width, so the test does not depend on its place in the
    // table.
    for (const SpritePiece& p : gPlayerPieces)
        if (p.srcLeft == 300 && p.srcRight == 380 && p.width == 90) widened = &p;
    ASSERT_NE(widened, nullptr);
    const CelEntry entries[] = {{1, widened}};
    const FighterSprites test = {entries, 1, PLAYER_FIRST_SLOT, 1, 0};
    // The offset is 139, and -159 + 139 gives the left edge -20. Cutting 20 screen pixels moves
    // the source from 300 to 320, and the 60 source columns left fill 70 screen columns.
    drawCelRun(test, 0, -159, 300, 0);  // box from -20 to 70
    EXPECT_EQ(gDstLeft, 0);
    EXPECT_EQ(gDstRight, 70);
    EXPECT_EQ(gSrcLeft, 320);
    EXPECT_EQ(gSrcRight, 380);
    int top = 300 - 196;
    // Column 35 takes source column 320 + 35 * 60 / 70 = 350. referencePiece cannot serve here, as
    // it scales over the uncut box.
    for (int k : {0, 1, 35, 69}) {
        uint16_t want = sheetPixel(PLAYER_FIRST_SLOT, 320 + k * 60 / 70, 53);
        if (want != KEY) {
            EXPECT_EQ(hostGetPixel(gCanvasSurface, k, top), want) << "column " << k;
        }
    }
    // Mirrored, the cut comes off the source's right end.
    clearCanvas();
    drawCelRun(test, 0, 640 + 139 + 20, 300, 1);  // box from 570 to 660
    EXPECT_EQ(gDstRight, 640);
    // When mirrored, the box's right end shows the source's left columns, so cutting 20 pixels
    // there moves the left source edge to 320 and leaves the right one at 380.
    EXPECT_EQ(gSrcLeft, 320);
    EXPECT_EQ(gSrcRight, 380);
}

// ---- Every cel of every move -------------------------------------------------------

struct MoveDrawer {
    int move, variant;  // variant: gSpecialVariant for MOVE_SPECIAL
    int cels;
};

// Both walking directions share one list, and MOVE_SPECIAL appears three times, as gSpecialVariant
// chooses its list.
const MoveDrawer kPlayerMoves[] = {
    {MOVE_STAND, 0, PLAYER_CELS_STAND},
    {MOVE_CROUCH, 0, PLAYER_CELS_CROUCH},
    {MOVE_WALK_FORWARD, 0, PLAYER_CELS_WALK},
    {MOVE_WALK_BACK, 0, PLAYER_CELS_WALK},
    {MOVE_DASH_FORWARD, 0, PLAYER_CELS_DASH_FORWARD},
    {MOVE_DASH_BACK, 0, PLAYER_CELS_DASH_BACK},
    {MOVE_JUMP, 0, PLAYER_CELS_JUMP},
    {MOVE_HIT_BUSY, 0, PLAYER_CELS_LANDING},
    {MOVE_HIT_AIR, 0, PLAYER_CELS_AIR_HIT},
    {MOVE_A, 0, PLAYER_CELS_STAND_A},
    {MOVE_B, 0, PLAYER_CELS_STAND_B},
    {MOVE_FORWARD_A, 0, PLAYER_CELS_FORWARD_A},
    {MOVE_CROUCH_B, 0, PLAYER_CELS_CROUCH_B},
    {MOVE_JUMP_A, 0, PLAYER_CELS_JUMP_A},
    {MOVE_JUMP_B, 0, PLAYER_CELS_JUMP_B},
    {MOVE_HIT, 0, PLAYER_CELS_LIGHT_HIT},
    {MOVE_HIT_LOW, 0, PLAYER_CELS_LOW_HIT},
    {MOVE_SPECIAL, 0, PLAYER_CELS_SPECIAL_0},
    {MOVE_SPECIAL, 1, PLAYER_CELS_SPECIAL_1},
    {MOVE_SPECIAL, 2, PLAYER_CELS_SPECIAL_2},
    {MOVE_KNOCKDOWN, 0, PLAYER_CELS_KNOCK_DOWN},
    {MOVE_HIT_PROJECTILE, 0, PLAYER_CELS_PROJECTILE_HIT},
};

// Moves that CPU character 0 has no drawer for, such as MOVE_FORWARD_A and MOVE_SPECIAL, are left
// out here and stand among the blank cases below.
const MoveDrawer kCpu0Moves[] = {
    {MOVE_STAND, 0, CPU0_CELS_STAND},
    {MOVE_CROUCH, 0, CPU0_CELS_CROUCH},
    {MOVE_WALK_FORWARD, 0, CPU0_CELS_WALK},
    {MOVE_WALK_BACK, 0, CPU0_CELS_WALK},
    {MOVE_DASH_FORWARD, 0, CPU0_CELS_DASH_FORWARD},
    {MOVE_DASH_BACK, 0, CPU0_CELS_DASH_BACK},
    {MOVE_JUMP, 0, CPU0_CELS_JUMP},
    {MOVE_HIT_BUSY, 0, CPU0_CELS_LANDING},
    {MOVE_HIT_AIR, 0, CPU0_CELS_AIR_HIT},
    {MOVE_A, 0, CPU0_CELS_STAND_A},
    {MOVE_B, 0, CPU0_CELS_STAND_B},
    {MOVE_CROUCH_B, 0, CPU0_CELS_CROUCH_B},
    {MOVE_JUMP_B, 0, CPU0_CELS_JUMP_B},
    {MOVE_HIT, 0, CPU0_CELS_LIGHT_HIT},
    {MOVE_HIT_LOW, 0, CPU0_CELS_LOW_HIT},
    {MOVE_CPU0_HIT_A_SHORT, 0, CPU0_CELS_REACTION_A},
    {MOVE_CPU0_HIT_A_LONG, 0, CPU0_CELS_REACTION_B},
};

// Positions where every piece of every cel is on the screen.
constexpr int ON_SCREEN_Y = 435;
// The two places mirror each other about the middle of the screen, 170 from the left and 170 from
// the right, so a fighter facing either way has the same room in front.
int onScreenX(int facing)
{
    return facing == 0 ? 170 : 470;
}

TEST_F(Sprites, EveryPlayerMoveDrawsEachOfItsCelsPieceByPiece)
{
    // Only the fighter's own sheets are painted. The spark sheet is not, so for the hit moves the
    // canvas still holds nothing but cels.
    paintPatternSheets(PLAYER_FIRST_SLOT, PLAYER_SHEET_COUNT);
    for (const MoveDrawer& m : kPlayerMoves) {
        const CelList& list = gPlayerCels[m.cels];
        for (int cel = 0; cel < list.count; ++cel) {
            for (int facing = 0; facing < 2; ++facing) {
                SCOPED_TRACE("move " + std::to_string(m.move) + " variant " + std::to_string(m.variant) +
                             " cel " + std::to_string(cel) + " facing " + std::to_string(facing));
                clearCanvas();
                gSpecialVariant = m.variant;
                gView.move[0] = m.move;
                gView.cel[0] = cel;
                gView.facing[0] = facing;
                // Set anew for every draw: the low-hit drawer changes y in the view, and its hop
                // values carry on from one pass to the next.
                gView.pos[0] = ViewPos{onScreenX(facing), ON_SCREEN_Y};
                drawPlayerFighter(gView);
                Canvas want = blankCanvas();
                // The hop drawer has raised the view's y; the cel is drawn there.
                referenceRun(want, gPlayerSprites, list.first[cel], onScreenX(facing), gView.pos[0].y, facing);
                expectCanvas(readCanvas(), want);
            }
        }
    }
}

TEST_F(Sprites, EveryCpu0MoveDrawsEachOfItsCelsPieceByPiece)
{
    paintPatternSheets(CPU_FIRST_SLOT, CPU0_SHEET_COUNT);
    for (const MoveDrawer& m : kCpu0Moves) {
        const CelList& list = gCpu0Cels[m.cels];
        for (int cel = 0; cel < list.count; ++cel) {
            for (int facing = 0; facing < 2; ++facing) {
                SCOPED_TRACE("move " + std::to_string(m.move) + " cel " + std::to_string(cel) + " facing " +
                             std::to_string(facing));
                clearCanvas();
                gView.move[1] = m.move;
                gView.cel[1] = cel;
                gView.facing[1] = facing;
                gView.pos[1] = ViewPos{onScreenX(facing), ON_SCREEN_Y};
                drawCpu0Fighter(gView);
                Canvas want = blankCanvas();
                // Reads y back from the view after the draw, because the low-hit drawer has moved
                // it by then.
                referenceRun(want, gCpu0Sprites, list.first[cel], onScreenX(facing), gView.pos[1].y, facing);
                expectCanvas(readCanvas(), want);
            }
        }
    }
}

TEST_F(Sprites, DrawersNoMoveReachesDrawTheirCels)
{
    paintPatternSheets(CPU_FIRST_SLOT, CPU0_SHEET_COUNT);
    paintPatternSheets(PLAYER_FIRST_SLOT, PLAYER_SHEET_COUNT);
    // These drawers are called directly, since no move number leads to them. The list beside each
    // gives the cels it must draw.
    const struct {
        void (*draw)(BattleView&);
        const FighterSprites* sprites;
        const CelList* list;
    } spares[] = {
        {drawPlayerCrouchSpare, &gPlayerSprites, &gPlayerCels[PLAYER_CELS_CROUCH_SPARE]},
        {drawPlayerSparePose, &gPlayerSprites, &gPlayerCels[PLAYER_CELS_SPARE_POSE]},
        {drawCpu0SparePose, &gCpu0Sprites, &gCpu0Cels[CPU0_CELS_SPARE_POSE]},
        {drawCpu0SpareA, &gCpu0Sprites, &gCpu0Cels[CPU0_CELS_SPARE_A]},
        {drawCpu0SpareB, &gCpu0Sprites, &gCpu0Cels[CPU0_CELS_SPARE_B]},
    };
    for (const auto& s : spares) {
        // half is the fighter's index in the view arrays, 0 for the player and 1 for the CPU.
        int i = s.sprites->half;
        for (int cel = 0; cel < s.list->count; ++cel) {
            clearCanvas();
            gView.cel[i] = cel;
            gView.facing[i] = 1;
            gView.pos[i] = ViewPos{onScreenX(1), ON_SCREEN_Y};
            s.draw(gView);
            Canvas want = blankCanvas();
            // Uses the fixed y and not the view's, so a spare drawer that hopped would fail.
            referenceRun(want, *s.sprites, s.list->first[cel], onScreenX(1), ON_SCREEN_Y, 1);
            expectCanvas(readCanvas(), want);
        }
    }
}

// ---- Nothing drawn -------------------------------------------------------------------

struct BlankCase {
    // Describes a view that one dispatcher must ignore: an unknown move, a variant without a
    // drawer, or a cel outside the list.
    const char* name;
    int half;  // 0 the player's dispatcher, 1 CPU character 0's
    int move, cel, variant;
};

void PrintTo(const BlankCase& c, std::ostream* os)
{
    *os << c.name;
}

class NotDrawn : public Sprites, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(NotDrawn, LeavesTheCanvasAndTheSparkScales)
{
    const BlankCase& c = GetParam();
    paintPatternSheets(CPU_FIRST_SLOT, CPU0_SHEET_COUNT);
    paintPatternSheets(PLAYER_FIRST_SLOT, PLAYER_SHEET_COUNT);
    paintSparkSheet();
    // With the marks set, a spark call would not be held back. It would grow the scale, so the
    // unchanged 0.7 at the end proves that no spark ran, even one too small to see.
    gPlayerSparkSeen = gCpu0SparkSeen = 1;
    Pyer.cy_X = Cpu.cy_X = 100.0;
    Pyer.cy_Y = Cpu.cy_Y = 435.0;
    gSpecialVariant = c.variant;
    gView.move[c.half] = c.move;
    gView.cel[c.half] = c.cel;
    gView.pos[c.half] = ViewPos{onScreenX(0), ON_SCREEN_Y};
    if (c.half == 0)
        drawPlayerFighter(gView);
    else
        drawCpu0Fighter(gView);
    expectCanvas(readCanvas(), blankCanvas());
    EXPECT_EQ(Ef_Kak, 0.7);
    EXPECT_EQ(gCpuEfKak, 0.7);
}

// The cel cases sit right at the ends of the lists: the player's stand has cels 0 to 2 and is
// tried with 3 and -1, and CPU character 0's stand B has 0 to 6 and is tried with 7.
INSTANTIATE_TEST_SUITE_P(
    Moves, NotDrawn,
    ::testing::Values(
        BlankCase{"player_move_19", 0, MOVE_KNOCKDOWN_ALT, 0, 0},
        BlankCase{"player_move_21", 0, 21, 0, 0},
        BlankCase{"player_move_minus_1", 0, -1, 0, 0},
        BlankCase{"player_special_variant_3", 0, MOVE_SPECIAL, 0, 3},
        BlankCase{"player_special_variant_minus_1", 0, MOVE_SPECIAL, 0, -1},
        BlankCase{"player_stand_cel_3", 0, MOVE_STAND, 3, 0},
        BlankCase{"player_stand_cel_minus_1", 0, MOVE_STAND, -1, 0},
        BlankCase{"cpu0_forward_a", 1, MOVE_FORWARD_A, 0, 0},
        BlankCase{"cpu0_jump_a", 1, MOVE_JUMP_A, 0, 0},
        BlankCase{"cpu0_special", 1, MOVE_SPECIAL, 0, 0},
        BlankCase{"cpu0_knock_down", 1, MOVE_KNOCKDOWN, 0, 0},
        BlankCase{"cpu0_projectile_hit", 1, MOVE_HIT_PROJECTILE, 0, 0},
        BlankCase{"cpu0_spare_move_27", 1, MOVE_CPU0_SPARE_A, 0, 0},
        BlankCase{"cpu0_move_minus_1", 1, -1, 0, 0},
        BlankCase{"cpu0_stand_b_cel_7", 1, MOVE_B, 7, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Moves 15 and 16 with a cel their drawer does not have: no cel, but the
// spark and the hop go on.
TEST_F(Sprites, CelOutsideTheDrawerStillRunsItsSparkAndHop)
{
    // With the mark already set the spark runs in the first call, which is seen here from its
    // scale alone.
    gPlayerSparkSeen = 1;
    gView.move[0] = MOVE_HIT;
    gView.cel[0] = 1;
    drawPlayerFighter(gView);
    EXPECT_EQ(Ef_Kak, 0.7 + 0.05);
    gView.move[1] = MOVE_HIT_LOW;
    gView.cel[1] = 4;
    gView.pos[1].y = 435;
    drawCpu0Fighter(gView);
    // The first hop step rises by 7 - 0.65 = 6.35, cut to 6 whole pixels, which takes 435 to 429.
    EXPECT_EQ(gView.pos[1].y, 429);
}

// Out-of-range moves, cels, facings and positions: run under the sanitizers
// to show that no table is read outside and no arithmetic overflows.
TEST_F(Sprites, AnyViewValuesStayInsideTheTables)
{
    paintPatternSheets(CPU_FIRST_SLOT, CPU0_SHEET_COUNT);
    paintPatternSheets(PLAYER_FIRST_SLOT, PLAYER_SHEET_COUNT);
    paintSparkSheet();
    gPlayerSparkSeen = gCpu0SparkSeen = 1;
    // The loop below adds the whole range around the real moves; these values would fail in a
    // table index or in arithmetic on the move number.
    std::vector<int> moves = {INT_MIN, -1000, 1000, 1017, INT_MAX};
    for (int m = -2; m <= 40; ++m) moves.push_back(m);
    const int cels[] = {INT_MIN, -1, 0, 1, 2, 3, 6, 7, 8, 9, 100, INT_MAX};
    const int facings[] = {0, 1, -1};
    // The extreme positions would overflow if an offset were simply added to them; the others cut
    // the fighter at an edge or put it far outside.
    const ViewPos places[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {-150, 20}, {600, 470}, {5000, 900}};
    // The sparks take their place from these doubles. Huge values and NaN have no int counterpart,
    // so a plain conversion would be undefined.
    const double records[] = {100.0, -1e300, 1e300, std::nan("")};
    for (int move : moves) {
        for (int cel : cels) {
            for (int facing : facings) {
                for (const ViewPos& at : places) {
                    for (int half = 0; half < 2; ++half) {
                        gView.move[half] = move;
                        gView.cel[half] = cel;
                        gView.facing[half] = facing;
                        gView.pos[half] = at;
                    }
                    // The cel's low bits choose the records, so X and Y meet in several pairings
                    // without another loop: cel 6 gives the player X 1e300 and Y -1e300.
                    Pyer.cy_X = Cpu.cy_Y = records[cel & 3];
                    Pyer.cy_Y = Cpu.cy_X = records[(cel >> 2) & 3];
                    Pyer.lr_Nu = Cpu.lr_Nu = facing;
                    // Reset for every view; otherwise the scales would soon pass their limit and
                    // the sparks' box arithmetic would no longer be reached.
                    Ef_Kak = gCpuEfKak = 0.7;
                    // Runs once, with variant -1, for ordinary moves and five times, from -1 to 3,
                    // for MOVE_SPECIAL.
                    for (int variant = -1; variant <= (move == MOVE_SPECIAL ? 3 : -1); ++variant) {
                        gSpecialVariant = variant;
                        drawPlayerFighter(gView);
                        drawCpu0Fighter(gView);
                    }
                }
            }
        }
    }
    // There is nothing to compare: the test passes if the loops finish without a sanitizer
    // stopping the program.
    SUCCEED();
}

// ---- The low-hit hop -----------------------------------------------------------------

TEST_F(Sprites, PlayerLowHitRisesAndFallsAndStartsOver)
{
    // Frames 14-21 come only when a hit stretched the reaction's hold.
    const int raise[] = {6, 12, 17, 21, 25, 28, 30, 32, 33, 34, 34, 33, 31,
                         29, 26, 23, 19, 14, 9, 3, -3, 3, 10, 15};
    for (int cel : {0, 7}) {  // the hop steps whatever the cel
        // Speed loses 0.65 per frame and is then added to the height. The heights run 6.35, 12.05,
        // 17.1 and peak at 34.25 in frame 10. In frame 21 the height is -3.15, so the figure dips
        // below its line; in frame 22 the speed would be -7.3, starts over at 7.0 and gives 3.85.
        gPlayerHopSpeed = 7.0;
        gPlayerHopHeight = 0.0;
        for (size_t frame = 0; frame < std::size(raise); ++frame) {
            gView.move[0] = MOVE_HIT_LOW;
            gView.cel[0] = cel;
            gView.pos[0] = ViewPos{100, 435};  // the battle update rebuilds the view
            drawPlayerFighter(gView);
            // The height is cut to whole pixels, not rounded. In frame 15 the exact sum would be
            // 27, but the accumulated doubles lie just below it and give 26.
            EXPECT_EQ(gView.pos[0].y, 435 - raise[frame]) << "cel " << cel << " frame " << frame + 1;
            EXPECT_EQ(gView.pos[0].x, 100);
        }
    }
}

TEST_F(Sprites, Cpu0LowHitRisesOverItsEighteenFramesOnItsOwnHopValues)
{
    const int raise[] = {6, 12, 17, 21, 25, 28, 30, 32, 33, 34, 34, 33, 31, 29, 26, 23, 19, 14};
    gCpuHopSpeed = 7.0;
    gCpuHopHeight = 0.0;
    // Set to a value of its own, so the last check shows that the CPU's hop leaves the player's
    // speed alone.
    gPlayerHopSpeed = 3.0;
    for (int frame = 0; frame < 18; ++frame) {
        gView.move[1] = MOVE_HIT_LOW;
        gView.cel[1] = 0;
        gView.pos[1] = ViewPos{400, 435};
        drawCpu0Fighter(gView);
        EXPECT_EQ(gView.pos[1].y, 435 - raise[frame]) << "frame " << frame + 1;
    }
    EXPECT_EQ(gPlayerHopSpeed, 3.0);
}

TEST(Hop, SpeedStartsOverOnlyBelowMinusSeven)
{
    const struct {
        double speed, height;
        double wantSpeed, wantHeight;
        int wantY;
    } cases[] = {
        {-6.35, 10.0, -7.0, 3.0, 432},   // exactly -7.0 stays
        {-6.4, 10.0, 7.0, 17.0, 418},    // -7.05 starts over at 7.0
        {0.0, -2.5, -0.65, -3.15, 438},  // a negative height lowers the drawing
    };
    for (const auto& c : cases) {
        double speed = c.speed, height = c.height;
        int32_t y = 435;
        // Takes all three by reference: it steps the speed, adds it to the height and lifts y by
        // the whole part of the height.
        stepHop(speed, height, y);
        // Compared exactly, because the limit turns on -7.0 itself; the height is allowed the
        // usual rounding of doubles.
        EXPECT_EQ(speed, c.wantSpeed);
        EXPECT_DOUBLE_EQ(height, c.wantHeight);
        EXPECT_EQ(y, c.wantY);
    }
}

// ---- Hit sparks --------------------------------------------------------------------------

struct SparkCall {
    // Calls are counted from 1, and right and bottom are one past the last drawn pixel.
    int call;
    int left, top, right, bottom;  // 0,0,0,0: nothing drawn
};

struct SparkCase {
    const char* name;
    // The spark drawer under test, called directly and so without the dispatcher's hold on the
    // first hit.
    HitSpark spark;
    int anchorX, anchorY;
    double x;
    int facing;
    std::vector<SparkCall> calls;  // the calls that draw; every other call does not
    int callCount;
    bool cut;  // the screen's edge cuts the box, and with it the source's marked column
};

void PrintTo(const SparkCase& c, std::ostream* os)
{
    *os << c.name;
}

class Spark : public Sprites, public ::testing::WithParamInterface<SparkCase> {};

// Checks that the canvas holds one spark box whose left column shows the
// source's left column, or its right one when mirrored.
void expectSparkBox(const SparkCall& want, int facing, bool cut, bool isA)
{
    uint16_t body = isA ? SPARK_A_COLOUR : SPARK_B_COLOUR;
    uint16_t leftEdge = isA ? SPARK_A_LEFT : SPARK_B_LEFT;
    uint16_t rightEdge = isA ? SPARK_A_RIGHT : SPARK_B_RIGHT;
    // Starts inside out, so the first drawn pixel sets all four sides. If nothing was drawn the
    // extremes remain and the comparisons fail.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, other = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            uint16_t v = hostGetPixel(gCanvasSurface, x, y);
            if (v == BACKGROUND) continue;
            if (v != body && v != leftEdge && v != rightEdge) ++other;
            left = std::min(left, x), right = std::max(right, x + 1);
            top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    }
    EXPECT_EQ(other, 0);
    EXPECT_EQ(left, want.left);
    EXPECT_EQ(top, want.top);
    EXPECT_EQ(right, want.right);
    EXPECT_EQ(bottom, want.bottom);
    if (!cut) {
        // The left end of the box must show the source's left mark, or its right mark when
        // mirrored. A cut box is left out because its marked column lies off the screen.
        EXPECT_EQ(hostGetPixel(gCanvasSurface, want.left, want.top), facing == 0 ? leftEdge : rightEdge);
    }
}

TEST_P(Spark, GrowsFromTheAnchorUntilItsLimit)
{
    const SparkCase& c = GetParam();
    paintSparkSheet();
    Fighter fighter{};
    fighter.cy_X = c.x;
    fighter.cy_Y = 435.0;
    fighter.lr_Nu = c.facing;
    bool isA = c.spark == drawHitSparkA;
    // sum repeats the drawer's additions one by one, so the two doubles can be compared exactly;
    // 0.7 + call * 0.05 might differ in the last bit.
    double scale = 0.7, sum = 0.7;
    size_t next = 0;
    for (int call = 1; call <= c.callCount; ++call) {
        SCOPED_TRACE("call " + std::to_string(call));
        clearCanvas();
        c.spark(fighter, c.anchorX, c.anchorY, scale);
        sum += 0.05;
        EXPECT_EQ(scale, sum);  // grown by every call, drawn or not
        // next walks through the expected calls, so they must be listed in rising order. A call
        // that is not listed has to leave the canvas blank.
        if (next < c.calls.size() && c.calls[next].call == call) {
            expectSparkBox(c.calls[next], c.facing, c.cut, isA);
            ++next;
        } else {
            expectCanvas(readCanvas(), blankCanvas());
        }
    }
}

// The scale s of a call is 0.7 + 0.05 * call. For the first case the left edge is 100 + 150 / s,
// the right edge 250 + 60 * s, the top 435 - 200 * s and the bottom 235 + 98 * s. Call 2 has s
// 0.8, which gives 287, 298, 275 and 313 after cutting to whole pixels. In the last case call 7
// cuts 57 of the 61 source columns and call 8 would cut 63.
INSTANTIATE_TEST_SUITE_P(
    Calls, Spark,
    ::testing::Values(
        SparkCase{"a_player_anchors", drawHitSparkA, 150, 200, 100.0, 0,
                  {{2, 287, 275, 298, 313},
                   {3, 276, 265, 301, 318},
                   {4, 266, 254, 304, 323},
                   {5, 257, 244, 307, 328},
                   {6, 249, 234, 310, 333},  // 61 wide: 100 + 150 / s lies just below 250
                   {7, 242, 224, 313, 337},
                   {8, 236, 214, 316, 342},
                   {9, 230, 204, 319, 347}},
                  11, false},
        SparkCase{"b_cpu0_anchors", drawHitSparkB, 210, 175, 100.0, 0,
                  {{3, 347, 286, 361, 344},
                   {4, 333, 277, 364, 349},
                   {5, 321, 268, 367, 354},
                   {6, 309, 260, 370, 359},
                   {7, 299, 251, 373, 363},
                   {8, 290, 242, 376, 368},
                   {9, 282, 233, 379, 373},
                   {10, 274, 224, 382, 378},
                   {11, 267, 216, 385, 383}},
                  13, false},
        SparkCase{"a_mirrored", drawHitSparkA, 150, 200, 540.0, 1,
                  {{2, 342, 275, 352, 313}, {3, 339, 265, 363, 318}},
                  3, false},
        // The source moves by the cut until it is used up: from call 8 on it is
        // inverted and nothing is drawn.
        SparkCase{"b_cut_at_the_left_edge", drawHitSparkB, 150, 200, -200.0, 0,
                  {{3, 0, 265, 1, 319},
                   {4, 0, 254, 4, 324},
                   {5, 0, 244, 7, 329},
                   {6, 0, 234, 10, 334},
                   {7, 0, 224, 13, 338}},
                  9, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sprites, FirstSparkCallLeavesAnInvertedBox)
{
    paintSparkSheet();
    Fighter fighter{};
    fighter.cy_X = 100.0;
    fighter.cy_Y = 435.0;
    double scale = 0.7;
    // The scale grows to 0.75 before it is used. The left edge is 100 + 150 / 0.75 = 300 and the
    // right one 250 + 60 * 0.75 = 295, so the box is inside out and nothing can be drawn; the
    // globals still keep these values.
    drawHitSparkA(fighter, 150, 200, scale);
    EXPECT_EQ(gDstLeft, 300);
    EXPECT_EQ(gDstRight, 295);
    EXPECT_EQ(gDstTop, 285);
    EXPECT_EQ(gDstBottom, 308);
    EXPECT_EQ(gSrcLeft, 62);
    EXPECT_EQ(gSrcTop, 175);
    EXPECT_EQ(gSrcRight, 122);
    EXPECT_EQ(gSrcBottom, 273);
}

struct GateCase {
    const char* name;
    int half;  // 0 the player's dispatcher, 1 CPU character 0's
    int move;
    // Which of the two sparks the move must show; the other one may not appear in any frame.
    bool sparkA;
    // Whether the dispatcher holds the spark back on the first hit it ever draws.
    bool gated;
    // The mark before the first frame: 0 for a dispatcher that has not drawn a gated hit yet, 1
    // for one that has.
    uint8_t seenBefore;
    std::vector<int> drawnFrames;
};

void PrintTo(const GateCase& c, std::ostream* os)
{
    *os << c.name;
}

class GatedSpark : public Sprites, public ::testing::WithParamInterface<GateCase> {};

// No sheets for the fighters: only the spark shows on the canvas.
TEST_P(GatedSpark, ShowsOnItsFramesAndMarksTheDispatcher)
{
    const GateCase& c = GetParam();
    paintSparkSheet();
    // References to the chosen dispatcher's own fighter, scale and mark, so the loop below reads
    // the same for both.
    Fighter& fighter = c.half == 0 ? Pyer : Cpu;
    double& scale = c.half == 0 ? Ef_Kak : gCpuEfKak;
    uint8_t& seen = c.half == 0 ? gPlayerSparkSeen : gCpu0SparkSeen;
    fighter.cy_X = 100.0;
    fighter.cy_Y = 435.0;
    seen = c.seenBefore;
    std::vector<int> drawn;
    // The scale is not reset between frames, so the 14 frames form one growth from 0.7 and go past
    // the last frame in which any case still draws.
    for (int frame = 1; frame <= 14; ++frame) {
        clearCanvas();
        gView.move[c.half] = c.move;
        gView.cel[c.half] = 0;
        gView.pos[c.half] = ViewPos{0, 0};  // the spark goes by the fighter record
        double before = scale;
        if (c.half == 0)
            drawPlayerFighter(gView);
        else
            drawCpu0Fighter(gView);
        // The held-back frame must not use up a growth step; it only sets the mark, and the whole
        // sequence moves one frame later.
        if (frame == 1 && c.gated && !c.seenBefore) {
            EXPECT_EQ(scale, before) << "held back, not grown";
        }
        int a = 0, b = 0;
        for (uint16_t v : readCanvas()) {
            a += v == SPARK_A_COLOUR || v == SPARK_A_LEFT || v == SPARK_A_RIGHT;
            b += v == SPARK_B_COLOUR || v == SPARK_B_LEFT || v == SPARK_B_RIGHT;
        }
        // Checked in every frame, so the wrong spark is noticed even where the right one is not
        // due.
        EXPECT_EQ(c.sparkA ? b : a, 0) << "the other spark, frame " << frame;
        if ((c.sparkA ? a : b) > 0) drawn.push_back(frame);
    }
    EXPECT_EQ(drawn, c.drawnFrames);
    // An ungated move must leave the mark as it was; setting it would take the hold away from a
    // later gated hit.
    EXPECT_EQ(seen, c.gated ? 1 : c.seenBefore);
}

// Holding back shifts the list by one: the player's light hit shows in frames 2 to 9, or 3 to 10
// when it is the first. CPU character 0 begins a frame later because its anchors differ, so its
// light hit shows from 3, or from 4 the first time.
INSTANTIATE_TEST_SUITE_P(
    Dispatchers, GatedSpark,
    ::testing::Values(
        GateCase{"player_light_hit_first_ever", 0, MOVE_HIT, true, true, 0, {3, 4, 5, 6, 7, 8, 9, 10}},
        GateCase{"player_light_hit", 0, MOVE_HIT, true, true, 1, {2, 3, 4, 5, 6, 7, 8, 9}},
        GateCase{"player_projectile_hit", 0, MOVE_HIT_PROJECTILE, true, true, 1, {2, 3, 4, 5, 6, 7, 8, 9}},
        GateCase{"player_landing_first_ever", 0, MOVE_HIT_BUSY, false, true, 0, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        GateCase{"player_air_hit_never_held", 0, MOVE_HIT_AIR, false, false, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        GateCase{"cpu0_light_hit_first_ever", 1, MOVE_HIT, true, true, 0, {4, 5, 6, 7, 8, 9, 10}},
        GateCase{"cpu0_light_hit", 1, MOVE_HIT, true, true, 1, {3, 4, 5, 6, 7, 8, 9}},
        GateCase{"cpu0_landing", 1, MOVE_HIT_BUSY, false, true, 1, {3, 4, 5, 6, 7, 8, 9, 10, 11}},
        GateCase{"cpu0_air_hit_first_ever", 1, MOVE_HIT_AIR, false, true, 0, {4, 5, 6, 7, 8, 9, 10, 11, 12}},
        GateCase{"player_stand_no_spark", 0, MOVE_STAND, true, false, 0, {}},
        GateCase{"cpu0_low_hit_no_spark", 1, MOVE_HIT_LOW, false, false, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sprites, SparkLiesOverItsOwnFighter)
{
    paintSolidSheets(PLAYER_FIRST_SLOT, PLAYER_SHEET_COUNT, 0x4444);
    paintSparkSheet();
    Pyer.cy_X = 100.0;
    Pyer.cy_Y = 435.0;
    gView.move[0] = MOVE_HIT;
    gView.cel[0] = 0;
    gView.pos[0] = ViewPos{150, 435};  // its torso reaches into the spark's box
    // The very first gated frame draws the fighter alone; the next two grow
    // the spark to its first drawn box, (287, 275)-(298, 313).
    int covered = 0;
    // Frame 1 is the held-back one, since SetUp clears the mark. The fighter's pixels inside the
    // later spark box are counted there, before the spark can hide them.
    for (int frame = 1; frame <= 3; ++frame) {
        clearCanvas();
        drawPlayerFighter(gView);
        if (frame == 1)
            for (int y = 275; y < 313; ++y)
                for (int x = 287; x < 298; ++x) covered += hostGetPixel(gCanvasSurface, x, y) == 0x4444;
    }
    // Without any overlap the loop below would pass whatever the order of drawing.
    ASSERT_GT(covered, 0) << "the fighter does not reach the spark's box";
    // Starts at 288, as column 287 carries the left mark. The right mark does not appear: the last
    // of the 11 box columns takes source column 10 * 60 / 11 = 54 of 60.
    for (int y = 275; y < 313; ++y)
        for (int x = 288; x < 298; ++x) ASSERT_EQ(hostGetPixel(gCanvasSurface, x, y), SPARK_A_COLOUR);
}

// ---- The layer order of the two fighters ----------------------------------------------

struct LayerCase {
    const char* name;
    int playerLayer, cpuLayer, cpuCharacter;
    // The colour expected where the two bodies overlap, which tells who was drawn last.
    uint16_t front;
};

void PrintTo(const LayerCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr uint16_t PLAYER_COLOUR = 0x2222, CPU_COLOUR = 0x3333;

// Uses solid sheets in two colours, so a single pixel decides who stands in front.
class Layers : public Sprites, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(Layers, HigherLayerInFrontAndTheCpuOnTies)
{
    const LayerCase& c = GetParam();
    paintSolidSheets(PLAYER_FIRST_SLOT, PLAYER_SHEET_COUNT, PLAYER_COLOUR);
    paintSolidSheets(CPU_FIRST_SLOT, CPU0_SHEET_COUNT, CPU_COLOUR);
    gCpuCharacter = c.cpuCharacter;
    // Both fighters get the same cel and place, so that they overlap and only the layers can
    // decide the order.
    for (int i = 0; i < 2; ++i) {
        gView.move[i] = MOVE_STAND;
        gView.cel[i] = 0;
        gView.facing[i] = 0;
        gView.pos[i] = ViewPos{200, 435};
    }
    gView.layer[0] = c.playerLayer;
    gView.layer[1] = c.cpuLayer;
    drawFighters(gView);
    // Both standing bodies cover this pixel.
    EXPECT_EQ(hostGetPixel(gCanvasSurface, 350, 430), c.front);
}

// The tie goes to the CPU. In the last case the CPU has the higher layer, but character 3 has no
// drawer, so the player's colour remains.
INSTANTIATE_TEST_SUITE_P(
    Order, Layers,
    ::testing::Values(
        LayerCase{"player_higher", 22, 21, 0, PLAYER_COLOUR},
        LayerCase{"equal", 21, 21, 0, CPU_COLOUR},
        LayerCase{"cpu_higher", 19, 29, 0, CPU_COLOUR},
        LayerCase{"no_such_cpu_character", 19, 29, 3, PLAYER_COLOUR}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
