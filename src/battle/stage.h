// The stage layers drawn behind (and some in front of) the fighters.
#pragma once

#include "host/host.h"

constexpr int STAGE_KEEP = 10;  // scenes ask for this stage: the stage pictures stay loaded

// Picture slots of the stage layers.
constexpr int STAGE_FAR_SLOT = 0;          // far layer; 1 continues it to the right
constexpr int STAGE_FAR_RIGHT_SLOT = 1;
constexpr int STAGE_FAR_TOP_SLOT = 2;      // 60-row strips above slots 0 and 1
constexpr int STAGE_FAR_TOP_RIGHT_SLOT = 3;
constexpr int STAGE_GROUND_SLOT = 4;       // ground; 5 continues it to the right
constexpr int STAGE_GROUND_RIGHT_SLOT = 5;
constexpr int STAGE_PROP_SLOT = 19;        // props on stages 4 and 5

constexpr int FAR_LAYER_STRIP = 60;        // rows of the strips above the far layer
constexpr int FAR_LAYER_MAX_X = 160;       // columns the far layer can scroll
constexpr int GROUND_LAYER_TOP = 240;      // the ground's top row with the camera at rest
constexpr int GROUND_LAYER_MAX_X = 320;

extern double gCloudSmallX, gCloudLargeX;  // the clouds' x in far-layer space
extern HostRect gPropSrcRect, gPropDstRect;

// A cloud drifts left across the far layer and comes back from the right.
struct CloudRow {
    int slot;
    int width, height;
    double drift;  // subtracted every frame
    double wrap;   // where it comes back once it is wholly off the left
    int top;       // destination top below the half camera's y
};

enum HangingSide : int {
    HANG_FROM_LEFT = 0,   // the object runs from world x 0 to `edge`
    HANG_FROM_RIGHT = 1,  // the object runs from world x `edge` to the stage's end
};

// An object hanging from above the screen: source rows 0 to `bottom`, its top
// `hidden` rows above the screen with the camera at rest.
struct HangingObjectRow {
    int slot;
    int bottom;
    int hidden;
    int side;  // HangingSide
    int edge;  // world x of its inner edge
};

enum HangingObject : int {
    HANG_LEFT = 0,  // stage 2
    HANG_RIGHT,
    HANG_NARROW_LEFT,  // stages 3 and 5
    HANG_NARROW_RIGHT,
    HANG_OBJECT_COUNT,
};

// One piece of a prop: placed at the prop's position plus (dx, dy) in the
// given size, cut from `source` (which may differ by a pixel: stretched).
struct PropPiece {
    int dx, dy;
    int width, height;
    HostRect source;
};

constexpr int PROP_PIECE_COUNT = 3;

extern const CloudRow gCloudLarge, gCloudSmall;
extern const HangingObjectRow gHangingObjects[HANG_OBJECT_COUNT];
extern const PropPiece gProp1Pieces[PROP_PIECE_COUNT];
extern const PropPiece gProp2Pieces[PROP_PIECE_COUNT];

// Back to front by stage 1-5; any other stage draws nothing.
void drawStageLayers(int stage);

// The far layer and the clouds take the half camera (gScrollX / 2, gScrollY / 2).
void drawFarLayer(int x, int y);
void drawCloudLarge(int x, int y);
void drawCloudSmall(int x, int y);
// The ground and the hanging objects take the full camera.
void drawGroundLayer(int X, int Y, int withTop);
void drawHangingObjectLeft(int X, int Y);
void drawHangingObjectRight(int X, int Y);
void drawNarrowHangingObjectLeft(int X, int Y);
void drawNarrowHangingObjectRight(int X, int Y);
// Props stand in world coordinates and follow the camera themselves.
void drawStageProp1(int worldX, int worldY);
void drawStageProp2(int worldX, int worldY);
// Stores the source into gPropSrcRect and clips gPropDstRect to the screen,
// moving the source by the pixels cut.
void clipPropRect(int srcLeft, int srcTop, int srcRight, int srcBottom);
