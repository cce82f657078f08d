// The sound-effect bank's files, loaded in this order.
#include "platform/sound.h"

const char* const gSoundFiles[SOUND_COUNT] = {
    "SE21.wav",     // buffer 0: the only effect that keeps the pan it has
    "ha.wav",       // buffer 1
    "hai.wav",      // buffer 2
    "to.wav",       // buffer 3
    "damage1.wav",  // buffer 4
    "damage3.wav",  // buffer 5
    "chire.wav",    // buffer 6
    "start.wav",    // buffer 7
    "ha22.wav",     // buffer 8
    "uxtu2.wav",    // buffer 9
    "yaa2.wav",     // buffer 10
    "fun2.wav",     // buffer 11
    "ku2.wav",      // buffer 12
    "haa2.wav",     // buffer 13
    "orya1.wav",    // buffer 14
    "erya1.wav",    // buffer 15
    "ha1.wav",      // buffer 16
    "uku1.wav",     // buffer 17
    "agu1.wav",     // buffer 18
    "hun1.wav",     // buffer 19
    "tp25.wav",     // buffer 20
    "sp5.wav",      // buffer 21
    "hatu2.wav",    // buffer 22
    "jpp5.wav",     // buffer 23
    "rideon5.wav",  // buffer 24
    "dama_w5.wav",  // buffer 25
    "down5.wav",    // buffer 26
};
