// The keyboard's key codes as the game indexes its 256-byte key state: the
// PC keyboard's scan-code set, so keys go by their position on the keyboard.
#pragma once

enum HostKey : int {
    HOST_KEY_ESCAPE = 0x01,
    HOST_KEY_1 = 0x02, HOST_KEY_2 = 0x03, HOST_KEY_3 = 0x04, HOST_KEY_4 = 0x05, HOST_KEY_5 = 0x06,
    HOST_KEY_6 = 0x07, HOST_KEY_7 = 0x08, HOST_KEY_8 = 0x09, HOST_KEY_9 = 0x0A, HOST_KEY_0 = 0x0B,
    HOST_KEY_MINUS = 0x0C, HOST_KEY_EQUALS = 0x0D, HOST_KEY_BACKSPACE = 0x0E, HOST_KEY_TAB = 0x0F,
    HOST_KEY_Q = 0x10, HOST_KEY_W = 0x11, HOST_KEY_E = 0x12, HOST_KEY_R = 0x13, HOST_KEY_T = 0x14,
    HOST_KEY_Y = 0x15, HOST_KEY_U = 0x16, HOST_KEY_I = 0x17, HOST_KEY_O = 0x18, HOST_KEY_P = 0x19,
    HOST_KEY_LEFTBRACKET = 0x1A, HOST_KEY_RIGHTBRACKET = 0x1B, HOST_KEY_ENTER = 0x1C,
    HOST_KEY_LCTRL = 0x1D,
    HOST_KEY_A = 0x1E, HOST_KEY_S = 0x1F, HOST_KEY_D = 0x20, HOST_KEY_F = 0x21, HOST_KEY_G = 0x22,
    HOST_KEY_H = 0x23, HOST_KEY_J = 0x24, HOST_KEY_K = 0x25, HOST_KEY_L = 0x26,
    HOST_KEY_SEMICOLON = 0x27, HOST_KEY_APOSTROPHE = 0x28, HOST_KEY_GRAVE = 0x29,
    HOST_KEY_LSHIFT = 0x2A, HOST_KEY_BACKSLASH = 0x2B,
    HOST_KEY_Z = 0x2C, HOST_KEY_X = 0x2D, HOST_KEY_C = 0x2E, HOST_KEY_V = 0x2F, HOST_KEY_B = 0x30,
    HOST_KEY_N = 0x31, HOST_KEY_M = 0x32, HOST_KEY_COMMA = 0x33, HOST_KEY_PERIOD = 0x34,
    HOST_KEY_SLASH = 0x35, HOST_KEY_RSHIFT = 0x36, HOST_KEY_KP_MULTIPLY = 0x37,
    HOST_KEY_LALT = 0x38, HOST_KEY_SPACE = 0x39, HOST_KEY_CAPSLOCK = 0x3A,
    HOST_KEY_F1 = 0x3B, HOST_KEY_F2 = 0x3C, HOST_KEY_F3 = 0x3D, HOST_KEY_F4 = 0x3E,
    HOST_KEY_F5 = 0x3F, HOST_KEY_F6 = 0x40, HOST_KEY_F7 = 0x41, HOST_KEY_F8 = 0x42,
    HOST_KEY_F9 = 0x43, HOST_KEY_F10 = 0x44, HOST_KEY_NUMLOCK = 0x45, HOST_KEY_SCROLLLOCK = 0x46,
    HOST_KEY_KP_7 = 0x47, HOST_KEY_KP_8 = 0x48, HOST_KEY_KP_9 = 0x49, HOST_KEY_KP_MINUS = 0x4A,
    HOST_KEY_KP_4 = 0x4B, HOST_KEY_KP_5 = 0x4C, HOST_KEY_KP_6 = 0x4D, HOST_KEY_KP_PLUS = 0x4E,
    HOST_KEY_KP_1 = 0x4F, HOST_KEY_KP_2 = 0x50, HOST_KEY_KP_3 = 0x51, HOST_KEY_KP_0 = 0x52,
    HOST_KEY_KP_PERIOD = 0x53, HOST_KEY_F11 = 0x57, HOST_KEY_F12 = 0x58,
    HOST_KEY_KP_ENTER = 0x9C, HOST_KEY_RCTRL = 0x9D, HOST_KEY_KP_DIVIDE = 0xB5,
    HOST_KEY_RALT = 0xB8, HOST_KEY_HOME = 0xC7, HOST_KEY_UP = 0xC8, HOST_KEY_PAGEUP = 0xC9,
    HOST_KEY_LEFT = 0xCB, HOST_KEY_RIGHT = 0xCD, HOST_KEY_END = 0xCF, HOST_KEY_DOWN = 0xD0,
    HOST_KEY_PAGEDOWN = 0xD1, HOST_KEY_INSERT = 0xD2, HOST_KEY_DELETE = 0xD3,
};

// The code of a key by its name as the input scripts write it ("Esc",
// "Enter", "Up", "A", "1", "F1", "RShift", "Numpad0", ...; case ignored),
// or -1 for an unknown name.
int hostKeyCodeFromName(const char* name);
// The script name of a key code, or nullptr for a code without a name.
const char* hostKeyName(int code);
