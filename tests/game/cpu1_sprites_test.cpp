// CPU character 1's drawing: its sprite tables (with the projectile's
// pictures and cels kept in them), every cel of every move through the
// dispatcher, placement, mirroring and clipping, the sparks after its three
// hit reactions and the low-hit hop.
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
#include "sprites/cpu1_sprites.h"
#include "sprites/fighter_sprites.h"
#include "sprites/player_sprites.h"
#include "sprites/sprite_types.h"
#include "support/sprite_canvas.h"

namespace {

// Fixes the entry table and first sheet slot for this character, so a test passes just a run's
// first entry, a position and a facing. The leading :: picks the shared helper in the global
// namespace instead of this overload.
void referenceRun(Canvas& canvas, int first, int x, int y, int facing)
{
    ::referenceRun(canvas, gCpu1CelEntries, CPU_FIRST_SLOT, first, x, y, facing);
}

// Fixture for the drawing tests. It adds the character choice and a shorter sheet painter to the
// shared canvas fixture; the table tests need neither and use plain TEST.
class Cpu1Sprites : public SpriteCanvasTest {
protected:
    void SetUp() override
    {
        // The base goes first, so the character is 1 when a test body starts whatever the base
        // sets up.
        SpriteCanvasTest::SetUp();
        gCpuCharacter = 1;
    }

    using SpriteCanvasTest::paintPatternSheets;
    // Declaring this overload would hide the base's painter of the same name, so the using line
    // above brings that back; the call with two arguments then resolves to it.
    static void paintPatternSheets() { paintPatternSheets(CPU_FIRST_SLOT, CPU1_SHEET_COUNT); }
};

// ---- The tables --------------------------------------------------------------------

struct RunSpan {
    // A length of -1 marks a run with no closing entry; a finished run is at least 1 long.
    int first, length;
};

// The entry table cut into its runs; a run that never ends is cut short.
std::vector<RunSpan> allRuns()
{
    // A run ends at an entry whose last flag is set, and the next begins right after it. Flags 0,
    // 0, 1, 1 give the runs {0, 3} and {3, 1}.
    std::vector<RunSpan> runs;
    int first = 0;
    for (int e = 0; e < CPU1_ENTRY_COUNT; ++e) {
        if (!gCpu1CelEntries[e].last) continue;
        runs.push_back({first, e - first + 1});
        first = e + 1;
    }
    // After a flagged final entry, first equals the entry count. Anything else means that the tail
    // was never closed, and it is kept with length -1 so that the test can report where it starts.
    if (first != CPU1_ENTRY_COUNT) runs.push_back({first, -1});
    return runs;
}

// Counts from first up to and including the next entry flagged last. If there is none the result
// is -1, which makes the loops bounded by first + runLength(first) run zero times instead of
// leaving the table. The caller must pass a first of 0 or more.
int runLength(int first)
{
    for (int e = first; e < CPU1_ENTRY_COUNT; ++e)
        if (gCpu1CelEntries[e].last) return e - first + 1;
    return -1;
}

// Used as an exclusive upper bound, so it relies on the two projectile lists being numbered after
// the fighter's.
constexpr int FIGHTER_LISTS = CPU1_CELS_PROJECTILE_FRONT;  // the lists before it are the fighter's

// Takes the lists from..to-1 and gathers the first entry of their cels. Being a set, it counts a
// run shared by two cels once, which is how 43 fighter cels become 42 runs.
std::set<int> runsOfLists(int from, int to)
{
    std::set<int> firsts;
    for (int list = from; list < to; ++list)
        for (int c = 0; c < gCpu1Cels[list].count; ++c) firsts.insert(gCpu1Cels[list].first[c]);
    return firsts;
}

// Pieces are told apart by address, not by value: two table rows with equal fields count as two,
// and one row used by several runs counts once.
std::set<const SpritePiece*> piecesOfRuns(const std::set<int>& firsts)
{
    std::set<const SpritePiece*> pieces;
    for (int first : firsts)
        for (int e = first; e < first + runLength(first); ++e) pieces.insert(gCpu1CelEntries[e].piece);
    return pieces;
}

// Cross-checks the tables by counting the same data in several ways: the 42 fighter runs and 12
// projectile runs add up to the 54 found by scanning the entry table from end to end.
TEST(Cpu1SpriteTables, PiecesEntriesAndRunsAddUp)
{
    std::vector<RunSpan> runs = allRuns();
    ASSERT_EQ(runs.size(), 54u);
    // Catches the -1 that allRuns gives an unclosed tail; the sums below would otherwise be short
    // with no hint of the cause.
    for (const RunSpan& r : runs) ASSERT_GT(r.length, 0) << "run from " << r.first;
    for (const CelEntry& entry : gCpu1CelEntries) ASSERT_NE(entry.piece, nullptr);

    std::set<int> fighter = runsOfLists(0, FIGHTER_LISTS);
    std::set<int> projectile = runsOfLists(CPU1_CELS_PROJECTILE_FRONT, CPU1_CELS_COUNT);
    EXPECT_EQ(fighter.size(), 42u);
    EXPECT_EQ(projectile.size(), 12u);
    int fighterEntries = 0, projectileEntries = 0;
    for (int first : fighter) {
        fighterEntries += runLength(first);
        EXPECT_GE(runLength(first), 1);
        EXPECT_LE(runLength(first), 10);
        // Fighter and projectile may not share a run, or its entries would be counted in both
        // totals.
        EXPECT_EQ(projectile.count(first), 0u);
    }
    for (int first : projectile) {
        projectileEntries += runLength(first);
        EXPECT_LE(runLength(first), 3);
    }
    // The entry counts in kShapes add up to 184 over the fighter's lists; the low hit reuses a
    // jump run of 2 entries, which leaves 182.
    EXPECT_EQ(fighterEntries, 182);
    // Front and back each have cels of 1, 2, 2, 2, 2 and 3 entries, so 12 each.
    EXPECT_EQ(projectileEntries, 24);

    // 98 pieces in the fighter's cels, 75 on sheet 0 and 23 on sheet 1; the
    // projectile's 10 of its own; 2 in no cel.
    std::set<const SpritePiece*> fighterPieces = piecesOfRuns(fighter);
    std::set<const SpritePiece*> projectilePieces = piecesOfRuns(projectile);
    EXPECT_EQ(fighterPieces.size(), 98u);
    EXPECT_EQ(projectilePieces.size(), 10u);
    int onSheet[3] = {0, 0, 0};
    for (const SpritePiece* p : fighterPieces) {
        EXPECT_EQ(projectilePieces.count(p), 0u);
        // The bounds test protects the array from a bad sheet number. Such a piece is then missing
        // from the tallies, so 75 and 23 no longer come out.
        if (p->sheet >= 0 && p->sheet < 3) ++onSheet[p->sheet];
    }
    EXPECT_EQ(onSheet[0], 75);
    EXPECT_EQ(onSheet[1], 23);
    EXPECT_EQ(onSheet[2], 0);
    int inNoCel = 0;
    // Walks the piece table itself rather than the entries, since a row that no cel uses can be
    // found in no other way.
    for (const SpritePiece& p : gCpu1Pieces) inNoCel += !fighterPieces.count(&p) && !projectilePieces.count(&p);
    EXPECT_EQ(inNoCel, 2);
}

// What one cel list should look like; cels is the list's index in gCpu1Cels.
struct DrawerShape {
    int cels;
    std::vector<int> entries;                // of each cel, in cel order
    std::set<int> sheets;                    // all its cels use between them
    // Keyed by cel number, with the exact sheets that cel uses. A cel without a key is checked
    // just through the union in sheets.
    std::map<int, std::set<int>> celSheets;  // the cels held to fewer sheets
};

// One row per cel list, projectile included. For the jump, cels 1 and 4 must use sheet 1 alone,
// while the five cels together use sheets 0 and 1.
const std::vector<DrawerShape> kShapes = {
    {CPU1_CELS_STAND, {6, 6, 6}, {0, 1}, {}},
    {CPU1_CELS_CROUCH, {3}, {0, 1}, {}},
    {CPU1_CELS_WALK, {6, 6, 6}, {0, 1}, {}},
    {CPU1_CELS_DASH_FORWARD, {6}, {0, 1}, {}},
    {CPU1_CELS_DASH_BACK, {6}, {0, 1}, {}},
    {CPU1_CELS_JUMP, {3, 1, 2, 2, 1}, {0, 1}, {{1, {1}}, {4, {1}}}},
    {CPU1_CELS_LANDING, {6}, {0, 1}, {}},
    {CPU1_CELS_AIR_HIT, {2}, {0, 1}, {}},
    {CPU1_CELS_STAND_A, {6, 9}, {0, 1}, {}},
    {CPU1_CELS_STAND_B, {6, 3, 3, 4, 2, 2, 5, 5}, {0, 1}, {}},
    {CPU1_CELS_CROUCH_B, {3, 3, 3, 4, 3}, {0, 1}, {{0, {1}}, {1, {1}}, {2, {1}}}},
    {CPU1_CELS_JUMP_B, {2, 4}, {0, 1}, {{0, {0}}}},
    {CPU1_CELS_LIGHT_HIT, {6}, {0, 1}, {}},
    {CPU1_CELS_LOW_HIT, {2}, {0, 1}, {}},
    {CPU1_CELS_KNOCK_DOWN, {4}, {0, 1}, {}},
    {CPU1_CELS_MOVE_31, {9}, {0, 1}, {}},
    {CPU1_CELS_MOVE_32, {2, 4, 4, 2}, {0, 1}, {}},
    {CPU1_CELS_PROJECTILE_THROW, {6, 10}, {0, 1}, {}},
    {CPU1_CELS_PROJECTILE_FRONT, {1, 2, 2, 2, 2, 3}, {0}, {}},
    {CPU1_CELS_PROJECTILE_BACK, {1, 2, 2, 2, 2, 3}, {2}, {}},
};

// The distinct sheets that a run's pieces are cut from; a run that never ends gives an empty set.
std::set<int> sheetsOfRun(int first)
{
    std::set<int> sheets;
    for (int e = first; e < first + runLength(first); ++e) sheets.insert(gCpu1CelEntries[e].piece->sheet);
    return sheets;
}

TEST(Cpu1SpriteTables, EveryDrawerHasItsCelsEntriesAndSheets)
{
    // A new cel list without a row in kShapes fails here instead of going unchecked.
    ASSERT_EQ(kShapes.size(), size_t(CPU1_CELS_COUNT));
    for (const DrawerShape& shape : kShapes) {
        SCOPED_TRACE("cel list " + std::to_string(shape.cels));
        const CelList& list = gCpu1Cels[shape.cels];
        // Must stop the test on a mismatch, because the loop below indexes shape.entries by the
        // list's own count.
        ASSERT_EQ(list.count, int(shape.entries.size()));
        std::set<int> sheets;
        for (int c = 0; c < list.count; ++c) {
            // The range is checked before runLength and sheetsOfRun read the entry table from this
            // index.
            ASSERT_GE(list.first[c], 0);
            ASSERT_LT(list.first[c], CPU1_ENTRY_COUNT);
            EXPECT_EQ(runLength(list.first[c]), shape.entries[size_t(c)]) << "cel " << c;
            std::set<int> own = sheetsOfRun(list.first[c]);
            sheets.insert(own.begin(), own.end());
            auto held = shape.celSheets.find(c);
            if (held != shape.celSheets.end()) {
                EXPECT_EQ(own, held->second) << "cel " << c;
            }
        }
        // Compared after the loop because it is the union over the list's cels: a sheet may be
        // missing from one cel as long as another uses it.
        EXPECT_EQ(sheets, shape.sheets);
    }
}

// Unlike piecesOfRuns this keeps drawing order and repeats, which matter when two cels are
// compared or a cel is checked back to front.
std::vector<const SpritePiece*> piecesOf(int first)
{
    std::vector<const SpritePiece*> pieces;
    for (int e = first; e < first + runLength(first); ++e) pieces.push_back(gCpu1CelEntries[e].piece);
    return pieces;
}

TEST(Cpu1SpriteTables, OnlyTheLowHitSharesACelAndTheDashesShowOnePicture)
{
    // Equal entry indexes mean the very same run, not just a run that looks alike.
    EXPECT_EQ(gCpu1Cels[CPU1_CELS_LOW_HIT].first[0], gCpu1Cels[CPU1_CELS_JUMP].first[3]);
    // Two runs with the same pieces in the same order.
    int forward = gCpu1Cels[CPU1_CELS_DASH_FORWARD].first[0], back = gCpu1Cels[CPU1_CELS_DASH_BACK].first[0];
    EXPECT_NE(forward, back);
    // Compares addresses in order, so both dashes must point at the same piece rows although their
    // runs are separate.
    EXPECT_EQ(piecesOf(forward), piecesOf(back));
    // 43 cels of 18 drawers in 42 runs: every other cel is one drawer's own.
    int cels = 0;
    for (int list = 0; list < FIGHTER_LISTS; ++list) cels += gCpu1Cels[list].count;
    EXPECT_EQ(cels, 43);
    // 43 cels in 42 runs leave room for exactly one shared run, and the low hit's cel, checked
    // above, already accounts for it.
    EXPECT_EQ(runsOfLists(0, FIGHTER_LISTS).size(), 42u);
}

// Leaves out offsetX on purpose: the shadow exists at several offsets, such as 105, 118 and 172,
// and the caller checks that field by itself.
bool isCommonFirstPiece(const SpritePiece& p)
{
    return p.sheet == 1 && p.srcLeft == 146 && p.srcRight == 259 && p.srcTop == 366 && p.srcBottom == 397 &&
           p.width == 113 && p.height == 31 && p.offsetY == -22;
}

// 35 of the 42 cels begin with the same shadow: at offsetX 105 in 22 of them.
TEST(Cpu1SpriteTables, ThirtyFiveCelsBeginWithTheShadow)
{
    // The low hit has no row, since its single cel is the jump's cel 3 and would be counted twice.
    // The rows here cover the 42 distinct cels.
    struct Starts {
        int list;
        std::vector<int> offsetX;  // per cel; 0: the cel begins with another piece
    } starts[] = {
        {CPU1_CELS_STAND, {105, 105, 105}},
        {CPU1_CELS_CROUCH, {105}},
        {CPU1_CELS_WALK, {105, 105, 105}},
        {CPU1_CELS_DASH_FORWARD, {105}},
        {CPU1_CELS_DASH_BACK, {105}},
        {CPU1_CELS_JUMP, {105, 0, 0, 0, 0}},
        {CPU1_CELS_LANDING, {105}},
        {CPU1_CELS_AIR_HIT, {0}},
        {CPU1_CELS_STAND_A, {105, 105}},
        {CPU1_CELS_STAND_B, {105, 118, 118, 118, 118, 118, 118, 118}},
        {CPU1_CELS_CROUCH_B, {105, 141, 141, 159, 105}},
        {CPU1_CELS_JUMP_B, {0, 0}},
        {CPU1_CELS_LIGHT_HIT, {105}},
        {CPU1_CELS_KNOCK_DOWN, {105}},
        {CPU1_CELS_MOVE_31, {105}},
        {CPU1_CELS_MOVE_32, {105, 172, 172, 172}},
        {CPU1_CELS_PROJECTILE_THROW, {105, 105}},
    };
    int with = 0, at105 = 0;
    for (const Starts& s : starts) {
        ASSERT_EQ(gCpu1Cels[s.list].count, int(s.offsetX.size())) << "list " << s.list;
        for (int c = 0; c < gCpu1Cels[s.list].count; ++c) {
            const SpritePiece& first = *gCpu1CelEntries[gCpu1Cels[s.list].first[c]].piece;
            // Zero can stand for no shadow because none of the expected shadows sits at offset 0.
            int want = s.offsetX[size_t(c)];
            // Checks both directions: a cel listed with 0 must not begin with the shadow either.
            EXPECT_EQ(isCommonFirstPiece(first), want != 0) << "list " << s.list << " cel " << c;
            if (want != 0) {
                EXPECT_EQ(first.offsetX, want) << "list " << s.list << " cel " << c;
            }
            with += want != 0;
            at105 += want == 105;
        }
    }
    EXPECT_EQ(with, 35);
    EXPECT_EQ(at105, 22);
}

// Names a cel by list and position; the ordering, by list and then by cel, is there so that it can
// be kept in a std::set.
struct Cel {
    int list, cel;
    bool operator<(const Cel& o) const { return list != o.list ? list < o.list : cel < o.cel; }
};

// Every piece but two is drawn at its source size; the two are the 7x3
// glint drawn 7x5 and the 3x4 drop drawn 3x3, each in its own cels.
TEST(Cpu1SpriteTables, OnlyTheGlintAndTheDropAreStretched)
{
    // Maps each stretched piece to the cels that show it, so the sizes and the places of use are
    // both checked from one pass.
    std::map<const SpritePiece*, std::set<Cel>> stretched;
    for (int list = 0; list < FIGHTER_LISTS; ++list)
        for (int c = 0; c < gCpu1Cels[list].count; ++c)
            for (const SpritePiece* p : piecesOf(gCpu1Cels[list].first[c]))
                if (p->width != p->srcRight - p->srcLeft || p->height != p->srcBottom - p->srcTop)
                    stretched[p].insert({list, c});
    ASSERT_EQ(stretched.size(), 2u);
    for (const auto& [p, cels] : stretched) {
        // Values follow the order of fields(): sheet, left, right, top, bottom, offsetX, width,
        // offsetY, height. The glint's source is 48 - 41 = 7 wide and 52 - 49 = 3 high but drawn 5
        // high; the drop's is 3 by 4 and drawn 3 high.
        const SpritePiece glint = {0, 41, 48, 49, 52, 157, 7, -195, 5};
        const SpritePiece drop = {0, 55, 58, 49, 53, 184, 3, -213, 3};
        // The left edge merely selects which row to compare with. A third kind of piece would be
        // held against the drop and fail on its fields.
        bool isGlint = p->srcLeft == 41;
        const SpritePiece& want = isGlint ? glint : drop;
        EXPECT_EQ(std::vector<int>({p->sheet, p->srcLeft, p->srcRight, p->srcTop, p->srcBottom, p->offsetX,
                                    p->width, p->offsetY, p->height}),
                  std::vector<int>({want.sheet, want.srcLeft, want.srcRight, want.srcTop, want.srcBottom,
                                    want.offsetX, want.width, want.offsetY, want.height}));
        std::set<Cel> wantCels = isGlint ? std::set<Cel>{{CPU1_CELS_STAND_A, 1}, {CPU1_CELS_MOVE_31, 0},
                                                         {CPU1_CELS_PROJECTILE_THROW, 1}}
                                         : std::set<Cel>{{CPU1_CELS_STAND_B, 6}, {CPU1_CELS_STAND_B, 7}};
        // Equal sizes plus every wanted cel being present amount to set equality, and a failure
        // names the cel that is missing.
        EXPECT_EQ(cels.size(), wantCels.size());
        for (const Cel& c : wantCels) EXPECT_EQ(cels.count(c), 1u) << "list " << c.list << " cel " << c.cel;
    }
}

// Flattens a piece into a vector so that one EXPECT_EQ compares all nine fields and prints both
// rows when they differ.
std::vector<int> fields(const SpritePiece& p)
{
    return {p.sheet, p.srcLeft, p.srcRight, p.srcTop, p.srcBottom, p.offsetX, p.width, p.offsetY, p.height};
}

// The rows whose values the character's pictures fix.
TEST(Cpu1SpriteTables, KnownRowsStandWhereThePicturesPutThem)
{
    // Samples of whole cels. The jump's cels 1 and 4 are single pieces with the same box and rows,
    // cut from neighbouring columns 0-72 and 73-145 of sheet 1.
    const struct {
        int list, cel;
        std::vector<std::vector<int>> pieces;  // the whole cel, back to front
    } cels[] = {
        {CPU1_CELS_STAND, 0,
         {{1, 146, 259, 366, 397, 105, 113, -22, 31},
          {0, 0, 93, 92, 245, 115, 93, -142, 153},
          {0, 0, 40, 48, 91, 127, 40, -185, 43},
          {0, 337, 373, 0, 44, 116, 36, -178, 44},
          {0, 396, 418, 54, 127, 165, 22, -176, 73},
          {0, 0, 45, 0, 47, 129, 45, -232, 47}}},
        {CPU1_CELS_JUMP, 1, {{1, 0, 72, 172, 468, 135, 72, -291, 296}}},
        {CPU1_CELS_JUMP, 4, {{1, 73, 145, 172, 468, 135, 72, -291, 296}}},
        {CPU1_CELS_MOVE_32, 3, {{1, 146, 259, 366, 397, 172, 113, -22, 31}, {0, 94, 212, 197, 442, 172, 118, -242, 245}}},
    };
    for (const auto& c : cels) {
        std::vector<std::vector<int>> got;
        for (const SpritePiece* p : piecesOf(gCpu1Cels[c.list].first[c.cel])) got.push_back(fields(*p));
        EXPECT_EQ(got, c.pieces) << "list " << c.list << " cel " << c.cel;
    }
}

// Every rectangle lies inside its 640x480 sheet, and two pieces cut either
// the same rectangle or rectangles apart, so each sheet can be painted
// piece by piece. Sheet 2 and the right of sheet 0 are the projectile's.
TEST(Cpu1SpriteTables, EveryPieceLiesInsideItsSheetAndNoneCutsIntoAnother)
{
    // Collected once, before the loop, to tell whether a piece on sheet 2 belongs to the
    // projectile.
    std::set<const SpritePiece*> projectile = piecesOfRuns(runsOfLists(CPU1_CELS_PROJECTILE_FRONT, CPU1_CELS_COUNT));
    for (int i = 0; i < CPU1_PIECE_COUNT; ++i) {
        const SpritePiece& p = gCpu1Pieces[i];
        SCOPED_TRACE("piece " + std::to_string(i));
        EXPECT_GE(p.sheet, 0);
        EXPECT_LT(p.sheet, CPU1_SHEET_COUNT);
        EXPECT_GE(p.srcLeft, 0);
        EXPECT_GE(p.srcTop, 0);
        // Right and bottom edges are exclusive, so left must be strictly less than right for the
        // piece to have any pixels; 640 and 480 are therefore allowed as end values.
        EXPECT_LT(p.srcLeft, p.srcRight);
        EXPECT_LT(p.srcTop, p.srcBottom);
        EXPECT_LE(p.srcRight, 640);
        EXPECT_LE(p.srcBottom, 480);
        EXPECT_GT(p.width, 0);
        EXPECT_GT(p.height, 0);
        // No piece may start below the anchor, though it may reach below it: the shadow starts at
        // -22 and is 31 high, so it ends 9 under the feet.
        EXPECT_LE(p.offsetY, 0);
        if (p.sheet == 2) {
            EXPECT_EQ(projectile.count(&p), 1u);
        }
        // Looking just at earlier pieces visits each pair once and never compares a piece with
        // itself.
        for (int j = 0; j < i; ++j) {
            const SpritePiece& q = gCpu1Pieces[j];
            if (q.sheet != p.sheet) continue;
            bool same = q.srcLeft == p.srcLeft && q.srcRight == p.srcRight && q.srcTop == p.srcTop &&
                        q.srcBottom == p.srcBottom;
            // With exclusive right and bottom edges, rectangles that merely touch count as apart.
            // A partial overlap is neither same nor apart, and painting one such piece would spoil
            // the other.
            bool apart = q.srcRight <= p.srcLeft || p.srcRight <= q.srcLeft || q.srcBottom <= p.srcTop ||
                         p.srcBottom <= q.srcTop;
            EXPECT_TRUE(same || apart) << "cuts into piece " << j;
        }
    }
}

// The burst's pictures: F0-F4 from sheet 0, B0-B4 from sheet 2, each 58 rows
// drawn 82 high from 220 to 452 px ahead of the anchor.
TEST(Cpu1SpriteTables, ProjectileCelsAreItsFrontAndBackPictures)
{
    // The picture numbers in each of the six cels, in drawing order; front and back follow the
    // same list. Cel 1, for instance, draws picture 1 and then picture 2 over it.
    const std::vector<std::vector<int>> shapes = {{1}, {1, 2}, {0, 3}, {0, 4}, {0, 1}, {0, 1, 2}};
    for (int back = 0; back < 2; ++back) {
        const CelList& list = gCpu1Cels[back ? CPU1_CELS_PROJECTILE_BACK : CPU1_CELS_PROJECTILE_FRONT];
        ASSERT_EQ(list.count, 6);
        for (int c = 0; c < 6; ++c) {
            std::vector<int> pictures;
            for (const SpritePiece* p : piecesOf(list.first[c])) {
                // Pictures stand 59 rows apart, 58 of picture and one between, from row 0 on sheet
                // 2 and from row 128 on sheet 0. Front picture 2 thus covers rows 246 to 303. A
                // top off this grid is rounded down to a number whose expected rows differ, so the
                // comparison of fields below still fails.
                int k = back ? p->srcTop / 59 : (p->srcTop - 128) / 59;
                pictures.push_back(k);
                std::vector<int> want = back ? std::vector<int>{2, 0, 232, 59 * k, 59 * k + 58, 220, 232, -66, 82}
                                             : std::vector<int>{0, 396, 628, 128 + 59 * k, 186 + 59 * k, 220, 232,
                                                                -66, 82};
                EXPECT_EQ(fields(*p), want) << (back ? "back" : "front") << " cel " << c;
            }
            EXPECT_EQ(pictures, shapes[size_t(c)]) << (back ? "back" : "front") << " cel " << c;
        }
    }
}

// ---- Drawing every cel ---------------------------------------------------------------

struct MoveDrawer {
    // Pairs a move number with the cel list that its drawing should come from.
    int move;
    int cels;
};

// Nineteen moves for the eighteen fighter lists, because walking forward and back share one. The
// low hit is included although its drawer also moves the fighter.
const MoveDrawer kMoves[] = {
    {MOVE_STAND, CPU1_CELS_STAND},
    {MOVE_CROUCH, CPU1_CELS_CROUCH},
    {MOVE_WALK_FORWARD, CPU1_CELS_WALK},
    {MOVE_WALK_BACK, CPU1_CELS_WALK},
    {MOVE_DASH_FORWARD, CPU1_CELS_DASH_FORWARD},
    {MOVE_DASH_BACK, CPU1_CELS_DASH_BACK},
    {MOVE_JUMP, CPU1_CELS_JUMP},
    {MOVE_HIT_BUSY, CPU1_CELS_LANDING},
    {MOVE_HIT_AIR, CPU1_CELS_AIR_HIT},
    {MOVE_A, CPU1_CELS_STAND_A},
    {MOVE_B, CPU1_CELS_STAND_B},
    {MOVE_CROUCH_B, CPU1_CELS_CROUCH_B},
    {MOVE_JUMP_B, CPU1_CELS_JUMP_B},
    {MOVE_HIT, CPU1_CELS_LIGHT_HIT},
    {MOVE_HIT_LOW, CPU1_CELS_LOW_HIT},
    {MOVE_KNOCKDOWN, CPU1_CELS_KNOCK_DOWN},
    {MOVE_CPU1_SPECIAL, CPU1_CELS_MOVE_31},
    {MOVE_CPU1_ANTI_AIR, CPU1_CELS_MOVE_32},
    {MOVE_PROJECTILE, CPU1_CELS_PROJECTILE_THROW},
};

// Positions where every piece of every cel is on the screen.
constexpr int ON_SCREEN_Y = 435;
// Facing 0 draws to the right of the anchor and facing 1 to the left, so the anchors are mirror
// images about x 320. The widest shadow reach, 172 + 113 = 285, ends at 455 one way and at 185 the
// other.
int onScreenX(int facing)
{
    return facing == 0 ? 170 : 470;
}

// No spark sheet is loaded, so only the fighter shows.
TEST_F(Cpu1Sprites, EveryMoveDrawsEachOfItsCelsPieceByPiece)
{
    paintPatternSheets();
    for (const MoveDrawer& m : kMoves) {
        const CelList& list = gCpu1Cels[m.cels];
        for (int cel = 0; cel < list.count; ++cel) {
            for (int facing = 0; facing < 2; ++facing) {
                SCOPED_TRACE("move " + std::to_string(m.move) + " cel " + std::to_string(cel) + " facing " +
                             std::to_string(facing));
                clearCanvas();
                gView.move[1] = m.move;
                gView.cel[1] = cel;
                gView.facing[1] = facing;
                // Set afresh for each drawing, since the low hit's drawer changes y in the view
                // and the change would otherwise carry over.
                gView.pos[1] = ViewPos{onScreenX(facing), ON_SCREEN_Y};
                drawCpu1Fighter(gView);
                Canvas want = blankCanvas();
                // The hop drawer has raised the view's y; the cel is drawn there.
                referenceRun(want, list.first[cel], onScreenX(facing), gView.pos[1].y, facing);
                Canvas got = readCanvas();
                expectCanvas(got, want);
                // Two blank canvases would also match, so this makes sure that something was drawn
                // at all.
                EXPECT_NE(got, blankCanvas());
            }
        }
    }
}

// Checks on screen what the table test checks by address: two separate runs must give identical
// canvases, and not by both being blank.
TEST_F(Cpu1Sprites, BothDashesShowTheSamePicture)
{
    paintPatternSheets();
    for (int facing = 0; facing < 2; ++facing) {
        Canvas drawn[2];
        for (int i = 0; i < 2; ++i) {
            clearCanvas();
            gView.move[1] = i == 0 ? MOVE_DASH_FORWARD : MOVE_DASH_BACK;
            gView.cel[1] = 0;
            gView.facing[1] = facing;
            gView.pos[1] = ViewPos{onScreenX(facing), ON_SCREEN_Y};
            drawCpu1Fighter(gView);
            drawn[i] = readCanvas();
        }
        EXPECT_EQ(drawn[0], drawn[1]) << "facing " << facing;
        EXPECT_NE(drawn[0], blankCanvas());
    }
}

// Only the shadow's source is painted, so stand cel 0 shows the shadow alone:
// offsetX 105, 113 wide, from 22 above the feet to 9 below, the source's left
// column at the box's left end facing +X and at its right end facing -X.
TEST_F(Cpu1Sprites, ShadowSpansItsBoxEitherWay)
{
    // The shadow is cut from sheet 1, hence the second slot. Each of its pixels holds its own
    // source column, 146 to 258, so reading one pixel tells both that the shadow is there and
    // which way round it is.
    HostPicture* sheet = newSheet(CPU_FIRST_SLOT + 1);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            hostSetPixel(sheet, x, y, x >= 146 && x < 259 && y >= 366 && y < 397 ? uint16_t(x) : KEY);
    // Right is exclusive. Facing +X the box runs from 300 + 105 = 405 to 405 + 113 = 518; facing
    // -X it runs back from 300 - 105 = 195 to 195 - 113 = 82.
    const struct {
        int facing, left, right;
    } cases[] = {{0, 405, 518}, {1, 82, 195}};
    for (const auto& c : cases) {
        clearCanvas();
        gView.move[1] = MOVE_STAND;
        gView.cel[1] = 0;
        gView.facing[1] = c.facing;
        gView.pos[1] = ViewPos{300, 435};
        drawCpu1Fighter(gView);
        // The two corners prove the full height: row 413 is 435 - 22, the first drawn, and row 443
        // is 413 + 30, the last. The four checks after them look one pixel outside each side.
        EXPECT_EQ(hostGetPixel(gCanvasSurface, c.left, 413), c.facing == 0 ? 146 : 258);
        EXPECT_EQ(hostGetPixel(gCanvasSurface, c.right - 1, 443), c.facing == 0 ? 258 : 146);
        EXPECT_EQ(hostGetPixel(gCanvasSurface, c.left - 1, 420), BACKGROUND);
        EXPECT_EQ(hostGetPixel(gCanvasSurface, c.right, 420), BACKGROUND);
        EXPECT_EQ(hostGetPixel(gCanvasSurface, c.left + 5, 412), BACKGROUND);
        EXPECT_EQ(hostGetPixel(gCanvasSurface, c.left + 5, 444), BACKGROUND);
    }
}

// A position near or beyond a screen edge; drawn says whether any pixel should be left after the
// cut.
struct ClipCase {
    const char* name;
    int x, y, facing;
    bool drawn;
};

// GoogleTest finds this overload through the namespace of the parameter's type and prints the case
// name instead of the raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os)
{
    *os << c.name;
}

// Builds on the fixture, so the parameterized cases get the same set-up as the plain tests.
class Cpu1Clipped : public Cpu1Sprites, public ::testing::WithParamInterface<ClipCase> {};

// Stand cel 0 has no stretched piece, so the screen's cut shows pixel for
// pixel against the reference.
TEST_P(Cpu1Clipped, StandingCelIsCutAtTheScreensEdges)
{
    const ClipCase& c = GetParam();
    paintPatternSheets();
    gView.move[1] = MOVE_STAND;
    gView.cel[1] = 0;
    gView.facing[1] = c.facing;
    gView.pos[1] = ViewPos{c.x, c.y};
    drawCpu1Fighter(gView);
    Canvas want = blankCanvas();
    referenceRun(want, gCpu1Cels[CPU1_CELS_STAND].first[0], c.x, c.y, c.facing);
    Canvas got = readCanvas();
    expectCanvas(got, want);
    // Ties each case to its purpose: a case meant to be cut must still leave pixels, and one meant
    // to be wholly outside must leave none, which agreement with the reference alone would not
    // show.
    EXPECT_EQ(got != blankCanvas(), c.drawn);
}

// At x -160 the shadow spans columns -55 to 57, so the left edge cuts it. At -300 the cel's
// rightmost column is -300 + 217 = -83 and nothing remains; at y 720 its top row is 488.
INSTANTIATE_TEST_SUITE_P(
    Edges, Cpu1Clipped,
    ::testing::Values(ClipCase{"cut_left", -160, 435, 0, true},
                      ClipCase{"cut_left_mirrored", 120, 435, 1, true},
                      ClipCase{"cut_right", 450, 435, 0, true},
                      ClipCase{"cut_right_mirrored", 790, 435, 1, true},
                      ClipCase{"cut_top", 300, 200, 0, true},
                      ClipCase{"cut_bottom_mirrored", 300, 475, 1, true},
                      ClipCase{"wholly_left", -300, 435, 0, false},
                      ClipCase{"wholly_right_mirrored", 900, 435, 1, false},
                      ClipCase{"wholly_below", 300, 720, 0, false}),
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

class Cpu1NotDrawn : public Cpu1Sprites, public ::testing::WithParamInterface<BlankCase> {};

// Sheets are painted, the spark flag is set and the CPU's record lies where a spark would show, so
// a blank canvas means that the dispatcher chose to draw nothing, not that it had nothing to draw
// with.
TEST_P(Cpu1NotDrawn, LeavesTheCanvasAndTheSparkScale)
{
    const BlankCase& c = GetParam();
    paintPatternSheets();
    paintSparkSheet();
    // With the flag at 0 the first gated frame draws no spark and leaves the scale alone, so a
    // move that wrongly sparked could pass unnoticed.
    gCpu1SparkSeen = 1;
    gCpuEfKak = 0.7;
    Cpu.cy_X = 100.0;
    Cpu.cy_Y = 435.0;
    gView.move[1] = c.move;
    gView.cel[1] = c.cel;
    gView.pos[1] = ViewPos{onScreenX(0), ON_SCREEN_Y};
    drawCpu1Fighter(gView);
    expectCanvas(readCanvas(), blankCanvas());
    // An exact comparison is right here, as the value must be left untouched rather than
    // recomputed.
    EXPECT_EQ(gCpuEfKak, 0.7);
}

// The first ten cases are moves without a drawing; the rest are drawn moves with a cel outside
// their list. Lists count from 0, so cel 3 of the three standing cels is the first one too far.
INSTANTIATE_TEST_SUITE_P(
    Moves, Cpu1NotDrawn,
    ::testing::Values(BlankCase{"forward_a", MOVE_FORWARD_A, 0},
                      BlankCase{"jump_a", MOVE_JUMP_A, 0},
                      BlankCase{"special", MOVE_SPECIAL, 0},
                      BlankCase{"move_19", MOVE_KNOCKDOWN_ALT, 0},
                      BlankCase{"projectile_hit", MOVE_HIT_PROJECTILE, 0},
                      BlankCase{"move_21", 21, 0},
                      BlankCase{"move_30", MOVE_HIT_SPECIAL, 0},
                      BlankCase{"move_34", 34, 0},
                      BlankCase{"move_minus_1", -1, 0},
                      BlankCase{"move_int_min", INT_MIN, 0},
                      BlankCase{"stand_cel_3", MOVE_STAND, 3},
                      BlankCase{"stand_b_cel_8", MOVE_B, 8},
                      BlankCase{"throw_cel_2", MOVE_PROJECTILE, 2},
                      BlankCase{"jump_cel_minus_1", MOVE_JUMP, -1},
                      BlankCase{"crouch_cel_int_max", MOVE_CROUCH, INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// Extreme moves, cels, facings and positions: run under the sanitizers to
// show that no table is read outside and no arithmetic overflows.
TEST_F(Cpu1Sprites, AnyViewValuesStayInsideTheTables)
{
    paintPatternSheets();
    paintSparkSheet();
    // Opens the spark gate beforehand, so that the spark arithmetic also meets the extreme records
    // from the first gated call.
    gCpu1SparkSeen = 1;
    std::vector<int> moves = {INT_MIN, -1000, 1000, INT_MAX};
    for (int m = -2; m <= 40; ++m) moves.push_back(m);
    const int cels[] = {INT_MIN, -1, 0, 1, 2, 4, 7, 8, 9, 10, INT_MAX};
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
                    // Masking keeps the index within 0 to 3 even for negative cels and varies the
                    // two coordinates separately: cel 7 takes record 3, the NaN, for X and record
                    // 1, -1e300, for Y.
                    Cpu.cy_X = records[cel & 3];
                    Cpu.cy_Y = records[(cel >> 2) & 3];
                    Cpu.lr_Nu = facing;
                    // Put back before each call, so that thousands of calls do not grow the scale
                    // out of the range under test.
                    gCpuEfKak = 0.7;
                    drawCpu1Fighter(gView);
                }
    // States that getting here is the result; a bad read or an overflow is for the sanitizers to
    // report.
    SUCCEED();
}

// ---- The low-hit hop ---------------------------------------------------------------------

// Move 16 shows the jump's cel 3, raised by the hop over the 18 frames of
// its row; the hop steps whatever the cel, and the player's hop stays put.
TEST_F(Cpu1Sprites, LowHitRisesOverItsEighteenFramesOnTheCpuHop)
{
    paintPatternSheets();
    // Pixels above the ground after each call, starting from speed 7 and height 0. The rise slows
    // to a peak of 34 on frames 10 and 11, and the fighter is still 14 up on frame 18.
    const int raise[] = {6, 12, 17, 21, 25, 28, 30, 32, 33, 34, 34, 33, 31, 29, 26, 23, 19, 14};
    // The low hit has one cel, so cel 1 draws nothing, yet y must follow the same curve.
    for (int cel : {0, 1}) {
        // The hop lives in globals that carry over from call to call, so it is started again for
        // each cel. The player's speed gets a different value, which would show a drawer stepping
        // the wrong hop.
        gCpuHopSpeed = 7.0;
        gCpuHopHeight = 0.0;
        gPlayerHopSpeed = 3.0;
        for (int frame = 0; frame < 18; ++frame) {
            SCOPED_TRACE("cel " + std::to_string(cel) + " frame " + std::to_string(frame + 1));
            clearCanvas();
            gView.move[1] = MOVE_HIT_LOW;
            gView.cel[1] = cel;
            gView.facing[1] = 1;
            gView.pos[1] = ViewPos{onScreenX(1), ON_SCREEN_Y};  // the battle update rebuilds the view
            drawCpu1Fighter(gView);
            EXPECT_EQ(gView.pos[1].y, ON_SCREEN_Y - raise[frame]);
            Canvas want = blankCanvas();
            // For cel 1 the wanted canvas stays blank. For cel 0 the reference uses the y left by
            // the drawer, which the line above has already checked: 429 on the first frame.
            if (cel == 0) referenceRun(want, gCpu1Cels[CPU1_CELS_JUMP].first[3], onScreenX(1), gView.pos[1].y, 1);
            expectCanvas(readCanvas(), want);
        }
        EXPECT_EQ(gPlayerHopSpeed, 3.0);
    }
}

// ---- Sparks ----------------------------------------------------------------------------

struct GateCase {
    // One reaction from its first frame. seenBefore is the starting value of gCpu1SparkSeen,
    // sparkA selects the expected colour and height, and drawnFrames counts from 1.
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

class Cpu1GatedSpark : public Cpu1Sprites, public ::testing::WithParamInterface<GateCase> {};

// The spark goes by the CPU's record with anchors 180 and 180; on the first
// call its box is still inverted. The very first gated frame of the run
// draws none and leaves the scale, so that reaction shows it a frame later.
TEST_P(Cpu1GatedSpark, ShowsOnItsFramesAndMarksTheDispatcher)
{
    const GateCase& c = GetParam();
    // The fighter's own sheets stay unloaded, so the pixels found below can be measured as the
    // spark's alone.
    paintSparkSheet();
    Cpu.cy_X = 100.0;
    Cpu.cy_Y = 435.0;
    gCpu1SparkSeen = c.seenBefore;
    gCpuEfKak = 0.7;
    std::vector<int> drawn;
    // Goes two frames past the latest expected one, 12, so a spark that lasts too long is caught.
    for (int frame = 1; frame <= 14; ++frame) {
        clearCanvas();
        gView.move[1] = c.move;
        gView.cel[1] = 0;
        // Deliberately far from the record's 100, 435: a spark placed by the view instead of the
        // record would miss the expected box.
        gView.pos[1] = ViewPos{0, 0};
        double before = gCpuEfKak;
        drawCpu1Fighter(gView);
        if (frame == 1 && !c.seenBefore) {
            EXPECT_EQ(gCpuEfKak, before) << "held back, not grown";
        }
        // The box starts inside out, so left still being INT_MAX after the scan means that no
        // spark pixel was found. Right and bottom are kept exclusive by the + 1.
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN, other = 0;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x) {
                uint16_t v = hostGetPixel(gCanvasSurface, x, y);
                if (v == BACKGROUND) continue;
                if (v != (c.sparkA ? SPARK_A_COLOUR : SPARK_B_COLOUR)) ++other;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        EXPECT_EQ(other, 0) << "frame " << frame;
        if (left == INT_MAX) continue;
        // Only the first visible frame is measured, as the scale changes afterwards. With s 0.8,
        // left is 100 + 180 / 0.8 = 325, right is 100 + 180 + 48 = 328 and top is 435 - 144 = 291.
        // At the starting 0.7, left would be 357, beyond that right edge.
        if (drawn.empty()) {
            // s 0.8: from X + 180 / s to X + 180 + 48, from Y - 144 down 98 s or 99 s.
            EXPECT_EQ(left, 325);
            EXPECT_EQ(right, 328);
            EXPECT_EQ(top, 291);
            EXPECT_EQ(bottom, c.sparkA ? 333 : 334);
        }
        drawn.push_back(frame);
    }
    // Comparing the whole list checks the start, the end and that no frame in between is skipped.
    EXPECT_EQ(drawn, c.drawnFrames);
    // Holds for both starting values: a flag at 0 is raised by the reaction and one at 1 stays.
    EXPECT_EQ(gCpu1SparkSeen, 1);
}

// The light hit shows its spark for 8 frames, the other two for 10. Starting with the flag at 0
// shifts the whole span one frame later without shortening it.
INSTANTIATE_TEST_SUITE_P(
    Reactions, Cpu1GatedSpark,
    ::testing::Values(
        GateCase{"light_hit", MOVE_HIT, true, 1, {2, 3, 4, 5, 6, 7, 8, 9}},
        GateCase{"light_hit_first_ever", MOVE_HIT, true, 0, {3, 4, 5, 6, 7, 8, 9, 10}},
        GateCase{"landing", MOVE_HIT_BUSY, false, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        GateCase{"landing_first_ever", MOVE_HIT_BUSY, false, 0, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        GateCase{"air_hit", MOVE_HIT_AIR, false, 1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        GateCase{"air_hit_first_ever", MOVE_HIT_AIR, false, 0, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Cpu1Sprites, OtherMovesNeitherSparkNorMarkTheDispatcher)
{
    paintSparkSheet();
    Cpu.cy_X = 100.0;
    Cpu.cy_Y = 435.0;
    for (int move : {MOVE_HIT_LOW, MOVE_KNOCKDOWN, MOVE_PROJECTILE, MOVE_STAND}) {
        gCpuEfKak = 0.7;
        gView.move[1] = move;
        gView.cel[1] = 0;
        // Three calls, because a spark held back by the flag would not be visible before the
        // third. The canvas is not cleared between moves, so the check at the end covers all
        // twelve calls.
        for (int frame = 0; frame < 3; ++frame) drawCpu1Fighter(gView);
        EXPECT_EQ(gCpuEfKak, 0.7) << "move " << move;
    }
    // The test never sets the flag, so it counts on the fixture leaving it at 0.
    EXPECT_EQ(gCpu1SparkSeen, 0);
    expectCanvas(readCanvas(), blankCanvas());
}

// ---- In the fight's draw step -------------------------------------------------------------

// The higher layer in front, the CPU on ties: the fight draws character 1
// through its dispatcher.
TEST_F(Cpu1Sprites, TheFightDrawsCharacterOneByLayer)
{
    // One flat colour per side lets a single pixel tell who was drawn last.
    constexpr uint16_t PLAYER_COLOUR = 0x2222, CPU_COLOUR = 0x3333;
    paintSolidSheets(PLAYER_FIRST_SLOT, PLAYER_SHEET_COUNT, PLAYER_COLOUR);
    paintSolidSheets(CPU_FIRST_SLOT, CPU1_SHEET_COUNT, CPU_COLOUR);
    const struct {
        int playerLayer, cpuLayer;
        uint16_t front;
    } cases[] = {{22, 21, PLAYER_COLOUR}, {22, 22, CPU_COLOUR}, {18, 24, CPU_COLOUR}};
    // The canvas is not cleared between cases; that works because both fighters cover the tested
    // pixel and paint over the earlier result.
    for (const auto& c : cases) {
        for (int i = 0; i < 2; ++i) {
            gView.move[i] = MOVE_STAND;
            gView.cel[i] = 0;
            gView.facing[i] = 0;
            // Index 0 is the player and 1 the CPU. Both get the same place and facing so that they
            // overlap and the layer alone decides.
            gView.pos[i] = ViewPos{200, 435};
        }
        gView.layer[0] = c.playerLayer;
        gView.layer[1] = c.cpuLayer;
        drawFighters(gView);
        // Both standing bodies cover this pixel.
        EXPECT_EQ(hostGetPixel(gCanvasSurface, 350, 430), c.front) << c.playerLayer << " / " << c.cpuLayer;
    }
}

}  // namespace
