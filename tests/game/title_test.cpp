// The logo splash and its fade, and the title animation: the panorama, the
// sliding logo, the runner and its clipping, the skip, and when the menu
// first shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "frontend/menu.h"
#include "frontend/title.h"
#include "host/host.h"
#include "host/scripted/scripted.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// Full green with no red or blue. The menu picture is filled with it so that the scene below stays
// visible wherever the menu has no mark.
constexpr uint16_t KEY = 0x07E0;

// What the last frame put on the screen: the flip swapped it to the front.
uint16_t shownPixel(int x, int y)
{
    // Reads the front picture, so it is valid only after a frame has run. Tests that draw without
    // a flip must read gBackBuffer instead.
    return hostGetPixel(scriptedShownPicture(), x, y);
}

void fillPicture(HostPicture* picture, uint16_t value)
{
    for (int y = 0; y < hostPictureHeight(picture); ++y)
        for (int x = 0; x < hostPictureWidth(picture); ++x) hostSetPixel(picture, x, y, value);
}

// Holds the keys for the coming frame's pad read: the game reads the
// keyboard after each flip, so the read is done here as the flip would.
void holdKeysNow(std::initializer_list<const char*> keys)
{
    // The keys must be set before the poll. With harnessHoldKeys alone the coming frame would
    // still see the old pad state, and a press would take effect one frame later.
    harnessHoldKeys(keys);
    pollKeyboardAndHotKeys(gGameMode);
}

// ---- Logo splash -----------------------------------------------------------

struct LogoSplash : ::testing::Test {
    // Plants three known colours, white, mid grey and pure red, in the first, centre and last
    // pixels. The fade values can then be checked exactly, whatever the loaded logo looks like.
    void SetUp() override
    {
        ASSERT_TRUE(harnessBoot());
        ASSERT_NE(gSurface[SLOT_LOGO], nullptr);
        hostSetPixel(gSurface[SLOT_LOGO], 0, 0, 0xFFFF);
        hostSetPixel(gSurface[SLOT_LOGO], 320, 240, 0x8410);
        hostSetPixel(gSurface[SLOT_LOGO], 639, 479, 0xF800);
    }
    // The assertion sits in a void helper, so a failure leaves only this helper. The calling test
    // is marked failed but runs on.
    void frames(int count) { ASSERT_TRUE(harnessFrames(count)); }
};

TEST_F(LogoSplash, Stands101FramesFades101AndIsBlank2ThenAsksForTheTitle)
{
    for (int frame = 1; frame <= 204; ++frame) {
        ASSERT_TRUE(harnessFrame());
        // Each state is the one left behind after the frame, so it names what the next frame will
        // do. Frame 101 still draws the full logo but leaves LOGO_FADE. Frames 102 to 202 are the
        // 101 fade frames, 203 is the pause, and 204 sets gLogoDone and puts the state back to
        // LOGO_SHOW.
        int expected = frame <= 100 ? LOGO_SHOW
                     : frame <= 201 ? LOGO_FADE
                     : frame == 202 ? LOGO_PAUSE
                     : frame == 203 ? LOGO_DONE
                                    : LOGO_SHOW;
        ASSERT_EQ(gLogoState, expected) << "after frame " << frame;
        ASSERT_EQ(gLogoDone, frame == 204 ? 1 : 0) << "after frame " << frame;
        ASSERT_EQ(gTitleState, TITLE_LOGO) << "after frame " << frame;
        if (frame <= 101) {
            ASSERT_EQ(shownPixel(320, 240), 0x8410) << "frame " << frame << " darkened";
        }
        if (frame == 102) {
            // The first fade step on 0x8410: red and blue go from 16 to 15, and green from 32 to
            // 30, since 32 * 245 / 256 is 30.6 and is cut. Packed again, that is 0x7BCF.
            EXPECT_EQ(shownPixel(320, 240), 0x7BCF);
        }
    }
    EXPECT_EQ(gLogoTimer, LOGO_TIMER_START);

    // The next frame asks for the title pictures; they are in before the one after.
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gTitleState, TITLE_MENU);
    EXPECT_EQ(gTitleImageSet, 1);
    EXPECT_EQ(gStage, 0);
    EXPECT_EQ(gTitleDone, 0);
    EXPECT_EQ(gReloadAssets, 0);
    EXPECT_NE(gSurface[SLOT_TITLE_SHEET], nullptr);
    EXPECT_EQ(gTitleFrame, 0.0);
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gTitleFrame, 1.0);
}

TEST_F(LogoSplash, BlankFramesDrawNothing)
{
    frames(202);
    // The pause and the end state leave the back buffer as they find it.
    for (int frame = 203; frame <= 204; ++frame) {
        // gBackBuffer is read afresh on each turn because the flip swaps the buffers. The fill
        // reaches the screen untouched only if the frame draws nothing over it.
        fillPicture(gBackBuffer, 0x1234);
        ASSERT_TRUE(harnessFrame());
        EXPECT_EQ(shownPixel(320, 240), 0x1234) << "frame " << frame;
        EXPECT_EQ(shownPixel(0, 0), 0x1234) << "frame " << frame;
    }
}

// Expected colours after fadeFrames fade frames in total, counted from the start of the fade and
// not from the previous row. Rows must therefore be in rising order, as the test runs only the
// difference.
struct FadeStep {
    int fadeFrames;
    uint16_t white, grey, red;  // the pixels at (0,0), (320,240) and (639,479)
};

// Red and blue lose one step of their field per frame, green keeps 245/256 of its own.
const FadeStep kFadeSteps[] = {
    {1, 0xF79E, 0x7BCF, 0xF000},
    {2, 0xEF3D, 0x738E, 0xE800},
    {30, 0x0941, 0x0000, 0x0800},
    {31, 0x0120, 0x0000, 0x0000},
    {39, 0x0020, 0x0000, 0x0000},
    {40, 0x0000, 0x0000, 0x0000},
};

TEST_F(LogoSplash, FadeDarkensTheLogoAgainEveryFrame)
{
    frames(101);
    int done = 0;
    for (const FadeStep& step : kFadeSteps) {
        frames(step.fadeFrames - done);
        done = step.fadeFrames;
        EXPECT_EQ(shownPixel(0, 0), step.white) << "after " << done << " fade frames";
        EXPECT_EQ(shownPixel(320, 240), step.grey) << "after " << done << " fade frames";
        EXPECT_EQ(shownPixel(639, 479), step.red) << "after " << done << " fade frames";
        // The slot's own picture holds the darkened value, not just the screen. That is why the
        // fade builds up: each frame starts from the result of the one before.
        EXPECT_EQ(hostGetPixel(gSurface[SLOT_LOGO], 0, 0), step.white);
    }
}

struct FactorCase {
    uint32_t factor;
    uint16_t pixel, expected;
};

// Unsigned 32-bit arithmetic: a factor below 10 wraps green's factor around.
const FactorCase kFactorCases[] = {
    {255, 0xFFFF, 0xF79E}, {255, 0x07E0, 0x0780}, {255, 0x001F, 0x001E}, {128, 0xFFFF, 0x7BAF},
    {256, 0xFFFF, 0xFF9F}, {5, 0xFFFF, 0x07C0},   {0, 0xFFFF, 0x07A0},
};

TEST(DarkenSurface, AppliesTheFactorToEachFieldByItsMask)
{
    HostPicture* picture = hostCreatePicture(640, 480);
    ASSERT_NE(picture, nullptr);
    gSurface[SLOT_LOGO] = picture;
    for (const FactorCase& c : kFactorCases) {
        hostSetPixel(picture, 17, 33, c.pixel);
        ASSERT_TRUE(darkenSurface(SLOT_LOGO, c.factor));
        EXPECT_EQ(hostGetPixel(picture, 17, 33), c.expected) << "factor " << c.factor << " pixel " << c.pixel;
    }
    EXPECT_EQ(gFadePitch, 640 * 2);
    EXPECT_EQ(gFadeBytesPerPixel, 2);
    // The slot is cleared before the release so that the global table never points to a freed
    // picture.
    gSurface[SLOT_LOGO] = nullptr;
    hostReleasePicture(picture);
}

TEST(DarkenSurface, StaysWithinThePictureAndWithin640x480)
{
    // One picture is smaller than 640x480 and one is larger, so both limits are tried. In the
    // large one, column 640 and row 480 are the first outside the darkened area and must stay
    // white.
    HostPicture* small = hostCreatePicture(7, 5);
    HostPicture* large = hostCreatePicture(700, 500);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    fillPicture(small, 0xFFFF);
    fillPicture(large, 0xFFFF);
    gSurface[18] = small;
    gSurface[19] = large;
    EXPECT_TRUE(darkenSurface(18, 255));
    EXPECT_TRUE(darkenSurface(19, 255));
    EXPECT_EQ(hostGetPixel(small, 6, 4), 0xF79E);
    EXPECT_EQ(hostGetPixel(large, 639, 479), 0xF79E);
    EXPECT_EQ(hostGetPixel(large, 640, 0), 0xFFFF);
    EXPECT_EQ(hostGetPixel(large, 0, 480), 0xFFFF);
    // An empty slot or one outside the slots cannot be locked.
    EXPECT_FALSE(darkenSurface(30, 255));
    EXPECT_FALSE(darkenSurface(-1, 255));
    EXPECT_FALSE(darkenSurface(SURFACE_SLOT_COUNT, 255));
    gSurface[18] = gSurface[19] = nullptr;
    hostReleasePicture(small);
    hostReleasePicture(large);
}

// One row of lock trouble: how many locks in a row fail, whether they fail as lost or as busy, and
// whether the fade is expected to give up.
struct LockFailure {
    int failures;
    bool lost;
    bool givesUp;
};

class FailingLock : public LogoSplash, public ::testing::WithParamInterface<LockFailure> {};

TEST_P(FailingLock, GivesUpAfter101AttemptsAndGoesStraightToThePause)
{
    const LockFailure& c = GetParam();
    frames(101);
    ASSERT_EQ(gLogoState, LOGO_FADE);
    // With 100 failures the 101st attempt succeeds and the logo is darkened. With 101 or more,
    // every permitted attempt fails within this single frame.
    hostFailNextLocks(gSurface[SLOT_LOGO], c.failures, c.lost);
    ASSERT_TRUE(harnessFrame());
    // The frame still shows the logo, darkened only when a lock came through.
    EXPECT_EQ(shownPixel(320, 240), c.givesUp ? 0x8410 : 0x7BCF);
    EXPECT_EQ(gLogoState, c.givesUp ? LOGO_PAUSE : LOGO_FADE);
    // A lock that succeeds in the end leaves the failure count standing. Only giving up sets it
    // back to 0.
    EXPECT_EQ(gFadeLockTries, c.givesUp ? 0 : c.failures);
    if (!c.givesUp) return;
    // 101 attempts were made: of 102 failures one is left for the next lock.
    HostLock lock;
    if (c.failures == 102) {
        EXPECT_NE(hostLockPicture(gSurface[SLOT_LOGO], &lock), HOST_LOCK_OK);
        if (c.lost) hostRestorePicture(gSurface[SLOT_LOGO]);
    }
    EXPECT_EQ(hostLockPicture(gSurface[SLOT_LOGO], &lock), HOST_LOCK_OK);
    // The test's own lock must be released before the next frame runs.
    hostUnlockPicture(gSurface[SLOT_LOGO]);
    frames(1);
    EXPECT_EQ(gLogoState, LOGO_DONE);
    frames(1);
    EXPECT_EQ(gLogoDone, 1);
}

INSTANTIATE_TEST_SUITE_P(Attempts, FailingLock,
                         ::testing::Values(LockFailure{100, false, false}, LockFailure{101, false, true},
                                           LockFailure{102, false, true}, LockFailure{100, true, false},
                                           LockFailure{101, true, true}, LockFailure{102, true, true}),
                         [](const ::testing::TestParamInfo<LockFailure>& info) {
                             // Yields names such as 100Busy and 101Lost. Test names must be unique
                             // and made of letters, digits or underscores.
                             return std::to_string(info.param.failures) + (info.param.lost ? "Lost" : "Busy");
                         });

// Each frame's fade has its own 101 attempts: failures in one frame do not
// shorten the next one's.
TEST_F(LogoSplash, EveryFrameOfTheFadeHasItsOwnAttempts)
{
    frames(101);
    uint16_t shown[2];
    for (int frame = 0; frame < 2; ++frame) {
        hostFailNextLocks(gSurface[SLOT_LOGO], 60, false);
        frames(1);
        EXPECT_EQ(gLogoState, LOGO_FADE) << "fade frame " << frame;
        EXPECT_EQ(gFadeLockTries, 60) << "fade frame " << frame;
        shown[frame] = shownPixel(320, 240);
    }
    EXPECT_EQ(shown[0], 0x7BCF) << "the first frame darkened";
    EXPECT_LT(shown[1], shown[0]) << "the second frame darkened again";
    frames(10);
    EXPECT_EQ(gLogoState, LOGO_FADE) << "the fade goes on";
}

TEST_F(LogoSplash, ResetKeyDuringTheFadeShowsTheFreshLogoForTheRestOfTheCount)
{
    // Uses a pixel that SetUp does not paint, so its value comes from the loaded logo and returns
    // when the logo is loaded again. It must not be black, or the fade could not change it.
    uint16_t before = hostGetPixel(gSurface[SLOT_LOGO], 100, 100);
    ASSERT_NE(before, 0);
    frames(101 + 50);
    ASSERT_NE(hostGetPixel(gSurface[SLOT_LOGO], 100, 100), before);
    int left = gLogoTimer;
    ASSERT_EQ(left, 50);
    harnessHoldKeys({"Enter"});
    frames(1);  // the 51st fade frame; Enter is read after it
    harnessReleaseKeys();
    EXPECT_EQ(gLogoState, LOGO_SHOW);
    EXPECT_EQ(gLogoDone, 0);
    left = gLogoTimer;
    // The fade frame takes the count from 50 to 49 before Enter is read, and the key does not
    // restart it. The logo then stands for 49 frames plus the one that finds the count at 0.
    EXPECT_EQ(left, 49);
    EXPECT_EQ(hostGetPixel(gSurface[SLOT_LOGO], 100, 100), before);
    // Shown for the remaining count plus one frame, then a whole fade.
    frames(left);
    EXPECT_EQ(gLogoState, LOGO_SHOW);
    EXPECT_EQ(shownPixel(100, 100), before);
    frames(1);
    EXPECT_EQ(gLogoState, LOGO_FADE);
    frames(100);
    EXPECT_EQ(gLogoState, LOGO_FADE);
    frames(1);
    EXPECT_EQ(gLogoState, LOGO_PAUSE);
}

// ---- Title animation -------------------------------------------------------

// Recognisable pictures: each pixel says which picture and column it is.
uint16_t leftHalf(int x) { return uint16_t(0x1000 + x); }
uint16_t rightHalf(int x) { return uint16_t(0x3000 + x); }
// Packs the low six bits of the row above the low nine bits of the column, with the top bit set.
// Sheet colours thus never match the panorama, cursor or menu codes. Rows 64 apart look alike: row
// 231 gives the same code as row 39.
uint16_t sheet(int x, int y) { return uint16_t(0x8000 | ((y & 0x3F) << 9) | (x & 0x1FF)); }
constexpr uint16_t CURSOR_CODE = 0x6A6A;
constexpr uint16_t MENU_MARK = 0x0001;

struct TitleAnimation : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(harnessBoot());
        // Marks the splash as finished, so the next frame goes straight to the title request
        // instead of running some 200 splash frames.
        gLogoDone = 1;
        ASSERT_TRUE(harnessFrame());  // asks for the title pictures and gets them
        ASSERT_EQ(gTitleState, TITLE_MENU);
        paint();
    }
    static void paint()
    {
        for (int slot : {18, 19, 20, 21, 22}) ASSERT_NE(gSurface[slot], nullptr) << "slot " << slot;
        for (int y = 0; y < hostPictureHeight(gSurface[18]); ++y)
            for (int x = 0; x < hostPictureWidth(gSurface[18]); ++x) {
                hostSetPixel(gSurface[18], x, y, leftHalf(x));
                hostSetPixel(gSurface[19], x, y, rightHalf(x));
            }
        for (int y = 0; y < hostPictureHeight(gSurface[21]); ++y)
            for (int x = 0; x < hostPictureWidth(gSurface[21]); ++x) hostSetPixel(gSurface[21], x, y, sheet(x, y));
        // The menu picture is all see-through but for one mark.
        fillPicture(gSurface[20], KEY);
        hostSetPixel(gSurface[20], 5, 5, MENU_MARK);
        fillPicture(gSurface[22], CURSOR_CODE);
    }
    // Runs the animation on to the given frame number.
    void toFrame(int frame)
    {
        while (gTitleFrame < frame) ASSERT_TRUE(harnessFrame());
        // The animation only runs forward and gTitleFrame stops at 525, so the wanted frame must
        // be neither behind the current one nor above 525.
        ASSERT_EQ(gTitleFrame, double(frame));
    }
};

struct Probe {
    int frame;
    int x, y;
    uint16_t expected;
    const char* what;
};

// Probes must be listed in rising frame order. Several probes of one frame read the same picture,
// as toFrame then runs nothing.
void checkProbes(TitleAnimation& test, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes) {
        test.toFrame(p.frame);
        EXPECT_EQ(shownPixel(p.x, p.y), p.expected) << p.what << " at (" << p.x << "," << p.y << ") frame " << p.frame;
    }
}

// The offset grows by 0.8 a frame and is cut to whole pixels. Ten additions land just under 8, so
// frame 10 shows 7. Left of the offset, screen column x shows right-half column 640 - offset + x;
// from the offset on it shows left-half column x - offset.
TEST_F(TitleAnimation, PanoramaScrollsByTheTruncatedOffset)
{
    checkProbes(*this, {
        {1, 0, 10, leftHalf(0), "offset 0: the left half whole"},
        {1, 639, 10, leftHalf(639), "offset 0: the left half whole"},
        {10, 6, 10, rightHalf(639), "offset 7.99 cuts to 7"},
        {10, 7, 10, leftHalf(0), "offset 7.99 cuts to 7"},
        {100, 78, 10, rightHalf(639), "offset 79.99 cuts to 79"},
        {100, 79, 10, leftHalf(0), "offset 79.99 cuts to 79"},
        {525, 0, 10, rightHalf(220), "offset 420 at the end"},
        {525, 419, 10, rightHalf(639), "offset 420 at the end"},
        {525, 420, 10, leftHalf(0), "offset 420 at the end"},
        {525, 639, 479, leftHalf(219), "offset 420 at the end"},
    });
}

// The logo is sheet columns 0 to 251 with its top at row 157, and its left edge stands at frame -
// 440. Frame 189 puts it at -251, so only column 251 shows; frame 440 puts it at 0 and frame 525
// at 85.
TEST_F(TitleAnimation, LogoSlidesInFromTheLeftThenMovesRightUnstretched)
{
    checkProbes(*this, {
        {188, 0, 200, rightHalf(640 - 150), "no logo yet"},
        {189, 0, 200, sheet(251, 43), "its right column first"},
        {189, 1, 200, rightHalf(640 - 151 + 1), "one column only"},
        {300, 0, 388, sheet(140, 231), "sliding in"},
        {300, 111, 388, sheet(251, 231), "sliding in"},
        {300, 112, 388, rightHalf(640 - 240 + 112), "sliding in"},
        {300, 50, 156, rightHalf(640 - 240 + 50), "above the logo"},
        {300, 50, 389, rightHalf(640 - 240 + 50), "below the logo"},
        {440, 0, 300, sheet(0, 143), "whole at the left edge"},
        {440, 251, 300, sheet(251, 143), "whole at the left edge"},
        {440, 252, 300, rightHalf(640 - 352 + 252), "whole at the left edge"},
        {525, 84, 300, rightHalf(640 - 420 + 84), "moved right"},
        {525, 85, 300, sheet(0, 143), "moved right"},
        {525, 336, 300, sheet(251, 143), "moved right"},
        {525, 337, 300, rightHalf(640 - 420 + 337), "moved right"},
    });
}

// The runner's left edge is at frame - 349 and a cel is 63 by 61 pixels. At frame 287 it stands at
// -62, so only its last column shows. Frames 516 and 517 lie on either side of a cel change, as
// 517 is 47 * 11.
TEST_F(TitleAnimation, RunnerEntersAtTheLeftEdgeAndChangesCelEvery11Frames)
{
    checkProbes(*this, {
        {286, 0, 157, sheet(154, 0), "still off the screen: the logo shows"},
        {287, 0, 157, sheet(315, 0), "cel 2's last column at the edge"},
        {495, 146, 157, sheet(317, 0), "cel 1"},
        {516, 167, 157, sheet(253, 0), "cel 2"},
        {517, 168, 157, sheet(381, 0), "cel 3"},
        {517, 230, 217, sheet(443, 60), "cel 3's far corner"},
        {525, 176, 157, sheet(381, 0), "standing at 176"},
        {525, 175, 157, sheet(175 - 85, 0), "standing at 176"},
    });
    // Under the menu it runs on in place.
    ASSERT_TRUE(harnessFrames(3));  // frame 528 of the cel clock
    // The animation frame stays at 525 while the cel clock goes on to 528, which is 48 * 11 and so
    // begins another cel.
    EXPECT_EQ(gTitleFrame, 525.0);
    EXPECT_EQ(shownPixel(176, 157), sheet(253, 0));
    EXPECT_EQ(shownPixel(5, 5), MENU_MARK);
}

struct RunnerClip {
    int x, y;
    int probeX, probeY;
    int sheetX, sheetY;  // -1: nothing drawn there
    const char* what;
};

// The position is relative: the runner's left edge lands at x - 349 and its top at 157 + y. For y
// = -177 the top is at -20, so screen row 0 shows sheet row 20. For y = 300 the top is at 457, so
// row 479 shows sheet row 22.
const RunnerClip kRunnerClips[] = {
    {349 + 100, 0, 100, 157, 253, 0, "inside: top-left corner"},
    {349 + 100, 0, 162, 217, 315, 60, "inside: bottom-right corner"},
    {349 - 10, 0, 0, 157, 263, 0, "left edge cut: the source moves right"},
    {349 + 600, 0, 639, 157, 292, 0, "right edge cut"},
    {349 + 100, -177, 100, 0, 253, 20, "top edge cut: the source moves down"},
    {349 + 100, 300, 100, 479, 253, 22, "bottom edge cut"},
    {349 - 63, 0, 0, 157, -1, -1, "wholly left of the screen"},
    {349 + 640, 0, 639, 157, -1, -1, "wholly right of the screen"},
};

TEST_F(TitleAnimation, RunnerIsClippedAtEveryEdge)
{
    for (const RunnerClip& c : kRunnerClips) {
        fillPicture(gBackBuffer, 0);
        // The source rectangle's right and bottom are exclusive: 253 to 316 is 63 columns and 0 to
        // 61 is 61 rows. Nothing is flipped here, so the result is read from the back buffer.
        drawTitleRunner(253, 0, 316, 61, c.x, c.y);
        uint16_t expected = c.sheetX < 0 ? 0 : sheet(c.sheetX, c.sheetY);
        EXPECT_EQ(hostGetPixel(gBackBuffer, c.probeX, c.probeY), expected) << c.what;
        if (c.sheetX < 0) {
            // One probe cannot prove that nothing was drawn, so the whole screen is searched.
            // Sheet colours have the top bit set and cannot be mistaken for the black fill.
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 640; ++x) ASSERT_EQ(hostGetPixel(gBackBuffer, x, y), 0) << c.what;
        }
    }
    // Far-off positions draw nothing and do no harm.
    fillPicture(gBackBuffer, 0);
    // At these extremes x - 349 and 157 + y no longer fit in 32 bits.
    drawTitleRunner(253, 0, 316, 61, INT32_MIN, INT32_MAX);
    drawTitleRunner(253, 0, 316, 61, INT32_MAX, INT32_MIN);
    EXPECT_EQ(hostGetPixel(gBackBuffer, 0, 0), 0);
}

TEST_F(TitleAnimation, ButtonSkipsToTheEndAndTheNextFrameShowsTheMenu)
{
    toFrame(99);
    holdKeysNow({"J"});
    ASSERT_TRUE(harnessFrame());
    harnessReleaseKeys();
    EXPECT_EQ(gTitleFrame, 525.0);
    // The skip sets the scroll to exactly 420, so it can be compared directly, unlike the sum
    // reached by running all the steps.
    EXPECT_EQ(gTitleScroll, 420.0);
    EXPECT_EQ(gTitleDone, 1);
    // This frame was drawn before the skip.
    EXPECT_EQ(shownPixel(79, 10), leftHalf(0));
    EXPECT_NE(shownPixel(5, 5), MENU_MARK);

    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(shownPixel(420, 10), leftHalf(0));
    EXPECT_EQ(shownPixel(85, 300), sheet(0, 143));
    // The skip moves the animation frame but not the cel clock: 101 / 11 is 9, which gives the
    // same cel as 495 / 11 = 45, four cels to a round.
    EXPECT_EQ(shownPixel(176, 157), sheet(317, 0));  // the runner, at its 101st frame: cel 1
    EXPECT_EQ(shownPixel(5, 5), MENU_MARK);
    EXPECT_EQ(shownPixel(440, 40), CURSOR_CODE);
}

TEST_F(TitleAnimation, ButtonHeldAsTheAnimationBeginsSkipsItInItsFirstFrame)
{
    // Back to the moment the title starts, with a button still held.
    gTitleState = TITLE_LOGO;
    gLogoDone = 1;
    harnessHoldKeys({"K"});
    ASSERT_TRUE(harnessFrame());  // the request; the keyboard is read after it
    // The request loads the title pictures again, which wipes the test colours, so they must be
    // painted once more before the first animation frame.
    paint();
    ASSERT_EQ(gTitleFrame, 0.0);
    ASSERT_TRUE(harnessFrame());
    harnessReleaseKeys();
    EXPECT_EQ(gTitleDone, 1);
    EXPECT_EQ(gTitleFrame, 525.0);
    EXPECT_EQ(shownPixel(0, 10), leftHalf(0));  // the first frame was drawn at offset 0
}

TEST_F(TitleAnimation, MenuFirstShowsInTheFrameAfterTheAnimationEnds)
{
    toFrame(525);
    EXPECT_EQ(gTitleDone, 0);
    int timer = gMenuRepeatTimer;
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gTitleDone, 1);
    // The timer serves as a sign that the menu has run. It holds still in the frame that sets
    // gTitleDone and falls by one in the next, when the mark first appears too.
    EXPECT_EQ(gMenuRepeatTimer, timer);
    EXPECT_NE(shownPixel(5, 5), MENU_MARK);
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gMenuRepeatTimer, timer - 1);
    EXPECT_EQ(shownPixel(5, 5), MENU_MARK);
    EXPECT_EQ(gTitleFrame, 525.0);
    EXPECT_EQ(int32_t(gTitleScroll), 420);  // 525 steps of 0.8 come out a hair above 420
}

}  // namespace
