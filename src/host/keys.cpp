// Key names as the input scripts write them, one name per key code.
#include "host/keys.h"

#include <cstddef>

namespace {

// Translates between key codes and their script names in both directions, using one constant table
// of code and name pairs. Both lookups walk the table from the top and stop at the first match, so
// a new key needs only a new entry with a code and a name not used before. Names are matched
// without regard to ASCII case, but are given back in the table's own spelling. Nothing here
// changes at run time.
struct KeyName {
    int code;
    // Points to a string literal, so the pointer hostKeyName returns stays valid for the whole run
    // and must not be freed.
    const char* name;
};

// In key-code order; each code has exactly one name, so names round-trip.
const KeyName kKeyNames[] = {
    {HOST_KEY_ESCAPE, "Esc"},
    {HOST_KEY_1, "1"},
    {HOST_KEY_2, "2"},
    {HOST_KEY_3, "3"},
    {HOST_KEY_4, "4"},
    {HOST_KEY_5, "5"},
    {HOST_KEY_6, "6"},
    {HOST_KEY_7, "7"},
    {HOST_KEY_8, "8"},
    {HOST_KEY_9, "9"},
    {HOST_KEY_0, "0"},
    {HOST_KEY_MINUS, "Minus"},
    {HOST_KEY_EQUALS, "Equals"},
    {HOST_KEY_BACKSPACE, "Backspace"},
    {HOST_KEY_TAB, "Tab"},
    {HOST_KEY_Q, "Q"},
    {HOST_KEY_W, "W"},
    {HOST_KEY_E, "E"},
    {HOST_KEY_R, "R"},
    {HOST_KEY_T, "T"},
    {HOST_KEY_Y, "Y"},
    {HOST_KEY_U, "U"},
    {HOST_KEY_I, "I"},
    {HOST_KEY_O, "O"},
    {HOST_KEY_P, "P"},
    {HOST_KEY_LEFTBRACKET, "LeftBracket"},
    {HOST_KEY_RIGHTBRACKET, "RightBracket"},
    {HOST_KEY_ENTER, "Enter"},
    {HOST_KEY_LCTRL, "LCtrl"},
    {HOST_KEY_A, "A"},
    {HOST_KEY_S, "S"},
    {HOST_KEY_D, "D"},
    {HOST_KEY_F, "F"},
    {HOST_KEY_G, "G"},
    {HOST_KEY_H, "H"},
    {HOST_KEY_J, "J"},
    {HOST_KEY_K, "K"},
    {HOST_KEY_L, "L"},
    {HOST_KEY_SEMICOLON, "Semicolon"},
    {HOST_KEY_APOSTROPHE, "Apostrophe"},
    {HOST_KEY_GRAVE, "Grave"},
    {HOST_KEY_LSHIFT, "LShift"},
    {HOST_KEY_BACKSLASH, "Backslash"},
    {HOST_KEY_Z, "Z"},
    {HOST_KEY_X, "X"},
    {HOST_KEY_C, "C"},
    {HOST_KEY_V, "V"},
    {HOST_KEY_B, "B"},
    {HOST_KEY_N, "N"},
    {HOST_KEY_M, "M"},
    {HOST_KEY_COMMA, "Comma"},
    {HOST_KEY_PERIOD, "Period"},
    {HOST_KEY_SLASH, "Slash"},
    {HOST_KEY_RSHIFT, "RShift"},
    {HOST_KEY_KP_MULTIPLY, "NumpadMultiply"},
    {HOST_KEY_LALT, "LAlt"},
    {HOST_KEY_SPACE, "Space"},
    {HOST_KEY_CAPSLOCK, "CapsLock"},
    {HOST_KEY_F1, "F1"},
    {HOST_KEY_F2, "F2"},
    {HOST_KEY_F3, "F3"},
    {HOST_KEY_F4, "F4"},
    {HOST_KEY_F5, "F5"},
    {HOST_KEY_F6, "F6"},
    {HOST_KEY_F7, "F7"},
    {HOST_KEY_F8, "F8"},
    {HOST_KEY_F9, "F9"},
    {HOST_KEY_F10, "F10"},
    {HOST_KEY_NUMLOCK, "NumLock"},
    {HOST_KEY_SCROLLLOCK, "ScrollLock"},
    {HOST_KEY_KP_7, "Numpad7"},
    {HOST_KEY_KP_8, "Numpad8"},
    {HOST_KEY_KP_9, "Numpad9"},
    {HOST_KEY_KP_MINUS, "NumpadMinus"},
    {HOST_KEY_KP_4, "Numpad4"},
    {HOST_KEY_KP_5, "Numpad5"},
    {HOST_KEY_KP_6, "Numpad6"},
    {HOST_KEY_KP_PLUS, "NumpadPlus"},
    {HOST_KEY_KP_1, "Numpad1"},
    {HOST_KEY_KP_2, "Numpad2"},
    {HOST_KEY_KP_3, "Numpad3"},
    {HOST_KEY_KP_0, "Numpad0"},
    {HOST_KEY_KP_PERIOD, "NumpadPeriod"},
    {HOST_KEY_F11, "F11"},
    {HOST_KEY_F12, "F12"},
    {HOST_KEY_KP_ENTER, "NumpadEnter"},
    {HOST_KEY_RCTRL, "RCtrl"},
    {HOST_KEY_KP_DIVIDE, "NumpadDivide"},
    {HOST_KEY_RALT, "RAlt"},
    {HOST_KEY_HOME, "Home"},
    {HOST_KEY_UP, "Up"},
    {HOST_KEY_PAGEUP, "PageUp"},
    {HOST_KEY_LEFT, "Left"},
    {HOST_KEY_RIGHT, "Right"},
    {HOST_KEY_END, "End"},
    {HOST_KEY_DOWN, "Down"},
    {HOST_KEY_PAGEDOWN, "PageDown"},
    {HOST_KEY_INSERT, "Insert"},
    {HOST_KEY_DELETE, "Delete"},
};

// ASCII only: script names are ASCII, and the locale must not change them.
char lowerAscii(char c)
{
    // Digits, the terminator and bytes above 127 pass through unchanged; 'K' is 10 past 'A' and
    // becomes 'k'.
    return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
}

// Compares whole names, not prefixes: "F1" against "F10" fails where the terminator meets '0'.
bool sameNameIgnoringCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        if (lowerAscii(*a) != lowerAscii(*b)) return false;
        // The characters are known to be equal here, so one terminator stands for both, and
        // neither string is read past its end.
        if (*a == '\0') return true;
    }
}

}  // namespace

// Returns -1 for nullptr and for a name not in the table, so callers must test for it before using
// the result as a key code.
int hostKeyCodeFromName(const char* name)
{
    if (name == nullptr) return -1;
    for (const KeyName& key : kKeyNames)
        if (sameNameIgnoringCase(name, key.name)) return key.code;
    return -1;
}

// Gives nullptr for a code without an entry, -1 from a failed name lookup included, so check the
// result before printing it.
const char* hostKeyName(int code)
{
    for (const KeyName& key : kKeyNames)
        if (key.code == code) return key.name;
    return nullptr;
}
