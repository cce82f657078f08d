// Where the story happens: the place each scene background and each stage
// shows, and the cards that name a scene's place (and, on the ending's card,
// the friends it shows). A card stands in every scene that loads it, so what
// it says must hold in each of them.
#pragma once

enum ScenePlace : int {
    PLACE_DOJO = 0,  // the dojo, the morning of the tutorial
    PLACE_TOWN,      // the home town by day, green hills and mountains beyond
    PLACE_TEMPLE,    // the hill temple's wooden stage at dusk
    PLACE_CITY,      // the city's rooftops by night
    PLACE_COUNT,
    NO_PLACE = -1,
};

struct BackgroundRow {
    const char* file;
    int place;
};

extern const BackgroundRow gSceneBackgrounds[];
extern const int gSceneBackgroundCount;

enum CardLook : int {
    CARD_PLACE = 0,  // the place and its time of day, the floor left bare for the portraits
    CARD_FRIENDS,    // the friends standing together under the place's sky
};

constexpr int CARD_NAME_MAX = 3;

struct CardRow {
    const char* file;
    int look;      // CardLook
    int place;     // ScenePlace
    const char* title;     // large, at the top; "" for none
    const char* subtitle;  // under it; "" for none
    int names[CARD_NAME_MAX];  // cast members named on the card, left to right; -1 ends
};

extern const CardRow gSceneCards[];
extern const int gSceneCardCount;

// The place each stage's layers show, by stage number.
constexpr int STAGE_PLACE_COUNT = 6;
extern const int gStagePlaces[STAGE_PLACE_COUNT];
