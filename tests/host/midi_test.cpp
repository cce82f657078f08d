// The tune check: a MIDI file loads only when a synthesiser could play it
// through, so a cut or garbled tune fails the load instead of playing silent.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "host/midi.h"
#include "support/harness.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A file that cannot be opened and an empty file both come back as an empty vector. Callers that
// need real content must check the size, as BrokenTunesAreRefused does.
Bytes readFile(const std::string& path)
{
    Bytes bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    // This has to be an int: fgetc returns EOF outside the range of a byte, and 0xFF is an
    // ordinary byte in a MIDI file. A narrower type could end the read at the first meta event.
    int c;
    while ((c = std::fgetc(file)) != EOF) bytes.push_back(uint8_t(c));
    std::fclose(file);
    return bytes;
}

// The content tool's tune: one header, one track.
Bytes goodTune()
{
    harnessUseContent();
    return readFile(harnessContentDir() + "/peaceful_gm.mid");
}

// Writes the value most significant byte first, the order MIDI chunk lengths use. It overwrites
// bytes already there and never grows the vector, so at + 4 must not exceed its size. The shifts
// run 24, 16, 8, 0: 0x01020304 becomes 01 02 03 04.
void putU32(Bytes& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (24 - 8 * i));
}

// A whole file of one track with these events after the header.
Bytes tuneWithTrack(const Bytes& events)
{
    // Header length 6, format 0, one track, division 0x60 (96 ticks to the quarter note). The
    // track's id sits at 14 to 17 and its length at 18 to 21, so the events begin at offset 22.
    Bytes bytes = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60, 'M', 'T', 'r', 'k', 0, 0, 0, 0};
    putU32(bytes, 18, uint32_t(events.size()));
    bytes.insert(bytes.end(), events.begin(), events.end());
    return bytes;
}

const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};  // delta 0, end of track

// The first argument is taken by value because it is extended and returned; a named tune passed
// in, such as good, stays as it was.
Bytes join(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

bool playable(const Bytes& bytes)
{
    return hostMidiIsPlayable(bytes.data(), bytes.size());
}

// Each case spoils one aspect of a tune, and the untouched tune is shown to pass first. A refusal
// therefore comes from the damage and not from a bad starting file.
TEST(TuneCheck, BrokenTunesAreRefused)
{
    const Bytes good = goodTune();
    // Stops the test when the content could not be read, since the cases below cut and index good
    // at fixed offsets up to 22.
    ASSERT_GT(good.size(), 100u);
    ASSERT_TRUE(playable(good));
    // The 14 header bytes and the 4 bytes of the track's id come before it.
    const size_t trackLength = 18;  // where the track chunk's length sits
    struct Case {
        const char* name;
        std::function<Bytes()> make;
    };
    // The hand-made tracks near the end test single event rules. For example, the meta length 81
    // 80 80 80 00 carries five groups of seven bits and stands for 2^28, one more than the
    // four-byte limit allows.
    const Case cases[] = {
        {"empty", [] { return Bytes{}; }},
        {"cut to the 14 header bytes", [&] { return Bytes(good.begin(), good.begin() + 14); }},
        {"cut to half", [&] { return Bytes(good.begin(), good.begin() + long(good.size() / 2)); }},
        {"one byte short", [&] { return Bytes(good.begin(), good.end() - 1); }},
        {"random bytes after the header",
         [&] {
             Bytes bytes(good.begin(), good.begin() + 14);
             // The seed is fixed and the standard defines mt19937's output, so the same garbage is
             // tested on every run and platform.
             std::mt19937 rng(12345);
             for (int i = 0; i < 400; ++i) bytes.push_back(uint8_t(rng()));
             return bytes;
         }},
        {"random bytes after the track's chunk header",
         [&] {
             Bytes bytes = good;
             std::mt19937 rng(54321);
             // Starting at 22 leaves the track's id and length valid, so the refusal has to come
             // from reading the events.
             for (size_t i = 22; i < bytes.size(); ++i) bytes[i] = uint8_t(rng());
             return bytes;
         }},
        {"a chunk length past the end",
         [&] {
             Bytes bytes = good;
             // The file's own size is 22 bytes more than what remains after the length field.
             putU32(bytes, trackLength, uint32_t(good.size()));
             return bytes;
         }},
        {"a chunk length of 2^32-1",
         [&] {
             Bytes bytes = good;
             // In 32-bit arithmetic 22 + 0xFFFFFFFF wraps round to 21, so a bounds check that adds
             // the length to an offset could take this for a chunk that fits.
             putU32(bytes, trackLength, 0xFFFFFFFFu);
             return bytes;
         }},
        {"a header length past the end",
         [&] {
             Bytes bytes = good;
             putU32(bytes, 4, 0xFFFFFFF0u);
             return bytes;
         }},
        {"a header shorter than 6",
         [&] {
             Bytes bytes = good;
             // Format, track count and division take two bytes each, so five bytes cannot hold
             // them.
             putU32(bytes, 4, 5);
             return bytes;
         }},
        {"no tracks in the header",
         [&] {
             Bytes bytes = good;
             bytes[10] = bytes[11] = 0;
             return bytes;
         }},
        {"two tracks in the header, one in the file",
         [&] {
             Bytes bytes = good;
             bytes[11] = 2;
             return bytes;
         }},
        {"format 3",
         [&] {
             Bytes bytes = good;
             bytes[9] = 3;
             return bytes;
         }},
        {"not a MIDI header",
         [&] {
             Bytes bytes = good;
             bytes[0] = 'R';
             return bytes;
         }},
        {"the track without its end-of-track",
         [&] {
             Bytes bytes(good.begin(), good.end() - 4);  // delta, FF 2F 00
             // The length is corrected to the shorter track, which leaves the missing end-of-track
             // as the only thing wrong. Without this the case would merely repeat "one byte
             // short".
             putU32(bytes, trackLength, uint32_t(bytes.size() - 22));
             return bytes;
         }},
        {"only a header", [] { return Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60}; }},
        {"a track that is not MTrk", [] {
             Bytes bytes = tuneWithTrack(kEnd);
             bytes[14] = 'X';
             return bytes;
         }},
        {"an empty track", [] { return tuneWithTrack({}); }},
        {"a data byte before any status", [] { return tuneWithTrack(join({0x00, 0x40, 0x40}, kEnd)); }},
        {"running status after a meta event",
         [] { return tuneWithTrack(join({0x00, 0x90, 0x40, 0x40, 0x00, 0xFF, 0x01, 0x00, 0x00, 0x40, 0x00}, kEnd)); }},
        {"a note cut by the chunk's end", [] { return tuneWithTrack({0x00, 0x90, 0x40}); }},
        {"a meta length past the chunk", [] { return tuneWithTrack({0x00, 0xFF, 0x01, 0x7F, 'a', 'b'}); }},
        {"a meta length as a quantity past 28 bits",
         [] { return tuneWithTrack(join({0x00, 0xFF, 0x01, 0x81, 0x80, 0x80, 0x80, 0x00}, kEnd)); }},
        {"a sysex length past the chunk", [] { return tuneWithTrack({0x00, 0xF0, 0x05, 0x7E, 0xF7}); }},
        {"a delta time of five bytes", [] { return tuneWithTrack(join({0x81, 0x81, 0x81, 0x81, 0x01, 0xC0, 0x00}, kEnd)); }},
        {"a delta time cut by the chunk's end", [] { return tuneWithTrack({0x81}); }},
        {"a system message that no file holds", [] { return tuneWithTrack(join({0x00, 0xF4}, kEnd)); }},
        {"end-of-track cut short", [] { return tuneWithTrack({0x00, 0xFF, 0x2F}); }},
    };
    // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the name tells
    // which one it was.
    for (const Case& c : cases) EXPECT_FALSE(playable(c.make())) << c.name;
}

TEST(TuneCheck, WholeTunesInEveryLegalShapeAreTaken)
{
    const Bytes good = goodTune();
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes withAlienChunk(good.begin(), good.begin() + 14);
    withAlienChunk.insert(withAlienChunk.end(), {'X', 'y', 'z', 'w', 0, 0, 0, 2, 1, 2});
    withAlienChunk.insert(withAlienChunk.end(), good.begin() + 14, good.end());
    // The second track is a copy of everything after the 14 header bytes. Format 0 stands for a
    // single track, so the format goes to 1 together with the count going to 2.
    Bytes twoTracks = join(good, Bytes(good.begin() + 14, good.end()));
    twoTracks[9] = 1;
    twoTracks[11] = 2;
    Bytes longHeader(good.begin(), good.begin() + 14);
    // The length says 8 and two bytes are added after the usual six, so the track starts at 16. A
    // reader that assumed 14 would look for a chunk id in the wrong place.
    putU32(longHeader, 4, 8);
    longHeader.insert(longHeader.end(), {0, 0});
    longHeader.insert(longHeader.end(), good.begin() + 14, good.end());
    // The delta FF FF FF 7F is the largest a file can hold, 2^28 - 1. In the running status case
    // the 0x60 is a delta time and the 0x40 after it a note that reuses status 0x90.
    const Case cases[] = {
        {"the content tool's tune", good},
        {"trailing bytes after the last track", join(good, {0, 0, 0})},
        {"a chunk of another kind before the track", withAlienChunk},
        {"two tracks in format 1", twoTracks},
        {"a header longer than 6", longHeader},
        {"running status over notes", tuneWithTrack(join({0x00, 0x90, 0x40, 0x40, 0x60, 0x40, 0x00, 0x00, 0x43, 0x50}, kEnd))},
        {"one data byte for a program change", tuneWithTrack(join({0x00, 0xC0, 0x05, 0x00, 0x06}, kEnd))},
        {"sysex and its escape", tuneWithTrack(join({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xF7, 0x01, 0xF7}, kEnd))},
        {"a four-byte delta time", tuneWithTrack(join({0xFF, 0xFF, 0xFF, 0x7F, 0xC0, 0x00}, kEnd))},
        {"bytes after the end-of-track in its chunk", tuneWithTrack(join(kEnd, {0x12, 0x34}))},
    };
    for (const Case& c : cases) EXPECT_TRUE(playable(c.bytes)) << c.name;
}

// The file check reads the whole file, and a file that cannot be read is no tune.
TEST(TuneCheck, FilesAreCheckedWhole)
{
    const Bytes good = goodTune();
    // The process id keeps test processes that run side by side from writing to the same file.
    std::string path = testing::TempDir() + "halvorick_tune_" + std::to_string(getpid()) + ".mid";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(good.data(), 1, good.size() / 2, file);
    // Closing flushes the buffered bytes, so the check below sees the whole half that was written.
    std::fclose(file);
    EXPECT_FALSE(hostFileIsMidi(path.c_str()));
    // Once removed, the same path serves further down as the name of a file that does not exist.
    std::remove(path.c_str());
    EXPECT_TRUE(hostFileIsMidi((harnessContentDir() + "/peaceful_gm.mid").c_str()));
    EXPECT_FALSE(hostFileIsMidi(path.c_str()));
    EXPECT_FALSE(hostFileIsMidi(testing::TempDir().c_str()));  // a folder
    EXPECT_FALSE(hostFileIsMidi(nullptr));
}

}  // namespace
