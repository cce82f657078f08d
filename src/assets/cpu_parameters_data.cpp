// The three CPU characters' motion parameters.
#include "assets/asset_sets.h"

const CpuParameters gCpuParameters[3] = {
    // walk fwd, walk back, dash, back-dash, top, width, half, spacing, jump wall, margin
    {3.0, 2.8, 12.575, 14.07, 220, 400, 200, 235, 295, 35},  // character 0
    {2.1, 1.8, 14.5, 14.0, 220, 350, 175, 205, 285, 10},     // character 1
    {2.5, 2.38, 13.1, 11.1, 220, 330, 165, 215, 285, 10},    // character 2
};
