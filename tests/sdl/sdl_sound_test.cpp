// The sound effects through SDL2_mixer chunks: the pan's two volumes, a
// buffer that plays once and stops, the mixer shared with the tune, and
// everything staying harmless without an audio device.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "host/host.h"
#include "host/sdl/sdl_host.h"
#include "host/sdl/sdl_sound.h"

namespace {

void startWithAudioDriver(const char* driver)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", driver, 1);
    ASSERT_TRUE(hostStartup());
}

const HostSoundFormat kMono16 = {1, 22050, 16, 2, 44100};

// A short 16-bit tone: `frames` samples of a square wave.
std::vector<uint8_t> tone(int frames)
{
    std::vector<uint8_t> bytes;
    for (int i = 0; i < frames; ++i) {
        int16_t value = (i / 25) % 2 ? 6000 : -6000;
        bytes.push_back(uint8_t(value & 0xFF));
        bytes.push_back(uint8_t((value >> 8) & 0xFF));
    }
    return bytes;
}

// Waits until the buffer has stopped, at most `ms` milliseconds.
bool stopsWithin(const HostSoundBuffer* buffer, int ms)
{
    for (int waited = 0; waited < ms; waited += 10) {
        if (!hostSoundPlaying(buffer)) return true;
        SDL_Delay(10);
    }
    return !hostSoundPlaying(buffer);
}

TEST(SdlSound, PanTurnsDownTheOtherSideByItsHundredthsOfADecibel)
{
    const struct {
        int pan;
        int left, right;
    } cases[] = {
        {HOST_PAN_CENTER, 255, 255}, {HOST_PAN_LEFT, 255, 0},  {HOST_PAN_RIGHT, 0, 255},
        {-2000, 255, 26},            {600, 128, 255},          {-30000, 255, 0},
        {30000, 0, 255},
    };
    for (const auto& c : cases) {
        uint8_t left = 1, right = 1;
        sdlPanVolumes(c.pan, &left, &right);
        EXPECT_EQ(left, c.left) << c.pan;
        EXPECT_EQ(right, c.right) << c.pan;
    }
}

TEST(SdlSound, WithAudioABufferPlaysOnceAndStops)
{
    startWithAudioDriver("dummy");
    HostSoundDevice* device = hostCreateSoundDevice();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(hostSetSoundCooperation(device));
    ASSERT_TRUE(sdlAudioOpen());
    std::vector<uint8_t> samples = tone(1100);  // 50 ms
    HostSoundBuffer* buffer = hostCreateSoundBuffer(device, kMono16, samples.data(), uint32_t(samples.size()));
    ASSERT_NE(buffer, nullptr) << Mix_GetError();
    EXPECT_FALSE(hostSoundPlaying(buffer));
    hostSetSoundPan(buffer, -3906);
    hostPlaySoundOnce(buffer);
    EXPECT_TRUE(hostSoundPlaying(buffer));
    hostPlaySoundOnce(buffer);  // goes on
    hostRewindSound(buffer);
    hostSetSoundPan(buffer, HOST_PAN_RIGHT);
    EXPECT_TRUE(hostSoundPlaying(buffer));
    EXPECT_TRUE(stopsWithin(buffer, 3000)) << "played once, not looped";
    hostPlaySoundOnce(buffer);
    EXPECT_TRUE(hostSoundPlaying(buffer)) << "plays again after its end";
    // A released buffer stops; its handle may be released again.
    hostReleaseSoundBuffer(buffer);
    EXPECT_FALSE(hostSoundPlaying(buffer));
    hostReleaseSoundBuffer(buffer);
    hostPlaySoundOnce(buffer);
    EXPECT_FALSE(hostSoundPlaying(buffer));
    hostReleaseSoundDevice(device);
    EXPECT_FALSE(sdlAudioOpen());
    hostShutdown();
}

// Only whole frames of a valid format make a buffer; a device's release
// takes its buffers along.
TEST(SdlSound, RefusesBadBuffersAndReleasesWithItsDevice)
{
    startWithAudioDriver("dummy");
    HostSoundDevice* device = hostCreateSoundDevice();
    ASSERT_NE(device, nullptr);
    std::vector<uint8_t> samples = tone(100);
    EXPECT_EQ(hostCreateSoundBuffer(device, kMono16, samples.data(), 0), nullptr);
    EXPECT_EQ(hostCreateSoundBuffer(device, kMono16, samples.data(), 3), nullptr);
    EXPECT_EQ(hostCreateSoundBuffer(device, kMono16, nullptr, 4), nullptr);
    EXPECT_EQ(hostCreateSoundBuffer(device, HostSoundFormat{1, 22050, 16, 2, 1}, samples.data(), 4), nullptr);
    EXPECT_EQ(hostCreateSoundBuffer(nullptr, kMono16, samples.data(), 4), nullptr);
    HostSoundBuffer* stereo8 = hostCreateSoundBuffer(device, HostSoundFormat{2, 8000, 8, 2, 16000}, samples.data(), 200);
    ASSERT_NE(stereo8, nullptr);
    hostPlaySoundOnce(stereo8);
    EXPECT_TRUE(hostSoundPlaying(stereo8));
    hostReleaseSoundDevice(device);
    EXPECT_FALSE(hostSoundPlaying(stereo8));
    EXPECT_FALSE(hostSetSoundCooperation(device));
    hostReleaseSoundDevice(device);
    hostReleaseSoundDevice(nullptr);
    hostReleaseSoundBuffer(nullptr);
    hostShutdown();
}

// The tune and the effects share the mixer: it stays open while either
// holds it and closes with the last.
TEST(SdlSound, TheMixerStaysOpenWhileTheTuneOrTheEffectsHoldIt)
{
    startWithAudioDriver("dummy");
    HostMusicPlayer* player = hostCreateMusicPlayer();
    ASSERT_TRUE(hostInitMusicPlayer(player));
    HostSoundDevice* device = hostCreateSoundDevice();
    ASSERT_NE(device, nullptr);
    hostReleaseMusicPlayer(player);
    ASSERT_TRUE(sdlAudioOpen());
    std::vector<uint8_t> samples = tone(1100);
    HostSoundBuffer* buffer = hostCreateSoundBuffer(device, kMono16, samples.data(), uint32_t(samples.size()));
    ASSERT_NE(buffer, nullptr);
    hostPlaySoundOnce(buffer);
    EXPECT_TRUE(hostSoundPlaying(buffer));
    hostReleaseSoundDevice(device);
    EXPECT_FALSE(sdlAudioOpen());

    // And the other way round, with shut-down closing whatever is left.
    device = hostCreateSoundDevice();
    player = hostCreateMusicPlayer();
    ASSERT_TRUE(hostInitMusicPlayer(player));
    hostReleaseSoundDevice(device);
    EXPECT_TRUE(sdlAudioOpen());
    HostSoundDevice* kept = hostCreateSoundDevice();
    HostSoundBuffer* keptBuffer = hostCreateSoundBuffer(kept, kMono16, samples.data(), uint32_t(samples.size()));
    hostPlaySoundOnce(keptBuffer);
    hostShutdown();
    EXPECT_FALSE(sdlAudioOpen());
    EXPECT_FALSE(hostSoundPlaying(keptBuffer));
    hostReleaseSoundBuffer(keptBuffer);
    hostReleaseSoundDevice(kept);
    hostReleaseMusicPlayer(player);
}

// No audio device: the device and its buffers exist and every call works,
// silently.
TEST(SdlSound, WithoutAnAudioDeviceTheEffectsPlaySilent)
{
    startWithAudioDriver("no-such-audio-driver");
    HostSoundDevice* device = hostCreateSoundDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(hostSetSoundCooperation(device));
    EXPECT_FALSE(sdlAudioOpen());
    std::vector<uint8_t> samples = tone(100);
    HostSoundBuffer* buffer = hostCreateSoundBuffer(device, kMono16, samples.data(), uint32_t(samples.size()));
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(hostCreateSoundBuffer(device, kMono16, samples.data(), 3), nullptr);
    hostRewindSound(buffer);
    hostSetSoundPan(buffer, 500);
    hostPlaySoundOnce(buffer);
    EXPECT_FALSE(hostSoundPlaying(buffer));
    hostReleaseSoundBuffer(buffer);
    hostReleaseSoundDevice(device);
    hostShutdown();
}

}  // namespace
