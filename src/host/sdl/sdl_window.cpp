// The game's one window: a desktop full-screen SDL window drawn through a
// renderer at a logical 640x480, and its messages.
#include <SDL.h>

#include <cstring>
#include <string>

#include "host/host.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_wait.h"

SdlWindowState gSdlWindow;

namespace {

const int kScreenWidth = 640;
const int kScreenHeight = 480;

bool gClassRegistered = false;
std::string gClassName;
HostWindowProc gClassProc = nullptr;

HostWindowProc gWindowProc = nullptr;
bool gDestroying = false;  // the procedure may destroy again from its destroy message

// Quits posted by the game, handed out before any SDL event.
const int kQuitQueueSize = 16;
int gQuitCodes[kQuitQueueSize];
int gQuitFirst = 0;
int gQuitCount = 0;

void destroyObjects(SDL_Window* window, SDL_Renderer* renderer, SDL_Texture* texture)
{
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
}

// Drops the window's SDL objects without telling the game.
void destroyWindowObjects()
{
    hostReleasePicture(gSdlWindow.scaled);
    destroyObjects(gSdlWindow.window, gSdlWindow.renderer, gSdlWindow.texture);
    gSdlWindow = SdlWindowState();
    gWindowProc = nullptr;
}

// True when the renderer draws through an OpenGL that the processor runs
// (as under a virtual X server, or with no GPU driver).
bool drawsOnSoftwareGl(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    GetString getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned int kGlRenderer = 0x1F01;
    const char* name = getString != nullptr ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (name == nullptr) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (std::strstr(name, soft) != nullptr) return true;
    return false;
}

// SDL's choice of renderer, unless that is an OpenGL run by the processor:
// SDL's own software renderer then does the same work for a fraction of
// the time. A renderer the player asked for by SDL's hint is kept.
SDL_Renderer* createRenderer(SDL_Window* window)
{
    // No vsync: the frame clock alone paces the game.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) return renderer;
    if (!drawsOnSoftwareGl(renderer)) return renderer;
    SDL_DestroyRenderer(renderer);
    // Its window surface too, which SDL would otherwise show through that OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer != nullptr ? renderer : SDL_CreateRenderer(window, -1, 0);
}

bool isSoftwareRenderer(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

// Posted quits stay: the game shuts the host down from its destroy message
// and still needs the quit it posts afterwards (or before) to end its loop.
void sdlShutdownWindow()
{
    destroyWindowObjects();
    gClassRegistered = false;
    gClassName.clear();
    gClassProc = nullptr;
}

bool hostRegisterWindowClass(const char* className, HostWindowProc proc)
{
    if (className == nullptr || proc == nullptr) return false;
    gClassName = className;
    gClassProc = proc;
    gClassRegistered = true;
    return true;
}

bool hostCreateWindow(const char* className, const char* title)
{
    if (!gClassRegistered || className == nullptr || gClassName != className) return false;
    if (gSdlWindow.window != nullptr) return false;  // the game has one window

    std::string utf8Title = hostTextToUtf8(title);
    // Made as large as the display from the start: without a window manager
    // nobody grows it to full screen, while SDL would draw for the whole display.
    SDL_Rect bounds = {0, 0, kScreenWidth, kScreenHeight};
    if (SDL_GetDisplayBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0)
        bounds = SDL_Rect{0, 0, kScreenWidth, kScreenHeight};
    SDL_Window* window = SDL_CreateWindow(utf8Title.c_str(), bounds.x, bounds.y, bounds.w,
                                          bounds.h, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (window == nullptr) return false;
    SDL_Renderer* renderer = createRenderer(window);
    if (renderer == nullptr) {
        destroyObjects(window, nullptr, nullptr);
        return false;
    }
    // Sharp pixels when the screen is scaled up, black bars where it does not
    // fit. SDL's software renderer gets its texture, of the scaled size, at
    // the first flip.
    const bool scalesItself = isSoftwareRenderer(renderer);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Texture* texture = nullptr;
    if (!scalesItself) {
        if (SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight) == 0)
            texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                        kScreenWidth, kScreenHeight);
        if (texture == nullptr) {
            destroyObjects(window, renderer, nullptr);
            return false;
        }
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    gSdlWindow.window = window;
    gSdlWindow.renderer = renderer;
    gSdlWindow.texture = texture;
    gSdlWindow.scalesItself = scalesItself;
    gSdlWindow.focused = true;
    gWindowProc = gClassProc;
    return true;
}

bool hostWindowExists()
{
    return gSdlWindow.window != nullptr;
}

void hostDestroyWindow()
{
    if (gSdlWindow.window == nullptr || gDestroying) return;
    gDestroying = true;
    if (gWindowProc != nullptr) gWindowProc(HostMessage{HOST_MSG_DESTROY, 0});
    destroyWindowObjects();
    gDestroying = false;
}

bool hostPeekMessage(HostMessage* message)
{
    if (message == nullptr) return false;
    if (gQuitCount > 0) {
        *message = HostMessage{HOST_MSG_QUIT, gQuitCodes[gQuitFirst]};
        gQuitFirst = (gQuitFirst + 1) % kQuitQueueSize;
        --gQuitCount;
        return true;
    }
    if (!sdlHostStarted()) return false;
    SDL_Event event;
    if (!sdlNextEvent(&event)) return false;

    *message = HostMessage{HOST_MSG_OTHER, 0};
    if (event.type == SDL_QUIT) {
        message->kind = HOST_MSG_CLOSE;
    } else if (event.type == SDL_KEYDOWN) {
        sdlKeyPressed(event.key.keysym.scancode);
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            message->kind = HOST_MSG_CLOSE;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (gSdlWindow.window != nullptr) gSdlWindow.focused = false;
            sdlKeyboardFocusLost();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (gSdlWindow.window != nullptr) gSdlWindow.focused = true;
            break;
        default:
            break;
        }
    }
    return true;
}

void hostDispatchMessage(const HostMessage& message)
{
    if (message.kind == HOST_MSG_QUIT || message.kind == HOST_MSG_NONE) return;
    // Messages of a window that is gone go nowhere.
    if (gSdlWindow.window != nullptr && gWindowProc != nullptr) gWindowProc(message);
}

void hostDefaultWindowProc(const HostMessage& message)
{
    if (message.kind == HOST_MSG_CLOSE) hostDestroyWindow();
}

void hostPostQuit(int code)
{
    if (gQuitCount == kQuitQueueSize) return;
    gQuitCodes[(gQuitFirst + gQuitCount) % kQuitQueueSize] = code;
    ++gQuitCount;
}
