#include "frontend/story.h"

int gStoryStep = 0;
int32_t gStoryScene[STORY_SCENE_COUNT][2];
int gSceneInputDelay = 30;

// The scenes come with the story.
void runStoryStep() {}
