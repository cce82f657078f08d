// CPU character 1's frame and close range. It does not act yet: it neither
// reacts nor walks, so the CPU only stands and takes its hits.
#include "opponent/opponent.h"

void reactCpu1() {}

void cpu1CloseRange() {}
