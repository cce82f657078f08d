// Reading a WAV file's header, for the sound-effect bank.
#pragma once

#include <cstdint>
#include <cstdio>

#include "host/host.h"

struct HostWavInfo {
    HostSoundFormat format;
    uint32_t dataOffset;  // the first sample byte, from the file's start
    uint32_t dataSize;    // bytes of samples, a whole number of frames
};

// Walks the RIFF/WAVE file's chunks (with their pad bytes) to "fmt " and
// "data". True only for PCM in a format the sound buffers take, with every
// chunk up to both inside the file and at least one sample frame of data.
// Leaves the file's position anywhere.
bool hostParseWav(FILE* file, HostWavInfo* wav);
