// The sound-effect bank's files: short sounds of our own, made from a recipe
// each and written as canonical 16-bit mono PCM WAV files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound.h"

enum SoundShape : int {
    SHAPE_TONE = 0,  // a pure tone
    SHAPE_VOICE,     // a buzz of a few harmonics, like a short shout
    SHAPE_NOISE,     // a low thump under a burst of noise
    SHAPE_CHIME,     // a tone and its octave, ringing out
};

struct SoundRecipe {
    const char* file;  // the bank's file of the same row
    SoundShape shape;
    int startHz, endHz;  // the pitch glides from the one to the other
    int ms;              // length
    int noisePercent;    // noise mixed into the tone
};

constexpr int SOUND_RATE = 22050;

extern const SoundRecipe gSoundRecipes[SOUND_COUNT];

// The WAV file's bytes of one recipe.
std::vector<uint8_t> buildSound(const SoundRecipe& recipe);
// Every file of the bank into the folder; false with *error set.
bool writeSounds(const std::string& folder, int* written, std::string* error);
