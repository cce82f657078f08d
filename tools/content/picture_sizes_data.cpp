// Every picture the game loads, at least as large as every rectangle that
// the game cuts from it. Sprite sheets and the pictures copied whole keep the
// full 640x480 screen; the others are as large as their farthest rectangle.
#include "picture_sizes.h"

const PictureSize gPictureSizes[] = {
    // ---- Logo, title and menu ----------------------------------------------
    {"An01.bmp", 640, 480, LOOK_SCENE},      // logo splash: copied whole, and the fade darkens all 640x480
    {"oPC0p1.bmp", 640, 480, LOOK_SCENE},    // title panorama, left half: (0,0,640-s,480), opaque
    {"oPC0p2.bmp", 640, 480, LOOK_SCENE},    // title panorama, right half: (640-s,0,640,480), opaque
    {"oPC0p3.bmp", 444, 232, LOOK_SHEET},    // title logo (0,0,252,232) and the runner cel 3 (381,0,444,61)
    {"iOpMe.bmp", 640, 480, LOOK_SHEET},     // menu picture: copied whole over the title
    {"mEA0p1.bmp", 640, 480, LOOK_SCENE},    // picture page: copied whole
    {"mEA3p1.bmp", 640, 480, LOOK_SCENE},    // second-story picture: copied whole
    {"mEA2p1.bmp", 640, 480, LOOK_SCENE},    // text-page and high-score backdrop: copied whole
    {"iOpTt.bmp", 640, 480, LOOK_SCENE},     // old title, never requested: full screen

    // ---- HUD, items, coins, sparks and menu cursor -------------------------
    // The gauge end mark (434,0,435,1) sets the width, box A's overlay cel 1
    // (0,381,43,464) the height; digits reach (219,141), plates (245,174),
    // coins (331,101), items (346,112), sparks (122,276), cursor (372,40).
    {"newInd_01.bmp", 435, 464, LOOK_SHEET},

    // ---- Fighter sheets: the pieces named here are the farthest we know; a
    // sheet keeps the full screen so the rest of the fighter's pieces fit ---
    {"testCr01.bmp", 640, 480, LOOK_SHEET},  // player sheet 0: widened piece (300,53,380,95), standing body to row 228
    {"testCr02.bmp", 640, 480, LOOK_SHEET},  // player sheet 1: no piece named
    {"testCr03.bmp", 640, 480, LOOK_SHEET},  // player sheet 2: special-0 front piece (0,0,255,210)
    {"testCr04.bmp", 640, 480, LOOK_SHEET},  // player sheet 3: no piece named
    {"tCr2_01.bmp", 640, 480, LOOK_SHEET},   // CPU 0 sheet 0: crouching-B piece (0,455,28,476), first piece to x 225
    {"tCr2_02.bmp", 640, 480, LOOK_SHEET},   // CPU 0 sheet 1: no piece named
    {"tCr2_03.bmp", 640, 480, LOOK_SHEET},   // CPU 0 sheet 2: no piece named
    {"tCr3_01.bmp", 640, 480, LOOK_SHEET},   // CPU 1 sheet 0: projectile front F4 (396,364,628,422), anti-air body to row 442
    {"tCr3_02.bmp", 640, 480, LOOK_SHEET},   // CPU 1 sheet 1: jump figure (73,172,145,468), first piece to x 259
    {"tCr3_03.bmp", 640, 480, LOOK_SHEET},   // CPU 1 sheet 2: projectile back B4 (0,236,232,294)
    {"tCr5_01.bmp", 640, 480, LOOK_SHEET},   // CPU 2 sheet 0: stretched piece (542,262,596,442)
    {"tCr5_02.bmp", 640, 480, LOOK_SHEET},   // CPU 2 sheet 1: move-20 piece (0,0,116,126)

    // ---- Story scenes ------------------------------------------------------
    {"gS1p1.bmp", 640, 480, LOOK_SCENE},     // tutorial background: copied whole
    {"gS2p1.bmp", 640, 480, LOOK_SCENE},     // scene background with CPU 0: copied whole
    {"gS3p1.bmp", 640, 480, LOOK_SCENE},     // scene background with CPU 1: copied whole
    {"gS5p1.bmp", 640, 480, LOOK_SCENE},     // scene background with CPU 2 and the ending: copied whole
    {"gSV1.bmp", 640, 480, LOOK_SCENE},      // card with CPU 0: copied whole
    {"gSV2.bmp", 640, 480, LOOK_SCENE},      // card with CPU 1: copied whole
    {"gSV3.bmp", 640, 480, LOOK_SCENE},      // card with CPU 2: copied whole
    {"gSVF.bmp", 640, 480, LOOK_SCENE},      // ending card: copied whole
    // Scene sheet and stage props: the message-window strip (0,399,640,480)
    // sets both sides; portraits reach (460,250), props (146,233).
    {"gS1p2.bmp", 640, 480, LOOK_SHEET},
    {"gSFp1.bmp", 640, 480, LOOK_SCENE},     // never requested: full screen
    {"gSFp2.bmp", 640, 480, LOOK_SCENE},     // never requested: full screen
    {"gSFp3.bmp", 640, 480, LOOK_SCENE},     // never requested: full screen
    {"gSFp5.bmp", 640, 480, LOOK_SCENE},     // never requested: full screen
    {"gSFp6.bmp", 640, 480, LOOK_SCENE},     // never requested: full screen

    // ---- Stages: x up to 160 on the far layer, X up to 320 on the ground ----
    {"oPC17p1.bmp", 640, 480, LOOK_SHEET},   // loaded with stages 1-3, never drawn
    {"testBG0.bmp", 640, 480, LOOK_SCENE},   // stage 1 far layer: (x,0,640,480-y), opaque
    {"testBG1.bmp", 160, 480, LOOK_SCENE},   // its right-hand part: (0,0,x,480-y), opaque
    {"testBG2.bmp", 640, 60, LOOK_SCENE},    // its strip above: (x,60-y,640,60), opaque
    {"testBG3.bmp", 160, 60, LOOK_SCENE},    // strip above the right-hand part: (0,60-y,x,60), opaque
    {"testBG4.bmp", 640, 240, LOOK_SHEET},   // stage 1 ground: (X,0,640,240-Y)
    {"testBG5.bmp", 320, 240, LOOK_SHEET},   // its right-hand part: (0,0,X,240-Y)
    {"testBG6.bmp", 450, 107, LOOK_SHEET},   // large cloud: (0,0,450,107)
    {"testBG7.bmp", 300, 28, LOOK_SHEET},    // small cloud: (0,0,300,28)
    {"new1BG0.bmp", 640, 480, LOOK_SCENE},   // stage 2 far layer: (x,0,640,480-y), opaque
    {"new1BG1.bmp", 160, 480, LOOK_SCENE},   // its right-hand part: (0,0,x,480-y), opaque
    {"new1BG2.bmp", 640, 60, LOOK_SCENE},    // its strip above: (x,60-y,640,60), opaque
    {"new1BG3.bmp", 160, 60, LOOK_SCENE},    // strip above the right-hand part: (0,60-y,x,60), opaque
    {"new1BG4.bmp", 640, 240, LOOK_SHEET},   // stage 2 ground: (X,0,640,240-Y)
    {"new1BG5.bmp", 320, 240, LOOK_SHEET},   // its right-hand part: (0,0,X,240-Y)
    {"new1BG6.bmp", 359, 263, LOOK_SHEET},   // left hanging object: (X,120-Y,359,263)
    {"new1BG7.bmp", 359, 259, LOOK_SHEET},   // right hanging object: (0,100-Y,39+X,259)
    {"new2BG0.bmp", 640, 480, LOOK_SCENE},   // stage 3 far layer: (x,0,640,480-y), opaque
    {"new2BG1.bmp", 160, 480, LOOK_SCENE},   // its right-hand part: (0,0,x,480-y), opaque
    {"new2BG2.bmp", 640, 60, LOOK_SCENE},    // its strip above: (x,60-y,640,60), opaque
    {"new2BG3.bmp", 160, 60, LOOK_SCENE},    // strip above the right-hand part: (0,60-y,x,60), opaque
    {"new2BG4.bmp", 640, 240, LOOK_SHEET},   // stage 3 ground: (X,0,640,240-Y)
    {"new2BG5.bmp", 320, 240, LOOK_SHEET},   // its right-hand part: (0,0,X,240-Y)
    {"new2BG6.bmp", 70, 54, LOOK_SHEET},     // narrow left hanging object: (X,25-Y,70,54)
    {"new2BG7.bmp", 70, 89, LOOK_SHEET},     // narrow right hanging object: (0,15-Y,X-250,89)
};

const int gPictureSizeCount = int(sizeof gPictureSizes / sizeof gPictureSizes[0]);
