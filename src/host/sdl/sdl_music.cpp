// The tune: MIDI through SDL2_mixer's FluidSynth decoder and the TimGM6mb
// soundfont. Without an audio device every call still works, silently.
#include "host/sdl/sdl_music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

#include "host/host.h"
#include "host/midi.h"
#include "host/sdl/sdl_host.h"

struct HostMusicPlayer {
    bool inUse;
    bool holdsAudio;  // one of the mixer's users
};

struct HostMusicLoader {
    bool inUse;
};

// The repeat count is only stored here and turned into a loop count when the tune is played.
struct HostMusic {
    bool inUse;
    Mix_Music* music;  // nullptr for a tune loaded without audio: it plays silent
    int repeats;
};

namespace {

const char kSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Handles live in fixed tables, so a second release of one is harmless.
HostMusicPlayer gPlayers[2];
HostMusicLoader gLoaders[2];
HostMusic gTunes[8];

bool gMixerStarted = false;
int gAudioUsers = 0;  // the music players and sound devices that hold the mixer open

void closeAudio()
{
    if (gAudioUsers == 0) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gAudioUsers = 0;
    for (HostMusicPlayer& player : gPlayers) player.holdsAudio = false;
}

}  // namespace

bool sdlAcquireAudio()
{
    if (gAudioUsers > 0) {
        ++gAudioUsers;
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    gAudioUsers = 1;
    return true;
}

void sdlReleaseAudio()
{
    if (gAudioUsers == 1)
        closeAudio();
    else if (gAudioUsers > 1)
        --gAudioUsers;
}

bool sdlAudioOpen()
{
    return gAudioUsers > 0;
}

// Two repeats give three plays, and none gives one. Negative counts are caught first because
// SDL_mixer takes -1 as endless, which -2 + 1 would produce.
int sdlMusicLoops(int repeats)
{
    if (repeats < 0) return 1;
    // Adding one here would overflow.
    if (repeats == INT_MAX) return INT_MAX;
    return repeats + 1;
}

void sdlShutdownMusic()
{
    // The mixer goes with SDL, so the tunes become silent handles that stay valid.
    for (HostMusic& tune : gTunes) {
        // Tunes are freed while the mixer is still open, before closeAudio and Mix_Quit. inUse
        // stays set, so the game can still release its handles.
        if (tune.music != nullptr) Mix_FreeMusic(tune.music);
        tune.music = nullptr;
    }
    // The sound devices have let go already (sdlShutdownSound runs first).
    closeAudio();
    if (gMixerStarted) Mix_Quit();
    gMixerStarted = false;
}

HostMusicPlayer* hostCreateMusicPlayer()
{
    for (HostMusicPlayer& player : gPlayers) {
        if (!player.inUse) {
            player = HostMusicPlayer{true, false};
            return &player;
        }
    }
    return nullptr;
}

HostMusicLoader* hostCreateMusicLoader()
{
    for (HostMusicLoader& loader : gLoaders) {
        if (!loader.inUse) {
            loader.inUse = true;
            return &loader;
        }
    }
    return nullptr;
}

bool hostInitMusicPlayer(HostMusicPlayer* player)
{
    if (player == nullptr || !player->inUse) return false;
    if (player->holdsAudio) return true;
    if (!gMixerStarted) {
        // Without the MIDI decoder loads fail later; nothing to stop here.
        Mix_Init(MIX_INIT_MID);
        gMixerStarted = true;
    }
    Mix_SetSoundFonts(kSoundFont);
    if (!sdlAcquireAudio()) return false;
    player->holdsAudio = true;
    return true;
}

HostMusic* hostLoadMusic(HostMusicLoader* loader, const char* fileName)
{
    if (loader == nullptr || !loader->inUse || fileName == nullptr) return nullptr;
    if (!hostFileIsMidi(fileName)) return nullptr;
    HostMusic* slot = nullptr;
    for (HostMusic& tune : gTunes) {
        if (!tune.inUse) {
            slot = &tune;
            break;
        }
    }
    if (slot == nullptr) return nullptr;
    Mix_Music* music = nullptr;
    if (sdlAudioOpen()) {
        music = Mix_LoadMUS(fileName);
        if (music == nullptr) return nullptr;
    }
    *slot = HostMusic{true, music, 0};
    return slot;
}

void hostSetMusicRepeats(HostMusic* music, int repeats)
{
    // Takes effect at the next hostPlayMusic, which reads the count as it starts.
    if (music != nullptr && music->inUse) music->repeats = repeats;
}

void hostStopMusic(HostMusicPlayer* player)
{
    if (player != nullptr && player->inUse && sdlAudioOpen()) Mix_HaltMusic();
}

void hostPlayMusic(HostMusicPlayer* player, HostMusic* music)
{
    if (player == nullptr || !player->inUse || music == nullptr || !music->inUse) return;
    if (!sdlAudioOpen() || music->music == nullptr) return;
    Mix_HaltMusic();
    Mix_PlayMusic(music->music, sdlMusicLoops(music->repeats));
}

void hostReleaseMusic(HostMusic* music)
{
    if (music == nullptr || !music->inUse) return;
    // Freeing a playing tune halts it first.
    if (music->music != nullptr) Mix_FreeMusic(music->music);
    *music = HostMusic{false, nullptr, 0};
}

void hostReleaseMusicLoader(HostMusicLoader* loader)
{
    if (loader != nullptr) loader->inUse = false;
}

void hostReleaseMusicPlayer(HostMusicPlayer* player)
{
    if (player == nullptr || !player->inUse) return;
    if (player->holdsAudio) {
        Mix_HaltMusic();  // the sound effects may keep the mixer open
        sdlReleaseAudio();
    }
    *player = HostMusicPlayer{false, false};
}
