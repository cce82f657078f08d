// The second story: its introduction, its scenes and its one fight.
#pragma once

void runSecondStoryStep();
