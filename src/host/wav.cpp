/*
 * Checks a WAV file's header and reports its sample format and where its samples lie, without
 * loading them. The parser measures the file, checks the RIFF header, then steps from chunk to
 * chunk, reading through small helpers that seek and decode little-endian numbers. The format
 * chunk passes the same validity test that other callers can use on its own. A failed read or
 * check ends the parse with false, and the caller's struct is written only on success.
 */
#include "host/wav.h"

#include <cstring>

namespace {

constexpr uint16_t kPcmTag = 1;
constexpr uint32_t kFormatBodyMin = 16;  // tag, channels, rate, byte rate, block align, bits

uint16_t readU16(const uint8_t* at)
{
    return uint16_t(at[0] | at[1] << 8);
}

uint32_t readU32(const uint8_t* at)
{
    // Each byte is widened before its shift: a top byte of 0x80 or more shifted by 24 would not
    // fit a signed int.
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

bool readAt(FILE* file, uint64_t offset, uint8_t* out, size_t count)
{
    if (std::fseek(file, long(offset), SEEK_SET) != 0) return false;
    return std::fread(out, 1, count, file) == count;
}

bool isTag(const uint8_t* at, const char* tag)
{
    return std::memcmp(at, tag, 4) == 0;
}

}  // namespace

bool hostSoundFormatValid(const HostSoundFormat& format)
{
    if (format.channels != 1 && format.channels != 2) return false;
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return false;
    // One block holds a sample for each channel: 2 channels of 16 bits give 2 * 16 / 8 = 4 bytes.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) return false;
    if (format.samplesPerSecond < HOST_SOUND_MIN_RATE || format.samplesPerSecond > HOST_SOUND_MAX_RATE)
        return false;
    return format.bytesPerSecond == format.samplesPerSecond * format.blockAlign;
}

bool hostParseWav(FILE* file, HostWavInfo* wav)
{
    if (file == nullptr || wav == nullptr) return false;
    if (std::fseek(file, 0, SEEK_END) != 0) return false;
    long fileLength = std::ftell(file);
    if (fileLength < 0) return false;
    const uint64_t length = uint64_t(fileLength);

    uint8_t riff[12];
    if (length < sizeof riff || !readAt(file, 0, riff, sizeof riff)) return false;
    if (!isTag(riff, "RIFF") || !isTag(riff + 8, "WAVE")) return false;
    // The chunks are walked only within the RIFF chunk, which must fit the file.
    const uint64_t riffEnd = 8 + uint64_t(readU32(riff + 4));
    // The RIFF size counts from byte 8, so it includes the "WAVE" tag; a size under 4 is refused,
    // while bytes after the RIFF chunk are allowed.
    if (riffEnd < sizeof riff || riffEnd > length) return false;

    HostWavInfo found = {};
    bool haveFormat = false, haveData = false;
    uint64_t at = sizeof riff;
    // The two chunks may come in either order, and nothing after the second is looked at.
    while (!(haveFormat && haveData) && at + 8 <= riffEnd) {
        uint8_t header[8];
        if (!readAt(file, at, header, sizeof header)) return false;
        const uint64_t body = at + 8;
        const uint32_t size = readU32(header + 4);
        // The loop condition keeps body at or below riffEnd, so this subtraction cannot wrap.
        if (size > riffEnd - body) return false;
        if (!haveFormat && isTag(header, "fmt ")) {
            uint8_t fmt[kFormatBodyMin];
            if (size < kFormatBodyMin || !readAt(file, body, fmt, sizeof fmt)) return false;
            if (readU16(fmt) != kPcmTag) return false;
            HostSoundFormat& format = found.format;
            format.channels = readU16(fmt + 2);
            uint32_t rate = readU32(fmt + 4);
            // Limited before the narrowing, since a rate past int's range could turn negative.
            format.samplesPerSecond = rate > uint32_t(HOST_SOUND_MAX_RATE) ? 0 : int(rate);
            format.blockAlign = readU16(fmt + 12);
            format.bitsPerSample = readU16(fmt + 14);
            // The file's own byte rate is not trusted: it follows from the rest.
            format.bytesPerSecond = int(int64_t(format.samplesPerSecond) * format.blockAlign);
            if (!hostSoundFormatValid(format)) return false;
            haveFormat = true;
        } else if (!haveData && isTag(header, "data")) {
            // A RIFF chunk can end just past 4 GiB, beyond what the 32-bit offset holds.
            if (body > UINT32_MAX) return false;
            found.dataOffset = uint32_t(body);
            found.dataSize = size;
            haveData = true;
        }
        // An odd-sized chunk is followed by a pad byte.
        at = body + size + (size & 1u);
    }
    if (!haveFormat || !haveData) return false;
    // The validated blockAlign is at least 1, so the remainder is defined; with 4-byte frames,
    // 1000 bytes pass as 250 frames and 1002 are refused.
    if (found.dataSize == 0 || found.dataSize % uint32_t(found.format.blockAlign) != 0) return false;
    *wav = found;
    return true;
}
