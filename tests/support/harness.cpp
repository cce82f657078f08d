/*
 * Steps the game for the tests by calling its own functions and setting its globals. Booting
 * enters the content folder before the game starts, resets the scripted host, then serves the
 * first load; frames and fights build on that state. A frame that leaves gReloadAssets set has its
 * load served before the next frame runs, and a failed load comes back as false.
 */
#include "support/harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "assets/asset_sets.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "host/keys.h"
#include "host/scripted/scripted.h"
#include "opponent/opponent.h"
#include "platform/shell.h"

const std::string& harnessContentDir()
{
    // Worked out on the first call and kept, so a later change of the environment variable has no
    // effect.
    static const std::string dir = [] {
        const char* fromEnv = std::getenv("HALVORICK_TEST_CONTENT");
        return std::string(fromEnv != nullptr ? fromEnv : HALVORICK_TEST_CONTENT_DIR);
    }();
    return dir;
}

void harnessUseContent()
{
    const std::string& dir = harnessContentDir();
    if (!std::filesystem::exists(dir + "/.complete")) {
        std::string command = std::string(HALVORICK_CONTENT_TOOL) + " '" + dir + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << "could not make the content set";
    }
    ASSERT_EQ(chdir(dir.c_str()), 0);
}

bool harnessBoot()
{
    harnessUseContent();
    scriptedReset();
    if (!startGame()) return false;
    gNextFrameDue = hostClock();
    return serveReloadRequest();
}

bool harnessFrame()
{
    runFrame();
    if (gReloadAssets) return serveReloadRequest();
    return true;
}

bool harnessFrames(int count)
{
    for (int i = 0; i < count; ++i)
        if (!harnessFrame()) return false;
    return true;
}

void harnessHoldKeys(std::initializer_list<const char*> names)
{
    scriptedReleaseAllKeys();
    for (const char* name : names) {
        int code = hostKeyCodeFromName(name);
        EXPECT_GE(code, 0) << "unknown key " << name;
        // An unknown name fails the test, but the other keys are still pressed.
        if (code >= 0) scriptedSetKey(code, true);
    }
}

void harnessReleaseKeys()
{
    scriptedReleaseAllKeys();
}

bool harnessEnterFight(int cpuCharacter, int stage, int phase, bool opponentOn)
{
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = phase;
    gCpuAiOn = opponentOn ? 1 : 0;
    // CPU character 0 uses asset set 1, character 1 set 2. These values follow the reset so that
    // it cannot overwrite them.
    gAssetSet = cpuCharacter + 1;
    Cpu.cy_Nu = cpuCharacter;
    gStage = stage;
    gReloadAssets = 1;
    return serveReloadRequest();
}
