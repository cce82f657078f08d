// The one tune: loaded at start-up, repeated 999 times, started from its
// beginning only by the reset key. The screens' music requests are silent.
#pragma once

#include "host/host.h"

constexpr int MUSIC_REPEATS = 999;

extern HostMusicPlayer* gMusicPerformance;
extern HostMusicLoader* gMusicLoader;
extern HostMusic* gMusicSegment;
extern int gBgmNumber;  // the music number the screens announce: 0, 1, 3, 6 or 7

bool initMusic();
bool loadMusic();
// The screens' requests; they change nothing that is heard.
void stopBgm(int number);
void playBgm(int number);
// The reset key's restart: stop everything, play the tune from its start.
void restartMusic();
// At the very end of the program.
void releaseMusic();
