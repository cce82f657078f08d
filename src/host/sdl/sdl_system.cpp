// Start-up and shut-down of SDL, the clock, the cursor and the message box.
#include <SDL.h>
#include <iconv.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/host.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_wait.h"

namespace {

bool gStarted = false;

bool isCp932LeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

std::string sdlDecodeCp932(const char* text)
{
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string result;
    if (text == nullptr) return result;
    iconv_t decoder = iconv_open("UTF-8", "CP932");
    size_t length = std::strlen(text);
    size_t at = 0;
    while (at < length) {
        unsigned char first = static_cast<unsigned char>(text[at]);
        size_t cell = isCp932LeadByte(first) && at + 1 < length ? 2 : 1;
        // One character at a time, so a bad one costs only itself.
        char in[2];
        std::memcpy(in, text + at, cell);
        char out[8];
        char* inPtr = in;
        size_t inLeft = cell;
        char* outPtr = out;
        size_t outLeft = sizeof out;
        bool decoded = false;
        if (decoder != reinterpret_cast<iconv_t>(-1)) {
            iconv(decoder, nullptr, nullptr, nullptr, nullptr);
            decoded = iconv(decoder, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                      inLeft == 0;
        } else if (first < 0x80) {
            // Without iconv, plain ASCII still reads.
            out[0] = static_cast<char>(first);
            outLeft = sizeof out - 1;
            decoded = true;
        }
        if (decoded)
            result.append(out, sizeof out - outLeft);
        else
            result.append(kReplacement);
        at += cell;
    }
    if (decoder != reinterpret_cast<iconv_t>(-1)) iconv_close(decoder);
    return result;
}

bool hostStartup()
{
    if (gStarted) return true;
    // Events are all the host cannot do without: a machine without a display
    // fails later at the window, one without joysticks just reads none.
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        std::fprintf(stderr, "SDL joystick: %s\n", SDL_GetError());
    gStarted = true;
    return true;
}

void hostShutdown()
{
    if (!gStarted) return;
    sdlShutdownMusic();
    sdlCloseJoystick();
    sdlShutdownWindow();
    sdlDropHeldEvent();
    SDL_Quit();
    gStarted = false;
}

uint32_t hostClock()
{
    return SDL_GetTicks();
}

void hostShowCursor(bool show)
{
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void hostMessageBox(const char* text, const char* caption)
{
    std::string utf8Text = sdlDecodeCp932(text);
    std::string utf8Caption = sdlDecodeCp932(caption);
    // Kept above our full-screen window when there is one.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, utf8Caption.c_str(), utf8Text.c_str(),
                                 gSdlWindow.window) != 0)
        std::fprintf(stderr, "%s: %s\n", utf8Caption.c_str(), utf8Text.c_str());
}
