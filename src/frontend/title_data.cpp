// The runner's cels in the title sheet (slot 21), right of the title logo.
#include "frontend/title.h"

const HostRect gRunnerCels[RUNNER_CEL_COUNT] = {
    {253, 0, 316, 61},  // cel 0
    {317, 0, 380, 61},  // cel 1
    {253, 0, 316, 61},  // cel 2: cel 0's picture again
    {381, 0, 444, 61},  // cel 3
};
