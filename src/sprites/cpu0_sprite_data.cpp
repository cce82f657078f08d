// CPU character 0's sprite data: the pieces cut from sheets 0-2 (picture
// slots 8-10), the cel entries that lay them out, and each drawer's cels.
#include "sprites/cpu0_sprites.h"

// {sheet, srcLeft, srcRight, srcTop, srcBottom, offsetX, width, offsetY, height}
const SpritePiece gCpu0Pieces[CPU0_PIECE_COUNT] = {
    {0, 112, 225, 68, 99, 105, 113, -22, 31},      //   0 MOVE_STAND cel 0: shadow, first piece of most cels
    {0, 0, 118, 109, 227, 101, 118, -119, 119},    //   1 MOVE_STAND cel 0: standing legs and hips, drawn 119 high
    {0, 235, 293, 255, 297, 127, 58, -170, 42},    //   2 MOVE_STAND cel 0: standing torso
    {1, 362, 413, 245, 296, 130, 51, -232, 51},    //   3 MOVE_STAND cel 0: head
    {0, 284, 310, 298, 340, 105, 26, -166, 42},    //   4 MOVE_STAND cel 0: back arm
    {1, 245, 292, 171, 241, 170, 47, -177, 70},    //   5 MOVE_STAND cel 0: front arm in guard
    {0, 162, 220, 305, 346, 127, 58, -169, 41},    //   6 MOVE_STAND cel 1: torso breathing in
    {1, 592, 639, 236, 304, 172, 47, -175, 68},    //   7 MOVE_STAND cel 1: front arm raised
    {0, 509, 567, 254, 297, 127, 58, -171, 44},    //   8 MOVE_STAND cel 2: torso breathing out
    {0, 583, 609, 61, 102, 107, 26, -165, 41},     //   9 MOVE_STAND cel 2: back arm lowered
    {0, 119, 197, 185, 245, 122, 78, -80, 60},     //  10 MOVE_CROUCH cel 0: crouching body
    {0, 593, 624, 340, 370, 150, 31, -130, 30},    //  11 MOVE_CROUCH cel 0: crouching head
    {0, 265, 332, 183, 254, 122, 67, -95, 71},     //  12 MOVE_WALK_* cel 0: walking legs, stride 0
    {0, 553, 623, 182, 253, 127, 70, -95, 71},     //  13 MOVE_WALK_* cel 1: walking legs, stride 1
    {0, 0, 58, 289, 331, 129, 58, -170, 43},       //  14 MOVE_WALK_* cel 0: walking torso, stride 0
    {0, 568, 626, 297, 339, 131, 58, -170, 42},    //  15 MOVE_WALK_* cel 1: walking torso, stride 1
    {1, 414, 465, 245, 296, 134, 51, -230, 51},    //  16 MOVE_WALK_* cel 0: walking head
    {0, 448, 474, 298, 340, 109, 26, -166, 42},    //  17 MOVE_WALK_* cel 0: walking back arm, stride 0
    {1, 293, 340, 171, 241, 168, 47, -177, 70},    //  18 MOVE_WALK_* cel 0: walking front arm, stride 0
    {0, 475, 501, 298, 340, 113, 26, -166, 42},    //  19 MOVE_WALK_* cel 1: walking back arm, stride 1
    {1, 118, 165, 176, 246, 174, 47, -177, 70},    //  20 MOVE_WALK_* cel 1: walking front arm, stride 1
    {0, 112, 225, 68, 99, 140, 113, -22, 31},      //  21 MOVE_DASH_FORWARD cel 0: shadow under the dash
    {0, 73, 157, 0, 66, 148, 84, -88, 66},         //  22 MOVE_DASH_FORWARD cel 0: dashing legs
    {1, 0, 107, 186, 254, 151, 107, -169, 68},     //  23 MOVE_DASH_FORWARD cel 0: dashing torso
    {0, 253, 283, 341, 371, 140, 30, -160, 30},    //  24 MOVE_DASH_FORWARD cel 0: dashing back arm
    {1, 212, 270, 311, 360, 201, 58, -160, 49},    //  25 MOVE_DASH_FORWARD cel 0: dashing front arm
    {1, 108, 159, 247, 298, 176, 51, -214, 51},    //  26 MOVE_DASH_FORWARD cel 0: dashing head
    {0, 112, 225, 68, 99, 105, 113, -22, 31},      //  27 MOVE_DASH_BACK cel 0: a copy of the shadow
    {1, 245, 385, 0, 170, 84, 140, -180, 170},     //  28 MOVE_DASH_BACK cel 0: dashing back, body
    {0, 73, 104, 67, 98, 120, 31, -216, 31},       //  29 MOVE_DASH_BACK cel 0: dashing back, head
    {0, 440, 512, 103, 181, 124, 72, -104, 78},    //  30 MOVE_JUMP cel 0: take-off body
    {0, 529, 560, 298, 329, 138, 31, -166, 31},    //  31 MOVE_JUMP cel 0: head, looking ahead
    {0, 373, 439, 0, 108, 126, 66, -154, 108},     //  32 MOVE_JUMP cel 1: rising body
    {0, 192, 264, 111, 183, 124, 72, -146, 72},    //  33 MOVE_JUMP cel 2: tucked body
    {0, 102, 133, 306, 337, 142, 31, -204, 31},    //  34 MOVE_JUMP cel 2: head, tucked
    {0, 440, 511, 0, 102, 125, 71, -146, 102},     //  35 MOVE_JUMP cel 3: falling body, also the low-hit hop
    {0, 305, 372, 0, 110, 126, 67, -153, 111},     //  36 MOVE_JUMP cel 4: landing body
    {0, 311, 342, 313, 344, 136, 31, -212, 31},    //  37 MOVE_JUMP cel 3: head, falling
    {0, 112, 225, 68, 99, 130, 113, -22, 31},      //  38 MOVE_HIT_BUSY cel 0: shadow under the landing
    {1, 504, 630, 0, 117, 112, 126, -119, 117},    //  39 MOVE_HIT_BUSY cel 0: landing crouch
    {0, 343, 374, 313, 344, 160, 31, -150, 31},    //  40 MOVE_HIT_BUSY cel 0: landing head
    {0, 333, 447, 254, 312, 134, 114, -141, 58},   //  41 MOVE_HIT_AIR cel 0: body thrown back
    {1, 160, 211, 247, 298, 90, 51, -180, 51},     //  42 MOVE_HIT_AIR cel 0: head thrown back
    {0, 568, 628, 254, 296, 130, 60, -170, 42},    //  43 MOVE_A cel 1: torso turned into the punch
    {0, 32, 86, 343, 365, 198, 54, -169, 22},      //  44 MOVE_A cel 1: punching arm
    {1, 341, 381, 171, 211, 219, 40, -180, 40},    //  45 MOVE_A cel 1: punching fist, the farthest piece
    {1, 330, 388, 349, 378, 171, 58, -190, 29},    //  46 MOVE_A cel 1: punch trail
    {1, 0, 51, 255, 306, 136, 51, -232, 51},       //  47 MOVE_A cel 1: head behind the punch
    {0, 265, 336, 111, 182, 127, 71, -95, 71},     //  48 MOVE_A cel 1: legs braced for the punch
    {0, 610, 636, 61, 97, 109, 26, -164, 36},      //  49 MOVE_A cel 1: back arm pulled in
    {0, 0, 72, 0, 108, 124, 72, -154, 108},        //  50 MOVE_B cel 0: kick wind-up
    {0, 580, 640, 103, 175, 124, 60, -102, 72},    //  51 MOVE_B cel 1: knee raised off the ground
    {0, 198, 264, 184, 238, 126, 66, -182, 55},    //  52 MOVE_B cel 1: body over the raised knee
    {0, 158, 212, 0, 66, 128, 54, -98, 66},        //  53 MOVE_B cel 2: kicking leg chambered
    {0, 333, 399, 183, 243, 122, 66, -190, 60},    //  54 MOVE_B cel 2: body leaning into the kick
    {1, 0, 117, 0, 185, 97, 117, -198, 185},       //  55 MOVE_B cel 3: body at full kick
    {1, 104, 211, 299, 348, 171, 107, -150, 49},   //  56 MOVE_B cel 3: kicking leg out
    {0, 583, 631, 0, 60, 116, 48, -90, 60},        //  57 MOVE_B cel 4: leg coming down
    {1, 386, 493, 137, 244, 101, 107, -209, 108},  //  58 MOVE_B cel 4: body after the kick
    {1, 0, 97, 307, 356, 171, 97, -140, 49},       //  59 MOVE_B cel 4: kicking leg coming back
    {0, 512, 582, 0, 102, 125, 70, -142, 102},     //  60 MOVE_B cel 5: settling body
    {0, 375, 406, 313, 344, 136, 31, -220, 31},    //  61 MOVE_B cel 0: head over the kick
    {0, 407, 438, 313, 344, 130, 31, -240, 31},    //  62 MOVE_B cel 2: head leaning back
    {0, 0, 78, 228, 288, 122, 78, -80, 60},        //  63 MOVE_CROUCH_B cel 0: crouching kick wind-up
    {0, 79, 161, 246, 305, 121, 82, -79, 59},      //  64 MOVE_CROUCH_B cel 1: crouching kick turning
    {0, 0, 28, 455, 476, 107, 28, 0, 21},          //  65 MOVE_CROUCH_B cel 2: toe dug in below the feet line
    {0, 439, 511, 341, 363, 204, 72, -29, 22},     //  66 MOVE_CROUCH_B cel 2: sweeping leg
    {0, 162, 234, 246, 304, 114, 72, -77, 59},     //  67 MOVE_CROUCH_B cel 2: crouching body over the sweep
    {0, 409, 439, 152, 176, 110, 30, -72, 24},     //  68 MOVE_CROUCH_B cel 2: hand on the ground
    {0, 284, 326, 345, 359, 214, 42, -19, 14},     //  69 MOVE_CROUCH_B cel 2: dust off the sweep
    {0, 221, 252, 341, 371, 146, 31, -126, 30},    //  70 MOVE_CROUCH_B cel 0: crouching kick head
    {0, 513, 579, 103, 181, 126, 66, -144, 78},    //  71 MOVE_JUMP_B cel 0: air kick wind-up
    {0, 59, 101, 306, 342, 134, 42, -48, 36},      //  72 MOVE_JUMP_B cel 0: air kick tucked leg
    {1, 386, 503, 0, 136, 101, 117, -178, 136},    //  73 MOVE_JUMP_B cel 1: air kick body
    {1, 466, 583, 305, 354, 161, 117, -80, 49},    //  74 MOVE_JUMP_B cel 1: air kick leg out
    {0, 235, 283, 298, 340, 126, 48, -56, 42},     //  75 MOVE_JUMP_B cel 2: air kick leg coming back
    {1, 504, 611, 118, 235, 101, 107, -175, 118},  //  76 MOVE_JUMP_B cel 2: air kick body turning
    {1, 98, 195, 349, 392, 151, 97, -90, 43},      //  77 MOVE_JUMP_B cel 2: air kick leg folding
    {0, 529, 560, 330, 361, 140, 31, -204, 31},    //  78 MOVE_JUMP_B cel 0: air kick head
    {1, 52, 103, 255, 306, 126, 51, -220, 51},     //  79 MOVE_JUMP_B cel 2: air kick head turning
    {0, 337, 408, 111, 182, 119, 71, -95, 71},     //  80 MOVE_HIT cel 0: legs knocked back
    {0, 448, 508, 254, 297, 112, 60, -172, 43},    //  81 MOVE_HIT cel 0: torso knocked back
    {1, 362, 413, 297, 348, 100, 51, -230, 51},    //  82 MOVE_HIT cel 0: head knocked back
    {0, 502, 528, 298, 340, 95, 26, -176, 42},     //  83 MOVE_HIT cel 0: back arm flung back
    {1, 312, 361, 242, 310, 140, 49, -179, 69},    //  84 MOVE_HIT cel 0: front arm flung up
    {1, 118, 244, 0, 175, 98, 126, -184, 175},     //  85 MOVE_CPU0_HIT_A_SHORT cel 0: short flinch, body
    {0, 0, 31, 332, 363, 120, 31, -220, 31},       //  86 MOVE_CPU0_HIT_A_SHORT cel 0: flinching head
    {0, 226, 304, 0, 110, 120, 78, -151, 110},     //  87 MOVE_CPU0_HIT_A_LONG cel 0: long flinch, body
    {0, 409, 480, 182, 253, 115, 71, -95, 71},     //  88 MOVE_CPU0_HIT_A_LONG cel 1: staggering legs
    {1, 494, 591, 236, 304, 91, 97, -183, 68},     //  89 MOVE_CPU0_HIT_A_LONG cel 1: staggering torso
    {0, 409, 438, 109, 151, 149, 29, -162, 42},    //  90 MOVE_CPU0_HIT_A_LONG cel 1: staggering arm
    {0, 481, 552, 182, 253, 119, 71, -95, 71},     //  91 MOVE_CPU0_HIT_A_LONG cel 2: recovering legs
    {1, 214, 311, 242, 310, 97, 97, -183, 68},     //  92 MOVE_CPU0_HIT_A_LONG cel 2: recovering torso
    {0, 294, 323, 255, 297, 159, 29, -162, 42},    //  93 MOVE_CPU0_HIT_A_LONG cel 2: recovering arm
    {0, 102, 133, 338, 369, 114, 31, -220, 31},    //  94 MOVE_CPU0_HIT_A_LONG cel 1: staggering head
    {0, 119, 191, 100, 184, 124, 72, -112, 84},    //  95 drawCpu0SparePose (no move) cel 0: spare pose body
    {1, 414, 465, 297, 348, 130, 51, -190, 51},    //  96 drawCpu0SparePose (no move) cel 0: spare pose head
    {1, 271, 329, 311, 350, 171, 58, -150, 39},    //  97 drawCpu0SparePose (no move) cel 0: spare pose arm
    {2, 385, 505, 0, 180, 100, 120, -190, 180},    //  98 drawCpu0SpareA (no move) cel 0: spare body
    {2, 131, 183, 181, 233, 130, 52, -236, 52},    //  99 drawCpu0SpareA (no move) cel 0: spare head
    {2, 404, 464, 234, 284, 180, 60, -170, 50},    // 100 drawCpu0SpareA (no move) cel 0: spare arm
    {2, 260, 384, 0, 180, 100, 124, -190, 180},    // 101 drawCpu0SpareA (no move) cel 1: spare body
    {2, 184, 236, 181, 233, 134, 52, -236, 52},    // 102 drawCpu0SpareA (no move) cel 1: spare head
    {2, 323, 403, 234, 284, 190, 80, -170, 50},    // 103 drawCpu0SpareA (no move) cel 1: spare arm
    {2, 131, 259, 0, 180, 100, 128, -190, 180},    // 104 drawCpu0SpareA (no move) cel 2: spare body
    {2, 237, 289, 181, 233, 138, 52, -236, 52},    // 105 drawCpu0SpareA (no move) cel 2: spare head
    {2, 121, 221, 234, 284, 190, 100, -170, 50},   // 106 drawCpu0SpareA (no move) cel 2: spare arm
    {2, 506, 636, 0, 160, 96, 130, -170, 160},     // 107 drawCpu0SpareB (no move) cel 0: spare body
    {2, 290, 342, 181, 233, 124, 52, -216, 52},    // 108 drawCpu0SpareB (no move) cel 0: spare head
    {2, 222, 322, 234, 284, 170, 100, -100, 50},   // 109 drawCpu0SpareB (no move) cel 0: spare leg
    {2, 506, 636, 161, 321, 96, 130, -170, 160},   // 110 drawCpu0SpareB (no move) cel 1: spare body
    {2, 343, 395, 181, 233, 126, 52, -216, 52},    // 111 drawCpu0SpareB (no move) cel 1: spare head
    {2, 0, 120, 201, 251, 170, 120, -110, 50},     // 112 drawCpu0SpareB (no move) cel 1: spare leg
    {2, 0, 130, 0, 200, 96, 130, -210, 200},       // 113 drawCpu0SpareB (no move) cel 2: spare body
    {2, 396, 448, 181, 233, 128, 52, -256, 52},    // 114 drawCpu0SpareB (no move) cel 2: spare head
    {0, 561, 592, 340, 371, 140, 31, -222, 31},    // 115 in no cel: a spare head
    {1, 166, 213, 176, 246, 170, 47, -177, 70},    // 116 in no cel: a spare arm
};

// {last, piece}: each cel runs from its first entry to the first one marked last.
const CelEntry gCpu0CelEntries[CPU0_ENTRY_COUNT] = {
    {0, &gCpu0Pieces[0]},                          //   0 MOVE_STAND cel 0: shadow, first piece of most cels
    {0, &gCpu0Pieces[1]},                          //   1 MOVE_STAND cel 0: standing legs and hips, drawn 119 high
    {0, &gCpu0Pieces[2]},                          //   2 MOVE_STAND cel 0: standing torso
    {0, &gCpu0Pieces[3]},                          //   3 MOVE_STAND cel 0: head
    {0, &gCpu0Pieces[4]},                          //   4 MOVE_STAND cel 0: back arm
    {1, &gCpu0Pieces[5]},                          //   5 MOVE_STAND cel 0: front arm in guard
    {0, &gCpu0Pieces[0]},                          //   6 MOVE_STAND cel 1: shadow, first piece of most cels
    {0, &gCpu0Pieces[1]},                          //   7 MOVE_STAND cel 1: standing legs and hips, drawn 119 high
    {0, &gCpu0Pieces[6]},                          //   8 MOVE_STAND cel 1: torso breathing in
    {0, &gCpu0Pieces[3]},                          //   9 MOVE_STAND cel 1: head
    {0, &gCpu0Pieces[4]},                          //  10 MOVE_STAND cel 1: back arm
    {1, &gCpu0Pieces[7]},                          //  11 MOVE_STAND cel 1: front arm raised
    {0, &gCpu0Pieces[0]},                          //  12 MOVE_STAND cel 2: shadow, first piece of most cels
    {0, &gCpu0Pieces[1]},                          //  13 MOVE_STAND cel 2: standing legs and hips, drawn 119 high
    {0, &gCpu0Pieces[8]},                          //  14 MOVE_STAND cel 2: torso breathing out
    {0, &gCpu0Pieces[3]},                          //  15 MOVE_STAND cel 2: head
    {0, &gCpu0Pieces[9]},                          //  16 MOVE_STAND cel 2: back arm lowered
    {1, &gCpu0Pieces[7]},                          //  17 MOVE_STAND cel 2: front arm raised
    {0, &gCpu0Pieces[0]},                          //  18 MOVE_CROUCH cel 0: shadow, first piece of most cels
    {0, &gCpu0Pieces[10]},                         //  19 MOVE_CROUCH cel 0: crouching body
    {1, &gCpu0Pieces[11]},                         //  20 MOVE_CROUCH cel 0: crouching head
    {0, &gCpu0Pieces[0]},                          //  21 MOVE_WALK_* cel 0: shadow, first piece of most cels
    {0, &gCpu0Pieces[17]},                         //  22 MOVE_WALK_* cel 0: walking back arm, stride 0
    {0, &gCpu0Pieces[12]},                         //  23 MOVE_WALK_* cel 0: walking legs, stride 0
    {0, &gCpu0Pieces[14]},                         //  24 MOVE_WALK_* cel 0: walking torso, stride 0
    {0, &gCpu0Pieces[16]},                         //  25 MOVE_WALK_* cel 0: walking head
    {1, &gCpu0Pieces[18]},                         //  26 MOVE_WALK_* cel 0: walking front arm, stride 0
    {0, &gCpu0Pieces[0]},                          //  27 MOVE_WALK_* cel 1: shadow, first piece of most cels
    {0, &gCpu0Pieces[19]},                         //  28 MOVE_WALK_* cel 1: walking back arm, stride 1
    {0, &gCpu0Pieces[13]},                         //  29 MOVE_WALK_* cel 1: walking legs, stride 1
    {0, &gCpu0Pieces[15]},                         //  30 MOVE_WALK_* cel 1: walking torso, stride 1
    {0, &gCpu0Pieces[16]},                         //  31 MOVE_WALK_* cel 1: walking head
    {1, &gCpu0Pieces[20]},                         //  32 MOVE_WALK_* cel 1: walking front arm, stride 1
    {0, &gCpu0Pieces[21]},                         //  33 MOVE_DASH_FORWARD cel 0: shadow under the dash
    {0, &gCpu0Pieces[24]},                         //  34 MOVE_DASH_FORWARD cel 0: dashing back arm
    {0, &gCpu0Pieces[22]},                         //  35 MOVE_DASH_FORWARD cel 0: dashing legs
    {0, &gCpu0Pieces[23]},                         //  36 MOVE_DASH_FORWARD cel 0: dashing torso
    {0, &gCpu0Pieces[26]},                         //  37 MOVE_DASH_FORWARD cel 0: dashing head
    {1, &gCpu0Pieces[25]},                         //  38 MOVE_DASH_FORWARD cel 0: dashing front arm
    {0, &gCpu0Pieces[27]},                         //  39 MOVE_DASH_BACK cel 0: a copy of the shadow
    {0, &gCpu0Pieces[28]},                         //  40 MOVE_DASH_BACK cel 0: dashing back, body
    {1, &gCpu0Pieces[29]},                         //  41 MOVE_DASH_BACK cel 0: dashing back, head
    {0, &gCpu0Pieces[0]},                          //  42 MOVE_JUMP cel 0: shadow, first piece of most cels
    {0, &gCpu0Pieces[30]},                         //  43 MOVE_JUMP cel 0: take-off body
    {1, &gCpu0Pieces[31]},                         //  44 MOVE_JUMP cel 0: head, looking ahead
    {0, &gCpu0Pieces[32]},                         //  45 MOVE_JUMP cel 1: rising body
    {1, &gCpu0Pieces[31]},                         //  46 MOVE_JUMP cel 1: head, looking ahead
    {0, &gCpu0Pieces[33]},                         //  47 MOVE_JUMP cel 2: tucked body
    {1, &gCpu0Pieces[34]},                         //  48 MOVE_JUMP cel 2: head, tucked
    {0, &gCpu0Pieces[35]},                         //  49 MOVE_JUMP cel 3: falling body, also the low-hit hop
    {1, &gCpu0Pieces[37]},                         //  50 MOVE_JUMP cel 3: head, falling
    {0, &gCpu0Pieces[36]},                         //  51 MOVE_JUMP cel 4: landing body
    {1, &gCpu0Pieces[34]},                         //  52 MOVE_JUMP cel 4: head, tucked
    {0, &gCpu0Pieces[38]},                         //  53 MOVE_HIT_BUSY cel 0: shadow under the landing
    {0, &gCpu0Pieces[39]},                         //  54 MOVE_HIT_BUSY cel 0: landing crouch
    {1, &gCpu0Pieces[40]},                         //  55 MOVE_HIT_BUSY cel 0: landing head
    {0, &gCpu0Pieces[41]},                         //  56 MOVE_HIT_AIR cel 0: body thrown back
    {1, &gCpu0Pieces[42]},                         //  57 MOVE_HIT_AIR cel 0: head thrown back
    {0, &gCpu0Pieces[0]},                          //  58 MOVE_A cel 1: shadow, first piece of most cels
    {0, &gCpu0Pieces[49]},                         //  59 MOVE_A cel 1: back arm pulled in
    {0, &gCpu0Pieces[48]},                         //  60 MOVE_A cel 1: legs braced for the punch
    {0, &gCpu0Pieces[43]},                         //  61 MOVE_A cel 1: torso turned into the punch
    {0, &gCpu0Pieces[47]},                         //  62 MOVE_A cel 1: head behind the punch
    {0, &gCpu0Pieces[44]},                         //  63 MOVE_A cel 1: punching arm
    {0, &gCpu0Pieces[45]},                         //  64 MOVE_A cel 1: punching fist, the farthest piece
    {1, &gCpu0Pieces[46]},                         //  65 MOVE_A cel 1: punch trail
    {0, &gCpu0Pieces[0]},                          //  66 MOVE_B cel 0: shadow, first piece of most cels
    {0, &gCpu0Pieces[50]},                         //  67 MOVE_B cel 0: kick wind-up
    {1, &gCpu0Pieces[61]},                         //  68 MOVE_B cel 0: head over the kick
    {0, &gCpu0Pieces[51]},                         //  69 MOVE_B cel 1: knee raised off the ground
    {0, &gCpu0Pieces[52]},                         //  70 MOVE_B cel 1: body over the raised knee
    {1, &gCpu0Pieces[61]},                         //  71 MOVE_B cel 1: head over the kick
    {0, &gCpu0Pieces[53]},                         //  72 MOVE_B cel 2: kicking leg chambered
    {0, &gCpu0Pieces[54]},                         //  73 MOVE_B cel 2: body leaning into the kick
    {1, &gCpu0Pieces[62]},                         //  74 MOVE_B cel 2: head leaning back
    {0, &gCpu0Pieces[55]},                         //  75 MOVE_B cel 3: body at full kick
    {1, &gCpu0Pieces[56]},                         //  76 MOVE_B cel 3: kicking leg out
    {0, &gCpu0Pieces[57]},                         //  77 MOVE_B cel 4: leg coming down
    {0, &gCpu0Pieces[58]},                         //  78 MOVE_B cel 4: body after the kick
    {0, &gCpu0Pieces[59]},                         //  79 MOVE_B cel 4: kicking leg coming back
    {1, &gCpu0Pieces[62]},                         //  80 MOVE_B cel 4: head leaning back
    {0, &gCpu0Pieces[60]},                         //  81 MOVE_B cel 5: settling body
    {1, &gCpu0Pieces[61]},                         //  82 MOVE_B cel 5: head over the kick
    {0, &gCpu0Pieces[0]},                          //  83 MOVE_CROUCH_B cel 0: shadow, first piece of most cels
    {0, &gCpu0Pieces[63]},                         //  84 MOVE_CROUCH_B cel 0: crouching kick wind-up
    {1, &gCpu0Pieces[70]},                         //  85 MOVE_CROUCH_B cel 0: crouching kick head
    {0, &gCpu0Pieces[0]},                          //  86 MOVE_CROUCH_B cel 1: shadow, first piece of most cels
    {0, &gCpu0Pieces[64]},                         //  87 MOVE_CROUCH_B cel 1: crouching kick turning
    {1, &gCpu0Pieces[70]},                         //  88 MOVE_CROUCH_B cel 1: crouching kick head
    {0, &gCpu0Pieces[0]},                          //  89 MOVE_CROUCH_B cel 2: shadow, first piece of most cels
    {0, &gCpu0Pieces[65]},                         //  90 MOVE_CROUCH_B cel 2: toe dug in below the feet line
    {0, &gCpu0Pieces[68]},                         //  91 MOVE_CROUCH_B cel 2: hand on the ground
    {0, &gCpu0Pieces[66]},                         //  92 MOVE_CROUCH_B cel 2: sweeping leg
    {0, &gCpu0Pieces[67]},                         //  93 MOVE_CROUCH_B cel 2: crouching body over the sweep
    {0, &gCpu0Pieces[70]},                         //  94 MOVE_CROUCH_B cel 2: crouching kick head
    {1, &gCpu0Pieces[69]},                         //  95 MOVE_CROUCH_B cel 2: dust off the sweep
    {0, &gCpu0Pieces[72]},                         //  96 MOVE_JUMP_B cel 0: air kick tucked leg
    {0, &gCpu0Pieces[71]},                         //  97 MOVE_JUMP_B cel 0: air kick wind-up
    {1, &gCpu0Pieces[78]},                         //  98 MOVE_JUMP_B cel 0: air kick head
    {0, &gCpu0Pieces[73]},                         //  99 MOVE_JUMP_B cel 1: air kick body
    {1, &gCpu0Pieces[74]},                         // 100 MOVE_JUMP_B cel 1: air kick leg out
    {0, &gCpu0Pieces[75]},                         // 101 MOVE_JUMP_B cel 2: air kick leg coming back
    {0, &gCpu0Pieces[76]},                         // 102 MOVE_JUMP_B cel 2: air kick body turning
    {0, &gCpu0Pieces[77]},                         // 103 MOVE_JUMP_B cel 2: air kick leg folding
    {1, &gCpu0Pieces[79]},                         // 104 MOVE_JUMP_B cel 2: air kick head turning
    {0, &gCpu0Pieces[0]},                          // 105 MOVE_HIT cel 0: shadow, first piece of most cels
    {0, &gCpu0Pieces[83]},                         // 106 MOVE_HIT cel 0: back arm flung back
    {0, &gCpu0Pieces[80]},                         // 107 MOVE_HIT cel 0: legs knocked back
    {0, &gCpu0Pieces[81]},                         // 108 MOVE_HIT cel 0: torso knocked back
    {0, &gCpu0Pieces[82]},                         // 109 MOVE_HIT cel 0: head knocked back
    {1, &gCpu0Pieces[84]},                         // 110 MOVE_HIT cel 0: front arm flung up
    {0, &gCpu0Pieces[0]},                          // 111 MOVE_CPU0_HIT_A_SHORT cel 0: shadow, first piece of most cels
    {0, &gCpu0Pieces[85]},                         // 112 MOVE_CPU0_HIT_A_SHORT cel 0: short flinch, body
    {1, &gCpu0Pieces[86]},                         // 113 MOVE_CPU0_HIT_A_SHORT cel 0: flinching head
    {0, &gCpu0Pieces[0]},                          // 114 MOVE_CPU0_HIT_A_LONG cel 0: shadow, first piece of most cels
    {0, &gCpu0Pieces[87]},                         // 115 MOVE_CPU0_HIT_A_LONG cel 0: long flinch, body
    {1, &gCpu0Pieces[86]},                         // 116 MOVE_CPU0_HIT_A_LONG cel 0: flinching head
    {0, &gCpu0Pieces[27]},                         // 117 MOVE_CPU0_HIT_A_LONG cel 1: a copy of the shadow
    {0, &gCpu0Pieces[88]},                         // 118 MOVE_CPU0_HIT_A_LONG cel 1: staggering legs
    {0, &gCpu0Pieces[89]},                         // 119 MOVE_CPU0_HIT_A_LONG cel 1: staggering torso
    {0, &gCpu0Pieces[94]},                         // 120 MOVE_CPU0_HIT_A_LONG cel 1: staggering head
    {1, &gCpu0Pieces[90]},                         // 121 MOVE_CPU0_HIT_A_LONG cel 1: staggering arm
    {0, &gCpu0Pieces[27]},                         // 122 MOVE_CPU0_HIT_A_LONG cel 2: a copy of the shadow
    {0, &gCpu0Pieces[91]},                         // 123 MOVE_CPU0_HIT_A_LONG cel 2: recovering legs
    {0, &gCpu0Pieces[92]},                         // 124 MOVE_CPU0_HIT_A_LONG cel 2: recovering torso
    {0, &gCpu0Pieces[94]},                         // 125 MOVE_CPU0_HIT_A_LONG cel 2: staggering head
    {1, &gCpu0Pieces[93]},                         // 126 MOVE_CPU0_HIT_A_LONG cel 2: recovering arm
    {0, &gCpu0Pieces[95]},                         // 127 drawCpu0SparePose (no move) cel 0: spare pose body
    {0, &gCpu0Pieces[96]},                         // 128 drawCpu0SparePose (no move) cel 0: spare pose head
    {1, &gCpu0Pieces[97]},                         // 129 drawCpu0SparePose (no move) cel 0: spare pose arm
    {0, &gCpu0Pieces[98]},                         // 130 drawCpu0SpareA (no move) cel 0: spare body
    {0, &gCpu0Pieces[99]},                         // 131 drawCpu0SpareA (no move) cel 0: spare head
    {1, &gCpu0Pieces[100]},                        // 132 drawCpu0SpareA (no move) cel 0: spare arm
    {0, &gCpu0Pieces[101]},                        // 133 drawCpu0SpareA (no move) cel 1: spare body
    {0, &gCpu0Pieces[102]},                        // 134 drawCpu0SpareA (no move) cel 1: spare head
    {1, &gCpu0Pieces[103]},                        // 135 drawCpu0SpareA (no move) cel 1: spare arm
    {0, &gCpu0Pieces[104]},                        // 136 drawCpu0SpareA (no move) cel 2: spare body
    {0, &gCpu0Pieces[105]},                        // 137 drawCpu0SpareA (no move) cel 2: spare head
    {1, &gCpu0Pieces[106]},                        // 138 drawCpu0SpareA (no move) cel 2: spare arm
    {0, &gCpu0Pieces[107]},                        // 139 drawCpu0SpareB (no move) cel 0: spare body
    {0, &gCpu0Pieces[108]},                        // 140 drawCpu0SpareB (no move) cel 0: spare head
    {1, &gCpu0Pieces[109]},                        // 141 drawCpu0SpareB (no move) cel 0: spare leg
    {0, &gCpu0Pieces[110]},                        // 142 drawCpu0SpareB (no move) cel 1: spare body
    {0, &gCpu0Pieces[111]},                        // 143 drawCpu0SpareB (no move) cel 1: spare head
    {1, &gCpu0Pieces[112]},                        // 144 drawCpu0SpareB (no move) cel 1: spare leg
    {0, &gCpu0Pieces[113]},                        // 145 drawCpu0SpareB (no move) cel 2: spare body
    {1, &gCpu0Pieces[114]},                        // 146 drawCpu0SpareB (no move) cel 2: spare head
};

// Each drawer's cels by their first entry.
const CelList gCpu0Cels[CPU0_CELS_COUNT] = {
    {3, {0, 6, 12}},                               // drawCpu0Stand: MOVE_STAND
    {1, {18}},                                     // drawCpu0Crouch: MOVE_CROUCH
    {3, {21, 27, 0}},                              // drawCpu0Walk: MOVE_WALK_FORWARD and MOVE_WALK_BACK
    {1, {33}},                                     // drawCpu0DashForward: MOVE_DASH_FORWARD
    {1, {39}},                                     // drawCpu0DashBack: MOVE_DASH_BACK
    {5, {42, 45, 47, 49, 51}},                     // drawCpu0Jump: MOVE_JUMP
    {1, {53}},                                     // drawCpu0Landing: MOVE_HIT_BUSY
    {1, {56}},                                     // drawCpu0AirHit: MOVE_HIT_AIR
    {2, {0, 58}},                                  // drawCpu0StandA: MOVE_A
    {7, {66, 69, 72, 75, 77, 81, 42}},             // drawCpu0StandB: MOVE_B
    {3, {83, 86, 89}},                             // drawCpu0CrouchB: MOVE_CROUCH_B
    {3, {96, 99, 101}},                            // drawCpu0JumpB: MOVE_JUMP_B
    {1, {105}},                                    // drawCpu0LightHit: MOVE_HIT
    {1, {49}},                                     // drawCpu0LowHit: MOVE_HIT_LOW
    {1, {111}},                                    // drawCpu0ReactionA: MOVE_CPU0_HIT_A_SHORT
    {3, {114, 117, 122}},                          // drawCpu0ReactionB: MOVE_CPU0_HIT_A_LONG
    {1, {127}},                                    // drawCpu0SparePose: drawn by no move
    {3, {130, 133, 136}},                          // drawCpu0SpareA: drawn by no move
    {3, {139, 142, 145}},                          // drawCpu0SpareB: drawn by no move
};
