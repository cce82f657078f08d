// The sound-effect bank: 27 short sounds, each panned by where the player
// stands. It is ready to use, but nothing in the running game sets it up or
// plays it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "host/host.h"

constexpr int SOUND_COUNT = 27;

extern HostSoundDevice* gDirectSound;
extern HostSoundBuffer* gSoundBuffer[SOUND_COUNT];
extern int gSoundPan;  // the pan that playSound set last
// The bank's files, by buffer.
extern const char* const gSoundFiles[SOUND_COUNT];

// The device, its cooperation and the 27 sounds; false with gErrorText set.
bool initSound();
// Every file of the bank into its buffer, in order; the first failure stops.
bool loadSounds();
// One WAV file into buffer `index`; false for a missing file or anything
// but PCM that fits the file.
bool loadWav(const char* fileName, int index);
// Buffer `index` from its PCM format and `size` bytes of samples.
bool createSoundBuffer(int index, uint32_t size, int samplesPerSecond, int bitsPerSample,
                       int blockAlign, bool stereo, const uint8_t* samples);
// Reads `size` sample bytes from `offset` of the open file (-1: from where
// it stands) into `samples`; false for a failed seek or a short read.
bool fillSoundBuffer(uint8_t* samples, FILE* file, uint32_t size, long offset);
// Plays effect `index` once unless it is playing; every effect but 0 first
// takes its pan from the player's front edge.
void playSound(int index);
// Releases the buffers and the device; at the end of the program.
void releaseSoundObject();
