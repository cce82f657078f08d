// The story script: dialogue scenes between the fights.
#pragma once

#include <cstdint>

constexpr int STORY_SCENE_COUNT = 12;

extern int gStoryStep;
// Per scene step: {sub-state, frame counter}.
extern int32_t gStoryScene[STORY_SCENE_COUNT][2];
extern int gSceneInputDelay;  // scene input lock-out in frames

void runStoryStep();
