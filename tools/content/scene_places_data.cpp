// The story's places: what each scene background and stage shows, and what
// each card says. The cards' places follow the scene tables of the game:
// gSV1 stands in the town scenes of both stories (the first one's meeting,
// its win and loss after a fight on stage 1, the second one's meeting and
// closing around its fight on stage 4), gSV2 in the three scenes around the
// fight on stage 2, gSV3 in the three around stage 3, gSVF in the ending.
#include "scene_places.h"

#include "looks.h"

const BackgroundRow gSceneBackgrounds[] = {
    {"gS1p1.bmp", PLACE_DOJO},    // the tutorial
    {"gS2p1.bmp", PLACE_TOWN},    // the scenes with CPU character 0, and the second story
    {"gS3p1.bmp", PLACE_TEMPLE},  // the scenes with CPU character 1
    {"gS5p1.bmp", PLACE_CITY},    // the scenes with CPU character 2, and the ending
};
const int gSceneBackgroundCount = int(sizeof gSceneBackgrounds / sizeof gSceneBackgrounds[0]);

// Only the hero is in every scene that a place card opens (a loss shows him
// with the two friends, not with the opponent), so the place cards name
// nobody: the meeting draws the two who meet over the card.
const CardRow gSceneCards[] = {
    {"gSV1.bmp", CARD_PLACE, PLACE_TOWN, "THE TOWN", "BY DAY", {-1, -1, -1}},         // the town by day
    {"gSV2.bmp", CARD_PLACE, PLACE_TEMPLE, "THE HILL TEMPLE", "AT DUSK", {-1, -1, -1}},  // the temple at dusk
    {"gSV3.bmp", CARD_PLACE, PLACE_CITY, "THE CITY", "BY NIGHT", {-1, -1, -1}},       // the rooftops by night
    {"gSVF.bmp", CARD_FRIENDS, PLACE_CITY, "", "",
     {CAST_COMPANION_A, CAST_HERO, CAST_COMPANION_B}},  // the ending's three friends, on the rooftops
};
const int gSceneCardCount = int(sizeof gSceneCards / sizeof gSceneCards[0]);

const int gStagePlaces[STAGE_PLACE_COUNT] = {
    NO_PLACE,      // 0: no stage
    PLACE_TOWN,    // 1: the fields beyond the town by day
    PLACE_TEMPLE,  // 2: the temple's boards at sunset
    PLACE_CITY,    // 3: a rooftop over the city at night
    PLACE_TOWN,    // 4: stage 1 with the friends standing by
    PLACE_CITY,    // 5: stage 3 with the friends standing by
};
