// Loads between frames: every fight's reload, and the start-up to the first
// frame shown.
#include "assets/asset_sets.h"
#include "bench.h"
#include "frontend/title.h"
#include "host/scripted/scripted.h"
#include "platform/shell.h"

void benchFightReload(benchmark::State& state, int setAndStage)
{
    if (!benchEnterFight(0, 1)) {
        state.SkipWithError("the fight did not load");
        return;
    }
    const int assetSet = setAndStage / 10;
    const int stage = setAndStage % 10;
    for (auto _ : state) {
        gAssetSet = assetSet;
        gStage = stage;
        gReloadAssets = 1;
        if (!serveReloadRequest()) {
            state.SkipWithError("a picture did not load");
            break;
        }
    }
}

void benchStartup(benchmark::State& state, int /*arg*/)
{
    for (auto _ : state) {
        state.PauseTiming();
        // The running game ends as closing its window ends it.
        hostDestroyWindow();
        while (runLoopPass()) {
        }
        // Program-start values of what decides the first load.
        gGameMode = MODE_TITLE;
        gAssetSet = 0;
        gStage = 0;
        gTitleState = TITLE_LOGO;
        gTitleImageSet = 0;
        scriptedReset();
        state.ResumeTiming();
        if (!startGame()) {
            state.SkipWithError("the start-up failed");
            break;
        }
        gNextFrameDue = hostClock();
        while (scriptedFlipCount() == 0 && runLoopPass()) {
        }
    }
}
