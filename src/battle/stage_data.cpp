// The stage's clouds, hanging objects and props.
#include "battle/stage.h"

//                           slot width height drift  wrap   top
const CloudRow gCloudLarge = {6, 450, 107, 0.18, 800.0, 66};   // large cloud, stages 1 and 4
const CloudRow gCloudSmall = {7, 300, 28, 0.07, 800.0, 190};   // small cloud, stages 1 and 4

const HangingObjectRow gHangingObjects[HANG_OBJECT_COUNT] = {
    {6, 263, 120, HANG_FROM_LEFT, 359},   // HANG_LEFT: stage 2, world x 0-359
    {7, 259, 100, HANG_FROM_RIGHT, 601},  // HANG_RIGHT: stage 2, world x from 601
    {6, 54, 25, HANG_FROM_LEFT, 70},      // HANG_NARROW_LEFT: stages 3 and 5, world x 0-70
    {7, 89, 15, HANG_FROM_RIGHT, 890},    // HANG_NARROW_RIGHT: stages 3 and 5, world x 890-960
};

const PropPiece gProp1Pieces[PROP_PIECE_COUNT] = {
    {0, 195, 89, 22, {0, 212, 89, 233}},   // prop 1 base
    {0, 0, 89, 209, {0, 0, 89, 209}},      // prop 1 body
    {41, 39, 7, 2, {90, 212, 97, 214}},    // prop 1 light
};

const PropPiece gProp2Pieces[PROP_PIECE_COUNT] = {
    {-16, 197, 89, 22, {0, 212, 89, 233}},  // prop 2 base
    {0, 0, 57, 211, {90, 0, 146, 211}},     // prop 2 body
    {26, 41, 7, 2, {90, 212, 97, 214}},     // prop 2 light
};
