// The SDL keyboard table: every key the game reads comes from the SDL
// scancode of the same position, whatever the keyboard layout.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <set>
#include <string>

#include "host/keys.h"
#include "host/sdl/sdl_keys.h"

namespace {

struct KeyCase {
    const char* name;
    SDL_Scancode scancode;
    int code;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyByPosition : public testing::TestWithParam<KeyCase> {};

// Only the one key is down, so only its byte reads 0x80.
TEST_P(KeyByPosition, ReadsAtItsGameCode)
{
    const KeyCase& c = GetParam();
    uint8_t sdlState[SDL_NUM_SCANCODES] = {};
    sdlState[c.scancode] = 1;
    uint8_t state[256];
    std::memset(state, 0x55, sizeof state);
    sdlFillKeyState(sdlState, SDL_NUM_SCANCODES, state);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(state[code], code == c.code ? 0x80 : 0) << "code " << code;
}

// The keys the game reads: its pads, hot keys and menu keys.
INSTANTIATE_TEST_SUITE_P(
    GameKeys, KeyByPosition,
    testing::Values(
        KeyCase{"Esc", SDL_SCANCODE_ESCAPE, 0x01}, KeyCase{"1", SDL_SCANCODE_1, 0x02},
        KeyCase{"2", SDL_SCANCODE_2, 0x03}, KeyCase{"3", SDL_SCANCODE_3, 0x04},
        KeyCase{"4", SDL_SCANCODE_4, 0x05}, KeyCase{"5", SDL_SCANCODE_5, 0x06},
        KeyCase{"6", SDL_SCANCODE_6, 0x07}, KeyCase{"7", SDL_SCANCODE_7, 0x08},
        KeyCase{"8", SDL_SCANCODE_8, 0x09}, KeyCase{"9", SDL_SCANCODE_9, 0x0A},
        KeyCase{"Q", SDL_SCANCODE_Q, 0x10}, KeyCase{"W", SDL_SCANCODE_W, 0x11},
        KeyCase{"E", SDL_SCANCODE_E, 0x12}, KeyCase{"R", SDL_SCANCODE_R, 0x13},
        KeyCase{"T", SDL_SCANCODE_T, 0x14}, KeyCase{"U", SDL_SCANCODE_U, 0x16},
        KeyCase{"I", SDL_SCANCODE_I, 0x17}, KeyCase{"Enter", SDL_SCANCODE_RETURN, 0x1C},
        KeyCase{"D", SDL_SCANCODE_D, 0x20}, KeyCase{"F", SDL_SCANCODE_F, 0x21},
        KeyCase{"J", SDL_SCANCODE_J, 0x24}, KeyCase{"K", SDL_SCANCODE_K, 0x25},
        KeyCase{"L", SDL_SCANCODE_L, 0x26}, KeyCase{"A", SDL_SCANCODE_A, 0x1E},
        KeyCase{"Z", SDL_SCANCODE_Z, 0x2C}, KeyCase{"X", SDL_SCANCODE_X, 0x2D},
        KeyCase{"C", SDL_SCANCODE_C, 0x2E}, KeyCase{"V", SDL_SCANCODE_V, 0x2F},
        KeyCase{"RShift", SDL_SCANCODE_RSHIFT, 0x36}, KeyCase{"F1", SDL_SCANCODE_F1, 0x3B},
        KeyCase{"F2", SDL_SCANCODE_F2, 0x3C}, KeyCase{"F3", SDL_SCANCODE_F3, 0x3D},
        KeyCase{"F4", SDL_SCANCODE_F4, 0x3E}, KeyCase{"F5", SDL_SCANCODE_F5, 0x3F},
        KeyCase{"F6", SDL_SCANCODE_F6, 0x40}, KeyCase{"F7", SDL_SCANCODE_F7, 0x41},
        KeyCase{"F8", SDL_SCANCODE_F8, 0x42}, KeyCase{"Numpad0", SDL_SCANCODE_KP_0, 0x52},
        KeyCase{"RCtrl", SDL_SCANCODE_RCTRL, 0x9D}, KeyCase{"Up", SDL_SCANCODE_UP, 0xC8},
        KeyCase{"Left", SDL_SCANCODE_LEFT, 0xCB}, KeyCase{"Right", SDL_SCANCODE_RIGHT, 0xCD},
        KeyCase{"Down", SDL_SCANCODE_DOWN, 0xD0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Every key that keys.h names comes from some SDL key, and the table sends
// no SDL key to a code that keys.h does not know.
TEST(KeyTable, CoversExactlyTheNamedKeys)
{
    std::set<int> reached;
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        int code = sdlKeyCodeForScancode(static_cast<SDL_Scancode>(scancode));
        if (code < 0) continue;
        ASSERT_LT(code, 256) << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
        EXPECT_NE(hostKeyName(code), nullptr)
            << SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode)) << " -> " << code;
        reached.insert(code);
    }
    int named = 0;
    for (int code = 0; code < 256; ++code) {
        if (hostKeyName(code) == nullptr) continue;
        ++named;
        EXPECT_EQ(reached.count(code), 1u) << "no SDL key for " << hostKeyName(code);
    }
    EXPECT_GE(named, 90);
}

// A key read past the end of SDL's state does not exist; any non-zero
// entry is a down key.
TEST(KeyTable, ReadsOnlyTheGivenStateAndAnyNonZeroIsDown)
{
    uint8_t sdlState[SDL_NUM_SCANCODES] = {};
    sdlState[SDL_SCANCODE_A] = 0xFF;
    sdlState[SDL_SCANCODE_DOWN] = 1;
    uint8_t state[256];
    sdlFillKeyState(sdlState, SDL_SCANCODE_DOWN, state);
    EXPECT_EQ(state[HOST_KEY_A], 0x80);
    EXPECT_EQ(state[HOST_KEY_DOWN], 0);
    sdlFillKeyState(nullptr, 0, state);
    for (uint8_t byte : state) EXPECT_EQ(byte, 0);
}

}  // namespace
