// CPU character 1's sprite data: the pieces cut from sheets 0-2 (picture
// slots 8-10), the cel entries that lay them out, and each drawer's cels.
// The projectile's pictures sit on the right of sheet 0 (its front) and on
// sheet 2 (its back); its cels come last and only the projectile draws them.
// The painter reads each piece as the body part its box makes it, so a head
// stands above 140 px, an arm is long and thin, and a crouch is a 130 px body.
#include "sprites/cpu1_sprites.h"

// {sheet, srcLeft, srcRight, srcTop, srcBottom, offsetX, width, offsetY, height}
const SpritePiece gCpu1Pieces[CPU1_PIECE_COUNT] = {
    {1, 146, 259, 366, 397, 105, 113, -22, 31},    //   0 MOVE_STAND cel 0: shadow, first piece of most cels
    {0, 0, 93, 92, 245, 115, 93, -142, 153},       //   1 MOVE_STAND cel 0: standing legs and hips
    {0, 0, 40, 48, 91, 127, 40, -185, 43},         //   2 MOVE_STAND cel 0: chest
    {0, 337, 373, 0, 44, 116, 36, -178, 44},       //   3 MOVE_STAND cel 0: back arm
    {0, 396, 418, 54, 127, 165, 22, -176, 73},     //   4 MOVE_STAND cel 0: front arm in guard
    {0, 0, 45, 0, 47, 129, 45, -232, 47},          //   5 MOVE_STAND cel 0: head
    {0, 0, 40, 48, 91, 127, 40, -185, 43},         //   6 MOVE_STAND cel 1: chest breathing in, cut from piece 2's picture
    {0, 585, 607, 0, 72, 166, 22, -177, 72},       //   7 MOVE_STAND cel 1: front arm raised
    {0, 0, 40, 48, 91, 127, 40, -185, 43},         //   8 MOVE_STAND cel 2: chest breathing out, cut from piece 2's picture
    {0, 175, 201, 151, 195, 117, 26, -177, 44},    //   9 MOVE_STAND cel 2: back arm lowered
    {0, 213, 283, 186, 316, 124, 70, -130, 130},   //  10 MOVE_CROUCH cel 0: crouching body, cut from piece 66's picture
    {0, 0, 45, 0, 47, 140, 45, -172, 47},          //  11 MOVE_CROUCH cel 0: head, crouched
    {1, 495, 575, 0, 150, 116, 80, -141, 150},     //  12 MOVE_WALK_* cel 0: walking legs, stride 0
    {1, 0, 88, 0, 150, 112, 88, -141, 150},        //  13 MOVE_WALK_* cel 1: walking legs, stride 1
    {0, 0, 93, 92, 245, 117, 93, -142, 153},       //  14 MOVE_WALK_* cel 2: walking legs passing, stride 2
    {0, 409, 433, 423, 463, 132, 24, -170, 40},    //  15 MOVE_DASH_FORWARD cel 0: dashing back arm
    {1, 146, 276, 201, 319, 120, 130, -110, 118},  //  16 MOVE_DASH_FORWARD cel 0: dashing legs, leaning in
    {0, 259, 311, 354, 390, 150, 52, -158, 36},    //  17 MOVE_DASH_FORWARD cel 0: dashing torso
    {0, 0, 45, 0, 47, 182, 45, -204, 47},          //  18 MOVE_DASH_FORWARD cel 0: head, leaning into the dash
    {0, 59, 109, 443, 469, 196, 50, -150, 26},     //  19 MOVE_DASH_FORWARD cel 0: dashing front arm
    {0, 213, 283, 186, 316, 126, 70, -130, 130},   //  20 MOVE_JUMP cel 0: take-off crouch, cut from piece 66's picture
    {0, 0, 45, 0, 47, 136, 45, -172, 47},          //  21 MOVE_JUMP cel 0: head over the take-off
    {1, 0, 72, 172, 468, 135, 72, -291, 296},      //  22 MOVE_JUMP cel 1: rising, the whole figure
    {0, 504, 584, 0, 88, 124, 80, -190, 88},       //  23 MOVE_JUMP cel 2: tucked body
    {0, 0, 45, 0, 47, 150, 45, -232, 47},          //  24 MOVE_JUMP cel 2: head, tucked
    {1, 495, 569, 151, 279, 126, 74, -166, 128},   //  25 MOVE_JUMP cel 3: falling body, also the low-hit hop
    {0, 0, 45, 0, 47, 138, 45, -212, 47},          //  26 MOVE_JUMP cel 3: head, falling
    {1, 73, 145, 172, 468, 135, 72, -291, 296},    //  27 MOVE_JUMP cel 4: landing, the whole figure
    {0, 483, 507, 423, 463, 110, 24, -130, 40},    //  28 MOVE_HIT_BUSY cel 0: back arm out for balance
    {0, 319, 367, 401, 441, 130, 48, -128, 40},    //  29 MOVE_HIT_BUSY cel 0: torso bent over the landing
    {0, 212, 252, 151, 173, 178, 40, -130, 22},    //  30 MOVE_HIT_BUSY cel 0: front arm out for balance
    {1, 405, 505, 360, 440, 120, 100, -176, 80},   //  31 MOVE_HIT_AIR cel 0: body thrown back
    {0, 29, 74, 303, 350, 96, 45, -196, 47},       //  32 MOVE_HIT_AIR cel 0: head thrown back
    {0, 448, 472, 423, 463, 150, 24, -176, 40},    //  33 MOVE_A cel 0: front arm drawn back
    {0, 514, 538, 423, 463, 112, 24, -172, 40},    //  34 MOVE_A cel 1: back arm pulled in
    {0, 175, 271, 0, 150, 112, 96, -141, 150},     //  35 MOVE_A cel 1: legs braced for the punch
    {0, 0, 40, 48, 91, 130, 40, -185, 43},         //  36 MOVE_A cel 1: torso turned into the punch, cut from piece 2's picture
    {0, 419, 475, 105, 127, 168, 56, -180, 22},    //  37 MOVE_A cel 1: punching arm
    {0, 259, 281, 317, 339, 222, 22, -182, 22},    //  38 MOVE_A cel 1: punching fist, the farthest piece
    {0, 0, 58, 443, 449, 170, 58, -196, 6},        //  39 MOVE_A cel 1: punch trail, a thin streak
    {0, 41, 48, 49, 52, 157, 7, -195, 5},          //  40 MOVE_A cel 1: eye glint, drawn 5 high
    {0, 0, 40, 48, 91, 127, 40, -185, 43},         //  41 MOVE_B cel 0: chest turned for the kick, cut from piece 2's picture
    {1, 146, 259, 366, 397, 118, 113, -22, 31},    //  42 MOVE_B cel 1: shadow moved forward with the kick
    {1, 394, 494, 0, 193, 120, 100, -185, 193},    //  43 MOVE_B cel 1: knee raised off the ground
    {0, 0, 45, 0, 47, 134, 45, -232, 47},          //  44 MOVE_B cel 1: head over the kick
    {0, 94, 174, 0, 176, 122, 80, -168, 176},      //  45 MOVE_B cel 2: kicking leg chambered
    {1, 297, 393, 0, 196, 110, 96, -188, 196},     //  46 MOVE_B cel 3: body leaning into the kick
    {0, 258, 328, 442, 470, 196, 70, -120, 28},    //  47 MOVE_B cel 3: kicking leg going out
    {1, 146, 296, 0, 200, 108, 150, -192, 200},    //  48 MOVE_B cel 4: body at full kick
    {1, 146, 296, 0, 200, 112, 150, -192, 200},    //  49 MOVE_B cel 5: full kick held, reaching on
    {0, 94, 174, 0, 176, 118, 80, -168, 176},      //  50 MOVE_B cel 6: body over the standing leg after the kick
    {0, 258, 318, 401, 431, 170, 60, -110, 30},    //  51 MOVE_B cel 6: kicking leg coming back
    {0, 0, 45, 0, 47, 134, 45, -215, 47},          //  52 MOVE_B cel 6: head after the kick
    {0, 55, 58, 49, 53, 184, 3, -213, 3},          //  53 MOVE_B cel 6: drop of sweat, drawn 3 high
    {0, 94, 174, 0, 176, 121, 80, -168, 176},      //  54 MOVE_B cel 7: body settling
    {1, 569, 639, 150, 280, 122, 70, -130, 130},   //  55 MOVE_CROUCH_B cel 0: crouching kick wind-up
    {1, 89, 134, 0, 47, 138, 45, -170, 47},        //  56 MOVE_CROUCH_B cel 0: head over the crouching kick
    {1, 146, 259, 366, 397, 141, 113, -22, 31},    //  57 MOVE_CROUCH_B cel 1: shadow under the slide
    {1, 485, 609, 280, 342, 130, 124, -60, 62},    //  58 MOVE_CROUCH_B cel 1: sliding kick
    {1, 576, 598, 0, 22, 232, 22, -62, 22},        //  59 MOVE_CROUCH_B cel 1: front fist low in the slide, the head lies in the body
    {1, 277, 405, 315, 379, 134, 128, -62, 64},    //  60 MOVE_CROUCH_B cel 2: sliding kick at full reach
    {1, 146, 259, 366, 397, 159, 113, -22, 31},    //  61 MOVE_CROUCH_B cel 3: shadow at the end of the slide
    {0, 283, 383, 185, 235, 150, 100, -48, 50},    //  62 MOVE_CROUCH_B cel 3: lying at the end of the slide
    {0, 110, 186, 443, 467, 236, 76, -22, 24},     //  63 MOVE_CROUCH_B cel 3: sweeping leg
    {0, 576, 622, 454, 468, 262, 46, -12, 14},     //  64 MOVE_CROUCH_B cel 3: dust off the slide
    {0, 213, 283, 186, 316, 126, 70, -130, 130},   //  65 MOVE_CROUCH_B cel 4: crouching body after the kick, cut from piece 66's picture
    {0, 213, 283, 186, 316, 126, 70, -176, 130},   //  66 MOVE_JUMP_B cel 0: air kick wind-up
    {0, 0, 45, 0, 47, 146, 45, -220, 47},          //  67 MOVE_JUMP_B cel 0: head in the air kick
    {1, 394, 484, 194, 314, 116, 90, -170, 120},   //  68 MOVE_JUMP_B cel 1: air kick body
    {0, 504, 584, 89, 119, 190, 80, -84, 30},      //  69 MOVE_JUMP_B cel 1: air kick leg out
    {0, 476, 498, 105, 127, 266, 22, -88, 22},     //  70 MOVE_JUMP_B cel 1: air kick foot
    {0, 363, 389, 354, 398, 104, 26, -178, 44},    //  71 MOVE_HIT cel 0: back arm flung back
    {0, 0, 40, 48, 91, 118, 40, -185, 43},         //  72 MOVE_HIT cel 0: torso knocked back, cut from piece 2's picture
    {0, 213, 258, 317, 364, 110, 45, -228, 47},    //  73 MOVE_HIT cel 0: head knocked back
    {0, 0, 28, 246, 306, 150, 28, -190, 60},       //  74 MOVE_HIT cel 0: front arm flung up
    {1, 146, 346, 398, 454, 70, 200, -52, 56},     //  75 MOVE_KNOCKDOWN cel 0: lying body
    {0, 213, 235, 410, 432, 36, 22, -24, 22},      //  76 MOVE_KNOCKDOWN cel 0: hand flung out on the ground
    {0, 94, 164, 177, 193, 90, 70, -10, 16},       //  77 MOVE_KNOCKDOWN cel 0: dust of the fall
    {0, 576, 636, 423, 453, 166, 60, -184, 30},    //  78 MOVE_CPU1_SPECIAL cel 0: arm thrust out with the charge
    {0, 29, 85, 246, 254, 214, 56, -180, 8},       //  79 MOVE_CPU1_SPECIAL cel 0: charge glow, a streak
    {0, 368, 390, 423, 445, 228, 22, -180, 22},    //  80 MOVE_CPU1_SPECIAL cel 0: charge glow, core
    {0, 419, 503, 0, 104, 120, 84, -104, 104},     //  81 MOVE_CPU1_ANTI_AIR cel 0: crouching before the rising blow
    {1, 146, 259, 366, 397, 172, 113, -22, 31},    //  82 MOVE_CPU1_ANTI_AIR cel 1: shadow under the rising blow
    {0, 272, 352, 45, 185, 152, 80, -146, 140},    //  83 MOVE_CPU1_ANTI_AIR cel 1: rising body
    {0, 353, 379, 45, 107, 200, 26, -210, 62},     //  84 MOVE_CPU1_ANTI_AIR cel 1: rising arm
    {0, 0, 45, 0, 47, 170, 45, -196, 47},          //  85 MOVE_CPU1_ANTI_AIR cel 1: head in the rise
    {0, 272, 352, 45, 185, 164, 80, -186, 140},    //  86 MOVE_CPU1_ANTI_AIR cel 2: body at the top of the blow
    {0, 608, 634, 0, 70, 212, 26, -262, 70},       //  87 MOVE_CPU1_ANTI_AIR cel 2: arm at the top of the blow
    {0, 0, 45, 0, 47, 180, 45, -234, 47},          //  88 MOVE_CPU1_ANTI_AIR cel 2: head at the top of the blow
    {0, 94, 212, 197, 442, 172, 118, -242, 245},   //  89 MOVE_CPU1_ANTI_AIR cel 3: coming down from the blow, whole body
    {0, 0, 40, 48, 91, 124, 40, -185, 43},         //  90 MOVE_PROJECTILE cel 0: torso drawn back for the throw, cut from piece 2's picture
    {0, 608, 640, 71, 127, 108, 32, -196, 56},     //  91 MOVE_PROJECTILE cel 0: throwing arm drawn back
    {0, 545, 569, 423, 463, 118, 24, -170, 40},    //  92 MOVE_PROJECTILE cel 1: back arm braced
    {0, 0, 40, 48, 91, 136, 40, -185, 43},         //  93 MOVE_PROJECTILE cel 1: torso pushed into the throw, cut from piece 2's picture
    {0, 187, 249, 451, 475, 172, 62, -178, 24},    //  94 MOVE_PROJECTILE cel 1: throwing arm out
    {0, 0, 22, 307, 329, 232, 22, -178, 22},       //  95 MOVE_PROJECTILE cel 1: open palm
    {0, 353, 361, 108, 148, 246, 8, -196, 40},     //  96 MOVE_PROJECTILE cel 1: flash at the palm, inner streak
    {0, 59, 67, 0, 60, 270, 8, -206, 60},          //  97 MOVE_PROJECTILE cel 1: flash at the palm, outer streak
    {0, 396, 628, 128, 186, 220, 232, -66, 82},    //  98 projectile: front picture F0, 58 rows drawn 82 high
    {0, 396, 628, 187, 245, 220, 232, -66, 82},    //  99 projectile: front picture F1, 58 rows drawn 82 high
    {0, 396, 628, 246, 304, 220, 232, -66, 82},    // 100 projectile: front picture F2, 58 rows drawn 82 high
    {0, 396, 628, 305, 363, 220, 232, -66, 82},    // 101 projectile: front picture F3, 58 rows drawn 82 high
    {0, 396, 628, 364, 422, 220, 232, -66, 82},    // 102 projectile: front picture F4, 58 rows drawn 82 high
    {2, 0, 232, 0, 58, 220, 232, -66, 82},         // 103 projectile: back picture B0, 58 rows drawn 82 high
    {2, 0, 232, 59, 117, 220, 232, -66, 82},       // 104 projectile: back picture B1, 58 rows drawn 82 high
    {2, 0, 232, 118, 176, 220, 232, -66, 82},      // 105 projectile: back picture B2, 58 rows drawn 82 high
    {2, 0, 232, 177, 235, 220, 232, -66, 82},      // 106 projectile: back picture B3, 58 rows drawn 82 high
    {2, 0, 232, 236, 294, 220, 232, -66, 82},      // 107 projectile: back picture B4, 58 rows drawn 82 high
    {0, 0, 40, 48, 91, 127, 40, -120, 43},         // 108 in no cel: the chest again, cut from piece 2's picture and last to paint it as a torso
    {0, 337, 373, 0, 44, 116, 36, -120, 44},       // 109 in no cel: the back arm again, cut from piece 3's picture and last to paint it as a sleeve
};

// {last, piece}: each cel runs from its first entry to the first one marked last.
const CelEntry gCpu1CelEntries[CPU1_ENTRY_COUNT] = {
    {0, &gCpu1Pieces[0]},                          //   0 MOVE_STAND cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[1]},                          //   1 MOVE_STAND cel 0: standing legs and hips
    {0, &gCpu1Pieces[2]},                          //   2 MOVE_STAND cel 0: chest
    {0, &gCpu1Pieces[3]},                          //   3 MOVE_STAND cel 0: back arm
    {0, &gCpu1Pieces[4]},                          //   4 MOVE_STAND cel 0: front arm in guard
    {1, &gCpu1Pieces[5]},                          //   5 MOVE_STAND cel 0: head
    {0, &gCpu1Pieces[0]},                          //   6 MOVE_STAND cel 1: shadow, first piece of most cels
    {0, &gCpu1Pieces[1]},                          //   7 MOVE_STAND cel 1: standing legs and hips
    {0, &gCpu1Pieces[6]},                          //   8 MOVE_STAND cel 1: chest breathing in
    {0, &gCpu1Pieces[3]},                          //   9 MOVE_STAND cel 1: back arm
    {0, &gCpu1Pieces[7]},                          //  10 MOVE_STAND cel 1: front arm raised
    {1, &gCpu1Pieces[5]},                          //  11 MOVE_STAND cel 1: head
    {0, &gCpu1Pieces[0]},                          //  12 MOVE_STAND cel 2: shadow, first piece of most cels
    {0, &gCpu1Pieces[1]},                          //  13 MOVE_STAND cel 2: standing legs and hips
    {0, &gCpu1Pieces[8]},                          //  14 MOVE_STAND cel 2: chest breathing out
    {0, &gCpu1Pieces[9]},                          //  15 MOVE_STAND cel 2: back arm lowered
    {0, &gCpu1Pieces[7]},                          //  16 MOVE_STAND cel 2: front arm raised
    {1, &gCpu1Pieces[5]},                          //  17 MOVE_STAND cel 2: head
    {0, &gCpu1Pieces[0]},                          //  18 MOVE_CROUCH cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[10]},                         //  19 MOVE_CROUCH cel 0: crouching body
    {1, &gCpu1Pieces[11]},                         //  20 MOVE_CROUCH cel 0: head, crouched
    {0, &gCpu1Pieces[0]},                          //  21 MOVE_WALK_* cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[3]},                          //  22 MOVE_WALK_* cel 0: back arm
    {0, &gCpu1Pieces[12]},                         //  23 MOVE_WALK_* cel 0: walking legs, stride 0
    {0, &gCpu1Pieces[2]},                          //  24 MOVE_WALK_* cel 0: chest
    {0, &gCpu1Pieces[5]},                          //  25 MOVE_WALK_* cel 0: head
    {1, &gCpu1Pieces[4]},                          //  26 MOVE_WALK_* cel 0: front arm in guard
    {0, &gCpu1Pieces[0]},                          //  27 MOVE_WALK_* cel 1: shadow, first piece of most cels
    {0, &gCpu1Pieces[9]},                          //  28 MOVE_WALK_* cel 1: back arm lowered
    {0, &gCpu1Pieces[13]},                         //  29 MOVE_WALK_* cel 1: walking legs, stride 1
    {0, &gCpu1Pieces[6]},                          //  30 MOVE_WALK_* cel 1: chest breathing in
    {0, &gCpu1Pieces[5]},                          //  31 MOVE_WALK_* cel 1: head
    {1, &gCpu1Pieces[7]},                          //  32 MOVE_WALK_* cel 1: front arm raised
    {0, &gCpu1Pieces[0]},                          //  33 MOVE_WALK_* cel 2: shadow, first piece of most cels
    {0, &gCpu1Pieces[3]},                          //  34 MOVE_WALK_* cel 2: back arm
    {0, &gCpu1Pieces[14]},                         //  35 MOVE_WALK_* cel 2: walking legs passing, stride 2
    {0, &gCpu1Pieces[8]},                          //  36 MOVE_WALK_* cel 2: chest breathing out
    {0, &gCpu1Pieces[5]},                          //  37 MOVE_WALK_* cel 2: head
    {1, &gCpu1Pieces[4]},                          //  38 MOVE_WALK_* cel 2: front arm in guard
    {0, &gCpu1Pieces[0]},                          //  39 MOVE_DASH_FORWARD cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[15]},                         //  40 MOVE_DASH_FORWARD cel 0: dashing back arm
    {0, &gCpu1Pieces[16]},                         //  41 MOVE_DASH_FORWARD cel 0: dashing legs, leaning in
    {0, &gCpu1Pieces[17]},                         //  42 MOVE_DASH_FORWARD cel 0: dashing torso
    {0, &gCpu1Pieces[18]},                         //  43 MOVE_DASH_FORWARD cel 0: head, leaning into the dash
    {1, &gCpu1Pieces[19]},                         //  44 MOVE_DASH_FORWARD cel 0: dashing front arm
    {0, &gCpu1Pieces[0]},                          //  45 MOVE_DASH_BACK cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[15]},                         //  46 MOVE_DASH_BACK cel 0: dashing back arm
    {0, &gCpu1Pieces[16]},                         //  47 MOVE_DASH_BACK cel 0: dashing legs, leaning in
    {0, &gCpu1Pieces[17]},                         //  48 MOVE_DASH_BACK cel 0: dashing torso
    {0, &gCpu1Pieces[18]},                         //  49 MOVE_DASH_BACK cel 0: head, leaning into the dash
    {1, &gCpu1Pieces[19]},                         //  50 MOVE_DASH_BACK cel 0: dashing front arm
    {0, &gCpu1Pieces[0]},                          //  51 MOVE_JUMP cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[20]},                         //  52 MOVE_JUMP cel 0: take-off crouch
    {1, &gCpu1Pieces[21]},                         //  53 MOVE_JUMP cel 0: head over the take-off
    {1, &gCpu1Pieces[22]},                         //  54 MOVE_JUMP cel 1: rising, the whole figure
    {0, &gCpu1Pieces[23]},                         //  55 MOVE_JUMP cel 2: tucked body
    {1, &gCpu1Pieces[24]},                         //  56 MOVE_JUMP cel 2: head, tucked
    {0, &gCpu1Pieces[25]},                         //  57 MOVE_JUMP cel 3: falling body, also the low-hit hop
    {1, &gCpu1Pieces[26]},                         //  58 MOVE_JUMP cel 3: head, falling
    {1, &gCpu1Pieces[27]},                         //  59 MOVE_JUMP cel 4: landing, the whole figure
    {0, &gCpu1Pieces[0]},                          //  60 MOVE_HIT_BUSY cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[28]},                         //  61 MOVE_HIT_BUSY cel 0: back arm out for balance
    {0, &gCpu1Pieces[10]},                         //  62 MOVE_HIT_BUSY cel 0: crouching body
    {0, &gCpu1Pieces[29]},                         //  63 MOVE_HIT_BUSY cel 0: torso bent over the landing
    {0, &gCpu1Pieces[11]},                         //  64 MOVE_HIT_BUSY cel 0: head, crouched
    {1, &gCpu1Pieces[30]},                         //  65 MOVE_HIT_BUSY cel 0: front arm out for balance
    {0, &gCpu1Pieces[31]},                         //  66 MOVE_HIT_AIR cel 0: body thrown back
    {1, &gCpu1Pieces[32]},                         //  67 MOVE_HIT_AIR cel 0: head thrown back
    {0, &gCpu1Pieces[0]},                          //  68 MOVE_A cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[1]},                          //  69 MOVE_A cel 0: standing legs and hips
    {0, &gCpu1Pieces[2]},                          //  70 MOVE_A cel 0: chest
    {0, &gCpu1Pieces[3]},                          //  71 MOVE_A cel 0: back arm
    {0, &gCpu1Pieces[5]},                          //  72 MOVE_A cel 0: head
    {1, &gCpu1Pieces[33]},                         //  73 MOVE_A cel 0: front arm drawn back
    {0, &gCpu1Pieces[0]},                          //  74 MOVE_A cel 1: shadow, first piece of most cels
    {0, &gCpu1Pieces[34]},                         //  75 MOVE_A cel 1: back arm pulled in
    {0, &gCpu1Pieces[35]},                         //  76 MOVE_A cel 1: legs braced for the punch
    {0, &gCpu1Pieces[36]},                         //  77 MOVE_A cel 1: torso turned into the punch
    {0, &gCpu1Pieces[5]},                          //  78 MOVE_A cel 1: head
    {0, &gCpu1Pieces[37]},                         //  79 MOVE_A cel 1: punching arm
    {0, &gCpu1Pieces[38]},                         //  80 MOVE_A cel 1: punching fist, the farthest piece
    {0, &gCpu1Pieces[39]},                         //  81 MOVE_A cel 1: punch trail
    {1, &gCpu1Pieces[40]},                         //  82 MOVE_A cel 1: eye glint, drawn 5 high
    {0, &gCpu1Pieces[0]},                          //  83 MOVE_B cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[1]},                          //  84 MOVE_B cel 0: standing legs and hips
    {0, &gCpu1Pieces[41]},                         //  85 MOVE_B cel 0: chest turned for the kick
    {0, &gCpu1Pieces[9]},                          //  86 MOVE_B cel 0: back arm lowered
    {0, &gCpu1Pieces[4]},                          //  87 MOVE_B cel 0: front arm in guard
    {1, &gCpu1Pieces[5]},                          //  88 MOVE_B cel 0: head
    {0, &gCpu1Pieces[42]},                         //  89 MOVE_B cel 1: shadow moved forward with the kick
    {0, &gCpu1Pieces[43]},                         //  90 MOVE_B cel 1: knee raised off the ground
    {1, &gCpu1Pieces[44]},                         //  91 MOVE_B cel 1: head over the kick
    {0, &gCpu1Pieces[42]},                         //  92 MOVE_B cel 2: shadow moved forward with the kick
    {0, &gCpu1Pieces[45]},                         //  93 MOVE_B cel 2: kicking leg chambered
    {1, &gCpu1Pieces[44]},                         //  94 MOVE_B cel 2: head over the kick
    {0, &gCpu1Pieces[42]},                         //  95 MOVE_B cel 3: shadow moved forward with the kick
    {0, &gCpu1Pieces[46]},                         //  96 MOVE_B cel 3: body leaning into the kick
    {0, &gCpu1Pieces[47]},                         //  97 MOVE_B cel 3: kicking leg going out
    {1, &gCpu1Pieces[44]},                         //  98 MOVE_B cel 3: head over the kick
    {0, &gCpu1Pieces[42]},                         //  99 MOVE_B cel 4: shadow moved forward with the kick
    {1, &gCpu1Pieces[48]},                         // 100 MOVE_B cel 4: body at full kick
    {0, &gCpu1Pieces[42]},                         // 101 MOVE_B cel 5: shadow moved forward with the kick
    {1, &gCpu1Pieces[49]},                         // 102 MOVE_B cel 5: full kick held, reaching on
    {0, &gCpu1Pieces[42]},                         // 103 MOVE_B cel 6: shadow moved forward with the kick
    {0, &gCpu1Pieces[50]},                         // 104 MOVE_B cel 6: body over the standing leg after the kick
    {0, &gCpu1Pieces[51]},                         // 105 MOVE_B cel 6: kicking leg coming back
    {0, &gCpu1Pieces[52]},                         // 106 MOVE_B cel 6: head after the kick
    {1, &gCpu1Pieces[53]},                         // 107 MOVE_B cel 6: drop of sweat, drawn 3 high
    {0, &gCpu1Pieces[42]},                         // 108 MOVE_B cel 7: shadow moved forward with the kick
    {0, &gCpu1Pieces[54]},                         // 109 MOVE_B cel 7: body settling
    {0, &gCpu1Pieces[51]},                         // 110 MOVE_B cel 7: kicking leg coming back
    {0, &gCpu1Pieces[52]},                         // 111 MOVE_B cel 7: head after the kick
    {1, &gCpu1Pieces[53]},                         // 112 MOVE_B cel 7: drop of sweat, drawn 3 high
    {0, &gCpu1Pieces[0]},                          // 113 MOVE_CROUCH_B cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[55]},                         // 114 MOVE_CROUCH_B cel 0: crouching kick wind-up
    {1, &gCpu1Pieces[56]},                         // 115 MOVE_CROUCH_B cel 0: head over the crouching kick
    {0, &gCpu1Pieces[57]},                         // 116 MOVE_CROUCH_B cel 1: shadow under the slide
    {0, &gCpu1Pieces[58]},                         // 117 MOVE_CROUCH_B cel 1: sliding kick
    {1, &gCpu1Pieces[59]},                         // 118 MOVE_CROUCH_B cel 1: front fist low in the slide, the head lies in the body
    {0, &gCpu1Pieces[57]},                         // 119 MOVE_CROUCH_B cel 2: shadow under the slide
    {0, &gCpu1Pieces[60]},                         // 120 MOVE_CROUCH_B cel 2: sliding kick at full reach
    {1, &gCpu1Pieces[59]},                         // 121 MOVE_CROUCH_B cel 2: front fist low in the slide, the head lies in the body
    {0, &gCpu1Pieces[61]},                         // 122 MOVE_CROUCH_B cel 3: shadow at the end of the slide
    {0, &gCpu1Pieces[62]},                         // 123 MOVE_CROUCH_B cel 3: lying at the end of the slide
    {0, &gCpu1Pieces[63]},                         // 124 MOVE_CROUCH_B cel 3: sweeping leg
    {1, &gCpu1Pieces[64]},                         // 125 MOVE_CROUCH_B cel 3: dust off the slide
    {0, &gCpu1Pieces[0]},                          // 126 MOVE_CROUCH_B cel 4: shadow, first piece of most cels
    {0, &gCpu1Pieces[65]},                         // 127 MOVE_CROUCH_B cel 4: crouching body after the kick
    {1, &gCpu1Pieces[11]},                         // 128 MOVE_CROUCH_B cel 4: head, crouched
    {0, &gCpu1Pieces[66]},                         // 129 MOVE_JUMP_B cel 0: air kick wind-up
    {1, &gCpu1Pieces[67]},                         // 130 MOVE_JUMP_B cel 0: head in the air kick
    {0, &gCpu1Pieces[68]},                         // 131 MOVE_JUMP_B cel 1: air kick body
    {0, &gCpu1Pieces[69]},                         // 132 MOVE_JUMP_B cel 1: air kick leg out
    {0, &gCpu1Pieces[67]},                         // 133 MOVE_JUMP_B cel 1: head in the air kick
    {1, &gCpu1Pieces[70]},                         // 134 MOVE_JUMP_B cel 1: air kick foot
    {0, &gCpu1Pieces[0]},                          // 135 MOVE_HIT cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[71]},                         // 136 MOVE_HIT cel 0: back arm flung back
    {0, &gCpu1Pieces[1]},                          // 137 MOVE_HIT cel 0: standing legs and hips
    {0, &gCpu1Pieces[72]},                         // 138 MOVE_HIT cel 0: torso knocked back
    {0, &gCpu1Pieces[73]},                         // 139 MOVE_HIT cel 0: head knocked back
    {1, &gCpu1Pieces[74]},                         // 140 MOVE_HIT cel 0: front arm flung up
    {0, &gCpu1Pieces[0]},                          // 141 MOVE_KNOCKDOWN cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[75]},                         // 142 MOVE_KNOCKDOWN cel 0: lying body
    {0, &gCpu1Pieces[76]},                         // 143 MOVE_KNOCKDOWN cel 0: hand flung out on the ground
    {1, &gCpu1Pieces[77]},                         // 144 MOVE_KNOCKDOWN cel 0: dust of the fall
    {0, &gCpu1Pieces[0]},                          // 145 MOVE_CPU1_SPECIAL cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[3]},                          // 146 MOVE_CPU1_SPECIAL cel 0: back arm
    {0, &gCpu1Pieces[1]},                          // 147 MOVE_CPU1_SPECIAL cel 0: standing legs and hips
    {0, &gCpu1Pieces[36]},                         // 148 MOVE_CPU1_SPECIAL cel 0: torso turned into the punch
    {0, &gCpu1Pieces[5]},                          // 149 MOVE_CPU1_SPECIAL cel 0: head
    {0, &gCpu1Pieces[40]},                         // 150 MOVE_CPU1_SPECIAL cel 0: eye glint, drawn 5 high
    {0, &gCpu1Pieces[78]},                         // 151 MOVE_CPU1_SPECIAL cel 0: arm thrust out with the charge
    {0, &gCpu1Pieces[79]},                         // 152 MOVE_CPU1_SPECIAL cel 0: charge glow, ring
    {1, &gCpu1Pieces[80]},                         // 153 MOVE_CPU1_SPECIAL cel 0: charge glow, core
    {0, &gCpu1Pieces[0]},                          // 154 MOVE_CPU1_ANTI_AIR cel 0: shadow, first piece of most cels
    {1, &gCpu1Pieces[81]},                         // 155 MOVE_CPU1_ANTI_AIR cel 0: crouching before the rising blow
    {0, &gCpu1Pieces[82]},                         // 156 MOVE_CPU1_ANTI_AIR cel 1: shadow under the rising blow
    {0, &gCpu1Pieces[83]},                         // 157 MOVE_CPU1_ANTI_AIR cel 1: rising body
    {0, &gCpu1Pieces[84]},                         // 158 MOVE_CPU1_ANTI_AIR cel 1: rising arm
    {1, &gCpu1Pieces[85]},                         // 159 MOVE_CPU1_ANTI_AIR cel 1: head in the rise
    {0, &gCpu1Pieces[82]},                         // 160 MOVE_CPU1_ANTI_AIR cel 2: shadow under the rising blow
    {0, &gCpu1Pieces[86]},                         // 161 MOVE_CPU1_ANTI_AIR cel 2: body at the top of the blow
    {0, &gCpu1Pieces[87]},                         // 162 MOVE_CPU1_ANTI_AIR cel 2: arm at the top of the blow
    {1, &gCpu1Pieces[88]},                         // 163 MOVE_CPU1_ANTI_AIR cel 2: head at the top of the blow
    {0, &gCpu1Pieces[82]},                         // 164 MOVE_CPU1_ANTI_AIR cel 3: shadow under the rising blow
    {1, &gCpu1Pieces[89]},                         // 165 MOVE_CPU1_ANTI_AIR cel 3: coming down from the blow, whole body
    {0, &gCpu1Pieces[0]},                          // 166 MOVE_PROJECTILE cel 0: shadow, first piece of most cels
    {0, &gCpu1Pieces[1]},                          // 167 MOVE_PROJECTILE cel 0: standing legs and hips
    {0, &gCpu1Pieces[3]},                          // 168 MOVE_PROJECTILE cel 0: back arm
    {0, &gCpu1Pieces[90]},                         // 169 MOVE_PROJECTILE cel 0: torso drawn back for the throw
    {0, &gCpu1Pieces[5]},                          // 170 MOVE_PROJECTILE cel 0: head
    {1, &gCpu1Pieces[91]},                         // 171 MOVE_PROJECTILE cel 0: throwing arm drawn back
    {0, &gCpu1Pieces[0]},                          // 172 MOVE_PROJECTILE cel 1: shadow, first piece of most cels
    {0, &gCpu1Pieces[35]},                         // 173 MOVE_PROJECTILE cel 1: legs braced for the punch
    {0, &gCpu1Pieces[92]},                         // 174 MOVE_PROJECTILE cel 1: back arm braced
    {0, &gCpu1Pieces[93]},                         // 175 MOVE_PROJECTILE cel 1: torso pushed into the throw
    {0, &gCpu1Pieces[5]},                          // 176 MOVE_PROJECTILE cel 1: head
    {0, &gCpu1Pieces[94]},                         // 177 MOVE_PROJECTILE cel 1: throwing arm out
    {0, &gCpu1Pieces[95]},                         // 178 MOVE_PROJECTILE cel 1: open palm
    {0, &gCpu1Pieces[40]},                         // 179 MOVE_PROJECTILE cel 1: eye glint, drawn 5 high
    {0, &gCpu1Pieces[96]},                         // 180 MOVE_PROJECTILE cel 1: flash at the palm, inner
    {1, &gCpu1Pieces[97]},                         // 181 MOVE_PROJECTILE cel 1: flash at the palm, outer
    {1, &gCpu1Pieces[99]},                         // 182 projectile front cel 0: front picture F1, 58 rows drawn 82 high
    {0, &gCpu1Pieces[99]},                         // 183 projectile front cel 1: front picture F1, 58 rows drawn 82 high
    {1, &gCpu1Pieces[100]},                        // 184 projectile front cel 1: front picture F2, 58 rows drawn 82 high
    {0, &gCpu1Pieces[98]},                         // 185 projectile front cel 2: front picture F0, 58 rows drawn 82 high
    {1, &gCpu1Pieces[101]},                        // 186 projectile front cel 2: front picture F3, 58 rows drawn 82 high
    {0, &gCpu1Pieces[98]},                         // 187 projectile front cel 3: front picture F0, 58 rows drawn 82 high
    {1, &gCpu1Pieces[102]},                        // 188 projectile front cel 3: front picture F4, 58 rows drawn 82 high
    {0, &gCpu1Pieces[98]},                         // 189 projectile front cel 4: front picture F0, 58 rows drawn 82 high
    {1, &gCpu1Pieces[99]},                         // 190 projectile front cel 4: front picture F1, 58 rows drawn 82 high
    {0, &gCpu1Pieces[98]},                         // 191 projectile front cel 5: front picture F0, 58 rows drawn 82 high
    {0, &gCpu1Pieces[99]},                         // 192 projectile front cel 5: front picture F1, 58 rows drawn 82 high
    {1, &gCpu1Pieces[100]},                        // 193 projectile front cel 5: front picture F2, 58 rows drawn 82 high
    {1, &gCpu1Pieces[104]},                        // 194 projectile back cel 0: back picture B1, 58 rows drawn 82 high
    {0, &gCpu1Pieces[104]},                        // 195 projectile back cel 1: back picture B1, 58 rows drawn 82 high
    {1, &gCpu1Pieces[105]},                        // 196 projectile back cel 1: back picture B2, 58 rows drawn 82 high
    {0, &gCpu1Pieces[103]},                        // 197 projectile back cel 2: back picture B0, 58 rows drawn 82 high
    {1, &gCpu1Pieces[106]},                        // 198 projectile back cel 2: back picture B3, 58 rows drawn 82 high
    {0, &gCpu1Pieces[103]},                        // 199 projectile back cel 3: back picture B0, 58 rows drawn 82 high
    {1, &gCpu1Pieces[107]},                        // 200 projectile back cel 3: back picture B4, 58 rows drawn 82 high
    {0, &gCpu1Pieces[103]},                        // 201 projectile back cel 4: back picture B0, 58 rows drawn 82 high
    {1, &gCpu1Pieces[104]},                        // 202 projectile back cel 4: back picture B1, 58 rows drawn 82 high
    {0, &gCpu1Pieces[103]},                        // 203 projectile back cel 5: back picture B0, 58 rows drawn 82 high
    {0, &gCpu1Pieces[104]},                        // 204 projectile back cel 5: back picture B1, 58 rows drawn 82 high
    {1, &gCpu1Pieces[105]},                        // 205 projectile back cel 5: back picture B2, 58 rows drawn 82 high
};

// Each drawer's cels by their first entry.
const CelList gCpu1Cels[CPU1_CELS_COUNT] = {
    {3, {0, 6, 12}},                               // drawCpu1Stand: MOVE_STAND
    {1, {18}},                                     // drawCpu1Crouch: MOVE_CROUCH
    {3, {21, 27, 33}},                             // drawCpu1Walk: MOVE_WALK_*
    {1, {39}},                                     // drawCpu1DashForward: MOVE_DASH_FORWARD
    {1, {45}},                                     // drawCpu1DashBack: MOVE_DASH_BACK
    {5, {51, 54, 55, 57, 59}},                     // drawCpu1Jump: MOVE_JUMP
    {1, {60}},                                     // drawCpu1Landing: MOVE_HIT_BUSY
    {1, {66}},                                     // drawCpu1AirHit: MOVE_HIT_AIR
    {2, {68, 74}},                                 // drawCpu1StandA: MOVE_A
    {8, {83, 89, 92, 95, 99, 101, 103, 108}},      // drawCpu1StandB: MOVE_B
    {5, {113, 116, 119, 122, 126}},                // drawCpu1CrouchB: MOVE_CROUCH_B
    {2, {129, 131}},                               // drawCpu1JumpB: MOVE_JUMP_B
    {1, {135}},                                    // drawCpu1LightHit: MOVE_HIT
    {1, {57}},                                     // drawCpu1LowHit: MOVE_HIT_LOW
    {1, {141}},                                    // drawCpu1KnockDown: MOVE_KNOCKDOWN
    {1, {145}},                                    // drawCpu1Move31: MOVE_CPU1_SPECIAL
    {4, {154, 156, 160, 164}},                     // drawCpu1Move32: MOVE_CPU1_ANTI_AIR
    {2, {166, 172}},                               // drawCpu1ProjectileThrow: MOVE_PROJECTILE
    {6, {182, 183, 185, 187, 189, 191}},           // drawCpuProjectileFront: projectile front
    {6, {194, 195, 197, 199, 201, 203}},           // drawCpuProjectileBack: projectile back
};
