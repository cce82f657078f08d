// The cast's colours and names, shared by every picture a character is in:
// the fighter sheets, the HUD's name plates, the portraits and the cards.
#pragma once

#include "content.h"

enum CastMember : int {
    CAST_HERO = 0,     // the player's fighter, N1
    CAST_COMPANION_A,  // N2
    CAST_COMPANION_B,  // N3
    CAST_RIVAL_0,      // CPU character 0, N5
    CAST_RIVAL_1,      // CPU character 1, N6
    CAST_RIVAL_2,      // CPU character 2, N7
    CAST_COUNT,
};

struct CastLook {
    const char* name;         // as our plates and cards spell it
    const char* speakerName;  // the same name in the scenes' name files (UTF-8)
    Rgb suit;          // jacket or gi
    Rgb trim;          // belt, gloves, sash
    Rgb legs;          // trousers
    Rgb skin;
    Rgb hair;
    bool headband;     // a band of trim at the hair line, as the fighter sheets paint its head
};

extern const CastLook gCast[CAST_COUNT];
