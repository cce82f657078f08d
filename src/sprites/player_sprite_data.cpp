// The player's sprite data: the pieces cut from sheets 0-3 (picture slots
// 14-17), the cel entries that lay them out, and each drawer's cels.
#include "sprites/player_sprites.h"

// {sheet, srcLeft, srcRight, srcTop, srcBottom, offsetX, width, offsetY, height}
const SpritePiece gPlayerPieces[PLAYER_PIECE_COUNT] = {
    {0, 186, 299, 62, 93, 87, 113, -22, 31},       //   0 MOVE_STAND cel 0: shadow, back-most piece of most cels
    {0, 0, 104, 106, 228, 89, 104, -122, 122},     //   1 MOVE_STAND cel 0: standing legs and hips
    {0, 356, 409, 289, 328, 113, 53, -165, 39},    //   2 MOVE_STAND cel 0: standing torso
    {0, 592, 621, 203, 232, 132, 29, -206, 29},    //   3 MOVE_STAND cel 0: head
    {0, 611, 636, 0, 42, 157, 25, -156, 43},       //   4 MOVE_STAND cel 0: front arm in guard
    {0, 244, 297, 290, 329, 113, 53, -164, 39},    //   5 MOVE_STAND cel 1: torso breathing in
    {0, 62, 87, 45, 86, 158, 25, -155, 41},        //   6 MOVE_STAND cel 1: front arm raised
    {0, 244, 297, 249, 289, 113, 54, -166, 40},    //   7 MOVE_STAND cel 2: torso breathing out
    {0, 611, 636, 43, 85, 159, 25, -154, 42},      //   8 MOVE_STAND cel 2: front arm lowered
    {0, 62, 86, 87, 102, 93, 24, -15, 15},         //   9 MOVE_CROUCH cel 0: back foot, 24x15
    {0, 427, 498, 238, 296, 104, 71, -75, 59},     //  10 MOVE_CROUCH cel 0: crouching body
    {0, 148, 177, 307, 335, 142, 29, -120, 28},    //  11 MOVE_CROUCH cel 0: crouching head
    {0, 299, 360, 96, 173, 105, 61, -99, 77},      //  12 MOVE_WALK_* cel 0: walking legs, stride 0
    {0, 172, 235, 172, 248, 110, 64, -98, 76},     //  13 MOVE_WALK_* cel 1: walking legs, stride 1
    {0, 361, 426, 173, 248, 108, 65, -97, 75},     //  14 MOVE_WALK_* cel 2: walking legs, stride 2
    {0, 236, 298, 172, 248, 104, 62, -98, 77},     //  15 MOVE_WALK_* cel 3: walking legs, stride 3
    {0, 186, 299, 62, 93, 117, 113, -22, 31},      //  16 MOVE_DASH_FORWARD cel 0: shadow moved forward
    {1, 252, 402, 0, 140, 100, 150, -140, 140},    //  17 MOVE_DASH_FORWARD cel 0: dashing body, leaning in
    {0, 178, 207, 307, 335, 208, 30, -162, 29},    //  18 MOVE_DASH_FORWARD cel 0: dashing head
    {0, 186, 299, 62, 93, 13, 113, -22, 31},       //  19 MOVE_DASH_BACK cel 0: shadow at the back edge
    {1, 121, 251, 0, 150, 2, 130, -150, 150},      //  20 MOVE_DASH_BACK cel 0: dashing back, body
    {1, 554, 602, 51, 97, -2, 48, -190, 46},       //  21 MOVE_DASH_BACK cel 0: dashing back, head
    {0, 509, 577, 235, 296, 106, 68, -79, 61},     //  22 MOVE_JUMP cel 0: take-off legs
    {0, 0, 61, 0, 105, 113, 61, -140, 105},        //  23 MOVE_JUMP cel 1: rising body
    {0, 290, 360, 0, 51, 110, 71, -66, 51},        //  24 MOVE_JUMP cel 2: tucked legs
    {0, 105, 162, 107, 168, 116, 57, -153, 61},    //  25 MOVE_JUMP cel 2: tucked body
    {0, 381, 452, 0, 95, 108, 71, -133, 95},       //  26 MOVE_JUMP cel 3: falling body, also the low-hit hop
    {0, 105, 167, 0, 106, 112, 62, -141, 106},     //  27 MOVE_JUMP cel 4: landing body
    {0, 186, 299, 62, 93, 70, 113, -22, 31},       //  28 MOVE_HIT_BUSY cel 0: shadow moved back
    {1, 252, 372, 141, 251, 80, 121, -110, 110},   //  29 MOVE_HIT_BUSY cel 0: landing crouch
    {0, 71, 179, 249, 306, 91, 108, -134, 58},     //  30 MOVE_HIT_AIR cel 0: body thrown back
    {1, 161, 207, 151, 197, 47, 46, -170, 46},     //  31 MOVE_HIT_AIR cel 0: head thrown back
    {0, 436, 474, 336, 361, 171, 39, -153, 25},    //  32 MOVE_A cel 0: fist drawn back
    {0, 592, 617, 164, 202, 107, 25, -159, 38},    //  33 MOVE_A cel 1: back arm
    {0, 359, 416, 249, 288, 116, 57, -165, 39},    //  34 MOVE_A cel 1: torso turned into the punch
    {0, 0, 63, 361, 380, 188, 63, -155, 20},       //  35 MOVE_A cel 1: punching arm
    {0, 361, 380, 0, 19, 255, 19, -161, 19},       //  36 MOVE_A cel 1: punching fist
    {0, 168, 234, 94, 171, 105, 66, -100, 77},     //  37 MOVE_B cel 0: kick wind-up legs
    {0, 521, 591, 158, 234, 104, 71, -98, 77},     //  38 MOVE_B cel 1: knee raised
    {0, 578, 632, 276, 315, 112, 54, -165, 39},    //  39 MOVE_B cel 1: torso leaning back
    {0, 543, 587, 79, 157, 103, 44, -101, 78},     //  40 MOVE_B cel 2: standing leg
    {0, 300, 380, 53, 95, 139, 90, -196, 42},      //  41 MOVE_B cel 2: high kick, drawn 90 wide
    {0, 235, 298, 94, 171, 106, 63, -100, 78},     //  42 MOVE_B cel 3: kick coming down
    {1, 0, 120, 0, 180, 86, 121, -190, 180},       //  43 MOVE_B cel 5: body at full stretch
    {0, 361, 437, 96, 172, 122, 76, -98, 76},      //  44 MOVE_FORWARD_A cel 0: lunge legs
    {0, 0, 57, 291, 329, 136, 57, -161, 39},       //  45 MOVE_FORWARD_A cel 0: lunge torso
    {0, 58, 87, 307, 336, 158, 29, -202, 29},      //  46 MOVE_FORWARD_A cel 0: lunge head
    {0, 290, 328, 337, 360, 191, 38, -154, 23},    //  47 MOVE_FORWARD_A cel 0: lunge arm drawn
    {0, 186, 299, 62, 93, 131, 113, -22, 31},      //  48 MOVE_FORWARD_A cel 1: shadow under the full lunge
    {1, 403, 543, 129, 247, 110, 140, -118, 118},  //  49 MOVE_FORWARD_A cel 1: full lunge legs
    {1, 544, 636, 129, 189, 136, 93, -170, 60},    //  50 MOVE_FORWARD_A cel 1: full lunge torso
    {0, 329, 380, 355, 377, 204, 51, -152, 22},    //  51 MOVE_FORWARD_A cel 1: lunge arm out
    {0, 298, 338, 300, 336, 259, 40, -162, 36},    //  52 MOVE_FORWARD_A cel 1: lunge fist, the farthest piece
    {0, 168, 244, 0, 61, 106, 76, -79, 61},        //  53 MOVE_CROUCH_B cel 0: crouching kick wind-up
    {0, 453, 542, 0, 82, 109, 90, -106, 82},       //  54 MOVE_CROUCH_B cel 1: crouching kick, body and head
    {1, 403, 553, 0, 128, 84, 150, -128, 128},     //  55 MOVE_CROUCH_B cel 2: crouching kick turning
    {0, 200, 270, 356, 375, 170, 71, -25, 19},     //  56 MOVE_CROUCH_B cel 3: sweeping leg
    {0, 0, 70, 229, 290, 100, 70, -79, 61},        //  57 MOVE_CROUCH_B cel 3: crouching body over the sweep
    {1, 373, 493, 248, 276, 160, 120, -28, 28},    //  58 MOVE_CROUCH_B cel 4: sweeping leg at full reach
    {0, 180, 243, 249, 306, 108, 63, -74, 57},     //  59 MOVE_JUMP_A cel 0: air punch legs
    {0, 299, 356, 174, 218, 116, 58, -147, 44},    //  60 MOVE_JUMP_A cel 0: air punch torso
    {0, 553, 610, 342, 364, 186, 57, -124, 22},    //  61 MOVE_JUMP_A cel 0: air punch arm
    {0, 245, 289, 0, 57, 103, 44, -74, 57},        //  62 MOVE_JUMP_B cel 0: air kick tucked leg
    {0, 564, 634, 316, 341, 170, 70, -63, 26},     //  63 MOVE_JUMP_B cel 0: air kick leg
    {0, 538, 563, 297, 335, 91, 25, -159, 38},     //  64 MOVE_HIT cel 0: back arm flung back
    {0, 105, 171, 172, 248, 103, 66, -98, 76},     //  65 MOVE_HIT cel 0: legs knocked back
    {0, 578, 635, 235, 275, 102, 58, -164, 41},    //  66 MOVE_HIT cel 0: torso knocked back
    {0, 88, 117, 307, 336, 104, 29, -202, 29},     //  67 MOVE_HIT cel 0: head knocked back
    {0, 592, 620, 125, 163, 138, 28, -149, 38},    //  68 MOVE_HIT cel 0: front arm flung up
    {0, 410, 537, 297, 335, 96, 128, -49, 38},     //  69 MOVE_KNOCKDOWN cel 0: lying body
    {1, 111, 221, 242, 282, 170, 110, -40, 40},    //  70 MOVE_KNOCKDOWN cel 0: lying legs
    {1, 0, 110, 242, 292, 80, 110, -70, 50},       //  71 MOVE_KNOCKDOWN cel 0: lying torso
    {0, 260, 289, 330, 355, 58, 29, -53, 25},      //  72 MOVE_KNOCKDOWN cel 0: lying head
    {1, 554, 614, 98, 128, 120, 60, -80, 31},      //  73 MOVE_KNOCKDOWN cel 0: lying arm
    {0, 186, 299, 62, 93, 95, 113, -22, 31},       //  74 MOVE_SPECIAL 0 cel 0: shadow under the gathering stance
    {0, 438, 508, 161, 237, 112, 70, -98, 76},     //  75 MOVE_SPECIAL 0 cel 0: gathering stance
    {1, 0, 160, 181, 241, 70, 160, -230, 60},      //  76 MOVE_SPECIAL 0 cel 2: aura behind the figure
    {0, 453, 520, 83, 160, 107, 67, -100, 78},     //  77 MOVE_SPECIAL 0 cel 2: braced legs
    {0, 298, 355, 260, 299, 114, 57, -169, 39},    //  78 MOVE_SPECIAL 0 cel 2: torso pushing out
    {0, 299, 358, 219, 259, 160, 61, -170, 40},    //  79 MOVE_SPECIAL 0 cel 2: pushing arm, 59 drawn 61 wide
    {1, 208, 248, 151, 191, 220, 40, -176, 40},    //  80 MOVE_SPECIAL 0 cel 2: open hand
    {2, 0, 255, 0, 210, -38, 255, -280, 210},      //  81 MOVE_SPECIAL 0 cel 2: burst in front of the figure
    {0, 339, 390, 329, 354, 182, 51, -163, 25},    //  82 MOVE_SPECIAL 0 cel 3: arm at full push
    {1, 544, 588, 190, 234, 230, 44, -178, 44},    //  83 MOVE_SPECIAL 0 cel 3: hand at full push
    {1, 554, 634, 0, 50, 170, 80, -190, 50},       //  84 MOVE_SPECIAL 0 cel 4: fading trail
    {2, 488, 548, 212, 272, 230, 61, -200, 61},    //  85 MOVE_SPECIAL 0 cel 4: last flash
    {0, 475, 513, 336, 361, 171, 38, -159, 26},    //  86 MOVE_SPECIAL 1 cel 1: charging arm
    {2, 337, 377, 131, 171, 210, 40, -180, 40},    //  87 MOVE_SPECIAL 1 cel 1: small orb
    {2, 549, 609, 212, 272, 200, 60, -190, 60},    //  88 MOVE_SPECIAL 1 cel 1: small glow
    {2, 387, 507, 0, 120, 60, 120, -220, 120},     //  89 MOVE_SPECIAL 1 cel 2: swirl behind, growing
    {0, 391, 435, 336, 361, 179, 44, -159, 25},    //  90 MOVE_SPECIAL 1 cel 2: thrusting arm
    {2, 280, 330, 273, 323, 220, 51, -186, 50},    //  91 MOVE_SPECIAL 1 cel 2: growing orb
    {2, 81, 151, 211, 281, 210, 70, -196, 70},     //  92 MOVE_SPECIAL 1 cel 2: growing glow
    {2, 337, 367, 172, 202, 240, 30, -200, 30},    //  93 MOVE_SPECIAL 1 cel 2: spark on the orb
    {2, 256, 386, 0, 130, 56, 130, -226, 131},     //  94 MOVE_SPECIAL 1 cel 3: swirl behind, full
    {0, 0, 51, 330, 355, 184, 51, -159, 25},       //  95 MOVE_SPECIAL 1 cel 3: arm at full thrust
    {2, 344, 404, 222, 282, 226, 60, -190, 60},    //  96 MOVE_SPECIAL 1 cel 3: full orb
    {2, 256, 336, 131, 211, 214, 80, -200, 80},    //  97 MOVE_SPECIAL 1 cel 3: full glow
    {2, 610, 640, 212, 242, 250, 30, -206, 30},    //  98 MOVE_SPECIAL 1 cel 3: spark off the orb
    {0, 208, 259, 330, 355, 186, 52, -159, 25},    //  99 MOVE_SPECIAL 1 cel 4: arm holding
    {2, 405, 465, 222, 282, 230, 60, -190, 60},    // 100 MOVE_SPECIAL 1 cel 4: orb flaring
    {2, 0, 80, 211, 291, 218, 80, -200, 80},       // 101 MOVE_SPECIAL 1 cel 4: glow flaring
    {2, 223, 279, 273, 329, 232, 56, -188, 56},    // 102 MOVE_SPECIAL 1 cel 5: orb fading
    {0, 514, 552, 336, 361, 161, 38, -143, 25},    // 103 MOVE_SPECIAL 2 cel 1: arm swinging up
    {2, 152, 222, 211, 281, 170, 70, -220, 70},    // 104 MOVE_SPECIAL 2 cel 1: rising arc
    {2, 331, 421, 283, 323, 120, 90, -60, 40},     // 105 MOVE_SPECIAL 2 cel 1: dust at the feet
    {0, 543, 610, 0, 78, 107, 67, -101, 78},       // 106 MOVE_SPECIAL 2 cel 2: rising stance legs
    {0, 62, 100, 0, 44, 161, 38, -217, 44},        // 107 MOVE_SPECIAL 2 cel 2: arm overhead
    {2, 508, 618, 111, 211, 150, 110, -260, 100},  // 108 MOVE_SPECIAL 2 cel 2: arc overhead
    {2, 81, 191, 282, 322, 110, 110, -60, 40},     // 109 MOVE_SPECIAL 2 cel 2: dust spreading
    {0, 588, 632, 86, 124, 173, 44, -209, 38},     // 110 MOVE_SPECIAL 2 cel 3: arm coming down
    {2, 508, 628, 0, 110, 150, 120, -250, 110},    // 111 MOVE_SPECIAL 2 cel 3: arc coming down
    {2, 387, 487, 121, 221, 60, 100, -200, 100},   // 112 MOVE_SPECIAL 2 cel 4: arc behind
    {0, 148, 199, 336, 361, 174, 51, -123, 25},    // 113 MOVE_SPECIAL 2 cel 4: arm swung through
    {2, 223, 343, 212, 272, 160, 120, -120, 60},   // 114 MOVE_SPECIAL 2 cel 4: arc at the ground
    {2, 466, 596, 273, 317, 100, 130, -60, 44},    // 115 MOVE_SPECIAL 2 cel 4: dust thrown up
    {0, 52, 130, 337, 360, 80, 78, -23, 23},       // 116 drawPlayerCrouchSpare (no move) cel 1: crouching knee, 78x23, in place of the back foot
    {3, 0, 120, 0, 160, 90, 120, -170, 160},       // 117 drawPlayerSparePose (no move) cel 0: spare pose body, alone on sheet 3
    {0, 118, 147, 307, 336, 132, 29, -206, 29},    // 118 in no cel: a spare head
    {1, 161, 221, 198, 238, 160, 60, -160, 40},    // 119 in no cel: a spare arm
};

// {last, piece}: each cel runs from its first entry to the first one marked last.
const CelEntry gPlayerCelEntries[PLAYER_ENTRY_COUNT] = {
    {0, &gPlayerPieces[0]},                        //   0 MOVE_STAND cel 0: shadow, back-most piece of most cels
    {0, &gPlayerPieces[1]},                        //   1 MOVE_STAND cel 0: standing legs and hips
    {0, &gPlayerPieces[2]},                        //   2 MOVE_STAND cel 0: standing torso
    {0, &gPlayerPieces[3]},                        //   3 MOVE_STAND cel 0: head
    {1, &gPlayerPieces[4]},                        //   4 MOVE_STAND cel 0: front arm in guard
    {0, &gPlayerPieces[0]},                        //   5 MOVE_STAND cel 1: shadow, back-most piece of most cels
    {0, &gPlayerPieces[1]},                        //   6 MOVE_STAND cel 1: standing legs and hips
    {0, &gPlayerPieces[5]},                        //   7 MOVE_STAND cel 1: torso breathing in
    {0, &gPlayerPieces[3]},                        //   8 MOVE_STAND cel 1: head
    {1, &gPlayerPieces[6]},                        //   9 MOVE_STAND cel 1: front arm raised
    {0, &gPlayerPieces[0]},                        //  10 MOVE_STAND cel 2: shadow, back-most piece of most cels
    {0, &gPlayerPieces[1]},                        //  11 MOVE_STAND cel 2: standing legs and hips
    {0, &gPlayerPieces[7]},                        //  12 MOVE_STAND cel 2: torso breathing out
    {0, &gPlayerPieces[3]},                        //  13 MOVE_STAND cel 2: head
    {1, &gPlayerPieces[8]},                        //  14 MOVE_STAND cel 2: front arm lowered
    {0, &gPlayerPieces[0]},                        //  15 MOVE_CROUCH cel 0: shadow, back-most piece of most cels
    {0, &gPlayerPieces[9]},                        //  16 MOVE_CROUCH cel 0: back foot, 24x15
    {0, &gPlayerPieces[10]},                       //  17 MOVE_CROUCH cel 0: crouching body
    {1, &gPlayerPieces[11]},                       //  18 MOVE_CROUCH cel 0: crouching head
    {0, &gPlayerPieces[0]},                        //  19 MOVE_WALK_* cel 0: shadow, back-most piece of most cels
    {0, &gPlayerPieces[12]},                       //  20 MOVE_WALK_* cel 0: walking legs, stride 0
    {0, &gPlayerPieces[2]},                        //  21 MOVE_WALK_* cel 0: standing torso
    {0, &gPlayerPieces[3]},                        //  22 MOVE_WALK_* cel 0: head
    {1, &gPlayerPieces[4]},                        //  23 MOVE_WALK_* cel 0: front arm in guard
    {0, &gPlayerPieces[0]},                        //  24 MOVE_WALK_* cel 1: shadow, back-most piece of most cels
    {0, &gPlayerPieces[13]},                       //  25 MOVE_WALK_* cel 1: walking legs, stride 1
    {0, &gPlayerPieces[2]},                        //  26 MOVE_WALK_* cel 1: standing torso
    {0, &gPlayerPieces[3]},                        //  27 MOVE_WALK_* cel 1: head
    {1, &gPlayerPieces[6]},                        //  28 MOVE_WALK_* cel 1: front arm raised
    {0, &gPlayerPieces[0]},                        //  29 MOVE_WALK_* cel 2: shadow, back-most piece of most cels
    {0, &gPlayerPieces[14]},                       //  30 MOVE_WALK_* cel 2: walking legs, stride 2
    {0, &gPlayerPieces[2]},                        //  31 MOVE_WALK_* cel 2: standing torso
    {0, &gPlayerPieces[3]},                        //  32 MOVE_WALK_* cel 2: head
    {1, &gPlayerPieces[4]},                        //  33 MOVE_WALK_* cel 2: front arm in guard
    {0, &gPlayerPieces[0]},                        //  34 MOVE_WALK_* cel 3: shadow, back-most piece of most cels
    {0, &gPlayerPieces[15]},                       //  35 MOVE_WALK_* cel 3: walking legs, stride 3
    {0, &gPlayerPieces[2]},                        //  36 MOVE_WALK_* cel 3: standing torso
    {0, &gPlayerPieces[3]},                        //  37 MOVE_WALK_* cel 3: head
    {1, &gPlayerPieces[6]},                        //  38 MOVE_WALK_* cel 3: front arm raised
    {0, &gPlayerPieces[16]},                       //  39 MOVE_DASH_FORWARD cel 0: shadow moved forward
    {0, &gPlayerPieces[17]},                       //  40 MOVE_DASH_FORWARD cel 0: dashing body, leaning in
    {1, &gPlayerPieces[18]},                       //  41 MOVE_DASH_FORWARD cel 0: dashing head
    {0, &gPlayerPieces[19]},                       //  42 MOVE_DASH_BACK cel 0: shadow at the back edge
    {0, &gPlayerPieces[20]},                       //  43 MOVE_DASH_BACK cel 0: dashing back, body
    {1, &gPlayerPieces[21]},                       //  44 MOVE_DASH_BACK cel 0: dashing back, head
    {0, &gPlayerPieces[0]},                        //  45 MOVE_JUMP cel 0: shadow, back-most piece of most cels
    {0, &gPlayerPieces[22]},                       //  46 MOVE_JUMP cel 0: take-off legs
    {0, &gPlayerPieces[2]},                        //  47 MOVE_JUMP cel 0: standing torso
    {1, &gPlayerPieces[11]},                       //  48 MOVE_JUMP cel 0: crouching head
    {0, &gPlayerPieces[23]},                       //  49 MOVE_JUMP cel 1: rising body
    {1, &gPlayerPieces[3]},                        //  50 MOVE_JUMP cel 1: head
    {0, &gPlayerPieces[24]},                       //  51 MOVE_JUMP cel 2: tucked legs
    {0, &gPlayerPieces[25]},                       //  52 MOVE_JUMP cel 2: tucked body
    {1, &gPlayerPieces[3]},                        //  53 MOVE_JUMP cel 2: head
    {0, &gPlayerPieces[0]},                        //  54 MOVE_JUMP cel 3: shadow, back-most piece of most cels
    {0, &gPlayerPieces[26]},                       //  55 MOVE_JUMP cel 3: falling body, also the low-hit hop
    {1, &gPlayerPieces[3]},                        //  56 MOVE_JUMP cel 3: head
    {0, &gPlayerPieces[27]},                       //  57 MOVE_JUMP cel 4: landing body
    {1, &gPlayerPieces[3]},                        //  58 MOVE_JUMP cel 4: head
    {0, &gPlayerPieces[28]},                       //  59 MOVE_HIT_BUSY cel 0: shadow moved back
    {0, &gPlayerPieces[29]},                       //  60 MOVE_HIT_BUSY cel 0: landing crouch
    {1, &gPlayerPieces[11]},                       //  61 MOVE_HIT_BUSY cel 0: crouching head
    {0, &gPlayerPieces[30]},                       //  62 MOVE_HIT_AIR cel 0: body thrown back
    {1, &gPlayerPieces[31]},                       //  63 MOVE_HIT_AIR cel 0: head thrown back
    {0, &gPlayerPieces[0]},                        //  64 MOVE_A cel 0: shadow, back-most piece of most cels
    {0, &gPlayerPieces[1]},                        //  65 MOVE_A cel 0: standing legs and hips
    {0, &gPlayerPieces[2]},                        //  66 MOVE_A cel 0: standing torso
    {0, &gPlayerPieces[3]},                        //  67 MOVE_A cel 0: head
    {1, &gPlayerPieces[32]},                       //  68 MOVE_A cel 0: fist drawn back
    {0, &gPlayerPieces[0]},                        //  69 MOVE_A cel 1: shadow, back-most piece of most cels
    {0, &gPlayerPieces[33]},                       //  70 MOVE_A cel 1: back arm
    {0, &gPlayerPieces[1]},                        //  71 MOVE_A cel 1: standing legs and hips
    {0, &gPlayerPieces[34]},                       //  72 MOVE_A cel 1: torso turned into the punch
    {0, &gPlayerPieces[3]},                        //  73 MOVE_A cel 1: head
    {0, &gPlayerPieces[35]},                       //  74 MOVE_A cel 1: punching arm
    {1, &gPlayerPieces[36]},                       //  75 MOVE_A cel 1: punching fist
    {0, &gPlayerPieces[0]},                        //  76 MOVE_B cel 0: shadow, back-most piece of most cels
    {0, &gPlayerPieces[37]},                       //  77 MOVE_B cel 0: kick wind-up legs
    {0, &gPlayerPieces[2]},                        //  78 MOVE_B cel 0: standing torso
    {0, &gPlayerPieces[3]},                        //  79 MOVE_B cel 0: head
    {1, &gPlayerPieces[4]},                        //  80 MOVE_B cel 0: front arm in guard
    {0, &gPlayerPieces[0]},                        //  81 MOVE_B cel 1: shadow, back-most piece of most cels
    {0, &gPlayerPieces[38]},                       //  82 MOVE_B cel 1: knee raised
    {0, &gPlayerPieces[39]},                       //  83 MOVE_B cel 1: torso leaning back
    {0, &gPlayerPieces[3]},                        //  84 MOVE_B cel 1: head
    {1, &gPlayerPieces[6]},                        //  85 MOVE_B cel 1: front arm raised
    {0, &gPlayerPieces[0]},                        //  86 MOVE_B cel 2: shadow, back-most piece of most cels
    {0, &gPlayerPieces[40]},                       //  87 MOVE_B cel 2: standing leg
    {0, &gPlayerPieces[41]},                       //  88 MOVE_B cel 2: high kick, drawn 90 wide
    {0, &gPlayerPieces[39]},                       //  89 MOVE_B cel 2: torso leaning back
    {0, &gPlayerPieces[3]},                        //  90 MOVE_B cel 2: head
    {1, &gPlayerPieces[8]},                        //  91 MOVE_B cel 2: front arm lowered
    {0, &gPlayerPieces[0]},                        //  92 MOVE_B cel 3: shadow, back-most piece of most cels
    {0, &gPlayerPieces[42]},                       //  93 MOVE_B cel 3: kick coming down
    {0, &gPlayerPieces[39]},                       //  94 MOVE_B cel 3: torso leaning back
    {0, &gPlayerPieces[3]},                        //  95 MOVE_B cel 3: head
    {1, &gPlayerPieces[6]},                        //  96 MOVE_B cel 3: front arm raised
    {0, &gPlayerPieces[0]},                        //  97 MOVE_B cel 4: shadow, back-most piece of most cels
    {0, &gPlayerPieces[37]},                       //  98 MOVE_B cel 4: kick wind-up legs
    {0, &gPlayerPieces[39]},                       //  99 MOVE_B cel 4: torso leaning back
    {1, &gPlayerPieces[3]},                        // 100 MOVE_B cel 4: head
    {0, &gPlayerPieces[0]},                        // 101 MOVE_B cel 5: shadow, back-most piece of most cels
    {0, &gPlayerPieces[43]},                       // 102 MOVE_B cel 5: body at full stretch
    {0, &gPlayerPieces[3]},                        // 103 MOVE_B cel 5: head
    {1, &gPlayerPieces[8]},                        // 104 MOVE_B cel 5: front arm lowered
    {0, &gPlayerPieces[16]},                       // 105 MOVE_FORWARD_A cel 0: shadow moved forward
    {0, &gPlayerPieces[44]},                       // 106 MOVE_FORWARD_A cel 0: lunge legs
    {0, &gPlayerPieces[45]},                       // 107 MOVE_FORWARD_A cel 0: lunge torso
    {0, &gPlayerPieces[46]},                       // 108 MOVE_FORWARD_A cel 0: lunge head
    {1, &gPlayerPieces[47]},                       // 109 MOVE_FORWARD_A cel 0: lunge arm drawn
    {0, &gPlayerPieces[48]},                       // 110 MOVE_FORWARD_A cel 1: shadow under the full lunge
    {0, &gPlayerPieces[49]},                       // 111 MOVE_FORWARD_A cel 1: full lunge legs
    {0, &gPlayerPieces[50]},                       // 112 MOVE_FORWARD_A cel 1: full lunge torso
    {0, &gPlayerPieces[46]},                       // 113 MOVE_FORWARD_A cel 1: lunge head
    {0, &gPlayerPieces[51]},                       // 114 MOVE_FORWARD_A cel 1: lunge arm out
    {1, &gPlayerPieces[52]},                       // 115 MOVE_FORWARD_A cel 1: lunge fist, the farthest piece
    {0, &gPlayerPieces[16]},                       // 116 MOVE_FORWARD_A cel 2: shadow moved forward
    {0, &gPlayerPieces[44]},                       // 117 MOVE_FORWARD_A cel 2: lunge legs
    {0, &gPlayerPieces[45]},                       // 118 MOVE_FORWARD_A cel 2: lunge torso
    {0, &gPlayerPieces[46]},                       // 119 MOVE_FORWARD_A cel 2: lunge head
    {1, &gPlayerPieces[47]},                       // 120 MOVE_FORWARD_A cel 2: lunge arm drawn
    {0, &gPlayerPieces[0]},                        // 121 MOVE_CROUCH_B cel 0: shadow, back-most piece of most cels
    {0, &gPlayerPieces[53]},                       // 122 MOVE_CROUCH_B cel 0: crouching kick wind-up
    {1, &gPlayerPieces[11]},                       // 123 MOVE_CROUCH_B cel 0: crouching head
    {0, &gPlayerPieces[0]},                        // 124 MOVE_CROUCH_B cel 1: shadow, back-most piece of most cels
    {1, &gPlayerPieces[54]},                       // 125 MOVE_CROUCH_B cel 1: crouching kick, body and head
    {0, &gPlayerPieces[0]},                        // 126 MOVE_CROUCH_B cel 2: shadow, back-most piece of most cels
    {1, &gPlayerPieces[55]},                       // 127 MOVE_CROUCH_B cel 2: crouching kick turning
    {0, &gPlayerPieces[0]},                        // 128 MOVE_CROUCH_B cel 3: shadow, back-most piece of most cels
    {0, &gPlayerPieces[56]},                       // 129 MOVE_CROUCH_B cel 3: sweeping leg
    {0, &gPlayerPieces[57]},                       // 130 MOVE_CROUCH_B cel 3: crouching body over the sweep
    {1, &gPlayerPieces[11]},                       // 131 MOVE_CROUCH_B cel 3: crouching head
    {0, &gPlayerPieces[0]},                        // 132 MOVE_CROUCH_B cel 4: shadow, back-most piece of most cels
    {0, &gPlayerPieces[58]},                       // 133 MOVE_CROUCH_B cel 4: sweeping leg at full reach
    {0, &gPlayerPieces[57]},                       // 134 MOVE_CROUCH_B cel 4: crouching body over the sweep
    {1, &gPlayerPieces[11]},                       // 135 MOVE_CROUCH_B cel 4: crouching head
    {0, &gPlayerPieces[0]},                        // 136 MOVE_CROUCH_B cel 5: shadow, back-most piece of most cels
    {0, &gPlayerPieces[53]},                       // 137 MOVE_CROUCH_B cel 5: crouching kick wind-up
    {1, &gPlayerPieces[11]},                       // 138 MOVE_CROUCH_B cel 5: crouching head
    {0, &gPlayerPieces[59]},                       // 139 MOVE_JUMP_A cel 0: air punch legs
    {0, &gPlayerPieces[60]},                       // 140 MOVE_JUMP_A cel 0: air punch torso
    {0, &gPlayerPieces[3]},                        // 141 MOVE_JUMP_A cel 0: head
    {1, &gPlayerPieces[61]},                       // 142 MOVE_JUMP_A cel 0: air punch arm
    {0, &gPlayerPieces[62]},                       // 143 MOVE_JUMP_B cel 0: air kick tucked leg
    {0, &gPlayerPieces[60]},                       // 144 MOVE_JUMP_B cel 0: air punch torso
    {0, &gPlayerPieces[3]},                        // 145 MOVE_JUMP_B cel 0: head
    {1, &gPlayerPieces[63]},                       // 146 MOVE_JUMP_B cel 0: air kick leg
    {0, &gPlayerPieces[0]},                        // 147 MOVE_HIT cel 0: shadow, back-most piece of most cels
    {0, &gPlayerPieces[64]},                       // 148 MOVE_HIT cel 0: back arm flung back
    {0, &gPlayerPieces[65]},                       // 149 MOVE_HIT cel 0: legs knocked back
    {0, &gPlayerPieces[66]},                       // 150 MOVE_HIT cel 0: torso knocked back
    {0, &gPlayerPieces[67]},                       // 151 MOVE_HIT cel 0: head knocked back
    {1, &gPlayerPieces[68]},                       // 152 MOVE_HIT cel 0: front arm flung up
    {0, &gPlayerPieces[74]},                       // 153 MOVE_SPECIAL 0 cel 0: shadow under the gathering stance
    {0, &gPlayerPieces[75]},                       // 154 MOVE_SPECIAL 0 cel 0: gathering stance
    {1, &gPlayerPieces[11]},                       // 155 MOVE_SPECIAL 0 cel 0: crouching head
    {0, &gPlayerPieces[0]},                        // 156 MOVE_SPECIAL 0 cel 1: shadow, back-most piece of most cels
    {0, &gPlayerPieces[75]},                       // 157 MOVE_SPECIAL 0 cel 1: gathering stance
    {0, &gPlayerPieces[5]},                        // 158 MOVE_SPECIAL 0 cel 1: torso breathing in
    {1, &gPlayerPieces[3]},                        // 159 MOVE_SPECIAL 0 cel 1: head
    {0, &gPlayerPieces[0]},                        // 160 MOVE_SPECIAL 0 cel 2: shadow, back-most piece of most cels
    {0, &gPlayerPieces[76]},                       // 161 MOVE_SPECIAL 0 cel 2: aura behind the figure
    {0, &gPlayerPieces[77]},                       // 162 MOVE_SPECIAL 0 cel 2: braced legs
    {0, &gPlayerPieces[78]},                       // 163 MOVE_SPECIAL 0 cel 2: torso pushing out
    {0, &gPlayerPieces[3]},                        // 164 MOVE_SPECIAL 0 cel 2: head
    {0, &gPlayerPieces[79]},                       // 165 MOVE_SPECIAL 0 cel 2: pushing arm, 59 drawn 61 wide
    {0, &gPlayerPieces[80]},                       // 166 MOVE_SPECIAL 0 cel 2: open hand
    {1, &gPlayerPieces[81]},                       // 167 MOVE_SPECIAL 0 cel 2: burst in front of the figure
    {0, &gPlayerPieces[0]},                        // 168 MOVE_SPECIAL 0 cel 3: shadow, back-most piece of most cels
    {0, &gPlayerPieces[76]},                       // 169 MOVE_SPECIAL 0 cel 3: aura behind the figure
    {0, &gPlayerPieces[77]},                       // 170 MOVE_SPECIAL 0 cel 3: braced legs
    {0, &gPlayerPieces[78]},                       // 171 MOVE_SPECIAL 0 cel 3: torso pushing out
    {0, &gPlayerPieces[3]},                        // 172 MOVE_SPECIAL 0 cel 3: head
    {0, &gPlayerPieces[82]},                       // 173 MOVE_SPECIAL 0 cel 3: arm at full push
    {0, &gPlayerPieces[83]},                       // 174 MOVE_SPECIAL 0 cel 3: hand at full push
    {1, &gPlayerPieces[81]},                       // 175 MOVE_SPECIAL 0 cel 3: burst in front of the figure
    {0, &gPlayerPieces[0]},                        // 176 MOVE_SPECIAL 0 cel 4: shadow, back-most piece of most cels
    {0, &gPlayerPieces[77]},                       // 177 MOVE_SPECIAL 0 cel 4: braced legs
    {0, &gPlayerPieces[78]},                       // 178 MOVE_SPECIAL 0 cel 4: torso pushing out
    {0, &gPlayerPieces[3]},                        // 179 MOVE_SPECIAL 0 cel 4: head
    {0, &gPlayerPieces[82]},                       // 180 MOVE_SPECIAL 0 cel 4: arm at full push
    {0, &gPlayerPieces[84]},                       // 181 MOVE_SPECIAL 0 cel 4: fading trail
    {1, &gPlayerPieces[85]},                       // 182 MOVE_SPECIAL 0 cel 4: last flash
    {0, &gPlayerPieces[0]},                        // 183 MOVE_SPECIAL 0 cel 5: shadow, back-most piece of most cels
    {0, &gPlayerPieces[77]},                       // 184 MOVE_SPECIAL 0 cel 5: braced legs
    {0, &gPlayerPieces[5]},                        // 185 MOVE_SPECIAL 0 cel 5: torso breathing in
    {0, &gPlayerPieces[3]},                        // 186 MOVE_SPECIAL 0 cel 5: head
    {0, &gPlayerPieces[4]},                        // 187 MOVE_SPECIAL 0 cel 5: front arm in guard
    {1, &gPlayerPieces[84]},                       // 188 MOVE_SPECIAL 0 cel 5: fading trail
    {0, &gPlayerPieces[0]},                        // 189 MOVE_SPECIAL 1 cel 1: shadow, back-most piece of most cels
    {0, &gPlayerPieces[1]},                        // 190 MOVE_SPECIAL 1 cel 1: standing legs and hips
    {0, &gPlayerPieces[2]},                        // 191 MOVE_SPECIAL 1 cel 1: standing torso
    {0, &gPlayerPieces[3]},                        // 192 MOVE_SPECIAL 1 cel 1: head
    {0, &gPlayerPieces[86]},                       // 193 MOVE_SPECIAL 1 cel 1: charging arm
    {0, &gPlayerPieces[87]},                       // 194 MOVE_SPECIAL 1 cel 1: small orb
    {1, &gPlayerPieces[88]},                       // 195 MOVE_SPECIAL 1 cel 1: small glow
    {0, &gPlayerPieces[0]},                        // 196 MOVE_SPECIAL 1 cel 2: shadow, back-most piece of most cels
    {0, &gPlayerPieces[89]},                       // 197 MOVE_SPECIAL 1 cel 2: swirl behind, growing
    {0, &gPlayerPieces[1]},                        // 198 MOVE_SPECIAL 1 cel 2: standing legs and hips
    {0, &gPlayerPieces[34]},                       // 199 MOVE_SPECIAL 1 cel 2: torso turned into the punch
    {0, &gPlayerPieces[3]},                        // 200 MOVE_SPECIAL 1 cel 2: head
    {0, &gPlayerPieces[90]},                       // 201 MOVE_SPECIAL 1 cel 2: thrusting arm
    {0, &gPlayerPieces[91]},                       // 202 MOVE_SPECIAL 1 cel 2: growing orb
    {0, &gPlayerPieces[92]},                       // 203 MOVE_SPECIAL 1 cel 2: growing glow
    {1, &gPlayerPieces[93]},                       // 204 MOVE_SPECIAL 1 cel 2: spark on the orb
    {0, &gPlayerPieces[0]},                        // 205 MOVE_SPECIAL 1 cel 3: shadow, back-most piece of most cels
    {0, &gPlayerPieces[94]},                       // 206 MOVE_SPECIAL 1 cel 3: swirl behind, full
    {0, &gPlayerPieces[1]},                        // 207 MOVE_SPECIAL 1 cel 3: standing legs and hips
    {0, &gPlayerPieces[34]},                       // 208 MOVE_SPECIAL 1 cel 3: torso turned into the punch
    {0, &gPlayerPieces[3]},                        // 209 MOVE_SPECIAL 1 cel 3: head
    {0, &gPlayerPieces[95]},                       // 210 MOVE_SPECIAL 1 cel 3: arm at full thrust
    {0, &gPlayerPieces[96]},                       // 211 MOVE_SPECIAL 1 cel 3: full orb
    {0, &gPlayerPieces[97]},                       // 212 MOVE_SPECIAL 1 cel 3: full glow
    {1, &gPlayerPieces[98]},                       // 213 MOVE_SPECIAL 1 cel 3: spark off the orb
    {0, &gPlayerPieces[0]},                        // 214 MOVE_SPECIAL 1 cel 4: shadow, back-most piece of most cels
    {0, &gPlayerPieces[94]},                       // 215 MOVE_SPECIAL 1 cel 4: swirl behind, full
    {0, &gPlayerPieces[1]},                        // 216 MOVE_SPECIAL 1 cel 4: standing legs and hips
    {0, &gPlayerPieces[7]},                        // 217 MOVE_SPECIAL 1 cel 4: torso breathing out
    {0, &gPlayerPieces[3]},                        // 218 MOVE_SPECIAL 1 cel 4: head
    {0, &gPlayerPieces[99]},                       // 219 MOVE_SPECIAL 1 cel 4: arm holding
    {0, &gPlayerPieces[100]},                      // 220 MOVE_SPECIAL 1 cel 4: orb flaring
    {1, &gPlayerPieces[101]},                      // 221 MOVE_SPECIAL 1 cel 4: glow flaring
    {0, &gPlayerPieces[0]},                        // 222 MOVE_SPECIAL 1 cel 5: shadow, back-most piece of most cels
    {0, &gPlayerPieces[89]},                       // 223 MOVE_SPECIAL 1 cel 5: swirl behind, growing
    {0, &gPlayerPieces[1]},                        // 224 MOVE_SPECIAL 1 cel 5: standing legs and hips
    {0, &gPlayerPieces[7]},                        // 225 MOVE_SPECIAL 1 cel 5: torso breathing out
    {0, &gPlayerPieces[3]},                        // 226 MOVE_SPECIAL 1 cel 5: head
    {0, &gPlayerPieces[99]},                       // 227 MOVE_SPECIAL 1 cel 5: arm holding
    {0, &gPlayerPieces[102]},                      // 228 MOVE_SPECIAL 1 cel 5: orb fading
    {1, &gPlayerPieces[92]},                       // 229 MOVE_SPECIAL 1 cel 5: growing glow
    {0, &gPlayerPieces[0]},                        // 230 MOVE_SPECIAL 1 cel 6: shadow, back-most piece of most cels
    {0, &gPlayerPieces[89]},                       // 231 MOVE_SPECIAL 1 cel 6: swirl behind, growing
    {0, &gPlayerPieces[1]},                        // 232 MOVE_SPECIAL 1 cel 6: standing legs and hips
    {0, &gPlayerPieces[34]},                       // 233 MOVE_SPECIAL 1 cel 6: torso turned into the punch
    {0, &gPlayerPieces[3]},                        // 234 MOVE_SPECIAL 1 cel 6: head
    {0, &gPlayerPieces[90]},                       // 235 MOVE_SPECIAL 1 cel 6: thrusting arm
    {0, &gPlayerPieces[87]},                       // 236 MOVE_SPECIAL 1 cel 6: small orb
    {1, &gPlayerPieces[92]},                       // 237 MOVE_SPECIAL 1 cel 6: growing glow
    {0, &gPlayerPieces[0]},                        // 238 MOVE_SPECIAL 1 cel 7: shadow, back-most piece of most cels
    {0, &gPlayerPieces[1]},                        // 239 MOVE_SPECIAL 1 cel 7: standing legs and hips
    {0, &gPlayerPieces[2]},                        // 240 MOVE_SPECIAL 1 cel 7: standing torso
    {0, &gPlayerPieces[3]},                        // 241 MOVE_SPECIAL 1 cel 7: head
    {0, &gPlayerPieces[90]},                       // 242 MOVE_SPECIAL 1 cel 7: thrusting arm
    {0, &gPlayerPieces[87]},                       // 243 MOVE_SPECIAL 1 cel 7: small orb
    {1, &gPlayerPieces[88]},                       // 244 MOVE_SPECIAL 1 cel 7: small glow
    {0, &gPlayerPieces[0]},                        // 245 MOVE_SPECIAL 1 cel 8: shadow, back-most piece of most cels
    {0, &gPlayerPieces[1]},                        // 246 MOVE_SPECIAL 1 cel 8: standing legs and hips
    {0, &gPlayerPieces[2]},                        // 247 MOVE_SPECIAL 1 cel 8: standing torso
    {0, &gPlayerPieces[3]},                        // 248 MOVE_SPECIAL 1 cel 8: head
    {0, &gPlayerPieces[86]},                       // 249 MOVE_SPECIAL 1 cel 8: charging arm
    {1, &gPlayerPieces[88]},                       // 250 MOVE_SPECIAL 1 cel 8: small glow
    {0, &gPlayerPieces[0]},                        // 251 MOVE_SPECIAL 2 cel 1: shadow, back-most piece of most cels
    {0, &gPlayerPieces[1]},                        // 252 MOVE_SPECIAL 2 cel 1: standing legs and hips
    {0, &gPlayerPieces[2]},                        // 253 MOVE_SPECIAL 2 cel 1: standing torso
    {0, &gPlayerPieces[3]},                        // 254 MOVE_SPECIAL 2 cel 1: head
    {0, &gPlayerPieces[103]},                      // 255 MOVE_SPECIAL 2 cel 1: arm swinging up
    {0, &gPlayerPieces[104]},                      // 256 MOVE_SPECIAL 2 cel 1: rising arc
    {1, &gPlayerPieces[105]},                      // 257 MOVE_SPECIAL 2 cel 1: dust at the feet
    {0, &gPlayerPieces[0]},                        // 258 MOVE_SPECIAL 2 cel 2: shadow, back-most piece of most cels
    {0, &gPlayerPieces[106]},                      // 259 MOVE_SPECIAL 2 cel 2: rising stance legs
    {0, &gPlayerPieces[7]},                        // 260 MOVE_SPECIAL 2 cel 2: torso breathing out
    {0, &gPlayerPieces[3]},                        // 261 MOVE_SPECIAL 2 cel 2: head
    {0, &gPlayerPieces[107]},                      // 262 MOVE_SPECIAL 2 cel 2: arm overhead
    {0, &gPlayerPieces[108]},                      // 263 MOVE_SPECIAL 2 cel 2: arc overhead
    {1, &gPlayerPieces[109]},                      // 264 MOVE_SPECIAL 2 cel 2: dust spreading
    {0, &gPlayerPieces[0]},                        // 265 MOVE_SPECIAL 2 cel 3: shadow, back-most piece of most cels
    {0, &gPlayerPieces[106]},                      // 266 MOVE_SPECIAL 2 cel 3: rising stance legs
    {0, &gPlayerPieces[7]},                        // 267 MOVE_SPECIAL 2 cel 3: torso breathing out
    {0, &gPlayerPieces[3]},                        // 268 MOVE_SPECIAL 2 cel 3: head
    {0, &gPlayerPieces[110]},                      // 269 MOVE_SPECIAL 2 cel 3: arm coming down
    {0, &gPlayerPieces[111]},                      // 270 MOVE_SPECIAL 2 cel 3: arc coming down
    {1, &gPlayerPieces[109]},                      // 271 MOVE_SPECIAL 2 cel 3: dust spreading
    {0, &gPlayerPieces[0]},                        // 272 MOVE_SPECIAL 2 cel 4: shadow, back-most piece of most cels
    {0, &gPlayerPieces[112]},                      // 273 MOVE_SPECIAL 2 cel 4: arc behind
    {0, &gPlayerPieces[106]},                      // 274 MOVE_SPECIAL 2 cel 4: rising stance legs
    {0, &gPlayerPieces[34]},                       // 275 MOVE_SPECIAL 2 cel 4: torso turned into the punch
    {0, &gPlayerPieces[3]},                        // 276 MOVE_SPECIAL 2 cel 4: head
    {0, &gPlayerPieces[113]},                      // 277 MOVE_SPECIAL 2 cel 4: arm swung through
    {0, &gPlayerPieces[114]},                      // 278 MOVE_SPECIAL 2 cel 4: arc at the ground
    {1, &gPlayerPieces[115]},                      // 279 MOVE_SPECIAL 2 cel 4: dust thrown up
    {0, &gPlayerPieces[0]},                        // 280 MOVE_SPECIAL 2 cel 5: shadow, back-most piece of most cels
    {0, &gPlayerPieces[1]},                        // 281 MOVE_SPECIAL 2 cel 5: standing legs and hips
    {0, &gPlayerPieces[2]},                        // 282 MOVE_SPECIAL 2 cel 5: standing torso
    {0, &gPlayerPieces[3]},                        // 283 MOVE_SPECIAL 2 cel 5: head
    {0, &gPlayerPieces[103]},                      // 284 MOVE_SPECIAL 2 cel 5: arm swinging up
    {1, &gPlayerPieces[104]},                      // 285 MOVE_SPECIAL 2 cel 5: rising arc
    {0, &gPlayerPieces[69]},                       // 286 MOVE_KNOCKDOWN cel 0: lying body
    {0, &gPlayerPieces[70]},                       // 287 MOVE_KNOCKDOWN cel 0: lying legs
    {0, &gPlayerPieces[71]},                       // 288 MOVE_KNOCKDOWN cel 0: lying torso
    {0, &gPlayerPieces[72]},                       // 289 MOVE_KNOCKDOWN cel 0: lying head
    {1, &gPlayerPieces[73]},                       // 290 MOVE_KNOCKDOWN cel 0: lying arm
    {0, &gPlayerPieces[0]},                        // 291 drawPlayerCrouchSpare (no move) cel 1: shadow, back-most piece of most cels
    {0, &gPlayerPieces[116]},                      // 292 drawPlayerCrouchSpare (no move) cel 1: crouching knee, 78x23, in place of the back foot
    {0, &gPlayerPieces[10]},                       // 293 drawPlayerCrouchSpare (no move) cel 1: crouching body
    {1, &gPlayerPieces[11]},                       // 294 drawPlayerCrouchSpare (no move) cel 1: crouching head
    {0, &gPlayerPieces[0]},                        // 295 drawPlayerSparePose (no move) cel 0: shadow, back-most piece of most cels
    {0, &gPlayerPieces[117]},                      // 296 drawPlayerSparePose (no move) cel 0: spare pose body, alone on sheet 3
    {1, &gPlayerPieces[3]},                        // 297 drawPlayerSparePose (no move) cel 0: head
    {0, nullptr},                                  // 298 reached by no cel
};

// Each drawer's cels by their first entry.
const CelList gPlayerCels[PLAYER_CELS_COUNT] = {
    {3, {0, 5, 10}},                               // drawPlayerStand: MOVE_STAND
    {1, {15}},                                     // drawPlayerCrouch: MOVE_CROUCH
    {4, {19, 24, 29, 34}},                         // drawPlayerWalk: MOVE_WALK_FORWARD and MOVE_WALK_BACK
    {1, {39}},                                     // drawPlayerDashForward: MOVE_DASH_FORWARD
    {1, {42}},                                     // drawPlayerDashBack: MOVE_DASH_BACK
    {5, {45, 49, 51, 54, 57}},                     // drawPlayerJump: MOVE_JUMP
    {1, {59}},                                     // drawPlayerLanding: MOVE_HIT_BUSY
    {1, {62}},                                     // drawPlayerAirHit: MOVE_HIT_AIR
    {2, {64, 69}},                                 // drawPlayerStandA: MOVE_A
    {6, {76, 81, 86, 92, 97, 101}},                // drawPlayerStandB: MOVE_B
    {3, {105, 110, 116}},                          // drawPlayerForwardA: MOVE_FORWARD_A
    {6, {121, 124, 126, 128, 132, 136}},           // drawPlayerCrouchB: MOVE_CROUCH_B
    {1, {139}},                                    // drawPlayerJumpA: MOVE_JUMP_A
    {1, {143}},                                    // drawPlayerJumpB: MOVE_JUMP_B
    {1, {147}},                                    // drawPlayerLightHit: MOVE_HIT
    {1, {54}},                                     // drawPlayerLowHit: MOVE_HIT_LOW
    {6, {153, 156, 160, 168, 176, 183}},           // drawPlayerSpecial0: MOVE_SPECIAL variant 0
    {9, {64, 189, 196, 205, 214, 222, 230, 238, 245}}, // drawPlayerSpecial1: MOVE_SPECIAL variant 1
    {6, {64, 251, 258, 265, 272, 280}},            // drawPlayerSpecial2: MOVE_SPECIAL variant 2
    {1, {286}},                                    // drawPlayerKnockDown: MOVE_KNOCKDOWN
    {1, {64}},                                     // drawPlayerProjectileHit: MOVE_HIT_PROJECTILE
    {2, {15, 291}},                                // drawPlayerCrouchSpare: drawn by no move
    {1, {295}},                                    // drawPlayerSparePose: drawn by no move
};
