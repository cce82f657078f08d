#include "host/midi.h"

#include <cstdio>
#include <vector>

namespace {

constexpr size_t kChunkHeader = 8;  // four tag bytes and a 32-bit length
constexpr size_t kMinHeaderLength = 6;
constexpr int kMaxFormat = 2;
constexpr int kMaxQuantityBytes = 4;  // a variable-length quantity is at most 28 bits
constexpr uint8_t kMetaEvent = 0xFF;
constexpr uint8_t kEndOfTrack = 0x2F;
constexpr uint8_t kSysex = 0xF0;
constexpr uint8_t kSysexEscape = 0xF7;

bool hasTag(const uint8_t* at, const char* tag)
{
    return at[0] == uint8_t(tag[0]) && at[1] == uint8_t(tag[1]) && at[2] == uint8_t(tag[2]) &&
           at[3] == uint8_t(tag[3]);
}

uint32_t readU32(const uint8_t* at)
{
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

// A track's events, read as a player reads them; every read stays before `end`.
class TrackReader {
public:
    TrackReader(const uint8_t* begin, const uint8_t* end) : at_(begin), end_(end) {}

    // True when the events are whole and the last is the end of the track.
    bool endsWithEndOfTrack()
    {
        uint8_t running = 0;  // no running status at a track's start
        while (at_ < end_) {
            uint32_t delta = 0;
            if (!quantity(&delta)) return false;
            uint8_t status = 0;
            if (!byte(&status)) return false;
            if (status < 0x80) {
                // A data byte: the running status stands for the status byte.
                if (running == 0) return false;
                --at_;
                status = running;
            }
            if (status == kMetaEvent) {
                uint8_t type = 0;
                uint32_t length = 0;
                if (!byte(&type) || !quantity(&length) || !skip(length)) return false;
                if (type == kEndOfTrack) return true;
                running = 0;  // meta and sysex events cancel the running status
            } else if (status == kSysex || status == kSysexEscape) {
                uint32_t length = 0;
                if (!quantity(&length) || !skip(length)) return false;
                running = 0;
            } else if (status >= 0xF0) {
                return false;  // system messages other than sysex have no place in a file
            } else {
                // Program change and channel pressure carry one data byte, the rest two.
                uint8_t kind = status & 0xF0;
                if (!skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2)) return false;
                running = status;
            }
        }
        return false;  // the chunk ended before its end-of-track event
    }

private:
    bool byte(uint8_t* value)
    {
        if (at_ >= end_) return false;
        *value = *at_++;
        return true;
    }
    bool skip(uint32_t count)
    {
        if (count > size_t(end_ - at_)) return false;
        at_ += count;
        return true;
    }
    bool quantity(uint32_t* value)
    {
        *value = 0;
        for (int i = 0; i < kMaxQuantityBytes; ++i) {
            uint8_t part = 0;
            if (!byte(&part)) return false;
            *value = *value << 7 | (part & 0x7F);
            if ((part & 0x80) == 0) return true;
        }
        return false;
    }

    const uint8_t* at_;
    const uint8_t* end_;
};

}  // namespace

bool hostMidiIsPlayable(const uint8_t* bytes, size_t size)
{
    if (bytes == nullptr || size < kChunkHeader + kMinHeaderLength) return false;
    if (!hasTag(bytes, "MThd")) return false;
    uint32_t headerLength = readU32(bytes + 4);
    if (headerLength < kMinHeaderLength || headerLength > size - kChunkHeader) return false;
    int format = bytes[8] << 8 | bytes[9];
    int tracks = bytes[10] << 8 | bytes[11];
    if (format > kMaxFormat || tracks < 1) return false;

    // Chunks of other kinds are skipped, as players do; what follows the last
    // track is never read.
    size_t at = kChunkHeader + headerLength;
    int found = 0;
    while (found < tracks) {
        if (size - at < kChunkHeader) return false;
        uint32_t length = readU32(bytes + at + 4);
        if (length > size - at - kChunkHeader) return false;
        const uint8_t* body = bytes + at + kChunkHeader;
        if (hasTag(bytes + at, "MTrk")) {
            if (!TrackReader(body, body + length).endsWithEndOfTrack()) return false;
            ++found;
        }
        at += kChunkHeader + length;
    }
    return true;
}

bool hostFileIsMidi(const char* fileName)
{
    if (fileName == nullptr) return false;
    FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed && hostMidiIsPlayable(bytes.data(), bytes.size());
}
