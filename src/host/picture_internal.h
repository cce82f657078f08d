// The inside of a host picture, shared by picture.cpp, text.cpp and the two
// host implementations (which build the display's flip chain from it).
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "host/host.h"

// Sixteen thousand pixels a side is far beyond anything the game cuts from.
constexpr int HOST_MAX_PICTURE_SIDE = 16384;

// Pixel memory that growing leaves as it is: hostNewPicture zero-fills a new
// picture itself, and a bitmap's decoder writes every pixel of its own.
template <typename T>
struct HostPixelAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = HostPixelAllocator<U>;
    };
    HostPixelAllocator() = default;
    template <typename U>
    HostPixelAllocator(const HostPixelAllocator<U>&) noexcept
    {
    }
    template <typename U>
    void construct(U* at) noexcept
    {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

using HostPixels = std::vector<uint16_t, HostPixelAllocator<uint16_t>>;

struct HostPicture {
    int width = 0;
    int height = 0;
    HostPixels pixels;  // row-major, width pixels per row, RGB565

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
// The same for a picture its maker fills whole at once: its pixels are left
// as the memory had them. Fails like hostCreatePicture.
HostPicture* hostNewPictureToFill(int width, int height);

// The two buffers of a width x height flip chain, linked; returns the
// primary, or nullptr. Releasing the primary also frees a back buffer that
// was never handed out.
HostPicture* hostNewFlipChain(int width, int height);
// The chain's back buffer, now the game's to release.
HostPicture* hostTakeBackBuffer(HostPicture* primary);

// Set by the scripted host to make every new off-screen picture fail.
extern bool gHostFailNewPictures;
