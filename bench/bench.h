// The benchmarks: what each one measures, the game states they run in, and
// the table that names them with their targets.
#pragma once

#include <benchmark/benchmark.h>

// One benchmark of the table: a function and the one number it takes.
using BenchFunction = void (*)(benchmark::State& state, int arg);

enum BenchTarget : int {
    TARGET_NONE = 0,   // measured and shown, no limit
    TARGET_RATIO = 1,  // median at most `limit` times the memcpy floor
    TARGET_MS = 2,     // median at most `limit` milliseconds
};

struct BenchRow {
    const char* name;
    BenchFunction function;
    int arg;
    BenchTarget target;
    double limit;
    double minSeconds;  // how long each repetition runs at least
};

extern const BenchRow gBenchRows[];
extern const int gBenchRowCount;

// The floor: one memcpy of a 640x480 16-bit screen.
void benchMemcpyFloor(benchmark::State& state, int arg);

// Copies at full screen, by kind (COPY_*, bench/copies_bench.cpp).
void benchCopy(benchmark::State& state, int kind);

// Whole frames (FRAME_*, bench/frames_bench.cpp); the arg picks the stage
// where a fight has one.
void benchFightStanding(benchmark::State& state, int stage);
void benchFrame(benchmark::State& state, int situation);

// Loads: a fight's reload (asset set * 10 + stage) and the start-up.
void benchFightReload(benchmark::State& state, int setAndStage);
void benchStartup(benchmark::State& state, int arg);

enum CopyKind : int {
    COPY_PLAIN = 0,       // opaque, canvas to back buffer
    COPY_KEYED,           // keyed sheet over the canvas
    COPY_MIRRORED,        // opaque, mirrored
    COPY_KEYED_MIRRORED,  // keyed and mirrored
    COPY_ZOOM,            // the knock-down zoom: 480x360 stretched to the screen
    COPY_SHRINK,          // the screen shrunk to 480x360, keyed
    COPY_WITHIN,          // within one picture, overlapping
};

enum FrameSituation : int {
    FRAME_ATTACKS = 0,  // both fighters attacking
    FRAME_PROJECTILE,   // CPU character 1's projectile in flight
    FRAME_ZOOM,         // the knock-down zoom held at its closest
    FRAME_CROWDED,      // items and a coin burst while both attack
    FRAME_MENU,         // the main menu
    FRAME_SCENE,        // a dialogue scene with its text
};

// Game states on the scripted host, in the content set of the working
// directory (bench/game_states.cpp).
bool benchBootGame();
bool benchEnterFight(int cpuCharacter, int stage);
bool benchFrames(int count);
