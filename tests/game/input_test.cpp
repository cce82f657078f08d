// The pad and the hot keys: the joystick's button word and axes, the
// keyboard pad per facing, the menu keys, the hot keys' order in a frame,
// when keys act, and a keyboard or joystick that stops answering.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "frontend/title.h"
#include "host/host.h"
#include "host/keys.h"
#include "host/scripted/scripted.h"
#include "opponent/opponent.h"
#include "platform/input.h"
#include "platform/shell.h"
#include "support/harness.h"

namespace {

// Lies well between the 1000 and 60000 limits, so an axis at this value counts as not pushed; with
// both axes here the direction is 5.
constexpr uint32_t CENTRE = 32767;

// Button 1 is bit 0, so button 15 gives 0x4000. The argument must stay within 1 to 32, as any
// other shift of a 32-bit word is undefined.
uint32_t buttonBit(int button)  // buttons count from 1
{
    return 1u << (button - 1);
}

// ORs the bits together, so order and duplicates do not matter. Buttons 3, 11 and 14 give 0x4 |
// 0x400 | 0x2000 = 0x2404.
uint32_t buttonWord(std::initializer_list<int> buttons)
{
    uint32_t word = 0;
    for (int button : buttons) word |= buttonBit(button);
    return word;
}

// The buttons set, as their indices.
std::vector<int> buttonsSet()
{
    std::vector<int> set;
    // Walks upwards, so the result is in ascending order and expected lists must be written that
    // way. Indices are one below the button number: button 4 shows up as 3.
    for (int k = 0; k < BUTTON_COUNT; ++k)
        if (gButton[k]) set.push_back(k);
    return set;
}

// A fight, where no title or menu rule masks the joystick.
void inFight()
{
    // pollJoystick treats the title mode differently, so the fight mode has to be in place before
    // a test reads the stick for its plain result.
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_STORY_FIGHT;
}

// Hands the scripted host a reading and polls it at once, without running a frame. The results
// land in gJoyX, gJoyY, gJoyButtons, ipNum and gButton, so any mode or title state must be set
// before the call.
void readJoystick(uint32_t x, uint32_t y, uint32_t buttons)
{
    scriptedSetJoystick(HostJoystick{x, y, buttons});
    pollJoystick();
}

// Writes the key table directly instead of going through the host, so the pad and menu readers can
// be called without a frame. Each call replaces the keys held before; an empty list releases them
// all.
void holdKeys(const std::vector<int>& codes)
{
    std::memset(gKeyState, 0, sizeof gKeyState);
    for (int code : codes) gKeyState[code] = KEY_DOWN;
}

class Joystick : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals and the scripted host outlive a single test. The never-read joystick test
        // below depends on starting without an earlier reading.
        scriptedReset();
        inFight();
    }
};

// ---- The button word ------------------------------------------------------------

TEST_F(Joystick, EachOfButtonsOneToTenAloneSetsItsFlag)
{
    for (int button = 1; button <= 10; ++button) {
        readJoystick(CENTRE, CENTRE, buttonBit(button));
        // Compares the whole list of set flags, so a second flag set by mistake fails as well as a
        // missing one.
        EXPECT_EQ(buttonsSet(), std::vector<int>{button - 1}) << "button " << button;
        EXPECT_EQ(gJoyButtons, buttonBit(button));
    }
}

// The allowed pairs are neighbours in the ring 11-12-13-14-11. The opposite pairs 11 with 13 and
// 12 with 14, and every set of three or four, are refused: nine of the sixteen subsets count.
TEST_F(Joystick, OnlyTheAllowedSetsOfElevenToFourteenMayBeHeldBesideIt)
{
    // Every subset of buttons 11-14, beside button 4.
    const std::vector<std::vector<int>> allowed = {{}, {11}, {12}, {11, 12}, {13}, {12, 13}, {14}, {11, 14}, {13, 14}};
    // Bit i of subset stands for button 11 + i. Subset 9, binary 1001, becomes {11, 14}, which is
    // allowed; subset 5 becomes {11, 13}, which is not.
    for (uint32_t subset = 0; subset < 16; ++subset) {
        std::vector<int> extras;
        uint32_t word = buttonBit(4);
        for (int i = 0; i < 4; ++i)
            if (subset & (1u << i)) {
                // Added in ascending order, which the comparison with the allowed lists needs
                // because vectors are equal only when their order matches too.
                extras.push_back(11 + i);
                word |= buttonBit(11 + i);
            }
        bool counts = false;
        for (const std::vector<int>& set : allowed) counts = counts || set == extras;
        readJoystick(CENTRE, CENTRE, word);
        // A refused set costs button 4 its flag too: the result is then empty, not button 4 with
        // the extras dropped.
        EXPECT_EQ(buttonsSet(), counts ? std::vector<int>{3} : std::vector<int>{})
            << "button 4 with extras word " << std::hex << (word & ~buttonBit(4));
    }
}

struct WordCase {
    // Becomes part of the test's name through the lambda at the end of the suite, so it must be
    // unique there and hold only letters, digits and underscores.
    const char* name;
    uint32_t word;
    std::vector<int> want;  // gButton indices set
};

class ButtonWord : public ::testing::TestWithParam<WordCase> {
protected:
    void SetUp() override
    {
        scriptedReset();
        inFight();
    }
};

TEST_P(ButtonWord, SetsAtMostTheOneButtonThatCounts)
{
    const WordCase& c = GetParam();
    // Every flag starts set, so a case that wants an empty list passes only if the poll clears the
    // flags itself.
    std::memset(gButton, 1, sizeof gButton);  // the last frame's flags do not linger
    readJoystick(CENTRE, CENTRE, c.word);
    EXPECT_EQ(buttonsSet(), c.want);
}

// Exactly one of buttons 1 to 10 must be down for a flag to be set. Two of them cancel each other,
// the extras 11 and 12 alone give nothing, and a bit from button 15 up spoils the word even beside
// a valid button: 1 with 15 gives no flag.
INSTANTIATE_TEST_SUITE_P(
    Words, ButtonWord,
    ::testing::Values(WordCase{"none", 0, {}},
                      WordCase{"buttons_1_and_2", buttonWord({1, 2}), {}},
                      WordCase{"buttons_3_11_14", buttonWord({3, 11, 14}), {2}},
                      WordCase{"buttons_3_11_13", buttonWord({3, 11, 13}), {}},
                      WordCase{"buttons_10_12_13", buttonWord({10, 12, 13}), {9}},
                      WordCase{"buttons_8_and_10", buttonWord({8, 10}), {}},
                      WordCase{"only_extras", buttonWord({11, 12}), {}},
                      WordCase{"button_15_alone", buttonBit(15), {}},
                      WordCase{"button_1_with_15", buttonWord({1, 15}), {}},
                      WordCase{"button_1_with_32", buttonBit(1) | 0x80000000u, {}},
                      WordCase{"all", 0xFFFFFFFFu, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The axes ---------------------------------------------------------------------

struct AxisCase {
    const char* name;
    uint32_t x, y;
    // The direction follows the numeric keypad: 7 8 9 on top, 4 5 6 in the middle, 1 2 3 below. It
    // equals 5 + joyX - 3 * joyY, so up-right, with joyX 1 and joyY -1, is 5 + 1 + 3 = 9.
    int joyX, joyY, direction;
};

class Axes : public ::testing::TestWithParam<AxisCase> {
protected:
    void SetUp() override
    {
        scriptedReset();
        inFight();
    }
};

// Checks the two axis signs and the direction made from them in one reading, with no button down.
TEST_P(Axes, BelowOneThousandOrAboveSixtyThousandIsPushed)
{
    const AxisCase& c = GetParam();
    readJoystick(c.x, c.y, 0);
    EXPECT_EQ(gJoyX, c.joyX);
    EXPECT_EQ(gJoyY, c.joyY);
    EXPECT_EQ(ipNum, c.direction);
}

// Each limit is tested from both sides: 999 is pushed and 1000 is not, 60000 is not and 60001 is.
// The four corners then check that the axes combine.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, Axes,
    ::testing::Values(AxisCase{"x_999", 999, CENTRE, -1, 0, 4},
                      AxisCase{"x_1000", 1000, CENTRE, 0, 0, 5},
                      AxisCase{"x_60000", 60000, CENTRE, 0, 0, 5},
                      AxisCase{"x_60001", 60001, CENTRE, 1, 0, 6},
                      AxisCase{"y_999_is_up", CENTRE, 999, 0, -1, 8},
                      AxisCase{"y_1000", CENTRE, 1000, 0, 0, 5},
                      AxisCase{"y_60000", CENTRE, 60000, 0, 0, 5},
                      AxisCase{"y_60001_is_down", CENTRE, 60001, 0, 1, 2},
                      AxisCase{"up_left", 0, 0, -1, -1, 7},
                      AxisCase{"up_right", 65535, 0, 1, -1, 9},
                      AxisCase{"down_left", 0, 65535, -1, 1, 1},
                      AxisCase{"down_right", 65535, 65535, 1, 1, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Title and menu masks -------------------------------------------------------------

TEST_F(Joystick, TheTitleAnimationHoldsTheStickNeutralButCountsButtons)
{
    gGameMode = MODE_TITLE;
    gTitleState = TITLE_MENU;
    // This flag is what holds the stick neutral. In the next test it is 1, and the same two title
    // states let directions through.
    gTitleDone = 0;
    // Right would be 6 by itself. Only the direction is suppressed; button 1 still sets flag 0.
    readJoystick(65535, CENTRE, buttonBit(1));
    EXPECT_EQ(ipNum, 5);
    EXPECT_EQ(buttonsSet(), std::vector<int>{0});
    gTitleState = TITLE_LOGO;
    readJoystick(0, 0, 0);
    EXPECT_EQ(ipNum, 5);
}

TEST_F(Joystick, TheMainMenuMasksUpLeftOnly)
{
    gGameMode = MODE_TITLE;
    gTitleState = TITLE_MENU;
    gTitleDone = 1;
    // Both axes at 0 would be direction 7, the same one a joystick that was never read reports. Up
    // alone and left alone, checked next, still pass as 8 and 4.
    readJoystick(0, 0, 0);
    EXPECT_EQ(ipNum, 5);
    readJoystick(CENTRE, 0, 0);
    EXPECT_EQ(ipNum, 8);
    readJoystick(0, CENTRE, 0);
    EXPECT_EQ(ipNum, 4);
    // Neither outside the menu nor in a fight.
    gTitleState = TITLE_LOGO;
    // The mode is still the title and gTitleDone is still 1; only the title state differs, so the
    // mask depends on that state too.
    readJoystick(0, 0, 0);
    EXPECT_EQ(ipNum, 7);
    gTitleState = TITLE_MENU;
    // Puts the mode back to a fight while the title state stays at the menu, which shows that the
    // title state alone does not mask anything.
    inFight();
    readJoystick(0, 0, 0);
    EXPECT_EQ(ipNum, 7);
}

// ---- A joystick that is missing or stops answering -------------------------------------

TEST_F(Joystick, OneNeverReadIsUpLeftWithNoButton)
{
    // Unplugged before the first poll, so there is no earlier reading. The result is what a
    // reading with x, y and buttons all 0 gives: 0 is below 1000 on both axes, hence -1, -1 and
    // direction 7.
    scriptedUnplugJoystick();
    pollJoystick();
    EXPECT_EQ(ipNum, 7);
    EXPECT_EQ(gJoyX, -1);
    EXPECT_EQ(gJoyY, -1);
    EXPECT_EQ(gJoyButtons, 0u);
    EXPECT_EQ(buttonsSet(), std::vector<int>{});
}

TEST_F(Joystick, OneThatStopsAnsweringCountsAsLetGo)
{
    readJoystick(65535, 0, buttonBit(2));
    // Makes sure there was a direction and a button to let go of; without that the checks after
    // unplugging would prove little.
    ASSERT_EQ(ipNum, 9);
    ASSERT_EQ(buttonsSet(), std::vector<int>{1});
    scriptedUnplugJoystick();
    // Polls more than once, because the released state must last for as long as the joystick stays
    // silent. Direction 5 here differs from the 7 of a joystick never read.
    for (int frame = 0; frame < 3; ++frame) {
        pollJoystick();
        EXPECT_EQ(ipNum, 5);
        EXPECT_EQ(gJoyButtons, 0u);
        EXPECT_EQ(buttonsSet(), std::vector<int>{});
    }
    // Plugged back in, it is read again.
    readJoystick(0, CENTRE, buttonBit(3));
    EXPECT_EQ(ipNum, 4);
    EXPECT_EQ(buttonsSet(), std::vector<int>{2});
}

// ---- The keyboard pad --------------------------------------------------------------

struct PadCase {
    const char* name;
    std::vector<int> keys;
    // Copied to the fighter's lr_Nu: 0 is facing plus x and 1 is facing minus x. In these cases it
    // changes only what V and X press.
    int facing;
    int direction;
    std::vector<int> buttons;
};

// Needs no fixture setup, as the test itself sets the keys, flags, direction and fighter that it
// passes through readKeyboardPad.
class KeyboardPad : public ::testing::TestWithParam<PadCase> {};

TEST_P(KeyboardPad, GivesTheDirectionAndButtonsOfTheHeldKeys)
{
    const PadCase& c = GetParam();
    holdKeys(c.keys);
    std::memset(gButton, 1, sizeof gButton);
    // No case expects direction 1, so a value left over from before the call cannot pass for a
    // result. The "nothing" case must actively produce 5.
    ipNum = 1;
    Fighter fighter{};
    fighter.lr_Nu = c.facing;
    readKeyboardPad(fighter);
    EXPECT_EQ(ipNum, c.direction);
    EXPECT_EQ(buttonsSet(), c.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardPad,
    ::testing::Values(PadCase{"nothing", {}, 0, 5, {}},
                      PadCase{"t", {HOST_KEY_T}, 0, 9, {}},
                      PadCase{"r", {HOST_KEY_R}, 0, 8, {}},
                      PadCase{"e", {HOST_KEY_E}, 0, 7, {}},
                      PadCase{"c", {HOST_KEY_C}, 0, 2, {}},
                      PadCase{"f", {HOST_KEY_F}, 0, 6, {}},
                      PadCase{"d", {HOST_KEY_D}, 0, 4, {}},
                      PadCase{"r_and_f_gives_f", {HOST_KEY_R, HOST_KEY_F}, 0, 6, {}},
                      PadCase{"t_and_e_gives_e", {HOST_KEY_T, HOST_KEY_E}, 0, 7, {}},
                      PadCase{"c_and_d_gives_d", {HOST_KEY_C, HOST_KEY_D}, 0, 4, {}},
                      PadCase{"arrows_are_no_pad", {HOST_KEY_UP, HOST_KEY_RIGHT, HOST_KEY_KP_0}, 0, 5, {}},
                      PadCase{"attack_keys", {HOST_KEY_J, HOST_KEY_K, HOST_KEY_L, HOST_KEY_U, HOST_KEY_I}, 0, 5,
                              {0, 1, 2, 3, 5}},
                      PadCase{"v_facing_plus_x", {HOST_KEY_V}, 0, 5, {3}},
                      PadCase{"v_facing_minus_x", {HOST_KEY_V}, 1, 5, {5}},
                      PadCase{"x_facing_plus_x", {HOST_KEY_X}, 0, 5, {5}},
                      PadCase{"x_facing_minus_x", {HOST_KEY_X}, 1, 5, {3}},
                      PadCase{"j_with_f", {HOST_KEY_J, HOST_KEY_F}, 1, 6, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The menu keys -------------------------------------------------------------------

struct MenuCase {
    const char* name;
    std::vector<int> keys;
    // Goes into gInGamePhase. Phases 0 and 1 accept the full set of menu keys, while 3 narrows it.
    int phase;
    int direction;
    std::vector<int> buttons;
};

class MenuKeys : public ::testing::TestWithParam<MenuCase> {
protected:
    void SetUp() override { scriptedReset(); }
};

// On top of a joystick held up-right with button 5: direction keys override
// its direction, buttons are only added; in phase 3 only J, K, L, U, I work.
TEST_P(MenuKeys, AddToWhatTheJoystickGave)
{
    const MenuCase& c = GetParam();
    gGameMode = MODE_TITLE;
    gTitleState = TITLE_MENU;
    // Must be 1, or the poll would hold the stick neutral and the "nothing" case would start from
    // 5 instead of 9.
    gTitleDone = 1;
    gInGamePhase = c.phase;
    // Must come before applyMenuKeys, which builds on the direction and flags already there. This
    // reading leaves direction 9 and flag 4.
    readJoystick(65535, 0, buttonBit(5));
    holdKeys(c.keys);
    applyMenuKeys();
    EXPECT_EQ(ipNum, c.direction);
    EXPECT_EQ(buttonsSet(), c.buttons);
}

// Flag 4 appears in every expected list because it comes from the joystick. Right gives direction
// 6 and also flag 0, so the list is {0, 4}. Left wins over up, and right over down. In phase 3 the
// direction keys leave the stick's 9 alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeys,
    ::testing::Values(MenuCase{"nothing", {}, 0, 9, {4}},
                      MenuCase{"up", {HOST_KEY_UP}, 0, 8, {4}},
                      MenuCase{"r", {HOST_KEY_R}, 0, 8, {4}},
                      MenuCase{"down", {HOST_KEY_DOWN}, 0, 2, {4}},
                      MenuCase{"c", {HOST_KEY_C}, 0, 2, {4}},
                      MenuCase{"right_also_presses_button_0", {HOST_KEY_RIGHT}, 0, 6, {0, 4}},
                      MenuCase{"f_also_presses_button_0", {HOST_KEY_F}, 0, 6, {0, 4}},
                      MenuCase{"left", {HOST_KEY_LEFT}, 0, 4, {4}},
                      MenuCase{"d", {HOST_KEY_D}, 0, 4, {4}},
                      MenuCase{"up_and_left_gives_left", {HOST_KEY_UP, HOST_KEY_LEFT}, 0, 4, {4}},
                      MenuCase{"down_and_right_gives_right", {HOST_KEY_DOWN, HOST_KEY_RIGHT}, 0, 6, {0, 4}},
                      MenuCase{"attack_keys", {HOST_KEY_J, HOST_KEY_K, HOST_KEY_L, HOST_KEY_U, HOST_KEY_I}, 0, 9,
                              {0, 1, 2, 3, 4, 5}},
                      MenuCase{"numpad_0", {HOST_KEY_KP_0}, 0, 9, {1, 4}},
                      MenuCase{"right_shift", {HOST_KEY_RSHIFT}, 0, 9, {0, 4}},
                      MenuCase{"right_ctrl", {HOST_KEY_RCTRL}, 0, 9, {0, 4}},
                      MenuCase{"phase_1_is_like_0", {HOST_KEY_LEFT, HOST_KEY_KP_0}, 1, 4, {1, 4}},
                      MenuCase{"phase_3_no_directions",
                               {HOST_KEY_UP, HOST_KEY_R, HOST_KEY_DOWN, HOST_KEY_C, HOST_KEY_RIGHT, HOST_KEY_F,
                                HOST_KEY_LEFT, HOST_KEY_D},
                               3, 9, {4}},
                      MenuCase{"phase_3_no_numpad_or_right_modifiers",
                               {HOST_KEY_KP_0, HOST_KEY_RSHIFT, HOST_KEY_RCTRL}, 3, 9, {4}},
                      MenuCase{"phase_3_attack_keys", {HOST_KEY_J, HOST_KEY_K, HOST_KEY_L, HOST_KEY_U, HOST_KEY_I},
                               3, 9, {0, 1, 2, 3, 4, 5}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Hot keys, frame by frame ----------------------------------------------------------

int countOf(const std::vector<std::string>& log, const char* entry)
{
    // Counts whole entries that match exactly; the log is read from its start, so callers compare
    // with a count taken earlier.
    int n = 0;
    for (const std::string& line : log)
        if (line == entry) ++n;
    return n;
}

class HotKeyFrames : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a game
    // that did not boot.
    void SetUp() override { ASSERT_TRUE(harnessBoot()); }
};

TEST_F(HotKeyFrames, EnterResetsToTheLogoInTheFrameItIsRead)
{
    ASSERT_TRUE(harnessEnterFight(1, 2, PHASE_PRACTICE, true));
    // This and the lines up to the player's position give values that differ from those expected
    // after the reset, so each check below needs the reset to have written its variable.
    gCpuAiNoInitiative = 1;
    gTitleState = TITLE_MENU;
    gTitleImageSet = 1;
    gLogoDone = 1;
    gLogoState = 2;
    Pyer.cy_X = 250.0;
    harnessHoldKeys({"Enter"});
    runFrame();
    EXPECT_EQ(gGameMode, MODE_TITLE);
    EXPECT_EQ(gTitleState, TITLE_LOGO);
    EXPECT_EQ(gTitleImageSet, 0);
    EXPECT_EQ(gNoLogoPicture, 0);
    EXPECT_EQ(gLogoDone, 0);
    EXPECT_EQ(gLogoState, 0);
    EXPECT_EQ(gCpuAiNoInitiative, 0);
    EXPECT_EQ(gInGamePhase, 0);
    EXPECT_EQ(gCpuAiOn, 0);
    EXPECT_EQ(gAssetSet, 0);
    EXPECT_EQ(gStage, 0);
    EXPECT_EQ(gReloadAssets, 1);
    EXPECT_EQ(Pyer.cy_X, 70.0);  // the bout reset
    const std::vector<std::string>& log = scriptedMusicLog();
    // Stops the test before the indexing below: with fewer than two entries, size() - 2 would wrap
    // round to a huge index.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "stop");
    EXPECT_EQ(log.back(), "play");
}

TEST_F(HotKeyFrames, EnterHeldForThreeFramesResetsAndRestartsTheTuneThreeTimes)
{
    harnessReleaseKeys();
    ASSERT_TRUE(harnessFrame());
    // Baselines, since the log may already hold entries from the boot and the frame before.
    int stops = countOf(scriptedMusicLog(), "stop");
    int plays = countOf(scriptedMusicLog(), "play");
    harnessHoldKeys({"Enter"});
    for (int frame = 1; frame <= 3; ++frame) {
        // The state is disturbed again before each frame, so passing in frames 2 and 3 takes a
        // fresh reset. The key acts for as long as it is down, not only when it goes down.
        gTitleState = TITLE_MENU;
        Pyer.cy_X = 250.0;
        ASSERT_TRUE(harnessFrame());
        EXPECT_EQ(gTitleState, TITLE_LOGO) << "frame " << frame;
        EXPECT_EQ(Pyer.cy_X, 70.0) << "frame " << frame;
        EXPECT_EQ(countOf(scriptedMusicLog(), "stop"), stops + frame);
        EXPECT_EQ(countOf(scriptedMusicLog(), "play"), plays + frame);
    }
    harnessReleaseKeys();
    ASSERT_TRUE(harnessFrame());
    // The frame after the release adds no further start, so the total stays at three.
    EXPECT_EQ(countOf(scriptedMusicLog(), "play"), plays + 3);
}

// One frame with the zoom mid-cycle; then the presentation it leaves.
int plainAfterFrame(int plainBefore)
{
    gPlainPresent = uint8_t(plainBefore);
    // Each zoom variable starts away from its expected end value: the first five go from non-zero
    // to 0, and gZoomIdle goes from 0 to 1.
    gZoom = 48;
    gZoomCrop = 36;
    gZoomOut = 1;
    gZoomHold = 1;
    gZoomHoldCount = 5;
    gZoomIdle = 0;
    // EXPECT rather than ASSERT, because the fatal form can only be used in a function returning
    // void.
    EXPECT_TRUE(harnessFrame());
    EXPECT_EQ(gZoom, 0);
    EXPECT_EQ(gZoomCrop, 0);
    EXPECT_EQ(gZoomOut, 0);
    EXPECT_EQ(gZoomHold, 0);
    EXPECT_EQ(gZoomHoldCount, 0);
    EXPECT_EQ(gZoomIdle, 1);
    return gPlainPresent;
}

TEST_F(HotKeyFrames, QAndWChooseThePresentationAndResetTheZoom)
{
    // The value passed in is the opposite of what the key should leave, so an ignored key would
    // show up in the result.
    harnessHoldKeys({"W"});
    EXPECT_EQ(plainAfterFrame(0), 1);
    harnessHoldKeys({"Q"});
    EXPECT_EQ(plainAfterFrame(1), 0);
    harnessHoldKeys({"Q", "W"});
    EXPECT_EQ(plainAfterFrame(0), 1);  // W is tested after Q
}

// Sets the pad choice, runs one frame with the keys the caller holds, and returns the choice
// afterwards: 1 for the keyboard, 0 otherwise.
int padAfterFrame(int useKeyboardBefore)
{
    gUseKeyboard = uint8_t(useKeyboardBefore);
    EXPECT_TRUE(harnessFrame());
    return gUseKeyboard;
}

TEST_F(HotKeyFrames, AAndZChooseThePadAndZIsTestedLast)
{
    harnessHoldKeys({"Z"});
    EXPECT_EQ(padAfterFrame(0), 1);
    harnessHoldKeys({"A"});
    EXPECT_EQ(padAfterFrame(1), 0);
    harnessHoldKeys({"A", "Z"});
    EXPECT_EQ(padAfterFrame(0), 1);
    EXPECT_EQ(padAfterFrame(1), 1);
    harnessReleaseKeys();
    // With neither key held the choice is kept, whichever it was; it is a lasting setting and not
    // tied to the key staying down.
    EXPECT_EQ(padAfterFrame(1), 1);
    EXPECT_EQ(padAfterFrame(0), 0);
}

TEST_F(HotKeyFrames, AllInOneFrameTheResetComesFirstAndEscLast)
{
    gPlainPresent = 0;
    gUseKeyboard = 0;
    gTitleState = TITLE_MENU;
    // All four keys arrive in the same keyboard read. The checks below show that Esc closing the
    // window does not keep the other three from taking effect.
    harnessHoldKeys({"Enter", "W", "Z", "Esc"});
    runFrame();
    EXPECT_EQ(gTitleState, TITLE_LOGO);
    EXPECT_EQ(gPlainPresent, 1);
    EXPECT_EQ(gUseKeyboard, 1);
    EXPECT_EQ(scriptedDestroyCount(), 1);
    EXPECT_FALSE(hostWindowExists());
}

class EscInFight : public ::testing::TestWithParam<int> {};

TEST_P(EscInFight, DestroysTheWindow)
{
    // Each phase boots afresh, so the single window destruction counted below belongs to this
    // case.
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessEnterFight(0, 1, GetParam()));
    harnessHoldKeys({"Esc"});
    runFrame();
    EXPECT_EQ(scriptedDestroyCount(), 1);
    EXPECT_FALSE(hostWindowExists());
}

INSTANTIATE_TEST_SUITE_P(Phases, EscInFight,
                         ::testing::Values(int(PHASE_STORY_FIGHT), int(PHASE_SECOND_STORY_FIGHT), int(PHASE_PRACTICE)));

// Within a frame the fight reads the pad first, then comes the flip, then the keyboard read, then
// the hot keys. Z therefore works at once, while J and F wait in the key table until the following
// frame's fight step.
TEST_F(HotKeyFrames, HotKeysActInTheFrameTheyAreReadPadKeysInTheNext)
{
    ASSERT_TRUE(harnessEnterFight(0, 1, PHASE_STORY_FIGHT));
    harnessHoldKeys({"Z"});
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gUseKeyboard, 1);  // read after this frame's flip, acted on at once

    // Replaces Z, but gUseKeyboard stays 1, so the pad goes on being read from the keyboard.
    harnessHoldKeys({"J", "F"});
    ASSERT_TRUE(harnessFrame());
    // The fight read the pad before the flip, from the state read last frame.
    EXPECT_EQ(gButton[0], 0);
    EXPECT_EQ(ipNum, 5);
    ASSERT_TRUE(harnessFrame());
    // The second frame sees the keys read at the end of the first: J gives flag 0 and F gives
    // direction 6.
    EXPECT_EQ(gButton[0], 1);
    EXPECT_EQ(ipNum, 6);

    harnessReleaseKeys();
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gButton[0], 1);  // one frame late in letting go as well
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gButton[0], 0);
}

// ---- A keyboard that stops answering -----------------------------------------------------

bool anyKeyDown()
{
    // Asks keyDown for every code in the table, so a single key left stuck anywhere is found.
    for (int code = 0; code < KEY_STATE_SIZE; ++code)
        if (keyDown(code)) return true;
    return false;
}

TEST_F(HotKeyFrames, AKeyboardLostForGoodCountsAsAllKeysReleased)
{
    ASSERT_TRUE(harnessEnterFight(0, 1, PHASE_STORY_FIGHT));
    gUseKeyboard = 1;
    harnessHoldKeys({"J", "D"});
    // Two frames are needed: the first reads J and D into the key table, the second lets the fight
    // turn them into pad input.
    ASSERT_TRUE(harnessFrames(2));
    ASSERT_TRUE(keyDown(HOST_KEY_J));
    ASSERT_EQ(gButton[0], 1);

    // With false the keyboard cannot be acquired again; the next test passes true for the case
    // where it can.
    scriptedLoseKeyboard(false);
    scriptedSetKey(HOST_KEY_J, true);  // what the host would report is not read
    ASSERT_TRUE(harnessFrame());
    EXPECT_FALSE(anyKeyDown());
    // The frame before cleared the key table only after its fight step had read the pad. It takes
    // this second frame for the button to drop and the direction to return to 5.
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(gButton[0], 0);
    EXPECT_EQ(ipNum, 5);
    EXPECT_FALSE(anyKeyDown());
}

TEST_F(HotKeyFrames, AKeyboardThatCanBeAcquiredAgainIsReadAgainInTheSameFrame)
{
    harnessHoldKeys({"W"});
    ASSERT_TRUE(harnessFrame());
    // Taken before the loss, so that the frame below can be shown to add exactly one read.
    int reads = scriptedKeyboardReads();
    scriptedLoseKeyboard(true);
    // Pressed after the loss, which released the keys held until then, so Z is down and W is not
    // when the keyboard is read again.
    scriptedSetKey(HOST_KEY_Z, true);
    gUseKeyboard = 0;
    ASSERT_TRUE(harnessFrame());
    EXPECT_EQ(scriptedKeyboardReads(), reads + 1);
    EXPECT_TRUE(keyDown(HOST_KEY_Z));
    EXPECT_FALSE(keyDown(HOST_KEY_W));  // released by the focus loss
    // Z also acts as a hot key in this very frame, so the keyboard is acquired and read again
    // before the hot keys are tested.
    EXPECT_EQ(gUseKeyboard, 1);
}

}  // namespace
