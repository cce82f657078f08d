// The wait between frames: asleep in SDL's event wait until an event comes
// or the frame is nearly due, then the last millisecond spun out on the
// clock, so the frame starts on time and the machine is not kept busy.
#include <SDL.h>

#include <cstdint>

#include "host/host.h"
#include "host/sdl/sdl_host.h"

namespace {

// A sleep may overrun by about this much: the wait wakes this early and spins the rest.
const int32_t kSpinMs = 1;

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
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0 || gHoldingEvent) return;
    for (;;) {
        const int32_t left = int32_t(until - SDL_GetTicks());
        if (left <= 0) return;
        if (left <= kSpinMs) continue;
        if (SDL_WaitEventTimeout(&gHeldEvent, left - kSpinMs) != 0) {
            gHoldingEvent = true;
            return;
        }
    }
}
