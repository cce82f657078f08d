// Key names as the input scripts write them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/keys.h"

namespace {

// Pairs a script name with its key code. The tests use it both for the full list below, whose
// names have the exact spelling hostKeyName must return, and for looser spellings that are only
// looked up.
struct NamedKey {
    const char* name;
    int code;
};

// Every key of keys.h with the name a script uses for it.
const NamedKey kNamedKeys[] = {
    {"Esc", HOST_KEY_ESCAPE}, {"1", HOST_KEY_1}, {"2", HOST_KEY_2}, {"3", HOST_KEY_3},
    {"4", HOST_KEY_4}, {"5", HOST_KEY_5}, {"6", HOST_KEY_6}, {"7", HOST_KEY_7},
    {"8", HOST_KEY_8}, {"9", HOST_KEY_9}, {"0", HOST_KEY_0}, {"Minus", HOST_KEY_MINUS},
    {"Equals", HOST_KEY_EQUALS}, {"Backspace", HOST_KEY_BACKSPACE}, {"Tab", HOST_KEY_TAB},
    {"Q", HOST_KEY_Q}, {"W", HOST_KEY_W}, {"E", HOST_KEY_E}, {"R", HOST_KEY_R},
    {"T", HOST_KEY_T}, {"Y", HOST_KEY_Y}, {"U", HOST_KEY_U}, {"I", HOST_KEY_I},
    {"O", HOST_KEY_O}, {"P", HOST_KEY_P}, {"LeftBracket", HOST_KEY_LEFTBRACKET},
    {"RightBracket", HOST_KEY_RIGHTBRACKET}, {"Enter", HOST_KEY_ENTER}, {"LCtrl", HOST_KEY_LCTRL},
    {"A", HOST_KEY_A}, {"S", HOST_KEY_S}, {"D", HOST_KEY_D}, {"F", HOST_KEY_F},
    {"G", HOST_KEY_G}, {"H", HOST_KEY_H}, {"J", HOST_KEY_J}, {"K", HOST_KEY_K},
    {"L", HOST_KEY_L}, {"Semicolon", HOST_KEY_SEMICOLON}, {"Apostrophe", HOST_KEY_APOSTROPHE},
    {"Grave", HOST_KEY_GRAVE}, {"LShift", HOST_KEY_LSHIFT}, {"Backslash", HOST_KEY_BACKSLASH},
    {"Z", HOST_KEY_Z}, {"X", HOST_KEY_X}, {"C", HOST_KEY_C}, {"V", HOST_KEY_V},
    {"B", HOST_KEY_B}, {"N", HOST_KEY_N}, {"M", HOST_KEY_M}, {"Comma", HOST_KEY_COMMA},
    {"Period", HOST_KEY_PERIOD}, {"Slash", HOST_KEY_SLASH}, {"RShift", HOST_KEY_RSHIFT},
    {"NumpadMultiply", HOST_KEY_KP_MULTIPLY}, {"LAlt", HOST_KEY_LALT}, {"Space", HOST_KEY_SPACE},
    {"CapsLock", HOST_KEY_CAPSLOCK}, {"F1", HOST_KEY_F1}, {"F2", HOST_KEY_F2},
    {"F3", HOST_KEY_F3}, {"F4", HOST_KEY_F4}, {"F5", HOST_KEY_F5}, {"F6", HOST_KEY_F6},
    {"F7", HOST_KEY_F7}, {"F8", HOST_KEY_F8}, {"F9", HOST_KEY_F9}, {"F10", HOST_KEY_F10},
    {"NumLock", HOST_KEY_NUMLOCK}, {"ScrollLock", HOST_KEY_SCROLLLOCK},
    {"Numpad7", HOST_KEY_KP_7}, {"Numpad8", HOST_KEY_KP_8}, {"Numpad9", HOST_KEY_KP_9},
    {"NumpadMinus", HOST_KEY_KP_MINUS}, {"Numpad4", HOST_KEY_KP_4}, {"Numpad5", HOST_KEY_KP_5},
    {"Numpad6", HOST_KEY_KP_6}, {"NumpadPlus", HOST_KEY_KP_PLUS}, {"Numpad1", HOST_KEY_KP_1},
    {"Numpad2", HOST_KEY_KP_2}, {"Numpad3", HOST_KEY_KP_3}, {"Numpad0", HOST_KEY_KP_0},
    {"NumpadPeriod", HOST_KEY_KP_PERIOD}, {"F11", HOST_KEY_F11}, {"F12", HOST_KEY_F12},
    {"NumpadEnter", HOST_KEY_KP_ENTER}, {"RCtrl", HOST_KEY_RCTRL},
    {"NumpadDivide", HOST_KEY_KP_DIVIDE}, {"RAlt", HOST_KEY_RALT}, {"Home", HOST_KEY_HOME},
    {"Up", HOST_KEY_UP}, {"PageUp", HOST_KEY_PAGEUP}, {"Left", HOST_KEY_LEFT},
    {"Right", HOST_KEY_RIGHT}, {"End", HOST_KEY_END}, {"Down", HOST_KEY_DOWN},
    {"PageDown", HOST_KEY_PAGEDOWN}, {"Insert", HOST_KEY_INSERT}, {"Delete", HOST_KEY_DELETE},
};

TEST(HostKeys, EveryKeyHasItsScriptName)
{
    // Checks both directions for each pair. Lookup alone would accept any letter case, so the
    // string comparison is what fixes the spelling.
    for (const NamedKey& key : kNamedKeys) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(hostKeyCodeFromName(key.name), key.code);
        // Stops the whole test at the first key without a name, so the keys after it stay
        // unchecked until that one is mended.
        ASSERT_NE(hostKeyName(key.code), nullptr);
        EXPECT_STREQ(hostKeyName(key.code), key.name);
    }
}

TEST(HostKeys, EveryNamedCodeRoundTripsAndNamesAreUnique)
{
    // Over all 256 codes, not only the listed ones: a stray extra name must
    // still lead back to its own code.
    std::set<std::string> seen;
    int named = 0;
    // Goes through the codes rather than the list, which finds names that the list does not
    // mention.
    for (int code = 0; code < 256; ++code) {
        const char* name = hostKeyName(code);
        // A code without a name is allowed here; the count at the end catches one that should have
        // had a name.
        if (name == nullptr) continue;
        SCOPED_TRACE(name);
        ++named;
        EXPECT_EQ(hostKeyCodeFromName(name), code);
        std::string lower;
        // Folds only A to Z, by hand, so the result does not depend on the locale. Digits pass
        // through unchanged.
        for (const char* c = name; *c != '\0'; ++c)
            lower += (char)((*c >= 'A' && *c <= 'Z') ? *c - 'A' + 'a' : *c);
        // Lookup ignores case, so names such as "Up" and "UP" on two codes would leave one of them
        // unreachable. insert() reports false when the lowered name was already in the set.
        EXPECT_TRUE(seen.insert(lower).second) << "two codes share a name when case is ignored";
    }
    // Ties the key table to the list in this file: a key that gains a name must be added to
    // kNamedKeys too, or the counts differ.
    EXPECT_EQ(named, (int)(sizeof kNamedKeys / sizeof kNamedKeys[0]));
}

TEST(HostKeys, LookupIgnoresCase)
{
    // Covers all lower, all upper and mixed case, names with digits, and single letters from both
    // ends of the alphabet, where a wrong range check would show.
    const NamedKey spellings[] = {
        {"esc", HOST_KEY_ESCAPE},      {"ESC", HOST_KEY_ESCAPE},    {"eNtEr", HOST_KEY_ENTER},
        {"rshift", HOST_KEY_RSHIFT},   {"RSHIFT", HOST_KEY_RSHIFT}, {"numpad0", HOST_KEY_KP_0},
        {"f12", HOST_KEY_F12},         {"a", HOST_KEY_A},           {"z", HOST_KEY_Z},
        {"pageup", HOST_KEY_PAGEUP},   {"UP", HOST_KEY_UP},         {"space", HOST_KEY_SPACE},
    };
    for (const NamedKey& key : spellings) {
        SCOPED_TRACE(key.name);
        EXPECT_EQ(hostKeyCodeFromName(key.name), key.code);
    }
}

TEST(HostKeys, UnknownNamesGiveMinusOne)
{
    // Kept apart from the loop because SCOPED_TRACE is given each name there, and null is not a
    // string to print.
    EXPECT_EQ(hostKeyCodeFromName(nullptr), -1);
    // Near misses: a known name with extra characters, one cut short, and numbers just outside a
    // range. Spaces and line ends are not trimmed, so a script reader must strip them before the
    // lookup. The escaped bytes are above 0x7F and are negative where char is signed.
    for (const char* name : {"", " ", "F13", "F0", "Numpad10", "Esc ", " Esc", "Escape1", "AA",
                             "LShiftX", "Numpad", "\xE3\x81\x82", "Enter\n"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(hostKeyCodeFromName(name), -1);
    }
}

TEST(HostKeys, CodesWithoutANameGiveNull)
{
    // -1, 256 and 0x7FFFFFFF lie outside the 256 codes, so a lookup that uses the code as an index
    // has to check both ends first. The others are within range but have no name.
    for (int code : {-1, 0, 0x54, 0x59, 0x9B, 0xFF, 256, 0x7FFFFFFF}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(hostKeyName(code), nullptr);
    }
}

}  // namespace
