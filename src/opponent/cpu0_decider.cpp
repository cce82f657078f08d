// CPU character 0's decider: every reaction asks it before committing.
#include "opponent/cpu0_ai.h"
#include "opponent/rule_tables.h"

bool cpu0Accepts(int playerMove, int candidateMove)
{
    return judgeCandidate(gCpu0Decider, playerMove, candidateMove);
}
