#include "battle/practice.h"

// The practice keys come with practice mode.
void handlePracticeKeys() {}
