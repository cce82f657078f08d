// The scripted host: a machine that tests and tools drive. No window, no
// screen, no sound: every service of host.h is a few globals that the
// scripted.h controls set and read, so a run is the same every time.
#include "host/scripted/scripted.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/midi.h"
#include "host/picture_internal.h"

// The handles the game holds: only the keyboard has state of its own; the
// others are told apart by their addresses.
struct HostDisplay {};
struct HostInput {};
struct HostKeyboard {
    // Focus loss leaves this set, so hostReadKeyboard can tell a lost keyboard (HOST_READ_LOST)
    // from one that was not acquired (HOST_READ_FAILED).
    bool acquired = false;
};
struct HostMusicPlayer {};
struct HostMusicLoader {};
struct HostMusic {};
struct HostSoundDevice {};
struct HostSoundBuffer {
    // Not owned; compared by address when a device is released, to find the buffers that go with
    // it.
    HostSoundDevice* device = nullptr;
    int record = -1;  // its place in sSounds
};

namespace {

// The only mode the game asks for; anything else is refused like a real card
// without that mode would.
const int kScreenWidth = 640;
const int kScreenHeight = 480;
const int kScreenBits = 16;

// Live handles of one kind. A release or a call with a handle that is not
// live (never made, already released, or dropped by scriptedReset) is
// ignored, so releases are idempotent and stale handles cannot crash.
template <typename T>
struct Handles {
    // Owns its handles: whatever leaves this list is deleted, by release() or clear().
    std::vector<T*> live;

    // Running out of memory comes out as nullptr, the same answer a refused service gives. If the
    // list cannot grow, the new handle is freed, since nothing else would know of it.
    T* make()
    {
        T* handle = new (std::nothrow) T;
        if (handle == nullptr) return nullptr;
        try {
            live.push_back(handle);
        } catch (const std::bad_alloc&) {
            delete handle;
            return nullptr;
        }
        return handle;
    }
    // Compares addresses only and reads nothing through the handle, so callers ask this before
    // they touch a field of it.
    bool has(const T* handle) const
    {
        return handle != nullptr && std::find(live.begin(), live.end(), handle) != live.end();
    }
    // True when the handle was live and is now gone.
    bool release(T* handle)
    {
        auto at = std::find(live.begin(), live.end(), handle);
        if (handle == nullptr || at == live.end()) return false;
        live.erase(at);
        delete handle;
        return true;
    }
    void clear()
    {
        for (T* handle : live) delete handle;
        live.clear();
    }
};

// ---- System ----------------------------------------------------------------
uint32_t sClock = 0;
// No real time passes here, so the step is what lets a loop that polls hostClock reach its end.
// With step 0 the clock stands still until a script sets it.
uint32_t sClockStep = 1;
bool sCursorVisible = true;
bool sFaults[SCRIPTED_FAULT_COUNT] = {};
std::vector<ScriptedMessageBox> sMessageBoxes;

// ---- Window ----------------------------------------------------------------
std::string sClassName;
HostWindowProc sClassProc = nullptr;
bool sClassRegistered = false;
bool sWindowExists = false;
bool sWindowDestroying = false;  // a procedure that destroys again while told of it
// Copied from sClassProc when the window is made, so registering a class again does not change the
// procedure of a window that already exists.
HostWindowProc sWindowProc = nullptr;
int sDestroyCount = 0;
// Scripted messages and the game's own quit share this one queue. Destroying the window does not
// empty it.
std::deque<HostMessage> sMessages;
int sWaitCount = 0;
uint32_t sLastWaitUntil = 0;
ScriptedWaitHook sWaitHook = nullptr;
void* sWaitHookContext = nullptr;

// ---- Display ---------------------------------------------------------------
Handles<HostDisplay> sDisplays;
// Borrowed: the game owns the picture, and this is only kept for scriptedShownPicture to hand out.
HostPicture* sShownPicture = nullptr;
int sFlipCount = 0;
ScriptedFlipHook sFlipHook = nullptr;
void* sFlipHookContext = nullptr;

// ---- Keyboard --------------------------------------------------------------
Handles<HostInput> sInputs;
Handles<HostKeyboard> sKeyboards;
// One entry per key code, stored as 0 or 0x80 whatever non-zero value the script gave.
uint8_t sKeys[256] = {};
bool sKeyboardLost = false;
// Consulted only while sKeyboardLost is set; a keyboard that has not lost focus can be acquired
// whatever this says.
bool sKeyboardAcquirable = true;
int sKeyboardReads = 0;

// ---- Joystick --------------------------------------------------------------
bool sJoystickPlugged = false;
HostJoystick sJoystick = {32767, 32767, 0};

// ---- Music -----------------------------------------------------------------
Handles<HostMusicPlayer> sPlayers;
Handles<HostMusicLoader> sLoaders;
Handles<HostMusic> sTunes;
std::vector<std::string> sMusicLog;

// ---- Sound effects ---------------------------------------------------------
Handles<HostSoundDevice> sSoundDevices;
Handles<HostSoundBuffer> sSoundBuffers;
// Records outlive their buffers and are removed only by scriptedReset, so a buffer's index stays
// right while others come and go. Adding one may move them all in memory.
std::vector<ScriptedSound> sSounds;
std::vector<std::string> sSoundLog;

// One log for all kinds of handle, so the order between kinds can be checked, such as a sound
// buffer going before its device.
std::vector<std::string> sReleaseLog;

// Logs a release when the handle was live.
template <typename T>
void releaseLogged(Handles<T>& handles, T* handle, const char* what)
{
    // A null or stale handle leaves no line, so releasing the same display twice logs "display"
    // once.
    if (handles.release(handle)) sReleaseLog.push_back(what);
}

// The gate for the calls on a sound buffer: nullptr means the handle is not live and its record
// must not be read. The result points into sSounds, so do not keep it across hostCreateSoundBuffer
// or scriptedReset.
ScriptedSound* soundOf(const HostSoundBuffer* buffer)
{
    if (!sSoundBuffers.has(buffer)) return nullptr;
    return &sSounds[size_t(buffer->record)];
}

bool faulty(ScriptedFault fault)
{
    return sFaults[fault];
}

}  // namespace

// ============================================================================
// Control

void scriptedReset()
{
    // These values repeat the initializers of the globals above, so a first run and a run after a
    // reset start alike. A new global needs its line here too.
    sClock = 0;
    sClockStep = 1;
    sCursorVisible = true;
    for (bool& fault : sFaults) fault = false;
    // This switch lives outside sFaults, so the loop above does not reach it; left on, pictures
    // would go on failing after the reset.
    gHostFailNewPictures = false;
    sMessageBoxes.clear();

    sClassName.clear();
    sClassProc = nullptr;
    sClassRegistered = false;
    sWindowExists = false;
    sWindowDestroying = false;
    sWindowProc = nullptr;
    sDestroyCount = 0;
    sMessages.clear();
    sWaitCount = 0;
    sLastWaitUntil = 0;
    // Hook and context go together, so a later run cannot call into the objects of an earlier one.
    sWaitHook = nullptr;
    sWaitHookContext = nullptr;

    // The chain's pictures belong to the game: only our memory of them goes.
    sDisplays.clear();
    sShownPicture = nullptr;
    sFlipCount = 0;
    sFlipHook = nullptr;
    sFlipHookContext = nullptr;

    sInputs.clear();
    sKeyboards.clear();
    std::memset(sKeys, 0, sizeof sKeys);
    sKeyboardLost = false;
    sKeyboardAcquirable = true;
    sKeyboardReads = 0;

    sJoystickPlugged = false;
    sJoystick = HostJoystick{32767, 32767, 0};

    sPlayers.clear();
    sLoaders.clear();
    sTunes.clear();
    sMusicLog.clear();

    sSoundDevices.clear();
    // Buffers and sSounds must be emptied together: a live buffer whose record is gone would make
    // soundOf index past the end.
    sSoundBuffers.clear();
    sSounds.clear();
    sSoundLog.clear();
    sReleaseLog.clear();
}

void scriptedSetClock(uint32_t ms) { sClock = ms; }
uint32_t scriptedClock() { return sClock; }
void scriptedSetClockStep(uint32_t msPerRead) { sClockStep = msPerRead; }

void scriptedSetFault(ScriptedFault fault, bool on)
{
    // SCRIPTED_FAULT_COUNT is the size of the array, not a fault, so it is refused along with
    // anything beyond it.
    if (fault < 0 || fault >= SCRIPTED_FAULT_COUNT) return;
    sFaults[fault] = on;
    // Pictures live in picture.cpp, which reads its own switch.
    if (fault == SCRIPTED_FAIL_PICTURE) gHostFailNewPictures = on;
}

void scriptedPostMessage(HostMessageKind kind, int param)
{
    // Needs no window. The message waits in the queue, and hostDispatchMessage drops it if there
    // is still no window by then.
    sMessages.push_back(HostMessage{kind, param});
}

int scriptedDestroyCount() { return sDestroyCount; }

int scriptedWaitCount() { return sWaitCount; }
uint32_t scriptedLastWaitUntil() { return sLastWaitUntil; }

void scriptedSetWaitHook(ScriptedWaitHook hook, void* context)
{
    sWaitHook = hook;
    sWaitHookContext = context;
}
bool scriptedCursorVisible() { return sCursorVisible; }

void scriptedSetKeys(const uint8_t down[256])
{
    // A null table means that no key is down.
    if (down == nullptr) {
        scriptedReleaseAllKeys();
        return;
    }
    for (int code = 0; code < 256; ++code) sKeys[code] = down[code] != 0 ? 0x80 : 0;
}

void scriptedSetKey(int code, bool down)
{
    if (code < 0 || code > 255) return;
    sKeys[code] = down ? 0x80 : 0;
}

void scriptedReleaseAllKeys() { std::memset(sKeys, 0, sizeof sKeys); }

void scriptedLoseKeyboard(bool acquirable)
{
    // The keys do not come back with the focus: after a new acquire, reads show every key up until
    // the script sets some again.
    scriptedReleaseAllKeys();
    sKeyboardLost = true;
    // With false, acquiring is refused until this is called again with true or the host is reset;
    // nothing else changes the flag.
    sKeyboardAcquirable = acquirable;
}

int scriptedKeyboardReads() { return sKeyboardReads; }

void scriptedSetJoystick(const HostJoystick& joystick)
{
    sJoystick = joystick;
    // Setting a record is also what plugs the joystick in; there is no separate call for it.
    sJoystickPlugged = true;
}

void scriptedUnplugJoystick() { sJoystickPlugged = false; }

int scriptedFlipCount() { return sFlipCount; }
HostPicture* scriptedShownPicture() { return sShownPicture; }

void scriptedSetFlipHook(ScriptedFlipHook hook, void* context)
{
    sFlipHook = hook;
    sFlipHookContext = context;
}

// The logs are handed out by reference and grow with later calls. To compare before and after,
// copy the log or note its size first.
const std::vector<std::string>& scriptedMusicLog() { return sMusicLog; }
const std::vector<std::string>& scriptedSoundLog() { return sSoundLog; }
const std::vector<ScriptedSound>& scriptedSounds() { return sSounds; }

int scriptedSoundIndex(const HostSoundBuffer* buffer)
{
    // A released buffer gives -1 although its record is still listed in scriptedSounds().
    return sSoundBuffers.has(buffer) ? buffer->record : -1;
}

void scriptedEndSounds()
{
    // Nothing ends by the clock: a sound counts as playing until this call, its release or a
    // reset.
    for (ScriptedSound& sound : sSounds) sound.playing = false;
}

const std::vector<std::string>& scriptedReleaseLog() { return sReleaseLog; }
const std::vector<ScriptedMessageBox>& scriptedMessageBoxes() { return sMessageBoxes; }

// ============================================================================
// System

bool hostStartup()
{
    if (faulty(SCRIPTED_FAIL_STARTUP)) return false;
    return true;
}

void hostShutdown() {}

uint32_t hostClock()
{
    // The caller gets the time before the step. With the clock at 100 and a step of 5, two reads
    // return 100 and 105 and leave it at 110.
    uint32_t now = sClock;
    sClock += sClockStep;  // unsigned: wraps past 0xFFFFFFFF like the real clock
    return now;
}

void hostShowCursor(bool show) { sCursorVisible = show; }

void hostMessageBox(const char* text, const char* caption)
{
    // A std::string must not be built from a null pointer, so null text or caption is recorded as
    // empty.
    sMessageBoxes.push_back(
        ScriptedMessageBox{text != nullptr ? text : "", caption != nullptr ? caption : ""});
}

// ============================================================================
// The window and its messages

bool hostRegisterWindowClass(const char* className, HostWindowProc proc)
{
    if (faulty(SCRIPTED_FAIL_WINDOW_CLASS)) return false;
    if (className == nullptr || proc == nullptr) return false;
    // One class is held at a time: registering a second name replaces the first, and
    // hostCreateWindow then refuses the old name.
    sClassName = className;
    sClassProc = proc;
    sClassRegistered = true;
    return true;
}

bool hostCreateWindow(const char* className, const char* title)
{
    if (faulty(SCRIPTED_FAIL_WINDOW)) return false;
    // Names are compared by content, not by address. The null test has to come before the
    // comparison, which would read through the pointer.
    if (!sClassRegistered || className == nullptr || sClassName != className) return false;
    if (sWindowExists) return false;  // the game has one window
    sWindowExists = true;
    (void)title;  // no title bar to show it in
    sWindowProc = sClassProc;
    return true;
}

bool hostWindowExists() { return sWindowExists; }

void hostDestroyWindow()
{
    if (!sWindowExists || sWindowDestroying) return;
    sWindowDestroying = true;
    // The message goes straight to the procedure and not through the queue, so a quit it posts is
    // already waiting when this function returns. During the call hostWindowExists still says
    // true.
    if (sWindowProc != nullptr) sWindowProc(HostMessage{HOST_MSG_DESTROY, 0});
    sWindowDestroying = false;
    sWindowExists = false;
    sWindowProc = nullptr;
    // Counted once the window is gone. Calls without a window, or nested inside the procedure,
    // return at the top and do not count.
    ++sDestroyCount;
}

bool hostPeekMessage(HostMessage* message)
{
    // On an empty queue the caller's message is left untouched.
    if (message == nullptr || sMessages.empty()) return false;
    *message = sMessages.front();
    sMessages.pop_front();
    return true;
}

void hostDispatchMessage(const HostMessage& message)
{
    // Quit is meant for the loop that reads hostPeekMessage, not for the window procedure.
    if (message.kind == HOST_MSG_QUIT) return;
    if (!sWindowExists || sWindowProc == nullptr) return;
    // The procedure may destroy the window from inside this call, which clears sWindowProc;
    // nothing here reads it afterwards.
    sWindowProc(message);
}

void hostDefaultWindowProc(const HostMessage& message)
{
    // A procedure that hands its close message on to here is called again, with HOST_MSG_DESTROY,
    // before this returns. Other kinds do nothing.
    if (message.kind == HOST_MSG_CLOSE) hostDestroyWindow();
}

// Joins the end of the queue, so messages posted earlier are still read before the quit. The exit
// code travels as the parameter.
void hostPostQuit(int code) { sMessages.push_back(HostMessage{HOST_MSG_QUIT, code}); }

void hostWaitUntil(uint32_t until)
{
    // Both records are updated before the hook runs, so a hook that asks scriptedWaitCount finds
    // this wait included.
    ++sWaitCount;
    sLastWaitUntil = until;
    if (sWaitHook != nullptr) sWaitHook(until, sWaitHookContext);
}

// ============================================================================
// Display

HostDisplay* hostCreateDisplay()
{
    if (faulty(SCRIPTED_FAIL_DISPLAY)) return nullptr;
    return sDisplays.make();
}

bool hostSetExclusiveMode(HostDisplay* display)
{
    return sDisplays.has(display) && !faulty(SCRIPTED_FAIL_EXCLUSIVE);
}

bool hostSetDisplayMode(HostDisplay* display, int width, int height, int bitsPerPixel)
{
    if (!sDisplays.has(display) || faulty(SCRIPTED_FAIL_DISPLAY_MODE)) return false;
    // The mode is judged but not stored, so hostCreateFlipChain does not depend on this call
    // having been made.
    return width == kScreenWidth && height == kScreenHeight && bitsPerPixel == kScreenBits;
}

HostPicture* hostCreateFlipChain(HostDisplay* display)
{
    if (!sDisplays.has(display) || faulty(SCRIPTED_FAIL_FLIP_CHAIN)) return nullptr;
    // Screen buffers are not off-screen pictures: the picture fault spares them.
    HostPicture* primary = hostNewFlipChain(kScreenWidth, kScreenHeight);
    if (primary == nullptr) return nullptr;
    // The front picture counts as shown from the start, while the flip count is still 0.
    sShownPicture = primary;
    return primary;
}

HostPicture* hostGetBackBuffer(HostPicture* flipChain)
{
    if (flipChain == nullptr || faulty(SCRIPTED_FAIL_BACK_BUFFER)) return nullptr;
    return hostTakeBackBuffer(flipChain);
}

bool hostFlip(HostPicture* flipChain)
{
    if (flipChain == nullptr || flipChain->chainPartner == nullptr) return false;
    // The frame drawn behind comes to the front, and the old front is what
    // the game finds behind next time.
    std::swap(flipChain->pixels, flipChain->chainPartner->pixels);
    ++sFlipCount;
    // The swap exchanged the pixels, not the pictures: the shown pointer is still the primary, now
    // holding the new frame.
    sShownPicture = flipChain;
    // Last, so the hook already sees the new frame and count; the first flip after a reset passes
    // 1.
    if (sFlipHook != nullptr) sFlipHook(sFlipCount, sFlipHookContext);
    return true;
}

void hostReleaseDisplay(HostDisplay* display) { releaseLogged(sDisplays, display, "display"); }

// ============================================================================
// Keyboard

HostInput* hostCreateInput()
{
    if (faulty(SCRIPTED_FAIL_INPUT)) return nullptr;
    return sInputs.make();
}

HostKeyboard* hostCreateKeyboard(HostInput* input)
{
    // The input is checked only here. The keyboard does not remember it, so it goes on working if
    // the input is released first.
    if (!sInputs.has(input) || faulty(SCRIPTED_FAIL_KEYBOARD)) return nullptr;
    return sKeyboards.make();
}

bool hostSetKeyboardFormat(HostKeyboard* keyboard)
{
    // Nothing is recorded: acquiring and reading do not check that the format or the cooperation
    // was set.
    return sKeyboards.has(keyboard) && !faulty(SCRIPTED_FAIL_KEYBOARD_FORMAT);
}

bool hostSetKeyboardCooperation(HostKeyboard* keyboard)
{
    return sKeyboards.has(keyboard) && !faulty(SCRIPTED_FAIL_KEYBOARD_COOPERATION);
}

bool hostAcquireKeyboard(HostKeyboard* keyboard)
{
    if (!sKeyboards.has(keyboard) || faulty(SCRIPTED_FAIL_KEYBOARD_ACQUIRE)) return false;
    if (sKeyboardLost && !sKeyboardAcquirable) return false;  // focus is still elsewhere
    keyboard->acquired = true;
    // A successful acquire is what ends the loss; reads then return the scripted keys again.
    sKeyboardLost = false;
    return true;
}

void hostUnacquireKeyboard(HostKeyboard* keyboard)
{
    if (sKeyboards.has(keyboard)) keyboard->acquired = false;
}

HostReadResult hostReadKeyboard(HostKeyboard* keyboard, uint8_t state[256])
{
    if (!sKeyboards.has(keyboard) || state == nullptr) return HOST_READ_FAILED;
    // Checked before the loss, so a keyboard that is not acquired reports HOST_READ_FAILED even
    // while the focus is away.
    if (!keyboard->acquired) return HOST_READ_FAILED;
    if (sKeyboardLost) return HOST_READ_LOST;
    // The caller's table is written only on success; after a failed or lost read it keeps its old
    // contents.
    for (int code = 0; code < 256; ++code) state[code] = sKeys[code] != 0 ? 0x80 : 0;
    ++sKeyboardReads;
    return HOST_READ_OK;
}

void hostReleaseKeyboard(HostKeyboard* keyboard) { releaseLogged(sKeyboards, keyboard, "keyboard"); }
void hostReleaseInput(HostInput* input) { releaseLogged(sInputs, input, "input"); }

// ============================================================================
// Joystick

bool hostReadJoystick(HostJoystick* joystick)
{
    if (joystick == nullptr || !sJoystickPlugged) return false;
    *joystick = sJoystick;
    return true;
}

// ============================================================================
// Music

HostMusicPlayer* hostCreateMusicPlayer()
{
    if (faulty(SCRIPTED_FAIL_MUSIC_PLAYER)) return nullptr;
    return sPlayers.make();
}

HostMusicLoader* hostCreateMusicLoader()
{
    if (faulty(SCRIPTED_FAIL_MUSIC_LOADER)) return nullptr;
    return sLoaders.make();
}

bool hostInitMusicPlayer(HostMusicPlayer* player)
{
    if (!sPlayers.has(player)) return false;
    sMusicLog.push_back("init");
    return true;
}

HostMusic* hostLoadMusic(HostMusicLoader* loader, const char* fileName)
{
    // Made before the checks so that failures can be logged with their name; a null name logs as
    // an empty one.
    std::string name = fileName != nullptr ? fileName : "";
    if (!sLoaders.has(loader) || !hostFileIsMidi(fileName)) {
        sMusicLog.push_back("load-failed " + name);
        return nullptr;
    }
    // The handle does not keep the file name. Only the log tells which tune was loaded, and "play"
    // does not repeat it.
    HostMusic* music = sTunes.make();
    if (music == nullptr) {
        sMusicLog.push_back("load-failed " + name);
        return nullptr;
    }
    sMusicLog.push_back("load " + name);
    return music;
}

void hostSetMusicRepeats(HostMusic* music, int repeats)
{
    if (!sTunes.has(music)) return;
    sMusicLog.push_back("repeats " + std::to_string(repeats));
}

void hostStopMusic(HostMusicPlayer* player)
{
    if (!sPlayers.has(player)) return;
    // Logged even when no tune was started, since no playing state is kept for music.
    sMusicLog.push_back("stop");
}

void hostPlayMusic(HostMusicPlayer* player, HostMusic* music)
{
    if (!sPlayers.has(player) || !sTunes.has(music)) return;
    sMusicLog.push_back("play");
}

void hostReleaseMusic(HostMusic* music) { releaseLogged(sTunes, music, "music"); }
void hostReleaseMusicLoader(HostMusicLoader* loader) { releaseLogged(sLoaders, loader, "music-loader"); }
void hostReleaseMusicPlayer(HostMusicPlayer* player) { releaseLogged(sPlayers, player, "music-player"); }

// ============================================================================
// Sound effects

HostSoundDevice* hostCreateSoundDevice()
{
    if (faulty(SCRIPTED_FAIL_SOUND_DEVICE)) return nullptr;
    HostSoundDevice* device = sSoundDevices.make();
    // Logged only once a handle exists, so a failed creation leaves no line.
    if (device != nullptr) sSoundLog.push_back("device");
    return device;
}

bool hostSetSoundCooperation(HostSoundDevice* device)
{
    if (!sSoundDevices.has(device) || faulty(SCRIPTED_FAIL_SOUND_COOPERATION)) return false;
    sSoundLog.push_back("cooperation");
    return true;
}

HostSoundBuffer* hostCreateSoundBuffer(HostSoundDevice* device, const HostSoundFormat& format,
                                       const uint8_t* samples, uint32_t size)
{
    if (!sSoundDevices.has(device) || !hostSoundFormatValid(format) || samples == nullptr) return nullptr;
    // Samples must come in whole blocks: with a blockAlign of 4, a size of 8 passes and 10 is
    // refused.
    if (size == 0 || size % uint32_t(format.blockAlign) != 0) return nullptr;
    HostSoundBuffer* buffer = sSoundBuffers.make();
    if (buffer == nullptr) return nullptr;
    try {
        // The samples are copied, so the caller may free or reuse its own at once.
        sSounds.push_back(ScriptedSound{format, std::vector<uint8_t>(samples, samples + size),
                                        HOST_PAN_CENTER, false, false});
    } catch (const std::bad_alloc&) {
        // Released without the log: the game was not given this buffer, so the release log must
        // not list it.
        sSoundBuffers.release(buffer);
        return nullptr;
    }
    buffer->device = device;
    // The place of the record just added: the third buffer since the reset gets 2.
    buffer->record = int(sSounds.size()) - 1;
    sSoundLog.push_back("buffer " + std::to_string(buffer->record));
    return buffer;
}

bool hostSoundPlaying(const HostSoundBuffer* buffer)
{
    const ScriptedSound* sound = soundOf(buffer);
    return sound != nullptr && sound->playing;
}

void hostRewindSound(HostSoundBuffer* buffer)
{
    if (soundOf(buffer) == nullptr) return;
    // Only the call is logged; a playing sound stays playing.
    sSoundLog.push_back("rewind " + std::to_string(buffer->record));
}

void hostSetSoundPan(HostSoundBuffer* buffer, int pan)
{
    ScriptedSound* sound = soundOf(buffer);
    if (sound == nullptr) return;
    // The limited value is what gets stored and logged, not the one asked for.
    sound->pan = std::clamp(pan, HOST_PAN_LEFT, HOST_PAN_RIGHT);
    sSoundLog.push_back("pan " + std::to_string(buffer->record) + " " + std::to_string(sound->pan));
}

void hostPlaySoundOnce(HostSoundBuffer* buffer)
{
    ScriptedSound* sound = soundOf(buffer);
    if (sound == nullptr) return;
    // Playing a sound that is already playing just logs another "play"; there is no count of
    // overlapping plays.
    sound->playing = true;
    sSoundLog.push_back("play " + std::to_string(buffer->record));
}

void hostReleaseSoundBuffer(HostSoundBuffer* buffer)
{
    ScriptedSound* sound = soundOf(buffer);
    if (sound == nullptr) return;
    // The record and the log line come first, because releaseLogged deletes the buffer that holds
    // the index.
    sound->playing = false;
    sound->released = true;
    sSoundLog.push_back("release " + std::to_string(buffer->record));
    releaseLogged(sSoundBuffers, buffer, "sound-buffer");
}

void hostReleaseSoundDevice(HostSoundDevice* device)
{
    if (!sSoundDevices.has(device)) return;
    // Its buffers go with it.
    std::vector<HostSoundBuffer*> held;
    // Gathered first, because hostReleaseSoundBuffer erases from this same list and would break a
    // loop running over it.
    for (HostSoundBuffer* buffer : sSoundBuffers.live)
        if (buffer->device == device) held.push_back(buffer);
    for (HostSoundBuffer* buffer : held) hostReleaseSoundBuffer(buffer);
    // The device comes after its buffers in both logs. With buffers 0 and 1 the sound log gets
    // "release 0", "release 1", "release-device".
    sSoundLog.push_back("release-device");
    releaseLogged(sSoundDevices, device, "sound-device");
}
