// Each character's colours, far enough apart to tell them in a fight, and
// whether it wears the fighters' headband.
#include "looks.h"

const CastLook gCast[CAST_COUNT] = {
    //  name  speaker name  suit             trim            legs            skin             hair  headband
    {"REN", "レン", {52, 96, 200}, {236, 196, 60}, {36, 48, 104}, {240, 196, 160}, {72, 44, 28}, true},  // CAST_HERO
    {"MIRA", "ミラ", {232, 132, 172}, {255, 236, 240}, {120, 64, 112}, {248, 208, 176}, {176, 60, 40}, false},  // CAST_COMPANION_A
    {"TOBI", "トビ", {96, 176, 120}, {248, 232, 120}, {68, 84, 60}, {224, 176, 136}, {40, 32, 24}, false},  // CAST_COMPANION_B
    {"SOUMA", "ソウマ", {200, 44, 40}, {40, 36, 36}, {96, 28, 28}, {232, 184, 148}, {24, 20, 20}, true},  // CAST_RIVAL_0
    {"VERA", "ヴェラ", {124, 72, 188}, {232, 220, 96}, {64, 40, 104}, {216, 172, 140}, {228, 228, 236}, true},  // CAST_RIVAL_1
    {"GANTETSU", "ガンテツ", {232, 136, 32}, {56, 40, 24}, {120, 72, 32}, {196, 148, 112}, {120, 24, 24}, true},  // CAST_RIVAL_2
};
