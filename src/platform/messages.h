// The fixed messages that a failing step stores for the error box.
#pragma once

extern const char gMsgCaption[];
extern const char gMsgWindowClass[];
extern const char gMsgWindowCreate[];
extern const char gMsgDisplayDevice[];
extern const char gMsgCooperativeLevel[];
extern const char gMsgDisplayMode[];
extern const char gMsgCreateSurface[];
extern const char gMsgMusicPerformance[];
extern const char gMsgMusicLoader[];
extern const char gMsgMusicLoad[];
extern const char gMsgSoundCreate[];
extern const char gMsgSoundLoad[];
extern const char gMsgInputCreate[];
extern const char gMsgKeyboardCreate[];
extern const char gMsgImageLoad[];
