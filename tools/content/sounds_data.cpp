// One recipe per file of the sound-effect bank, in the bank's order.
#include "sounds.h"

const SoundRecipe gSoundRecipes[SOUND_COUNT] = {
    //  file          shape        from   to     ms   noise
    {"SE21.wav", SHAPE_TONE, 1400, 900, 90, 0},         // a short falling blip
    {"ha.wav", SHAPE_VOICE, 220, 180, 160, 10},         // a short low shout
    {"hai.wav", SHAPE_VOICE, 240, 300, 220, 10},        // a shout that rises
    {"to.wav", SHAPE_VOICE, 260, 200, 120, 15},         // a clipped shout
    {"damage1.wav", SHAPE_NOISE, 120, 60, 200, 70},     // a thump
    {"damage3.wav", SHAPE_NOISE, 90, 50, 300, 80},      // a heavier thump
    {"chire.wav", SHAPE_NOISE, 2000, 4000, 250, 90},    // a bright hiss that rises
    {"start.wav", SHAPE_CHIME, 523, 1046, 450, 0},      // a rising chime
    {"ha22.wav", SHAPE_VOICE, 300, 240, 150, 10},       // a higher shout
    {"uxtu2.wav", SHAPE_VOICE, 180, 140, 130, 20},      // a short grunt
    {"yaa2.wav", SHAPE_VOICE, 280, 360, 300, 10},       // a long rising shout
    {"fun2.wav", SHAPE_VOICE, 200, 160, 180, 30},       // a breathy grunt
    {"ku2.wav", SHAPE_VOICE, 170, 120, 140, 25},        // a low grunt
    {"haa2.wav", SHAPE_VOICE, 260, 220, 320, 15},       // a long shout
    {"orya1.wav", SHAPE_VOICE, 200, 320, 350, 10},      // a shout that climbs far
    {"erya1.wav", SHAPE_VOICE, 230, 340, 350, 10},      // the same, a little higher
    {"ha1.wav", SHAPE_VOICE, 210, 170, 150, 10},        // a short shout
    {"uku1.wav", SHAPE_VOICE, 160, 110, 200, 25},       // a falling groan
    {"agu1.wav", SHAPE_VOICE, 150, 90, 250, 30},        // a deep groan
    {"hun1.wav", SHAPE_VOICE, 190, 150, 160, 20},       // a snort
    {"tp25.wav", SHAPE_TONE, 300, 1500, 220, 10},       // a rising sweep
    {"sp5.wav", SHAPE_TONE, 1800, 400, 300, 20},        // a falling sweep
    {"hatu2.wav", SHAPE_VOICE, 320, 260, 200, 10},      // a sharp shout
    {"jpp5.wav", SHAPE_TONE, 500, 900, 120, 0},         // a short chirp up
    {"rideon5.wav", SHAPE_CHIME, 784, 1568, 400, 0},    // a high rising chime
    {"dama_w5.wav", SHAPE_NOISE, 200, 80, 250, 60},     // a crack
    {"down5.wav", SHAPE_NOISE, 70, 40, 400, 50},        // a low thud
};
