// Move animation: the four fighters' frame tables as played frame by frame,
// the fallbacks for moves without a table, move ends, landings, the return
// to the jump after an air move, and rows that lie outside their table.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/jump.h"
#include "battle/player_control.h"
#include "battle/projectile.h"
#include "support/harness.h"

namespace {

// Drives the move animation through the game's global state and checks the table row each fighter
// shows, for how long, and what a move's end leaves behind. Helpers write a request into Pyer or
// Cpu and, for committed moves, gMv1 or gMv2; animationFrame then starts and steps the moves, and
// the tests read F_num, F_count, the row references and the loaded-move marks. State has to be set
// before the frame that should see it, since a start and its first count share one frame. The last
// fixture runs updateBattle in place of that small loop. The CPU values here double as the
// character numbers handed to the table lookups, while the player's -1 stands outside them.
enum TestFighter : int {
    FIGHTER_PLAYER = -1,
    FIGHTER_CPU0 = 0,
    FIGHTER_CPU1 = 1,
    FIGHTER_CPU2 = 2,
};

// Gives names such as "player" or "cpu2", used in the generated test names and in failure
// messages.
std::string fighterName(int fighter)
{
    return fighter == FIGHTER_PLAYER ? "player" : "cpu" + std::to_string(fighter);
}

// Reads whitespace-separated numbers until the text ends or something is not a number, so an empty
// text gives an empty list, which perRow relies on.
std::vector<int> parseInts(const char* text)
{
    std::vector<int> values;
    std::istringstream in(text);
    int value;
    while (in >> value) values.push_back(value);
    return values;
}

// One value stands for every row.
std::vector<int> perRow(const char* text, size_t rows, int whenEmpty)
{
    // With four rows, "21" becomes 21 21 21 21 and an empty text becomes four times whenEmpty. A
    // longer list is returned as written, even when its length differs from rows, so the caller
    // has to compare the sizes.
    std::vector<int> values = parseInts(text);
    if (values.empty()) values.push_back(whenEmpty);
    if (values.size() == 1) values.assign(rows, values[0]);
    return values;
}

// What the battle update does with the animation each frame: take the
// request unless locked, start a move that is not loaded, step both
// fighters, write the current moves back into the records.
void animationFrame()
{
    // A locked fighter's record is not read, so whatever is requested meanwhile has no effect on
    // gMv1.
    if (!Pyer.moveLocked) gMv1 = Pyer.move;
    // The loaded mark differs from the move both for a new move and after an end, which leaves
    // move + 1000. That is how a move still requested after its end starts over.
    if (gMv1 != gLoadedMv1) startPlayerMove();
    if (!Cpu.moveLocked) gMv2 = Cpu.move;
    if (gMv2 != gLoadedMv2) startCpuMove();
    // Stepping follows the start within the same frame, so a new move loses one count at once: a
    // hold of 5 reads 4 after its first frame.
    stepPlayerAnimation();
    stepCpuAnimation();
    // A step can change the current move itself, as when an air move returns to the jump. Without
    // this write-back the next frame would copy the old request over it, because the fighter is no
    // longer locked then.
    Pyer.move = gMv1;
    Cpu.move = gMv2;
}

// Runs both fighters for the given number of frames; a count of zero or less does nothing.
void animationFrames(int count)
{
    for (int i = 0; i < count; ++i) animationFrame();
}

// Nothing loaded yet, so that even MOVE_STAND starts from its first row.
void unloadMoves()
{
    // MOVE_STAND is itself a possible loaded value, so the mark has to be one that equals no move
    // played here; otherwise the first frame would see no difference and skip the start.
    gLoadedMv1 = gLoadedMv2 = -1;
}

// A committed move, as player control or the opponent starts one.
void commitMove(int fighter, int move)
{
    if (fighter == FIGHTER_PLAYER) {
        // Both the record and the current move are written, because the lock set next stops
        // animationFrame from copying the record across.
        Pyer.move = gMv1 = move;
        Pyer.moveLocked = 1;
    } else {
        // The character picks which CPU table set is read, so it is set together with the move.
        gCpuCharacter = fighter;
        Cpu.move = gMv2 = move;
        Cpu.moveLocked = 1;
    }
}

// A request that does not lock (stand, crouch, walks).
void requestMove(int fighter, int move)
{
    // Writes just the record. The request is taken by the next animationFrame if the fighter is
    // unlocked; under a lock it is overwritten by that frame's write-back and has to be made
    // again.
    if (fighter == FIGHTER_PLAYER) {
        Pyer.move = move;
    } else {
        gCpuCharacter = fighter;
        Cpu.move = move;
    }
}

// What a fighter shows in one frame: the row index and the three values read from that row.
struct Shown {
    int row, cel, layer, kind;
    // The comparison covers all four fields, so two rows with the same cel, layer and kind still
    // differ by their index.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it to print readable values
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Shown& s)
{
    return out << "{row " << s.row << ", cel " << s.cel << ", layer " << s.layer << ", kind " << s.kind << "}";
}

// Reads the index from F_num1 or F_num2 but the other values through the row reference, so a
// mismatch between index and reference shows up in the comparison. With no row selected yet all
// fields are -1, which matches no expected row.
Shown shown(int fighter)
{
    const FrameRow* row = fighter == FIGHTER_PLAYER ? gPlayerFrameRow : gCpuFrameRow;
    if (row == nullptr) return Shown{-1, -1, -1, -1};
    return Shown{fighter == FIGHTER_PLAYER ? F_num1 : F_num2, row->cel, row->layer, row->attackKind};
}

bool locked(int fighter)
{
    return (fighter == FIGHTER_PLAYER ? Pyer.moveLocked : Cpu.moveLocked) != 0;
}

// Gives the move whose rows are being played, or that move plus 1000 once it has ended.
int loadedMove(int fighter)
{
    return fighter == FIGHTER_PLAYER ? gLoadedMv1 : gLoadedMv2;
}

// The index is kept apart from the row reference: a fallback or an out-of-range index can leave
// the two naming different rows.
int rowIndex(int fighter)
{
    return fighter == FIGHTER_PLAYER ? F_num1 : F_num2;
}

// Frames left on the current row; it is set from the row's hold and counted down by the steps.
int rowCount(int fighter)
{
    return fighter == FIGHTER_PLAYER ? F_count1 : F_count2;
}

const FrameRow* currentRow(int fighter)
{
    return fighter == FIGHTER_PLAYER ? gPlayerFrameRow : gCpuFrameRow;
}

// One lookup for both sides. The variant reaches just the player's lookup; for a CPU fighter it is
// ignored and the fighter value serves as the character. The result is null, with a count of 0,
// when the move has no table.
FrameRow* tableOf(int fighter, int move, int variant, int* count)
{
    return fighter == FIGHTER_PLAYER ? playerMoveTable(move, variant, count)
                                     : cpuMoveTable(fighter, move, count);
}

// Selects a row directly, with no start or step. For the player's special the table also depends
// on gSpecialVariant, which has to be set before this call.
void selectRow(int fighter, int move, int row)
{
    if (fighter == FIGHTER_PLAYER)
        selectPlayerFrameRow(move, row);
    else
        selectCpuFrameRow(fighter, move, row);
}

// ---- The frame tables, played ------------------------------------------------

struct TableCase {
    // One table as it should play. The three lists after holds may be shortened to one value, so
    // the number of holds alone sets the number of rows.
    int fighter;
    int move;
    int variant;  // MOVE_SPECIAL's
    const char* holds;
    const char* cels;    // one value: every row
    const char* layers;  // one value: every row
    const char* kinds;   // empty: every row ATTACK_NORMAL
    // END_LOOP goes back to row 0 and stays unlocked; END_MOVE unlocks the fighter and marks the
    // move as ended.
    int end;             // the last row's end code
};

// Builds names such as cpu1_move32. The player's special has three cases under one move number, so
// its variant is added to keep the names unique, as GoogleTest requires.
std::string tableCaseName(const ::testing::TestParamInfo<TableCase>& info)
{
    const TableCase& c = info.param;
    std::string name = fighterName(c.fighter) + "_move" + std::to_string(c.move);
    if (c.fighter == FIGHTER_PLAYER && c.move == MOVE_SPECIAL) name += "_variant" + std::to_string(c.variant);
    return name;
}

class FrameTables : public ::testing::TestWithParam<TableCase> {};

// Row 0 shows hold - 1 frames (the start and the first count fall in one
// frame), every later row its hold; an ending move's last row one frame
// more, since it still shows in the frame the move ends; after a loop row 0
// shows its full hold.
TEST_P(FrameTables, PlayEveryRowForItsFramesWithItsCelLayerAndKind)
{
    // The expected frames are built in full first, then the move is played against them frame by
    // frame.
    const TableCase& c = GetParam();
    std::vector<int> holds = parseInts(c.holds);
    size_t n = holds.size();
    std::vector<int> cels = perRow(c.cels, n, 0);
    std::vector<int> layers = perRow(c.layers, n, 0);
    std::vector<int> kinds = perRow(c.kinds, n, ATTACK_NORMAL);
    // These sizes guard the indexing below: a list with neither one value nor one per row stops
    // the case here.
    ASSERT_EQ(cels.size(), n);
    ASSERT_EQ(layers.size(), n);
    ASSERT_EQ(kinds.size(), n);

    int count = 0;
    ASSERT_NE(tableOf(c.fighter, c.move, c.variant, &count), nullptr);
    EXPECT_EQ(count, int(n));

    std::vector<Shown> want;
    // A loop is played twice, because the second pass is where row 0 shows its full hold.
    int passes = c.end == END_LOOP ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t r = 0; r < n; ++r) {
            // For holds 5 3 15 5 on an ending move this gives 4, 3, 15 and 6 frames, 28 in all.
            // The frame lost at the start and the one gained at the end cancel out, so the total
            // equals the sum of the holds. A one-row ending move takes both changes and shows for
            // exactly its hold.
            int frames = holds[r];
            if (pass == 0 && r == 0) frames -= 1;
            if (c.end == END_MOVE && r == n - 1) frames += 1;
            for (int f = 0; f < frames; ++f) want.push_back(Shown{int(r), cels[r], layers[r], kinds[r]});
        }
    }

    // The variant is set before the first frame because the player's row selection reads it when
    // the move starts.
    gSpecialVariant = c.variant;
    unloadMoves();
    // Ending moves are committed so that the lock can be watched until the last frame. Looping
    // moves are requested without a lock, as they have no end that would release it.
    if (c.end == END_MOVE)
        commitMove(c.fighter, c.move);
    else
        requestMove(c.fighter, c.move);
    for (size_t frame = 0; frame < want.size(); ++frame) {
        animationFrame();
        // Stops at the first wrong frame, since one slipped count would make the following frames
        // fail as well. Frames are reported counting from 1.
        ASSERT_EQ(shown(c.fighter), want[frame]) << "frame " << frame + 1;
        bool last = frame + 1 == want.size();
        // The final frame is left out: the end is handled inside it, so the fighter is already
        // unlocked there although the last row still shows.
        if (c.end == END_MOVE && !last) {
            ASSERT_TRUE(locked(c.fighter)) << "frame " << frame + 1;
            ASSERT_EQ(loadedMove(c.fighter), c.move) << "frame " << frame + 1;
        }
        // A loop keeps its plain move number through the wrap to row 0; a mark of move + 1000 here
        // would mean that it had ended.
        if (c.end == END_LOOP) {
            ASSERT_EQ(loadedMove(c.fighter), c.move) << "frame " << frame + 1;
        }
    }
    if (c.end == END_MOVE) {
        // The move ends in its last frame and, still requested, starts over.
        EXPECT_FALSE(locked(c.fighter));
        // The added 1000 makes the loaded mark differ from the request, which is what lets the
        // same move start again in the next frame.
        EXPECT_EQ(loadedMove(c.fighter), c.move + 1000);
        animationFrame();
        EXPECT_EQ(loadedMove(c.fighter), c.move);
        EXPECT_EQ(shown(c.fighter), want[0]);
    }
}

// The lists read row by row. Player move 10 has seven rows: row 2 holds 2 frames and shows cel 5,
// and rows 4 and 5 use layer 29 while the others use 25. Move 31 of character 1 gives "0" for its
// cels, so its three rows share cel 0. In move 12 of character 0, "0 0 1 0 0" gives row 2 alone a
// kind other than the rest. Moves 7 and 30 are listed separately for each CPU character although
// they share their rows.
INSTANTIATE_TEST_SUITE_P(
    AllFighters, FrameTables,
    ::testing::Values(
        TableCase{FIGHTER_PLAYER, 0, 0, "11 5 8 9", "0 2 1 2", "21", "", END_LOOP},
        TableCase{FIGHTER_PLAYER, 1, 0, "10", "0", "23", "", END_LOOP},
        TableCase{FIGHTER_PLAYER, 2, 0, "6 7 8 6", "3 0 1 2", "23", "", END_LOOP},
        TableCase{FIGHTER_PLAYER, 3, 0, "6 6 8 7", "3 2 1 0", "23", "", END_LOOP},
        TableCase{FIGHTER_PLAYER, 4, 0, "5", "0", "23", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 5, 0, "5", "0", "23", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 6, 0, "3 9 12 12 13 6", "0 1 2 3 4 0", "23", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 7, 0, "20", "0", "19", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 8, 0, "10", "0", "19", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 9, 0, "5 3 15 5", "0 1 1 0", "25", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 10, 0, "3 3 2 4 11 7 5", "0 1 5 2 2 3 4", "25 25 25 25 29 29 25", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 11, 0, "8 5 10 9", "0 1 1 2", "35", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 12, 0, "7 11 11 7 5 10 3", "0 1 2 3 4 5 0", "23 21 21 19 21 23 27", "0 0 0 1 1 0 0", END_MOVE},
        TableCase{FIGHTER_PLAYER, 13, 0, "10", "0", "25", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 14, 0, "14", "0", "25", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 15, 0, "10", "0", "27", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 16, 0, "13", "0", "19", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 17, 0, "3 5 5 5 7 13", "0 1 2 3 4 5", "23 27 27 27 27 27", "0 3 3 3 3 0", END_MOVE},
        TableCase{FIGHTER_PLAYER, 17, 1, "2 3 3 3 4 4 4 4 5 5 5 5 5 5 6 6 6 11 3", "0 1 2 3 4 5 6 7 5 6 7 5 6 7 5 6 7 8 8", "27", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 17, 2, "5 10 8 6 4 6 7", "0 4 1 2 3 5 5", "25", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 18, 0, "29", "0", "35", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 19, 0, "29", "0", "35", "", END_MOVE},
        TableCase{FIGHTER_PLAYER, 20, 0, "10", "0", "27", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 0, 0, "12 8 6 11", "0 1 2 1", "20", "", END_LOOP},
        TableCase{FIGHTER_CPU0, 1, 0, "10", "0", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU0, 2, 0, "12 8 8", "0 1 2", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU0, 3, 0, "8 12 8", "1 0 2", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU0, 4, 0, "11", "0", "22", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 5, 0, "6", "0", "22", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 6, 0, "3 9 12 12 13 6", "0 1 2 3 4 0", "22", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 7, 0, "20", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 30, 0, "20", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 8, 0, "20", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 9, 0, "3 6 5 1", "0 1 1 0", "24", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 10, 0, "2 9 9 9 3 8 7 8", "0 1 2 3 4 4 5 6", "20 20 20 20 24 24 24 24", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 12, 0, "15 14 12 9 7", "0 1 2 1 0", "24", "0 0 1 0 0", END_MOVE},
        TableCase{FIGHTER_CPU0, 14, 0, "6 10 10", "0 1 2", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 15, 0, "20", "0", "20", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 16, 0, "18", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 19, 0, "26", "0", "20", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 25, 0, "17", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 26, 0, "24 8 12", "0 1 2", "18 24 24", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 27, 0, "13 6 7 7 3", "0 1 2 2 0", "24 24 24 28 24", "", END_MOVE},
        TableCase{FIGHTER_CPU0, 28, 0, "3 12 7 12 5", "0 1 2 2 0", "24 28 28 28 28", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 0, 0, "11 7 10 7", "0 1 2 1", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU1, 1, 0, "10", "0", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU1, 2, 0, "7 10 5 10", "0 2 0 1", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU1, 3, 0, "7 10 5 10", "0 2 0 1", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU1, 4, 0, "7", "0", "22", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 5, 0, "7", "0", "22", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 6, 0, "3 9 12 12 13 6", "0 1 2 3 4 0", "22", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 7, 0, "20", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 30, 0, "20", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 8, 0, "20", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 9, 0, "7 4 7 8", "0 1 1 0", "24", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 10, 0, "2 2 2 2 2 3 5 3 6 17", "0 1 2 3 4 5 6 6 7 1", "22 22 22 26 26 26 26 26 26 22", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 12, 0, "10 9 7 5 6 11", "0 1 2 3 3 4", "22 22 18 22 22 28", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 14, 0, "7 16 5", "0 1 0", "24", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 15, 0, "20", "0", "26", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 16, 0, "18", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 18, 0, "29", "0", "26", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 31, 0, "10 5 1", "0", "24", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 32, 0, "6 10 13 5 7 7 6 5 3", "0 1 2 3 3 3 2 1 0", "24 24 28 28 28 28 28 24 24", "", END_MOVE},
        TableCase{FIGHTER_CPU1, 33, 0, "15 3 9 5", "0 1 1 0", "24", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 0, 0, "8 6 8 7", "0 1 2 1", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU2, 1, 0, "10", "0", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU2, 2, 0, "6 7 4 2 2 2 3 4", "0 1 0 2 3 4 3 2", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU2, 3, 0, "6 6 3 2 2 2 3 5", "0 1 0 2 3 4 3 2", "22", "", END_LOOP},
        TableCase{FIGHTER_CPU2, 4, 0, "10", "0", "22", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 5, 0, "6", "0", "22", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 6, 0, "3 9 12 12 13 6", "0 1 2 3 4 0", "22", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 7, 0, "20", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 30, 0, "20", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 8, 0, "20", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 9, 0, "4 3 3 6 2 2", "0 1 2 2 1 0", "24", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 10, 0, "14 10 5 9 5 11", "0 1 2 2 3 4", "26 26 26 26 26 22", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 12, 0, "8 8 7 6 7 9 9", "0 1 2 3 4 5 6", "22 24 24 26 26 22 22", "0 0 0 0 1 0 0", END_MOVE},
        TableCase{FIGHTER_CPU2, 14, 0, "7 18 5", "0 1 0", "24", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 15, 0, "20", "0", "26", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 16, 0, "18", "0", "18", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 18, 0, "27", "0", "26", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 20, 0, "2 2 5 6 14 12", "0 1 2 2 1 0", "26 26 28 28 26 22", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 21, 0, "30", "0", "22", "", END_MOVE},
        TableCase{FIGHTER_CPU2, 22, 0, "10 10 5 15 8 3", "0 1 2 2 1 0", "26 26 28 28 26 22", "", END_MOVE}),
    tableCaseName);

// ---- Timing examples ------------------------------------------------------------

// How many frames in a row each row index shows from now on, until `frames`
// frames have run or the move has ended.
std::vector<std::pair<int, int>> rowRuns(int fighter, int frames)
{
    // Each pair is a row index and its length. A row that comes round again opens a new pair, so a
    // loop shows row 0 twice in the list.
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < frames; ++i) {
        animationFrame();
        int row = rowIndex(fighter);
        if (runs.empty() || runs.back().first != row)
            runs.push_back({row, 1});
        else
            ++runs.back().second;
        // Both conditions are needed. A looping move is unlocked throughout but keeps a loaded
        // mark below 1000, so it runs until the frame limit. The check follows the recording, so
        // the frame in which a move ends still counts for its last row.
        if (!locked(fighter) && loadedMove(fighter) >= 1000) break;
    }
    return runs;
}

using Runs = std::vector<std::pair<int, int>>;

TEST(MoveTiming, PlayerAShowsFourThreeFifteenSixAndStartsAgainTheFrameAfter)
{
    // The holds are 5, 3, 15 and 5; the first shows one frame less and the last one more. The
    // limit of 100 only stops a move that fails to end.
    commitMove(FIGHTER_PLAYER, MOVE_A);
    EXPECT_EQ(rowRuns(FIGHTER_PLAYER, 100), (Runs{{0, 4}, {1, 3}, {2, 15}, {3, 6}}));
    // Frame 28 ends it; asked again in frame 29 it starts at row 0.
    commitMove(FIGHTER_PLAYER, MOVE_A);
    animationFrame();
    EXPECT_EQ(F_num1, 0);
    // Row 0's hold of 5 has already been counted down once in the starting frame.
    EXPECT_EQ(F_count1, 4);
    EXPECT_EQ(gLoadedMv1, MOVE_A);
    EXPECT_TRUE(Pyer.moveLocked);
}

TEST(MoveTiming, TheMoveLastsTheSumOfItsHoldsAndLocksThroughItsLastFrame)
{
    commitMove(FIGHTER_PLAYER, MOVE_A);
    int frames = 0;
    while (frames < 100) {
        // The unlocking frame is counted too, which makes the total 28 and not 27.
        animationFrame();
        ++frames;
        if (!Pyer.moveLocked) break;
    }
    EXPECT_EQ(frames, 5 + 3 + 15 + 5);
}

TEST(MoveTiming, CpuZeroAEndsOnAOneFrameRowThatShowsTwice)
{
    commitMove(FIGHTER_CPU0, MOVE_A);
    // The last hold is 1: the row is shown when it is reached and again in the next frame, where
    // its count runs out and the move ends. The holds 3, 6, 5 and 1 therefore show as 2, 6, 5 and
    // 2.
    EXPECT_EQ(rowRuns(FIGHTER_CPU0, 100), (Runs{{0, 2}, {1, 6}, {2, 5}, {3, 2}}));
}

TEST(MoveTiming, StandLoopsAndAfterTheFirstPassRowZeroShowsElevenFrames)
{
    unloadMoves();
    requestMove(FIGHTER_PLAYER, MOVE_STAND);
    // The 48 frames cover one pass of 32, row 0 again for 11 and row 1 for 5, so the run stops
    // exactly at a row's end.
    Runs runs = rowRuns(FIGHTER_PLAYER, 10 + 5 + 8 + 9 + 11 + 5);
    EXPECT_EQ(runs, (Runs{{0, 10}, {1, 5}, {2, 8}, {3, 9}, {0, 11}, {1, 5}}));
    EXPECT_FALSE(Pyer.moveLocked);
    EXPECT_EQ(gLoadedMv1, MOVE_STAND);
}

TEST(MoveTiming, SpecialVariantOnePlaysNineteenRowsCyclingCelsFiveSixSeven)
{
    gSpecialVariant = 1;
    commitMove(FIGHTER_PLAYER, MOVE_SPECIAL);
    std::vector<int> cels;
    for (int i = 0; i < 200 && (Pyer.moveLocked || gLoadedMv1 < 1000); ++i) {
        // A cel is recorded when the row index changes, not when the cel does. The last two rows
        // both show cel 8 and would otherwise merge into one entry, leaving 18 instead of 19.
        int before = F_num1;
        animationFrame();
        if (cels.empty() || F_num1 != before) cels.push_back(gPlayerFrameRow->cel);
    }
    EXPECT_EQ(cels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 5, 6, 7, 5, 6, 7, 5, 6, 7, 8, 8}));
}

TEST(MoveTiming, TheSpecialsTableFollowsTheVariantAtTheStart)
{
    struct Case {
        int variant, rows, lastCel;
    };
    // Each case selects the variant's last row: index 5, 18 or 6. Comparing the reference as well
    // as the cel matters because variants 0 and 2 both end on cel 5.
    for (Case c : {Case{0, 6, 5}, Case{1, 19, 8}, Case{2, 7, 5}}) {
        gSpecialVariant = c.variant;
        selectPlayerFrameRow(MOVE_SPECIAL, c.rows - 1);
        int count = 0;
        FrameRow* table = playerMoveTable(MOVE_SPECIAL, c.variant, &count);
        EXPECT_EQ(count, c.rows) << "variant " << c.variant;
        EXPECT_EQ(gPlayerFrameRow, table + c.rows - 1) << "variant " << c.variant;
        EXPECT_EQ(gPlayerFrameRow->cel, c.lastCel) << "variant " << c.variant;
    }
}

TEST(MoveTiming, ARunningMoveAskedForAgainGoesOn)
{
    // Another request for the loaded move is no new move: no restart.
    commitMove(FIGHTER_PLAYER, MOVE_B);
    // B begins with holds 3, 3 and 2, so frame 6 is the first on row 2 with a count of 2. The next
    // frame lowers that to 1 without leaving the row, which is why the index must stay the same.
    animationFrames(6);
    int row = F_num1, count = F_count1;
    commitMove(FIGHTER_PLAYER, MOVE_B);
    animationFrame();
    EXPECT_EQ(F_num1, row);
    EXPECT_EQ(F_count1, count - 1);
    EXPECT_EQ(gLoadedMv1, MOVE_B);
}

TEST(MoveTiming, ALockedMoveIgnoresOtherRequestsUntilItEnds)
{
    commitMove(FIGHTER_PLAYER, MOVE_A);
    animationFrames(5);
    requestMove(FIGHTER_PLAYER, MOVE_CROUCH);  // the stick rewrites the request while locked
    for (int frame = 6; frame <= 28; ++frame) {
        animationFrame();
        // The lock holds gMv1 at A although crouch is requested before each of these frames.
        ASSERT_EQ(gMv1, MOVE_A) << "frame " << frame;
        // The request is renewed every time because the frame just run wrote A back into the
        // record. The one made after frame 28 is the request that frame 29 finds.
        requestMove(FIGHTER_PLAYER, MOVE_CROUCH);
    }
    EXPECT_FALSE(Pyer.moveLocked);
    animationFrame();  // frame 29 takes the waiting request
    EXPECT_EQ(gMv1, MOVE_CROUCH);
    EXPECT_EQ(gLoadedMv1, MOVE_CROUCH);
    EXPECT_EQ(F_num1, 0);
}

TEST(MoveTiming, AStunWrittenIntoAReactionRowIsHowLongTheReactionLasts)
{
    int count = 0;
    FrameRow* hit = playerMoveTable(MOVE_HIT, 0, &count);
    ASSERT_NE(hit, nullptr);
    ASSERT_EQ(count, 1);
    // The lookup returns the live table row, so a changed hold takes effect when the move next
    // starts. It has to be written before the start, which copies the hold into the count.
    hit[0].hold = 33;
    commitMove(FIGHTER_PLAYER, MOVE_HIT);
    // With a single row the start and end rules cancel, so a hold of 33 lasts 33 frames.
    EXPECT_EQ(rowRuns(FIGHTER_PLAYER, 100), (Runs{{0, 33}}));

    // CPU character 2's reaction row, written the same way.
    FrameRow* low = cpuMoveTable(2, MOVE_HIT_LOW, &count);
    ASSERT_NE(low, nullptr);
    low[0].hold = 4;
    commitMove(FIGHTER_CPU2, MOVE_HIT_LOW);
    EXPECT_EQ(rowRuns(FIGHTER_CPU2, 100), (Runs{{0, 4}}));
}

// ---- Move ends ----------------------------------------------------------------

TEST(MoveEnd, ThePlayersEndClearsTheFreshHitAndLeavesRowCountAndReference)
{
    commitMove(FIGHTER_PLAYER, MOVE_DASH_FORWARD);
    // The dash has one row with hold 5. After four frames its count is 1, so the flags are raised
    // right before the frame that ends it.
    animationFrames(4);
    gFreshCpuHit = 1;
    gCpuAttackConnected = 1;
    const FrameRow* before = gPlayerFrameRow;
    animationFrame();
    EXPECT_EQ(Pyer.moveLocked, 0);
    EXPECT_EQ(gLoadedMv1, MOVE_DASH_FORWARD + 1000);
    EXPECT_EQ(gMv1, MOVE_DASH_FORWARD);
    EXPECT_EQ(F_num1, 0);
    EXPECT_EQ(F_count1, 0);
    // The end selects no other row: the index, the zero count and the reference stay as they are
    // until the next start, so there is still a row to show.
    EXPECT_EQ(gPlayerFrameRow, before);
    EXPECT_EQ(gFreshCpuHit, 0);
    EXPECT_EQ(gCpuAttackConnected, 1);  // the CPU's own flag
}

TEST(MoveEnd, TheCpusEndClearsItsAttackConnected)
{
    commitMove(FIGHTER_CPU1, MOVE_DASH_BACK);
    // This dash holds 7 frames, so the seventh, run after the flags are raised, is the one that
    // ends it.
    animationFrames(6);
    gFreshCpuHit = 1;
    gCpuAttackConnected = 1;
    animationFrame();
    EXPECT_EQ(Cpu.moveLocked, 0);
    EXPECT_EQ(gLoadedMv2, MOVE_DASH_BACK + 1000);
    EXPECT_EQ(F_num2, 0);
    EXPECT_EQ(F_count2, 0);
    EXPECT_EQ(gCpuAttackConnected, 0);
    // The fresh hit is cleared at the end of the player's move, so the CPU's end has to leave it
    // standing.
    EXPECT_EQ(gFreshCpuHit, 1);
}

// ---- Landing and the return to the jump ------------------------------------------

// The state of a fighter in the air with its jump sequence at `step`.
void putInAir(int fighter, int step, int count)
{
    // The speeds 2.5 and -7.25 differ from those a landing writes, and the air-move flag is set,
    // so the tests can tell a value that was restored from one that was left alone.
    if (fighter == FIGHTER_PLAYER) {
        Pyer.airborne = 1;
        Pyer.airState = AIR_JUMP_FORWARD;
        gPlayerJumpStep = step;
        gPlayerJumpCount = count;
        gPlayerAirMoveUsed = 1;
        gPlayerJumpVx = 2.5;
        gPlayerJumpVy = -7.25;
    } else {
        gCpuCharacter = fighter;
        Cpu.airborne = 1;
        Cpu.airState = AIR_JUMP_FORWARD;
        gCpuJumpStep = step;
        gCpuJumpCount = count;
        gCpuAirMoveUsed = 1;
        gCpuJumpVx = 2.5;
        gCpuJumpVy = -7.25;
    }
}

// The jump's last row, shown with one frame left.
void onLastJumpRow(int fighter)
{
    if (fighter == FIGHTER_PLAYER) {
        // Request, current move and loaded mark agree, so the next step counts on this row and is
        // not preceded by a start. Index 5 is the last of the jump's six rows, and a count of 1
        // makes the next step end the move.
        Pyer.move = gMv1 = gLoadedMv1 = MOVE_JUMP;
        Pyer.moveLocked = 1;
        F_num1 = 5;
        F_count1 = 1;
        selectPlayerFrameRow(MOVE_JUMP, 5);
    } else {
        Cpu.move = gMv2 = gLoadedMv2 = MOVE_JUMP;
        Cpu.moveLocked = 1;
        F_num2 = 5;
        F_count2 = 1;
        selectCpuFrameRow(fighter, MOVE_JUMP, 5);
    }
}

void placeApart()
{
    // Puts the fighters 530 apart on the same height, with the remembered facings equal to the
    // current ones, so that no change of facing is pending when a step runs.
    Pyer.cy_X = 70.0;
    Pyer.lr_Nu = 0;
    gLastPlayerFacing = 0;
    Cpu.cy_X = 600.0;
    Cpu.lr_Nu = 1;
    gLastCpuFacing = 1;
    Pyer.cy_Y = Cpu.cy_Y = 435.0;
}

TEST(JumpLanding, TheEndOfThePlayersJumpLandsIt)
{
    placeApart();
    putInAir(FIGHTER_PLAYER, 5, 0);
    onLastJumpRow(FIGHTER_PLAYER);
    stepPlayerAnimation();
    EXPECT_EQ(Pyer.airborne, 0);
    EXPECT_EQ(Pyer.moveLocked, 0);
    EXPECT_EQ(gLoadedMv1, MOVE_JUMP + 1000);
    // The landing replaces the 2.5 set by putInAir.
    EXPECT_EQ(gPlayerJumpVx, 5.01);
    EXPECT_EQ(gPlayerJumpVy, -7.25);  // the player's vertical speed is the jump's own business
    EXPECT_EQ(gPlayerJumpStep, 0);
    EXPECT_EQ(gPlayerJumpCount, 0);
    EXPECT_EQ(gPlayerAirMoveUsed, 0);
}

TEST(JumpLanding, TheEndOfTheCpusJumpLandsItAndRestoresBothSpeeds)
{
    for (int character : {0, 1, 2}) {
        placeApart();
        putInAir(character, 5, 0);
        onLastJumpRow(character);
        stepCpuAnimation();
        EXPECT_EQ(Cpu.airborne, 0) << "character " << character;
        EXPECT_EQ(Cpu.moveLocked, 0) << "character " << character;
        EXPECT_EQ(gLoadedMv2, MOVE_JUMP + 1000) << "character " << character;
        EXPECT_EQ(gCpuJumpVx, 5.01) << "character " << character;
        // Unlike the player's landing, the CPU's also rewrites the vertical speed, here from -7.25
        // to 18.0.
        EXPECT_EQ(gCpuJumpVy, 18.0) << "character " << character;
        EXPECT_EQ(gCpuJumpStep, 0) << "character " << character;
        EXPECT_EQ(gCpuJumpCount, 0) << "character " << character;
        EXPECT_EQ(gCpuAirMoveUsed, 0) << "character " << character;
    }
}

TEST(JumpLanding, AJumpEndingOnTheGroundLandsNothing)
{
    // A jump table played on the ground (no jump sequence runs) just ends.
    placeApart();
    // Odd values for the speed and the step show that nothing was reset. putInAir is not called,
    // so the ending jump finds the fighter on the ground and does no landing work.
    gPlayerJumpVx = 1.0;
    gPlayerJumpStep = 3;
    onLastJumpRow(FIGHTER_PLAYER);
    stepPlayerAnimation();
    EXPECT_EQ(Pyer.moveLocked, 0);
    EXPECT_EQ(gPlayerJumpVx, 1.0);
    EXPECT_EQ(gPlayerJumpStep, 3);
}

struct AirReturnCase {
    const char* name;
    int fighter;
    int move;  // an air attack or air reaction
    // Where the jump sequence stands when the air move ends: its step, which is also a row index
    // of the jump table, and the frames left on that step.
    int jumpStep, jumpCount;
};

class AirReturn : public ::testing::TestWithParam<AirReturnCase> {};

// An air move that ends before the jump does puts the animation back on the
// jump sequence's row and count; the jump then plays out and lands.
TEST_P(AirReturn, RejoinsTheJumpWhereTheSequenceStandsAndLandsAfterIt)
{
    const AirReturnCase& c = GetParam();
    placeApart();
    putInAir(c.fighter, c.jumpStep, c.jumpCount);
    commitMove(c.fighter, c.move);
    int frames = 0;
    // The air move is played to its end; the limit of 100 keeps a move that does not unlock from
    // hanging the test. animationFrame does not advance the jump sequence, so its step and count
    // are still those of the case.
    while (locked(c.fighter) && frames < 100) {
        animationFrame();
        ++frames;
    }
    ASSERT_FALSE(locked(c.fighter));
    int count = 0;
    FrameRow* jump = tableOf(c.fighter, MOVE_JUMP, 0, &count);
    ASSERT_EQ(count, 6);
    if (c.fighter == FIGHTER_PLAYER) {
        EXPECT_EQ(Pyer.move, MOVE_JUMP);
        EXPECT_EQ(gMv1, MOVE_JUMP);
        EXPECT_EQ(gLoadedMv1, MOVE_JUMP);
        // Rejoining must not land the fighter. The move is the jump again and counts as loaded, so
        // the next frame goes on from this row instead of starting the jump at row 0.
        EXPECT_EQ(Pyer.airborne, 1);
    } else {
        EXPECT_EQ(Cpu.move, MOVE_JUMP);
        EXPECT_EQ(gMv2, MOVE_JUMP);
        EXPECT_EQ(gLoadedMv2, MOVE_JUMP);
        EXPECT_EQ(Cpu.airborne, 1);
    }
    EXPECT_EQ(rowIndex(c.fighter), c.jumpStep);
    EXPECT_EQ(rowCount(c.fighter), c.jumpCount);
    EXPECT_EQ(currentRow(c.fighter), jump + c.jumpStep);

    // The rest of the jump: what is left of this row, then the later rows;
    // the last row's count runs out in the frame of the landing.
    int left = c.jumpCount;
    // For step 3 with 7 frames left, rows 4 and 5 add 13 and 6, giving 26. The fighter has to stay
    // in the air for 25 frames and land in the 26th.
    for (int row = c.jumpStep + 1; row < count; ++row) left += jump[row].hold;
    for (int frame = 1; frame < left; ++frame) {
        animationFrame();
        ASSERT_TRUE(c.fighter == FIGHTER_PLAYER ? Pyer.airborne : Cpu.airborne) << "frame " << frame;
    }
    animationFrame();
    EXPECT_FALSE(c.fighter == FIGHTER_PLAYER ? Pyer.airborne : Cpu.airborne);
    EXPECT_EQ(loadedMove(c.fighter), MOVE_JUMP + 1000);
}

// The cases vary where the jump is rejoined: step 2 with a single frame left, steps in mid-count,
// and step 3 with its full hold of 12. The first is the tightest, since the very next step must
// move on to row 3.
INSTANTIATE_TEST_SUITE_P(
    AirMoves, AirReturn,
    ::testing::Values(AirReturnCase{"player_jump_a", FIGHTER_PLAYER, MOVE_JUMP_A, 3, 7},
                      AirReturnCase{"player_jump_b", FIGHTER_PLAYER, MOVE_JUMP_B, 2, 1},
                      AirReturnCase{"player_air_hit", FIGHTER_PLAYER, MOVE_HIT_AIR, 4, 12},
                      AirReturnCase{"cpu0_jump_b", FIGHTER_CPU0, MOVE_JUMP_B, 3, 5},
                      AirReturnCase{"cpu1_air_hit", FIGHTER_CPU1, MOVE_HIT_AIR, 2, 9},
                      AirReturnCase{"cpu2_jump_b", FIGHTER_CPU2, MOVE_JUMP_B, 3, 12}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Moves without a table of their own ---------------------------------------------

enum Fallback { OWN_TABLE, STAND_TABLE, ROW_STAYS };

// The moves with a table of their own, per fighter; 30 plays 7's.
const std::vector<int> kPlayerMoves = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
// Indexed by fighter value, so the order has to follow FIGHTER_CPU0 to FIGHTER_CPU2. A move given
// a new table needs its number added here, or the fallback test will expect the stand or an
// unchanged row.
const std::vector<int> kCpuMoves[3] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 19, 25, 26, 27, 28, 30},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 18, 30, 31, 32, 33},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 30},
};

bool hasOwnTable(int fighter, int move)
{
    // The player is tested first because its value of -1 is no index into the CPU lists.
    const std::vector<int>& moves = fighter == FIGHTER_PLAYER ? kPlayerMoves : kCpuMoves[fighter];
    for (int m : moves)
        if (m == move) return true;
    return false;
}

Fallback fallbackFor(int fighter, int move)
{
    // A move's own table comes first. Without one, character 2 keeps the row it had; character 1
    // does so for just one move and otherwise stands; character 0 and the player stand.
    if (hasOwnTable(fighter, move)) return OWN_TABLE;
    if (fighter == FIGHTER_CPU2) return ROW_STAYS;
    if (fighter == FIGHTER_CPU1 && move == MOVE_KNOCKDOWN_ALT) return ROW_STAYS;
    return STAND_TABLE;
}

// Holds the extremes of int, negative numbers, three marks of the move + 1000 kind that an ended
// move leaves, and every number from 0 to 40, which takes in all the tables and the gaps between
// them.
const std::vector<int> kProbeMoves = [] {
    std::vector<int> moves = {INT_MIN, -1000, -2, -1, 1000, 1006, 1033, INT_MAX};
    for (int m = 0; m <= 40; ++m) moves.push_back(m);
    return moves;
}();

TEST(Fallbacks, EachFighterSelectsItsOwnTableStandsOrKeepsTheRow)
{
    for (int fighter : {FIGHTER_PLAYER, FIGHTER_CPU0, FIGHTER_CPU1, FIGHTER_CPU2}) {
        int standCount = 0;
        FrameRow* stand = tableOf(fighter, MOVE_STAND, 0, &standCount);
        ASSERT_EQ(standCount, 4);
        gSpecialVariant = 0;
        for (int move : kProbeMoves) {
            // For character 1 this selection also launches a projectile, so the move is left out
            // here for the CPU fighters.
            if (fighter != FIGHTER_PLAYER && move == MOVE_PROJECTILE) continue;  // throws: below
            // A row every table has, from a known row of another move.
            selectRow(fighter, MOVE_CROUCH, 0);
            const FrameRow* before = currentRow(fighter);
            selectRow(fighter, move, 0);
            const FrameRow* after = currentRow(fighter);
            int count = 0;
            FrameRow* own = tableOf(fighter, move, 0, &count);
            std::string where = fighterName(fighter) + " move " + std::to_string(move);
            switch (fallbackFor(fighter, move)) {
            case OWN_TABLE:
                ASSERT_NE(own, nullptr) << where;
                EXPECT_EQ(after, own) << where;
                break;
            case STAND_TABLE:
                EXPECT_EQ(own, nullptr) << where;
                EXPECT_EQ(count, 0) << where;
                // Compared with the stand's first row, since the selection asks for row 0.
                EXPECT_EQ(after, stand) << where;
                break;
            case ROW_STAYS:
                EXPECT_EQ(own, nullptr) << where;
                EXPECT_EQ(count, 0) << where;
                // The crouch row selected just before is still the current one, so the reference
                // neither moved nor became null.
                EXPECT_EQ(after, before) << where;
                break;
            }
        }
    }
}

TEST(Fallbacks, CpuTwoAskedForMoveThirteenKeepsTheRowItHad)
{
    commitMove(FIGHTER_CPU2, MOVE_B);
    // Frame 14 is the first on row 1. A row other than the first makes it visible that the old
    // reference is kept and not reset.
    animationFrames(14);  // row 0 (hold 14) shows 13 frames
    const FrameRow* row = gCpuFrameRow;
    ASSERT_EQ(F_num2, 1);
    commitMove(FIGHTER_CPU2, MOVE_JUMP_A);
    animationFrame();
    // The move counts as loaded although it has no rows, so it is not started again every frame.
    EXPECT_EQ(gLoadedMv2, MOVE_JUMP_A);
    EXPECT_EQ(gCpuFrameRow, row);
}

TEST(Fallbacks, ASpecialOfAnUnknownVariantKeepsTheRow)
{
    for (int variant : {3, -1, 100}) {
        selectPlayerFrameRow(MOVE_CROUCH, 0);
        const FrameRow* before = gPlayerFrameRow;
        gSpecialVariant = variant;
        selectPlayerFrameRow(MOVE_SPECIAL, 0);
        EXPECT_EQ(gPlayerFrameRow, before) << "variant " << variant;
        // Starts at a value other than zero, so that the lookup has to write the 0 itself.
        int count = 7;
        EXPECT_EQ(playerMoveTable(MOVE_SPECIAL, variant, &count), nullptr);
        EXPECT_EQ(count, 0);
    }
}

TEST(Fallbacks, MoveThirtySharesTheRowsOfMoveSeven)
{
    for (int character : {0, 1, 2}) {
        int count7 = 0, count30 = 0;
        FrameRow* busy = cpuMoveTable(character, MOVE_HIT_BUSY, &count7);
        FrameRow* special = cpuMoveTable(character, MOVE_HIT_SPECIAL, &count30);
        // The references are equal, not just the contents: both moves read the same rows in
        // memory.
        EXPECT_EQ(special, busy) << "character " << character;
        EXPECT_EQ(count30, count7) << "character " << character;
    }
    // So a stun written for move 7 also times move 30.
    int count = 0;
    cpuMoveTable(1, MOVE_HIT_BUSY, &count)[0].hold = 9;
    commitMove(FIGHTER_CPU1, MOVE_HIT_SPECIAL);
    EXPECT_EQ(rowRuns(FIGHTER_CPU1, 100), (Runs{{0, 9}}));
}

TEST(Fallbacks, UnknownCharactersSelectNothing)
{
    // Known references for the fighter row and the jump row are set first, so that a call which
    // changes nothing can be told from one that picks some other row.
    selectCpuFrameRow(0, MOVE_CROUCH, 0);
    const FrameRow* row = gCpuFrameRow;
    gCpuJumpStep = 1;
    selectCpuJumpRow(0);
    const FrameRow* jumpRow = gCpuJumpRow;
    for (int character : {-1, 3, 7, INT_MAX}) {
        selectCpuFrameRow(character, MOVE_STAND, 0);
        selectCpuJumpRow(character);
        EXPECT_EQ(gCpuFrameRow, row) << character;
        EXPECT_EQ(gCpuJumpRow, jumpRow) << character;
        int count = 5;
        EXPECT_EQ(cpuMoveTable(character, MOVE_STAND, &count), nullptr);
        EXPECT_EQ(count, 0);
    }
}

TEST(Fallbacks, TableLookupsTakeANullRowCount)
{
    // The row count is an optional output: null may be passed both for a move with a table and for
    // one without.
    EXPECT_NE(playerMoveTable(MOVE_A, 0, nullptr), nullptr);
    EXPECT_NE(cpuMoveTable(2, MOVE_A, nullptr), nullptr);
    EXPECT_EQ(cpuMoveTable(2, MOVE_JUMP_A, nullptr), nullptr);
}

// ---- Jump rows ------------------------------------------------------------------

TEST(JumpRows, TheJumpSequenceReadsItsStepOfTheFightersJumpTable)
{
    int count = 0;
    FrameRow* jump = playerMoveTable(MOVE_JUMP, 0, &count);
    for (int step = 0; step < count; ++step) {
        // The jump sequence has its own step and row reference, so it can be read while another
        // move's row is the one shown.
        gPlayerJumpStep = step;
        selectPlayerJumpRow();
        EXPECT_EQ(gPlayerJumpRow, jump + step);
    }
    for (int character : {0, 1, 2}) {
        FrameRow* cpuJump = cpuMoveTable(character, MOVE_JUMP, &count);
        ASSERT_EQ(count, 6);
        for (int step = 0; step < count; ++step) {
            gCpuJumpStep = step;
            selectCpuJumpRow(character);
            EXPECT_EQ(gCpuJumpRow, cpuJump + step) << "character " << character;
        }
    }
}

// ---- Rows outside their table ---------------------------------------------------------

// Every row any table holds, to tell a reference into the tables from one past them.
bool insideSomeTable(const FrameRow* row)
{
    // The end is exclusive: a reference to one past the last row counts as outside. A null table
    // holds nothing.
    auto inside = [row](const FrameRow* table, int count) {
        return table != nullptr && row >= table && row < table + count;
    };
    int count = 0;
    // Moves 0 to 40 cover every number that has a table, and the three variants cover the
    // special's. The count is written again by each lookup before it is used.
    for (int move = 0; move <= 40; ++move) {
        for (int variant = 0; variant < 3; ++variant) {
            const FrameRow* table = playerMoveTable(move, variant, &count);
            if (inside(table, count)) return true;
        }
        for (int character = 0; character < 3; ++character) {
            const FrameRow* table = cpuMoveTable(character, move, &count);
            if (inside(table, count)) return true;
        }
    }
    return false;
}

// Besides extremes, these sit at the table ends: 3 is the last row of a four-row table, 5 and 6
// lie either side of the end of six rows, 7 and 8 of eight, 9 and 10 of ten, 18 and 19 of
// nineteen.
const int kProbeRows[] = {INT_MIN, -100000, -1, 0, 3, 5, 6, 7, 8, 9, 10, 18, 19, 20, 1000, INT_MAX};

TEST(OutsideRows, ASelectionPastItsTableShowsRowZero)
{
    struct Case {
        int fighter, move, row;
    };
    // Several cases are the first index past the end, such as row 4 of the player's A or row 8 of
    // character 0's B. Moves 25 and 21 have no table for the fighter asked, so the row is checked
    // against the four rows of the stand.
    for (Case c : {Case{FIGHTER_PLAYER, MOVE_A, 4}, Case{FIGHTER_PLAYER, MOVE_STAND, -1},
                   Case{FIGHTER_PLAYER, 25, 9}, Case{FIGHTER_CPU0, MOVE_B, 8}, Case{FIGHTER_CPU1, MOVE_B, 10},
                   Case{FIGHTER_CPU2, MOVE_WALK_FORWARD, 8}, Case{FIGHTER_CPU1, 21, 4},
                   Case{FIGHTER_CPU2, MOVE_CPU2_SPECIAL, INT_MIN}}) {
        selectRow(c.fighter, c.move, c.row);
        int count = 0;
        FrameRow* table = tableOf(c.fighter, c.move, 0, &count);
        // A move that falls back to the stand is expected on the stand's row 0.
        if (table == nullptr) table = tableOf(c.fighter, MOVE_STAND, 0, &count);
        EXPECT_EQ(currentRow(c.fighter), table)
            << fighterName(c.fighter) << " move " << c.move << " row " << c.row;
    }
}

TEST(OutsideRows, NoMoveAndRowReadsOutsideTheTables)
{
    for (int fighter : {FIGHTER_PLAYER, FIGHTER_CPU0, FIGHTER_CPU1, FIGHTER_CPU2}) {
        for (int variant : {0, 1, 2, 3}) {
            gSpecialVariant = variant;
            for (int move : kProbeMoves) {
                for (int row : kProbeRows) {
                    // Selecting the stand first gives a valid reference to keep, since some
                    // combinations leave the row unchanged: character 2's moves without a table
                    // and a special of variant 3.
                    selectRow(fighter, MOVE_STAND, 0);
                    selectRow(fighter, move, row);
                    ASSERT_TRUE(insideSomeTable(currentRow(fighter)))
                        << fighterName(fighter) << " move " << move << " row " << row;
                    // The read the drawer and the hit tests make of it.
                    ASSERT_GE(currentRow(fighter)->hold, 0);
                }
            }
        }
    }
    for (int step : kProbeRows) {
        gPlayerJumpStep = gCpuJumpStep = step;
        // Steps 0 to 5 are real rows of the jump, so row 0 is expected just for the steps outside
        // them.
        if (step >= 0 && step < 6) continue;
        selectPlayerJumpRow();
        EXPECT_EQ(gPlayerJumpRow, playerMoveTable(MOVE_JUMP, 0, nullptr)) << "step " << step;
        for (int character : {0, 1, 2}) {
            selectCpuJumpRow(character);
            EXPECT_EQ(gCpuJumpRow, cpuMoveTable(character, MOVE_JUMP, nullptr)) << "step " << step;
        }
    }
}

TEST(OutsideRows, ACpuWalkStoppedOnContactGoesOnFromStandsFirstRow)
{
    // Character 2's walk has eight rows, its stand four: contact makes the
    // move STAND with the count run out and the walk's row index kept.
    requestMove(FIGHTER_CPU2, MOVE_WALK_FORWARD);
    while (F_num2 != 6) animationFrame();
    // The current move is changed without a start, so the walk stays loaded. The step is called
    // directly because animationFrame would first copy the walk back from the record.
    gMv2 = MOVE_STAND;
    F_count2 = 0;
    stepCpuAnimation();
    int count = 0;
    FrameRow* stand = cpuMoveTable(2, MOVE_STAND, &count);
    // Index 6 lies outside the stand's four rows and is taken as row 0; the used-up count then
    // advances it to row 1, whose hold is 6.
    EXPECT_EQ(F_num2, 1);
    EXPECT_EQ(gCpuFrameRow, stand + 1);
    EXPECT_EQ(F_count2, stand[1].hold);
    // The next frame starts the stand properly.
    Cpu.move = gMv2;
    // The loaded mark still names the walk, so the stand now gets a real start and goes back to
    // row 0.
    animationFrame();
    EXPECT_EQ(gLoadedMv2, MOVE_STAND);
    EXPECT_EQ(F_num2, 0);
}

TEST(OutsideRows, ACharacterSwitchMidMoveStaysInsideTheNewTable)
{
    // Character 1's B has ten rows, character 0's eight.
    commitMove(FIGHTER_CPU1, MOVE_B);
    while (F_num2 != 9) animationFrame();
    // The character changes while index 9 and its count remain, and character 0's B has no row 9.
    gCpuCharacter = 0;
    int count = 0;
    FrameRow* b = cpuMoveTable(0, MOVE_B, &count);
    // Row 9 runs out its count, then character 0's B goes on from its row 0.
    while (F_num2 == 9) {
        animationFrame();
        ASSERT_TRUE(insideSomeTable(gCpuFrameRow));
    }
    // The outside index is treated as row 0 before the advance, so the move goes on at row 1 and
    // not at row 10.
    EXPECT_EQ(F_num2, 1);
    EXPECT_EQ(gCpuFrameRow, b + 1);
    for (int i = 0; i < 100 && Cpu.moveLocked; ++i) {
        animationFrame();
        // From here on the index and the reference have to name the same row of the new table
        // until the move ends on its last row, index 7.
        ASSERT_EQ(gCpuFrameRow, b + F_num2);
    }
    EXPECT_FALSE(Cpu.moveLocked);
    EXPECT_EQ(F_num2, count - 1);
}

TEST(OutsideRows, AStepFromAnyRowIndexStaysInsideTheTables)
{
    for (int fighter : {FIGHTER_PLAYER, FIGHTER_CPU0, FIGHTER_CPU1, FIGHTER_CPU2}) {
        // Move 25 has a table for character 0 alone, so one loop covers a plain table, the stand
        // fallback and the kept row. The casts give the list one element type, as the range loop
        // needs.
        for (int move : {int(MOVE_STAND), int(MOVE_B), int(MOVE_JUMP), 25, int(MOVE_CPU1_ANTI_AIR)}) {
            for (int row : kProbeRows) {
                if (row == INT_MAX) continue;  // one past it is no row index any step makes
                commitMove(fighter, move);
                animationFrame();
                if (fighter == FIGHTER_PLAYER) {
                    // The index is forced in after a proper start, and a count of 1 makes the
                    // single step that follows leave the row and work out the next one.
                    F_num1 = row;
                    F_count1 = 1;
                    stepPlayerAnimation();
                } else {
                    F_num2 = row;
                    F_count2 = 1;
                    stepCpuAnimation();
                }
                ASSERT_TRUE(insideSomeTable(currentRow(fighter)))
                    << fighterName(fighter) << " move " << move << " row " << row;
                // Clears the locks and the loaded marks. Otherwise the next round would commit a
                // move that is still loaded, and it would go on from the forced index instead of
                // starting.
                Pyer = Fighter{};
                Cpu = Fighter{};
                gLoadedMv1 = gLoadedMv2 = -1;
            }
        }
    }
}

// ---- The throw ------------------------------------------------------------------------

// The throw's body lives with the projectile; until it sets its flag there
// is nothing to watch.
bool throwBuilt()
{
    // Tries one launch, looks at the flag and then resets the battle. The reset also wipes what a
    // test has set up, so this has to be called before any state is prepared.
    launchProjectile();
    bool built = gProjectileActive != 0;
    resetBattle(Pyer, Cpu);
    return built;
}

TEST(Throw, AnyRowOfMoveThirtyThreeLaunchesTheProjectileWhenNoneFlies)
{
    if (!throwBuilt()) GTEST_SKIP() << "the projectile's throw is not built yet";
    for (int row : {0, 2, 3}) {
        // A launch happens only while no projectile flies, so the flag from the previous row has
        // to be cleared before the next selection.
        resetBattle(Pyer, Cpu);
        selectCpuFrameRow(1, MOVE_PROJECTILE, row);
        EXPECT_EQ(gProjectileActive, 1) << "row " << row;
        int count = 0;
        // The throw does not replace the selection: the requested row still becomes the current
        // one.
        EXPECT_EQ(gCpuFrameRow, cpuMoveTable(1, MOVE_PROJECTILE, &count) + row);
    }
}

TEST(Throw, NoOtherMoveOrCharacterThrows)
{
    if (!throwBuilt()) GTEST_SKIP() << "the projectile's throw is not built yet";
    for (int character : {0, 1, 2})
        for (int move : {MOVE_STAND, MOVE_A, MOVE_B, MOVE_CPU1_SPECIAL, MOVE_CPU1_ANTI_AIR, MOVE_PROJECTILE}) {
            // Leaves out the one pair that does throw; the same move asked of characters 0 and 2
            // is still checked.
            if (character == 1 && move == MOVE_PROJECTILE) continue;
            selectCpuFrameRow(character, move, 0);
            EXPECT_EQ(gProjectileActive, 0) << "character " << character << " move " << move;
        }
}

TEST(Throw, WhileOneFliesTheSelectionOnlyMovesTheRow)
{
    // The flying projectile is set up by hand, so this test does not depend on throwBuilt. A
    // second launch would show as a change in the frame, the hold or the position.
    gProjectileActive = 1;
    gCpuEffectActive = 1;
    gProjectileFrame = 7;
    gProjectileHold = 3;
    gProjectileX = 123.5;
    selectCpuFrameRow(1, MOVE_PROJECTILE, 1);
    int count = 0;
    EXPECT_EQ(gCpuFrameRow, cpuMoveTable(1, MOVE_PROJECTILE, &count) + 1);
    EXPECT_EQ(gProjectileFrame, 7);
    EXPECT_EQ(gProjectileHold, 3);
    EXPECT_EQ(gProjectileX, 123.5);
}

TEST(Throw, TheMoveStartThrowsAndTheStepsDoNotThrowAgain)
{
    if (!throwBuilt()) GTEST_SKIP() << "the projectile's throw is not built yet";
    // Set after throwBuilt, whose reset would otherwise undo it. The launch takes its position
    // from here.
    Cpu.cy_X = 480.0;
    commitMove(FIGHTER_CPU1, MOVE_PROJECTILE);
    animationFrame();
    EXPECT_EQ(gProjectileActive, 1);
    EXPECT_EQ(gProjectileX, 480.0);
    // Moving the thrower makes a repeated launch visible as 300. With holds of 15, 3 and 9, the 20
    // frames that follow select rows 1 and 2, so the steps do pass through new selections of the
    // move.
    Cpu.cy_X = 300.0;
    animationFrames(20);
    EXPECT_EQ(gProjectileX, 480.0);  // still the first throw's anchor
}

// ---- Through the battle update --------------------------------------------------------

class AnimationInBattle : public ::testing::Test {
protected:
    // Runs before each test of this fixture; a failed assertion here keeps the test body from
    // running.
    void SetUp() override
    {
        ASSERT_TRUE(harnessBoot());
        ASSERT_TRUE(harnessEnterFight(0, 1));
        // On the ground, as player control and the opponent keep them.
        Pyer.airState = Cpu.airState = AIR_GROUND;
    }
};

TEST_F(AnimationInBattle, ThePlayersAPlaysItsRowsAndIsAskedAgainAfterItsEnd)
{
    // Committed by hand as commitMove does it, but the frames now run through updateBattle, which
    // has to give the same rows as animationFrame.
    Pyer.move = gMv1 = MOVE_A;
    Pyer.moveLocked = 1;
    std::string rows;
    for (int frame = 1; frame <= 29; ++frame) {
        updateBattle(Pyer, Cpu);
        // One digit per frame is enough because A has four rows. The expected text is 4, 3, 15 and
        // 6 digits long, followed by the 0 of the restart in frame 29.
        rows += std::to_string(F_num1);
        if (frame == 28) {
            EXPECT_EQ(Pyer.moveLocked, 0);
            EXPECT_EQ(gLoadedMv1, MOVE_A + 1000);
        }
    }
    EXPECT_EQ(rows, "0000111222222222222222333333" "0");
    // Index 0 of the view is the player and index 1 the CPU; these are the cel and layer of A's
    // first row.
    EXPECT_EQ(gView.cel[0], 0);
    EXPECT_EQ(gView.layer[0], 25);
}

TEST_F(AnimationInBattle, TheViewShowsTheRowCurrentAfterTheStep)
{
    Cpu.move = gMv2 = MOVE_CROUCH_B;
    Cpu.moveLocked = 1;
    std::vector<int> cels, layers;
    for (int frame = 1; frame <= 15; ++frame) {
        updateBattle(Pyer, Cpu);
        // The view is read after each update. Row 1 is reached in frame 15, and its cel has to be
        // there in that same frame, not one later.
        cels.push_back(gView.cel[1]);
        layers.push_back(gView.layer[1]);
    }
    // Character 0's crouching B: row 0 (hold 15) shows 14 frames, then row 1.
    EXPECT_EQ(cels, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(layers.back(), 24);
}

// A jump started as player control starts one, in the frame before the update.
void startPlayerJump()
{
    // The jump is marked as loaded, so the update goes on with it and does not start it. The row
    // has to be selected before its hold is read into the jump's count, which begins at 3.
    Pyer.airborne = 1;
    Pyer.moveLocked = 1;
    gPlayerAirMoveUsed = 0;
    gPlayerJumpScroll = gScrollY;
    F_num1 = 0;
    Pyer.move = gMv1 = gLoadedMv1 = MOVE_JUMP;
    selectPlayerFrameRow(MOVE_JUMP, 0);
    gPlayerJumpCount = gPlayerFrameRow->hold;
    Pyer.airState = AIR_JUMP_UP;
}

TEST_F(AnimationInBattle, AJumpLandsInItsFiftyFourthFrame)
{
    startPlayerJump();
    int landed = 0;
    // A landed value of 0 means not landed yet and keeps the loop going; the limit of 60 ends it
    // if the landing does not come.
    for (int frame = 0; frame <= 60 && landed == 0; ++frame) {
        updateBattle(Pyer, Cpu);
        if (!Pyer.airborne) landed = frame;
    }
    // Frames are counted from 0, so 53 is the fifty-fourth update.
    EXPECT_EQ(landed, 53);  // frames N to N+53
    EXPECT_EQ(gPlayerJumpStep, 0);
    EXPECT_EQ(gPlayerJumpCount, 0);
    EXPECT_EQ(gPlayerJumpVx, 5.01);
    EXPECT_EQ(Pyer.moveLocked, 0);
}

TEST_F(AnimationInBattle, AnAirAttackRejoinsTheJumpAndTheJumpLandsOnTime)
{
    startPlayerJump();
    int landed = 0;
    bool attacked = false, rejoined = false;
    for (int frame = 0; frame <= 60 && landed == 0; ++frame) {
        // The first frame the jump lets an air attack start, as player control would.
        if (!attacked && Pyer.airborne && !Pyer.moveLocked) {
            Pyer.move = gMv1 = MOVE_JUMP_A;
            Pyer.moveLocked = 1;
            attacked = true;
        }
        updateBattle(Pyer, Cpu);
        // The move is the jump again in the frame in which the attack ends. Here the jump sequence
        // kept running during the attack, so the row and count are compared with its live values
        // and not with fixed ones.
        if (attacked && !rejoined && gMv1 == MOVE_JUMP) {
            rejoined = true;
            EXPECT_EQ(F_num1, gPlayerJumpStep) << "frame " << frame;
            EXPECT_EQ(F_count1, gPlayerJumpCount) << "frame " << frame;
            EXPECT_EQ(Pyer.move, MOVE_JUMP);
            EXPECT_EQ(gLoadedMv1, MOVE_JUMP);
        }
        if (!Pyer.airborne) landed = frame;
    }
    EXPECT_TRUE(attacked);
    EXPECT_TRUE(rejoined);
    EXPECT_EQ(gPlayerAirMoveUsed, 0);
    // The same frame as for a jump without an attack: the air move neither delays nor hastens the
    // landing.
    EXPECT_EQ(landed, 53);
}

}  // namespace
