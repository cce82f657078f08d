// The shell: cycle counters, the frame loop's pacing, start-up failures and
// the end of the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets/pictures.h"
#include "battle/battle_frame.h"
#include "host/keys.h"
#include "host/scripted/scripted.h"
#include "platform/cycle_counters.h"
#include "platform/display.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// Expected texts are written as raw Shift-JIS bytes and compared byte for byte. The string ends at
// the first zero byte, so a text with an embedded zero would be cut short.
std::string sjis(const char* bytes)
{
    return std::string(bytes);
}

// ---- Cycle counters ------------------------------------------------------

TEST(CycleCounters, Cycle17RunsThroughItsRangeBothWays)
{
    // Nothing is set beforehand: the expected string holds only when the counter enters at 1 with
    // step 1. Sixteen ticks then lead from 2 to 17, the next wraps to 1 and the last gives 2.
    std::string up;
    for (int i = 0; i < 18; ++i) {
        tickCycleCounters();
        up += std::to_string(gCycle17) + " ";
    }
    EXPECT_EQ(up, "2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 1 2 ");

    // Counting down from 1 must land on 17, because this counter's range has no 0.
    gCycle17 = 1;
    gCycle17Step = -1;
    std::string down;
    for (int i = 0; i < 3; ++i) {
        tickCycleCounters();
        down += std::to_string(gCycle17) + " ";
    }
    EXPECT_EQ(down, "17 16 15 ");
}

TEST(CycleCounters, TableCountersHaveTheirPeriodsAndDirections)
{
    // Index i in both arrays belongs to counter i of the table. A counter of period p runs over 0
    // to p - 1, so after one tick from 0 an upward one reads 1 and a downward one p - 1, such as
    // 121 for period 122.
    const int periods[CYCLE_TABLE_COUNT] = {12, 122, 16, 512, 78, 372, 29, 1226, 90, 1190};
    const bool down[CYCLE_TABLE_COUNT] = {false, true, false, true, false, true, false, true, false, false};
    tickCycleCounters();
    for (int i = 0; i < CYCLE_TABLE_COUNT; ++i)
        EXPECT_EQ(gCycleTable[i], down[i] ? periods[i] - 1 : 1) << "counter " << i;
    // A long run: every counter comes back to 0 after a whole number of periods.
    long total = 1;
    // The count starts at 1 for the tick already made above, so the loop ends with exactly 100000
    // ticks behind every counter.
    for (; total < 100000; ++total) tickCycleCounters();
    for (int i = 0; i < CYCLE_TABLE_COUNT; ++i) {
        int expected = int(total % periods[i]);
        // A downward counter mirrors the remainder: 100000 % 122 is 82, so counter 1 must read 122
        // - 82 = 40. The outer modulo turns a remainder of 0 into 0 instead of a full period.
        if (down[i]) expected = (periods[i] - expected) % periods[i];
        EXPECT_EQ(gCycleTable[i], expected) << "counter " << i;
    }
    EXPECT_EQ(gCycle60, int(total % 60));
    EXPECT_EQ(gCycle10, int(total % 10));
    // This counter includes 1000 itself, so its period is 1001 and not 1000; after 100000 ticks it
    // reads 901.
    EXPECT_EQ(gCycle1000, int(total % 1001));
}

TEST(CycleCounters, OverflowedSumWrapsToZeroOnTheNextTickWhateverTheStep)
{
    for (int step : {1, -1}) {
        // The sum is 1010, above the counter's top value of 1000. One step either way gives 1011
        // or 1009, still out of range, so both directions must end at 0.
        gCycle1000 = 995 + 10 + 5;  // 995 plus a back-dash sum of 17-counter 10 and 10-counter 5
        gCycle1000Step = step;
        tickCycleCounters();
        EXPECT_EQ(gCycle1000, 0) << "step " << step;
    }
    int32_t step = 1;
    reverseCycleStep(step);
    EXPECT_EQ(step, -1);
    reverseCycleStep(step);
    EXPECT_EQ(step, 1);
}

// ---- Pacing ----------------------------------------------------------------

struct PacedGame : ::testing::Test {
    // The clock step of 0 holds the clock still, so time passes only where a test or hook sets it.
    // The due time is set after startGame and equals the clock at 1000; a frame needs a reading
    // past it, hence the 1001 in the tests below.
    void SetUp() override
    {
        harnessUseContent();
        scriptedReset();
        ASSERT_TRUE(startGame());
        scriptedSetClockStep(0);
        scriptedSetClock(1000);
        gNextFrameDue = hostClock();
    }
    // Flips stand for frames here: a pass that loads, waits or handles a message adds none.
    int frames() const { return scriptedFlipCount(); }
};

// A pending load takes the whole pass, even with the clock 4000 ms past the due time. The frame
// has to wait for the second pass.
TEST_F(PacedGame, FirstFrameOnlyAfterTheFirstLoad)
{
    scriptedSetClock(5000);  // long past due
    ASSERT_TRUE(gReloadAssets);
    ASSERT_TRUE(runLoopPass());
    EXPECT_EQ(gReloadAssets, 0);
    EXPECT_EQ(frames(), 0);
    ASSERT_TRUE(runLoopPass());
    EXPECT_EQ(frames(), 1);
}

// A frame that starts at 1001 sets the next due time to 1001 + 16 = 1017. The comparison is
// strict, so 1017 is still too early and 1018 is the first reading that runs a frame, 17 ms after
// the last.
TEST_F(PacedGame, FramesStartAtLeast17msApart)
{
    runLoopPass();  // the first load
    scriptedSetClock(1001);
    runLoopPass();
    ASSERT_EQ(frames(), 1);
    for (uint32_t t = 1002; t <= 1017; ++t) {
        scriptedSetClock(t);
        runLoopPass();
        EXPECT_EQ(frames(), 1) << "at " << t;
    }
    scriptedSetClock(1018);
    runLoopPass();
    EXPECT_EQ(frames(), 2);
}

// The due time is counted from the start of the frame just run, not from the previous due time.
// Adding 16 to the old due time instead would give 1033 and then 1049, both behind the clock at
// 1058, and a second frame would follow at once.
TEST_F(PacedGame, NoBurstAfterALongFrame)
{
    runLoopPass();
    scriptedSetClock(1001);
    runLoopPass();
    ASSERT_EQ(frames(), 1);
    // The next frame is due after 1017; it takes 40 ms.
    scriptedSetClock(1018);
    // The hook runs inside the frame, at its flip, so the clock moves from 1018 to 1058 before the
    // pass returns.
    scriptedSetFlipHook([](int, void*) { scriptedSetClock(scriptedClock() + 40); }, nullptr);
    runLoopPass();
    ASSERT_EQ(frames(), 2);
    // Left in place, the hook would add 40 ms to the next frame too and make another one due,
    // which would spoil the count below.
    scriptedSetFlipHook(nullptr, nullptr);
    // It started at 1018: the next runs in the first pass after 1034, only one.
    scriptedSetClock(1058);
    runLoopPass();
    EXPECT_EQ(frames(), 3);
    runLoopPass();
    runLoopPass();
    EXPECT_EQ(frames(), 3);
}

// A pass handles a waiting message and returns without a frame, although one is long due at 2000.
TEST_F(PacedGame, AWaitingMessageGoesFirst)
{
    runLoopPass();
    scriptedSetClock(2000);
    scriptedPostMessage(HOST_MSG_OTHER);
    runLoopPass();
    EXPECT_EQ(frames(), 0);
    runLoopPass();
    EXPECT_EQ(frames(), 1);
}

TEST_F(PacedGame, FramesGoOnAcrossTheClockWrap)
{
    runLoopPass();
    // This is 16 ms before the 32-bit clock wraps to 0. The frame at this reading sets its due
    // time to exactly 0, so a plain unsigned comparison would call every reading before the wrap
    // late and run a frame in each pass.
    uint32_t t = 0xFFFFFFF0u;
    scriptedSetClock(t);
    // One below the clock, so the first pass of the loop already runs a frame.
    gNextFrameDue = t - 1;
    int passes = 0;
    // 200 ms across the wrap: about a frame every 17 ms.
    for (uint32_t dt = 0; dt < 200; ++dt, ++passes) {
        scriptedSetClock(t + dt);
        runLoopPass();
    }
    // Starts at 0, 17, 34 and so on up to 187 ms make 12 frames; the lower bound leaves room for
    // one less.
    EXPECT_GE(frames(), 11);
    EXPECT_LE(frames(), 12);
}

// ---- The wait between frames ------------------------------------------------

// The host's wait as a real one would end: the clock has come to the reading asked for.
void sleepUntilDue(uint32_t until, void*)
{
    scriptedSetClock(until);
}

// A pass waits only when it has no message, load or frame to deal with. After the wait it returns
// instead of running the frame, so that messages and loads get their turn first.
TEST_F(PacedGame, WaitsOnlyWhenNothingIsDueAndTheFrameRunsInThePassAfter)
{
    runLoopPass();  // the first load
    EXPECT_EQ(scriptedWaitCount(), 0) << "no wait while a load is asked for";
    scriptedSetClock(1001);
    runLoopPass();
    ASSERT_EQ(frames(), 1);
    EXPECT_EQ(scriptedWaitCount(), 0) << "no wait in a pass that runs a frame";
    // Due after 1017: the pass at 1017 waits for 1018, the first reading past it.
    scriptedSetClock(1017);
    scriptedSetWaitHook(sleepUntilDue, nullptr);
    runLoopPass();
    EXPECT_EQ(frames(), 1);
    EXPECT_EQ(scriptedWaitCount(), 1);
    // The wait asks for due time plus one, since a frame at 1017 itself would fail the strict
    // comparison and cost another pass.
    EXPECT_EQ(scriptedLastWaitUntil(), 1018u);
    EXPECT_EQ(scriptedClock(), 1018u);
    runLoopPass();
    EXPECT_EQ(frames(), 2);
    EXPECT_EQ(scriptedWaitCount(), 1);
    // Counted from the frame's start: 1018 + 16.
    EXPECT_EQ(gNextFrameDue, 1034u);
}

TEST_F(PacedGame, AMessageArrivingInTheWaitIsHandledInTheNextPass)
{
    runLoopPass();
    scriptedSetClock(1001);
    runLoopPass();
    ASSERT_EQ(frames(), 1);
    // The player closes the window while the loop sleeps, just as the frame comes due.
    scriptedSetWaitHook([](uint32_t until, void*) {
        scriptedPostMessage(HOST_MSG_CLOSE);
        scriptedSetClock(until);
    }, nullptr);
    runLoopPass();
    ASSERT_EQ(scriptedWaitCount(), 1);
    // The wait only lets the message arrive; handling it is left to the next pass.
    EXPECT_EQ(scriptedDestroyCount(), 0);
    scriptedSetWaitHook(nullptr, nullptr);
    runLoopPass();
    EXPECT_EQ(scriptedDestroyCount(), 1) << "the close went before the frame that was due";
    EXPECT_EQ(frames(), 1);
}

TEST_F(PacedGame, ALoadAskedForByAFrameStillRunsBeforeTheNext)
{
    runLoopPass();
    scriptedSetClock(1001);
    runLoopPass();
    ASSERT_EQ(frames(), 1);
    // The next frame asks for the practice fight's pictures.
    scriptedSetFlipHook([](int, void*) {
        gAssetSet = 1;
        gStage = 1;
        gReloadAssets = 1;
    }, nullptr);
    scriptedSetClock(1018);
    runLoopPass();
    ASSERT_EQ(frames(), 2);
    scriptedSetFlipHook(nullptr, nullptr);
    // Only the difference matters from here on: the load pass must add no wait, and the idle pass
    // after it exactly one.
    const int waits = scriptedWaitCount();
    runLoopPass();
    EXPECT_EQ(gReloadAssets, 0);
    EXPECT_NE(gSurface[0], nullptr) << "the stage's pictures are in";
    EXPECT_EQ(scriptedWaitCount(), waits) << "the load runs at once, without a wait";
    EXPECT_EQ(frames(), 2);
    runLoopPass();
    EXPECT_EQ(scriptedWaitCount(), waits + 1);
    // The load did not move the due time: it is still 1018 + 16 = 1034, so 1035 is past it.
    scriptedSetClock(1035);
    runLoopPass();
    EXPECT_EQ(frames(), 3);
}

// ---- Start-up and the end --------------------------------------------------

struct StartupCase {
    // The one host step that is made to fail; the rest of start-up runs normally.
    ScriptedFault fault;
    const char* message;  // nullptr: the program ends without a message box
};

class StartupFailure : public ::testing::TestWithParam<StartupCase> {};

// Each case goes through the whole of runGame, so it also checks what is left behind: no frame
// flipped, the cursor visible again and no error text pending.
TEST_P(StartupFailure, EndsWithItsMessageAndExitStatus1)
{
    harnessUseContent();
    scriptedReset();
    scriptedSetFault(GetParam().fault, true);
    EXPECT_EQ(runGame(), 1);
    const auto& boxes = scriptedMessageBoxes();
    if (GetParam().message == nullptr) {
        EXPECT_TRUE(boxes.empty());
    } else {
        // Stops the test here when no box was shown, as indexing an empty list would be undefined.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, sjis(GetParam().message));
        // The literal is split after \x83 because a hex escape takes in every hex digit that
        // follows: written together, the C would become part of the escape. The same goes for the
        // B, C, E and F in the texts below.
        EXPECT_EQ(boxes[0].caption, sjis("\x83v\x83\x8d\x83g\x83^\x83" "C\x83v"));  // プロトタイプ
    }
    EXPECT_EQ(scriptedFlipCount(), 0);
    EXPECT_TRUE(scriptedCursorVisible());
    EXPECT_EQ(gErrorText, nullptr);
}

// Without a name generator the cases are numbered from 0 in this order, so a case inserted in the
// middle renumbers those after it. Both surface steps share one text, so the message alone does
// not tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Steps, StartupFailure,
    ::testing::Values(
        StartupCase{SCRIPTED_FAIL_STARTUP, nullptr},
        StartupCase{SCRIPTED_FAIL_WINDOW_CLASS, "\x83" "E\x83" "B\x83\x93\x83h\x83" "E\x83N\x83\x89\x83X\x82\xcc\x93o\x98^\x83G\x83\x89\x81["},
        StartupCase{SCRIPTED_FAIL_WINDOW, "\x83" "E\x83" "B\x83\x93\x83h\x83" "E\x82\xcc\x8d\xec\x90\xac\x83G\x83\x89\x81["},
        StartupCase{SCRIPTED_FAIL_DISPLAY, "DirectDrawCreate\x82\xcc\x8e\xb8\x94s"},
        StartupCase{SCRIPTED_FAIL_EXCLUSIVE, "SetCooperativeLevel\x82\xcc\x8e\xb8\x94s"},
        StartupCase{SCRIPTED_FAIL_DISPLAY_MODE, "\x83" "f\x83" "B\x83X\x83v\x83\x8c\x83" "C\x83\x82\x81[\x83h\x82\xcc\x90\xdd\x92\xe8\x83G\x83\x89\x81["},
        StartupCase{SCRIPTED_FAIL_FLIP_CHAIN, "CreateSurface\x82\xcc\x8e\xb8\x94s"},
        StartupCase{SCRIPTED_FAIL_BACK_BUFFER, "CreateSurface\x82\xcc\x8e\xb8\x94s"},
        StartupCase{SCRIPTED_FAIL_MUSIC_PLAYER, "DirectMusicPerformance\x83I\x83u\x83W\x83" "F\x83N\x83g\x82\xcc\x8d\xec\x90\xac\x83G\x83\x89\x81["},
        StartupCase{SCRIPTED_FAIL_MUSIC_LOADER, "DirectMusicLoader\x83I\x83u\x83W\x83" "F\x83N\x83g\x82\xcc\x8d\xec\x90\xac\x83G\x83\x89\x81["},
        StartupCase{SCRIPTED_FAIL_INPUT, "DirectInputCreate FAILED"},
        StartupCase{SCRIPTED_FAIL_KEYBOARD, "CreateDevice FAILED"},
        StartupCase{SCRIPTED_FAIL_KEYBOARD_FORMAT, nullptr},
        StartupCase{SCRIPTED_FAIL_KEYBOARD_COOPERATION, nullptr},
        StartupCase{SCRIPTED_FAIL_KEYBOARD_ACQUIRE, nullptr}));

// A plain test beside the parameterised suite of the same name. The latter runs as
// Steps/StartupFailure, so the filter StartupFailure.* selects only the plain tests.
TEST(StartupFailure, TheCanvasThatCannotBeMadeEndsWithCreateSurface)
{
    harnessUseContent();
    scriptedReset();
    scriptedSetFault(SCRIPTED_FAIL_PICTURE, true);
    EXPECT_EQ(runGame(), 1);
    ASSERT_EQ(scriptedMessageBoxes().size(), 1u);
    EXPECT_EQ(scriptedMessageBoxes()[0].text, sjis("CreateSurface\x82\xcc\x8e\xb8\x94s"));
}

// A folder with only some of the content: the missing file decides the end.
void useFolderWith(const char* name, std::initializer_list<const char*> files)
{
    harnessUseContent();
    // The process id keeps test programs running at the same time out of each other's folders.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                (std::string("halvorick-") + name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const char* file : files)
        std::filesystem::copy_file(std::filesystem::path(harnessContentDir()) / file, dir / file,
                                   std::filesystem::copy_options::overwrite_existing);
    // The change of folder comes last, so relative file names now lead to the copies. ASSERT_EQ
    // returns from the function it stands in, which is why this helper must be void.
    ASSERT_EQ(chdir(dir.c_str()), 0);
}

TEST(StartupFailure, MissingTuneEndsBeforeTheKeyboardIsSetUp)
{
    // The picture is supplied so that the tune is the only thing missing and the message can have
    // no other cause.
    useFolderWith("no-tune", {"An01.bmp"});
    scriptedReset();
    EXPECT_EQ(runGame(), 1);
    ASSERT_EQ(scriptedMessageBoxes().size(), 1u);
    EXPECT_EQ(scriptedMessageBoxes()[0].text, sjis("\x89\xb9\x8ay\x82\xcc\x83\x8d\x81[\x83h\x83G\x83\x89\x81["));
    EXPECT_EQ(scriptedKeyboardReads(), 0);
}

// A tune cut in half would pass a look at its header and then play silent.
TEST(StartupFailure, BrokenTuneEndsLikeAMissingOne)
{
    useFolderWith("cut-tune", {"An01.bmp", "peaceful_gm.mid"});
    // The relative name reaches the copy in the temporary folder, because useFolderWith has
    // already changed into it; before that call it could cut the shared content itself.
    std::filesystem::resize_file("peaceful_gm.mid", std::filesystem::file_size("peaceful_gm.mid") / 2);
    scriptedReset();
    EXPECT_EQ(runGame(), 1);
    ASSERT_EQ(scriptedMessageBoxes().size(), 1u);
    EXPECT_EQ(scriptedMessageBoxes()[0].text, sjis("\x89\xb9\x8ay\x82\xcc\x83\x8d\x81[\x83h\x83G\x83\x89\x81["));
    EXPECT_EQ(scriptedKeyboardReads(), 0);
}

TEST(StartupFailure, MissingLogoEndsBeforeTheFirstFrame)
{
    useFolderWith("no-logo", {"peaceful_gm.mid"});
    scriptedReset();
    EXPECT_EQ(runGame(), 1);
    ASSERT_EQ(scriptedMessageBoxes().size(), 1u);
    EXPECT_EQ(scriptedMessageBoxes()[0].text, sjis("\x83" "C\x83\x81\x81[\x83W\x82\xcc\x83\x8d\x81[\x83h\x83G\x83\x89\x81["));
    EXPECT_EQ(scriptedFlipCount(), 0);
    // The failed load must leave the logo's slot empty.
    EXPECT_EQ(gSurface[18], nullptr);
}

// Quitting takes two frames: the first turns the request into MODE_QUITTING, the second destroys
// the window and with it the primary surface and the canvas.
TEST(Ending, QuitItemDestroysTheWindowAtTheEndOfTheSecondFrame)
{
    ASSERT_TRUE(harnessBoot());
    gGameMode = MODE_QUIT_REQUESTED;
    harnessFrame();
    EXPECT_EQ(gGameMode, MODE_QUITTING);
    EXPECT_EQ(scriptedDestroyCount(), 0);
    harnessFrame();
    EXPECT_EQ(scriptedDestroyCount(), 1);
    EXPECT_EQ(gPrimarySurface, nullptr);
    EXPECT_EQ(gCanvasSurface, nullptr);
}

TEST(Ending, EnterInTheFirstQuitFrameCancelsTheQuit)
{
    ASSERT_TRUE(harnessBoot());
    gGameMode = MODE_QUIT_REQUESTED;
    harnessHoldKeys({"Enter"});
    harnessFrame();
    EXPECT_EQ(gGameMode, MODE_TITLE);
    // Enter is let go so that it cannot act on the title as well. Three more frames are then
    // enough for a quit that was still under way to show itself.
    harnessReleaseKeys();
    harnessFrames(3);
    EXPECT_EQ(scriptedDestroyCount(), 0);
}

// Two reasons to end meet in one frame, the quit mode and Esc. The window must still be destroyed
// only once, and the loop must leave without another flip.
TEST(Ending, EscInTheQuitFrameDestroysAndReleasesOnceAndNoFrameFollows)
{
    harnessUseContent();
    scriptedReset();
    // The start is done by hand instead of through runGame, because the mode can only be set once
    // start-up and the first load are over.
    ASSERT_TRUE(startGame());
    gNextFrameDue = hostClock();
    runLoopPass();  // the first load
    gGameMode = MODE_QUITTING;
    // Esc is read after the flip of the frame that also sets the quit flag.
    scriptedSetFlipHook([](int, void*) { scriptedSetKey(HOST_KEY_ESCAPE, true); }, nullptr);
    int code = runMessageLoop();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(scriptedFlipCount(), 1);
    EXPECT_EQ(scriptedDestroyCount(), 1);
    EXPECT_TRUE(scriptedMessageBoxes().empty());
    EXPECT_TRUE(scriptedCursorVisible());
}

TEST(Ending, ClosingTheWindowEndsTheLoopWithCode0)
{
    harnessUseContent();
    scriptedReset();
    scriptedSetFlipHook([](int flips, void*) {
        // The close is posted during the fifth frame and handled before a sixth can start, so the
        // flip count stays at 5.
        if (flips == 5) scriptedPostMessage(HOST_MSG_CLOSE);
    }, nullptr);
    EXPECT_EQ(runGame(), 0);
    EXPECT_EQ(scriptedFlipCount(), 5);
    EXPECT_EQ(scriptedDestroyCount(), 1);
    for (HostPicture* slot : gSurface) EXPECT_EQ(slot, nullptr);
}

TEST(Ending, APictureMissingBetweenFramesEndsTheProgramWithStatus1)
{
    // Enough content to start and run the first frames, but without the pictures of the stage
    // asked for below.
    useFolderWith("no-stage", {"peaceful_gm.mid", "An01.bmp", "tCr2_01.bmp", "tCr2_02.bmp", "tCr2_03.bmp",
                               "testCr01.bmp", "testCr02.bmp", "testCr03.bmp", "testCr04.bmp"});
    scriptedReset();
    scriptedSetFlipHook([](int flips, void*) {
        // Asking at the second flip makes the load fail in the middle of a running game. The
        // program must end there with status 1 and the same message as for a missing logo, without
        // a third frame.
        if (flips == 2) {
            gAssetSet = 1;
            gStage = 1;
            gReloadAssets = 1;
        }
    }, nullptr);
    EXPECT_EQ(runGame(), 1);
    EXPECT_EQ(scriptedFlipCount(), 2);
    ASSERT_EQ(scriptedMessageBoxes().size(), 1u);
    EXPECT_EQ(scriptedMessageBoxes()[0].text, sjis("\x83" "C\x83\x81\x81[\x83W\x82\xcc\x83\x8d\x81[\x83h\x83G\x83\x89\x81["));
}

}  // namespace
