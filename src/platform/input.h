// The pad (joystick 1, or the keyboard once chosen), the menu keys, and the
// keyboard read once per frame after the flip with the global hot keys.
#pragma once

#include <cstdint>

#include "host/host.h"

struct Fighter;

constexpr int BUTTON_COUNT = 10;
constexpr int KEY_STATE_SIZE = 256;
constexpr uint8_t KEY_DOWN = 0x80;

constexpr int JOY_AXIS_LOW = 1000;    // below: pushed toward -1
constexpr int JOY_AXIS_HIGH = 60000;  // above: pushed toward +1

extern int ipNum;                        // direction, numeric-keypad notation, 5 neutral
extern uint8_t gButton[BUTTON_COUNT];     // 1 while button k is held
extern uint8_t gKeyState[KEY_STATE_SIZE];  // bit 7: the key is down
extern uint8_t gUseKeyboard;             // 1: the keyboard is the pad
extern int gJoyX, gJoyY;                 // axes reduced to -1, 0, +1
extern uint32_t gJoyButtons;             // bit k: button k+1
extern HostJoystick gJoystick;           // the last joystick read
extern HostInput* gDirectInput;
extern HostKeyboard* gKeyboard;

bool initInput();
void releaseInput();
void pollJoystick();
void readKeyboardPad(const Fighter& fighter);
void applyMenuKeys();
void pollKeyboardAndHotKeys(int gameMode);

inline bool keyDown(int code)
{
    return (gKeyState[code & 0xFF] & KEY_DOWN) != 0;
}
