// The words of every text file the game reads, one row per file; texts.cpp
// lays them out in the rows the game draws and encodes them to Shift-JIS.
#pragma once

struct TextRow {
    const char* file;  // the bare name the game opens
    const char* text;  // UTF-8, full-width only; "\n" starts a new row, the rest wraps
};

extern const TextRow gTextRows[];
extern const int gTextRowCount;
