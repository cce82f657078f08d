// halvorick-headless: the real game on the scripted host, without a display.
//
//   halvorick-headless [--content DIR] [--frames N] [--script FILE]
//                      [--random SEED | --play SEED [--passive]]
//                      [--fight CPU:STAGE | --start POINT]
//                      [--trace FILE] [--shots DIR] [--shot N]... [--shot-every K]
//
// It starts the game exactly as the executable does (start-up, the frame
// loop, the end) inside DIR (default: the working directory) and closes the
// window after N frames (default 600). --fight skips the logo and the menus:
// the first frame is a practice fight against CPU character 0-2 on stage 1-5,
// entered as the menu's practice item enters one, with the opponent off
// (practice key 1 switches it on). --start begins at another point, entered
// as the game's own transitions enter it:
//     story         the menu's story row: the tutorial
//     story:STEP    the scene of story step 5, 6, 7, 8, 9, 10 or 11, as the
//                   scene or the round end before it enters it
//     second        the second story, as its introduction starts it
//     second:STEP   its closing scene after a win (2) or a loss (3)
//
// Input script: one line per frame or frame range, then what is held.
//     # comment
//     0-59    Right J              keys by name (see src/host/keys.cpp)
//     60      Enter
//     90-99   joy x=0 y=32767 buttons=0x1
// Frames count from 0. Keys listed for frame N are the keyboard state that
// the game reads after frame N's flip: hot keys act in frame N itself, pad
// and menu keys in frame N+1. A joystick entry for frame N is what the pad
// reads during frame N (axes 0..65535, 32767 at rest; bit k of the button
// word is button k+1). Frames the script does not name hold nothing, and the
// joystick is unplugged unless a line names it.
//
// --random SEED holds random keys and joystick states in every frame instead
// of a script: a soak of the whole game. It never presses Esc, and presses
// Enter (the reset) whenever the menu has asked to quit.
//
// --play SEED plays with intent instead: the keyboard pad chosen with Z, one
// input held for a stretch of frames, chosen for the screen it is on (menu
// keys on the menus, confirms in the scenes, walks, attacks and jumps in the
// fights, now and then a practice key), and Enter only to cancel the menu's
// quit. With --passive it holds nothing in fights and so loses them.
//
// At its end the runner prints, on standard output, the frames it spent in
// each mode of the game, one line "mode NAME FRAMES" per mode (the logo, the
// title, the menu and each page, the quit, each story step and fight, the
// second story's meeting, fight and both closings, and practice against
// each CPU character on each stage), then the frames spent elsewhere.
//
// Trace: one line per frame, written after the frame's flip, as
//     frame=N key=value key=value ...
// with the flow globals (mode title phase scene step set stage reload), both
// fighter records (P.* and C.*: x y move air lr lock airb), gMv1 gMv2, the
// row indices and counts (F_num1 F_count1 F_num2 F_count2), the jump steps,
// the camera (scrollX scrollY ground) and the cycle counters (c10 c17 c1000
// c60 t0..t9). Doubles are printed with %.4f.
//
// Shots: the frame shown by the flip of the chosen frames, saved as
// DIR/frame-NNNNN.bmp; DIR is made when it is missing.
//
// Relative paths (--script, --trace, --shots) are taken from the folder the
// runner was started in, not from the content folder it then works in.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "battle/scroll.h"
#include "frontend/story.h"
#include "frontend/title.h"
#include "headless/modes.h"
#include "headless/players.h"
#include "headless/script.h"
#include "headless/start_points.h"
#include "host/scripted/scripted.h"
#include "platform/cycle_counters.h"
#include "platform/shell.h"

namespace {

enum PlayerKind : int {
    PLAYER_SCRIPT = 0,
    PLAYER_RANDOM,
    PLAYER_INTENT,
};

struct Run {
    int frames = 600;
    InputScript script;
    int player = PLAYER_SCRIPT;
    std::mt19937 rng;
    IntentPlayer intent;
    StartPoint start;
    SoakTally tally{};
    FILE* trace = nullptr;
    std::string shotsDir;
    std::set<int> shots;
    int shotEvery = 0;
    bool closed = false;
};

Run gRun;

bool loadScript(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "halvorick-headless: cannot read the script %s\n", path);
        return false;
    }
    std::string text;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    std::fclose(file);
    std::string error;
    if (!parseScript(text, &gRun.script, &error)) {
        std::fprintf(stderr, "%s:%s\n", path, error.c_str());
        return false;
    }
    return true;
}

void setKeysFor(int frame)
{
    scriptedReleaseAllKeys();
    switch (gRun.player) {
    case PLAYER_RANDOM:
        holdRandomKeys(gRun.rng);
        return;
    case PLAYER_INTENT:
        holdIntentKeys(gRun.intent);
        return;
    default:
        break;
    }
    FrameInput input;
    scriptInputAt(gRun.script, frame, &input);
    for (int code : input.keys) scriptedSetKey(code, true);
}

void setJoystickFor(int frame)
{
    switch (gRun.player) {
    case PLAYER_RANDOM:
        scriptedSetJoystick(randomJoystick(gRun.rng));
        return;
    case PLAYER_INTENT:
        scriptedSetJoystick(intentJoystick());
        return;
    default:
        break;
    }
    FrameInput input;
    scriptInputAt(gRun.script, frame, &input);
    if (input.joystick)
        scriptedSetJoystick(input.joy);
    else
        scriptedUnplugJoystick();
}

void writeTrace(int frame)
{
    FILE* out = gRun.trace;
    if (out == nullptr) return;
    std::fprintf(out,
                 "frame=%d mode=%d title=%d phase=%d scene=%d step=%d set=%d stage=%d reload=%d "
                 "cpuChar=%d ",
                 frame, gGameMode, gTitleState, gInGamePhase, gSceneKind, gStoryStep, gAssetSet,
                 gStage, gReloadAssets, gCpuCharacter);
    const Fighter* fighters[2] = {&Pyer, &Cpu};
    const char* names[2] = {"P", "C"};
    for (int i = 0; i < 2; ++i) {
        const Fighter& f = *fighters[i];
        std::fprintf(out, "%s.x=%.4f %s.y=%.4f %s.move=%d %s.air=%d %s.lr=%d %s.lock=%d %s.airb=%d ",
                     names[i], f.cy_X, names[i], f.cy_Y, names[i], f.move, names[i], f.airState,
                     names[i], f.lr_Nu, names[i], f.moveLocked, names[i], f.airborne);
    }
    std::fprintf(out,
                 "C.nu=%d gMv1=%d gMv2=%d F_num1=%d F_count1=%d F_num2=%d F_count2=%d "
                 "jump1=%d/%d jump2=%d/%d scrollX=%d scrollY=%d ground=%d "
                 "c10=%d c17=%d c1000=%d c60=%d",
                 Cpu.cy_Nu, gMv1, gMv2, F_num1, F_count1, F_num2, F_count2, gPlayerJumpStep,
                 gPlayerJumpCount, gCpuJumpStep, gCpuJumpCount, gScrollX, gScrollY, Grand_Line,
                 gCycle10, gCycle17, gCycle1000, gCycle60);
    for (int i = 0; i < CYCLE_TABLE_COUNT; ++i) std::fprintf(out, " t%d=%d", i, gCycleTable[i]);
    std::fputc('\n', out);
}

void saveShot(int frame)
{
    bool wanted = gRun.shots.count(frame) != 0 || (gRun.shotEvery > 0 && frame % gRun.shotEvery == 0);
    if (!wanted || gRun.shotsDir.empty()) return;
    char path[4096];
    std::snprintf(path, sizeof path, "%s/frame-%05d.bmp", gRun.shotsDir.c_str(), frame);
    if (!hostSaveBitmap(scriptedShownPicture(), path))
        std::fprintf(stderr, "halvorick-headless: cannot write %s\n", path);
}

// After every flip: the frame just shown is frame flipCount - 1.
void afterFlip(int flipCount, void*)
{
    int frame = flipCount - 1;
    countSoakFrame(gRun.tally, currentSoakMode());
    writeTrace(frame);
    saveShot(frame);
    setKeysFor(frame);
    setJoystickFor(frame + 1);
    if (flipCount >= gRun.frames && !gRun.closed) {
        gRun.closed = true;
        scriptedPostMessage(HOST_MSG_CLOSE);
    }
}

void usage()
{
    std::fprintf(stderr,
                 "usage: halvorick-headless [--content DIR] [--frames N] [--script FILE]\n"
                 "         [--random SEED | --play SEED [--passive]] [--fight CPU:STAGE | --start POINT]\n"
                 "         [--trace FILE] [--shots DIR] [--shot N]... [--shot-every K]\n"
                 "POINT: story, story:STEP (5-11), second, second:STEP (2 or 3)\n");
}

}  // namespace

int main(int argc, char** argv)
{
    const char* content = nullptr;
    const char* tracePath = nullptr;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&](long* number) -> const char* {
            if (i + 1 >= argc) return nullptr;
            const char* value = argv[++i];
            if (number != nullptr && !parseScriptNumber(value, number)) return nullptr;
            return value;
        };
        long number = 0;
        if (arg == "--content" && (content = next(nullptr)) != nullptr) continue;
        if (arg == "--trace" && (tracePath = next(nullptr)) != nullptr) continue;
        if (arg == "--frames" && next(&number) != nullptr && number > 0) {
            gRun.frames = int(number);
            continue;
        }
        if (arg == "--script") {
            const char* path = next(nullptr);
            if (path != nullptr && loadScript(path)) continue;
            return 2;
        }
        if (arg == "--random" && next(&number) != nullptr) {
            gRun.player = PLAYER_RANDOM;
            gRun.rng.seed(uint32_t(number));
            continue;
        }
        if (arg == "--play" && next(&number) != nullptr) {
            gRun.player = PLAYER_INTENT;
            gRun.intent.rng.seed(uint32_t(number));
            continue;
        }
        if (arg == "--passive") {
            gRun.intent.passive = true;
            continue;
        }
        if (arg == "--start") {
            const char* point = next(nullptr);
            if (point != nullptr && parseStartPoint(point, &gRun.start)) continue;
        }
        if (arg == "--shots") {
            const char* dir = next(nullptr);
            if (dir != nullptr) {
                gRun.shotsDir = dir;
                continue;
            }
        }
        if (arg == "--shot" && next(&number) != nullptr && number >= 0) {
            gRun.shots.insert(int(number));
            continue;
        }
        if (arg == "--fight") {
            const char* point = next(nullptr);
            if (point != nullptr && parsePracticePoint(point, &gRun.start)) continue;
        }
        if (arg == "--shot-every" && next(&number) != nullptr && number > 0) {
            gRun.shotEvery = int(number);
            continue;
        }
        usage();
        return 2;
    }
    // Output paths name places seen from where the runner was started, not
    // from the content folder it works in.
    std::error_code error;
    if (tracePath != nullptr) {
        std::string path = std::filesystem::absolute(tracePath, error).string();
        gRun.trace = error ? nullptr : std::fopen(path.c_str(), "w");
        if (gRun.trace == nullptr) {
            std::fprintf(stderr, "halvorick-headless: cannot write the trace %s\n", tracePath);
            return 2;
        }
    }
    if (!gRun.shotsDir.empty()) {
        std::filesystem::path dir = std::filesystem::absolute(gRun.shotsDir, error);
        if (!error) std::filesystem::create_directories(dir, error);
        if (error) {
            std::fprintf(stderr, "halvorick-headless: cannot make the shots folder %s\n",
                         gRun.shotsDir.c_str());
            return 2;
        }
        gRun.shotsDir = dir.string();
    }
    if (content != nullptr && chdir(content) != 0) {
        std::fprintf(stderr, "halvorick-headless: no content folder %s\n", content);
        return 2;
    }

    scriptedReset();
    scriptedSetFlipHook(afterFlip, nullptr);
    setJoystickFor(0);
    int exitCode = 0;
    if (!startGame()) {
        exitCode = endAfterFailure();
    } else {
        // What the first load brings is the chosen point instead of the logo.
        enterStartPoint(gRun.start);
        exitCode = runMessageLoop();
    }

    for (const ScriptedMessageBox& box : scriptedMessageBoxes())
        std::fprintf(stderr, "message box: %s\n", hostTextToUtf8(box.text.c_str()).c_str());
    if (gRun.trace != nullptr) std::fclose(gRun.trace);
    std::fprintf(stderr, "halvorick-headless: %d frames, exit code %d\n", scriptedFlipCount(), exitCode);
    printSoakTally(gRun.tally, stdout);
    // The game's own failure (a start-up step or a load) is the runner's.
    if (exitCode != 0) return exitCode;
    // So is a run that the game ended before its frames.
    if (scriptedFlipCount() < gRun.frames) return 1;
    return 0;
}
