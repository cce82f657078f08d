#include "frontend/second_story.h"

// The second story's scenes come with the front end.
void runSecondStoryStep() {}
