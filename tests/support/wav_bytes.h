// WAV files byte by byte, for the tests of the WAV reader and the sound bank:
// chunks with any size, so broken files are as easy to make as good ones.
#pragma once

#include <cstdint>
#include <string>

inline std::string le16(uint32_t value)
{
    return std::string{char(value & 0xFF), char(value >> 8 & 0xFF)};
}

inline std::string le32(uint32_t value)
{
    return le16(value & 0xFFFF) + le16(value >> 16);
}

// A chunk with its declared size (the body's own by default) and its pad
// byte after an odd body.
inline std::string wavChunk(const std::string& id, const std::string& body, int64_t declaredSize = -1)
{
    uint32_t size = declaredSize < 0 ? uint32_t(body.size()) : uint32_t(declaredSize);
    std::string chunk = id + le32(size) + body;
    if (body.size() % 2 == 1) chunk += '\0';
    return chunk;
}

// The 16 bytes of a "fmt " body.
inline std::string wavFormatBody(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t blockAlign,
                                 uint32_t bits)
{
    return le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign) + le16(bits);
}

// The RIFF chunk around the chunks, its size given by `sizeAdjust` more than
// what they take.
inline std::string wavRiff(const std::string& chunks, int64_t sizeAdjust = 0, const char* form = "WAVE",
                           const char* tag = "RIFF")
{
    return std::string(tag) + le32(uint32_t(int64_t(4 + chunks.size()) + sizeAdjust)) + form + chunks;
}

// The canonical 44-byte header and the samples: PCM, "fmt " then "data".
inline std::string canonicalWav(uint32_t channels, uint32_t rate, uint32_t bits, const std::string& samples)
{
    uint32_t align = channels * bits / 8;
    return wavRiff(wavChunk("fmt ", wavFormatBody(1, channels, rate, align, bits)) + wavChunk("data", samples));
}
