// The vector instructions of the host's row loops: SSE2 wherever the
// compiler targets it, and the byte shuffle of SSSE3 where the processor has
// it (asked at run time, so one build runs on every x86-64). Every loop that
// uses them has a plain one beside it.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define HOST_SHUFFLE 1
#define HOST_SHUFFLE_TARGET __attribute__((target("ssse3")))
#include <tmmintrin.h>
#endif

// Set by tests to take the plain loops even where the processor shuffles,
// so both ways are tried on any machine.
extern bool gHostWithoutShuffle;

inline bool hostProcessorShuffles()
{
#if defined(HOST_SHUFFLE)
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    return shuffles && !gHostWithoutShuffle;
#else
    return false;
#endif
}
