// CPU character 0's sprite data: the pieces cut from sheets 0-2 (picture
// slots 8-10), the cel entries that lay them out, and each drawer's cels.
#include "sprites/cpu0_sprites.h"

// {sheet, srcLeft, srcRight, srcTop, srcBottom, offsetX, width, offsetY, height}
const SpritePiece gCpu0Pieces[CPU0_PIECE_COUNT] = {
    {0, 112, 225, 68, 99, 105, 113, -22, 31},      //   0 MOVE_STAND cel 0: shadow, first piece of most cels
    {0, 0, 118, 109, 227, 101, 118, -119, 119},    //   1 MOVE_STAND cel 0: standing legs and hips, drawn 119 high
    {0, 66, 126, 0, 66, 130, 60, -182, 66},        //   2 MOVE_STAND cel 0: standing torso
    {1, 138, 180, 178, 222, 138, 42, -222, 44},    //   3 MOVE_STAND cel 0: head
    {0, 186, 210, 0, 50, 110, 24, -180, 50},       //   4 MOVE_STAND cel 0: back arm
    {1, 464, 488, 130, 190, 178, 24, -180, 60},    //   5 MOVE_STAND cel 0: front arm in guard
    {0, 504, 564, 353, 418, 130, 60, -181, 65},    //   6 MOVE_STAND cel 1: torso breathing in
    {1, 360, 384, 170, 230, 180, 24, -182, 60},    //   7 MOVE_STAND cel 1: front arm raised
    {0, 126, 186, 0, 66, 130, 60, -183, 67},       //   8 MOVE_STAND cel 2: torso breathing out
    {0, 597, 621, 122, 172, 112, 24, -178, 50},    //   9 MOVE_STAND cel 2: back arm lowered
    {0, 118, 202, 99, 229, 118, 84, -130, 130},    //  10 MOVE_CROUCH cel 0: crouching body
    {0, 84, 122, 423, 459, 150, 38, -162, 36},     //  11 MOVE_CROUCH cel 0: crouching head
    {0, 303, 373, 176, 295, 122, 70, -119, 119},   //  12 MOVE_WALK_* cel 0: walking legs, stride 0
    {0, 202, 272, 178, 297, 127, 70, -119, 119},   //  13 MOVE_WALK_* cel 1: walking legs, stride 1
    {0, 280, 340, 361, 426, 131, 60, -182, 66},    //  14 MOVE_WALK_* cel 0: walking torso, stride 0
    {0, 444, 504, 374, 439, 133, 60, -181, 65},    //  15 MOVE_WALK_* cel 1: walking torso, stride 1
    {1, 180, 222, 178, 222, 140, 42, -221, 44},    //  16 MOVE_WALK_* cel 0: walking head
    {0, 597, 621, 172, 222, 112, 24, -180, 50},    //  17 MOVE_WALK_* cel 0: walking back arm, stride 0
    {1, 90, 114, 178, 238, 178, 24, -180, 60},     //  18 MOVE_WALK_* cel 0: walking front arm, stride 0
    {0, 272, 296, 178, 228, 116, 24, -179, 50},    //  19 MOVE_WALK_* cel 1: walking back arm, stride 1
    {1, 114, 138, 178, 238, 182, 24, -181, 60},    //  20 MOVE_WALK_* cel 1: walking front arm, stride 1
    {0, 112, 225, 68, 99, 140, 113, -22, 31},      //  21 MOVE_DASH_FORWARD cel 0: shadow under the dash
    {0, 0, 84, 227, 346, 150, 84, -119, 119},      //  22 MOVE_DASH_FORWARD cel 0: dashing legs
    {1, 490, 554, 115, 181, 168, 64, -180, 66},    //  23 MOVE_DASH_FORWARD cel 0: dashing torso
    {0, 202, 224, 99, 149, 150, 22, -178, 50},     //  24 MOVE_DASH_FORWARD cel 0: dashing back arm
    {1, 0, 56, 200, 222, 200, 56, -176, 22},       //  25 MOVE_DASH_FORWARD cel 0: dashing front arm
    {1, 222, 264, 178, 222, 186, 42, -220, 44},    //  26 MOVE_DASH_FORWARD cel 0: dashing head
    {0, 112, 225, 68, 99, 105, 113, -22, 31},      //  27 MOVE_DASH_BACK cel 0: a copy of the shadow
    {1, 90, 200, 0, 178, 84, 110, -178, 178},      //  28 MOVE_DASH_BACK cel 0: dashing back, body
    {0, 66, 106, 66, 108, 112, 40, -218, 42},      //  29 MOVE_DASH_BACK cel 0: dashing back, head
    {0, 513, 585, 0, 134, 124, 72, -134, 134},     //  30 MOVE_JUMP cel 0: take-off body
    {0, 120, 162, 381, 423, 138, 42, -172, 42},    //  31 MOVE_JUMP cel 0: head, looking ahead
    {0, 0, 66, 0, 108, 126, 66, -134, 108},        //  32 MOVE_JUMP cel 1: rising body
    {0, 504, 576, 263, 353, 124, 72, -174, 90},    //  33 MOVE_JUMP cel 2: tucked body
    {0, 162, 204, 381, 423, 140, 42, -214, 42},    //  34 MOVE_JUMP cel 2: head, tucked
    {0, 442, 513, 0, 136, 125, 71, -176, 136},     //  35 MOVE_JUMP cel 3: falling body, also the low-hit hop
    {0, 375, 442, 0, 143, 126, 67, -174, 144},     //  36 MOVE_JUMP cel 4: landing body
    {0, 204, 246, 381, 423, 136, 42, -216, 42},    //  37 MOVE_JUMP cel 3: head, falling
    {0, 112, 225, 68, 99, 130, 113, -22, 31},      //  38 MOVE_HIT_BUSY cel 0: shadow under the landing
    {1, 400, 490, 0, 130, 128, 90, -130, 130},     //  39 MOVE_HIT_BUSY cel 0: landing crouch
    {0, 597, 639, 222, 262, 160, 42, -166, 40},    //  40 MOVE_HIT_BUSY cel 0: landing head
    {0, 160, 280, 297, 381, 134, 120, -190, 84},   //  41 MOVE_HIT_AIR cel 0: body thrown back
    {1, 488, 532, 181, 225, 96, 44, -150, 44},     //  42 MOVE_HIT_AIR cel 0: head thrown back
    {0, 280, 340, 295, 361, 132, 60, -182, 66},    //  43 MOVE_A cel 1: torso turned into the punch
    {0, 120, 158, 348, 370, 184, 38, -176, 22},    //  44 MOVE_A cel 1: punching arm
    {1, 580, 602, 70, 92, 219, 22, -177, 22},      //  45 MOVE_A cel 1: punching fist, the farthest piece
    {1, 0, 58, 222, 228, 171, 58, -170, 6},        //  46 MOVE_A cel 1: punch trail
    {1, 532, 574, 181, 225, 140, 42, -222, 44},    //  47 MOVE_A cel 1: head behind the punch
    {0, 84, 160, 229, 348, 124, 76, -119, 119},    //  48 MOVE_A cel 1: legs braced for the punch
    {0, 272, 294, 228, 276, 110, 22, -178, 48},    //  49 MOVE_A cel 1: back arm pulled in
    {0, 303, 375, 0, 176, 124, 72, -176, 176},     //  50 MOVE_B cel 0: kick wind-up
    {0, 444, 504, 258, 374, 124, 60, -116, 116},   //  51 MOVE_B cel 1: knee raised off the ground
    {0, 340, 400, 377, 442, 126, 60, -180, 66},    //  52 MOVE_B cel 1: body over the raised knee
    {0, 585, 639, 0, 122, 128, 54, -122, 122},     //  53 MOVE_B cel 2: kicking leg chambered
    {0, 0, 60, 346, 412, 124, 60, -186, 66},       //  54 MOVE_B cel 2: body leaning into the kick
    {1, 0, 90, 0, 200, 100, 90, -200, 200},        //  55 MOVE_B cel 3: body at full kick
    {1, 138, 245, 222, 246, 170, 107, -120, 24},   //  56 MOVE_B cel 3: kicking leg out
    {0, 442, 490, 136, 258, 118, 48, -122, 122},   //  57 MOVE_B cel 4: leg coming down
    {1, 300, 360, 170, 235, 104, 60, -186, 66},    //  58 MOVE_B cel 4: body after the kick
    {1, 468, 565, 225, 249, 160, 97, -100, 24},    //  59 MOVE_B cel 4: kicking leg coming back
    {0, 303, 375, 0, 176, 125, 72, -176, 176},     //  60 MOVE_B cel 5: settling body, cut from piece 50's picture
    {0, 0, 42, 412, 454, 136, 42, -216, 42},       //  61 MOVE_B cel 0: head over the kick
    {0, 42, 84, 414, 456, 130, 42, -226, 42},      //  62 MOVE_B cel 2: head leaning back
    {0, 118, 202, 99, 229, 118, 84, -130, 130},    //  63 MOVE_CROUCH_B cel 0: crouching kick wind-up, cut from piece 10's picture
    {0, 118, 202, 99, 229, 118, 84, -130, 130},    //  64 MOVE_CROUCH_B cel 1: crouching kick turning, cut from piece 10's picture
    {0, 0, 28, 455, 476, 107, 28, 0, 21},          //  65 MOVE_CROUCH_B cel 2: toe dug in below the feet line
    {0, 160, 232, 423, 445, 204, 72, -24, 22},     //  66 MOVE_CROUCH_B cel 2: sweeping leg
    {0, 513, 597, 134, 263, 114, 84, -130, 130},   //  67 MOVE_CROUCH_B cel 2: crouching body over the sweep
    {0, 202, 224, 149, 171, 190, 22, -22, 22},     //  68 MOVE_CROUCH_B cel 2: hand on the ground
    {0, 373, 415, 239, 247, 214, 42, -8, 8},       //  69 MOVE_CROUCH_B cel 2: dust off the sweep
    {0, 122, 160, 423, 459, 150, 38, -162, 36},    //  70 MOVE_CROUCH_B cel 0: crouching kick head
    {0, 60, 120, 348, 414, 132, 60, -176, 66},     //  71 MOVE_JUMP_B cel 0: air kick wind-up
    {0, 576, 624, 263, 351, 136, 48, -112, 88},    //  72 MOVE_JUMP_B cel 0: air kick tucked leg
    {1, 300, 400, 0, 170, 101, 100, -200, 170},    //  73 MOVE_JUMP_B cel 1: air kick body
    {1, 245, 362, 235, 259, 161, 117, -110, 24},   //  74 MOVE_JUMP_B cel 1: air kick leg out
    {0, 375, 423, 143, 239, 126, 48, -120, 96},    //  75 MOVE_JUMP_B cel 2: air kick leg coming back
    {1, 490, 580, 0, 115, 101, 90, -176, 116},     //  76 MOVE_JUMP_B cel 2: air kick body turning
    {1, 0, 97, 238, 262, 151, 97, -104, 24},       //  77 MOVE_JUMP_B cel 2: air kick leg folding
    {0, 564, 606, 417, 459, 140, 42, -214, 42},    //  78 MOVE_JUMP_B cel 0: air kick head
    {1, 574, 616, 181, 225, 126, 42, -218, 44},    //  79 MOVE_JUMP_B cel 2: air kick head turning
    {0, 303, 373, 176, 295, 112, 70, -119, 119},   //  80 MOVE_HIT cel 0: legs knocked back, cut from piece 12's picture
    {0, 576, 636, 351, 417, 112, 60, -180, 66},    //  81 MOVE_HIT cel 0: torso knocked back
    {1, 384, 426, 196, 240, 112, 42, -220, 44},    //  82 MOVE_HIT cel 0: head knocked back
    {0, 160, 182, 229, 277, 100, 22, -178, 48},    //  83 MOVE_HIT cel 0: back arm flung back
    {1, 618, 640, 70, 119, 160, 22, -196, 50},     //  84 MOVE_HIT cel 0: front arm flung up
    {1, 200, 300, 0, 178, 100, 100, -178, 178},    //  85 MOVE_CPU0_HIT_A_SHORT cel 0: short flinch, body
    {0, 504, 546, 418, 460, 120, 42, -218, 42},    //  86 MOVE_CPU0_HIT_A_SHORT cel 0: flinching head
    {0, 225, 303, 0, 178, 120, 78, -178, 178},     //  87 MOVE_CPU0_HIT_A_LONG cel 0: long flinch, body
    {0, 373, 444, 258, 377, 115, 71, -119, 119},   //  88 MOVE_CPU0_HIT_A_LONG cel 1: staggering legs
    {1, 554, 618, 115, 181, 110, 64, -180, 66},    //  89 MOVE_CPU0_HIT_A_LONG cel 1: staggering torso
    {0, 490, 512, 136, 186, 160, 22, -178, 50},    //  90 MOVE_CPU0_HIT_A_LONG cel 1: staggering arm
    {0, 373, 444, 258, 377, 119, 71, -119, 119},   //  91 MOVE_CPU0_HIT_A_LONG cel 2: recovering legs, cut from piece 88's picture
    {1, 400, 464, 130, 196, 116, 64, -180, 66},    //  92 MOVE_CPU0_HIT_A_LONG cel 2: recovering torso
    {0, 490, 512, 186, 236, 164, 22, -178, 50},    //  93 MOVE_CPU0_HIT_A_LONG cel 2: recovering arm
    {0, 400, 442, 421, 463, 114, 42, -218, 42},    //  94 MOVE_CPU0_HIT_A_LONG cel 1: staggering head
    {0, 303, 375, 0, 176, 124, 72, -176, 176},     //  95 drawCpu0SparePose (no move) cel 0: spare pose body, cut from piece 50's picture
    {1, 426, 468, 196, 238, 136, 42, -218, 42},    //  96 drawCpu0SparePose (no move) cel 0: spare pose head
    {1, 565, 621, 225, 247, 171, 56, -176, 22},    //  97 drawCpu0SparePose (no move) cel 0: spare pose arm
    {2, 130, 250, 0, 190, 100, 120, -190, 190},    //  98 drawCpu0SpareA (no move) cel 0: spare body
    {2, 130, 182, 190, 242, 130, 52, -236, 52},    //  99 drawCpu0SpareA (no move) cel 0: spare head
    {2, 442, 502, 190, 212, 180, 60, -176, 22},    // 100 drawCpu0SpareA (no move) cel 0: spare arm
    {2, 250, 374, 0, 190, 100, 124, -190, 190},    // 101 drawCpu0SpareA (no move) cel 1: spare body
    {2, 182, 234, 190, 242, 134, 52, -236, 52},    // 102 drawCpu0SpareA (no move) cel 1: spare head
    {2, 320, 400, 242, 264, 190, 80, -176, 22},    // 103 drawCpu0SpareA (no move) cel 1: spare arm
    {2, 374, 502, 0, 190, 100, 128, -190, 190},    // 104 drawCpu0SpareA (no move) cel 2: spare body
    {2, 234, 286, 190, 242, 138, 52, -236, 52},    // 105 drawCpu0SpareA (no move) cel 2: spare head
    {2, 0, 100, 210, 260, 190, 100, -170, 50},     // 106 drawCpu0SpareA (no move) cel 2: spare arm
    {2, 502, 632, 0, 170, 96, 130, -170, 170},     // 107 drawCpu0SpareB (no move) cel 0: spare body
    {2, 286, 338, 190, 242, 124, 52, -216, 52},    // 108 drawCpu0SpareB (no move) cel 0: spare head
    {2, 100, 200, 242, 292, 170, 100, -100, 50},   // 109 drawCpu0SpareB (no move) cel 0: spare leg
    {2, 502, 632, 170, 340, 96, 130, -170, 170},   // 110 drawCpu0SpareB (no move) cel 1: spare body
    {2, 338, 390, 190, 242, 126, 52, -216, 52},    // 111 drawCpu0SpareB (no move) cel 1: spare head
    {2, 200, 320, 242, 292, 170, 120, -110, 50},   // 112 drawCpu0SpareB (no move) cel 1: spare leg
    {2, 0, 130, 0, 210, 96, 130, -210, 210},       // 113 drawCpu0SpareB (no move) cel 2: spare body
    {2, 390, 442, 190, 242, 128, 52, -256, 52},    // 114 drawCpu0SpareB (no move) cel 2: spare head
    {0, 400, 442, 377, 421, 138, 42, -222, 44},    // 115 in no cel: a spare head
    {1, 580, 627, 0, 70, 170, 47, -177, 70},       // 116 in no cel: a spare arm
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
