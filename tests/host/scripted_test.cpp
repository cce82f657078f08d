// The scripted host: the machine every game test runs on, so its clock,
// window, display, input and music must behave exactly as promised.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/keys.h"
#include "host/picture_internal.h"
#include "host/scripted/scripted.h"

namespace {

// The host functions take no machine handle, so the scripted state is shared by the whole process.
// Resetting on both sides of a test keeps a fault, hook or clock setting from reaching the next
// one, even when an ASSERT ends the body early.
class ScriptedHost : public ::testing::Test {
protected:
    void SetUp() override { scriptedReset(); }
    void TearDown() override { scriptedReset(); }
};

// ---- Display -----------------------------------------------------------------

struct Screen {
    HostDisplay* display = nullptr;
    HostPicture* primary = nullptr;
    HostPicture* back = nullptr;
};

// Checks nothing itself, so a step that fails leaves a null in the struct. Callers that go on to
// use a picture assert on it first.
Screen openScreen()
{
    Screen screen;
    screen.display = hostCreateDisplay();
    screen.primary = hostCreateFlipChain(screen.display);
    screen.back = hostGetBackBuffer(screen.primary);
    return screen;
}

// Both ends of the flip chain are released separately, since neither release is expected to take
// the partner along. Emptying the struct keeps stale handles from being used after the call.
void closeScreen(Screen& screen)
{
    hostReleasePicture(screen.back);
    hostReleasePicture(screen.primary);
    hostReleaseDisplay(screen.display);
    screen = Screen{};
}

TEST_F(ScriptedHost, FlipChainIsTwoScreenPicturesThatKnowEachOther)
{
    Screen screen = openScreen();
    ASSERT_NE(screen.primary, nullptr);
    ASSERT_NE(screen.back, nullptr);
    EXPECT_NE(screen.primary, screen.back);
    EXPECT_EQ(hostPictureWidth(screen.primary), 640);
    EXPECT_EQ(hostPictureHeight(screen.primary), 480);
    EXPECT_EQ(hostPictureWidth(screen.back), 640);
    EXPECT_EQ(hostPictureHeight(screen.back), 480);
    EXPECT_TRUE(screen.primary->isPrimary);
    EXPECT_FALSE(screen.back->isPrimary);
    EXPECT_EQ(screen.primary->chainPartner, screen.back);
    EXPECT_EQ(screen.back->chainPartner, screen.primary);
    closeScreen(screen);
}

// The two marks differ in both place and value, so a swap can be told from a copy. After one flip
// each picture must hold the other's mark and must have lost its own, and a second flip must bring
// both back.
TEST_F(ScriptedHost, FlipSwapsTheBuffersAndClearsNothing)
{
    Screen screen = openScreen();
    ASSERT_NE(screen.back, nullptr);
    hostSetPixel(screen.primary, 3, 4, 0x1111);  // what the screen showed
    hostSetPixel(screen.back, 5, 6, 0x2222);     // the frame drawn behind

    ASSERT_TRUE(hostFlip(screen.primary));
    EXPECT_EQ(hostGetPixel(screen.primary, 5, 6), 0x2222);
    // A zero here means the old front contents moved away with the swap. It relies on fresh screen
    // buffers starting out as zero pixels.
    EXPECT_EQ(hostGetPixel(screen.primary, 3, 4), 0);
    EXPECT_EQ(hostGetPixel(screen.back, 3, 4), 0x1111);  // the old frame, not cleared
    EXPECT_EQ(hostGetPixel(screen.back, 5, 6), 0);
    // The handles stay where the game keeps them.
    EXPECT_EQ(hostGetBackBuffer(screen.primary), screen.back);

    ASSERT_TRUE(hostFlip(screen.primary));
    EXPECT_EQ(hostGetPixel(screen.primary, 3, 4), 0x1111);
    EXPECT_EQ(hostGetPixel(screen.back, 5, 6), 0x2222);
    closeScreen(screen);
}

// What the flip hook saw: the number handed to each call, and what scriptedFlipCount() answered
// from inside the latest one. The -1 cannot be a real count, so it shows a hook that never ran.
struct HookRecord {
    std::vector<int> counts;
    int flipsSeenInside = -1;
};

// The context must be the address of a HookRecord that lives as long as the hook is installed,
// because the cast is unchecked.
void recordFlip(int flipCount, void* context)
{
    auto* record = static_cast<HookRecord*>(context);
    record->counts.push_back(flipCount);
    record->flipsSeenInside = scriptedFlipCount();
}

TEST_F(ScriptedHost, FlipCountsShowsThePrimaryAndCallsTheHookLast)
{
    EXPECT_EQ(scriptedShownPicture(), nullptr);
    EXPECT_EQ(scriptedFlipCount(), 0);
    Screen screen = openScreen();
    HookRecord record;
    scriptedSetFlipHook(recordFlip, &record);

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(hostFlip(screen.primary));
    EXPECT_EQ(scriptedFlipCount(), 3);
    EXPECT_EQ(scriptedShownPicture(), screen.primary);
    EXPECT_EQ(record.counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(record.flipsSeenInside, 3);  // the count is up before the hook runs

    // Taking the hook away must stop the calls but not the counting: the fourth flip leaves the
    // record at three entries while the host's count goes to 4.
    scriptedSetFlipHook(nullptr, nullptr);
    ASSERT_TRUE(hostFlip(screen.primary));
    EXPECT_EQ(record.counts.size(), 3u);
    EXPECT_EQ(scriptedFlipCount(), 4);
    closeScreen(screen);
}

// The lone picture has the size of the screen, so its missing partner is the only thing that can
// make the flip fail. A failed flip must neither raise the count nor change what is shown.
TEST_F(ScriptedHost, FlipWithoutPartnerFailsAndCountsNothing)
{
    HostPicture* lone = hostCreatePicture(640, 480);
    ASSERT_NE(lone, nullptr);
    EXPECT_FALSE(hostFlip(lone));
    EXPECT_FALSE(hostFlip(nullptr));
    EXPECT_EQ(scriptedFlipCount(), 0);
    EXPECT_EQ(scriptedShownPicture(), nullptr);
    hostReleasePicture(lone);
}

TEST_F(ScriptedHost, DisplayModeIsOnly640By480By16)
{
    HostDisplay* display = hostCreateDisplay();
    ASSERT_NE(display, nullptr);
    struct Mode {
        int width, height, bits;
        bool ok;
    };
    // Each refused row but the last departs from 640x480x16 in depth alone or in size alone, so
    // both checks are exercised separately.
    const Mode modes[] = {
        {640, 480, 16, true}, {640, 480, 32, false}, {640, 480, 15, false},
        {800, 600, 16, false}, {320, 240, 16, false}, {0, 0, 0, false},
    };
    for (const Mode& mode : modes)
        EXPECT_EQ(hostSetDisplayMode(display, mode.width, mode.height, mode.bits), mode.ok)
            << mode.width << "x" << mode.height << "x" << mode.bits;
    EXPECT_FALSE(hostSetDisplayMode(nullptr, 640, 480, 16));
    EXPECT_FALSE(hostSetExclusiveMode(nullptr));
    EXPECT_EQ(hostCreateFlipChain(nullptr), nullptr);
    EXPECT_EQ(hostGetBackBuffer(nullptr), nullptr);
    hostReleaseDisplay(display);
}

// ---- Window and messages ----------------------------------------------------

std::vector<HostMessage> gSeen;
// Makes recordingProc ask for a second destroy while it is still handling the first. It is a
// global, like gSeen, because the window procedure receives only the message and no context
// pointer.
bool gDestroyAgainFromProc = false;

// Records the message before acting on it, so nested messages land in gSeen in the order they
// began. A close goes on to the default handling, which destroys the window and calls this
// procedure again with the destroy message: gSeen then holds the close, then the destroy. The
// destroy itself is not passed on.
void recordingProc(const HostMessage& message)
{
    gSeen.push_back(message);
    if (message.kind == HOST_MSG_DESTROY && gDestroyAgainFromProc) hostDestroyWindow();
    if (message.kind != HOST_MSG_DESTROY) hostDefaultWindowProc(message);
}

class ScriptedWindow : public ScriptedHost {
protected:
    // The base reset comes first because it would also drop a class and window made before it. The
    // globals are not part of the host, so scriptedReset() does not touch them and they are
    // cleared here.
    void SetUp() override
    {
        ScriptedHost::SetUp();
        gSeen.clear();
        gDestroyAgainFromProc = false;
        ASSERT_TRUE(hostRegisterWindowClass("HalvorickTest", recordingProc));
        ASSERT_TRUE(hostCreateWindow("HalvorickTest", "title"));
    }
    // Each comparison adds 0 or 1, so the sum is the number of recorded messages of that kind
    // since SetUp.
    int count(HostMessageKind kind) const
    {
        int n = 0;
        for (const HostMessage& message : gSeen) n += message.kind == kind;
        return n;
    }
};

// The order matters: the first creation runs before anything is registered, and the two refused
// registrations come before the good one. A null title is accepted, while a null or unknown class
// name is not.
TEST_F(ScriptedHost, WindowNeedsItsRegisteredClass)
{
    EXPECT_FALSE(hostCreateWindow("HalvorickTest", "title"));  // nothing registered
    EXPECT_FALSE(hostRegisterWindowClass(nullptr, recordingProc));
    EXPECT_FALSE(hostRegisterWindowClass("HalvorickTest", nullptr));
    ASSERT_TRUE(hostRegisterWindowClass("HalvorickTest", recordingProc));
    EXPECT_FALSE(hostCreateWindow("OtherClass", "title"));
    EXPECT_FALSE(hostCreateWindow(nullptr, "title"));
    EXPECT_FALSE(hostWindowExists());
    EXPECT_TRUE(hostCreateWindow("HalvorickTest", nullptr));
    EXPECT_TRUE(hostWindowExists());
}

TEST_F(ScriptedWindow, MessagesComeOutFirstInFirstOut)
{
    scriptedPostMessage(HOST_MSG_OTHER, 11);
    scriptedPostMessage(HOST_MSG_CLOSE);
    // The quit joins the same queue as the posted messages and gets no priority. It comes out
    // third, ahead of the message posted after it, with its exit code as the parameter.
    hostPostQuit(7);
    scriptedPostMessage(HOST_MSG_OTHER, 12);

    const HostMessage expected[] = {
        {HOST_MSG_OTHER, 11}, {HOST_MSG_CLOSE, 0}, {HOST_MSG_QUIT, 7}, {HOST_MSG_OTHER, 12}};
    for (const HostMessage& want : expected) {
        // Starts from values that no expected row holds, so a peek that returned true without
        // filling in the message would show.
        HostMessage got{HOST_MSG_NONE, -1};
        ASSERT_TRUE(hostPeekMessage(&got));
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.param, want.param);
    }
    // An empty queue must leave the caller's message as it was, so 99 has to survive the failed
    // peek.
    HostMessage untouched{HOST_MSG_OTHER, 99};
    EXPECT_FALSE(hostPeekMessage(&untouched));
    EXPECT_EQ(untouched.param, 99);
    EXPECT_FALSE(hostPeekMessage(nullptr));
}

// Two messages are dispatched and one is recorded: the quit is for the message loop and never
// reaches the window procedure. The count of one also shows that creating the window sent the
// procedure nothing.
TEST_F(ScriptedWindow, DispatchHandsAllButQuitToTheProcedure)
{
    hostDispatchMessage(HostMessage{HOST_MSG_OTHER, 5});
    hostDispatchMessage(HostMessage{HOST_MSG_QUIT, 0});
    ASSERT_EQ(gSeen.size(), 1u);
    EXPECT_EQ(gSeen[0].kind, HOST_MSG_OTHER);
    EXPECT_EQ(gSeen[0].param, 5);
}

// The procedure's own count and the host's count are both checked, so a repeated destroy can
// neither send a second message nor be counted silently.
TEST_F(ScriptedWindow, DestroyTellsTheProcedureOnceAndASecondDestroyDoesNothing)
{
    hostDestroyWindow();
    EXPECT_FALSE(hostWindowExists());
    EXPECT_EQ(count(HOST_MSG_DESTROY), 1);
    EXPECT_EQ(scriptedDestroyCount(), 1);

    hostDestroyWindow();
    EXPECT_EQ(count(HOST_MSG_DESTROY), 1);
    EXPECT_EQ(scriptedDestroyCount(), 1);

    // Nothing reaches a procedure whose window is gone.
    hostDispatchMessage(HostMessage{HOST_MSG_OTHER, 0});
    // The single entry is the destroy message from before; the late dispatch added nothing.
    EXPECT_EQ(gSeen.size(), 1u);
}

// The window has to count as gone before its procedure hears of the destroy. Otherwise the nested
// call would send another destroy message, which would call hostDestroyWindow() again, without
// end.
TEST_F(ScriptedWindow, DestroyFromInsideTheDestroyMessageIsIgnored)
{
    gDestroyAgainFromProc = true;
    hostDestroyWindow();
    EXPECT_EQ(count(HOST_MSG_DESTROY), 1);
    EXPECT_EQ(scriptedDestroyCount(), 1);
    EXPECT_FALSE(hostWindowExists());
}

// Runs the usual peek and dispatch loop until the queue is empty. The other message was posted
// ahead of the close, so it still finds a window. The close then leads through the default
// handling to exactly one destroy.
TEST_F(ScriptedWindow, DefaultHandlingOfACloseDestroysTheWindow)
{
    scriptedPostMessage(HOST_MSG_OTHER);
    scriptedPostMessage(HOST_MSG_CLOSE);
    HostMessage message{};
    while (hostPeekMessage(&message)) hostDispatchMessage(message);
    EXPECT_FALSE(hostWindowExists());
    EXPECT_EQ(count(HOST_MSG_OTHER), 1);
    EXPECT_EQ(count(HOST_MSG_CLOSE), 1);
    EXPECT_EQ(count(HOST_MSG_DESTROY), 1);
    EXPECT_EQ(scriptedDestroyCount(), 1);
}

// ---- System ------------------------------------------------------------------

TEST_F(ScriptedHost, ClockStepsOnEveryReadAndWraps)
{
    // A read returns the current value and steps afterwards, so two reads give 0 and 1 and leave
    // the clock standing at 2.
    EXPECT_EQ(hostClock(), 0u);  // a fresh machine: 0, one millisecond per read
    EXPECT_EQ(hostClock(), 1u);
    EXPECT_EQ(scriptedClock(), 2u);
    EXPECT_EQ(scriptedClock(), 2u);  // looking does not step

    scriptedSetClock(0xFFFFFFFDu);
    scriptedSetClockStep(1);
    // Five reads in steps of one: the third returns the largest 32-bit value and the fourth is
    // back at 0.
    const uint32_t wrapping[] = {0xFFFFFFFDu, 0xFFFFFFFEu, 0xFFFFFFFFu, 0u, 1u};
    for (uint32_t want : wrapping) EXPECT_EQ(hostClock(), want);

    scriptedSetClock(0xFFFFFFF0u);
    scriptedSetClockStep(17);
    // The first read after setting the clock returns exactly the value set; the step of 17 shows
    // only in the next one.
    EXPECT_EQ(hostClock(), 0xFFFFFFF0u);
    EXPECT_EQ(hostClock(), 0x00000001u);  // 0xFFFFFFF0 + 17, past 2^32

    scriptedSetClockStep(0);  // a frozen clock for tests that step it by hand
    scriptedSetClock(500);
    EXPECT_EQ(hostClock(), 500u);
    EXPECT_EQ(hostClock(), 500u);
}

// A wait only notes its target and runs the hook. It must not move the clock to the target, so a
// test that wants time to pass has to set the clock itself.
TEST_F(ScriptedHost, WaitReturnsAtOnceLeavesTheClockAndIsRecorded)
{
    scriptedSetClock(50);
    hostWaitUntil(100);
    hostWaitUntil(0xFFFFFFFFu);
    EXPECT_EQ(scriptedClock(), 50u) << "the clock is the test's alone";
    EXPECT_EQ(scriptedWaitCount(), 2);
    EXPECT_EQ(scriptedLastWaitUntil(), 0xFFFFFFFFu);
    // The hook runs inside the wait, where a test plays what happens meanwhile.
    scriptedSetWaitHook([](uint32_t until, void*) { scriptedPostMessage(HOST_MSG_OTHER, (int)until); }, nullptr);
    // The hook posts the wait's target as a message, so finding a 7 in the queue right after the
    // call proves the hook ran before the wait returned.
    hostWaitUntil(7);
    HostMessage message = {};
    ASSERT_TRUE(hostPeekMessage(&message));
    EXPECT_EQ(message.param, 7);
    scriptedReset();
    EXPECT_EQ(scriptedWaitCount(), 0);
    // With the hook dropped nobody posts anything, so the queue stays empty after this wait.
    hostWaitUntil(9);
    EXPECT_FALSE(hostPeekMessage(&message)) << "the reset drops the hook";
}

// Startups and shutdowns need not pair up: a second startup still succeeds, a spare shutdown does
// no harm, and the host can be started again afterwards.
TEST_F(ScriptedHost, StartupAndShutdownMayRepeat)
{
    EXPECT_TRUE(hostStartup());
    EXPECT_TRUE(hostStartup());
    hostShutdown();
    hostShutdown();
    EXPECT_TRUE(hostStartup());
    hostShutdown();
}

TEST_F(ScriptedHost, CursorAndMessageBoxesAreRecorded)
{
    EXPECT_TRUE(scriptedCursorVisible());
    hostShowCursor(false);
    EXPECT_FALSE(scriptedCursorVisible());
    hostShowCursor(true);
    EXPECT_TRUE(scriptedCursorVisible());

    // The texts are compared byte for byte below, so the host must store them without converting
    // the encoding.
    hostMessageBox("\x83\x43\x83\x81", "\x83\x51");  // Shift-JIS bytes as given
    hostMessageBox(nullptr, nullptr);
    const std::vector<ScriptedMessageBox>& boxes = scriptedMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "\x83\x43\x83\x81");
    EXPECT_EQ(boxes[0].caption, "\x83\x51");
    // Null text and caption are recorded as empty strings, and the box still counts as shown.
    EXPECT_EQ(boxes[1].text, "");
    EXPECT_EQ(boxes[1].caption, "");
}

// ---- Faults: each one fails its own operation and no other ------------------

// One host operation with whatever it needs made first; true when it worked.
using Operation = bool (*)();

// Shuts down even after a failed startup, which the host allows, so the next operation in the
// table finds the host as it was.
bool opStartup()
{
    bool ok = hostStartup();
    hostShutdown();
    return ok;
}
bool opWindowClass() { return hostRegisterWindowClass("FaultClass", recordingProc); }
bool opWindow()
{
    // Without a class there is no window to make: the class's fault is its own row.
    if (!hostRegisterWindowClass("FaultWindowClass", recordingProc)) return true;
    bool ok = hostCreateWindow("FaultWindowClass", "title");
    // The window is destroyed again so that the operations after this one, and the next pass over
    // the table, start without one.
    if (ok) hostDestroyWindow();
    return ok;
}
// Releasing takes null, so the failed and the successful path share the same lines. The result
// only compares the handle with null and no longer uses what it pointed to.
bool opDisplay()
{
    HostDisplay* display = hostCreateDisplay();
    hostReleaseDisplay(display);
    return display != nullptr;
}
// The steps after the display need one; a display fault is another row's.
template <typename Step>
bool withDisplay(Step step)
{
    HostDisplay* display = hostCreateDisplay();
    // True here means that the step could not be tried, not that it worked. With the display fault
    // set, opExclusive therefore still passes and opDisplay alone reports the failure.
    if (display == nullptr) return true;
    bool ok = step(display);
    hostReleaseDisplay(display);
    return ok;
}
bool opExclusive()
{
    return withDisplay([](HostDisplay* display) { return hostSetExclusiveMode(display); });
}
bool opDisplayMode()
{
    return withDisplay([](HostDisplay* display) { return hostSetDisplayMode(display, 640, 480, 16); });
}
// Reaches the back buffer through chainPartner rather than hostGetBackBuffer(), so a back buffer
// fault can neither fail this row nor leave the second picture unreleased.
bool opFlipChain()
{
    return withDisplay([](HostDisplay* display) {
        HostPicture* primary = hostCreateFlipChain(display);
        if (primary == nullptr) return false;
        HostPicture* back = primary->chainPartner;
        hostReleasePicture(back);
        hostReleasePicture(primary);
        return true;
    });
}
// A missing flip chain is opFlipChain's failure and counts as a pass here. The partner is read
// from the struct because the call under test returns null when its fault is set, and the picture
// must still be released.
bool opBackBuffer()
{
    return withDisplay([](HostDisplay* display) {
        HostPicture* primary = hostCreateFlipChain(display);
        if (primary == nullptr) return true;
        HostPicture* partner = primary->chainPartner;
        bool ok = hostGetBackBuffer(primary) == partner;
        hostReleasePicture(partner);
        hostReleasePicture(primary);
        return ok;
    });
}
bool opPicture()
{
    HostPicture* picture = hostCreatePicture(8, 8);
    hostReleasePicture(picture);
    return picture != nullptr;
}
bool opMusicPlayer()
{
    HostMusicPlayer* player = hostCreateMusicPlayer();
    hostReleaseMusicPlayer(player);
    return player != nullptr;
}
bool opMusicLoader()
{
    HostMusicLoader* loader = hostCreateMusicLoader();
    hostReleaseMusicLoader(loader);
    return loader != nullptr;
}
bool opInput()
{
    HostInput* input = hostCreateInput();
    hostReleaseInput(input);
    return input != nullptr;
}
// The keyboard steps need an input object and the steps before them.
template <typename Step>
bool withKeyboard(int stepsBefore, Step step)
{
    HostInput* input = hostCreateInput();
    // Needs no check of the input: a null input gives a null keyboard, which clears ready below.
    HostKeyboard* keyboard = hostCreateKeyboard(input);
    bool ready = keyboard != nullptr;
    if (ready && stepsBefore >= 1) ready = hostSetKeyboardFormat(keyboard);
    if (ready && stepsBefore >= 2) ready = hostSetKeyboardCooperation(keyboard);
    bool ok = ready ? step(keyboard) : true;
    hostReleaseKeyboard(keyboard);
    hostReleaseInput(input);
    return ok;
}
// Not built on withKeyboard, which would count a missing keyboard as a pass, whereas here that is
// the failure to report.
bool opKeyboard()
{
    HostInput* input = hostCreateInput();
    if (input == nullptr) return true;
    HostKeyboard* keyboard = hostCreateKeyboard(input);
    hostReleaseKeyboard(keyboard);
    hostReleaseInput(input);
    return keyboard != nullptr;
}
bool opKeyboardFormat()
{
    return withKeyboard(0, [](HostKeyboard* keyboard) { return hostSetKeyboardFormat(keyboard); });
}
bool opKeyboardCooperation()
{
    return withKeyboard(1, [](HostKeyboard* keyboard) { return hostSetKeyboardCooperation(keyboard); });
}
bool opKeyboardAcquire()
{
    return withKeyboard(2, [](HostKeyboard* keyboard) { return hostAcquireKeyboard(keyboard); });
}
bool opSoundDevice()
{
    HostSoundDevice* device = hostCreateSoundDevice();
    hostReleaseSoundDevice(device);
    return device != nullptr;
}
// A missing device counts as a pass, since opSoundDevice reports it, and the short circuit keeps
// the null from reaching the cooperation call.
bool opSoundCooperation()
{
    HostSoundDevice* device = hostCreateSoundDevice();
    bool ok = device == nullptr || hostSetSoundCooperation(device);
    hostReleaseSoundDevice(device);
    return ok;
}

// Ties a fault to the one operation it must break. The name becomes part of a test name, so it may
// hold only letters and digits.
struct FaultCase {
    ScriptedFault fault;
    const char* name;
    Operation operation;
};

// Serves twice: each row is a test parameter, and inside each test the whole table is run to see
// that the other operations still work. An operation must therefore clean up after itself and
// return true when some other row's fault stopped it.
const FaultCase kFaultCases[] = {
    {SCRIPTED_FAIL_STARTUP, "Startup", opStartup},
    {SCRIPTED_FAIL_WINDOW_CLASS, "WindowClass", opWindowClass},
    {SCRIPTED_FAIL_WINDOW, "Window", opWindow},
    {SCRIPTED_FAIL_DISPLAY, "Display", opDisplay},
    {SCRIPTED_FAIL_EXCLUSIVE, "Exclusive", opExclusive},
    {SCRIPTED_FAIL_DISPLAY_MODE, "DisplayMode", opDisplayMode},
    {SCRIPTED_FAIL_FLIP_CHAIN, "FlipChain", opFlipChain},
    {SCRIPTED_FAIL_BACK_BUFFER, "BackBuffer", opBackBuffer},
    {SCRIPTED_FAIL_PICTURE, "Picture", opPicture},
    {SCRIPTED_FAIL_MUSIC_PLAYER, "MusicPlayer", opMusicPlayer},
    {SCRIPTED_FAIL_MUSIC_LOADER, "MusicLoader", opMusicLoader},
    {SCRIPTED_FAIL_INPUT, "Input", opInput},
    {SCRIPTED_FAIL_KEYBOARD, "Keyboard", opKeyboard},
    {SCRIPTED_FAIL_KEYBOARD_FORMAT, "KeyboardFormat", opKeyboardFormat},
    {SCRIPTED_FAIL_KEYBOARD_COOPERATION, "KeyboardCooperation", opKeyboardCooperation},
    {SCRIPTED_FAIL_KEYBOARD_ACQUIRE, "KeyboardAcquire", opKeyboardAcquire},
    {SCRIPTED_FAIL_SOUND_DEVICE, "SoundDevice", opSoundDevice},
    {SCRIPTED_FAIL_SOUND_COOPERATION, "SoundCooperation", opSoundCooperation},
};
// The two numbers must agree for the file to build, so a new fault and its row have to be added
// together.
static_assert(sizeof kFaultCases / sizeof kFaultCases[0] == SCRIPTED_FAULT_COUNT,
              "every fault has its row");

// Joins the resetting fixture with the parameter access, so each row of the table starts on a
// fresh machine and reads its case through GetParam().
class ScriptedFaults : public ScriptedHost, public ::testing::WithParamInterface<FaultCase> {};

// Checks each fault against all the operations. With the display fault set, for example, opDisplay
// must return false while opExclusive, opDisplayMode and the rest still return true.
TEST_P(ScriptedFaults, FailsItsOperationOnlyAndOnlyWhileSet)
{
    const FaultCase& tested = GetParam();
    // Shows that all operations work on a fresh machine, so a failure in the next loop can be put
    // down to the fault.
    for (const FaultCase& other : kFaultCases)
        EXPECT_TRUE(other.operation()) << other.name << " before any fault";

    scriptedSetFault(tested.fault, true);
    for (const FaultCase& other : kFaultCases) {
        bool expectOk = other.fault != tested.fault;
        EXPECT_EQ(other.operation(), expectOk) << other.name << " under the " << tested.name << " fault";
    }

    scriptedSetFault(tested.fault, false);
    EXPECT_TRUE(tested.operation()) << tested.name << " after its fault is cleared";

    // The fault is set again because the clearing above would otherwise hide whether the reset
    // clears it too.
    scriptedSetFault(tested.fault, true);
    scriptedReset();
    EXPECT_TRUE(tested.operation()) << tested.name << " after a reset";
}

INSTANTIATE_TEST_SUITE_P(EachFault, ScriptedFaults, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             // Names each test after its fault instead of a bare index, so a
                             // failing run says which row broke.
                             return std::string(info.param.name);
                         });

TEST_F(ScriptedHost, PictureFaultSparesTheScreenBuffers)
{
    // Set before the screen is opened, so the two screen buffers are made while the fault is
    // active. The fault covers hostCreatePicture() and not the flip chain.
    scriptedSetFault(SCRIPTED_FAIL_PICTURE, true);
    Screen screen = openScreen();
    EXPECT_NE(screen.primary, nullptr);
    EXPECT_NE(screen.back, nullptr);
    EXPECT_EQ(hostCreatePicture(640, 480), nullptr);
    closeScreen(screen);
}

// ---- Keyboard ----------------------------------------------------------------

class ScriptedKeyboard : public ScriptedHost {
protected:
    // Goes through the setup but stops short of acquiring, because some tests check what happens
    // before that. A test that wants a successful read has to acquire the keyboard itself.
    void SetUp() override
    {
        ScriptedHost::SetUp();
        input = hostCreateInput();
        keyboard = hostCreateKeyboard(input);
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(hostSetKeyboardFormat(keyboard));
        ASSERT_TRUE(hostSetKeyboardCooperation(keyboard));
    }
    // The handles go back before the base class resets the machine they belong to. If SetUp
    // stopped early they may be null, which the releases accept.
    void TearDown() override
    {
        hostReleaseKeyboard(keyboard);
        hostReleaseInput(input);
        ScriptedHost::TearDown();
    }
    // Reads into a state full of a marker, so an untouched state shows.
    HostReadResult read()
    {
        std::memset(state, 0x55, sizeof state);
        return hostReadKeyboard(keyboard, state);
    }
    // The marker 0x55 is neither 0 nor 0x80, the two values a successful read leaves, so a single
    // written byte is enough to give a write away.
    bool untouched() const
    {
        for (uint8_t byte : state)
            if (byte != 0x55) return false;
        return true;
    }
    // Means something only after a successful read: a state still full of the marker would count
    // as 256 keys down.
    int keysDown() const
    {
        int n = 0;
        for (uint8_t byte : state) n += byte != 0;
        return n;
    }

    HostInput* input = nullptr;
    HostKeyboard* keyboard = nullptr;
    uint8_t state[256] = {};
};

TEST_F(ScriptedKeyboard, ReadFailsUntilAcquiredAndAfterUnacquire)
{
    EXPECT_EQ(read(), HOST_READ_FAILED);
    EXPECT_TRUE(untouched());
    ASSERT_TRUE(hostAcquireKeyboard(keyboard));
    EXPECT_EQ(read(), HOST_READ_OK);
    hostUnacquireKeyboard(keyboard);
    EXPECT_EQ(read(), HOST_READ_FAILED);
    EXPECT_TRUE(untouched());
    // Three reads were made, but only the one that returned OK is counted.
    EXPECT_EQ(scriptedKeyboardReads(), 1);
    EXPECT_EQ(hostReadKeyboard(nullptr, state), HOST_READ_FAILED);
    EXPECT_EQ(hostReadKeyboard(keyboard, nullptr), HOST_READ_FAILED);
}

TEST_F(ScriptedKeyboard, ReadCopiesTheScriptedKeysAsBit7)
{
    ASSERT_TRUE(hostAcquireKeyboard(keyboard));
    uint8_t down[256] = {};
    // Any nonzero byte marks a key as down: 1 and 0xFF both read back as 0x80.
    down[HOST_KEY_ENTER] = 1;
    down[HOST_KEY_LEFT] = 0xFF;
    down[HOST_KEY_Z] = 0x40;
    scriptedSetKeys(down);
    scriptedSetKey(HOST_KEY_ESCAPE, true);
    // Takes back one key of the table set above, so single changes and whole tables act on the
    // same stored state.
    scriptedSetKey(HOST_KEY_Z, false);
    scriptedSetKey(-1, true);   // out of the table: ignored
    scriptedSetKey(256, true);

    ASSERT_EQ(read(), HOST_READ_OK);
    EXPECT_EQ(state[HOST_KEY_ENTER], 0x80);
    EXPECT_EQ(state[HOST_KEY_LEFT], 0x80);
    EXPECT_EQ(state[HOST_KEY_ESCAPE], 0x80);
    EXPECT_EQ(state[HOST_KEY_Z], 0);
    // Enter, Left and Escape. The released Z and the two indexes outside the table add nothing.
    EXPECT_EQ(keysDown(), 3);

    ASSERT_EQ(read(), HOST_READ_OK);  // held until changed
    EXPECT_EQ(keysDown(), 3);
    scriptedReleaseAllKeys();
    ASSERT_EQ(read(), HOST_READ_OK);
    EXPECT_EQ(keysDown(), 0);
    EXPECT_EQ(scriptedKeyboardReads(), 3);
}

TEST_F(ScriptedKeyboard, LostKeyboardReadsLostUntilAcquiredAndReleasesEveryKey)
{
    ASSERT_TRUE(hostAcquireKeyboard(keyboard));
    scriptedSetKey(HOST_KEY_RIGHT, true);
    scriptedSetKey(HOST_KEY_X, true);
    ASSERT_EQ(read(), HOST_READ_OK);
    ASSERT_EQ(keysDown(), 2);

    // The argument says whether acquiring can succeed from now on. Either way the keyboard is lost
    // and stays lost until the game acquires it.
    scriptedLoseKeyboard(false);  // focus elsewhere: acquiring does not work yet
    EXPECT_EQ(read(), HOST_READ_LOST);
    EXPECT_TRUE(untouched());
    EXPECT_FALSE(hostAcquireKeyboard(keyboard));
    EXPECT_EQ(read(), HOST_READ_LOST);

    scriptedLoseKeyboard(true);  // focus back
    EXPECT_EQ(read(), HOST_READ_LOST);  // still lost until the game acquires
    ASSERT_TRUE(hostAcquireKeyboard(keyboard));
    ASSERT_EQ(read(), HOST_READ_OK);
    EXPECT_EQ(keysDown(), 0);  // the loss let go of both keys
    // One read before the loss and one after it; the three that returned LOST in between are not
    // counted.
    EXPECT_EQ(scriptedKeyboardReads(), 2);
}

TEST_F(ScriptedHost, InputReleasesTakeNullAndRepeat)
{
    HostInput* input = hostCreateInput();
    HostKeyboard* keyboard = hostCreateKeyboard(input);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(hostCreateKeyboard(nullptr), nullptr);
    hostReleaseKeyboard(keyboard);
    hostReleaseKeyboard(keyboard);  // the sanitizer build catches a double free here
    hostReleaseKeyboard(nullptr);
    hostReleaseInput(input);
    hostReleaseInput(input);
    hostReleaseInput(nullptr);
    // A released keyboard is no keyboard.
    uint8_t state[256] = {};
    // The host has to recognise a released handle and refuse it, as it refuses null, and the read
    // and acquire here depend on that.
    EXPECT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_FAILED);
    EXPECT_FALSE(hostAcquireKeyboard(keyboard));

    HostDisplay* display = hostCreateDisplay();
    hostReleaseDisplay(display);
    hostReleaseDisplay(display);
    hostReleaseDisplay(nullptr);
    EXPECT_FALSE(hostSetExclusiveMode(display));
}

// ---- Joystick ----------------------------------------------------------------

TEST_F(ScriptedHost, UnpluggedJoystickFailsAndKeepsTheRecord)
{
    // Distinct values in all three fields, so a failed read that wrote to any of them would show.
    HostJoystick joystick{111, 222, 0x5};
    EXPECT_FALSE(hostReadJoystick(&joystick));  // unplugged by default
    EXPECT_EQ(joystick.x, 111u);
    EXPECT_EQ(joystick.y, 222u);
    EXPECT_EQ(joystick.buttons, 0x5u);

    // The two axes sit at the ends of the 16-bit range, and the button is bit 9, above the low
    // byte, so a narrowed field would lose it.
    scriptedSetJoystick(HostJoystick{0, 65535, 1u << 9});
    ASSERT_TRUE(hostReadJoystick(&joystick));
    EXPECT_EQ(joystick.x, 0u);
    EXPECT_EQ(joystick.y, 65535u);
    EXPECT_EQ(joystick.buttons, 1u << 9);

    scriptedUnplugJoystick();
    // Replaces the values of the good read, so the checks below cannot pass on what the plugged-in
    // joystick left behind.
    joystick = HostJoystick{1, 2, 3};
    EXPECT_FALSE(hostReadJoystick(&joystick));
    EXPECT_EQ(joystick.x, 1u);
    EXPECT_EQ(joystick.y, 2u);
    EXPECT_EQ(joystick.buttons, 3u);
    EXPECT_FALSE(hostReadJoystick(nullptr));
}

// ---- Music -------------------------------------------------------------------

class ScriptedMusic : public ScriptedHost {
protected:
    void SetUp() override
    {
        ScriptedHost::SetUp();
        // A writable array rather than a string literal, because mkdtemp() puts the real name over
        // the X's in place. The folder name is copied only after that.
        char pattern[] = "/tmp/halvorick-music-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        player = hostCreateMusicPlayer();
        loader = hostCreateMusicLoader();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(loader, nullptr);
    }
    void TearDown() override
    {
        hostReleaseMusicLoader(loader);
        hostReleaseMusicPlayer(player);
        // The files have to go first, since rmdir() removes only an empty folder.
        for (const std::string& file : written) std::remove(file.c_str());
        rmdir(folder.c_str());
        ScriptedHost::TearDown();
    }
    std::string write(const char* name, const std::string& bytes)
    {
        std::string path = folder + "/" + name;
        // Binary mode keeps the bytes exactly as given. If the file cannot be opened the path is
        // returned all the same, so the failure shows up when the test tries to load it.
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr) return path;
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        // Only files that were really made are noted here, for TearDown to remove.
        written.push_back(path);
        return path;
    }

    std::string folder;
    std::vector<std::string> written;
    HostMusicPlayer* player = nullptr;
    HostMusicLoader* loader = nullptr;
};

// A header chunk of a one-track file and an empty track.
const std::string kMidiBytes("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\0\xFF\x2F\0", 26);

TEST_F(ScriptedMusic, LoadAcceptsOnlyAMidiFile)
{
    struct LoadCase {
        const char* name;
        const char* bytes;  // nullptr: no file at all
        // Given separately because the MIDI bytes contain zeros, at which a plain C string would
        // end.
        size_t length;
        bool loads;
    };
    const LoadCase cases[] = {
        {"tune.mid", kMidiBytes.data(), kMidiBytes.size(), true},
        {"missing.mid", nullptr, 0, false},
        {"text.mid", "this is no tune at all", 22, false},
        {"short.mid", "MThd", 4, false},
    };
    for (const LoadCase& load : cases) {
        // The path is built even when no file is written, because the log line for a failed load
        // must name it as well.
        std::string path = folder + "/" + load.name;
        if (load.bytes != nullptr) path = write(load.name, std::string(load.bytes, load.length));
        HostMusic* music = hostLoadMusic(loader, path.c_str());
        EXPECT_EQ(music != nullptr, load.loads) << load.name;
        ASSERT_FALSE(scriptedMusicLog().empty());
        EXPECT_EQ(scriptedMusicLog().back(), (load.loads ? "load " : "load-failed ") + path);
        // Null for the three files that do not load, which the release accepts.
        hostReleaseMusic(music);
    }
}

TEST_F(ScriptedMusic, EveryCallIsLoggedInOrder)
{
    std::string path = write("tune.mid", kMidiBytes);
    EXPECT_TRUE(hostInitMusicPlayer(player));
    HostMusic* music = hostLoadMusic(loader, path.c_str());
    ASSERT_NE(music, nullptr);
    hostSetMusicRepeats(music, 3);
    hostStopMusic(player);
    hostPlayMusic(player, music);
    hostReleaseMusic(music);
    // Only the calls made on the music appear: creating the player and loader in SetUp and
    // releasing the music leave no lines.
    const std::vector<std::string> expected = {"init", "load " + path, "repeats 3", "stop", "play"};
    EXPECT_EQ(scriptedMusicLog(), expected);
}

TEST_F(ScriptedMusic, NullArgumentsNeitherCrashNorPlay)
{
    EXPECT_FALSE(hostInitMusicPlayer(nullptr));
    EXPECT_EQ(hostLoadMusic(loader, nullptr), nullptr);
    // The file is a good one, so the null loader is the only reason for this load to fail.
    EXPECT_EQ(hostLoadMusic(nullptr, write("tune.mid", kMidiBytes).c_str()), nullptr);
    hostSetMusicRepeats(nullptr, 2);
    hostStopMusic(nullptr);
    hostPlayMusic(player, nullptr);
    hostPlayMusic(nullptr, nullptr);
    hostReleaseMusic(nullptr);
    hostReleaseMusicLoader(nullptr);
    hostReleaseMusicPlayer(nullptr);
    for (const std::string& line : scriptedMusicLog()) {
        EXPECT_NE(line, "play");
        EXPECT_NE(line, "stop");
        // Searching backwards from position 0 can match only at the start, so this holds for lines
        // that begin with "load-failed". Nothing else may have been logged.
        EXPECT_EQ(line.rfind("load-failed", 0), 0u) << line;
    }
    // Releasing twice is harmless.
    hostReleaseMusicLoader(loader);
    hostReleaseMusicLoader(loader);
    // Leaves TearDown a null to release instead of a handle that has already been released twice.
    loader = nullptr;
}

// ---- Sound effects ---------------------------------------------------------------

// What a buffer was made of and what was done with it is recorded; a
// device's release takes its buffers along, and stale handles do nothing.
TEST_F(ScriptedHost, SoundBuffersAreRecordedAndGoWithTheirDevice)
{
    HostSoundDevice* device = hostCreateSoundDevice();
    ASSERT_TRUE(hostSetSoundCooperation(device));
    const uint8_t samples[4] = {1, 2, 3, 4};
    // The last two numbers follow from the others: 16 bits on one channel take 2 bytes, and 22050
    // times 2 is 44100.
    const HostSoundFormat mono16 = {1, 22050, 16, 2, 44100};
    // Three bytes do not divide into 2-byte samples, so no buffer is made. The next call fails
    // although its length is good, because 1 byte per sample contradicts the 16 bits.
    EXPECT_EQ(hostCreateSoundBuffer(device, mono16, samples, 3), nullptr);
    EXPECT_EQ(hostCreateSoundBuffer(device, HostSoundFormat{1, 22050, 16, 1, 22050}, samples, 4), nullptr);
    EXPECT_EQ(hostCreateSoundBuffer(nullptr, mono16, samples, 4), nullptr);
    HostSoundBuffer* a = hostCreateSoundBuffer(device, mono16, samples, 4);
    HostSoundBuffer* b = hostCreateSoundBuffer(device, mono16, samples, 2);
    // Indexes follow the order of creation, and the three refused buffers used none up.
    ASSERT_EQ(scriptedSoundIndex(a), 0);
    ASSERT_EQ(scriptedSoundIndex(b), 1);
    EXPECT_EQ(scriptedSounds()[0].samples, std::vector<uint8_t>(samples, samples + 4));
    // Far past the right end, so the pan is limited: it is stored as HOST_PAN_RIGHT and logged as
    // 10000.
    hostSetSoundPan(b, 12345);
    hostRewindSound(b);
    hostPlaySoundOnce(b);
    EXPECT_TRUE(hostSoundPlaying(b));
    EXPECT_FALSE(hostSoundPlaying(a));
    // Nothing ends by itself on the scripted host within this test; this call stands in for the
    // sounds running out.
    scriptedEndSounds();
    EXPECT_FALSE(hostSoundPlaying(b));
    hostReleaseSoundBuffer(a);
    hostReleaseSoundDevice(device);
    // The record of a buffer outlives the buffer, so its samples and pan can still be inspected
    // after the device is gone.
    EXPECT_TRUE(scriptedSounds()[1].released);
    EXPECT_EQ(scriptedSounds()[1].pan, HOST_PAN_RIGHT);
    // All three calls use handles that went with the device. They must do nothing, and the logs
    // compared below must show no trace of them.
    hostPlaySoundOnce(b);
    hostReleaseSoundBuffer(b);
    hostReleaseSoundDevice(device);
    // Releasing the device lists its remaining buffer first and then the device itself. Buffer 0
    // was released by hand and is not listed again. The refused buffers and the questions about
    // playing leave no lines.
    const std::vector<std::string> calls = {"device",      "cooperation", "buffer 0",  "buffer 1",
                                            "pan 1 10000", "rewind 1",    "play 1",    "release 0",
                                            "release 1",   "release-device"};
    EXPECT_EQ(scriptedSoundLog(), calls);
    const std::vector<std::string> released = {"sound-buffer", "sound-buffer", "sound-device"};
    EXPECT_EQ(scriptedReleaseLog(), released);
}

// ---- Reset -------------------------------------------------------------------

TEST_F(ScriptedHost, ResetGivesBackAFreshMachine)
{
    // From here to the reset, the test moves the machine's state away from its defaults, so that
    // the checks afterwards have something to find if a part is forgotten.
    ASSERT_TRUE(hostRegisterWindowClass("HalvorickTest", recordingProc));
    ASSERT_TRUE(hostCreateWindow("HalvorickTest", "title"));
    scriptedPostMessage(HOST_MSG_CLOSE);
    scriptedSetClock(1234);
    scriptedSetClockStep(17);
    scriptedSetFault(SCRIPTED_FAIL_DISPLAY, true);
    scriptedSetFault(SCRIPTED_FAIL_PICTURE, true);
    scriptedSetKey(HOST_KEY_A, true);
    scriptedSetJoystick(HostJoystick{1, 2, 3});
    hostShowCursor(false);
    hostMessageBox("a", "b");
    HostMusicPlayer* player = hostCreateMusicPlayer();
    hostInitMusicPlayer(player);
    HostSoundDevice* sound = hostCreateSoundDevice();
    const uint8_t samples[2] = {};
    hostCreateSoundBuffer(sound, HostSoundFormat{1, 8000, 16, 2, 16000}, samples, 2);
    // Puts lines into the release log, which the reset must then empty.
    hostReleaseSoundDevice(sound);
    HookRecord record;
    scriptedSetFlipHook(recordFlip, &record);
    // Only the display fault is lifted, because the screen is needed below. The picture fault
    // stays on for the reset to clear, and the flip chain can be made in spite of it.
    scriptedSetFault(SCRIPTED_FAIL_DISPLAY, false);
    Screen screen = openScreen();
    // Runs the hook once, so the record holds one entry. That number must not grow after the
    // reset.
    hostFlip(screen.primary);
    HostPicture* primary = screen.primary;
    HostPicture* back = screen.back;

    scriptedReset();

    EXPECT_FALSE(hostWindowExists());
    // A window that is still open goes with the reset without being counted as destroyed.
    EXPECT_EQ(scriptedDestroyCount(), 0);
    HostMessage message{};
    EXPECT_FALSE(hostPeekMessage(&message));
    // The two reads check both settings: the time is back at 0 and the step is back to 1 from 17.
    EXPECT_EQ(hostClock(), 0u);
    EXPECT_EQ(hostClock(), 1u);
    EXPECT_FALSE(gHostFailNewPictures);
    EXPECT_TRUE(scriptedCursorVisible());
    EXPECT_TRUE(scriptedMessageBoxes().empty());
    EXPECT_TRUE(scriptedMusicLog().empty());
    EXPECT_TRUE(scriptedSoundLog().empty());
    EXPECT_TRUE(scriptedSounds().empty());
    EXPECT_TRUE(scriptedReleaseLog().empty());
    EXPECT_EQ(scriptedFlipCount(), 0);
    EXPECT_EQ(scriptedShownPicture(), nullptr);
    EXPECT_EQ(scriptedKeyboardReads(), 0);
    HostJoystick joystick{9, 9, 9};
    EXPECT_FALSE(hostReadJoystick(&joystick));
    EXPECT_FALSE(hostCreateWindow("HalvorickTest", "title"));  // the class went too

    // The game's pictures are still good, and its flip chain still flips
    // without calling the hook of before.
    EXPECT_EQ(hostPictureWidth(primary), 640);
    EXPECT_TRUE(hostFlip(primary));
    EXPECT_EQ(record.counts.size(), 1u);
    // The reset leaves pictures to their owner, so the test still has to release both.
    hostReleasePicture(back);
    hostReleasePicture(primary);

    // Handles of the old machine are dropped: using them does nothing.
    EXPECT_FALSE(hostInitMusicPlayer(player));
    hostReleaseMusicPlayer(player);

    HostInput* input = hostCreateInput();
    HostKeyboard* keyboard = hostCreateKeyboard(input);
    // Acquiring succeeds here without the format and cooperation steps, so the scripted host does
    // not insist on them.
    ASSERT_TRUE(hostAcquireKeyboard(keyboard));
    uint8_t state[256];
    ASSERT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_OK);
    // The key was held down before the reset; a fresh machine has none down.
    EXPECT_EQ(state[HOST_KEY_A], 0);
    hostReleaseKeyboard(keyboard);
    hostReleaseInput(input);
}

}  // namespace
