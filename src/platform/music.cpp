/*
 * Creates a player and a loader, loads one tune through them, and later restarts or releases it. A
 * failed start-up step stores its message in gErrorText and leaves whatever was already created
 * for releaseMusic, which skips null pointers.
 */
#include "platform/music.h"

#include "platform/messages.h"
#include "platform/shell.h"

HostMusicPlayer* gMusicPerformance = nullptr;
HostMusicLoader* gMusicLoader = nullptr;
HostMusic* gMusicSegment = nullptr;
int gBgmNumber = 0;

namespace {
constexpr const char* kTuneFile = "peaceful_gm.mid";
}

bool initMusic()
{
    gMusicPerformance = hostCreateMusicPlayer();
    if (gMusicPerformance == nullptr) {
        gErrorText = gMsgMusicPerformance;
        return false;
    }
    gMusicLoader = hostCreateMusicLoader();
    if (gMusicLoader == nullptr) {
        gErrorText = gMsgMusicLoader;
        return false;
    }
    // No audio device is no failure: the game plays silent.
    hostInitMusicPlayer(gMusicPerformance);
    if (!loadMusic()) {
        gErrorText = gMsgMusicLoad;
        return false;
    }
    return true;
}

// Needs the loader that initMusic creates first. The repeat count is set on the loaded tune, so
// restartMusic does not set it again.
bool loadMusic()
{
    gMusicSegment = hostLoadMusic(gMusicLoader, kTuneFile);
    if (gMusicSegment == nullptr) return false;
    hostSetMusicRepeats(gMusicSegment, MUSIC_REPEATS);
    return true;
}

void stopBgm(int) {}
void playBgm(int) {}

void restartMusic()
{
    stopBgm(gBgmNumber);
    // With no player, before initMusic or after releaseMusic, a restart does nothing.
    if (gMusicPerformance != nullptr) {
        hostStopMusic(gMusicPerformance);
        hostPlayMusic(gMusicPerformance, gMusicSegment);
    }
}

// Each pointer is cleared once released, so a second call finds nothing to release.
void releaseMusic()
{
    if (gMusicSegment != nullptr) {
        hostReleaseMusic(gMusicSegment);
        gMusicSegment = nullptr;
    }
    if (gMusicLoader != nullptr) {
        hostReleaseMusicLoader(gMusicLoader);
        gMusicLoader = nullptr;
    }
    if (gMusicPerformance != nullptr) {
        hostStopMusic(gMusicPerformance);
        hostReleaseMusicPlayer(gMusicPerformance);
        gMusicPerformance = nullptr;
    }
}
