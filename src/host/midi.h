// Recognising a MIDI file, for both music implementations.
#pragma once

// True when the file exists and begins with a Standard MIDI File header
// ("MThd", a header length of at least 6 and at least one track).
bool hostFileIsMidi(const char* fileName);
