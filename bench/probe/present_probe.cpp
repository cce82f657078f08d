// A stand-in for SDL_RenderPresent, loaded into the real game with
// LD_PRELOAD by bench/window.sh: it notes the monotonic time of every
// present (one per frame) and passes the call on. At the end of the process
// it writes the times, one per line in nanoseconds, to the file named by
// HALVORICK_PRESENT_TIMES. The game itself knows nothing of it.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Half an hour of frames at 17 ms.
const int kMaxPresents = 110000;
int64_t gPresentTimes[kMaxPresents];
int gPresentCount = 0;

using PresentFunction = void (*)(SDL_Renderer*);

int64_t nowNanoseconds()
{
    timespec at;
    clock_gettime(CLOCK_MONOTONIC, &at);
    return (int64_t)at.tv_sec * 1000000000 + at.tv_nsec;
}

__attribute__((destructor)) void writePresentTimes()
{
    const char* path = std::getenv("HALVORICK_PRESENT_TIMES");
    if (path == nullptr) return;
    FILE* file = std::fopen(path, "w");
    if (file == nullptr) return;
    for (int i = 0; i < gPresentCount; ++i) std::fprintf(file, "%lld\n", (long long)gPresentTimes[i]);
    std::fclose(file);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer)
{
    static PresentFunction present = reinterpret_cast<PresentFunction>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (gPresentCount < kMaxPresents) gPresentTimes[gPresentCount++] = nowNanoseconds();
    if (present != nullptr) present(renderer);
}
