// Start-up and shut-down, the clock, and the message box's fallback.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/host.h"

namespace {

TEST(SdlSystem, StartupAndShutdownMayRepeat)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(hostStartup());
    EXPECT_TRUE(hostStartup());
    EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_NE(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
    EXPECT_NE(SDL_WasInit(SDL_INIT_EVENTS), 0u);
    hostShutdown();
    // Only video stays, for a box that may follow.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), Uint32(SDL_INIT_VIDEO | SDL_INIT_EVENTS));
    hostShutdown();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), Uint32(SDL_INIT_VIDEO | SDL_INIT_EVENTS));
    ASSERT_TRUE(hostStartup());
    EXPECT_NE(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
    hostShutdown();
    // The box takes the kept video over and lets it go.
    testing::internal::CaptureStderr();
    hostMessageBox("\x83\x76\x83\x8D", "\x83\x76\x83\x8D");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

// The video kept after a shut-down belongs to the display the game had: a
// new start-up opens the display afresh, as the environment now names it.
TEST(SdlSystem, ANewStartupOpensTheDisplayAfresh)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(hostStartup());
    hostShutdown();
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "dummy");
    setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
    ASSERT_TRUE(hostStartup());
    EXPECT_EQ(SDL_GetCurrentVideoDriver(), nullptr);
    hostShutdown();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u);
}

// A machine without a display still starts; only the window fails later.
TEST(SdlSystem, StartsWithoutAVideoDriver)
{
    setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
    ASSERT_TRUE(hostStartup());
    ASSERT_TRUE(hostRegisterWindowClass("Halvorick 1", [](const HostMessage&) {}));
    EXPECT_FALSE(hostCreateWindow("Halvorick 1", "title"));
    EXPECT_FALSE(hostWindowExists());
    hostShutdown();
}

TEST(SdlSystem, ClockCountsMilliseconds)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(hostStartup());
    uint32_t start = hostClock();
    SDL_Delay(30);
    uint32_t elapsed = hostClock() - start;
    EXPECT_GE(elapsed, 25u);
    EXPECT_LT(elapsed, 2000u);
    hostShutdown();
}

// With no display to show it on, the box goes to standard error, decoded
// to UTF-8; a bad character becomes U+FFFD and the rest survives.
TEST(SdlSystem, MessageBoxWithoutADisplayGoesToStandardError)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    ASSERT_TRUE(hostStartup());
    testing::internal::CaptureStderr();
    // "テキスト", an unassigned pair, "!", a lone lead byte; caption "プロ".
    hostMessageBox("\x83\x65\x83\x4C\x83\x58\x83\x67\x85\x40!\x83", "\x83\x76\x83\x8D");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("\xE3\x83\x97\xE3\x83\xAD: "
                           "\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88"
                           "\xEF\xBF\xBD!\xEF\xBF\xBD\n"),
              std::string::npos)
        << printed;
    hostMessageBox(nullptr, nullptr);
    hostShutdown();
}

}  // namespace
