// The tune through SDL2_mixer: what loads, playing and stopping with and
// without an audio device, and handles that are null or already released.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/sdl/sdl_music.h"

namespace {

// A scratch folder of this test's own, removed with everything in it.
class MusicFiles {
public:
    MusicFiles()
    {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
        // If it fails, folder_ stays empty and the destructor skips rmdir.
        char pattern[] = "/tmp/halvorick-music-XXXXXX";
        if (mkdtemp(pattern) != nullptr) folder_ = pattern;
    }
    ~MusicFiles()
    {
        // rmdir removes only an empty folder, so the files have to go first.
        for (const std::string& file : files_) std::remove(file.c_str());
        if (!folder_.empty()) rmdir(folder_.c_str());
    }
    std::string write(const char* name, const std::string& bytes)
    {
        std::string path = folder_ + "/" + name;
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file != nullptr) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
        // The path is recorded and returned even when the file could not be opened; removing a
        // file that does not exist merely fails.
        files_.push_back(path);
        return path;
    }
    // Names a file without creating or recording it, which gives the tests a path that is sure to
    // be missing.
    std::string path(const char* name) const { return folder_ + "/" + name; }

private:
    std::string folder_;
    std::vector<std::string> files_;
};

// One format-0 track: a program change and a quarter note of middle C.
std::string tinyMidi()
{
    // Each event follows its delay in ticks: program change at 0, note on at 0, note off 0x60 = 96
    // ticks later, then the end-of-track event FF 2F 00. That makes 15 bytes.
    const unsigned char track[] = {0x00, 0xC0, 0x00,        0x00, 0x90, 60,   100, 0x60,
                                   0x80, 60,   0,           0x00, 0xFF, 0x2F, 0x00};
    // The lengths are explicit because the literals contain zero bytes, at which a plain string
    // conversion would stop. The header's last field sets 96 ticks to a quarter note, matching the
    // delay before the note off.
    std::string bytes("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14);
    bytes += std::string("MTrk\0\0\0", 7);
    // This is the low byte of the big-endian four-byte track length, whose three upper bytes are
    // the zeros above, so the track must stay under 256 bytes.
    bytes += static_cast<char>(sizeof track);
    bytes.append(reinterpret_cast<const char*>(track), sizeof track);
    return bytes;
}

// The drivers must be set before hostStartup, since SDL reads these variables when it initializes.
// A failed ASSERT leaves only this helper; the calling test goes on.
void startWithAudioDriver(const char* driver)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", driver, 1);
    ASSERT_TRUE(hostStartup());
}

TEST(SdlMusic, PlaysOnceAndThenTheRepeats)
{
    // The argument counts repeats after the first playing, so the result is one more: 999 gives
    // 1000. A negative count still plays once, and INT_MAX stays as it is because adding one would
    // overflow.
    EXPECT_EQ(sdlMusicLoops(0), 1);
    EXPECT_EQ(sdlMusicLoops(999), 1000);
    EXPECT_EQ(sdlMusicLoops(-1), 1);
    EXPECT_EQ(sdlMusicLoops(INT_MAX), INT_MAX);
}

// Only a readable MIDI file loads; with audio open it must also decode.
TEST(SdlMusic, MissingAndNonMidiFilesFailTheLoad)
{
    startWithAudioDriver("dummy");
    MusicFiles files;
    HostMusicPlayer* player = hostCreateMusicPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(hostInitMusicPlayer(player));
    HostMusicLoader* loader = hostCreateMusicLoader();
    ASSERT_NE(loader, nullptr);
    struct Case {
        const char* name;
        std::string path;
    };
    // The whole tune is 14 + 8 + 15 = 37 bytes. Half of it is 18, which ends right after the MTrk
    // tag; dropping the last 3 removes the end-of-track event while the track length still
    // promises 15 bytes.
    const Case cases[] = {
        {"missing", files.path("missing.mid")},
        {"text", files.write("text.mid", "not a tune at all\n")},
        {"empty", files.write("empty.mid", "")},
        {"cut header", files.write("cut.mid", std::string("MThd\0\0\0\x06\0\0", 10))},
        {"no tracks", files.write("none.mid", std::string("MThd\0\0\0\x06\0\0\0\0\0\x60", 14))},
        {"wave", files.write("tune.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16))},
        // The mixer takes these and then plays nothing.
        {"cut to half", files.write("half.mid", tinyMidi().substr(0, tinyMidi().size() / 2))},
        {"cut before its end of track", files.write("open.mid", tinyMidi().substr(0, tinyMidi().size() - 3))},
    };
    for (const Case& c : cases) EXPECT_EQ(hostLoadMusic(loader, c.path.c_str()), nullptr) << c.name;
    EXPECT_EQ(hostLoadMusic(loader, nullptr), nullptr);
    // The file is a good one here, so only the null loader can make the load fail.
    EXPECT_EQ(hostLoadMusic(nullptr, files.write("tune.mid", tinyMidi()).c_str()), nullptr);
    hostReleaseMusicLoader(loader);
    hostReleaseMusicPlayer(player);
    hostShutdown();
}

TEST(SdlMusic, WithAudioPlaysFromTheStartAndStops)
{
    startWithAudioDriver("dummy");
    MusicFiles files;
    std::string tune = files.write("tune.mid", tinyMidi());
    HostMusicPlayer* player = hostCreateMusicPlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(hostInitMusicPlayer(player));
    HostMusicLoader* loader = hostCreateMusicLoader();
    HostMusic* music = hostLoadMusic(loader, tune.c_str());
    ASSERT_NE(music, nullptr) << Mix_GetError();
    hostSetMusicRepeats(music, 999);

    hostPlayMusic(player, music);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    hostStopMusic(player);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    hostPlayMusic(player, music);
    // Playing a tune that already plays must leave it playing, not toggle or stop it.
    hostPlayMusic(player, music);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // A released tune stops; its handle may be released again.
    hostReleaseMusic(music);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    hostReleaseMusic(music);
    hostPlayMusic(player, music);
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    // The game does not release its tune before shut-down; its handle stays harmless.
    HostMusic* kept = hostLoadMusic(loader, tune.c_str());
    ASSERT_NE(kept, nullptr);
    hostPlayMusic(player, kept);
    // Shut-down comes while the tune plays and its handles are still held. The calls after it have
    // no expectations: they pass by returning, even the player's second release.
    hostShutdown();
    hostPlayMusic(player, kept);
    hostStopMusic(player);
    hostReleaseMusic(kept);
    hostReleaseMusicLoader(loader);
    hostReleaseMusicPlayer(player);
    hostReleaseMusicPlayer(player);
}

// No audio device: the player still exists, its set-up fails harmlessly, and a
// MIDI file still loads as a tune that plays silent.
TEST(SdlMusic, WithoutAnAudioDeviceTheGamePlaysSilent)
{
    // SDL has no driver of this name, so audio cannot open, yet the helper still requires
    // hostStartup to succeed.
    startWithAudioDriver("no-such-audio-driver");
    MusicFiles files;
    std::string tune = files.write("tune.mid", tinyMidi());
    HostMusicPlayer* player = hostCreateMusicPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(hostInitMusicPlayer(player));
    HostMusicLoader* loader = hostCreateMusicLoader();
    ASSERT_NE(loader, nullptr);
    // Bad files must be refused without the mixer's help too, so that a silent game reports the
    // same missing tune.
    EXPECT_EQ(hostLoadMusic(loader, files.path("missing.mid").c_str()), nullptr);
    EXPECT_EQ(hostLoadMusic(loader, files.write("text.mid", "hello").c_str()), nullptr);
    HostMusic* music = hostLoadMusic(loader, tune.c_str());
    ASSERT_NE(music, nullptr);
    hostSetMusicRepeats(music, 999);
    // Stopping comes before anything was played, so it must cope with having nothing to stop.
    hostStopMusic(player);
    hostPlayMusic(player, music);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    hostStopMusic(player);
    hostReleaseMusic(music);
    hostReleaseMusic(music);
    hostReleaseMusicLoader(loader);
    hostReleaseMusicLoader(loader);
    hostReleaseMusicPlayer(player);
    hostReleaseMusicPlayer(player);
    hostShutdown();
}

TEST(SdlMusic, NullHandlesAreHarmless)
{
    startWithAudioDriver("dummy");
    EXPECT_FALSE(hostInitMusicPlayer(nullptr));
    EXPECT_EQ(hostLoadMusic(nullptr, nullptr), nullptr);
    hostSetMusicRepeats(nullptr, 3);
    hostStopMusic(nullptr);
    hostPlayMusic(nullptr, nullptr);
    HostMusicPlayer* player = hostCreateMusicPlayer();
    ASSERT_NE(player, nullptr);
    // A live player with a null tune is a separate case from both being null, as the player's own
    // check does not catch it.
    hostPlayMusic(player, nullptr);
    hostReleaseMusic(nullptr);
    hostReleaseMusicLoader(nullptr);
    hostReleaseMusicPlayer(nullptr);
    hostReleaseMusicPlayer(player);
    hostShutdown();
}

}  // namespace
