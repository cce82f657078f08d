// The host services: everything the game needs from the machine it runs on.
//
// The game calls only what is declared here. Two implementations stand behind
// it: src/host/sdl (a real window, keyboard, joystick and music through SDL2)
// and src/host/scripted (a clock, input and a window that tests and tools
// drive). Pictures, copies and text are shared by both (picture.cpp,
// bitmap.cpp, text.cpp). No SDL type appears in this header.
#pragma once

#include <cstdint>
#include <string>

// ---------------------------------------------------------------------------
// Pictures: 16-bit RGB565, pitch in bytes, zero-filled when created.

struct HostPicture;

struct HostRect {
    int left, top, right, bottom;  // right and bottom exclusive
};

struct HostPixelFormat {
    int bitsPerPixel;  // always 16
    uint32_t redMask, greenMask, blueMask;
};

struct HostLock {
    uint8_t* pixels;  // first byte of row 0
    int pitch;        // bytes from one row to the next
    int width, height;
    HostPixelFormat format;
};

enum HostLockResult {
    HOST_LOCK_OK = 0,
    HOST_LOCK_BUSY,  // the picture could not be locked this time
    HOST_LOCK_LOST,  // the picture's memory was lost; restore it and try again
};

// An off-screen picture of the given size, or nullptr when the size is not
// positive or too large.
HostPicture* hostCreatePicture(int width, int height);
// Releases a picture; nullptr is ignored. Releasing one buffer of a flip
// chain detaches it from the other, which then no longer flips: release
// both, the back buffer first.
void hostReleasePicture(HostPicture* picture);
int hostPictureWidth(const HostPicture* picture);
int hostPictureHeight(const HostPicture* picture);
void hostGetPixelFormat(const HostPicture* picture, HostPixelFormat* format);

// A 24-bit colour in the picture format: truncation, r>>3, g>>2, b>>3.
uint16_t hostPackRgb(int red, int green, int blue);

// The source colour key used by keyed copies from this picture.
void hostSetColorKey(HostPicture* picture, uint16_t key);
bool hostHasColorKey(const HostPicture* picture);
uint16_t hostColorKey(const HostPicture* picture);

// Direct pixel access. A lock that is not OK leaves *lock untouched.
HostLockResult hostLockPicture(HostPicture* picture, HostLock* lock);
void hostUnlockPicture(HostPicture* picture);
// Brings back a lost picture; its contents are kept.
bool hostRestorePicture(HostPicture* picture);
// Test hook: the next `count` locks of the picture fail, as lost pictures
// when `lost` is set (the picture stays lost until restored), else as busy.
void hostFailNextLocks(HostPicture* picture, int count, bool lost);

// Reads one pixel; outside the picture gives 0. For tests and tools.
uint16_t hostGetPixel(const HostPicture* picture, int x, int y);
void hostSetPixel(HostPicture* picture, int x, int y, uint16_t value);

// ---------------------------------------------------------------------------
// Copies. A copy whose rectangles are empty, inverted or not wholly inside
// their pictures draws nothing and returns false; copies never clip.

enum HostCopyFlags : unsigned {
    HOST_COPY_KEYED = 1u,   // skip source pixels equal to the source's key
    HOST_COPY_MIRROR = 2u,  // left-right mirrored
};

// Copies src's rectangle to (x, y) of dst at the same size.
bool hostCopyAt(HostPicture* dst, int x, int y, const HostPicture* src, const HostRect& srcRect,
                unsigned flags);
// Copies src's rectangle into dst's rectangle; nearest-neighbour stretch when
// the sizes differ: destination offset k of n takes source offset k*m/n.
bool hostCopy(HostPicture* dst, const HostRect& dstRect, const HostPicture* src,
              const HostRect& srcRect, unsigned flags);

// ---------------------------------------------------------------------------
// Bitmap files.

// Loads a BMP file (1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed or
// bit fields) into a new picture of its size; nullptr for anything else.
HostPicture* hostLoadBitmap(const char* fileName);
// Writes a picture as a 24-bit BMP file.
bool hostSaveBitmap(const HostPicture* picture, const char* fileName);

// ---------------------------------------------------------------------------
// Text: Shift-JIS bytes (decoded as CP932), drawn in a 16-pixel Japanese
// font without antialiasing. Bytes that do not decode draw nothing.

struct HostTextStyle {
    uint32_t color;       // 0xRRGGBB
    bool opaque;          // fill the text's cell with the background first
    uint32_t background;  // 0xRRGGBB
};

// Draws exactly `length` bytes of `text` with the text's top-left at (x, y);
// the text is clipped to the picture. Returns false when nothing could be
// drawn (no font, or nothing decoded).
bool hostDrawText(HostPicture* picture, int x, int y, const char* text, int length,
                  const HostTextStyle& style);
// The size hostDrawText gives the same bytes: the sum of the advances and
// the font's line height. False when nothing could be drawn.
bool hostMeasureText(const char* text, int length, int* width, int* height);
// The whole NUL-terminated text in UTF-8, for window titles and standard
// error; a character that does not decode becomes U+FFFD.
std::string hostTextToUtf8(const char* text);

// ---------------------------------------------------------------------------
// System: start-up and shut-down of the host, clock, cursor, message box.

bool hostStartup();   // false when the host cannot run at all
void hostShutdown();  // after hostStartup; may be called more than once
uint32_t hostClock();  // milliseconds; wraps after 2^32
void hostShowCursor(bool show);
// A message box with one OK button; text and caption are Shift-JIS.
void hostMessageBox(const char* text, const char* caption);

// ---------------------------------------------------------------------------
// The window and its messages.

enum HostMessageKind {
    HOST_MSG_NONE = 0,
    HOST_MSG_QUIT,     // posted by hostPostQuit; `param` holds its code
    HOST_MSG_CLOSE,    // the player asked to close the window
    HOST_MSG_DESTROY,  // the window is being destroyed (sent, not posted)
    HOST_MSG_OTHER,    // anything the game leaves to the default handling
};

struct HostMessage {
    HostMessageKind kind;
    int param;
};

using HostWindowProc = void (*)(const HostMessage& message);

bool hostRegisterWindowClass(const char* className, HostWindowProc proc);
// A full-screen window of the registered class; title is Shift-JIS.
bool hostCreateWindow(const char* className, const char* title);
bool hostWindowExists();
// Sends HOST_MSG_DESTROY to the window procedure and destroys the window;
// does nothing when there is no window.
void hostDestroyWindow();
// Removes the next waiting message; false when none is waiting.
bool hostPeekMessage(HostMessage* message);
// Hands a removed message to the window procedure (a quit goes nowhere).
void hostDispatchMessage(const HostMessage& message);
// What the window does with a message its procedure leaves alone: a close
// destroys the window.
void hostDefaultWindowProc(const HostMessage& message);
void hostPostQuit(int code);
// Sleeps until a message is waiting or hostClock() reads `until` or later,
// whichever comes first; returns at once when either already holds. The
// message stays for the next hostPeekMessage.
void hostWaitUntil(uint32_t until);

// ---------------------------------------------------------------------------
// Display: the 640x480 16-bit screen as a flip chain of two pictures.

struct HostDisplay;

HostDisplay* hostCreateDisplay();
bool hostSetExclusiveMode(HostDisplay* display);
bool hostSetDisplayMode(HostDisplay* display, int width, int height, int bitsPerPixel);
// The visible picture with one back buffer behind it.
HostPicture* hostCreateFlipChain(HostDisplay* display);
HostPicture* hostGetBackBuffer(HostPicture* flipChain);
// Shows the back buffer and swaps the two: afterwards the back buffer holds
// the frame that was shown before. Nothing is cleared.
bool hostFlip(HostPicture* flipChain);
void hostReleaseDisplay(HostDisplay* display);

// ---------------------------------------------------------------------------
// Keyboard: a 256-byte state by the game's key codes (bit 7 set = down).

struct HostInput;
struct HostKeyboard;

enum HostReadResult {
    HOST_READ_OK = 0,
    HOST_READ_LOST,    // the keyboard was lost (focus); acquire it again
    HOST_READ_FAILED,  // any other failure
};

HostInput* hostCreateInput();
HostKeyboard* hostCreateKeyboard(HostInput* input);
bool hostSetKeyboardFormat(HostKeyboard* keyboard);
bool hostSetKeyboardCooperation(HostKeyboard* keyboard);
bool hostAcquireKeyboard(HostKeyboard* keyboard);
void hostUnacquireKeyboard(HostKeyboard* keyboard);
// Fills all 256 bytes on success; leaves `state` untouched otherwise.
HostReadResult hostReadKeyboard(HostKeyboard* keyboard, uint8_t state[256]);
void hostReleaseKeyboard(HostKeyboard* keyboard);
void hostReleaseInput(HostInput* input);

// ---------------------------------------------------------------------------
// Joystick 1: axes on 0..65535 (32767 at rest), bit k of the button word is
// button k+1. A failed read leaves the record untouched.

struct HostJoystick {
    uint32_t x, y;
    uint32_t buttons;
};

bool hostReadJoystick(HostJoystick* joystick);

// ---------------------------------------------------------------------------
// Music: one MIDI tune. Without an audio device the game plays silent.

struct HostMusicPlayer;
struct HostMusicLoader;
struct HostMusic;

HostMusicPlayer* hostCreateMusicPlayer();
HostMusicLoader* hostCreateMusicLoader();
bool hostInitMusicPlayer(HostMusicPlayer* player);
// nullptr when the file is missing or not a MIDI file.
HostMusic* hostLoadMusic(HostMusicLoader* loader, const char* fileName);
// After the first play, the tune plays `repeats` more times.
void hostSetMusicRepeats(HostMusic* music, int repeats);
void hostStopMusic(HostMusicPlayer* player);
void hostPlayMusic(HostMusicPlayer* player, HostMusic* music);
void hostReleaseMusic(HostMusic* music);
void hostReleaseMusicLoader(HostMusicLoader* loader);
void hostReleaseMusicPlayer(HostMusicPlayer* player);

// ---------------------------------------------------------------------------
// Sound effects: static buffers of PCM samples, each played once at a time,
// panned left to right. Without an audio device every call still works,
// silently.

struct HostSoundDevice;
struct HostSoundBuffer;

// Mono or stereo PCM: 8-bit unsigned or 16-bit signed little-endian samples.
struct HostSoundFormat {
    int channels;          // 1 or 2
    int samplesPerSecond;  // HOST_SOUND_MIN_RATE to HOST_SOUND_MAX_RATE
    int bitsPerSample;     // 8 or 16
    int blockAlign;        // bytes per sample frame: channels * bits / 8
    int bytesPerSecond;    // samplesPerSecond * blockAlign
};

constexpr int HOST_SOUND_MIN_RATE = 1000;
constexpr int HOST_SOUND_MAX_RATE = 192000;
// Hundredths of a decibel taken off the other side: full left, centre, full right.
constexpr int HOST_PAN_LEFT = -10000;
constexpr int HOST_PAN_CENTER = 0;
constexpr int HOST_PAN_RIGHT = 10000;

// True for a format the buffers take, with its fields agreeing.
bool hostSoundFormatValid(const HostSoundFormat& format);

HostSoundDevice* hostCreateSoundDevice();
bool hostSetSoundCooperation(HostSoundDevice* device);
// A buffer holding `size` bytes of samples in the format; nullptr for a
// format that is not valid or a size that is not a positive whole number of
// sample frames.
HostSoundBuffer* hostCreateSoundBuffer(HostSoundDevice* device, const HostSoundFormat& format,
                                       const uint8_t* samples, uint32_t size);
// True from a play until the last sample has sounded.
bool hostSoundPlaying(const HostSoundBuffer* buffer);
// Back to the first sample: a playing buffer starts again from it.
void hostRewindSound(HostSoundBuffer* buffer);
// Clamped to HOST_PAN_LEFT..HOST_PAN_RIGHT; heard at once.
void hostSetSoundPan(HostSoundBuffer* buffer, int pan);
// Plays the buffer once, without looping; a playing buffer just goes on.
void hostPlaySoundOnce(HostSoundBuffer* buffer);
// Releases a buffer; nullptr is ignored.
void hostReleaseSoundBuffer(HostSoundBuffer* buffer);
// Releases the device and every buffer of it still held; nullptr is ignored.
void hostReleaseSoundDevice(HostSoundDevice* device);
