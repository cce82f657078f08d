// The message box's own window: its layout and picture, the events that
// close it, and what it does where no window can be shown.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/host.h"
#include "host/sdl/sdl_message_box.h"

namespace {

// "イメージのロードエラー" in Shift-JIS.
const char kLoadError[] =
    "\x83\x43\x83\x81\x81\x5B\x83\x57\x82\xCC\x83\x8D\x81\x5B\x83\x68\x83\x47\x83\x89\x81\x5B";
// "DirectMusicPerformanceオブジェクトの作成エラー": the longest the game shows.
const char kLongError[] = "DirectMusicPerformance\x83\x49\x83\x75\x83\x57\x83\x46\x83\x4E\x83\x67"
                          "\x82\xCC\x8D\xEC\x90\xAC\x83\x47\x83\x89\x81\x5B";

const uint16_t kWhite = 0xFFFF;
const uint16_t kBlack = 0x0000;

bool contains(const HostRect& outer, const HostRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The picture's rectangle `at` holds exactly `text` as the host's text call
// draws it in black on white.
void expectTextAt(HostPicture* box, const HostRect& at, const char* text)
{
    int width = at.right - at.left, height = at.bottom - at.top;
    HostPicture* alone = hostCreatePicture(width, height);
    ASSERT_NE(alone, nullptr);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) hostSetPixel(alone, x, y, kWhite);
    ASSERT_TRUE(hostDrawText(alone, 0, 0, text, static_cast<int>(std::strlen(text)),
                             HostTextStyle{0x000000, false, 0}));
    int ink = 0, differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint16_t expected = hostGetPixel(alone, x, y);
            ink += expected == kBlack ? 1 : 0;
            differing += hostGetPixel(box, at.left + x, at.top + y) != expected ? 1 : 0;
        }
    }
    hostReleasePicture(alone);
    EXPECT_GT(ink, 0);
    EXPECT_EQ(differing, 0);
}

// The text, then a framed OK button under it, all inside the box and apart;
// a long text widens the box instead of leaving it.
TEST(SdlMessageBox, DrawsTheTextAsTheHostDoesAboveAFramedOkButton)
{
    for (const char* text : {kLoadError, kLongError, "A"}) {
        SCOPED_TRACE(hostTextToUtf8(text));
        SdlMessageBoxLayout layout;
        ASSERT_TRUE(sdlLayOutMessageBox(text, &layout));
        HostRect whole = {0, 0, layout.width, layout.height};
        EXPECT_TRUE(contains(whole, layout.text));
        EXPECT_TRUE(contains(whole, layout.button));
        EXPECT_TRUE(contains(layout.button, layout.label));
        EXPECT_LE(layout.text.bottom, layout.button.top);
        EXPECT_GE(layout.text.left, 16);
        EXPECT_GE(layout.width - layout.text.right, 16);

        HostPicture* box = sdlDrawMessageBox(text, layout);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(hostPictureWidth(box), layout.width);
        EXPECT_EQ(hostPictureHeight(box), layout.height);
        expectTextAt(box, layout.text, text);
        const HostRect& button = layout.button;
        for (int x = button.left; x < button.right; ++x) {
            EXPECT_EQ(hostGetPixel(box, x, button.top), kBlack) << x;
            EXPECT_EQ(hostGetPixel(box, x, button.bottom - 1), kBlack) << x;
        }
        for (int y = button.top; y < button.bottom; ++y) {
            EXPECT_EQ(hostGetPixel(box, button.left, y), kBlack) << y;
            EXPECT_EQ(hostGetPixel(box, button.right - 1, y), kBlack) << y;
        }
        int labelInk = 0;
        for (int y = layout.label.top; y < layout.label.bottom; ++y)
            for (int x = layout.label.left; x < layout.label.right; ++x)
                labelInk += hostGetPixel(box, x, y) == kBlack ? 1 : 0;
        EXPECT_GT(labelInk, 0);
        EXPECT_EQ(hostGetPixel(box, 0, 0), kWhite);
        EXPECT_EQ(hostGetPixel(box, layout.width - 1, layout.height - 1), kWhite);
        hostReleasePicture(box);
    }
}

// A text with nothing the font can draw cannot make a box worth showing.
TEST(SdlMessageBox, NoLayoutForATextThatDrawsNothing)
{
    SdlMessageBoxLayout layout;
    EXPECT_FALSE(sdlLayOutMessageBox("\x85\x40", &layout));
    EXPECT_FALSE(sdlLayOutMessageBox("", &layout));
    EXPECT_FALSE(sdlLayOutMessageBox(nullptr, &layout));
}

SDL_Event keyDown(SDL_Scancode scancode, Uint8 repeat = 0)
{
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

SDL_Event click(Uint32 type, Uint32 window, Uint8 button, int x, int y)
{
    SDL_Event event;
    SDL_zero(event);
    event.type = type;
    event.button.windowID = window;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event windowEvent(Uint32 window, Uint8 what)
{
    SDL_Event event;
    SDL_zero(event);
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window;
    event.window.event = what;
    return event;
}

TEST(SdlMessageBox, ClosesOnEnterSpaceEscAClickOnOkOrTheWindowsClose)
{
    const Uint32 box = 7, other = 8;
    const HostRect button = {100, 60, 188, 88};
    SDL_Event quit;
    SDL_zero(quit);
    quit.type = SDL_QUIT;
    SDL_Event keyUp = keyDown(SDL_SCANCODE_RETURN);
    keyUp.type = SDL_KEYUP;
    struct Case {
        const char* name;
        SDL_Event event;
        bool closes;
    };
    const Case cases[] = {
        {"Enter", keyDown(SDL_SCANCODE_RETURN), true},
        {"keypad Enter", keyDown(SDL_SCANCODE_KP_ENTER), true},
        {"Space", keyDown(SDL_SCANCODE_SPACE), true},
        {"Esc", keyDown(SDL_SCANCODE_ESCAPE), true},
        // an Enter still held from the game repeats; it must not close the box unread
        {"Enter's repeat", keyDown(SDL_SCANCODE_RETURN, 1), false},
        {"Enter let go", keyUp, false},
        {"another key", keyDown(SDL_SCANCODE_A), false},
        {"click on OK", click(SDL_MOUSEBUTTONUP, box, SDL_BUTTON_LEFT, 100, 60), true},
        {"click on OK's last pixel", click(SDL_MOUSEBUTTONUP, box, SDL_BUTTON_LEFT, 187, 87), true},
        {"click just past OK", click(SDL_MOUSEBUTTONUP, box, SDL_BUTTON_LEFT, 188, 70), false},
        {"click above OK", click(SDL_MOUSEBUTTONUP, box, SDL_BUTTON_LEFT, 120, 59), false},
        {"right click on OK", click(SDL_MOUSEBUTTONUP, box, SDL_BUTTON_RIGHT, 120, 70), false},
        {"press on OK", click(SDL_MOUSEBUTTONDOWN, box, SDL_BUTTON_LEFT, 120, 70), false},
        {"click in another window", click(SDL_MOUSEBUTTONUP, other, SDL_BUTTON_LEFT, 120, 70), false},
        {"the box's close", windowEvent(box, SDL_WINDOWEVENT_CLOSE), true},
        {"another window's close", windowEvent(other, SDL_WINDOWEVENT_CLOSE), false},
        {"the box exposed", windowEvent(box, SDL_WINDOWEVENT_EXPOSED), false},
        {"quit", quit, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdlMessageBoxClosesOn(c.event, box, button), c.closes) << c.name;
}

// On a driver that shows no window the box cannot wait for anyone: the text
// goes to standard error and the call returns. While the host runs, SDL is
// left as it was; after a shut-down the box takes the video the shut-down
// kept, and nothing of SDL is left up.
TEST(SdlMessageBox, WithoutAVisibleDriverOnlyStandardErrorAndSdlLeftTidy)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "host started" : "host shut down");
        ASSERT_TRUE(hostStartup());
        if (!started) hostShutdown();
        Uint32 before = SDL_WasInit(SDL_INIT_EVERYTHING);
        testing::internal::CaptureStderr();
        hostMessageBox(kLoadError, "\x83\x76\x83\x8D");
        std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(printed, "\xE3\x83\x97\xE3\x83\xAD: " + hostTextToUtf8(kLoadError) + "\n");
        EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), started ? before : 0u);
        hostShutdown();
    }
}

}  // namespace
