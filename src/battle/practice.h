// The practice fight's keys, read from the keyboard after the flip.
#pragma once

void handlePracticeKeys();
