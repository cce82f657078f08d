// Joystick 1: SDL's axes and buttons onto the game's record, and reads with
// no joystick, one plugged in later, and one pulled out again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "host/host.h"
#include "host/sdl/sdl_joystick.h"

namespace {

// Tests the joystick in two layers. The JoystickMapping tests feed tables straight to
// sdlJoystickAxis and sdlJoystickButtons, with no SDL start-up, while the SdlJoystick fixture
// starts the host and goes through hostReadJoystick. There a single record is read again and
// again, so each step also shows whether a read overwrote or kept what the step before left in it.
TEST(JoystickMapping, AxesSpan0To65535)
{
    struct Case {
        int sdl;
        uint32_t game;
    };
    // The axis is shifted up by 32768, so -1 gives 32767 and 0 gives 32768. Input beyond 16 bits
    // clamps: -40000 gives 0 and 40000 gives 65535.
    const Case cases[] = {{-32768, 0},     {-32767, 1},     {-1, 32767},  {0, 32768},
                          {1, 32769},      {32767, 65535},  {-40000, 0},  {40000, 65535}};
    for (const Case& c : cases) EXPECT_EQ(sdlJoystickAxis(c.sdl), c.game) << c.sdl;
}

TEST(JoystickMapping, ButtonKIsBitK)
{
    struct Case {
        std::initializer_list<int> down;
        int count;
        uint32_t word;
    };
    const Case cases[] = {
        {{}, 32, 0u},
        {{0}, 32, 0x1u},
        {{1}, 32, 0x2u},
        {{10, 13}, 32, 0x2400u},
        {{31}, 32, 0x80000000u},
        {{0, 5, 31}, 32, 0x80000021u},
        {{3}, 3, 0u},            // past the joystick's buttons
        {{32, 33, 39}, 40, 0u},  // past the word
    };
    for (const Case& c : cases) {
        // Forty entries leave room for buttons that must be ignored: entry 3 when the count is 3,
        // and entries 32 and up, which have no bit in the word.
        uint8_t pressed[40] = {};
        for (int button : c.down) pressed[button] = 1;
        EXPECT_EQ(sdlJoystickButtons(pressed, c.count), c.word);
    }
    uint8_t all[40];
    for (uint8_t& button : all) button = 1;
    EXPECT_EQ(sdlJoystickButtons(all, 40), 0xFFFFFFFFu);
    EXPECT_EQ(sdlJoystickButtons(nullptr, 4), 0u);
}

class SdlJoystick : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(hostStartup());
        // The fixture's tests expect their first read to fail, which a real device would upset.
        // TearDown still runs after a skip.
        if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real joystick is plugged in";
    }
    void TearDown() override { hostShutdown(); }
};

TEST_F(SdlJoystick, NoJoystickFailsAndKeepsTheRecord)
{
    HostJoystick record = {123, 456, 0x789};
    EXPECT_FALSE(hostReadJoystick(&record));
    EXPECT_EQ(record.x, 123u);
    EXPECT_EQ(record.y, 456u);
    EXPECT_EQ(record.buttons, 0x789u);
    EXPECT_FALSE(hostReadJoystick(nullptr));
}

// A virtual SDL joystick stands in for one plugged in while the game runs.
TEST_F(SdlJoystick, FindsAJoystickPluggedInLaterAndLetsGoWhenUnplugged)
{
    HostJoystick record = {1, 2, 3};
    ASSERT_FALSE(hostReadJoystick(&record));

    // Two axes, 32 buttons and no hats, so the top bit of the word can be tested.
    int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 32, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick, 0, -32768), 0);
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick, 1, 32767), 0);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, 0, SDL_PRESSED), 0);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, 31, SDL_PRESSED), 0);
    ASSERT_TRUE(hostReadJoystick(&record));
    EXPECT_EQ(record.x, 0u);
    EXPECT_EQ(record.y, 65535u);
    EXPECT_EQ(record.buttons, 0x80000001u);

    // The test runs no SDL joystick update itself, so the read has to fetch the new values.
    ASSERT_EQ(SDL_JoystickSetVirtualAxis(stick, 0, 0), 0);
    ASSERT_EQ(SDL_JoystickSetVirtualButton(stick, 31, SDL_RELEASED), 0);
    ASSERT_TRUE(hostReadJoystick(&record));
    EXPECT_EQ(record.x, 32768u);
    EXPECT_EQ(record.buttons, 0x1u);

    SDL_JoystickClose(stick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    record = {7, 8, 9};
    EXPECT_FALSE(hostReadJoystick(&record));
    EXPECT_EQ(record.x, 7u);
    EXPECT_EQ(record.y, 8u);
    EXPECT_EQ(record.buttons, 9u);

    // Plugged in once more, it is found again.
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The fresh stick rests at centre, so x becomes 32768, and the old 9 in buttons is
    // overwritten.
    EXPECT_TRUE(hostReadJoystick(&record));
    EXPECT_EQ(record.x, 32768u);
    EXPECT_EQ(record.buttons, 0u);
    SDL_JoystickDetachVirtual(device);
}

}  // namespace
