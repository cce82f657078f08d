// Control of the scripted host: what tests and tools use to drive the host
// services of host.h without a display, and to read what the game did.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

// Back to a fresh machine: clock 0 stepping 1 ms per read, no window, no
// display, no faults, no input, empty records. Pictures the game still holds
// stay valid; the display's flip chain is forgotten.
void scriptedReset();

// ---- Clock ---------------------------------------------------------------
// Every hostClock() call returns the current time and then adds the step.
void scriptedSetClock(uint32_t ms);
uint32_t scriptedClock();
void scriptedSetClockStep(uint32_t msPerRead);

// ---- Faults: make one host operation fail -------------------------------
enum ScriptedFault {
    SCRIPTED_FAIL_STARTUP = 0,        // hostStartup
    SCRIPTED_FAIL_WINDOW_CLASS,       // hostRegisterWindowClass
    SCRIPTED_FAIL_WINDOW,             // hostCreateWindow
    SCRIPTED_FAIL_DISPLAY,            // hostCreateDisplay
    SCRIPTED_FAIL_EXCLUSIVE,          // hostSetExclusiveMode
    SCRIPTED_FAIL_DISPLAY_MODE,       // hostSetDisplayMode
    SCRIPTED_FAIL_FLIP_CHAIN,         // hostCreateFlipChain
    SCRIPTED_FAIL_BACK_BUFFER,        // hostGetBackBuffer
    SCRIPTED_FAIL_PICTURE,            // hostCreatePicture (every off-screen picture)
    SCRIPTED_FAIL_MUSIC_PLAYER,       // hostCreateMusicPlayer
    SCRIPTED_FAIL_MUSIC_LOADER,       // hostCreateMusicLoader
    SCRIPTED_FAIL_INPUT,              // hostCreateInput
    SCRIPTED_FAIL_KEYBOARD,           // hostCreateKeyboard
    SCRIPTED_FAIL_KEYBOARD_FORMAT,    // hostSetKeyboardFormat
    SCRIPTED_FAIL_KEYBOARD_COOPERATION,  // hostSetKeyboardCooperation
    SCRIPTED_FAIL_KEYBOARD_ACQUIRE,   // hostAcquireKeyboard
    SCRIPTED_FAIL_SOUND_DEVICE,       // hostCreateSoundDevice
    SCRIPTED_FAIL_SOUND_COOPERATION,  // hostSetSoundCooperation
    SCRIPTED_FAULT_COUNT
};
void scriptedSetFault(ScriptedFault fault, bool on);

// ---- Window messages -----------------------------------------------------
// Queues a message for hostPeekMessage (first in, first out).
void scriptedPostMessage(HostMessageKind kind, int param = 0);
int scriptedDestroyCount();  // how often a window was really destroyed

// ---- Waiting -------------------------------------------------------------
// hostWaitUntil returns at once and leaves the clock alone. It counts the
// waits, keeps the reading it was asked to wait for, and calls the hook,
// where a test may post a message or set the clock as if during the wait.
int scriptedWaitCount();
uint32_t scriptedLastWaitUntil();
using ScriptedWaitHook = void (*)(uint32_t until, void* context);
void scriptedSetWaitHook(ScriptedWaitHook hook, void* context);
bool scriptedCursorVisible();

// ---- Keyboard ------------------------------------------------------------
// The state that the next reads return (codes of keys.h; any non-zero
// entry reads as 0x80). Held until changed.
void scriptedSetKeys(const uint8_t down[256]);
void scriptedSetKey(int code, bool down);
void scriptedReleaseAllKeys();
// Focus loss: every key is released and reads report HOST_READ_LOST until
// the keyboard is acquired again; `acquirable` says whether acquiring works.
void scriptedLoseKeyboard(bool acquirable);
int scriptedKeyboardReads();  // successful reads so far

// ---- Joystick ------------------------------------------------------------
// A plugged joystick reads as this record; unplugged, reads fail.
void scriptedSetJoystick(const HostJoystick& joystick);
void scriptedUnplugJoystick();

// ---- Display -------------------------------------------------------------
int scriptedFlipCount();
// The picture last shown by a flip (nullptr before the display exists).
HostPicture* scriptedShownPicture();
// Called at the end of every flip with the flip count so far; a script
// uses it to set the next frame's input or to post a close.
using ScriptedFlipHook = void (*)(int flipCount, void* context);
void scriptedSetFlipHook(ScriptedFlipHook hook, void* context);

// ---- Records ---------------------------------------------------------------
// Music calls, one line each: "load <file>", "load-failed <file>",
// "repeats <n>", "stop", "play", "init".
const std::vector<std::string>& scriptedMusicLog();
struct ScriptedMessageBox {
    std::string text;     // Shift-JIS bytes as given
    std::string caption;  // Shift-JIS bytes as given
};
const std::vector<ScriptedMessageBox>& scriptedMessageBoxes();

// Sound calls, one line each: "device", "cooperation", "buffer <n>",
// "rewind <n>", "pan <n> <pan>", "play <n>", "release <n>",
// "release-device"; n is the buffer's place in scriptedSounds().
const std::vector<std::string>& scriptedSoundLog();
// Every sound buffer made since the reset, in the order they were made.
struct ScriptedSound {
    HostSoundFormat format;
    std::vector<uint8_t> samples;
    int pan;       // the last pan set, HOST_PAN_CENTER at first
    bool playing;  // played and not yet ended by scriptedEndSounds
    bool released;
};
const std::vector<ScriptedSound>& scriptedSounds();
// The place of a live buffer in scriptedSounds(), or -1.
int scriptedSoundIndex(const HostSoundBuffer* buffer);
// Every playing sound reaches its last sample.
void scriptedEndSounds();
// The host objects released, in order, one word each: "display",
// "sound-buffer", "sound-device", "keyboard", "input", "music",
// "music-loader", "music-player". Pictures are not listed.
const std::vector<std::string>& scriptedReleaseLog();
