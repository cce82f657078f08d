// Recognising a MIDI file that a synthesiser can play, for both music
// implementations.
#pragma once

#include <cstddef>
#include <cstdint>

// True when the bytes are a whole Standard MIDI File: an "MThd" header of at
// least 6 bytes with format 0-2 and at least one track, every chunk up to the
// last track inside the bytes, and each of the header's tracks an "MTrk"
// chunk whose events (delta times, running status, meta and sysex lengths)
// stay inside it and end with the end-of-track event.
bool hostMidiIsPlayable(const uint8_t* bytes, size_t size);

// The same check for a file; false when the file cannot be read.
bool hostFileIsMidi(const char* fileName);
