// The wait between frames: asleep in SDL's event wait until an event comes
// or the frame is nearly due, then the last millisecond in short naps on
// the clock, so the frame starts on time and the machine is not kept busy.
#include <SDL.h>
#include <time.h>

#include <cstdint>

#include "host/host.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_wait.h"

namespace {

// SDL's wait may overrun by about this much: it wakes this early, and the
// rest goes in naps a tenth as long (spinning on the clock would keep a
// core busy for every one of those milliseconds).
const int32_t kLastMs = 1;
const long kNapNanoseconds = 100000;

// The event that ended a wait. SDL's wait takes it off the queue (asked to
// leave it there, it may drop one), so it is kept here for the next peek.
SDL_Event gHeldEvent;
bool gHoldingEvent = false;

}  // namespace

bool sdlNextEvent(SDL_Event* event)
{
    if (gHoldingEvent) {
        *event = gHeldEvent;
        gHoldingEvent = false;
        return true;
    }
    return SDL_PollEvent(event) != 0;
}

void sdlDropHeldEvent()
{
    gHoldingEvent = false;
}

void hostWaitUntil(uint32_t until)
{
    if (!sdlHostStarted() || gHoldingEvent) return;
    for (;;) {
        const int32_t left = int32_t(until - SDL_GetTicks());
        if (left <= 0) return;
        if (left <= kLastMs) {
            const timespec nap = {0, kNapNanoseconds};
            nanosleep(&nap, nullptr);
            continue;
        }
        if (SDL_WaitEventTimeout(&gHeldEvent, left - kLastMs) != 0) {
            gHoldingEvent = true;
            return;
        }
    }
}
