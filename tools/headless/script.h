// The runner's input script: one line per frame or frame range and what is
// held in it. Lines stay ranges, so a script costs memory by its length, not
// by the highest frame it names.
#pragma once

#include <string>
#include <vector>

#include "host/host.h"

constexpr long SCRIPT_LAST_FRAME = 10000000;  // the highest frame a line may name

struct ScriptLine {
    long first, last;       // frames, both included
    std::vector<int> keys;  // key codes held in every frame of the range
    bool joystick;          // the line names the joystick
    HostJoystick joy;
};

struct InputScript {
    std::vector<ScriptLine> lines;  // in the order of the file
};

// What the script holds in one frame.
struct FrameInput {
    std::vector<int> keys;
    bool joystick = false;  // unplugged unless a line names it
    HostJoystick joy{32767, 32767, 0};
};

// Parses a whole script text into `script` (lines are added). False at the
// first bad line, with "LINE: what is wrong" in `error`.
bool parseScript(const std::string& text, InputScript* script, std::string* error);

// A number as the script writes it (decimal, 0x hex or 0 octal), nothing after.
bool parseScriptNumber(const std::string& text, long* value);

// The keys of every line that names the frame, in file order, and the
// joystick of the last such line that names one.
void scriptInputAt(const InputScript& script, long frame, FrameInput* input);
