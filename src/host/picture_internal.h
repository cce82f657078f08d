// The inside of a host picture, shared by picture.cpp, text.cpp and the two
// host implementations (which build the display's flip chain from it).
#pragma once

#include <cstdint>
#include <vector>

#include "host/host.h"

// Sixteen thousand pixels a side is far beyond anything the game cuts from.
constexpr int HOST_MAX_PICTURE_SIDE = 16384;

struct HostPicture {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> pixels;  // row-major, width pixels per row, RGB565

    bool keyed = false;
    uint16_t key = 0;

    bool locked = false;
    bool lost = false;         // lost memory: locks fail until restored
    int failLocks = 0;         // test hook: this many coming locks fail
    bool failLocksLost = false;

    // A flip chain's two buffers point at each other; a flip swaps their
    // pixels. Releasing one member detaches it from the other.
    HostPicture* chainPartner = nullptr;
    bool isPrimary = false;
    bool handedOut = false;  // the back buffer has been given to the game
};

// A picture of this size with zeroed pixels, or nullptr for a size that is
// not positive or too large. The host implementations add their faults.
HostPicture* hostNewPicture(int width, int height);

// The two buffers of a width x height flip chain, linked; returns the
// primary, or nullptr. Releasing the primary also frees a back buffer that
// was never handed out.
HostPicture* hostNewFlipChain(int width, int height);
// The chain's back buffer, now the game's to release.
HostPicture* hostTakeBackBuffer(HostPicture* primary);

// Set by the scripted host to make every new off-screen picture fail.
extern bool gHostFailNewPictures;

// Set by tests to stretch rows pixel by pixel even where the processor has
// the byte shuffle, so both ways are tried on any machine.
extern bool gHostCopyWithoutShuffle;
