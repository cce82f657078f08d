#include "platform/sound.h"

#include <new>
#include <vector>

#include "battle/fighter.h"
#include "host/wav.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/shell.h"

HostSoundDevice* gDirectSound = nullptr;
HostSoundBuffer* gSoundBuffer[SOUND_COUNT] = {};
int gSoundPan = 0;

namespace {

// Where the bank hears the player: its front edge, this far ahead of cy_X.
constexpr double kPanFrontOffset = 125.0;
// Pan per pixel: full left at x 0, the centre at 320, full right at 640.
constexpr double kPanPerPixel = 31.25;

bool soundIndexValid(int index)
{
    return index >= 0 && index < SOUND_COUNT;
}

}  // namespace

bool initSound()
{
    gDirectSound = hostCreateSoundDevice();
    if (gDirectSound == nullptr) {
        gErrorText = gMsgSoundCreate;
        return false;
    }
    if (!hostSetSoundCooperation(gDirectSound)) {
        gErrorText = gMsgCooperativeLevel;
        return false;
    }
    if (!loadSounds()) {
        gErrorText = gMsgSoundLoad;
        return false;
    }
    return true;
}

bool loadSounds()
{
    for (int i = 0; i < SOUND_COUNT; ++i) {
        if (!loadWav(gSoundFiles[i], i)) {
            gErrorText = gMsgSoundLoad;
            return false;
        }
    }
    return true;
}

bool loadWav(const char* fileName, int index)
{
    if (fileName == nullptr || !soundIndexValid(index)) return false;
    FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) return false;
    // The header is read by its chunks, and only sizes that fit the file are taken.
    HostWavInfo wav;
    bool loaded = hostParseWav(file, &wav);
    // A host buffer is made from its samples, so they are read first.
    std::vector<uint8_t> samples;
    if (loaded) {
        try {
            samples.resize(wav.dataSize);
        } catch (const std::bad_alloc&) {
            loaded = false;
        }
    }
    loaded = loaded && fillSoundBuffer(samples.data(), file, wav.dataSize, long(wav.dataOffset)) &&
             createSoundBuffer(index, wav.dataSize, wav.format.samplesPerSecond, wav.format.bitsPerSample,
                               wav.format.blockAlign, wav.format.channels > 1, samples.data());
    std::fclose(file);
    return loaded;
}

bool createSoundBuffer(int index, uint32_t size, int samplesPerSecond, int bitsPerSample, int blockAlign,
                       bool stereo, const uint8_t* samples)
{
    if (!soundIndexValid(index)) return false;
    HostSoundFormat format;
    format.channels = stereo ? 2 : 1;
    format.samplesPerSecond = samplesPerSecond;
    format.bitsPerSample = bitsPerSample;
    format.blockAlign = blockAlign;
    format.bytesPerSecond = int(int64_t(samplesPerSecond) * blockAlign);
    // A buffer loaded again replaces the old one.
    hostReleaseSoundBuffer(gSoundBuffer[index]);
    gSoundBuffer[index] = hostCreateSoundBuffer(gDirectSound, format, samples, size);
    return gSoundBuffer[index] != nullptr;
}

bool fillSoundBuffer(uint8_t* samples, FILE* file, uint32_t size, long offset)
{
    if (file == nullptr || (samples == nullptr && size > 0)) return false;
    if (offset != -1 && std::fseek(file, offset, SEEK_SET) != 0) return false;
    return size == 0 || std::fread(samples, 1, size, file) == size;
}

void playSound(int index)
{
    if (!soundIndexValid(index)) return;
    HostSoundBuffer* buffer = gSoundBuffer[index];
    if (buffer == nullptr || hostSoundPlaying(buffer)) return;
    hostRewindSound(buffer);
    if (index > 0) {
        double x = Pyer.lr_Nu == 0 ? Pyer.cy_X + kPanFrontOffset : Pyer.cy_X - kPanFrontOffset;
        if (!(x >= 0.0)) x = 0.0;  // also a position that is not a number
        if (x > double(SCREEN_WIDTH)) x = double(SCREEN_WIDTH);
        gSoundPan = int(x * kPanPerPixel + HOST_PAN_LEFT);
        hostSetSoundPan(buffer, gSoundPan);
    }
    hostPlaySoundOnce(buffer);
}

void releaseSoundObject()
{
    // The buffers first: they belong to the device.
    for (HostSoundBuffer*& buffer : gSoundBuffer) {
        if (buffer != nullptr) {
            hostReleaseSoundBuffer(buffer);
            buffer = nullptr;
        }
    }
    if (gDirectSound != nullptr) {
        hostReleaseSoundDevice(gDirectSound);
        gDirectSound = nullptr;
    }
}
