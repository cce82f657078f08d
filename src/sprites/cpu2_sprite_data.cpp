// CPU character 2's sprite data: the pieces cut from sheets 0 and 1 (picture
// slots 8 and 9), the cel entries that lay them out, and each drawer's cels.
// Sheet 1 holds only four large pieces of the special and the knock-down.
// The painter reads each piece as the body part its box makes it, so a head
// stands above 140 px, an arm is long and thin, and a crouch is a 130 px body.
#include "sprites/cpu2_sprites.h"

// {sheet, srcLeft, srcRight, srcTop, srcBottom, offsetX, width, offsetY, height}
const SpritePiece gCpu2Pieces[CPU2_PIECE_COUNT] = {
    {0, 84, 197, 78, 109, 105, 113, -22, 31},      //   0 MOVE_STAND cel 0: shadow, first piece of most cels
    {0, 0, 103, 110, 236, 110, 103, -125, 126},    //   1 MOVE_STAND cel 0: standing legs and hips
    {0, 0, 51, 46, 109, 131, 51, -188, 63},        //   2 MOVE_STAND cel 0: torso
    {0, 52, 81, 0, 38, 118, 29, -177, 38},         //   3 MOVE_STAND cel 0: back arm
    {0, 52, 83, 46, 108, 173, 31, -177, 62},       //   4 MOVE_STAND cel 0: front arm in guard
    {0, 0, 51, 0, 45, 131, 51, -229, 45},          //   5 MOVE_STAND cel 0: head
    {0, 235, 286, 232, 294, 131, 51, -187, 62},    //   6 MOVE_STAND cel 1: torso breathing in
    {0, 298, 329, 131, 191, 174, 31, -176, 60},    //   7 MOVE_STAND cel 1: front arm raised
    {0, 84, 135, 0, 64, 131, 51, -189, 64},        //   8 MOVE_STAND cel 2: torso breathing out
    {0, 0, 23, 361, 399, 119, 23, -176, 38},       //   9 MOVE_STAND cel 2: back arm lowered
    {0, 265, 337, 0, 130, 124, 72, -130, 130},     //  10 MOVE_CROUCH cel 0: crouching body, cut from piece 30's picture
    {0, 0, 51, 0, 45, 140, 51, -172, 45},          //  11 MOVE_CROUCH cel 0: head, crouched
    {0, 364, 387, 362, 400, 114, 23, -176, 38},    //  12 MOVE_WALK_* cel 0: back arm swinging back
    {0, 462, 548, 0, 122, 114, 86, -121, 122},     //  13 MOVE_WALK_* cel 0: walking legs, stride 0
    {0, 597, 628, 220, 280, 178, 31, -176, 60},    //  14 MOVE_WALK_* cel 0: front arm swinging forward
    {0, 394, 417, 362, 400, 122, 23, -176, 38},    //  15 MOVE_WALK_* cel 1: back arm swinging forward
    {0, 549, 631, 0, 122, 118, 82, -121, 122},     //  16 MOVE_WALK_* cel 1: walking legs, stride 1
    {0, 597, 628, 281, 341, 170, 31, -176, 60},    //  17 MOVE_WALK_* cel 1: front arm swinging back
    {0, 298, 334, 192, 212, 122, 36, -168, 20},    //  18 MOVE_DASH_FORWARD cel 0: dashing back arm
    {0, 338, 456, 127, 223, 118, 118, -94, 96},    //  19 MOVE_DASH_FORWARD cel 0: dashing legs, leaning in
    {0, 364, 424, 305, 361, 150, 60, -160, 56},    //  20 MOVE_DASH_FORWARD cel 0: dashing torso
    {0, 0, 51, 0, 45, 184, 51, -200, 45},          //  21 MOVE_DASH_FORWARD cel 0: head, leaning into the dash
    {0, 470, 518, 401, 429, 200, 48, -150, 28},    //  22 MOVE_DASH_FORWARD cel 0: dashing front arm
    {0, 265, 337, 0, 130, 124, 72, -130, 130},     //  23 MOVE_JUMP cel 0: take-off crouch, cut from piece 30's picture
    {0, 0, 51, 0, 45, 136, 51, -172, 45},          //  24 MOVE_JUMP cel 0: head over the take-off
    {0, 198, 264, 0, 140, 126, 66, -196, 140},     //  25 MOVE_JUMP cel 1: rising body
    {0, 454, 480, 305, 361, 176, 26, -236, 56},    //  26 MOVE_JUMP cel 1: arm reaching up
    {0, 0, 51, 0, 45, 132, 51, -244, 45},          //  27 MOVE_JUMP cel 1: head, rising
    {0, 547, 633, 123, 219, 120, 86, -196, 96},    //  28 MOVE_JUMP cel 2: tucked body
    {0, 0, 51, 0, 45, 140, 51, -236, 45},          //  29 MOVE_JUMP cel 2: head, tucked
    {0, 265, 337, 0, 130, 124, 72, -172, 130},     //  30 MOVE_JUMP cel 3: falling body, also the low-hit hop
    {0, 210, 250, 409, 433, 186, 40, -176, 24},    //  31 MOVE_JUMP cel 3: arm out as it falls
    {0, 0, 51, 0, 45, 130, 51, -222, 45},          //  32 MOVE_JUMP cel 3: head, falling
    {0, 265, 337, 0, 130, 126, 72, -130, 130},     //  33 MOVE_JUMP cel 4: body drawn up for the landing, cut from piece 30's picture
    {0, 253, 293, 407, 429, 190, 40, -121, 22},    //  34 MOVE_JUMP cel 4: arm out for the landing
    {0, 52, 81, 0, 38, 108, 29, -126, 38},         //  35 MOVE_HIT_BUSY cel 0: back arm out for balance, cut from piece 3's picture
    {0, 167, 223, 353, 397, 130, 56, -128, 44},    //  36 MOVE_HIT_BUSY cel 0: torso bent over the landing
    {0, 0, 51, 0, 45, 146, 51, -172, 45},          //  37 MOVE_HIT_BUSY cel 0: head over the landing
    {0, 91, 133, 405, 427, 184, 42, -124, 22},     //  38 MOVE_HIT_BUSY cel 0: front arm out for balance
    {0, 298, 398, 224, 304, 118, 100, -180, 80},   //  39 MOVE_HIT_AIR cel 0: body thrown back
    {0, 294, 338, 432, 454, 210, 44, -186, 22},    //  40 MOVE_HIT_AIR cel 0: arm flung out
    {0, 104, 148, 360, 404, 92, 44, -198, 44},     //  41 MOVE_HIT_AIR cel 0: head thrown back
    {0, 0, 51, 46, 109, 133, 51, -188, 63},        //  42 MOVE_A cel 0: torso turning for the jab
    {0, 597, 637, 383, 405, 176, 40, -178, 22},    //  43 MOVE_A cel 0: front arm drawn in
    {0, 235, 286, 232, 294, 134, 51, -187, 62},    //  44 MOVE_A cel 1: torso into the jab
    {0, 294, 350, 407, 431, 178, 56, -182, 24},    //  45 MOVE_A cel 1: front arm going out
    {0, 0, 103, 110, 236, 106, 103, -125, 126},    //  46 MOVE_A cel 2: legs braced for the jab
    {0, 453, 475, 362, 398, 114, 22, -174, 36},    //  47 MOVE_A cel 2: back arm pulled in
    {0, 136, 192, 0, 63, 136, 56, -188, 63},       //  48 MOVE_A cel 2: torso at full reach
    {0, 470, 540, 430, 452, 184, 70, -184, 22},    //  49 MOVE_A cel 2: jabbing arm
    {0, 519, 541, 401, 423, 252, 22, -186, 22},    //  50 MOVE_A cel 2: fist, the farthest piece
    {0, 224, 246, 372, 408, 116, 22, -178, 36},    //  51 MOVE_B cel 0: back arm raised for the kick
    {0, 401, 461, 0, 126, 116, 60, -125, 126},     //  52 MOVE_B cel 0: standing leg and hips
    {0, 0, 51, 237, 299, 128, 51, -188, 62},       //  53 MOVE_B cel 0: torso leaning back
    {0, 0, 51, 0, 45, 126, 51, -230, 45},          //  54 MOVE_B cel 0: head over the kick
    {0, 55, 86, 298, 354, 168, 31, -176, 56},      //  55 MOVE_B cel 0: front arm tucked in
    {0, 481, 513, 305, 359, 178, 32, -104, 54},    //  56 MOVE_B cel 0: knee coming up
    {0, 242, 268, 434, 448, 214, 26, -54, 14},     //  57 MOVE_B cel 0: foot off the ground
    {0, 328, 348, 372, 406, 112, 20, -180, 34},    //  58 MOVE_B cel 1: back arm flung back
    {0, 401, 461, 0, 126, 114, 60, -125, 126},     //  59 MOVE_B cel 1: standing leg, turning
    {0, 0, 51, 237, 299, 124, 51, -190, 62},       //  60 MOVE_B cel 1: torso turning over
    {0, 136, 166, 307, 357, 160, 30, -178, 50},    //  61 MOVE_B cel 1: front arm across the chest
    {0, 253, 327, 372, 406, 180, 74, -122, 34},    //  62 MOVE_B cel 1: kicking leg going out
    {0, 30, 52, 361, 383, 252, 22, -120, 22},      //  63 MOVE_B cel 1: kicking foot
    {0, 338, 400, 0, 126, 108, 62, -125, 126},     //  64 MOVE_B cel 2: standing leg at full kick
    {0, 52, 103, 237, 297, 120, 51, -192, 60},     //  65 MOVE_B cel 2: torso leaning away
    {0, 0, 51, 0, 45, 118, 51, -234, 45},          //  66 MOVE_B cel 2: head leaning away
    {0, 359, 439, 401, 433, 176, 80, -124, 32},    //  67 MOVE_B cel 2: kicking leg at full reach
    {0, 481, 541, 360, 368, 220, 60, -132, 8},     //  68 MOVE_B cel 2: trail of the kick
    {0, 87, 117, 307, 359, 176, 30, -98, 52},      //  69 MOVE_B cel 4: knee coming down
    {0, 541, 591, 443, 457, 170, 50, -12, 14},     //  70 MOVE_B cel 4: dust as the foot lands
    {0, 265, 337, 0, 130, 122, 72, -130, 130},     //  71 MOVE_CROUCH_B cel 0: crouching kick wind-up, cut from piece 30's picture
    {0, 0, 51, 0, 45, 138, 51, -170, 45},          //  72 MOVE_CROUCH_B cel 0: head over the crouching kick
    {0, 84, 197, 78, 109, 125, 113, -22, 31},      //  73 MOVE_CROUCH_B cel 1: shadow as the kick starts
    {0, 265, 337, 0, 130, 140, 72, -130, 130},     //  74 MOVE_CROUCH_B cel 1: crouched, pushing off, cut from piece 30's picture
    {0, 0, 51, 0, 45, 156, 51, -172, 45},          //  75 MOVE_CROUCH_B cel 1: head over the push-off
    {0, 84, 197, 78, 109, 155, 113, -22, 31},      //  76 MOVE_CROUCH_B cel 2: shadow in the slide
    {0, 409, 533, 234, 296, 150, 124, -60, 62},    //  77 MOVE_CROUCH_B cel 2: sliding body
    {0, 103, 125, 109, 131, 250, 22, -62, 22},     //  78 MOVE_CROUCH_B cel 2: front fist low in the slide, the head lies in the body
    {0, 134, 156, 429, 451, 150, 22, -24, 22},     //  79 MOVE_CROUCH_B cel 2: hand on the ground
    {0, 84, 197, 78, 109, 175, 113, -22, 31},      //  80 MOVE_CROUCH_B cel 3: shadow at the slide's reach
    {0, 235, 363, 305, 371, 170, 128, -62, 66},    //  81 MOVE_CROUCH_B cel 3: slide reaching out
    {0, 91, 113, 432, 454, 166, 22, -22, 22},      //  82 MOVE_CROUCH_B cel 3: hand dragging on the ground
    {0, 171, 241, 434, 456, 284, 70, -24, 22},     //  83 MOVE_CROUCH_B cel 3: sweeping foot
    {0, 235, 363, 305, 371, 174, 128, -62, 66},    //  84 MOVE_CROUCH_B cel 4: slide at full reach
    {0, 0, 60, 436, 450, 300, 60, -12, 14},        //  85 MOVE_CROUCH_B cel 4: dust off the slide
    {0, 84, 197, 78, 109, 160, 113, -22, 31},      //  86 MOVE_CROUCH_B cel 5: shadow as the slide stops
    {0, 265, 337, 0, 130, 150, 72, -130, 130},     //  87 MOVE_CROUCH_B cel 5: slide stopping, cut from piece 30's picture
    {0, 198, 264, 0, 140, 126, 66, -184, 140},     //  88 MOVE_JUMP_B cel 0: air kick wind-up
    {0, 0, 51, 0, 45, 138, 51, -224, 45},          //  89 MOVE_JUMP_B cel 0: head in the air kick
    {0, 462, 546, 123, 233, 118, 84, -176, 110},   //  90 MOVE_JUMP_B cel 1: air kick body
    {0, 597, 635, 414, 436, 140, 38, -168, 22},    //  91 MOVE_JUMP_B cel 1: arm thrown back
    {0, 0, 90, 405, 435, 190, 90, -86, 30},        //  92 MOVE_JUMP_B cel 1: air kick leg out
    {0, 339, 361, 434, 456, 276, 22, -90, 22},     //  93 MOVE_JUMP_B cel 1: air kick foot
    {0, 597, 621, 342, 382, 102, 24, -180, 40},    //  94 MOVE_HIT cel 0: back arm flung back
    {0, 0, 51, 237, 299, 118, 51, -186, 62},       //  95 MOVE_HIT cel 0: torso knocked back
    {0, 55, 103, 360, 404, 106, 48, -224, 44},     //  96 MOVE_HIT cel 0: head knocked back
    {0, 425, 453, 305, 361, 150, 28, -190, 56},    //  97 MOVE_HIT cel 0: front arm flung up
    {1, 399, 609, 0, 58, 62, 210, -54, 58},        //  98 MOVE_KNOCKDOWN cel 0: lying body
    {0, 547, 569, 220, 242, 28, 22, -24, 22},      //  99 MOVE_KNOCKDOWN cel 0: hand flung out on the ground
    {0, 366, 446, 434, 450, 84, 80, -10, 16},      // 100 MOVE_KNOCKDOWN cel 0: dust of the fall
    {1, 0, 116, 0, 126, 110, 116, -125, 126},      // 101 MOVE_CPU2_SPECIAL cel 0: legs and hips gathering for the blow
    {0, 167, 218, 307, 352, 133, 51, -228, 45},    // 102 MOVE_CPU2_SPECIAL cel 0: head, eyes on the target
    {0, 84, 197, 78, 109, 130, 113, -22, 31},      // 103 MOVE_CPU2_SPECIAL cel 1: shadow under the lunge
    {1, 268, 398, 0, 210, 130, 130, -206, 210},    // 104 MOVE_CPU2_SPECIAL cel 1: lunging into the blow, whole body
    {0, 149, 209, 398, 428, 250, 60, -150, 30},    // 105 MOVE_CPU2_SPECIAL cel 1: striking arm going out
    {0, 84, 197, 78, 109, 190, 113, -22, 31},      // 106 MOVE_CPU2_SPECIAL cel 2: shadow under the blow
    {1, 117, 267, 0, 210, 190, 150, -206, 210},    // 107 MOVE_CPU2_SPECIAL cel 2: body at full reach
    {0, 542, 596, 262, 442, 190, 55, -187, 181},   // 108 MOVE_CPU2_SPECIAL cel 2: streak of the blow, drawn 55 by 181
    {0, 0, 54, 300, 308, 330, 54, -124, 8},        // 109 MOVE_CPU2_SPECIAL cel 2: flash line where the blow lands
    {0, 0, 51, 0, 45, 214, 51, -226, 45},          // 110 MOVE_CPU2_SPECIAL cel 2: head at full reach
    {0, 58, 61, 39, 42, 170, 3, -190, 3},          // 111 MOVE_CPU2_SPECIAL_SLOW cel 0: gleam as the slow blow gathers
    {0, 0, 103, 110, 236, 114, 103, -125, 126},    // 112 the run no drawer reaches: a spare stance
};

// {last, piece}: each cel runs from its first entry to the first one marked last.
const CelEntry gCpu2CelEntries[CPU2_ENTRY_COUNT] = {
    {0, &gCpu2Pieces[0]},                          //   0 MOVE_STAND cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[1]},                          //   1 MOVE_STAND cel 0: standing legs and hips
    {0, &gCpu2Pieces[2]},                          //   2 MOVE_STAND cel 0: torso
    {0, &gCpu2Pieces[3]},                          //   3 MOVE_STAND cel 0: back arm
    {0, &gCpu2Pieces[4]},                          //   4 MOVE_STAND cel 0: front arm in guard
    {1, &gCpu2Pieces[5]},                          //   5 MOVE_STAND cel 0: head
    {0, &gCpu2Pieces[0]},                          //   6 MOVE_STAND cel 1: shadow, first piece of most cels
    {0, &gCpu2Pieces[1]},                          //   7 MOVE_STAND cel 1: standing legs and hips
    {0, &gCpu2Pieces[6]},                          //   8 MOVE_STAND cel 1: torso breathing in
    {0, &gCpu2Pieces[3]},                          //   9 MOVE_STAND cel 1: back arm
    {0, &gCpu2Pieces[7]},                          //  10 MOVE_STAND cel 1: front arm raised
    {1, &gCpu2Pieces[5]},                          //  11 MOVE_STAND cel 1: head
    {0, &gCpu2Pieces[0]},                          //  12 MOVE_STAND cel 2: shadow, first piece of most cels
    {0, &gCpu2Pieces[1]},                          //  13 MOVE_STAND cel 2: standing legs and hips
    {0, &gCpu2Pieces[8]},                          //  14 MOVE_STAND cel 2: torso breathing out
    {0, &gCpu2Pieces[9]},                          //  15 MOVE_STAND cel 2: back arm lowered
    {0, &gCpu2Pieces[7]},                          //  16 MOVE_STAND cel 2: front arm raised
    {1, &gCpu2Pieces[5]},                          //  17 MOVE_STAND cel 2: head
    {0, &gCpu2Pieces[0]},                          //  18 MOVE_CROUCH cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[10]},                         //  19 MOVE_CROUCH cel 0: crouching body
    {1, &gCpu2Pieces[11]},                         //  20 MOVE_CROUCH cel 0: head, crouched
    {0, &gCpu2Pieces[0]},                          //  21 MOVE_WALK_* cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[12]},                         //  22 MOVE_WALK_* cel 0: back arm swinging back
    {0, &gCpu2Pieces[13]},                         //  23 MOVE_WALK_* cel 0: walking legs, stride 0
    {0, &gCpu2Pieces[2]},                          //  24 MOVE_WALK_* cel 0: torso
    {0, &gCpu2Pieces[5]},                          //  25 MOVE_WALK_* cel 0: head
    {1, &gCpu2Pieces[14]},                         //  26 MOVE_WALK_* cel 0: front arm swinging forward
    {0, &gCpu2Pieces[0]},                          //  27 MOVE_WALK_* cel 1: shadow, first piece of most cels
    {0, &gCpu2Pieces[15]},                         //  28 MOVE_WALK_* cel 1: back arm swinging forward
    {0, &gCpu2Pieces[16]},                         //  29 MOVE_WALK_* cel 1: walking legs, stride 1
    {0, &gCpu2Pieces[6]},                          //  30 MOVE_WALK_* cel 1: torso breathing in
    {0, &gCpu2Pieces[5]},                          //  31 MOVE_WALK_* cel 1: head
    {1, &gCpu2Pieces[17]},                         //  32 MOVE_WALK_* cel 1: front arm swinging back
    {0, &gCpu2Pieces[0]},                          //  33 MOVE_DASH_FORWARD cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[18]},                         //  34 MOVE_DASH_FORWARD cel 0: dashing back arm
    {0, &gCpu2Pieces[19]},                         //  35 MOVE_DASH_FORWARD cel 0: dashing legs, leaning in
    {0, &gCpu2Pieces[20]},                         //  36 MOVE_DASH_FORWARD cel 0: dashing torso
    {0, &gCpu2Pieces[21]},                         //  37 MOVE_DASH_FORWARD cel 0: head, leaning into the dash
    {1, &gCpu2Pieces[22]},                         //  38 MOVE_DASH_FORWARD cel 0: dashing front arm
    {0, &gCpu2Pieces[0]},                          //  39 MOVE_DASH_BACK cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[18]},                         //  40 MOVE_DASH_BACK cel 0: dashing back arm
    {0, &gCpu2Pieces[19]},                         //  41 MOVE_DASH_BACK cel 0: dashing legs, leaning in
    {0, &gCpu2Pieces[20]},                         //  42 MOVE_DASH_BACK cel 0: dashing torso
    {0, &gCpu2Pieces[21]},                         //  43 MOVE_DASH_BACK cel 0: head, leaning into the dash
    {1, &gCpu2Pieces[22]},                         //  44 MOVE_DASH_BACK cel 0: dashing front arm
    {0, &gCpu2Pieces[0]},                          //  45 MOVE_JUMP cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[23]},                         //  46 MOVE_JUMP cel 0: take-off crouch
    {1, &gCpu2Pieces[24]},                         //  47 MOVE_JUMP cel 0: head over the take-off
    {0, &gCpu2Pieces[25]},                         //  48 MOVE_JUMP cel 1: rising body
    {0, &gCpu2Pieces[26]},                         //  49 MOVE_JUMP cel 1: arm reaching up
    {1, &gCpu2Pieces[27]},                         //  50 MOVE_JUMP cel 1: head, rising
    {0, &gCpu2Pieces[28]},                         //  51 MOVE_JUMP cel 2: tucked body
    {0, &gCpu2Pieces[26]},                         //  52 MOVE_JUMP cel 2: arm reaching up
    {1, &gCpu2Pieces[29]},                         //  53 MOVE_JUMP cel 2: head, tucked
    {0, &gCpu2Pieces[30]},                         //  54 MOVE_JUMP cel 3: falling body, also the low-hit hop
    {0, &gCpu2Pieces[31]},                         //  55 MOVE_JUMP cel 3: arm out as it falls
    {1, &gCpu2Pieces[32]},                         //  56 MOVE_JUMP cel 3: head, falling
    {0, &gCpu2Pieces[33]},                         //  57 MOVE_JUMP cel 4: body drawn up for the landing
    {0, &gCpu2Pieces[34]},                         //  58 MOVE_JUMP cel 4: arm out for the landing
    {1, &gCpu2Pieces[24]},                         //  59 MOVE_JUMP cel 4: head over the take-off
    {0, &gCpu2Pieces[0]},                          //  60 MOVE_HIT_BUSY cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[35]},                         //  61 MOVE_HIT_BUSY cel 0: back arm out for balance
    {0, &gCpu2Pieces[10]},                         //  62 MOVE_HIT_BUSY cel 0: crouching body
    {0, &gCpu2Pieces[36]},                         //  63 MOVE_HIT_BUSY cel 0: torso bent over the landing
    {0, &gCpu2Pieces[37]},                         //  64 MOVE_HIT_BUSY cel 0: head over the landing
    {1, &gCpu2Pieces[38]},                         //  65 MOVE_HIT_BUSY cel 0: front arm out for balance
    {0, &gCpu2Pieces[39]},                         //  66 MOVE_HIT_AIR cel 0: body thrown back
    {0, &gCpu2Pieces[40]},                         //  67 MOVE_HIT_AIR cel 0: arm flung out
    {1, &gCpu2Pieces[41]},                         //  68 MOVE_HIT_AIR cel 0: head thrown back
    {0, &gCpu2Pieces[0]},                          //  69 MOVE_A cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[1]},                          //  70 MOVE_A cel 0: standing legs and hips
    {0, &gCpu2Pieces[42]},                         //  71 MOVE_A cel 0: torso turning for the jab
    {0, &gCpu2Pieces[3]},                          //  72 MOVE_A cel 0: back arm
    {0, &gCpu2Pieces[5]},                          //  73 MOVE_A cel 0: head
    {1, &gCpu2Pieces[43]},                         //  74 MOVE_A cel 0: front arm drawn in
    {0, &gCpu2Pieces[0]},                          //  75 MOVE_A cel 1: shadow, first piece of most cels
    {0, &gCpu2Pieces[1]},                          //  76 MOVE_A cel 1: standing legs and hips
    {0, &gCpu2Pieces[44]},                         //  77 MOVE_A cel 1: torso into the jab
    {0, &gCpu2Pieces[3]},                          //  78 MOVE_A cel 1: back arm
    {0, &gCpu2Pieces[5]},                          //  79 MOVE_A cel 1: head
    {1, &gCpu2Pieces[45]},                         //  80 MOVE_A cel 1: front arm going out
    {0, &gCpu2Pieces[0]},                          //  81 MOVE_A cel 2: shadow, first piece of most cels
    {0, &gCpu2Pieces[46]},                         //  82 MOVE_A cel 2: legs braced for the jab
    {0, &gCpu2Pieces[47]},                         //  83 MOVE_A cel 2: back arm pulled in
    {0, &gCpu2Pieces[48]},                         //  84 MOVE_A cel 2: torso at full reach
    {0, &gCpu2Pieces[5]},                          //  85 MOVE_A cel 2: head
    {0, &gCpu2Pieces[49]},                         //  86 MOVE_A cel 2: jabbing arm
    {1, &gCpu2Pieces[50]},                         //  87 MOVE_A cel 2: fist, the farthest piece
    {0, &gCpu2Pieces[0]},                          //  88 MOVE_B cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[51]},                         //  89 MOVE_B cel 0: back arm raised for the kick
    {0, &gCpu2Pieces[52]},                         //  90 MOVE_B cel 0: standing leg and hips
    {0, &gCpu2Pieces[53]},                         //  91 MOVE_B cel 0: torso leaning back
    {0, &gCpu2Pieces[54]},                         //  92 MOVE_B cel 0: head over the kick
    {0, &gCpu2Pieces[55]},                         //  93 MOVE_B cel 0: front arm tucked in
    {0, &gCpu2Pieces[56]},                         //  94 MOVE_B cel 0: knee coming up
    {1, &gCpu2Pieces[57]},                         //  95 MOVE_B cel 0: foot off the ground
    {0, &gCpu2Pieces[0]},                          //  96 MOVE_B cel 1: shadow, first piece of most cels
    {0, &gCpu2Pieces[58]},                         //  97 MOVE_B cel 1: back arm flung back
    {0, &gCpu2Pieces[59]},                         //  98 MOVE_B cel 1: standing leg, turning
    {0, &gCpu2Pieces[60]},                         //  99 MOVE_B cel 1: torso turning over
    {0, &gCpu2Pieces[54]},                         // 100 MOVE_B cel 1: head over the kick
    {0, &gCpu2Pieces[61]},                         // 101 MOVE_B cel 1: front arm across the chest
    {0, &gCpu2Pieces[62]},                         // 102 MOVE_B cel 1: kicking leg going out
    {1, &gCpu2Pieces[63]},                         // 103 MOVE_B cel 1: kicking foot
    {0, &gCpu2Pieces[0]},                          // 104 MOVE_B cel 2: shadow, first piece of most cels
    {0, &gCpu2Pieces[58]},                         // 105 MOVE_B cel 2: back arm flung back
    {0, &gCpu2Pieces[64]},                         // 106 MOVE_B cel 2: standing leg at full kick
    {0, &gCpu2Pieces[65]},                         // 107 MOVE_B cel 2: torso leaning away
    {0, &gCpu2Pieces[66]},                         // 108 MOVE_B cel 2: head leaning away
    {0, &gCpu2Pieces[67]},                         // 109 MOVE_B cel 2: kicking leg at full reach
    {1, &gCpu2Pieces[68]},                         // 110 MOVE_B cel 2: trail of the kick
    {0, &gCpu2Pieces[0]},                          // 111 MOVE_B cel 3: shadow, first piece of most cels
    {0, &gCpu2Pieces[64]},                         // 112 MOVE_B cel 3: standing leg at full kick
    {0, &gCpu2Pieces[65]},                         // 113 MOVE_B cel 3: torso leaning away
    {0, &gCpu2Pieces[66]},                         // 114 MOVE_B cel 3: head leaning away
    {0, &gCpu2Pieces[67]},                         // 115 MOVE_B cel 3: kicking leg at full reach
    {1, &gCpu2Pieces[63]},                         // 116 MOVE_B cel 3: kicking foot
    {0, &gCpu2Pieces[0]},                          // 117 MOVE_B cel 4: shadow, first piece of most cels
    {0, &gCpu2Pieces[51]},                         // 118 MOVE_B cel 4: back arm raised for the kick
    {0, &gCpu2Pieces[52]},                         // 119 MOVE_B cel 4: standing leg and hips
    {0, &gCpu2Pieces[53]},                         // 120 MOVE_B cel 4: torso leaning back
    {0, &gCpu2Pieces[54]},                         // 121 MOVE_B cel 4: head over the kick
    {0, &gCpu2Pieces[55]},                         // 122 MOVE_B cel 4: front arm tucked in
    {0, &gCpu2Pieces[69]},                         // 123 MOVE_B cel 4: knee coming down
    {1, &gCpu2Pieces[70]},                         // 124 MOVE_B cel 4: dust as the foot lands
    {0, &gCpu2Pieces[0]},                          // 125 MOVE_CROUCH_B cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[71]},                         // 126 MOVE_CROUCH_B cel 0: crouching kick wind-up
    {1, &gCpu2Pieces[72]},                         // 127 MOVE_CROUCH_B cel 0: head over the crouching kick
    {0, &gCpu2Pieces[73]},                         // 128 MOVE_CROUCH_B cel 1: shadow as the kick starts
    {0, &gCpu2Pieces[74]},                         // 129 MOVE_CROUCH_B cel 1: crouched, pushing off
    {1, &gCpu2Pieces[75]},                         // 130 MOVE_CROUCH_B cel 1: head over the push-off
    {0, &gCpu2Pieces[76]},                         // 131 MOVE_CROUCH_B cel 2: shadow in the slide
    {0, &gCpu2Pieces[77]},                         // 132 MOVE_CROUCH_B cel 2: sliding body
    {0, &gCpu2Pieces[78]},                         // 133 MOVE_CROUCH_B cel 2: front fist low in the slide, the head lies in the body
    {1, &gCpu2Pieces[79]},                         // 134 MOVE_CROUCH_B cel 2: hand on the ground
    {0, &gCpu2Pieces[80]},                         // 135 MOVE_CROUCH_B cel 3: shadow at the slide's reach
    {0, &gCpu2Pieces[81]},                         // 136 MOVE_CROUCH_B cel 3: slide reaching out
    {0, &gCpu2Pieces[78]},                         // 137 MOVE_CROUCH_B cel 3: front fist low in the slide, the head lies in the body
    {0, &gCpu2Pieces[82]},                         // 138 MOVE_CROUCH_B cel 3: hand dragging on the ground
    {1, &gCpu2Pieces[83]},                         // 139 MOVE_CROUCH_B cel 3: sweeping foot
    {0, &gCpu2Pieces[80]},                         // 140 MOVE_CROUCH_B cel 4: shadow at the slide's reach
    {0, &gCpu2Pieces[84]},                         // 141 MOVE_CROUCH_B cel 4: slide at full reach
    {0, &gCpu2Pieces[78]},                         // 142 MOVE_CROUCH_B cel 4: front fist low in the slide, the head lies in the body
    {0, &gCpu2Pieces[82]},                         // 143 MOVE_CROUCH_B cel 4: hand dragging on the ground
    {0, &gCpu2Pieces[83]},                         // 144 MOVE_CROUCH_B cel 4: sweeping foot
    {1, &gCpu2Pieces[85]},                         // 145 MOVE_CROUCH_B cel 4: dust off the slide
    {0, &gCpu2Pieces[86]},                         // 146 MOVE_CROUCH_B cel 5: shadow as the slide stops
    {0, &gCpu2Pieces[87]},                         // 147 MOVE_CROUCH_B cel 5: slide stopping
    {0, &gCpu2Pieces[75]},                         // 148 MOVE_CROUCH_B cel 5: head over the push-off
    {1, &gCpu2Pieces[79]},                         // 149 MOVE_CROUCH_B cel 5: hand on the ground
    {0, &gCpu2Pieces[88]},                         // 150 MOVE_JUMP_B cel 0: air kick wind-up
    {1, &gCpu2Pieces[89]},                         // 151 MOVE_JUMP_B cel 0: head in the air kick
    {0, &gCpu2Pieces[90]},                         // 152 MOVE_JUMP_B cel 1: air kick body
    {0, &gCpu2Pieces[91]},                         // 153 MOVE_JUMP_B cel 1: arm thrown back
    {0, &gCpu2Pieces[89]},                         // 154 MOVE_JUMP_B cel 1: head in the air kick
    {0, &gCpu2Pieces[92]},                         // 155 MOVE_JUMP_B cel 1: air kick leg out
    {1, &gCpu2Pieces[93]},                         // 156 MOVE_JUMP_B cel 1: air kick foot
    {0, &gCpu2Pieces[0]},                          // 157 MOVE_HIT cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[94]},                         // 158 MOVE_HIT cel 0: back arm flung back
    {0, &gCpu2Pieces[1]},                          // 159 MOVE_HIT cel 0: standing legs and hips
    {0, &gCpu2Pieces[95]},                         // 160 MOVE_HIT cel 0: torso knocked back
    {0, &gCpu2Pieces[96]},                         // 161 MOVE_HIT cel 0: head knocked back
    {1, &gCpu2Pieces[97]},                         // 162 MOVE_HIT cel 0: front arm flung up
    {0, &gCpu2Pieces[0]},                          // 163 MOVE_KNOCKDOWN cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[98]},                         // 164 MOVE_KNOCKDOWN cel 0: lying body
    {0, &gCpu2Pieces[99]},                         // 165 MOVE_KNOCKDOWN cel 0: hand flung out on the ground
    {1, &gCpu2Pieces[100]},                        // 166 MOVE_KNOCKDOWN cel 0: dust of the fall
    {0, &gCpu2Pieces[0]},                          // 167 MOVE_CPU2_SPECIAL cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[101]},                        // 168 MOVE_CPU2_SPECIAL cel 0: legs and hips gathering for the blow
    {0, &gCpu2Pieces[2]},                          // 169 MOVE_CPU2_SPECIAL cel 0: torso
    {0, &gCpu2Pieces[3]},                          // 170 MOVE_CPU2_SPECIAL cel 0: back arm
    {0, &gCpu2Pieces[4]},                          // 171 MOVE_CPU2_SPECIAL cel 0: front arm in guard
    {1, &gCpu2Pieces[102]},                        // 172 MOVE_CPU2_SPECIAL cel 0: head, eyes on the target
    {0, &gCpu2Pieces[103]},                        // 173 MOVE_CPU2_SPECIAL cel 1: shadow under the lunge
    {0, &gCpu2Pieces[104]},                        // 174 MOVE_CPU2_SPECIAL cel 1: lunging into the blow, whole body
    {1, &gCpu2Pieces[105]},                        // 175 MOVE_CPU2_SPECIAL cel 1: striking arm going out
    {0, &gCpu2Pieces[106]},                        // 176 MOVE_CPU2_SPECIAL cel 2: shadow under the blow
    {0, &gCpu2Pieces[107]},                        // 177 MOVE_CPU2_SPECIAL cel 2: body at full reach
    {0, &gCpu2Pieces[108]},                        // 178 MOVE_CPU2_SPECIAL cel 2: streak of the blow, drawn 55 by 181
    {0, &gCpu2Pieces[109]},                        // 179 MOVE_CPU2_SPECIAL cel 2: flash where the blow lands
    {1, &gCpu2Pieces[110]},                        // 180 MOVE_CPU2_SPECIAL cel 2: head at full reach
    {0, &gCpu2Pieces[0]},                          // 181 MOVE_CPU2_SPECIAL_SLOW cel 0: shadow, first piece of most cels
    {0, &gCpu2Pieces[101]},                        // 182 MOVE_CPU2_SPECIAL_SLOW cel 0: legs and hips gathering for the blow
    {0, &gCpu2Pieces[2]},                          // 183 MOVE_CPU2_SPECIAL_SLOW cel 0: torso
    {0, &gCpu2Pieces[3]},                          // 184 MOVE_CPU2_SPECIAL_SLOW cel 0: back arm
    {0, &gCpu2Pieces[4]},                          // 185 MOVE_CPU2_SPECIAL_SLOW cel 0: front arm in guard
    {0, &gCpu2Pieces[102]},                        // 186 MOVE_CPU2_SPECIAL_SLOW cel 0: head, eyes on the target
    {1, &gCpu2Pieces[111]},                        // 187 MOVE_CPU2_SPECIAL_SLOW cel 0: gleam as the slow blow gathers
    {0, &gCpu2Pieces[0]},                          // 188 the run no drawer reaches: shadow, first piece of most cels
    {0, &gCpu2Pieces[112]},                        // 189 the run no drawer reaches: a spare stance
    {1, &gCpu2Pieces[5]},                          // 190 the run no drawer reaches: head
};

// Each drawer's cels by their first entry.
const CelList gCpu2Cels[CPU2_CELS_COUNT] = {
    {3, {0, 6, 12}},                               // drawCpu2Stand: MOVE_STAND
    {1, {18}},                                     // drawCpu2Crouch: MOVE_CROUCH
    {5, {21, 27, 0, 6, 12}},                       // drawCpu2Walk: MOVE_WALK_*
    {1, {33}},                                     // drawCpu2DashForward: MOVE_DASH_FORWARD
    {1, {39}},                                     // drawCpu2DashBack: MOVE_DASH_BACK
    {5, {45, 48, 51, 54, 57}},                     // drawCpu2Jump: MOVE_JUMP
    {1, {60}},                                     // drawCpu2Landing: MOVE_HIT_BUSY
    {1, {66}},                                     // drawCpu2AirHit: MOVE_HIT_AIR
    {3, {69, 75, 81}},                             // drawCpu2StandA: MOVE_A
    {5, {88, 96, 104, 111, 117}},                  // drawCpu2StandB: MOVE_B
    {7, {125, 128, 131, 135, 140, 146, 18}},       // drawCpu2CrouchB: MOVE_CROUCH_B
    {2, {150, 152}},                               // drawCpu2JumpB: MOVE_JUMP_B
    {1, {157}},                                    // drawCpu2LightHit: MOVE_HIT
    {1, {54}},                                     // drawCpu2LowHit: MOVE_HIT_LOW
    {1, {163}},                                    // drawCpu2KnockDown: MOVE_KNOCKDOWN
    {3, {167, 173, 176}},                          // drawCpu2Move20: MOVE_CPU2_SPECIAL
    {3, {181, 173, 176}},                          // drawCpu2Move22: MOVE_CPU2_SPECIAL_SLOW
};
