// The message box: a small window of our own that draws its text with the
// game's text path, since the system's box may lack Japanese glyphs.
#pragma once

#include <SDL.h>

#include "host/host.h"

struct SdlMessageBoxLayout {
    int width, height;  // the window's inside
    HostRect text;      // where the text's line goes
    HostRect button;    // the OK button, border included
    HostRect label;     // the button's "OK"
};

// Places the text and the button; false when the text cannot be drawn.
bool sdlLayOutMessageBox(const char* text, SdlMessageBoxLayout* layout);

// The box's whole inside as a picture: black text on white, a framed OK
// button below it. nullptr when the picture cannot be made.
HostPicture* sdlDrawMessageBox(const char* text, const SdlMessageBoxLayout& layout);

// Whether an event closes the box in window `windowId`: Enter, Space or Esc
// going down (not a key's repeat), a left click let go on the button, the
// window's close or a quit.
bool sdlMessageBoxClosesOn(const SDL_Event& event, Uint32 windowId, const HostRect& button);
