// CPU character 2's drawing: its sprite tables, every cel of every move
// through the dispatcher, placement, mirroring and clipping, the sparks after
// its three hit reactions and the low-hit hop.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "host/host.h"
#include "platform/display.h"
#include "sprites/cpu0_sprites.h"
#include "sprites/cpu2_sprites.h"
#include "sprites/fighter_sprites.h"
#include "sprites/player_sprites.h"
#include "sprites/sprite_types.h"
#include "support/sprite_canvas.h"

namespace {

// The leading :: is needed. Inside this namespace the unqualified name finds this function first,
// not the shared helper that also takes the entry table and the sheet slot.
void referenceRun(Canvas& canvas, int first, int x, int y, int facing)
{
    ::referenceRun(canvas, gCpu2CelEntries, CPU_FIRST_SLOT, first, x, y, facing);
}

// Base for the drawing tests. They set index 1 of the view's arrays, which is the CPU's side, and
// call the dispatcher directly or through drawFighters.
class Cpu2Sprites : public SpriteCanvasTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the character number assigned after it holds whatever the
        // base does with it.
        SpriteCanvasTest::SetUp();
        gCpuCharacter = 2;
    }

    using SpriteCanvasTest::paintPatternSheets;
    // A paintPatternSheets declared here hides the base class's overloads, so the
    // using-declaration above has to stay: the call inside needs the version that takes a slot and
    // a count.
    static void paintPatternSheets() { paintPatternSheets(CPU_FIRST_SLOT, CPU2_SHEET_COUNT); }
};

// ---- The tables --------------------------------------------------------------------

int runLength(int first)
{
    // The entry that carries the last flag is counted too, so a run whose first entry is also its
    // last has length 1.
    for (int e = first; e < CPU2_ENTRY_COUNT; ++e)
        if (gCpu2CelEntries[e].last) return e - first + 1;
    // The table ended before a last flag. piecesOf then gets an upper bound below first and
    // returns an empty list instead of reading on.
    return -1;
}

// Returns pointers into the piece table, so comparing two results asks whether the runs use the
// very same pieces in the same order, not merely pieces with equal values.
std::vector<const SpritePiece*> piecesOf(int first)
{
    std::vector<const SpritePiece*> pieces;
    for (int e = first; e < first + runLength(first); ++e) pieces.push_back(gCpu2CelEntries[e].piece);
    return pieces;
}

// First entries of the runs that the cel lists point to. The set folds cels that share a run into
// one, which is why counts taken from it are lower than the number of cels.
std::set<int> drawnRuns()
{
    std::set<int> firsts;
    for (const CelList& list : gCpu2Cels)
        for (int c = 0; c < list.count; ++c) firsts.insert(list.first[c]);
    return firsts;
}

// Fixes the column order of the expected rows below: left and right come before top and bottom,
// and width stands between the two offsets. A new row in another order would compare the wrong
// values.
std::vector<int> fields(const SpritePiece& p)
{
    return {p.sheet, p.srcLeft, p.srcRight, p.srcTop, p.srcBottom, p.offsetX, p.width, p.offsetY, p.height};
}

TEST(Cpu2SpriteTables, PiecesEntriesAndRunsAddUp)
{
    // Fatal on purpose, because the rest of the test dereferences these pointers.
    for (const CelEntry& entry : gCpu2CelEntries) ASSERT_NE(entry.piece, nullptr);
    std::vector<int> runs;  // first entries
    int first = 0;
    // first moves to the entry after each last flag, so it ends equal to the table's size just
    // when the final entry closes a run.
    for (int e = 0; e < CPU2_ENTRY_COUNT; ++e)
        if (gCpu2CelEntries[e].last) {
            runs.push_back(first);
            first = e + 1;
        }
    ASSERT_EQ(first, CPU2_ENTRY_COUNT) << "the table ends inside a run";
    EXPECT_EQ(runs.size(), 38u);

    // 37 runs of 2 to 8 entries are the drawers' cels; the last run of three
    // entries is no drawer's.
    std::set<int> drawn = drawnRuns();
    EXPECT_EQ(drawn.size(), 37u);
    // Summed over distinct runs. The cel lists name 220 entries in all, and the seven shared cels
    // repeat 18 + 3 + 3 + 3 + 5 = 32 of them, which leaves 188.
    int entries = 0;
    std::set<const SpritePiece*> inCels;
    for (int run : drawn) {
        EXPECT_GE(runLength(run), 2);
        EXPECT_LE(runLength(run), 8);
        entries += runLength(run);
        for (const SpritePiece* p : piecesOf(run)) inCels.insert(p);
    }
    EXPECT_EQ(entries, 188);
    EXPECT_EQ(drawn.count(CPU2_UNUSED_RUN_FIRST), 0u);
    EXPECT_EQ(runLength(CPU2_UNUSED_RUN_FIRST), 3);
    EXPECT_EQ(runs.back(), CPU2_UNUSED_RUN_FIRST);

    // 112 pieces in the cels, 108 on sheet 0 and 4 on sheet 1; one more only
    // in the run that no drawer reaches.
    EXPECT_EQ(inCels.size(), 112u);
    int onSheet[2] = {0, 0};
    // The test on the sheet number keeps the index inside the two counters; a piece on another
    // sheet would show up as counts that no longer reach 112.
    for (const SpritePiece* p : inCels)
        if (p->sheet == 0 || p->sheet == 1) ++onSheet[p->sheet];
    EXPECT_EQ(onSheet[0], 108);
    EXPECT_EQ(onSheet[1], 4);
    int onlyInTheUnusedRun = 0;
    // Adds 1 for a piece that none of the drawn cels uses. The other two entries of this run reuse
    // pieces that the cels draw as well.
    for (const SpritePiece* p : piecesOf(CPU2_UNUSED_RUN_FIRST)) onlyInTheUnusedRun += !inCels.count(p);
    EXPECT_EQ(onlyInTheUnusedRun, 1);
}

// The length of entries doubles as the expected number of cels, so {2, 5} means two cels, the
// first of 2 pieces and the second of 5.
struct DrawerShape {
    int cels;
    std::vector<int> entries;  // of each cel, in cel order
    std::set<int> sheets;      // all its cels use between them
};

const std::vector<DrawerShape> kShapes = {
    {CPU2_CELS_STAND, {6, 6, 6}, {0}},
    {CPU2_CELS_CROUCH, {3}, {0}},
    {CPU2_CELS_WALK, {6, 6, 6, 6, 6}, {0}},
    {CPU2_CELS_DASH_FORWARD, {6}, {0}},
    {CPU2_CELS_DASH_BACK, {6}, {0}},
    {CPU2_CELS_JUMP, {3, 3, 3, 3, 3}, {0}},
    {CPU2_CELS_LANDING, {6}, {0}},
    {CPU2_CELS_AIR_HIT, {3}, {0}},
    {CPU2_CELS_STAND_A, {6, 6, 7}, {0}},
    {CPU2_CELS_STAND_B, {8, 8, 7, 6, 8}, {0}},
    {CPU2_CELS_CROUCH_B, {3, 3, 4, 5, 6, 4, 3}, {0}},
    {CPU2_CELS_JUMP_B, {2, 5}, {0}},
    {CPU2_CELS_LIGHT_HIT, {6}, {0}},
    {CPU2_CELS_LOW_HIT, {3}, {0}},
    {CPU2_CELS_KNOCK_DOWN, {4}, {0, 1}},
    {CPU2_CELS_MOVE_20, {6, 3, 5}, {0, 1}},
    {CPU2_CELS_MOVE_22, {7, 3, 5}, {0, 1}},
};

// Sheet 1 shows only in the knock-down and the two specials, by one piece in
// each of their cels.
TEST(Cpu2SpriteTables, EveryDrawerHasItsCelsEntriesAndSheets)
{
    // A cel list added to the table fails here until kShapes gets a row for it.
    ASSERT_EQ(kShapes.size(), size_t(CPU2_CELS_COUNT));
    for (const DrawerShape& shape : kShapes) {
        SCOPED_TRACE("cel list " + std::to_string(shape.cels));
        const CelList& list = gCpu2Cels[shape.cels];
        // Fatal because the loop below indexes shape.entries by the list's own count.
        ASSERT_EQ(list.count, int(shape.entries.size()));
        std::set<int> sheets;
        for (int c = 0; c < list.count; ++c) {
            // Both bounds are fatal: runLength and piecesOf index the entry table from this value
            // without checking it.
            ASSERT_GE(list.first[c], 0);
            ASSERT_LT(list.first[c], CPU2_ENTRY_COUNT);
            EXPECT_EQ(runLength(list.first[c]), shape.entries[size_t(c)]) << "cel " << c;
            int onSheet1 = 0;
            for (const SpritePiece* p : piecesOf(list.first[c])) {
                sheets.insert(p->sheet);
                onSheet1 += p->sheet == 1;
            }
            // A list that names sheet 1 must have exactly one such piece in each cel, and the
            // other lists none. Checking per cel catches a cel without it, which the set of sheets
            // alone would miss.
            EXPECT_EQ(onSheet1, shape.sheets.count(1) ? 1 : 0) << "cel " << c;
        }
        EXPECT_EQ(sheets, shape.sheets);
    }
}

TEST(Cpu2SpriteTables, SharedCelsAreOneRunAndTheRestBelongToOneDrawer)
{
    // Pairs of list and cel that must name the same first entry. Equal pieces in two separate runs
    // would not pass, unlike the dashes further down.
    const struct {
        int list, cel, otherList, otherCel;
    } shared[] = {
        {CPU2_CELS_STAND, 0, CPU2_CELS_WALK, 2},
        {CPU2_CELS_STAND, 1, CPU2_CELS_WALK, 3},
        {CPU2_CELS_STAND, 2, CPU2_CELS_WALK, 4},
        {CPU2_CELS_CROUCH, 0, CPU2_CELS_CROUCH_B, 6},
        {CPU2_CELS_JUMP, 3, CPU2_CELS_LOW_HIT, 0},
        {CPU2_CELS_MOVE_20, 1, CPU2_CELS_MOVE_22, 1},
        {CPU2_CELS_MOVE_20, 2, CPU2_CELS_MOVE_22, 2},
    };
    for (const auto& s : shared)
        EXPECT_EQ(gCpu2Cels[s.list].first[s.cel], gCpu2Cels[s.otherList].first[s.otherCel])
            << "lists " << s.list << " and " << s.otherList;
    // 44 cels in 37 runs: the seven above are the only ones shared.
    int cels = 0;
    // Counts cels per list, shared or not: 44 less the 7 pairs above gives the 37 distinct runs
    // checked next.
    for (const CelList& list : gCpu2Cels) cels += list.count;
    EXPECT_EQ(cels, 44);
    EXPECT_EQ(drawnRuns().size(), 37u);

    // The dashes: two runs of the same pieces in the same order.
    int forward = gCpu2Cels[CPU2_CELS_DASH_FORWARD].first[0], back = gCpu2Cels[CPU2_CELS_DASH_BACK].first[0];
    EXPECT_NE(forward, back);
    // The pointers match although the first entries differ, so a change to one dash's run has to
    // be made in the other as well.
    EXPECT_EQ(piecesOf(forward), piecesOf(back));

    // The slow special's first cel is the special's with one 3x3 piece more, in front.
    std::vector<const SpritePiece*> special = piecesOf(gCpu2Cels[CPU2_CELS_MOVE_20].first[0]);
    std::vector<const SpritePiece*> slow = piecesOf(gCpu2Cels[CPU2_CELS_MOVE_22].first[0]);
    // Fatal because the next two checks take the last element off slow, which needs at least one.
    ASSERT_EQ(slow.size(), special.size() + 1);
    EXPECT_EQ(std::vector<const SpritePiece*>(slow.begin(), slow.end() - 1), special);
    // In the order of fields: sheet 0, source 58 to 61 by 39 to 42, then offset 170 and width 3,
    // offset -190 and height 3. The gleam test below builds its box from the same offsets.
    EXPECT_EQ(fields(*slow.back()), (std::vector<int>{0, 58, 61, 39, 42, 170, 3, -190, 3}));
}

// Leaves offsetX out on purpose, so the same shadow matches wherever a cel places it. The size
// equals the source: 197 - 84 = 113 and 109 - 78 = 31.
bool isCommonFirstPiece(const SpritePiece& p)
{
    return p.sheet == 0 && p.srcLeft == 84 && p.srcRight == 197 && p.srcTop == 78 && p.srcBottom == 109 &&
           p.width == 113 && p.height == 31 && p.offsetY == -22;
}

// 30 of the 37 cels begin with the same shadow, at offsetX 105 in 23 of them.
TEST(Cpu2SpriteTables, ThirtyCelsBeginWithTheShadow)
{
    const struct {
        int list;
        std::vector<int> offsetX;  // per cel; 0: the cel begins with another piece
    } starts[] = {
        {CPU2_CELS_STAND, {105, 105, 105}},
        {CPU2_CELS_CROUCH, {105}},
        {CPU2_CELS_WALK, {105, 105, 105, 105, 105}},
        {CPU2_CELS_DASH_FORWARD, {105}},
        {CPU2_CELS_DASH_BACK, {105}},
        {CPU2_CELS_JUMP, {105, 0, 0, 0, 0}},
        {CPU2_CELS_LANDING, {105}},
        {CPU2_CELS_AIR_HIT, {0}},
        {CPU2_CELS_STAND_A, {105, 105, 105}},
        {CPU2_CELS_STAND_B, {105, 105, 105, 105, 105}},
        {CPU2_CELS_CROUCH_B, {105, 125, 155, 175, 175, 160, 105}},
        {CPU2_CELS_JUMP_B, {0, 0}},
        {CPU2_CELS_LIGHT_HIT, {105}},
        {CPU2_CELS_LOW_HIT, {0}},
        {CPU2_CELS_KNOCK_DOWN, {105}},
        {CPU2_CELS_MOVE_20, {105, 130, 190}},
        {CPU2_CELS_MOVE_22, {105, 130, 190}},
    };
    // Keyed by first entry, so a run that two lists share is counted once, with one start value.
    // The crouch and cel 6 of the crouching B, for example, both write 105 for the same run.
    std::map<int, int> byRun;  // each drawn run once
    for (const auto& s : starts) {
        ASSERT_EQ(gCpu2Cels[s.list].count, int(s.offsetX.size())) << "list " << s.list;
        for (int c = 0; c < gCpu2Cels[s.list].count; ++c) {
            int run = gCpu2Cels[s.list].first[c];
            const SpritePiece& first = *gCpu2CelEntries[run].piece;
            int want = s.offsetX[size_t(c)];
            EXPECT_EQ(isCommonFirstPiece(first), want != 0) << "list " << s.list << " cel " << c;
            // The offset is compared only for cels that start with the shadow; 0 is a marker here
            // and not a position.
            if (want != 0) {
                EXPECT_EQ(first.offsetX, want) << "list " << s.list << " cel " << c;
            }
            byRun[run] = want;
        }
    }
    // Of the 30 runs with a shadow, 7 place it elsewhere: five of the crouching B at 125, 155,
    // 175, 175 and 160, and the special's last two at 130 and 190. That leaves 23 at 105.
    int with = 0, at105 = 0;
    for (const auto& [run, offsetX] : byRun) {
        with += offsetX != 0;
        at105 += offsetX == 105;
    }
    EXPECT_EQ(byRun.size(), 37u);
    EXPECT_EQ(with, 30);
    EXPECT_EQ(at105, 23);
}

// One piece only is drawn at another size than its source: the 54x180
// streak drawn 55x181, in the special's last cel.
TEST(Cpu2SpriteTables, OnlyTheStreakIsStretched)
{
    // Collects pieces and runs side by side, to show both that one piece is stretched and that a
    // single run holds it. The slow special's last cel is that same run, so it adds no second one.
    std::set<const SpritePiece*> stretched;
    std::set<int> runs;
    for (int run : drawnRuns())
        for (const SpritePiece* p : piecesOf(run))
            if (p->width != p->srcRight - p->srcLeft || p->height != p->srcBottom - p->srcTop) {
                stretched.insert(p);
                runs.insert(run);
            }
    // Fatal because the next line dereferences the set's first element.
    ASSERT_EQ(stretched.size(), 1u);
    EXPECT_EQ(fields(**stretched.begin()), (std::vector<int>{0, 542, 596, 262, 442, 190, 55, -187, 181}));
    EXPECT_EQ(runs, std::set<int>{gCpu2Cels[CPU2_CELS_MOVE_20].first[2]});
}

// The rows whose values the character's pictures fix.
TEST(Cpu2SpriteTables, KnownRowsStandWhereThePicturesPutThem)
{
    // Rows follow the order of fields and the order of the run. The shadow's -22 and 31 put its
    // lower edge 9 px below the fighter's y, while the last row starts 229 px above it.
    const std::vector<std::vector<int>> stand = {
        {0, 84, 197, 78, 109, 105, 113, -22, 31},   {0, 0, 103, 110, 236, 110, 103, -125, 126},
        {0, 0, 51, 46, 109, 131, 51, -188, 63},     {0, 52, 81, 0, 38, 118, 29, -177, 38},
        {0, 52, 83, 46, 108, 173, 31, -177, 62},    {0, 0, 51, 0, 45, 131, 51, -229, 45},
    };
    std::vector<std::vector<int>> got;
    for (const SpritePiece* p : piecesOf(gCpu2Cels[CPU2_CELS_STAND].first[0])) got.push_back(fields(*p));
    EXPECT_EQ(got, stand);

    // The special's first cel: the stand's with another second and last piece.
    std::vector<const SpritePiece*> special = piecesOf(gCpu2Cels[CPU2_CELS_MOVE_20].first[0]);
    // Pieces 0, 2, 3 and 4 are compared as pointers, so the special must reuse the stand's own
    // pieces. Its second piece keeps the stand's offsets and height, 110, -125 and 126, but is 116
    // wide instead of 103.
    std::vector<const SpritePiece*> standing = piecesOf(gCpu2Cels[CPU2_CELS_STAND].first[0]);
    ASSERT_EQ(special.size(), 6u);
    EXPECT_EQ(fields(*special[1]), (std::vector<int>{1, 0, 116, 0, 126, 110, 116, -125, 126}));
    for (size_t k : {size_t(0), size_t(2), size_t(3), size_t(4)}) EXPECT_EQ(special[k], standing[k]) << k;
    EXPECT_NE(special[5], standing[5]);
}

// Every rectangle lies inside its 640x480 sheet, and two pieces cut either
// the same rectangle or rectangles apart, so each sheet can be painted
// piece by piece.
TEST(Cpu2SpriteTables, EveryPieceLiesInsideItsSheetAndNoneCutsIntoAnother)
{
    // Walks the whole piece table rather than the cels, so a piece that no cel draws is checked
    // too.
    for (int i = 0; i < CPU2_PIECE_COUNT; ++i) {
        const SpritePiece& p = gCpu2Pieces[i];
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_GE(p.sheet, 0);
        EXPECT_LT(p.sheet, CPU2_SHEET_COUNT);
        EXPECT_GE(p.srcLeft, 0);
        EXPECT_GE(p.srcTop, 0);
        EXPECT_LT(p.srcLeft, p.srcRight);
        EXPECT_LT(p.srcTop, p.srcBottom);
        // Right and bottom are exclusive, so 640 and 480 themselves are allowed.
        EXPECT_LE(p.srcRight, 640);
        EXPECT_LE(p.srcBottom, 480);
        EXPECT_GT(p.width, 0);
        EXPECT_GT(p.height, 0);
        // With an offset of at most 0, a piece's top edge is at or above the fighter's y; its
        // lower edge may still fall below, as the shadow's does.
        EXPECT_LE(p.offsetY, 0);
        // Looking only at earlier pieces compares each pair once.
        for (int j = 0; j < i; ++j) {
            const SpritePiece& q = gCpu2Pieces[j];
            if (q.sheet != p.sheet) continue;
            // Equal rectangles are legal because one picture can serve several pieces that differ
            // in placement, such as the shadow at its various offsets.
            bool same = q.srcLeft == p.srcLeft && q.srcRight == p.srcRight && q.srcTop == p.srcTop &&
                        q.srcBottom == p.srcBottom;
            // Edges that touch count as apart, since the right and bottom columns are not part of
            // the piece. The stand's 52 to 81 by 0 to 38 and 52 to 83 by 46 to 108 share columns,
            // yet pass because 38 is not beyond 46.
            bool apart = q.srcRight <= p.srcLeft || p.srcRight <= q.srcLeft || q.srcBottom <= p.srcTop ||
                         p.srcBottom <= q.srcTop;
            EXPECT_TRUE(same || apart) << "cuts into piece " << j;
        }
    }
}

// ---- Drawing every cel ---------------------------------------------------------------

struct MoveDrawer {
    int move;
    int cels;
};

// The moves expected to draw, with their cel lists. Both walks use one list; each other list here
// belongs to a single move.
const MoveDrawer kMoves[] = {
    {MOVE_STAND, CPU2_CELS_STAND},
    {MOVE_CROUCH, CPU2_CELS_CROUCH},
    {MOVE_WALK_FORWARD, CPU2_CELS_WALK},
    {MOVE_WALK_BACK, CPU2_CELS_WALK},
    {MOVE_DASH_FORWARD, CPU2_CELS_DASH_FORWARD},
    {MOVE_DASH_BACK, CPU2_CELS_DASH_BACK},
    {MOVE_JUMP, CPU2_CELS_JUMP},
    {MOVE_HIT_BUSY, CPU2_CELS_LANDING},
    {MOVE_HIT_AIR, CPU2_CELS_AIR_HIT},
    {MOVE_A, CPU2_CELS_STAND_A},
    {MOVE_B, CPU2_CELS_STAND_B},
    {MOVE_CROUCH_B, CPU2_CELS_CROUCH_B},
    {MOVE_JUMP_B, CPU2_CELS_JUMP_B},
    {MOVE_HIT, CPU2_CELS_LIGHT_HIT},
    {MOVE_HIT_LOW, CPU2_CELS_LOW_HIT},
    {MOVE_KNOCKDOWN, CPU2_CELS_KNOCK_DOWN},
    {MOVE_CPU2_SPECIAL, CPU2_CELS_MOVE_20},
    {MOVE_CPU2_SPECIAL_SLOW, CPU2_CELS_MOVE_22},
};

// Positions where every piece of every cel is on the screen.
constexpr int ON_SCREEN_Y = 435;
// Facing 0 lays pieces to the right of x and facing 1 to the left, so the mirrored fighter needs
// the larger x. The shadow at offset 105, 113 wide, covers 275 to 388 from 170 and 252 to 365 from
// 470.
int onScreenX(int facing)
{
    return facing == 0 ? 170 : 470;
}

// No spark sheet is loaded, so only the fighter shows.
TEST_F(Cpu2Sprites, EveryMoveDrawsEachOfItsCelsPieceByPiece)
{
    paintPatternSheets();
    for (const MoveDrawer& m : kMoves) {
        const CelList& list = gCpu2Cels[m.cels];
        for (int cel = 0; cel < list.count; ++cel) {
            for (int facing = 0; facing < 2; ++facing) {
                SCOPED_TRACE("move " + std::to_string(m.move) + " cel " + std::to_string(cel) + " facing " +
                             std::to_string(facing));
                clearCanvas();
                gView.move[1] = m.move;
                gView.cel[1] = cel;
                gView.facing[1] = facing;
                // Set again for each picture, because the low-hit move changes y in the view and
                // the shift would otherwise carry into the next one.
                gView.pos[1] = ViewPos{onScreenX(facing), ON_SCREEN_Y};
                drawCpu2Fighter(gView);
                Canvas want = blankCanvas();
                // The hop drawer has raised the view's y; the cel is drawn there.
                referenceRun(want, list.first[cel], onScreenX(facing), gView.pos[1].y, facing);
                Canvas got = readCanvas();
                expectCanvas(got, want);
                // Guards against a pass in which both the drawing and the reference came out
                // empty.
                EXPECT_NE(got, blankCanvas());
            }
        }
    }
}

// Paints the whole canvas with the background first, so two calls in one expression do not draw
// over each other, and returns a copy of the pixels that the caller can compare with another
// move's.
Canvas drawOnce(int move, int cel, int facing)
{
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) hostSetPixel(gCanvasSurface, x, y, BACKGROUND);
    gView.move[1] = move;
    gView.cel[1] = cel;
    gView.facing[1] = facing;
    gView.pos[1] = ViewPos{onScreenX(facing), ON_SCREEN_Y};
    drawCpu2Fighter(gView);
    Canvas canvas(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            canvas[size_t(y) * SCREEN_WIDTH + size_t(x)] = hostGetPixel(gCanvasSurface, x, y);
    return canvas;
}

TEST_F(Cpu2Sprites, PicturesThatTwoMovesShare)
{
    paintPatternSheets();
    for (int facing = 0; facing < 2; ++facing) {
        SCOPED_TRACE("facing " + std::to_string(facing));
        EXPECT_EQ(drawOnce(MOVE_DASH_FORWARD, 0, facing), drawOnce(MOVE_DASH_BACK, 0, facing));
        EXPECT_EQ(drawOnce(MOVE_CROUCH_B, 6, facing), drawOnce(MOVE_CROUCH, 0, facing));
        // The walk's cels 2, 3 and 4 are the stand's 0, 1 and 2.
        for (int cel = 0; cel < 3; ++cel)
            EXPECT_EQ(drawOnce(MOVE_WALK_FORWARD, cel + 2, facing), drawOnce(MOVE_STAND, cel, facing)) << cel;
        // Starts at 1 because the first cels of the two specials differ; the next test covers
        // them.
        for (int cel = 1; cel < 3; ++cel)
            EXPECT_EQ(drawOnce(MOVE_CPU2_SPECIAL_SLOW, cel, facing), drawOnce(MOVE_CPU2_SPECIAL, cel, facing))
                << cel;
    }
}

// The slow special's first cel differs from the special's only inside the
// 3x3 box of the piece it adds, 170 px ahead of the back edge and 190 up.
TEST_F(Cpu2Sprites, SlowSpecialAddsOneGleamToTheSpecialsFirstCel)
{
    paintPatternSheets();
    for (int facing = 0; facing < 2; ++facing) {
        Canvas special = drawOnce(MOVE_CPU2_SPECIAL, 0, facing);
        Canvas slow = drawOnce(MOVE_CPU2_SPECIAL_SLOW, 0, facing);
        // The box's left edge is 170 + 170 = 340 unmirrored. Mirrored, the piece's far edge
        // becomes the left one, so offset and width both come off: 470 - (170 + 3) = 297.
        int left = facing == 0 ? onScreenX(0) + 170 : onScreenX(1) - 173;
        int top = ON_SCREEN_Y - 190;
        int inside = 0, outside = 0;
        for (size_t i = 0; i < special.size(); ++i) {
            if (special[i] == slow[i]) continue;
            // The canvas is stored row by row, so the remainder gives the column and the quotient
            // the row.
            int x = int(i % SCREEN_WIDTH), y = int(i / SCREEN_WIDTH);
            bool in = x >= left && x < left + 3 && y >= top && y < top + 3;
            (in ? inside : outside) += 1;
        }
        EXPECT_EQ(outside, 0) << "facing " << facing;
        EXPECT_GT(inside, 0) << "facing " << facing;
    }
}

struct ClipCase {
    // Also becomes part of the test's name through the generator below, so it must be unique in
    // the list and hold just letters, digits and underscores.
    const char* name;
    int x, y, facing;
    bool drawn;
};

// GoogleTest finds this overload by the parameter's type and prints the name in messages instead
// of a dump of the struct's bytes.
void PrintTo(const ClipCase& c, std::ostream* os)
{
    *os << c.name;
}

class Cpu2Clipped : public Cpu2Sprites, public ::testing::WithParamInterface<ClipCase> {};

// Stand cel 0 has no stretched piece, so the screen's cut shows pixel for
// pixel against the reference.
TEST_P(Cpu2Clipped, StandingCelIsCutAtTheScreensEdges)
{
    const ClipCase& c = GetParam();
    paintPatternSheets();
    gView.move[1] = MOVE_STAND;
    gView.cel[1] = 0;
    gView.facing[1] = c.facing;
    gView.pos[1] = ViewPos{c.x, c.y};
    drawCpu2Fighter(gView);
    Canvas want = blankCanvas();
    referenceRun(want, gCpu2Cels[CPU2_CELS_STAND].first[0], c.x, c.y, c.facing);
    Canvas got = readCanvas();
    expectCanvas(got, want);
    // Ties the case to its purpose: without it, a cut case whose position had slipped wholly off
    // the screen would still pass, blank against blank.
    EXPECT_EQ(got != blankCanvas(), c.drawn);
}

// This cel reaches from 105 to 218 px ahead of x and from 229 px above y to 9 below. So x -160
// covers -55 to 58 and is cut, while x -300 ends at -82 and is gone. Mirrored, x 120 covers -98 to
// 15. A y of 200 starts at -29, and a y of -10 ends at -1, just off the top.
INSTANTIATE_TEST_SUITE_P(
    Edges, Cpu2Clipped,
    ::testing::Values(ClipCase{"cut_left", -160, 435, 0, true},
                      ClipCase{"cut_left_mirrored", 120, 435, 1, true},
                      ClipCase{"cut_right", 450, 435, 0, true},
                      ClipCase{"cut_right_mirrored", 790, 435, 1, true},
                      ClipCase{"cut_top", 300, 200, 0, true},
                      ClipCase{"cut_bottom_mirrored", 300, 479, 1, true},
                      ClipCase{"wholly_left", -300, 435, 0, false},
                      ClipCase{"wholly_right_mirrored", 900, 435, 1, false},
                      ClipCase{"wholly_above", 300, -10, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Nothing drawn ---------------------------------------------------------------------

struct BlankCase {
    const char* name;
    int move, cel;
};

void PrintTo(const BlankCase& c, std::ostream* os)
{
    *os << c.name;
}

class Cpu2NotDrawn : public Cpu2Sprites, public ::testing::WithParamInterface<BlankCase> {};

TEST_P(Cpu2NotDrawn, LeavesTheCanvasAndTheSparkScale)
{
    const BlankCase& c = GetParam();
    paintPatternSheets();
    paintSparkSheet();
    // Marks the first gated frame as already past, so a spark wrongly started here would not be
    // held back and missed.
    gCpu2SparkSeen = 1;
    gCpuEfKak = 0.7;
    Cpu.cy_X = 100.0;
    Cpu.cy_Y = 435.0;
    gView.move[1] = c.move;
    gView.cel[1] = c.cel;
    gView.pos[1] = ViewPos{onScreenX(0), ON_SCREEN_Y};
    drawCpu2Fighter(gView);
    expectCanvas(readCanvas(), blankCanvas());
    // Exact comparison is right for this double: the value must be left untouched, not recomputed.
    EXPECT_EQ(gCpuEfKak, 0.7);
}

// Covers moves without a cel list, move numbers out of range, and cels out of range. The stand has
// 3 cels, the walk 5 and the crouching B 7, so cels 3, 5 and 7 are the first ones past their ends.
INSTANTIATE_TEST_SUITE_P(
    Moves, Cpu2NotDrawn,
    ::testing::Values(BlankCase{"pause_move_21", MOVE_CPU2_PAUSE, 0},
                      BlankCase{"forward_a", MOVE_FORWARD_A, 0},
                      BlankCase{"jump_a", MOVE_JUMP_A, 0},
                      BlankCase{"special_17", MOVE_SPECIAL, 0},
                      BlankCase{"move_19", MOVE_KNOCKDOWN_ALT, 0},
                      BlankCase{"move_23", 23, 0},
                      BlankCase{"move_30", MOVE_HIT_SPECIAL, 0},
                      BlankCase{"move_33", MOVE_PROJECTILE, 0},
                      BlankCase{"move_minus_1", -1, 0},
                      BlankCase{"move_int_max", INT_MAX, 0},
                      BlankCase{"stand_cel_3", MOVE_STAND, 3},
                      BlankCase{"walk_cel_5", MOVE_WALK_BACK, 5},
                      BlankCase{"crouch_b_cel_7", MOVE_CROUCH_B, 7},
                      BlankCase{"special_cel_minus_1", MOVE_CPU2_SPECIAL, -1},
                      BlankCase{"slow_special_cel_int_min", MOVE_CPU2_SPECIAL_SLOW, INT_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

// Extreme moves, cels, facings and positions: run under the sanitizers to
// show that no table is read outside and no arithmetic overflows.
TEST_F(Cpu2Sprites, AnyViewValuesStayInsideTheTables)
{
    paintPatternSheets();
    paintSparkSheet();
    gCpu2SparkSeen = 1;
    std::vector<int> moves = {INT_MIN, -1000, 1000, INT_MAX};
    // Runs a little past both ends of the move numbers, where an index that is off by one would
    // show.
    for (int m = -2; m <= 40; ++m) moves.push_back(m);
    const int cels[] = {INT_MIN, -1, 0, 1, 2, 4, 6, 7, 8, 9, INT_MAX};
    const int facings[] = {0, 1, -1};
    const ViewPos places[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {-150, 20}, {600, 470}};
    const double records[] = {100.0, -1e300, 1e300, std::nan("")};
    for (int move : moves)
        for (int cel : cels)
            for (int facing : facings)
                for (const ViewPos& at : places) {
                    gView.move[1] = move;
                    gView.cel[1] = cel;
                    gView.facing[1] = facing;
                    gView.pos[1] = at;
                    // The low two bits of the cel pick the X record and the next two the Y record,
                    // so the index stays within 0 to 3 even for negative cels. Cel 6 gives X 1e300
                    // and Y -1e300; cel -1 gives NaN for both.
                    Cpu.cy_X = records[cel & 3];
                    Cpu.cy_Y = records[(cel >> 2) & 3];
                    Cpu.lr_Nu = facing;
                    // Reset before each call, since the moves that spark change the scale and
                    // later combinations would start from whatever it had reached.
                    gCpuEfKak = 0.7;
                    drawCpu2Fighter(gView);
                }
    SUCCEED();
}

// ---- The low-hit hop ---------------------------------------------------------------------

// Move 16 shows the jump's cel 3, raised by the hop: 6 px in the first frame,
// 34 at the top, then down again while a longer stun holds the row; the hop
// steps whatever the cel.
TEST_F(Cpu2Sprites, LowHitRisesAndFallsOnTheCpuHop)
{
    paintPatternSheets();
    // Pixels above the view's y, one value per frame. Frame 1 draws at 435 - 6 = 429, frames 10
    // and 11 are the top, and frame 21 dips 3 px below the start at 438 before the hop rises again
    // with 3 and 10.
    const int raise[] = {6, 12, 17, 21, 25, 28, 30, 32, 33, 34, 34, 33, 31, 29, 26, 23, 19, 14, 9, 3, -3, 3, 10};
    // Cel 0 is the move's one cel; cel 3 is past its list, so nothing is drawn, yet y must follow
    // the same steps.
    for (int cel : {0, 3}) {
        // Speed and height live in globals that carry over from frame to frame, so both are put
        // back before each cel for the list to apply from its first value.
        gCpuHopSpeed = 7.0;
        gCpuHopHeight = 0.0;
        for (size_t frame = 0; frame < std::size(raise); ++frame) {
            SCOPED_TRACE("cel " + std::to_string(cel) + " frame " + std::to_string(frame + 1));
            clearCanvas();
            gView.move[1] = MOVE_HIT_LOW;
            gView.cel[1] = cel;
            gView.facing[1] = 0;
            gView.pos[1] = ViewPos{onScreenX(0), ON_SCREEN_Y};  // the battle update rebuilds the view
            drawCpu2Fighter(gView);
            EXPECT_EQ(gView.pos[1].y, ON_SCREEN_Y - raise[frame]);
            Canvas want = blankCanvas();
            if (cel == 0) referenceRun(want, gCpu2Cels[CPU2_CELS_JUMP].first[3], onScreenX(0), gView.pos[1].y, 0);
            expectCanvas(readCanvas(), want);
        }
    }
}

// ---- Sparks ----------------------------------------------------------------------------

struct GateCase {
    // In each case sparkA picks the colour to expect, seenBefore is the dispatcher's mark before
    // the first call, and drawnFrames counts calls from 1.
    const char* name;
    int move;
    bool sparkA;
    uint8_t seenBefore;
    std::vector<int> drawnFrames;
};

void PrintTo(const GateCase& c, std::ostream* os)
{
    *os << c.name;
}

class Cpu2GatedSpark : public Cpu2Sprites, public ::testing::WithParamInterface<GateCase> {};

// The spark goes by the CPU's record with anchors 180 and 180, mirrored
// with it; on the first call its box is still inverted. The very first
// gated frame of the run draws none and leaves the scale.
TEST_P(Cpu2GatedSpark, ShowsOnItsFramesAndMarksTheDispatcher)
{
    const GateCase& c = GetParam();
    // The fighter's own sheets stay unpainted, so the pixels found below can be put down to the
    // spark.
    paintSparkSheet();
    Cpu.cy_X = 540.0;
    Cpu.cy_Y = 435.0;
    Cpu.lr_Nu = 1;
    gCpu2SparkSeen = c.seenBefore;
    gCpuEfKak = 0.7;
    std::vector<int> drawn;
    // Goes on past the last expected frame, 12, so the end of the spark is checked as well as its
    // start.
    for (int frame = 1; frame <= 14; ++frame) {
        clearCanvas();
        gView.move[1] = c.move;
        gView.cel[1] = 0;
        // Kept far from the CPU's record at 540, 435, so a spark placed by the view would miss the
        // expected box.
        gView.pos[1] = ViewPos{0, 0};
        double before = gCpuEfKak;
        drawCpu2Fighter(gView);
        if (frame == 1 && !c.seenBefore) {
            EXPECT_EQ(gCpuEfKak, before) << "held back, not grown";
        }
        // Starts inside out, so the first spark pixel sets all four edges; left still at INT_MAX
        // means the frame was blank.
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, other = 0;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x) {
                uint16_t v = hostGetPixel(gCanvasSurface, x, y);
                if (v == BACKGROUND) continue;
                if (v != (c.sparkA ? SPARK_A_COLOUR : SPARK_B_COLOUR)) ++other;
                // Right and bottom are kept one past the last pixel, matching the exclusive edges
                // used for pieces.
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        EXPECT_EQ(other, 0) << "frame " << frame;
        if (left == INT_MAX) continue;
        // Only the first visible frame has its box checked: 540 - 180 - 48 = 312 on the left and
        // 540 - 180 / 0.8 = 315 on the right.
        if (drawn.empty()) {
            // s 0.8, mirrored: from X - 180 - 48 to X - 180 / s.
            EXPECT_EQ(left, 312);
            EXPECT_EQ(right, 315);
            EXPECT_EQ(top, 291);
            EXPECT_EQ(bottom, c.sparkA ? 333 : 334);
        }
        drawn.push_back(frame);
    }
    EXPECT_EQ(drawn, c.drawnFrames);
    // Holds whether the mark started at 0 or 1: a gated move sets it and leaves it set.
    EXPECT_EQ(gCpu2SparkSeen, 1);
}

// Each first_ever case is its partner moved one frame later, 2 to 9 becoming 3 to 10, because the
// held-back frame delays the spark without shortening it.
INSTANTIATE_TEST_SUITE_P(
    Reactions, Cpu2GatedSpark,
    ::testing::Values(
        GateCase{"light_hit", MOVE_HIT, true, 1, {2, 3, 4, 5, 6, 7, 8, 9}},
        GateCase{"light_hit_first_ever", MOVE_HIT, true, 0, {3, 4, 5, 6, 7, 8, 9, 10}},
        GateCase{"landing", MOVE_HIT_BUSY, false, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        GateCase{"landing_first_ever", MOVE_HIT_BUSY, false, 0, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        GateCase{"air_hit", MOVE_HIT_AIR, false, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        GateCase{"air_hit_first_ever", MOVE_HIT_AIR, false, 0, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cpu2Sprites, OtherMovesNeitherSparkNorMarkTheDispatcher)
{
    paintSparkSheet();
    Cpu.cy_X = 100.0;
    Cpu.cy_Y = 435.0;
    for (int move : {MOVE_HIT_LOW, MOVE_KNOCKDOWN, MOVE_CPU2_SPECIAL, MOVE_CPU2_PAUSE, MOVE_STAND}) {
        gCpuEfKak = 0.7;
        gView.move[1] = move;
        gView.cel[1] = 0;
        // Three frames, because a gated move with the mark still at 0 shows its spark on the third
        // call at the earliest; fewer could hide one.
        for (int frame = 0; frame < 3; ++frame) drawCpu2Fighter(gView);
        EXPECT_EQ(gCpuEfKak, 0.7) << "move " << move;
    }
    // The test does not set the mark itself, so this relies on its being 0 at the start.
    EXPECT_EQ(gCpu2SparkSeen, 0);
    expectCanvas(readCanvas(), blankCanvas());
}

// ---- In the fight's draw step -------------------------------------------------------------

// The higher layer in front, the CPU on ties: the fight draws character 2
// through its dispatcher.
TEST_F(Cpu2Sprites, TheFightDrawsCharacterTwoByLayer)
{
    // One solid colour per fighter, so a single pixel tells which of the two was drawn last.
    constexpr uint16_t PLAYER_COLOUR = 0x2222, CPU_COLOUR = 0x3333;
    paintSolidSheets(PLAYER_FIRST_SLOT, PLAYER_SHEET_COUNT, PLAYER_COLOUR);
    paintSolidSheets(CPU_FIRST_SLOT, CPU2_SHEET_COUNT, CPU_COLOUR);
    const struct {
        int playerLayer, cpuLayer;
        uint16_t front;
    } cases[] = {{22, 21, PLAYER_COLOUR}, {22, 22, CPU_COLOUR}, {18, 24, CPU_COLOUR}};
    for (const auto& c : cases) {
        // Both fighters get the same move, cel, facing and place, so they overlap and the layers
        // alone decide what shows.
        for (int i = 0; i < 2; ++i) {
            gView.move[i] = MOVE_STAND;
            gView.cel[i] = 0;
            gView.facing[i] = 0;
            gView.pos[i] = ViewPos{200, 435};
        }
        gView.layer[0] = c.playerLayer;
        gView.layer[1] = c.cpuLayer;
        // The canvas is not cleared between cases; both bodies cover the tested pixel again each
        // time. The CPU's second stand piece, for one, spans x 310 to 413 and y 310 to 436.
        drawFighters(gView);
        // Both standing bodies cover this pixel.
        EXPECT_EQ(hostGetPixel(gCanvasSurface, 350, 430), c.front) << c.playerLayer << " / " << c.cpuLayer;
    }
}

}  // namespace
