// The wait between frames on SDL: it comes back no earlier than the clock
// reading asked for unless an event comes, and leaves the event to the peek.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <thread>

#include "host/host.h"

namespace {

struct SdlWait : ::testing::Test {
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(hostStartup());
        HostMessage message;
        while (hostPeekMessage(&message)) {
        }
    }
    void TearDown() override { hostShutdown(); }
};

TEST_F(SdlWait, ComesBackNoEarlierThanTheReadingAskedFor)
{
    for (uint32_t ms : {0u, 1u, 2u, 20u}) {
        const uint32_t until = hostClock() + ms;
        hostWaitUntil(until);
        EXPECT_GE(int32_t(hostClock() - until), 0) << ms << " ms";
    }
    // A reading already past returns at once.
    hostWaitUntil(hostClock() - 5);
}

void pushEvent(uint32_t type)
{
    SDL_Event event = {};
    event.type = type;
    SDL_PushEvent(&event);
}

TEST_F(SdlWait, AnEventArrivingInTheWaitEndsItAndIsLeftForThePeek)
{
    const uint32_t until = hostClock() + 60000;
    std::thread sender([] {
        SDL_Delay(30);
        pushEvent(SDL_QUIT);
    });
    hostWaitUntil(until);
    sender.join();
    EXPECT_LT(int32_t(hostClock() - until), 0) << "the event ended the wait";
    HostMessage message = {};
    ASSERT_TRUE(hostPeekMessage(&message));
    EXPECT_EQ(message.kind, HOST_MSG_CLOSE);
}

TEST_F(SdlWait, EventsWaitingComeOutInTheirOrderAndNoneIsLost)
{
    // The loop has just taken an event, as it does before it waits.
    pushEvent(SDL_USEREVENT);
    HostMessage message = {};
    ASSERT_TRUE(hostPeekMessage(&message));
    pushEvent(SDL_QUIT);
    pushEvent(SDL_USEREVENT);
    const uint32_t until = hostClock() + 60000;
    hostWaitUntil(until);
    hostWaitUntil(until);  // a second wait with the first event still held
    EXPECT_LT(int32_t(hostClock() - until), 0);
    ASSERT_TRUE(hostPeekMessage(&message));
    EXPECT_EQ(message.kind, HOST_MSG_CLOSE);
    ASSERT_TRUE(hostPeekMessage(&message));
    EXPECT_EQ(message.kind, HOST_MSG_OTHER);
    EXPECT_FALSE(hostPeekMessage(&message));
}

TEST_F(SdlWait, AShutDownForgetsTheEventAWaitTook)
{
    pushEvent(SDL_QUIT);
    hostWaitUntil(hostClock() + 60000);
    hostShutdown();
    ASSERT_TRUE(hostStartup());
    HostMessage message = {};
    while (hostPeekMessage(&message)) EXPECT_NE(message.kind, HOST_MSG_CLOSE);
}

TEST(SdlWaitAlone, WithoutTheHostStartedItReturnsAtOnce)
{
    const uint32_t until = SDL_GetTicks() + 60000;
    hostWaitUntil(until);
    EXPECT_LT(int32_t(SDL_GetTicks() - until), 0);
}

}  // namespace
