// The SDL window on the dummy video driver: creation, messages, the flip
// chain, and the keyboard that goes with the window's focus.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/keys.h"
#include "host/sdl/sdl_host.h"

namespace {

// Drives the host's window, display, flip chain and keyboard with events that the tests push into
// SDL's queue. recordingProc notes in gSeen what reached the window procedure, while pumpMessages
// returns what came off the queue, so a test can tell the two apart. The SdlWindow fixture starts
// and shuts down the host around each test but opens no window; tests that need one call
// openWindow first. SdlKeyboard builds on it and opens the window itself, since a keyboard can
// only be acquired while the window exists.
const char kClass[] = "Halvorick 1";
// "プロトタイプ" in Shift-JIS, and the same in UTF-8.
const char kTitleSjis[] = "\x83\x76\x83\x8D\x83\x67\x83\x5E\x83\x43\x83\x76";
const char kTitleUtf8[] = "\xE3\x83\x97\xE3\x83\xAD\xE3\x83\x88\xE3\x82\xBF\xE3\x82\xA4\xE3\x83\x97";

// Shared by all tests and filled in order of arrival. SetUp and openWindow empty it, so counts
// start from zero.
std::vector<HostMessageKind> gSeen;

// Records every message and leaves the rest to the default handling, as
// the game's own procedure does with everything but the destroy message.
void recordingProc(const HostMessage& message)
{
    // Noted before the default handling, because handling a close destroys the window, which calls
    // this procedure again from inside. In this order the close stands before the destroy in
    // gSeen.
    gSeen.push_back(message.kind);
    if (message.kind != HOST_MSG_DESTROY) hostDefaultWindowProc(message);
}

// Looks only at messages the procedure received; a quit that was taken from the queue does not
// count here.
int countSeen(HostMessageKind kind)
{
    int count = 0;
    for (HostMessageKind seen : gSeen) count += seen == kind ? 1 : 0;
    return count;
}

// Hands every waiting message to the procedure, as the game's loop does.
std::vector<HostMessage> pumpMessages()
{
    // The loop runs until the queue is empty and does not stop at a quit, so messages waiting
    // behind one are returned too. Quits are dispatched like the rest, and the host keeps them
    // from the procedure.
    std::vector<HostMessage> taken;
    HostMessage message;
    while (hostPeekMessage(&message)) {
        taken.push_back(message);
        hostDispatchMessage(message);
    }
    return taken;
}

// Needs an open window, whose ID goes into the event. SDL_PushEvent returns 1 when the event was
// queued and 0 when a filter dropped it, hence the exact comparison.
void pushWindowEvent(Uint8 windowEvent)
{
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    event.window.windowID = SDL_GetWindowID(gSdlWindow.window);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
}

class SdlWindow : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        gSeen.clear();
        ASSERT_TRUE(hostStartup());
    }
    void TearDown() override { hostShutdown(); }

    // May be called again on the same host once the window is destroyed, as the close test does;
    // the class is then simply registered anew.
    void openWindow()
    {
        ASSERT_TRUE(hostRegisterWindowClass(kClass, recordingProc));
        ASSERT_TRUE(hostCreateWindow(kClass, kTitleSjis));
        pumpMessages();  // the window's own start-up events
        gSeen.clear();
    }

    // The window with its display and flip chain, as the game sets them up.
    void openScreen()
    {
        openWindow();
        display = hostCreateDisplay();
        ASSERT_NE(display, nullptr);
        primary = hostCreateFlipChain(display);
        ASSERT_NE(primary, nullptr);
        back = hostGetBackBuffer(primary);
        ASSERT_NE(back, nullptr);
    }

    // As the game does: the back buffer first, then the primary.
    void closeScreen()
    {
        hostReleasePicture(back);
        hostReleasePicture(primary);
        hostReleaseDisplay(display);
    }

    HostDisplay* display = nullptr;
    HostPicture* primary = nullptr;
    HostPicture* back = nullptr;
};

// Registering a null procedure must fail and leave no class behind, so creation still fails after
// it. Once a class is registered, another name or a null name is refused, and no window may be
// left over from those attempts.
TEST_F(SdlWindow, NeedsARegisteredClass)
{
    EXPECT_FALSE(hostCreateWindow(kClass, kTitleSjis));
    EXPECT_FALSE(hostRegisterWindowClass(kClass, nullptr));
    EXPECT_FALSE(hostCreateWindow(kClass, kTitleSjis));
    ASSERT_TRUE(hostRegisterWindowClass(kClass, recordingProc));
    EXPECT_FALSE(hostCreateWindow("Another class", kTitleSjis));
    EXPECT_FALSE(hostCreateWindow(nullptr, kTitleSjis));
    EXPECT_FALSE(hostWindowExists());
    EXPECT_TRUE(hostCreateWindow(kClass, kTitleSjis));
    EXPECT_TRUE(hostWindowExists());
}

TEST_F(SdlWindow, IsDesktopFullScreenWithADecodedTitle)
{
    openWindow();
    ASSERT_NE(gSdlWindow.window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(gSdlWindow.window), kTitleUtf8);
    EXPECT_EQ(SDL_GetWindowFlags(gSdlWindow.window) & SDL_WINDOW_FULLSCREEN_DESKTOP,
              static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
}

TEST(SdlFitScreen, TheLargestPlaceWithTheAspectKeptCentred)
{
    struct Case {
        int width, height;
        SDL_Rect place;
    };
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},      {1280, 960, {0, 0, 1280, 960}},
        {1600, 900, {200, 0, 1200, 900}},   {1280, 1024, {0, 32, 1280, 960}},
        {1920, 1080, {240, 0, 1440, 1080}}, {641, 480, {0, 0, 640, 480}},
        {100, 1000, {0, 462, 100, 75}},    {0, 480, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const SDL_Rect place = sdlFitScreen(c.width, c.height);
        EXPECT_EQ(place.x, c.place.x) << c.width << "x" << c.height;
        EXPECT_EQ(place.y, c.place.y) << c.width << "x" << c.height;
        EXPECT_EQ(place.w, c.place.w) << c.width << "x" << c.height;
        EXPECT_EQ(place.h, c.place.h) << c.width << "x" << c.height;
    }
}

// SDL's software renderer (the dummy driver's) shows the screen as the
// game's own stretch scales it, with black bars, at whatever size the window
// has: the whole window surface is checked after each flip.
TEST_F(SdlWindow, AFlipShowsTheScreenScaledToFitTheWindow)
{
    openScreen();
    ASSERT_TRUE(gSdlWindow.scalesItself);

    struct Size {
        int width, height;  // 0: the full-screen window as it was made
    };
    const Size sizes[] = {{0, 0}, {800, 700}, {1000, 500}, {640, 480}};
    for (const Size& size : sizes) {
        if (size.width > 0) {
            SDL_SetWindowFullscreen(gSdlWindow.window, 0);
            SDL_SetWindowSize(gSdlWindow.window, size.width, size.height);
            pumpMessages();
        }
        // Every pixel its own colour: a wrong source row or column shows.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) hostSetPixel(back, x, y, uint16_t(y * 640 + x));
        ASSERT_TRUE(hostFlip(primary));

        SDL_Surface* shown = SDL_GetWindowSurface(gSdlWindow.window);
        ASSERT_NE(shown, nullptr);
        SCOPED_TRACE(std::to_string(shown->w) + "x" + std::to_string(shown->h));
        if (size.width > 0) {
            EXPECT_EQ(shown->w, size.width);
            EXPECT_EQ(shown->h, size.height);
        }
        const SDL_Rect place = sdlFitScreen(shown->w, shown->h);
        ASSERT_EQ(SDL_LockSurface(shown), 0);
        int wrong = 0;
        for (int y = 0; y < shown->h; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
            for (int x = 0; x < shown->w; ++x) {
                uint32_t pixel = 0;
                std::memcpy(&pixel, row + x * shown->format->BytesPerPixel, shown->format->BytesPerPixel);
                uint8_t r, g, b;
                SDL_GetRGB(pixel, shown->format, &r, &g, &b);
                const uint16_t seen = uint16_t((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
                const int kx = x - place.x, ky = y - place.y;
                uint16_t expected = 0;
                if (kx >= 0 && kx < place.w && ky >= 0 && ky < place.h)
                    expected = hostGetPixel(primary, kx * 640 / place.w, ky * 480 / place.h);
                wrong += seen != expected ? 1 : 0;
            }
        }
        SDL_UnlockSurface(shown);
        EXPECT_EQ(wrong, 0);
    }
    closeScreen();
}

// Nothing is pumped here, so the destroy message must come straight from hostDestroyWindow. The
// size of gSeen shows that no other message came with it.
TEST_F(SdlWindow, DestroyTwiceCallsTheProcedureOnce)
{
    openWindow();
    hostDestroyWindow();
    EXPECT_FALSE(hostWindowExists());
    hostDestroyWindow();
    EXPECT_EQ(countSeen(HOST_MSG_DESTROY), 1);
    EXPECT_EQ(gSeen.size(), 1u);
}

// Both ways the player closes the window reach the procedure as a close,
// and the default handling destroys the window.
TEST_F(SdlWindow, CloseRequestsDestroyTheWindow)
{
    // Each pass opens a fresh window on the same running host, so the second also shows that a
    // window can be made after one was closed.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "quit event" : "window close");
        openWindow();
        if (way == 0) {
            SDL_Event event;
            SDL_zero(event);
            event.type = SDL_QUIT;
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        } else {
            pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        }
        // The close is dispatched here, and its default handling destroys the window within the
        // same call.
        pumpMessages();
        EXPECT_EQ(countSeen(HOST_MSG_CLOSE), 1);
        EXPECT_EQ(countSeen(HOST_MSG_DESTROY), 1);
        EXPECT_FALSE(hostWindowExists());
    }
}

// A posted quit overtakes waiting SDL events and never reaches the procedure.
TEST_F(SdlWindow, PostedQuitsComeFirstInOrder)
{
    openWindow();
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_USEREVENT;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    // Both quits are posted after the user event was pushed, yet they are taken first, and 7 stays
    // ahead of 0. The user event then arrives as HOST_MSG_OTHER and does reach the procedure.
    hostPostQuit(7);
    hostPostQuit(0);
    std::vector<HostMessage> taken = pumpMessages();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0].kind, HOST_MSG_QUIT);
    EXPECT_EQ(taken[0].param, 7);
    EXPECT_EQ(taken[1].kind, HOST_MSG_QUIT);
    EXPECT_EQ(taken[1].param, 0);
    EXPECT_EQ(taken[2].kind, HOST_MSG_OTHER);
    EXPECT_EQ(countSeen(HOST_MSG_QUIT), 0);
    EXPECT_EQ(countSeen(HOST_MSG_OTHER), 1);
    EXPECT_TRUE(hostWindowExists());
}

// The game releases everything, the host included, from its destroy message
// and posts its quit around that; the quit must still end its loop.
TEST_F(SdlWindow, QuitPostedAroundAShutDownInTheDestroyMessageArrives)
{
    for (int quitFirst = 0; quitFirst < 2; ++quitFirst) {
        SCOPED_TRACE(quitFirst ? "quit, then shut-down" : "shut-down, then quit");
        // In the first pass the host is already running from SetUp. In the second it starts again
        // after the shut-down made by the destroy message.
        ASSERT_TRUE(hostStartup());
        // A static variable can be read inside the lambda without being captured.
        static bool sQuitFirst;
        sQuitFirst = quitFirst != 0;
        ASSERT_TRUE(hostRegisterWindowClass(kClass, [](const HostMessage& message) {
            if (message.kind != HOST_MSG_DESTROY) return hostDefaultWindowProc(message);
            if (sQuitFirst) hostPostQuit(3);
            // This runs inside hostDestroyWindow, which must cope with the host being shut down
            // before it returns.
            hostShutdown();
            if (!sQuitFirst) hostPostQuit(3);
        }));
        ASSERT_TRUE(hostCreateWindow(kClass, kTitleSjis));
        hostDestroyWindow();
        EXPECT_FALSE(hostWindowExists());
        HostMessage message;
        // The host is down by now, but the posted quit must have outlived it. The second peek
        // shows that it is delivered once, so none is left for the next pass.
        ASSERT_TRUE(hostPeekMessage(&message));
        EXPECT_EQ(message.kind, HOST_MSG_QUIT);
        EXPECT_EQ(message.param, 3);
        EXPECT_FALSE(hostPeekMessage(&message));
    }
}

// ---------------------------------------------------------------------------

TEST_F(SdlWindow, DisplayNeedsTheWindowAndTakesOnly640x480x16)
{
    EXPECT_EQ(hostCreateDisplay(), nullptr);
    openWindow();
    display = hostCreateDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(hostSetExclusiveMode(display));
    struct Mode {
        int width, height, bits;
        bool taken;
    };
    const Mode modes[] = {{640, 480, 16, true},  {640, 480, 32, false}, {640, 480, 8, false},
                          {800, 600, 16, false}, {320, 240, 16, false}, {0, 0, 0, false}};
    for (const Mode& mode : modes)
        EXPECT_EQ(hostSetDisplayMode(display, mode.width, mode.height, mode.bits), mode.taken)
            << mode.width << "x" << mode.height << "x" << mode.bits;
    hostReleaseDisplay(display);
    hostReleaseDisplay(display);
    hostReleaseDisplay(nullptr);
    EXPECT_FALSE(hostSetDisplayMode(display, 640, 480, 16));
}

// The frame drawn into the back buffer is shown; the back buffer then holds
// the frame shown before, and nothing is cleared.
TEST_F(SdlWindow, FlipSwapsTheTwoBuffers)
{
    openScreen();
    ASSERT_NE(back, primary);
    EXPECT_EQ(hostPictureWidth(back), 640);
    EXPECT_EQ(hostPictureHeight(back), 480);
    EXPECT_EQ(hostGetBackBuffer(back), nullptr);

    hostSetPixel(primary, 0, 0, 0x1111);
    hostSetPixel(back, 10, 20, 0xABCD);
    ASSERT_TRUE(hostFlip(primary));
    EXPECT_EQ(hostGetBackBuffer(primary), back);
    EXPECT_EQ(hostGetPixel(primary, 10, 20), 0xABCD);
    EXPECT_EQ(hostGetPixel(primary, 0, 0), 0);
    EXPECT_EQ(hostGetPixel(back, 10, 20), 0);
    EXPECT_EQ(hostGetPixel(back, 0, 0), 0x1111);

    ASSERT_TRUE(hostFlip(primary));
    EXPECT_EQ(hostGetPixel(back, 10, 20), 0xABCD);
    EXPECT_EQ(hostGetPixel(primary, 0, 0), 0x1111);
    EXPECT_EQ(hostGetPixel(primary, 10, 20), 0);
    closeScreen();
}

TEST_F(SdlWindow, FlipFailsWithoutAChainOrAWindow)
{
    openWindow();
    display = hostCreateDisplay();
    ASSERT_NE(display, nullptr);
    primary = hostCreateFlipChain(display);
    ASSERT_NE(primary, nullptr);
    HostPicture* lone = hostCreatePicture(640, 480);
    ASSERT_NE(lone, nullptr);
    EXPECT_FALSE(hostFlip(nullptr));
    EXPECT_FALSE(hostFlip(lone));
    EXPECT_FALSE(hostFlip(hostGetBackBuffer(primary)));
    EXPECT_TRUE(hostFlip(primary));

    hostDestroyWindow();
    hostSetPixel(hostGetBackBuffer(primary), 1, 1, 0x2222);
    EXPECT_FALSE(hostFlip(primary));
    EXPECT_EQ(hostGetPixel(hostGetBackBuffer(primary), 1, 1), 0x2222);  // nothing swapped

    hostReleasePicture(lone);
    hostReleasePicture(hostGetBackBuffer(primary));
    hostReleasePicture(primary);
    hostReleaseDisplay(display);
}

// ---------------------------------------------------------------------------

class SdlKeyboard : public SdlWindow {
protected:
    // The window comes first because acquiring needs it, and the keyboard is made from the input.
    // It is left unacquired, so each test chooses when to acquire it.
    void SetUp() override
    {
        SdlWindow::SetUp();
        openWindow();
        input = hostCreateInput();
        ASSERT_NE(input, nullptr);
        keyboard = hostCreateKeyboard(input);
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(hostSetKeyboardFormat(keyboard));
        ASSERT_TRUE(hostSetKeyboardCooperation(keyboard));
    }
    // Undoes SetUp in reverse order. It also runs after tests that have released these handles
    // themselves, so it relies on repeated releases being harmless.
    void TearDown() override
    {
        hostUnacquireKeyboard(keyboard);
        hostReleaseKeyboard(keyboard);
        hostReleaseInput(input);
        SdlWindow::TearDown();
    }

    // The dummy driver has no keys to press: set SDL's own state array the
    // way its event handling would.
    static void pressKey(SDL_Scancode scancode)
    {
        int count = 0;
        // SDL returns a pointer to its own array, not a copy, so a write through it shows in the
        // next reading. No event is sent.
        Uint8* state = const_cast<Uint8*>(SDL_GetKeyboardState(&count));
        ASSERT_LT(static_cast<int>(scancode), count);
        state[scancode] = SDL_PRESSED;
    }

    HostInput* input = nullptr;
    HostKeyboard* keyboard = nullptr;
};

TEST_F(SdlKeyboard, ReadsTheHeldKeysOnceAcquired)
{
    uint8_t state[256];
    // The filler is neither 0 nor 0x80, so it shows that a failed read wrote nothing and that a
    // good one wrote all 256 bytes.
    std::memset(state, 0xAA, sizeof state);
    EXPECT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_FAILED);
    EXPECT_EQ(state[0], 0xAA);

    ASSERT_TRUE(hostAcquireKeyboard(keyboard));
    pressKey(SDL_SCANCODE_ESCAPE);
    pressKey(SDL_SCANCODE_UP);
    ASSERT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_OK);
    for (int code = 0; code < 256; ++code) {
        bool down = code == HOST_KEY_ESCAPE || code == HOST_KEY_UP;
        EXPECT_EQ(state[code], down ? 0x80 : 0) << "code " << code;
    }

    hostUnacquireKeyboard(keyboard);
    // Giving the keyboard up by choice reads as failed, not as lost; lost is the answer after the
    // focus has gone.
    EXPECT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_FAILED);
}

// Focus goes: every key is let go, reads report the keyboard lost and leave
// the state alone, and it cannot be acquired until focus comes back.
TEST_F(SdlKeyboard, FocusLossReleasesEveryKeyUntilAcquiredAgain)
{
    ASSERT_TRUE(hostAcquireKeyboard(keyboard));
    pressKey(SDL_SCANCODE_Z);
    pressKey(SDL_SCANCODE_RETURN);
    uint8_t state[256];
    ASSERT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_OK);
    // Proves that the key was down before the focus went, or the zeros at the end would mean
    // nothing.
    ASSERT_EQ(state[HOST_KEY_Z], 0x80);

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pumpMessages();
    std::memset(state, 0xAA, sizeof state);
    EXPECT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_LOST);
    EXPECT_EQ(state[HOST_KEY_Z], 0xAA);
    EXPECT_FALSE(hostAcquireKeyboard(keyboard));
    EXPECT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_LOST);

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    pumpMessages();
    // The return of focus alone is not enough: reads stay lost until the keyboard is acquired
    // again.
    EXPECT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_LOST);
    ASSERT_TRUE(hostAcquireKeyboard(keyboard));
    ASSERT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_OK);
    // The test never lets go of Z or Return, so these zeros come from the focus loss having
    // cleared them.
    for (int code = 0; code < 256; ++code) EXPECT_EQ(state[code], 0) << "code " << code;
}

TEST_F(SdlKeyboard, NoAcquireWithoutTheWindow)
{
    // The keyboard itself is still valid here, so the missing window is what makes the acquire
    // fail.
    hostDestroyWindow();
    EXPECT_FALSE(hostAcquireKeyboard(keyboard));
}

// A released keyboard behaves like a null one: it cannot be acquired, and reads fail. A released
// input likewise makes no more keyboards.
TEST_F(SdlKeyboard, ReleasesAreIdempotentAndTakeNull)
{
    uint8_t state[256] = {};
    hostReleaseKeyboard(keyboard);
    hostReleaseKeyboard(keyboard);
    hostReleaseKeyboard(nullptr);
    EXPECT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_FAILED);
    EXPECT_FALSE(hostAcquireKeyboard(keyboard));
    EXPECT_FALSE(hostAcquireKeyboard(nullptr));
    EXPECT_EQ(hostReadKeyboard(nullptr, state), HOST_READ_FAILED);
    hostUnacquireKeyboard(nullptr);
    hostReleaseInput(input);
    hostReleaseInput(input);
    hostReleaseInput(nullptr);
    EXPECT_EQ(hostCreateKeyboard(input), nullptr);
    EXPECT_EQ(hostCreateKeyboard(nullptr), nullptr);
}

}  // namespace

// A key pressed and let go between two reads still shows in the next read,
// once: a quick tap is not lost between frames.
TEST_F(SdlKeyboard, AQuickTapShowsInTheNextReadOnly)
{
    ASSERT_TRUE(hostAcquireKeyboard(keyboard));
    // Pushing an event only queues it and leaves SDL's key array unchanged, so the host can learn
    // of this tap only from the messages.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = SDL_SCANCODE_J;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    event.type = SDL_KEYUP;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    // Press and release are both handled here, before the first read. The key is up again by then,
    // so the press has to be remembered until a read reports it.
    pumpMessages();
    uint8_t state[256];
    ASSERT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_OK);
    EXPECT_EQ(state[HOST_KEY_J], 0x80);
    // The first read used up the remembered press, so this one shows the key as it is now, up.
    ASSERT_EQ(hostReadKeyboard(keyboard, state), HOST_READ_OK);
    EXPECT_EQ(state[HOST_KEY_J], 0);
}
