// The sound effects: one SDL2_mixer chunk per buffer, converted to the
// mixer's format when it is made, each played on a free channel with its pan.
// Without an audio device the buffers are silent handles that stay valid.
#include "host/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "host/host.h"
#include "host/sdl/sdl_host.h"

struct HostSoundDevice {
    bool inUse;
    bool holdsAudio;  // one of the mixer's users
};

struct HostSoundBuffer {
    bool inUse;
    HostSoundDevice* device;
    std::vector<uint8_t> samples;  // in the mixer's format; the chunk points into them
    Mix_Chunk* chunk;              // nullptr without audio: the buffer plays silent
    int channel;                   // where it last played, or -1
    int pan;
};

namespace {

// Enough channels that every buffer of the bank can sound at once.
constexpr int kChannels = 32;

// Handles live in fixed tables, so a second release of one is harmless.
HostSoundDevice gDevices[2];
HostSoundBuffer gBuffers[64];

bool liveDevice(const HostSoundDevice* device)
{
    return device != nullptr && device->inUse;
}

bool liveBuffer(const HostSoundBuffer* buffer)
{
    return buffer != nullptr && buffer->inUse;
}

bool playingNow(const HostSoundBuffer* buffer)
{
    return buffer->chunk != nullptr && buffer->channel >= 0 && sdlAudioOpen() &&
           Mix_Playing(buffer->channel) && Mix_GetChunk(buffer->channel) == buffer->chunk;
}

void applyPan(const HostSoundBuffer* buffer)
{
    uint8_t left, right;
    sdlPanVolumes(buffer->pan, &left, &right);
    Mix_SetPanning(buffer->channel, left, right);
}

// The samples in the mixer's own format, ready to mix.
bool convertSamples(const HostSoundFormat& format, const uint8_t* samples, uint32_t size,
                    std::vector<uint8_t>* out)
{
    int rate = 0, channels = 0;
    Uint16 mixFormat = 0;
    if (Mix_QuerySpec(&rate, &mixFormat, &channels) == 0) return false;
    SDL_AudioCVT cvt;
    SDL_AudioFormat from = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, from, Uint8(format.channels), format.samplesPerSecond, mixFormat,
                          Uint8(channels), rate) < 0)
        return false;
    if (cvt.len_mult <= 0 || size > uint32_t(INT_MAX / cvt.len_mult)) return false;
    try {
        out->assign(size_t(size) * size_t(cvt.len_mult), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::memcpy(out->data(), samples, size);
    cvt.buf = out->data();
    cvt.len = int(size);
    if (SDL_ConvertAudio(&cvt) != 0) return false;
    out->resize(size_t(cvt.len_cvt));
    return !out->empty();
}

}  // namespace

void sdlPanVolumes(int pan, uint8_t* left, uint8_t* right)
{
    pan = std::clamp(pan, HOST_PAN_LEFT, HOST_PAN_RIGHT);
    // Hundredths of a decibel as an amplitude: 10^(-pan / 2000).
    uint8_t turnedDown = uint8_t(std::lround(255.0 * std::pow(10.0, -std::abs(pan) / 2000.0)));
    *left = pan > 0 ? turnedDown : 255;
    *right = pan < 0 ? turnedDown : 255;
}

void sdlShutdownSound()
{
    for (HostSoundBuffer& buffer : gBuffers)
        if (buffer.inUse) hostReleaseSoundBuffer(&buffer);
    for (HostSoundDevice& device : gDevices)
        if (device.inUse) hostReleaseSoundDevice(&device);
}

HostSoundDevice* hostCreateSoundDevice()
{
    for (HostSoundDevice& device : gDevices) {
        if (device.inUse) continue;
        // No audio device is no failure: the effects play silent.
        device = HostSoundDevice{true, sdlAcquireAudio()};
        if (device.holdsAudio && Mix_AllocateChannels(-1) < kChannels) Mix_AllocateChannels(kChannels);
        return &device;
    }
    return nullptr;
}

bool hostSetSoundCooperation(HostSoundDevice* device)
{
    return liveDevice(device);
}

HostSoundBuffer* hostCreateSoundBuffer(HostSoundDevice* device, const HostSoundFormat& format,
                                       const uint8_t* samples, uint32_t size)
{
    if (!liveDevice(device) || !hostSoundFormatValid(format) || samples == nullptr) return nullptr;
    if (size == 0 || size % uint32_t(format.blockAlign) != 0) return nullptr;
    HostSoundBuffer* slot = nullptr;
    for (HostSoundBuffer& buffer : gBuffers) {
        if (!buffer.inUse) {
            slot = &buffer;
            break;
        }
    }
    if (slot == nullptr) return nullptr;
    std::vector<uint8_t> mixed;
    Mix_Chunk* chunk = nullptr;
    if (device->holdsAudio) {
        if (!convertSamples(format, samples, size, &mixed)) return nullptr;
        chunk = Mix_QuickLoad_RAW(mixed.data(), Uint32(mixed.size()));
        if (chunk == nullptr) return nullptr;
    }
    slot->inUse = true;
    slot->device = device;
    slot->samples = std::move(mixed);  // the chunk's bytes stay where they are
    slot->chunk = chunk;
    slot->channel = -1;
    slot->pan = HOST_PAN_CENTER;
    return slot;
}

bool hostSoundPlaying(const HostSoundBuffer* buffer)
{
    return liveBuffer(buffer) && playingNow(buffer);
}

void hostRewindSound(HostSoundBuffer* buffer)
{
    // A chunk always starts from its first sample; only a playing one is restarted.
    if (!liveBuffer(buffer) || !playingNow(buffer)) return;
    Mix_PlayChannel(buffer->channel, buffer->chunk, 0);
}

void hostSetSoundPan(HostSoundBuffer* buffer, int pan)
{
    if (!liveBuffer(buffer)) return;
    buffer->pan = std::clamp(pan, HOST_PAN_LEFT, HOST_PAN_RIGHT);
    if (playingNow(buffer)) applyPan(buffer);
}

void hostPlaySoundOnce(HostSoundBuffer* buffer)
{
    if (!liveBuffer(buffer) || buffer->chunk == nullptr || !sdlAudioOpen()) return;
    if (playingNow(buffer)) return;
    // The pan goes on the channel before the first sample is mixed.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    buffer->channel = channel;
    applyPan(buffer);
    if (Mix_PlayChannel(channel, buffer->chunk, 0) < 0) buffer->channel = -1;
}

void hostReleaseSoundBuffer(HostSoundBuffer* buffer)
{
    if (!liveBuffer(buffer)) return;
    // Freeing a chunk stops every channel that plays it.
    if (buffer->chunk != nullptr) Mix_FreeChunk(buffer->chunk);
    buffer->chunk = nullptr;
    std::vector<uint8_t>().swap(buffer->samples);
    buffer->inUse = false;
    buffer->device = nullptr;
    buffer->channel = -1;
}

void hostReleaseSoundDevice(HostSoundDevice* device)
{
    if (!liveDevice(device)) return;
    for (HostSoundBuffer& buffer : gBuffers)
        if (buffer.inUse && buffer.device == device) hostReleaseSoundBuffer(&buffer);
    if (device->holdsAudio) sdlReleaseAudio();
    *device = HostSoundDevice{false, false};
}
