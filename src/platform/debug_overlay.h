// A diagnostic overlay: the fight's working values as labelled text lines
// on the back buffer, one of three pages at a time. Nothing in the running
// game calls it and no key selects a page.
#pragma once

constexpr int DEBUG_LINE_HEIGHT = 20;  // from one line of a page to the next

extern int gDebugX, gDebugY;  // where a page's first line stands; nothing moves it
extern int cpuX_Df[2];        // shown on page 2; nothing writes them

// Page 1 the player, 2 the CPU, 3 the spacing and the ground; any other
// number draws nothing.
void drawDebugOverlay(int page);
void drawDebugPage1(int x, int y);
void drawDebugPage2(int x, int y);
void drawDebugPage3(int x, int y);

// One line: `value` formatted by `format` into gLineBuffer and drawn at
// (x, y) in black on white. A line longer than the buffer is cut to it.
void drawDebugLine(int x, int y, const char* format, int value);
