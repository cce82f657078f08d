// The practice fight's keys, read from the keyboard after the flip.
#pragma once

// Every key acts in each frame it is held; later keys override earlier ones.
void handlePracticeKeys();
