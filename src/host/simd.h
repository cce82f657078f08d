// The vector instructions of the host's row loops: SSE2 wherever the
// compiler targets it, and where the processor has them (asked at run time,
// so one build runs on every x86-64) the byte shuffle of SSSE3 and the
// 16-pixel registers of AVX2. Every loop that uses them has a plain one
// beside it.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
#define HOST_SHUFFLE 1
#define HOST_SHUFFLE_TARGET __attribute__((target("ssse3")))
#define HOST_WIDE 1
#define HOST_WIDE_TARGET __attribute__((target("avx2")))
#include <immintrin.h>
#endif

// Set by tests to take the SSE2 and plain loops even where the processor
// has more, so both ways are tried on any machine.
extern bool gHostSse2Only;

inline bool hostProcessorShuffles()
{
#if defined(HOST_SHUFFLE)
    static const bool shuffles = __builtin_cpu_supports("ssse3");
    return shuffles && !gHostSse2Only;
#else
    return false;
#endif
}

inline bool hostProcessorIsWide()
{
#if defined(HOST_WIDE)
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide && !gHostSse2Only;
#else
    return false;
#endif
}
