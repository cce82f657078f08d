// The test harness: the real game on the scripted host, stepped frame by
// frame. Every test case runs in its own process, so the game's globals start
// from their program-start values.
#pragma once

#include <initializer_list>
#include <string>

// The content set made for the tests; the harness works inside it.
const std::string& harnessContentDir();
// Changes into the content folder (making the set first if it is missing).
void harnessUseContent();

// A fresh scripted machine, the game's start-up and the first load (the
// logo). False when the start-up failed.
bool harnessBoot();
// One frame as the loop runs it: the frame, then a load it requested.
// False when that load failed.
bool harnessFrame();
bool harnessFrames(int count);

// Keys held from now on, by name ("J", "Right", "Enter", ...); the set
// replaces the keys held before. The game reads the keyboard after each
// frame's flip, so a pad key held before frame N acts in frame N+1.
void harnessHoldKeys(std::initializer_list<const char*> names);
void harnessReleaseKeys();

// Straight into a fight against CPU character `cpuCharacter` on `stage`, the
// way the practice item enters one (bout reset, asset set, stage, load).
// The opponent stays off unless `opponentOn`.
bool harnessEnterFight(int cpuCharacter, int stage, int phase = 3, bool opponentOn = false);
