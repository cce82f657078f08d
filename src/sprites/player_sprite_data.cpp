// The player's sprite data: the pieces cut from sheets 0-3 (picture slots
// 14-17), the cel entries that lay them out, and each drawer's cels.
#include "sprites/player_sprites.h"

// {sheet, srcLeft, srcRight, srcTop, srcBottom, offsetX, width, offsetY, height}
const SpritePiece gPlayerPieces[PLAYER_PIECE_COUNT] = {
    {0, 186, 299, 62, 93, 87, 113, -22, 31},       //   0 MOVE_STAND cel 0: shadow, back-most piece of most cels
    {0, 0, 104, 106, 228, 89, 104, -122, 122},     //   1 MOVE_STAND cel 0: standing legs and hips
    {0, 141, 197, 326, 390, 113, 56, -182, 64},    //   2 MOVE_STAND cel 0: standing torso
    {0, 61, 97, 56, 94, 126, 36, -216, 38},        //   3 MOVE_STAND cel 0: head
    {0, 212, 236, 0, 55, 152, 24, -178, 56},       //   4 MOVE_STAND cel 0: front arm in guard
    {0, 312, 368, 315, 381, 113, 56, -184, 66},    //   5 MOVE_STAND cel 1: torso breathing in
    {0, 61, 85, 0, 56, 153, 24, -182, 56},         //   6 MOVE_STAND cel 1: front arm raised
    {0, 495, 551, 350, 413, 113, 57, -181, 63},    //   7 MOVE_STAND cel 2: torso breathing out
    {0, 166, 190, 0, 56, 154, 24, -176, 56},       //   8 MOVE_STAND cel 2: front arm lowered
    {0, 608, 632, 158, 173, 118, 24, -15, 15},     //   9 MOVE_CROUCH cel 0: back foot, 24x15
    {0, 166, 246, 93, 228, 104, 80, -136, 136},    //  10 MOVE_CROUCH cel 0: crouching body
    {0, 593, 629, 296, 332, 152, 36, -168, 36},    //  11 MOVE_CROUCH cel 0: crouching head
    {0, 246, 316, 95, 217, 106, 70, -122, 122},    //  12 MOVE_WALK_* cel 0: walking legs, stride 0
    {0, 316, 377, 95, 217, 110, 62, -122, 122},    //  13 MOVE_WALK_* cel 1: walking legs, stride 1
    {0, 540, 608, 136, 258, 105, 68, -122, 122},   //  14 MOVE_WALK_* cel 2: walking legs, stride 2
    {0, 246, 312, 217, 338, 108, 66, -122, 122},   //  15 MOVE_WALK_* cel 3: walking legs, stride 3
    {0, 186, 299, 62, 93, 117, 113, -22, 31},      //  16 MOVE_DASH_FORWARD cel 0: shadow moved forward
    {1, 99, 209, 0, 176, 115, 110, -176, 176},     //  17 MOVE_DASH_FORWARD cel 0: dashing body, leaning in
    {0, 192, 227, 266, 303, 158, 36, -214, 38},    //  18 MOVE_DASH_FORWARD cel 0: dashing head
    {0, 186, 299, 62, 93, 13, 113, -22, 31},       //  19 MOVE_DASH_BACK cel 0: shadow at the back edge
    {1, 209, 319, 0, 176, 2, 110, -176, 176},      //  20 MOVE_DASH_BACK cel 0: dashing back, body
    {1, 561, 605, 120, 160, -2, 44, -214, 40},     //  21 MOVE_DASH_BACK cel 0: dashing back, head
    {0, 246, 316, 95, 217, 106, 70, -122, 122},    //  22 MOVE_JUMP cel 0: take-off legs, cut from piece 12's picture
    {0, 0, 61, 0, 105, 113, 61, -178, 105},        //  23 MOVE_JUMP cel 1: rising body
    {0, 71, 141, 270, 342, 110, 71, -92, 72},      //  24 MOVE_JUMP cel 2: tucked legs
    {0, 535, 593, 258, 350, 114, 58, -178, 92},    //  25 MOVE_JUMP cel 2: tucked body
    {0, 469, 540, 0, 138, 108, 71, -178, 138},     //  26 MOVE_JUMP cel 3: falling body, also the low-hit hop
    {0, 104, 166, 0, 148, 112, 62, -178, 148},     //  27 MOVE_JUMP cel 4: landing body
    {0, 186, 299, 62, 93, 70, 113, -22, 31},       //  28 MOVE_HIT_BUSY cel 0: shadow moved back
    {1, 419, 498, 0, 136, 104, 80, -136, 136},     //  29 MOVE_HIT_BUSY cel 0: landing crouch
    {0, 375, 495, 272, 355, 70, 120, -190, 84},    //  30 MOVE_HIT_AIR cel 0: body thrown back
    {1, 439, 479, 136, 176, 47, 40, -146, 40},     //  31 MOVE_HIT_AIR cel 0: head thrown back
    {0, 346, 367, 0, 22, 160, 22, -168, 22},       //  32 MOVE_A cel 0: fist drawn back
    {0, 302, 324, 0, 44, 110, 22, -178, 44},       //  33 MOVE_A cel 1: back arm
    {0, 197, 253, 338, 402, 116, 56, -182, 64},    //  34 MOVE_A cel 1: torso turned into the punch
    {0, 44, 116, 428, 447, 166, 72, -176, 20},     //  35 MOVE_A cel 1: punching arm
    {0, 85, 104, 0, 19, 236, 19, -177, 19},        //  36 MOVE_A cel 1: punching fist
    {0, 469, 535, 138, 260, 108, 66, -122, 122},   //  37 MOVE_B cel 0: kick wind-up legs
    {0, 0, 71, 228, 349, 105, 72, -122, 122},      //  38 MOVE_B cel 1: knee raised
    {0, 253, 309, 338, 402, 110, 56, -182, 64},    //  39 MOVE_B cel 1: torso leaning back
    {0, 104, 148, 148, 270, 112, 44, -122, 122},   //  40 MOVE_B cel 2: standing leg
    {0, 300, 380, 53, 95, 139, 90, -196, 42},      //  41 MOVE_B cel 2: high kick, drawn 90 wide
    {0, 246, 312, 217, 338, 106, 66, -122, 122},   //  42 MOVE_B cel 3: kick coming down, cut from piece 15's picture
    {1, 0, 99, 0, 178, 92, 100, -178, 178},        //  43 MOVE_B cel 5: body at full stretch
    {0, 377, 457, 150, 272, 122, 80, -122, 122},   //  44 MOVE_FORWARD_A cel 0: lunge legs
    {0, 551, 607, 350, 413, 140, 56, -182, 64},    //  45 MOVE_FORWARD_A cel 0: lunge torso
    {0, 192, 228, 228, 266, 154, 36, -216, 38},    //  46 MOVE_FORWARD_A cel 0: lunge head
    {0, 192, 236, 303, 325, 180, 44, -176, 22},    //  47 MOVE_FORWARD_A cel 0: lunge arm drawn
    {0, 186, 299, 62, 93, 131, 113, -22, 31},      //  48 MOVE_FORWARD_A cel 1: shadow under the full lunge
    {1, 498, 638, 0, 120, 110, 140, -120, 120},    //  49 MOVE_FORWARD_A cel 1: full lunge legs
    {1, 498, 561, 120, 186, 150, 64, -182, 66},    //  50 MOVE_FORWARD_A cel 1: full lunge torso
    {0, 309, 366, 381, 403, 204, 57, -176, 22},    //  51 MOVE_FORWARD_A cel 1: lunge arm out
    {0, 346, 368, 22, 44, 259, 22, -177, 22},      //  52 MOVE_FORWARD_A cel 1: lunge fist, the farthest piece
    {0, 540, 620, 0, 136, 104, 80, -136, 136},     //  53 MOVE_CROUCH_B cel 0: crouching kick wind-up
    {0, 380, 469, 0, 150, 100, 90, -150, 150},     //  54 MOVE_CROUCH_B cel 1: crouching kick, body and head
    {1, 319, 419, 0, 160, 100, 100, -160, 160},    //  55 MOVE_CROUCH_B cel 2: crouching kick turning
    {0, 344, 423, 418, 438, 170, 80, -22, 20},     //  56 MOVE_CROUCH_B cel 3: sweeping leg
    {0, 540, 620, 0, 136, 100, 80, -136, 136},     //  57 MOVE_CROUCH_B cel 3: crouching body over the sweep, cut from piece 53's picture
    {1, 99, 219, 176, 202, 170, 120, -26, 26},     //  58 MOVE_CROUCH_B cel 4: sweeping leg at full reach
    {0, 312, 375, 217, 315, 108, 63, -120, 98},    //  59 MOVE_JUMP_A cel 0: air punch legs
    {0, 71, 126, 342, 406, 116, 56, -182, 64},     //  60 MOVE_JUMP_A cel 0: air punch torso
    {0, 284, 344, 403, 425, 166, 60, -176, 22},    //  61 MOVE_JUMP_A cel 0: air punch arm
    {0, 148, 192, 228, 326, 110, 44, -120, 98},    //  62 MOVE_JUMP_B cel 0: air kick tucked leg
    {0, 126, 206, 402, 427, 150, 80, -110, 26},    //  63 MOVE_JUMP_B cel 0: air kick leg
    {0, 324, 346, 0, 44, 96, 22, -178, 44},        //  64 MOVE_HIT cel 0: back arm flung back
    {0, 246, 316, 95, 217, 100, 70, -122, 122},    //  65 MOVE_HIT cel 0: legs knocked back, cut from piece 12's picture
    {0, 368, 423, 355, 418, 104, 56, -180, 64},    //  66 MOVE_HIT cel 0: torso knocked back
    {0, 593, 629, 258, 296, 108, 36, -214, 38},    //  67 MOVE_HIT cel 0: head knocked back
    {0, 258, 280, 0, 48, 148, 22, -190, 48},       //  68 MOVE_HIT cel 0: front arm flung up
    {0, 120, 319, 427, 447, 70, 200, -10, 20},     //  69 MOVE_KNOCKDOWN cel 0: lying body, its shadow on the floor
    {1, 461, 561, 186, 206, 180, 100, -22, 20},    //  70 MOVE_KNOCKDOWN cel 0: lying legs
    {1, 319, 439, 160, 204, 70, 120, -44, 44},     //  71 MOVE_KNOCKDOWN cel 0: lying torso
    {0, 608, 630, 136, 158, 60, 22, -24, 22},      //  72 MOVE_KNOCKDOWN cel 0: lying head
    {1, 419, 439, 136, 155, 140, 20, -50, 20},     //  73 MOVE_KNOCKDOWN cel 0: lying arm
    {0, 186, 299, 62, 93, 95, 113, -22, 31},       //  74 MOVE_SPECIAL 0 cel 0: shadow under the gathering stance
    {0, 540, 620, 0, 136, 104, 80, -136, 136},     //  75 MOVE_SPECIAL 0 cel 0: gathering stance, cut from piece 53's picture
    {1, 219, 299, 176, 200, 70, 80, -178, 24},     //  76 MOVE_SPECIAL 0 cel 2: aura arm swept out behind the figure
    {0, 246, 312, 217, 338, 106, 66, -122, 122},   //  77 MOVE_SPECIAL 0 cel 2: braced legs, cut from piece 15's picture
    {0, 0, 56, 349, 413, 114, 56, -182, 64},       //  78 MOVE_SPECIAL 0 cel 2: torso pushing out
    {0, 423, 482, 355, 379, 160, 61, -178, 24},    //  79 MOVE_SPECIAL 0 cel 2: pushing arm, 59 drawn 61 wide
    {1, 605, 627, 120, 142, 218, 22, -178, 22},    //  80 MOVE_SPECIAL 0 cel 2: open hand
    {2, 0, 255, 0, 210, -38, 255, -280, 210},      //  81 MOVE_SPECIAL 0 cel 2: burst in front of the figure
    {0, 423, 483, 379, 403, 162, 60, -178, 24},    //  82 MOVE_SPECIAL 0 cel 3: arm at full push
    {1, 439, 461, 176, 198, 220, 22, -178, 22},    //  83 MOVE_SPECIAL 0 cel 3: hand at full push
    {1, 0, 80, 178, 198, 200, 80, -176, 20},       //  84 MOVE_SPECIAL 0 cel 4: fading trail
    {2, 220, 280, 210, 270, 230, 61, -200, 61},    //  85 MOVE_SPECIAL 0 cel 4: last flash
    {0, 0, 44, 413, 434, 160, 44, -178, 22},       //  86 MOVE_SPECIAL 1 cel 1: charging arm
    {2, 340, 380, 180, 220, 210, 40, -180, 40},    //  87 MOVE_SPECIAL 1 cel 1: small orb
    {2, 280, 340, 210, 270, 200, 60, -190, 60},    //  88 MOVE_SPECIAL 1 cel 1: small glow
    {2, 385, 505, 0, 120, 60, 120, -220, 120},     //  89 MOVE_SPECIAL 1 cel 2: swirl behind, growing
    {0, 423, 479, 403, 425, 160, 56, -176, 22},    //  90 MOVE_SPECIAL 1 cel 2: thrusting arm
    {2, 335, 385, 130, 180, 220, 51, -186, 50},    //  91 MOVE_SPECIAL 1 cel 2: growing orb
    {2, 80, 150, 210, 280, 210, 70, -196, 70},     //  92 MOVE_SPECIAL 1 cel 2: growing glow
    {2, 605, 635, 210, 240, 240, 30, -200, 30},    //  93 MOVE_SPECIAL 1 cel 2: spark on the orb
    {2, 255, 385, 0, 130, 56, 130, -226, 131},     //  94 MOVE_SPECIAL 1 cel 3: swirl behind, full
    {0, 56, 120, 406, 428, 160, 64, -176, 22},     //  95 MOVE_SPECIAL 1 cel 3: arm at full thrust
    {2, 485, 545, 210, 270, 226, 60, -190, 60},    //  96 MOVE_SPECIAL 1 cel 3: full orb
    {2, 255, 335, 130, 210, 214, 80, -200, 80},    //  97 MOVE_SPECIAL 1 cel 3: full glow
    {2, 605, 635, 240, 270, 250, 30, -206, 30},    //  98 MOVE_SPECIAL 1 cel 3: spark off the orb
    {0, 479, 538, 413, 435, 160, 60, -176, 22},    //  99 MOVE_SPECIAL 1 cel 4: arm holding
    {2, 545, 605, 210, 270, 230, 60, -190, 60},    // 100 MOVE_SPECIAL 1 cel 4: orb flaring
    {2, 0, 80, 210, 290, 218, 80, -200, 80},       // 101 MOVE_SPECIAL 1 cel 4: glow flaring
    {2, 220, 276, 270, 326, 232, 56, -188, 56},    // 102 MOVE_SPECIAL 1 cel 5: orb fading
    {0, 280, 302, 0, 48, 156, 22, -200, 48},       // 103 MOVE_SPECIAL 2 cel 1: arm swinging up
    {2, 150, 220, 210, 280, 170, 70, -220, 70},    // 104 MOVE_SPECIAL 2 cel 1: rising arc
    {2, 80, 170, 280, 320, 120, 90, -60, 40},      // 105 MOVE_SPECIAL 2 cel 1: dust at the feet
    {0, 469, 535, 138, 260, 107, 66, -122, 122},   // 106 MOVE_SPECIAL 2 cel 2: rising stance legs, cut from piece 37's picture
    {0, 190, 212, 0, 56, 150, 22, -236, 56},       // 107 MOVE_SPECIAL 2 cel 2: arm overhead
    {2, 505, 615, 110, 210, 150, 110, -260, 100},  // 108 MOVE_SPECIAL 2 cel 2: arc overhead
    {2, 276, 386, 280, 320, 110, 110, -60, 40},    // 109 MOVE_SPECIAL 2 cel 2: dust spreading
    {0, 538, 598, 413, 435, 160, 60, -190, 22},    // 110 MOVE_SPECIAL 2 cel 3: arm coming down
    {2, 505, 625, 0, 110, 150, 120, -250, 110},    // 111 MOVE_SPECIAL 2 cel 3: arc coming down
    {2, 385, 485, 120, 220, 60, 100, -200, 100},   // 112 MOVE_SPECIAL 2 cel 4: arc behind
    {0, 236, 258, 0, 50, 160, 22, -176, 50},       // 113 MOVE_SPECIAL 2 cel 4: arm swung through
    {2, 340, 460, 220, 280, 160, 120, -120, 60},   // 114 MOVE_SPECIAL 2 cel 4: arc at the ground
    {2, 460, 590, 270, 314, 100, 130, -60, 44},    // 115 MOVE_SPECIAL 2 cel 4: dust thrown up
    {0, 206, 284, 402, 425, 80, 78, -23, 23},      // 116 drawPlayerCrouchSpare (no move) cel 1: crouching knee, 78x23, in place of the back foot
    {3, 0, 100, 0, 178, 92, 100, -178, 178},       // 117 drawPlayerSparePose (no move) cel 0: spare pose body, alone on sheet 3
    {0, 495, 531, 260, 298, 126, 36, -216, 38},    // 118 in no cel: a spare head
    {1, 561, 621, 160, 200, 160, 60, -160, 40},    // 119 in no cel: a spare arm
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
    {0, &gPlayerPieces[76]},                       // 161 MOVE_SPECIAL 0 cel 2: aura arm swept out behind the figure
    {0, &gPlayerPieces[77]},                       // 162 MOVE_SPECIAL 0 cel 2: braced legs
    {0, &gPlayerPieces[78]},                       // 163 MOVE_SPECIAL 0 cel 2: torso pushing out
    {0, &gPlayerPieces[3]},                        // 164 MOVE_SPECIAL 0 cel 2: head
    {0, &gPlayerPieces[79]},                       // 165 MOVE_SPECIAL 0 cel 2: pushing arm, 59 drawn 61 wide
    {0, &gPlayerPieces[80]},                       // 166 MOVE_SPECIAL 0 cel 2: open hand
    {1, &gPlayerPieces[81]},                       // 167 MOVE_SPECIAL 0 cel 2: burst in front of the figure
    {0, &gPlayerPieces[0]},                        // 168 MOVE_SPECIAL 0 cel 3: shadow, back-most piece of most cels
    {0, &gPlayerPieces[76]},                       // 169 MOVE_SPECIAL 0 cel 3: aura arm swept out behind the figure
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
    {0, &gPlayerPieces[69]},                       // 286 MOVE_KNOCKDOWN cel 0: lying body, its shadow on the floor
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
