// Where each portrait's pieces sit on the scene sheet and on the canvas.
#include "frontend/scene_kit.h"

// Shadow corner, body source -> body destination; the shadow's source is shared.
const Portrait gPortraits[SPEAKER_COUNT] = {
    {150, 418, {148, 0, 222, 237}, {155, 198, 229, 435}},  // N1, the hero
    {383, 408, {0, 0, 89, 209}, {383, 213, 472, 422}},     // N2, companion A
    {289, 408, {90, 0, 147, 211}, {305, 211, 362, 422}},   // N3, companion B
    {376, 420, {223, 0, 308, 250}, {390, 188, 475, 438}},  // N5, opponent 0
    {376, 420, {309, 0, 372, 246}, {390, 192, 453, 438}},  // N6, opponent 1
    {390, 420, {373, 0, 460, 234}, {390, 204, 477, 438}},  // N7, opponent 2
};

// Mouth source -> destination by frame. Frame 3 repeats frame 1 everywhere;
// the companions' closed mouth is one row shorter than the open ones.
const MouthPiece gMouthPieces[SPEAKER_COUNT][MOUTH_FRAME_COUNT] = {
    {
        {{90, 220, 96, 223}, {181, 241, 187, 244}},   // N1 frame 0: closed
        {{104, 220, 110, 223}, {181, 241, 187, 244}}, // N1 frame 1: the piece at x 104
        {{97, 220, 103, 223}, {181, 241, 187, 244}},  // N1 frame 2: the piece at x 97
        {{104, 220, 110, 223}, {181, 241, 187, 244}}, // N1 frame 3
    },
    {
        {{90, 212, 97, 214}, {424, 252, 431, 254}},   // N2 frame 0: closed
        {{98, 212, 105, 215}, {424, 252, 431, 255}},  // N2 frame 1
        {{106, 212, 113, 215}, {424, 252, 431, 255}}, // N2 frame 2
        {{98, 212, 105, 215}, {424, 252, 431, 255}},  // N2 frame 3
    },
    {
        {{90, 212, 97, 214}, {330, 252, 337, 254}},   // N3 frame 0: N2's pieces
        {{98, 212, 105, 215}, {330, 252, 337, 255}},  // N3 frame 1
        {{106, 212, 113, 215}, {330, 252, 337, 255}}, // N3 frame 2
        {{98, 212, 105, 215}, {330, 252, 337, 255}},  // N3 frame 3
    },
    {
        {{90, 227, 98, 231}, {435, 228, 443, 232}},   // N5 frame 0
        {{99, 227, 107, 231}, {435, 228, 443, 232}},  // N5 frame 1
        {{108, 227, 116, 231}, {435, 228, 443, 232}}, // N5 frame 2
        {{99, 227, 107, 231}, {435, 228, 443, 232}},  // N5 frame 3
    },
    {
        {{148, 238, 154, 243}, {406, 230, 412, 235}}, // N6 frame 0
        {{155, 238, 161, 243}, {406, 230, 412, 235}}, // N6 frame 1
        {{162, 238, 168, 243}, {406, 230, 412, 235}}, // N6 frame 2
        {{155, 238, 161, 243}, {406, 230, 412, 235}}, // N6 frame 3
    },
    {
        {{373, 235, 378, 239}, {428, 244, 433, 248}}, // N7 frame 0
        {{379, 235, 384, 239}, {428, 244, 433, 248}}, // N7 frame 1
        {{385, 235, 390, 239}, {428, 244, 433, 248}}, // N7 frame 2
        {{379, 235, 384, 239}, {428, 244, 433, 248}}, // N7 frame 3
    },
};
