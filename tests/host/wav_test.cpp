// The WAV reader: the chunks are walked to "fmt " and "data" with their pad
// bytes, only PCM that the sound buffers take is accepted, and no size is
// taken from a file without checking that it fits.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/host.h"
#include "host/wav.h"
#include "support/wav_bytes.h"

namespace {

// The bytes as an open file of their own.
bool parse(const std::string& bytes, HostWavInfo* wav)
{
    // tmpfile opens a nameless binary file for update that is deleted on close, so the cases leave
    // nothing behind and cannot disturb each other.
    FILE* file = std::tmpfile();
    if (file == nullptr) {
        ADD_FAILURE() << "no temporary file";
        return false;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    // The write leaves the position at the end, and C requires a repositioning call between
    // writing and reading the same stream; without this the parser would find no bytes.
    std::rewind(file);
    bool ok = hostParseWav(file, wav);
    std::fclose(file);
    return ok;
}

// These three constants build on one another and are initialized in the order they stand, so
// kFourFrames must stay above kData. The fmt chunk takes 24 bytes, 8 of header and 16 of body; its
// block alignment of 2 makes the eight sample bytes four frames.
const std::string kMonoFmt = wavChunk("fmt ", wavFormatBody(1, 1, 22050, 2, 16));
const std::string kFourFrames = "\x01\x02\x03\x04\x05\x06\x07\x08";
const std::string kData = wavChunk("data", kFourFrames);

// dataOffset counts from the start of the file to the first sample byte, past the data chunk's own
// header; dataSize leaves out any pad byte.
struct GoodCase {
    const char* what;
    std::string bytes;
    int channels, rate, bits, blockAlign;
    uint32_t dataOffset, dataSize;
};

TEST(WavReader, FindsTheFormatAndTheSamplesPastOtherChunks)
{
    // The plain layout puts the samples at 12 (RIFF header) + 24 (fmt chunk) + 8 (data header) =
    // 44. In the third case LIST holds three bytes, so it takes 8 + 3 + 1 pad = 12, and fact takes
    // 8 + 4 = 12, which moves the samples to 68. A reader that forgot the pad byte would look for
    // fmt one byte early.
    const GoodCase cases[] = {
        {"canonical mono 16-bit", canonicalWav(1, 22050, 16, kFourFrames), 1, 22050, 16, 2, 44, 8},
        {"stereo 8-bit", canonicalWav(2, 11025, 8, "\x80\x80\x7f\x81"), 2, 11025, 8, 2, 44, 4},
        {"an odd chunk with its pad byte before fmt, another between fmt and data",
         wavRiff(wavChunk("LIST", "abc") + kMonoFmt + wavChunk("fact", le32(4)) + kData), 1, 22050, 16, 2,
         12 + 12 + 24 + 12 + 8, 8},
        {"a format body with its extension size", wavRiff(wavChunk("fmt ", wavFormatBody(1, 1, 8000, 2, 16) + le16(0)) + kData),
         1, 8000, 16, 2, 12 + 26 + 8, 8},
        {"bytes after the RIFF chunk are not read", canonicalWav(1, 22050, 16, kFourFrames) + "junk", 1, 22050, 16,
         2, 44, 8},
        {"odd data last, without its pad byte", wavRiff(wavChunk("fmt ", wavFormatBody(1, 1, 8000, 1, 8)) + "data" + le32(3) + "abc"),
         1, 8000, 8, 1, 44, 3},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.what);
        HostWavInfo wav = {};
        // The fields mean nothing after a refusal, so a failed parse ends the test here.
        ASSERT_TRUE(parse(c.bytes, &wav));
        EXPECT_EQ(wav.format.channels, c.channels);
        EXPECT_EQ(wav.format.samplesPerSecond, c.rate);
        EXPECT_EQ(wav.format.bitsPerSample, c.bits);
        EXPECT_EQ(wav.format.blockAlign, c.blockAlign);
        EXPECT_EQ(wav.format.bytesPerSecond, c.rate * c.blockAlign);
        EXPECT_EQ(wav.dataOffset, c.dataOffset);
        EXPECT_EQ(wav.dataSize, c.dataSize);
        // substr cuts its result at the end of the string, so a shorter result shows that the
        // reported range runs past the file.
        EXPECT_EQ(c.bytes.substr(wav.dataOffset, wav.dataSize).size(), wav.dataSize);
    }
}

struct BadCase {
    const char* what;
    std::string bytes;
};

TEST(WavReader, RefusesEveryOtherFile)
{
    const std::string fmtAndData = kMonoFmt + kData;
    // Most rows spoil one thing in an otherwise readable file. The truncated one keeps 48 of 52
    // bytes, so 4 of its 8 sample bytes are left. A chunk size of 0xFFFFFFFF plus its pad byte
    // becomes 0 in 32-bit arithmetic, which would make the chunk look empty instead of too long.
    // The 24-bit row brings six sample bytes, two whole frames, so that a partial frame cannot be
    // the reason for its refusal.
    const BadCase cases[] = {
        {"empty file", ""},
        {"shorter than the RIFF header", "RIFF\x04\0\0"},
        {"not RIFF", wavRiff(fmtAndData, 0, "WAVE", "RIFX")},
        {"not WAVE", wavRiff(fmtAndData, 0, "AVI ")},
        {"RIFF size past the end", wavRiff(fmtAndData, 2)},
        {"RIFF size below its form", "RIFF" + le32(2) + "WAVE" + fmtAndData},
        {"truncated inside the samples", canonicalWav(1, 22050, 16, kFourFrames).substr(0, 48)},
        {"data size past the end", wavRiff(kMonoFmt + wavChunk("data", kFourFrames, 1000))},
        {"a chunk before fmt past the end", wavRiff(wavChunk("LIST", "abcd", 0x7FFFFFF0) + fmtAndData)},
        {"a chunk size that wraps", wavRiff(wavChunk("LIST", "abcd", 0xFFFFFFFF) + fmtAndData)},
        {"format body too short", wavRiff(wavChunk("fmt ", wavFormatBody(1, 1, 22050, 2, 16).substr(0, 14)) + kData)},
        {"float samples", wavRiff(wavChunk("fmt ", wavFormatBody(3, 1, 22050, 4, 32)) + kData)},
        {"extensible format", wavRiff(wavChunk("fmt ", wavFormatBody(0xFFFE, 1, 22050, 2, 16)) + kData)},
        {"ADPCM", wavRiff(wavChunk("fmt ", wavFormatBody(2, 1, 22050, 2, 16)) + kData)},
        {"no channels", wavRiff(wavChunk("fmt ", wavFormatBody(1, 0, 22050, 0, 16)) + kData)},
        {"three channels", wavRiff(wavChunk("fmt ", wavFormatBody(1, 3, 22050, 6, 16)) + kData)},
        {"24-bit samples", wavRiff(wavChunk("fmt ", wavFormatBody(1, 1, 22050, 3, 24)) + wavChunk("data", "abcdef"))},
        {"block alignment off its frame", wavRiff(wavChunk("fmt ", wavFormatBody(1, 1, 22050, 1, 16)) + kData)},
        {"block alignment huge", wavRiff(wavChunk("fmt ", wavFormatBody(1, 1, 22050, 0xFFFF, 16)) + kData)},
        {"no sample rate", wavRiff(wavChunk("fmt ", wavFormatBody(1, 1, 0, 2, 16)) + kData)},
        {"sample rate past any device", wavRiff(wavChunk("fmt ", wavFormatBody(1, 1, 0xFFFFFFF0, 2, 16)) + kData)},
        {"no format", wavRiff(wavChunk("LIST", "ab") + kData)},
        {"no data", wavRiff(kMonoFmt + wavChunk("LIST", "ab"))},
        {"data outside the RIFF chunk", wavRiff(kMonoFmt) + kData},
        {"no samples", wavRiff(kMonoFmt + wavChunk("data", ""))},
        {"half a frame", wavRiff(kMonoFmt + wavChunk("data", "abc"))},
    };
    for (const BadCase& c : cases) {
        HostWavInfo wav = {};
        EXPECT_FALSE(parse(c.bytes, &wav)) << c.what;
    }
    EXPECT_FALSE(hostParseWav(nullptr, nullptr));
}

TEST(SoundFormat, OnlyMonoOrStereoEightOrSixteenBitPcmWithFieldsThatAgree)
{
    // The format fields are channels, rate, bits, block alignment and bytes per second. Alignment
    // must equal channels * bits / 8, and the byte rate must equal rate * alignment: 2 * 16 / 8 =
    // 4 and 44100 * 4 = 176400. The rows for three channels and for 24 bits agree within
    // themselves, so only the unsupported value can refuse them. The rate limits themselves are
    // valid, and one step outside either is not.
    const struct {
        HostSoundFormat format;
        bool valid;
    } cases[] = {
        {{1, 22050, 16, 2, 44100}, true},
        {{2, 44100, 16, 4, 176400}, true},
        {{1, 8000, 8, 1, 8000}, true},
        {{1, HOST_SOUND_MIN_RATE, 8, 1, HOST_SOUND_MIN_RATE}, true},
        {{2, HOST_SOUND_MAX_RATE, 16, 4, HOST_SOUND_MAX_RATE * 4}, true},
        {{1, HOST_SOUND_MIN_RATE - 1, 8, 1, HOST_SOUND_MIN_RATE - 1}, false},
        {{1, HOST_SOUND_MAX_RATE + 1, 8, 1, HOST_SOUND_MAX_RATE + 1}, false},
        {{1, 22050, 16, 2, 22050}, false},  // byte rate off
        {{2, 22050, 16, 2, 44100}, false},  // block alignment off
        {{3, 22050, 16, 6, 132300}, false},
        {{1, 22050, 24, 3, 66150}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hostSoundFormatValid(c.format), c.valid)
            << c.format.channels << " ch, " << c.format.samplesPerSecond << " Hz, " << c.format.bitsPerSample
            << " bits";
}

}  // namespace
