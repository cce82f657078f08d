// Every benchmark in the order it runs, with its target. The memcpy floor
// runs first: every ratio is to the floor of the same run.
#include "bench.h"

const BenchRow gBenchRows[] = {
    {"memcpy floor (640x480x2)", benchMemcpyFloor, 0, TARGET_NONE, 0.0, 0.2},  // the floor itself
    {"copy plain", benchCopy, COPY_PLAIN, TARGET_RATIO, 1.5, 0.2},             // canvas to back buffer
    {"copy keyed", benchCopy, COPY_KEYED, TARGET_RATIO, 4.0, 0.2},             // a sheet over the canvas
    {"copy mirrored", benchCopy, COPY_MIRRORED, TARGET_NONE, 0.0, 0.2},        // opaque, right to left
    {"copy keyed mirrored", benchCopy, COPY_KEYED_MIRRORED, TARGET_NONE, 0.0, 0.2},  // a turned fighter
    {"copy zoom stretch", benchCopy, COPY_ZOOM, TARGET_RATIO, 8.0, 0.2},       // the knock-down zoom
    {"copy keyed shrink", benchCopy, COPY_SHRINK, TARGET_NONE, 0.0, 0.2},      // a shrinking item, large
    {"copy within a picture", benchCopy, COPY_WITHIN, TARGET_NONE, 0.0, 0.2},  // overlapping rectangles
    {"fight standing, stage 1", benchFightStanding, 1, TARGET_RATIO, 10.0, 0.3},
    {"fight standing, stage 2", benchFightStanding, 2, TARGET_RATIO, 10.0, 0.3},
    {"fight standing, stage 3", benchFightStanding, 3, TARGET_RATIO, 10.0, 0.3},
    {"fight standing, stage 4", benchFightStanding, 4, TARGET_RATIO, 10.0, 0.3},  // stage 1 with props
    {"fight standing, stage 5", benchFightStanding, 5, TARGET_RATIO, 10.0, 0.3},  // stage 3 with props
    {"fight, both attacking", benchFrame, FRAME_ATTACKS, TARGET_RATIO, 10.0, 0.3},
    {"fight, projectile in flight", benchFrame, FRAME_PROJECTILE, TARGET_RATIO, 10.0, 0.3},
    {"fight, knock-down zoom", benchFrame, FRAME_ZOOM, TARGET_RATIO, 10.0, 0.3},
    {"fight, items and coins", benchFrame, FRAME_CROWDED, TARGET_RATIO, 10.0, 0.3},
    {"menu frame", benchFrame, FRAME_MENU, TARGET_RATIO, 8.0, 0.3},
    {"scene frame", benchFrame, FRAME_SCENE, TARGET_RATIO, 8.0, 0.3},
    {"reload set 1, stage 1", benchFightReload, 11, TARGET_MS, 6.0, 0.2},  // CPU character 0
    {"reload set 1, stage 2", benchFightReload, 12, TARGET_MS, 6.0, 0.2},
    {"reload set 1, stage 3", benchFightReload, 13, TARGET_MS, 6.0, 0.2},
    {"reload set 1, stage 4", benchFightReload, 14, TARGET_MS, 6.0, 0.2},  // the most pictures
    {"reload set 1, stage 5", benchFightReload, 15, TARGET_MS, 6.0, 0.2},
    {"reload set 2, stage 1", benchFightReload, 21, TARGET_MS, 6.0, 0.2},  // CPU character 1
    {"reload set 2, stage 2", benchFightReload, 22, TARGET_MS, 6.0, 0.2},
    {"reload set 2, stage 3", benchFightReload, 23, TARGET_MS, 6.0, 0.2},
    {"reload set 2, stage 4", benchFightReload, 24, TARGET_MS, 6.0, 0.2},
    {"reload set 2, stage 5", benchFightReload, 25, TARGET_MS, 6.0, 0.2},
    {"reload set 3, stage 1", benchFightReload, 31, TARGET_MS, 6.0, 0.2},  // CPU character 2: two sheets
    {"reload set 3, stage 2", benchFightReload, 32, TARGET_MS, 6.0, 0.2},
    {"reload set 3, stage 3", benchFightReload, 33, TARGET_MS, 6.0, 0.2},
    {"reload set 3, stage 4", benchFightReload, 34, TARGET_MS, 6.0, 0.2},
    {"reload set 3, stage 5", benchFightReload, 35, TARGET_MS, 6.0, 0.2},
    {"start-up to the first frame", benchStartup, 0, TARGET_NONE, 0.0, 0.2},  // the logo's load included
};

const int gBenchRowCount = int(sizeof(gBenchRows) / sizeof(gBenchRows[0]));
