// CPU character 2's frame and close range. It does not act yet: it neither
// reacts nor walks, so the CPU only stands and takes its hits.
#include "opponent/opponent.h"

void reactCpu2() {}

void cpu2CloseRange() {}
