// The message box. Its text goes to standard error first, in UTF-8, so it
// reaches the player even when no window can show it; then our own window
// shows it, and when that cannot open, the system's box.
#include "host/sdl/sdl_message_box.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/host.h"
#include "host/sdl/sdl_host.h"

namespace {

const int kMargin = 24;        // around the text
const int kBottomMargin = 16;  // below the button
const int kButtonGap = 20;     // between the text and the button
const int kButtonWidth = 88;
const int kButtonHeight = 28;
// A short text still gets a box this wide, so the 88-pixel button always fits inside with room on
// both sides.
const int kMinWidth = 240;

// Colours are 0xRRGGBB here; fillRect splits them into bytes and packs them for the picture.
const uint32_t kGround = 0xFFFFFF;
const uint32_t kInk = 0x000000;
const uint32_t kButtonFace = 0xE0E0E0;
const char kOkLabel[] = "OK";

// How long the box sleeps between redraws when nothing happens.
const int kRedrawMs = 200;

// Fills a half-open rectangle: the right column and bottom row stay untouched, so {0, 0, width,
// height} covers a whole picture exactly and an empty rectangle draws nothing. Nothing is clipped
// here, so callers pass rectangles within the picture.
void fillRect(HostPicture* picture, const HostRect& rect, uint32_t rgb)
{
    // The shift binds tighter than the mask: 0xE0E0E0 gives 224 for each channel.
    uint16_t value = hostPackRgb(static_cast<int>(rgb >> 16 & 0xFF),
                                 static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF));
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) hostSetPixel(picture, x, y, value);
}

// Half-open like fillRect, so the area that takes clicks is exactly the pixels painted as the
// button, border included.
bool inside(const HostRect& rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// Drivers that show nothing to anyone: a box there would wait for ever.
bool driverShowsWindows()
{
    // SDL gives null here when no video driver is initialised.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 &&
           std::strcmp(driver, "offscreen") != 0;
}

// Uploads the whole picture and shows it. runBoxWindow calls it for the first frame, whose result
// decides whether the box counts as shown, and again for every redraw, where a failure is ignored.
bool present(SDL_Renderer* renderer, SDL_Texture* texture, HostPicture* picture)
{
    HostLock lock;
    if (hostLockPicture(picture, &lock) != HOST_LOCK_OK) return false;
    bool updated = SDL_UpdateTexture(texture, nullptr, lock.pixels, lock.pitch) == 0;
    // Unlocked before the upload's result is looked at, so a failed upload doesn't leave the
    // picture locked.
    hostUnlockPicture(picture);
    if (!updated) return false;
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    return true;
}

// Shows the box until it is closed; false when it could not be shown.
bool runBoxWindow(const char* text, const char* utf8Caption)
{
    SdlMessageBoxLayout layout;
    if (!sdlLayOutMessageBox(text, &layout)) return false;
    HostPicture* picture = sdlDrawMessageBox(text, layout);
    if (picture == nullptr) return false;

    // Window, picture and texture all take the layout's size, so the box is drawn unscaled and
    // mouse positions can be compared with the layout's rectangles directly.
    SDL_Window* window = SDL_CreateWindow(utf8Caption, SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, layout.width, layout.height, 0);
    // Each step runs only if the one before it succeeded, so a single test of the texture covers
    // all three.
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* texture =
        renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565,
                                                SDL_TEXTUREACCESS_STREAMING, layout.width,
                                                layout.height)
                            : nullptr;
    bool shown = texture != nullptr && present(renderer, texture, picture);
    if (shown) {
        // Without a window manager nobody else hands the box the keyboard.
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        Uint32 id = SDL_GetWindowID(window);
        for (;;) {
            SDL_Event event;
            // Zero means the wait timed out and no event was filled in, so the loop redraws and
            // must not go on to read the event.
            if (SDL_WaitEventTimeout(&event, kRedrawMs) == 0) {
                present(renderer, texture, picture);
                continue;
            }
            if (sdlMessageBoxClosesOn(event, id, layout.button)) break;
            if (event.type == SDL_WINDOWEVENT && event.window.windowID == id &&
                (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                 event.window.event == SDL_WINDOWEVENT_SHOWN))
                present(renderer, texture, picture);
        }
    }
    // Reached by failed creation as well as a closed box, hence the null checks. The texture goes
    // before the renderer it belongs to, and the renderer before its window.
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    hostReleasePicture(picture);
    return shown;
}

}  // namespace

// Stacks text, button and bottom margin downwards, each centred across the width. The caller's
// layout is written only on success.
bool sdlLayOutMessageBox(const char* text, SdlMessageBoxLayout* layout)
{
    if (text == nullptr || layout == nullptr) return false;
    int textWidth = 0, textHeight = 0;
    if (!hostMeasureText(text, static_cast<int>(std::strlen(text)), &textWidth, &textHeight))
        return false;
    int labelWidth = 0, labelHeight = 0;
    if (!hostMeasureText(kOkLabel, static_cast<int>(sizeof kOkLabel - 1), &labelWidth,
                         &labelHeight))
        return false;

    // A text of 100x16 needs 148 and is widened to 240: the text spans 70 to 170 across and 24 to
    // 40 down, the button 76 to 164 and 60 to 88, and the height is 104. A text 300 wide gives
    // 348, with the text starting at the margin, 24.
    int width = textWidth + 2 * kMargin;
    if (width < kMinWidth) width = kMinWidth;
    SdlMessageBoxLayout laid;
    laid.width = width;
    laid.text.left = (width - textWidth) / 2;
    laid.text.top = kMargin;
    laid.text.right = laid.text.left + textWidth;
    laid.text.bottom = laid.text.top + textHeight;
    laid.button.left = (width - kButtonWidth) / 2;
    laid.button.top = laid.text.bottom + kButtonGap;
    laid.button.right = laid.button.left + kButtonWidth;
    laid.button.bottom = laid.button.top + kButtonHeight;
    laid.label.left = laid.button.left + (kButtonWidth - labelWidth) / 2;
    laid.label.top = laid.button.top + (kButtonHeight - labelHeight) / 2;
    laid.label.right = laid.label.left + labelWidth;
    laid.label.bottom = laid.label.top + labelHeight;
    laid.height = laid.button.bottom + kBottomMargin;
    *layout = laid;
    return true;
}

// The caller owns the returned picture and must release it with hostReleasePicture.
HostPicture* sdlDrawMessageBox(const char* text, const SdlMessageBoxLayout& layout)
{
    if (text == nullptr) return nullptr;
    HostPicture* picture = hostCreatePicture(layout.width, layout.height);
    if (picture == nullptr) return nullptr;
    fillRect(picture, HostRect{0, 0, layout.width, layout.height}, kGround);
    HostTextStyle ink = {kInk, false, 0};
    hostDrawText(picture, layout.text.left, layout.text.top, text,
                 static_cast<int>(std::strlen(text)), ink);
    const HostRect& button = layout.button;
    // The frame is the one-pixel rim left when the face is painted over a full ink rectangle, so
    // this order matters; the label must come after both.
    fillRect(picture, button, kInk);
    fillRect(picture, HostRect{button.left + 1, button.top + 1, button.right - 1, button.bottom - 1},
             kButtonFace);
    hostDrawText(picture, layout.label.left, layout.label.top, kOkLabel,
                 static_cast<int>(sizeof kOkLabel - 1), ink);
    return picture;
}

bool sdlMessageBoxClosesOn(const SDL_Event& event, Uint32 windowId, const HostRect& button)
{
    // Quit and key presses count whichever window they name; mouse and window events must carry
    // this box's id.
    switch (event.type) {
    case SDL_QUIT:
        return true;
    case SDL_KEYDOWN:
        // A key still held from before the box opened sends repeats, which would otherwise close
        // it unread.
        if (event.key.repeat != 0) return false;
        switch (event.key.keysym.scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_ESCAPE:
            return true;
        default:
            return false;
        }
    case SDL_MOUSEBUTTONUP:
        return event.button.windowID == windowId && event.button.button == SDL_BUTTON_LEFT &&
               inside(button, event.button.x, event.button.y);
    case SDL_WINDOWEVENT:
        return event.window.windowID == windowId && event.window.event == SDL_WINDOWEVENT_CLOSE;
    default:
        return false;
    }
}

// Blocks until the box is closed, if one can be shown. With a null text it returns before touching
// any kept video.
void hostMessageBox(const char* text, const char* caption)
{
    if (text == nullptr) return;
    // The UTF-8 copies serve standard error, the window title and the system's box; runBoxWindow
    // gets the original text, which the host's own text calls measure and draw.
    std::string utf8Text = hostTextToUtf8(text);
    std::string utf8Caption = hostTextToUtf8(caption);
    std::fprintf(stderr, "%s: %s\n", utf8Caption.c_str(), utf8Text.c_str());

    // The game shuts the host down before its box: the box takes over the
    // video that the shut-down kept, or brings up video for itself, and quits
    // what it used when done.
    bool shown = false;
    // Stays true when video could not be started, so the system's box is still tried; a driver
    // that shows nothing clears it and both boxes are skipped.
    bool trySystemBox = true;
    bool kept = sdlTakeKeptVideo();
    // Kept video is already initialised, so starting it again would only add a reference.
    bool opened = !kept && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (kept || opened) {
        trySystemBox = driverShowsWindows();
        if (trySystemBox) shown = runBoxWindow(text, utf8Caption.c_str());
    }
    // The system's box may lack Japanese glyphs, but it still waits for the player.
    if (!shown && trySystemBox)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, utf8Caption.c_str(), utf8Text.c_str(),
                                 nullptr);
    // Kept video is the last of SDL left after a shut-down, so all of SDL goes. Otherwise only the
    // reference taken above is given back, and a host still running keeps its video.
    if (kept)
        SDL_Quit();
    else if (opened)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
