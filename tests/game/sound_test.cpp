// The dormant sound-effect bank: nothing in the game sets it up; set up by
// hand it loads its 27 files in order, stops at the first that fails with
// its message, pans every effect but 0 by the player's front edge, leaves a
// playing effect alone, and is released in its place at the end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "battle/fighter.h"
#include "host/scripted/scripted.h"
#include "platform/messages.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "support/harness.h"
#include "support/wav_bytes.h"

namespace {

namespace fs = std::filesystem;

// File i of the bank: its own format and i + 1 frames of its own bytes.
struct BankFile {
    int channels, rate, bits;
    std::string samples;
};

BankFile bankFile(int i)
{
    BankFile file{1 + i % 2, 8000 + 1000 * i, i % 3 == 0 ? 8 : 16, ""};
    int bytes = (i + 1) * file.channels * file.bits / 8;
    for (int k = 0; k < bytes; ++k) file.samples += char((i * 7 + k) & 0xFF);
    return file;
}

std::string bankFileBytes(int i)
{
    BankFile f = bankFile(i);
    // One file carries a chunk of its own ahead of the format.
    if (i == 5) {
        uint32_t align = uint32_t(f.channels * f.bits / 8);
        return wavRiff(wavChunk("LIST", "INFOx") +
                       wavChunk("fmt ", wavFormatBody(1, uint32_t(f.channels), uint32_t(f.rate), align, uint32_t(f.bits))) +
                       wavChunk("data", f.samples));
    }
    return canonicalWav(uint32_t(f.channels), uint32_t(f.rate), uint32_t(f.bits), f.samples);
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A folder holding the bank's 27 files, as the working directory.
class SoundBank : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("halvorick-sounds-" + std::to_string(getpid()));
        fs::create_directories(folder);
        for (int i = 0; i < SOUND_COUNT; ++i) writeFile(folder / gSoundFiles[i], bankFileBytes(i));
        ASSERT_EQ(chdir(folder.c_str()), 0);
        scriptedReset();
    }
    void TearDown() override
    {
        std::error_code code;
        fs::remove_all(folder, code);
    }

    // The sound calls made since `from`.
    static std::vector<std::string> callsSince(size_t from)
    {
        const std::vector<std::string>& log = scriptedSoundLog();
        return std::vector<std::string>(log.begin() + long(std::min(from, log.size())), log.end());
    }

    fs::path folder;
};

TEST_F(SoundBank, LoadsTheTwentySevenFilesInTheirOrder)
{
    ASSERT_TRUE(initSound());
    EXPECT_EQ(gErrorText, nullptr);
    ASSERT_GE(scriptedSoundLog().size(), 2u);
    EXPECT_EQ(scriptedSoundLog()[0], "device");
    EXPECT_EQ(scriptedSoundLog()[1], "cooperation");
    ASSERT_EQ(scriptedSounds().size(), size_t(SOUND_COUNT));
    for (int i = 0; i < SOUND_COUNT; ++i) {
        SCOPED_TRACE(gSoundFiles[i]);
        ASSERT_EQ(scriptedSoundIndex(gSoundBuffer[i]), i);
        const ScriptedSound& sound = scriptedSounds()[size_t(i)];
        BankFile want = bankFile(i);
        EXPECT_EQ(sound.format.channels, want.channels);
        EXPECT_EQ(sound.format.samplesPerSecond, want.rate);
        EXPECT_EQ(sound.format.bitsPerSample, want.bits);
        EXPECT_EQ(sound.format.bytesPerSecond, want.rate * want.channels * want.bits / 8);
        EXPECT_EQ(std::string(sound.samples.begin(), sound.samples.end()), want.samples);
    }
}

struct InitFailure {
    const char* what;
    ScriptedFault fault;       // SCRIPTED_FAULT_COUNT: none
    int brokenFile;            // -1: none
    std::string brokenBytes;   // empty: the file is missing
    const char* message;
    size_t buffersMade;
};

void PrintTo(const InitFailure& c, std::ostream* os)
{
    *os << c.what;
}

class SoundBankFailure : public SoundBank, public ::testing::WithParamInterface<InitFailure> {};

TEST_P(SoundBankFailure, StopsAtTheFirstFailureWithItsMessage)
{
    const InitFailure& c = GetParam();
    if (c.fault != SCRIPTED_FAULT_COUNT) scriptedSetFault(c.fault, true);
    if (c.brokenFile >= 0) {
        fs::path file = folder / gSoundFiles[c.brokenFile];
        if (c.brokenBytes.empty())
            fs::remove(file);
        else
            writeFile(file, c.brokenBytes);
    }
    EXPECT_FALSE(initSound());
    EXPECT_EQ(std::string(gErrorText != nullptr ? gErrorText : ""), c.message);
    EXPECT_EQ(scriptedSounds().size(), c.buffersMade) << "no file after the failing one is loaded";
    for (int i = 0; i < SOUND_COUNT; ++i)
        EXPECT_EQ(gSoundBuffer[i] != nullptr, size_t(i) < c.buffersMade) << gSoundFiles[i];
}

// A header that a fixed 44-byte read would take: its tags are wrong.
std::string wrongTags()
{
    std::string bytes = bankFileBytes(7);
    bytes.replace(8, 4, "WAVX");
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SoundBankFailure,
    ::testing::Values(
        InitFailure{"no device", SCRIPTED_FAIL_SOUND_DEVICE, -1, "", gMsgSoundCreate, 0},
        InitFailure{"no cooperation", SCRIPTED_FAIL_SOUND_COOPERATION, -1, "", gMsgCooperativeLevel, 0},
        InitFailure{"first file missing", SCRIPTED_FAULT_COUNT, 0, "", gMsgSoundLoad, 0},
        InitFailure{"wrong tags", SCRIPTED_FAULT_COUNT, 7, wrongTags(), gMsgSoundLoad, 7},
        InitFailure{"not PCM", SCRIPTED_FAULT_COUNT, 13,
                    wavRiff(wavChunk("fmt ", wavFormatBody(3, 1, 8000, 4, 32)) + wavChunk("data", "abcd")),
                    gMsgSoundLoad, 13},
        InitFailure{"last file cut short", SCRIPTED_FAULT_COUNT, 26, bankFileBytes(26).substr(0, 50),
                    gMsgSoundLoad, 26}),
    [](const ::testing::TestParamInfo<InitFailure>& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// x = the player's front edge, 125 ahead of cy_X, clamped to 0-640; the
// pan is x * 31.25 - 10000, truncated toward zero.
TEST_F(SoundBank, EveryEffectButZeroIsPannedByThePlayersFrontEdge)
{
    ASSERT_TRUE(initSound());
    const struct {
        double x;
        int facing;
        int pan;
    } cases[] = {
        {70.0, 0, -3906},    // front at 195
        {200.0, 1, -7656},   // front at 75
        {445.0, 1, 0},       // front at the centre
        {195.5, 0, 15},      // front at 320.5
        {70.0, 1, -10000},   // front at -55: full left
        {600.0, 0, 10000},   // front at 725: full right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        scriptedEndSounds();
        Pyer.cy_X = c.x;
        Pyer.lr_Nu = c.facing;
        size_t before = scriptedSoundLog().size();
        playSound(4);
        EXPECT_EQ(gSoundPan, c.pan);
        const std::vector<std::string> want = {"rewind 4", "pan 4 " + std::to_string(c.pan), "play 4"};
        EXPECT_EQ(callsSince(before), want);
    }
}

TEST_F(SoundBank, OnlyALoadedEffectThatIsNotPlayingPlays)
{
    playSound(3);
    EXPECT_TRUE(scriptedSoundLog().empty()) << "nothing before the bank is loaded";
    ASSERT_TRUE(initSound());
    size_t loaded = scriptedSoundLog().size();

    Pyer.cy_X = 70.0;
    Pyer.lr_Nu = 0;
    playSound(3);
    ASSERT_EQ(callsSince(loaded).size(), 3u);
    size_t played = scriptedSoundLog().size();
    Pyer.cy_X = 400.0;
    playSound(3);
    EXPECT_TRUE(callsSince(played).empty()) << "a playing effect is left alone";
    EXPECT_EQ(gSoundPan, -3906);

    // Effect 0 plays with the pan it has.
    gSoundPan = 1234;
    playSound(0);
    const std::vector<std::string> zero = {"rewind 0", "play 0"};
    EXPECT_EQ(callsSince(played), zero);
    EXPECT_EQ(gSoundPan, 1234);
    EXPECT_EQ(scriptedSounds()[0].pan, HOST_PAN_CENTER);

    size_t before = scriptedSoundLog().size();
    for (int index : {-1, SOUND_COUNT, INT_MAX, INT_MIN}) playSound(index);
    EXPECT_TRUE(callsSince(before).empty());
}

// Nothing in the game sets the bank up; set up, it goes in releaseAll
// after the display objects and before the keyboard.
TEST(SoundBankInTheGame, DormantAndReleasedInItsPlaceInReleaseAll)
{
    ASSERT_TRUE(harnessBoot());
    ASSERT_TRUE(harnessFrames(5));
    EXPECT_TRUE(scriptedSoundLog().empty());
    ASSERT_TRUE(initSound());
    releaseAll();
    const std::vector<std::string>& log = scriptedReleaseLog();
    auto first = [&](const char* what) { return std::find(log.begin(), log.end(), what) - log.begin(); };
    auto last = [&](const char* what) { return log.rend() - std::find(log.rbegin(), log.rend(), what) - 1; };
    EXPECT_EQ(std::count(log.begin(), log.end(), "sound-buffer"), SOUND_COUNT);
    EXPECT_LT(last("display"), first("sound-buffer"));
    EXPECT_LT(last("sound-buffer"), first("sound-device"));
    EXPECT_LT(first("sound-device"), first("keyboard"));
    EXPECT_LT(first("keyboard"), first("input"));
    EXPECT_EQ(gDirectSound, nullptr);
    for (HostSoundBuffer* buffer : gSoundBuffer) EXPECT_EQ(buffer, nullptr);
}

}  // namespace
