// The content tool: the set it writes must hold every file the game loads by
// name, in a form the game's loaders take, and it must say so when it fails.
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/picture_lists.h"
#include "assets/text_pages.h"
#include "battle/hud.h"
#include "battle/items.h"
#include "battle/jump.h"
#include "battle/stage.h"
#include "content/picture_sizes.h"
#include "content/sheet_rects.h"
#include "frontend/menu.h"
#include "frontend/scene_kit.h"
#include "frontend/title.h"
#include "host/host.h"
#include "host/midi.h"
#include "host/scripted/scripted.h"
#include "host/wav.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "sprites/cpu0_sprites.h"
#include "sprites/cpu1_sprites.h"
#include "sprites/cpu2_sprites.h"
#include "sprites/player_sprites.h"

// The tool's own tables (compiled in by tests/support/content_tables.cpp).
#include "content/looks.h"

namespace {

namespace fs = std::filesystem;

// The caller owns the folder and must remove it. mkdtemp overwrites the six X's in place, so the
// pattern has to be a writable array and not a pointer to a literal. An empty string means no
// folder was made, and both fixtures stop on it.
std::string makeTempFolder()
{
    char pattern[] = "/tmp/halvorick-content-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return "";
    return pattern;
}

// Runs the tool with the given argument text; the exit code, stderr in *err.
int runTool(const std::string& arguments, const std::string& errFile, std::string* err)
{
    // The line goes through the shell, so the tool's path and errFile are quoted here, but the
    // arguments are pasted in as they come: callers must put quotes round each path themselves.
    // The folder that is to hold errFile must already exist.
    std::string command = std::string("\"") + HALVORICK_CONTENT_TOOL + "\" " + arguments +
                          " >/dev/null 2>\"" + errFile + "\"";
    int status = std::system(command.c_str());
    // The file is read whatever the outcome, since the failure tests need the message most. If it
    // can't be opened, *err ends up empty.
    std::ifstream in(errFile, std::ios::binary);
    err->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // -1 stands for a run without an exit code, so it can match neither the 0 nor the 1 that the
    // tests expect. A tool killed by a signal usually comes back through the shell as 128 plus the
    // signal number, which matches neither as well.
    if (status == -1 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A file that can't be opened gives the same empty vector as a file of no bytes. Callers therefore
// test for emptiness or a minimum size before they index.
std::vector<uint8_t> readBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return bytes;
    uint8_t chunk[65536];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return bytes;
}

// How many pixels of the picture hold the key colour.
int countKeyPixels(HostPicture* picture)
{
    // A failed lock gives -1, which can never equal a pixel count, so the comparison in
    // OnlyPureGreenBecomesTheKey fails instead of passing on a zero.
    HostLock lock;
    if (hostLockPicture(picture, &lock) != HOST_LOCK_OK) return -1;
    int keys = 0;
    for (int y = 0; y < lock.height; ++y) {
        // Rows of 16-bit pixels in the machine's byte order.
        const uint16_t* row = reinterpret_cast<const uint16_t*>(lock.pixels + size_t(y) * size_t(lock.pitch));
        // The key is full green and nothing else in a 5-6-5 pixel: 63 << 5 is 0x07E0. Each
        // comparison adds 1 or 0. The loop stops at the width, so any padding up to the pitch is
        // not counted.
        for (int x = 0; x < lock.width; ++x) keys += row[x] == 0x07E0;
    }
    hostUnlockPicture(picture);
    return keys;
}

// A set, because a file may stand in more than one list; each name is then checked once, in sorted
// order.
std::set<std::string> pictureFiles()
{
    std::set<std::string> files;
    for (const PictureList& list : gPictureLists)
        for (int i = 0; i < list.fileCount; ++i) files.insert(list.files[i].file);
    return files;
}

struct TextExpectation {
    std::string file;
    // How many bytes the game reads for this text. The end mark has to lie inside them.
    int readLength;
};

// Speaker names come first, then the files of the text lists. The set named seen lets each file in
// once, with the read length of its first appearance.
std::vector<TextExpectation> textFiles()
{
    std::vector<TextExpectation> files;
    std::set<std::string> seen;
    for (const char* name : gSpeakerNameFiles)
        if (seen.insert(name).second) files.push_back({name, SPEAKER_NAME_READ});
    for (const TextList& list : gTextLists)
        for (int i = 0; i < list.fileCount; ++i) {
            int readLength = 0;
            // Called only for the length it stores through the pointer; the buffer it returns is
            // not used.
            messageBuffer(list.files[i].message, &readLength);
            if (seen.insert(list.files[i].file).second) files.push_back({list.files[i].file, readLength});
        }
    return files;
}

class ContentSet : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The tool runs once for the whole suite and the tests only read what it wrote. Its stderr
        // goes to a file beside the folder, not in it, so the folder holds nothing but the tool's
        // own output.
        sFolder = makeTempFolder();
        ASSERT_FALSE(sFolder.empty());
        sExitCode = runTool("\"" + sFolder + "\"", sFolder + ".err", &sErr);
    }
    static void TearDownTestSuite()
    {
        // The error_code overloads report trouble through code instead of throwing, so a failed
        // clean-up can't bring down the test program.
        std::error_code code;
        fs::remove_all(sFolder, code);
        fs::remove(sFolder + ".err", code);
    }
    // A fatal failure here keeps the test's body from running. After a failed tool run every test
    // of the suite thus reports the tool's stderr instead of a string of missing files.
    void SetUp() override { ASSERT_EQ(sExitCode, 0) << sErr; }

    static std::string path(const std::string& file) { return sFolder + "/" + file; }

    static std::string sFolder;
    static std::string sErr;
    static int sExitCode;
};

std::string ContentSet::sFolder;
std::string ContentSet::sErr;
// Starts at a value that is no success. If SetUpTestSuite stops before the tool has run, SetUp
// still finds something other than 0 and fails each test.
int ContentSet::sExitCode = -1;

TEST_F(ContentSet, HoldsEveryFileTheGameLoadsAndTheMarker)
{
    for (const std::string& file : pictureFiles()) EXPECT_TRUE(fs::is_regular_file(path(file))) << file;
    for (const TextExpectation& text : textFiles()) EXPECT_TRUE(fs::is_regular_file(path(text.file))) << text.file;
    EXPECT_TRUE(fs::is_regular_file(path("peaceful_gm.mid")));
    for (const char* sound : gSoundFiles) EXPECT_TRUE(fs::is_regular_file(path(sound))) << sound;
    ASSERT_TRUE(fs::is_regular_file(path(".complete")));
    EXPECT_EQ(fs::file_size(path(".complete")), 0u);
}

TEST_F(ContentSet, SizeTableHasOneRowForEachListedPictureAndNoOther)
{
    std::set<std::string> listed = pictureFiles();
    std::set<std::string> rows;
    // This loop catches a row given twice and a row whose picture is in no list. The loop after it
    // goes the other way and catches a listed picture without a row, so together they hold the two
    // sets equal.
    for (int i = 0; i < gPictureSizeCount; ++i) {
        EXPECT_TRUE(rows.insert(gPictureSizes[i].file).second) << "two rows for " << gPictureSizes[i].file;
        EXPECT_EQ(listed.count(gPictureSizes[i].file), 1u) << gPictureSizes[i].file << " is in no list";
    }
    for (const std::string& file : listed) EXPECT_NE(findPictureSize(file.c_str()), nullptr) << file;
}

TEST_F(ContentSet, EveryPictureLoadsAtLeastAsLargeAsItsRow)
{
    for (const std::string& file : pictureFiles()) {
        // The row is a lower bound, not an exact size.
        // EverySpritePieceLiesInsideItsSheetAndIsPainted relies on that: a rectangle inside the
        // row's size is then inside the loaded picture too.
        const PictureSize* size = findPictureSize(file.c_str());
        ASSERT_NE(size, nullptr) << file;
        HostPicture* picture = hostLoadBitmap(path(file).c_str());
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_GE(hostPictureWidth(picture), size->width) << file;
        EXPECT_GE(hostPictureHeight(picture), size->height) << file;
        hostReleasePicture(picture);
    }
}

// Counts the pixels of a 24-bit BMP as the tool writes it: pure green, and
// other colours that the 16-bit conversion (r>>3, g>>2, b>>3) makes the key.
bool countGreens(const std::string& file, int* pureGreen, int* falseKeys)
{
    std::vector<uint8_t> bytes = readBytes(file);
    // Both helpers read little-endian values and do no bounds check. They may only be called once
    // the size test below has shown that the 54 header bytes are there.
    auto u16 = [&](size_t at) { return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8; };
    auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
    // 54 bytes are the 14-byte file header and the 40-byte info header. The size is tested first,
    // so the two letters are not read from a shorter file.
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    // The fields at 28 and 30 are the bits per pixel and the compression; only uncompressed 24-bit
    // files are counted.
    if (u16(28) != 24 || u32(30) != 0) return false;
    // Width and height are signed in the format, and a negative height marks rows stored top down.
    // Such a file is refused here, as is one without any pixels.
    int32_t width = int32_t(u32(18)), height = int32_t(u32(22));
    if (width <= 0 || height <= 0) return false;
    size_t offset = u32(10);
    // BMP rows are padded to a multiple of four bytes. A width of 5 gives 15 bytes, and (15 + 3) &
    // ~3 is 16; a width of 4 gives 12, which stays 12.
    size_t rowBytes = (size_t(width) * 3 + 3) & ~size_t(3);
    if (offset + rowBytes * size_t(height) > bytes.size()) return false;
    int green = 0, keys = 0;
    // The rows lie bottom up in the file, which makes no difference to a count.
    for (int y = 0; y < height; ++y) {
        const uint8_t* bgr = bytes.data() + offset + rowBytes * size_t(y);
        for (int x = 0; x < width; ++x, bgr += 3) {
            int b = bgr[0], g = bgr[1], r = bgr[2];
            // Pure green is tested first, so the second branch sees only the near misses. The
            // colour (7, 252, 7) is one: 7 >> 3 is 0 and 252 >> 2 is 63, so it packs to 0x07E0 and
            // would turn into a hole. With a red of 8 it would not.
            if (r == 0 && g == 255 && b == 0)
                ++green;
            else if ((r >> 3) == 0 && (g >> 2) == 63 && (b >> 3) == 0)
                ++keys;
        }
    }
    *pureGreen = green;
    *falseKeys = keys;
    return true;
}

TEST_F(ContentSet, OnlyPureGreenBecomesTheKey)
{
    ASSERT_EQ(hostPackRgb(0, 255, 0), 0x07E0);  // the conversion counted above
    for (const std::string& file : pictureFiles()) {
        int pureGreen = 0, falseKeys = 0;
        ASSERT_TRUE(countGreens(path(file), &pureGreen, &falseKeys)) << file;
        EXPECT_EQ(falseKeys, 0) << file;

        // The loader agrees: the key shows exactly where pure green was.
        HostPicture* picture = hostLoadBitmap(path(file).c_str());
        ASSERT_NE(picture, nullptr) << file;
        // Counted and released before the comparison, so the picture is freed whether or not the
        // numbers agree.
        int keys = countKeyPixels(picture);
        hostReleasePicture(picture);
        EXPECT_EQ(keys, pureGreen) << file;

        const PictureSize* size = findPictureSize(file.c_str());
        ASSERT_NE(size, nullptr);
        // A scene may hold no green at all, while every other look must hold some. A scene with a
        // stray green pixel fails here, and so does a sprite sheet painted to its edges.
        if (size->look == LOOK_SCENE)
            EXPECT_EQ(pureGreen, 0) << file << " is painted all over";
        else
            EXPECT_GT(pureGreen, 0) << file << " has a transparent ground";
    }
}

TEST_F(ContentSet, FarStageLayersAreOpaqueScenes)
{
    // Slots 0-3 are copied without the key: any green in them would show.
    for (int list : {LIST_STAGE1, LIST_STAGE2, LIST_STAGE3}) {
        int farLayers = 0;
        for (int i = 0; i < gPictureLists[list].fileCount; ++i) {
            const PictureFile& file = gPictureLists[list].files[i];
            if (file.slot < 0 || file.slot > 3) continue;
            // Counted so that the test can't pass by finding nothing: a list without entries in
            // slots 0 to 3 would otherwise skip every check in the loop.
            ++farLayers;
            const PictureSize* size = findPictureSize(file.file);
            ASSERT_NE(size, nullptr) << file.file;
            // Only the look is tested here. That a picture with this look really holds no green is
            // shown by OnlyPureGreenBecomesTheKey.
            EXPECT_EQ(size->look, LOOK_SCENE) << file.file;
        }
        EXPECT_EQ(farLayers, 4) << gPictureLists[list].name;
    }
}

// True when the bytes decode as CP932 to exactly `characters` characters.
bool decodesAs(iconv_t cd, const uint8_t* bytes, size_t length, size_t characters)
{
    // The input holds four bytes at most, so length must not exceed that; the callers pass 1 or 2.
    char in[4], out[32];
    std::copy(bytes, bytes + length, in);
    char* inPtr = in;
    size_t inLeft = length;
    char* outPtr = out;
    size_t outLeft = sizeof out;
    // Puts the converter back in its first state. One descriptor serves all the cells, and nothing
    // left from an earlier, failed conversion may touch this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == (size_t)-1 || inLeft != 0) return false;
    size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are left out. A character that comes out as E3
    // 81 82 counts once: E3 & C0 is C0, while 81 and 82 both give 80.
    for (char* c = out; c < outPtr; ++c) count += (uint8_t(*c) & 0xC0) != 0x80;  // UTF-8 lead bytes
    return count == characters;
}

// The gap between the two ranges matters: in CP932 the bytes A1 to DF are half-width katakana, one
// byte each, so they must not swallow the byte after them.
bool isLeadByte(uint8_t byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

TEST_F(ContentSet, TextsAreWholeCp932CellsEndingWithTheMarkWithinTheirReadLength)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    ASSERT_NE(cd, (iconv_t)-1);
    for (const TextExpectation& text : textFiles()) {
        std::vector<uint8_t> bytes = readBytes(path(text.file));
        ASSERT_FALSE(bytes.empty()) << text.file;
        // The end mark is the file's last byte, at a cell's start, inside what the game reads.
        size_t mark = bytes.size() - 1;
        // A text of n cells takes 2n bytes and the mark one more. Three cells make a file of 7
        // bytes with the mark at 6, which is even, and the game must read at least 7 bytes to
        // reach it.
        EXPECT_EQ(bytes[mark], TEXT_END_MARK) << text.file;
        EXPECT_EQ(mark % 2, 0u) << text.file;
        EXPECT_LT(mark, size_t(text.readLength)) << text.file;
        for (size_t at = 0; at < mark; at += 2) {
            ASSERT_LT(at + 1, bytes.size()) << text.file;
            // Only the first byte of a cell is compared, because the mark counts at a cell's
            // start. The second byte of a two-byte character may have the same value without
            // ending the text.
            EXPECT_NE(bytes[at], TEXT_END_MARK) << text.file << ": an end mark before the end at " << at;
            EXPECT_NE(bytes[at], 0) << text.file;
            // A cell is either one two-byte character or two one-byte characters. A lead byte in
            // the second place of a cell fails, since it does not decode alone, and so no
            // character can straddle two cells.
            bool ok = isLeadByte(bytes[at]) ? decodesAs(cd, &bytes[at], 2, 1)
                                            : decodesAs(cd, &bytes[at], 1, 1) && decodesAs(cd, &bytes[at + 1], 1, 1);
            EXPECT_TRUE(ok) << text.file << ": the cell at " << at << " is no CP932";
        }
    }
    iconv_close(cd);
}

TEST_F(ContentSet, NamesFitTheirTwelveBytesWithAtMostFiveCharacters)
{
    for (const char* name : gSpeakerNameFiles) {
        std::vector<uint8_t> bytes = readBytes(path(name));
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_LE(bytes.size(), size_t(SPEAKER_NAME_READ)) << name;
        // Counts the two-byte cells before the mark: 11 bytes give 5 and pass, 13 give 6 and fail.
        // The least size of 3 below is one cell and its mark.
        EXPECT_LE((bytes.size() - 1) / 2, 5u) << name;
        EXPECT_GE(bytes.size(), 3u) << name << " is no name at all";
    }
}

// ---- What the texts say and where they are drawn ----------------------------------

// The characters of a text, one per cell before its end mark, as UTF-8;
// false when a cell holds anything but one full-width CP932 character.
bool fullWidthCells(iconv_t cd, const std::vector<uint8_t>& bytes, std::vector<std::string>* cells)
{
    cells->clear();
    for (size_t at = 0; at < bytes.size() && bytes[at] != TEXT_END_MARK; at += 2) {
        if (at + 1 >= bytes.size() || !isLeadByte(bytes[at])) return false;
        char in[2] = {char(bytes[at]), char(bytes[at + 1])}, out[8];
        char* inPtr = in;
        size_t inLeft = 2;
        char* outPtr = out;
        size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == (size_t)-1 || inLeft != 0) return false;
        cells->emplace_back(out, outPtr);
    }
    return true;
}

// The text as a player reads it: full-width letters and digits as plain
// lower-case ASCII, so "ｍＥ２Ｐ１．ＴＸＴ" shows up as "me2p1.txt".
std::string foldedText(const std::vector<std::string>& cells)
{
    std::string folded;
    for (const std::string& cell : cells) {
        const uint8_t* c = reinterpret_cast<const uint8_t*>(cell.data());
        const uint32_t code =
            cell.size() == 3 ? uint32_t(c[0] & 0x0F) << 12 | uint32_t(c[1] & 0x3F) << 6 | (c[2] & 0x3F) : 0;
        if (code >= 0xFF01 && code <= 0xFF5E)
            folded += char(std::tolower(int(code - 0xFEE0)));
        else
            folded += cell;
    }
    return folded;
}

TEST_F(ContentSet, NoTextNamesAFileOrSaysTxt)
{
    std::set<std::string> stems;
    std::set<std::string> files = pictureFiles();
    for (const TextExpectation& text : textFiles()) files.insert(text.file);
    files.insert("peaceful_gm.mid");
    for (std::string file : files) {
        std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        stems.insert(file.substr(0, file.find('.')));
    }
    iconv_t cd = iconv_open("UTF-8", "CP932");
    ASSERT_NE(cd, (iconv_t)-1);
    for (const TextExpectation& text : textFiles()) {
        std::vector<std::string> cells;
        ASSERT_TRUE(fullWidthCells(cd, readBytes(path(text.file)), &cells))
            << text.file << " holds more than full-width characters";
        const std::string folded = foldedText(cells);
        EXPECT_EQ(folded.find("txt"), std::string::npos) << text.file << ": " << folded;
        for (const std::string& stem : stems)
            EXPECT_EQ(folded.find(stem), std::string::npos) << text.file << " names " << stem << ": " << folded;
    }
    iconv_close(cd);
}

// Where the game draws each list's texts: the message window shows the
// typewriter's rows that lie wholly inside it; the menu's page drawer writes
// 16 rows of 30 cells.
struct TextPlace {
    int list;
    int columns, rows;
};

constexpr int kWindowRows = (MESSAGE_WINDOW_HEIGHT - MESSAGE_TOP) / TEXT_CELL_HEIGHT;  // 4: the 5th row falls below the strip

const TextPlace kTextPlaces[] = {
    {TEXTS_SET10, MESSAGE_COLUMNS, kWindowRows},  // the tutorial
    {TEXTS_SET11, MESSAGE_COLUMNS, kWindowRows},  // meeting opponent 0
    {TEXTS_SET12, MESSAGE_COLUMNS, kWindowRows},  // opponent 0 beaten
    {TEXTS_SET15, MESSAGE_COLUMNS, kWindowRows},  // lost to opponent 0
    {TEXTS_SET16, MESSAGE_COLUMNS, kWindowRows},  // meeting opponent 1
    {TEXTS_SET17, MESSAGE_COLUMNS, kWindowRows},  // opponent 1 beaten
    {TEXTS_SET18, MESSAGE_COLUMNS, kWindowRows},  // lost to opponent 1
    {TEXTS_SET19, MESSAGE_COLUMNS, kWindowRows},  // meeting opponent 2
    {TEXTS_SET20, MESSAGE_COLUMNS, kWindowRows},  // opponent 2 beaten
    {TEXTS_SET21, MESSAGE_COLUMNS, kWindowRows},  // lost to opponent 2
    {TEXTS_SET22, MESSAGE_COLUMNS, kWindowRows},  // the ending
    {TEXTS_SET23, 30, 16},                        // the menu's four text pages
    {TEXTS_SET25, 30, 16},                        // never requested
    {TEXTS_SET26, 30, 16},                        // never requested
    {TEXTS_SET27, 30, 16},                        // the second story's introduction
    {TEXTS_SET29, MESSAGE_COLUMNS, kWindowRows},  // the second story's meeting
    {TEXTS_SET31, MESSAGE_COLUMNS, kWindowRows},  // the second story's close
    {TEXTS_SET32, 30, 16},                        // the single text page
};

TEST_F(ContentSet, EveryTextFitsTheRowsWhereTheGameDrawsIt)
{
    ASSERT_EQ(std::size(kTextPlaces), size_t(TEXT_LIST_COUNT));
    // A row broken before one of these, or after one of those, breaks a word apart.
    const std::set<std::string> noRowStart = {"、", "。", "，", "．", "？", "！", "ー", "）", "」", "』", "…",
                                              "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ",
                                              "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ"};
    const std::set<std::string> noRowEnd = {"（", "「", "『"};
    iconv_t cd = iconv_open("UTF-8", "CP932");
    ASSERT_NE(cd, (iconv_t)-1);
    for (const TextPlace& place : kTextPlaces) {
        const TextList& list = gTextLists[place.list];
        for (int k = 0; k < list.fileCount; ++k) {
            const std::string file = list.files[k].file;
            std::vector<std::string> cells;
            ASSERT_TRUE(fullWidthCells(cd, readBytes(path(file)), &cells)) << file;
            EXPECT_FALSE(cells.empty()) << file << " says nothing";
            const size_t columns = size_t(place.columns);
            const size_t rows = (cells.size() + columns - 1) / columns;
            EXPECT_LE(rows, size_t(place.rows)) << file << " runs past what " << list.name << "'s screen shows";
            for (size_t r = 1; r < rows; ++r) {
                const std::string& opening = cells[r * columns];
                const std::string& closing = cells[r * columns - 1];
                EXPECT_EQ(noRowStart.count(opening), 0u) << file << ": row " << r << " opens with " << opening;
                EXPECT_EQ(noRowEnd.count(closing), 0u) << file << ": row " << r - 1 << " ends with " << closing;
            }
        }
    }
    iconv_close(cd);
}

// Reads the tune's one track: channels with notes, a tempo, a program change.
struct TuneFacts {
    // Stays false until the last byte has been accounted for. readTune returns early on trouble,
    // so the other fields may then hold what was gathered up to that point.
    bool wellFormed = false;
    int format = -1;
    bool tempo = false, programChange = false;
    std::set<int> noteChannels;
    int notes = 0;
};

// A MIDI variable-length number: seven bits a byte, high bits first, with bit 7 set on every byte
// but the last. 81 48 gives 1 * 128 + 72 = 200. It takes four bytes at most and never reads at or
// past end; when cut short it returns what it has, so the caller must check *at.
uint32_t readVariable(const std::vector<uint8_t>& bytes, size_t* at, size_t end)
{
    uint32_t value = 0;
    for (int i = 0; i < 4 && *at < end; ++i) {
        uint8_t byte = bytes[(*at)++];
        value = value << 7 | (byte & 0x7F);
        if ((byte & 0x80) == 0) break;
    }
    return value;
}

TuneFacts readTune(const std::vector<uint8_t>& bytes)
{
    TuneFacts facts;
    auto u16 = [&](size_t at) { return uint32_t(bytes[at]) << 8 | bytes[at + 1]; };
    auto u32 = [&](size_t at) { return u16(at) << 16 | u16(at + 2); };
    // 22 bytes are the least a file with one track needs: 14 for the header chunk and 8 for the
    // head of a track chunk. The header's length field must say 6, which puts the first track at
    // 14. Numbers are big-endian here, unlike in the BMP.
    if (bytes.size() < 22 || u32(4) != 6) return facts;
    facts.format = int(u16(8));
    size_t at = 14;
    bool ended = false;
    for (uint32_t track = 0; track < u16(10); ++track) {
        if (at + 8 > bytes.size() || bytes[at] != 'M' || bytes[at + 1] != 'T' || bytes[at + 2] != 'r' ||
            bytes[at + 3] != 'k')
            return facts;
        // The chunk's length counts from after its 8 head bytes. Once end is known to lie within
        // the file, staying below end is enough for the reads that follow.
        size_t end = at + 8 + u32(at + 4);
        if (end > bytes.size()) return facts;
        at += 8;
        uint8_t status = 0;
        ended = false;
        while (at < end && !ended) {
            // The delta time is stepped over; only the events matter here.
            readVariable(bytes, &at, end);
            if (at >= end) return facts;
            // Running status: a byte without bit 7 is already data, and the event takes the status
            // of the one before. At a track's start the status is 0, so data with no status before
            // it drops to the last branch and fails.
            if (bytes[at] & 0x80) status = bytes[at++];
            if (status == 0xFF) {
                if (at >= end) return facts;
                uint8_t type = bytes[at++];
                uint32_t length = readVariable(bytes, &at, end);
                // Meta type 51 with three bytes is a tempo, and 2F ends the track. Other meta
                // events are passed over by their length.
                if (type == 0x51 && length == 3) facts.tempo = true;
                if (type == 0x2F) ended = true;
                // The length comes from the file and may carry at beyond end. The loop then stops,
                // and the test after it refuses the track because at is not equal to end.
                at += length;
            } else if ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) {
                // Program change and channel pressure carry one data byte; the other channel
                // messages, handled in the next branch, carry two.
                if ((status & 0xF0) == 0xC0) facts.programChange = true;
                at += 1;
            } else if (status >= 0x80 && status < 0xF0) {
                // A note-on with velocity 0 is a note-off by the MIDI rules, so it is not counted.
                // The test on at + 1 keeps the velocity read inside the track.
                if ((status & 0xF0) == 0x90 && at + 1 < end && bytes[at + 1] != 0) {
                    facts.noteChannels.insert(status & 0x0F);
                    ++facts.notes;
                }
                at += 2;
            } else {
                return facts;  // system exclusive or junk: not in our tune
            }
        }
        // The end event must be present and must be the last thing in the chunk, so both a missing
        // end and bytes after it fail.
        if (!ended || at != end) return facts;
    }
    // Nothing may follow the last track. A header that announces no tracks fails here too: at is
    // still 14 while the file has at least 22 bytes.
    facts.wellFormed = at == bytes.size();
    return facts;
}

TEST_F(ContentSet, TuneIsAShortMidiPieceWithMelodyAndAccompaniment)
{
    EXPECT_TRUE(hostFileIsMidi(path("peaceful_gm.mid").c_str()));
    // A missing tune gives an empty vector, for which readTune returns its defaults, so the checks
    // below fail without reading anything.
    TuneFacts facts = readTune(readBytes(path("peaceful_gm.mid")));
    EXPECT_TRUE(facts.wellFormed);
    EXPECT_TRUE(facts.format == 0 || facts.format == 1);
    EXPECT_TRUE(facts.tempo);
    EXPECT_TRUE(facts.programChange);
    EXPECT_GE(facts.noteChannels.size(), 2u);  // a melody and its accompaniment
    EXPECT_GE(facts.notes, 16);
}

// The bank's files: canonical 16-bit PCM, short, audible without clipping,
// each a sound of its own, and the bank loads them all.
TEST_F(ContentSet, SoundsAreShortCanonicalPcmThatTheBankLoads)
{
    std::set<std::vector<uint8_t>> distinct;
    for (const char* sound : gSoundFiles) {
        SCOPED_TRACE(sound);
        FILE* file = std::fopen(path(sound).c_str(), "rb");
        ASSERT_NE(file, nullptr);
        HostWavInfo wav = {};
        bool parsed = hostParseWav(file, &wav);
        std::fclose(file);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(wav.format.channels, 1);
        EXPECT_EQ(wav.format.bitsPerSample, 16);
        EXPECT_EQ(wav.dataOffset, 44u) << "the canonical header";
        std::vector<uint8_t> bytes = readBytes(path(sound));
        ASSERT_EQ(bytes.size(), 44u + wav.dataSize);
        double seconds = double(wav.dataSize) / wav.format.bytesPerSecond;
        EXPECT_GE(seconds, 0.05);
        EXPECT_LE(seconds, 1.0);
        int peak = 0;
        for (size_t at = 44; at + 1 < bytes.size(); at += 2)
            peak = std::max(peak, std::abs(int(int16_t(bytes[at] | bytes[at + 1] << 8))));
        EXPECT_GT(peak, 4000);
        EXPECT_LT(peak, 32767);
        EXPECT_TRUE(distinct.insert(bytes).second) << "the same sound as another file";
    }

    std::string before = fs::current_path().string();
    ASSERT_EQ(chdir(sFolder.c_str()), 0);
    scriptedReset();
    bool loaded = initSound();
    EXPECT_EQ(chdir(before.c_str()), 0);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(scriptedSounds().size(), size_t(SOUND_COUNT));
    releaseSoundObject();
}

// ---- What the pictures show ------------------------------------------------------

constexpr uint16_t KEY = 0x07E0;

// A loaded picture of the set, released with the holder.
struct Loaded {
    // The load may fail and leave picture null. Tests must assert on picture before they ask for a
    // size or a pixel.
    explicit Loaded(const std::string& path) : picture(hostLoadBitmap(path.c_str())) {}
    ~Loaded() { hostReleasePicture(picture); }
    // Copying is barred because two holders would release the same picture twice.
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    int width() const { return hostPictureWidth(picture); }
    int height() const { return hostPictureHeight(picture); }
    uint16_t at(int x, int y) const { return hostGetPixel(picture, x, y); }
    HostPicture* picture;
};

// Right and bottom are exclusive, so {0, 105, 21, 141} is 21 * 36 = 756 pixels. Tests compare this
// with paintedPixels to ask for a full or partial cover.
int rectPixels(const HostRect& rect)
{
    return (rect.right - rect.left) * (rect.bottom - rect.top);
}

// Pixels of the rectangle that are not the key, or -1 when it is not wholly on the picture.
int paintedPixels(const Loaded& picture, const HostRect& rect)
{
    // An empty or reversed rectangle also gives -1. The tests ask for more than 0, for exactly 0
    // or for a positive area, and -1 meets none of these, so a cut off the sheet fails without a
    // check of its own.
    if (rect.left < 0 || rect.top < 0 || rect.right > picture.width() || rect.bottom > picture.height() ||
        rect.left >= rect.right || rect.top >= rect.bottom)
        return -1;
    int painted = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) painted += picture.at(x, y) != KEY;
    return painted;
}

// The size is taken from a alone, and b gives only its top left corner. Rectangles of different
// shape must be sorted out by the caller if that matters.
bool samePixels(const Loaded& picture, const HostRect& a, const HostRect& b)
{
    for (int y = 0; y < a.bottom - a.top; ++y)
        for (int x = 0; x < a.right - a.left; ++x)
            if (picture.at(a.left + x, a.top + y) != picture.at(b.left + x, b.top + y)) return false;
    return true;
}

// Edges are exclusive, so rectangles that merely touch do not overlap: one ending at 22 and one
// starting at 22 share no column.
bool overlap(const HostRect& a, const HostRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool sameRect(const HostRect& a, const HostRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Runs of adjacent rows of the rectangle that hold a painted pixel.
int paintedRowRuns(const Loaded& picture, const HostRect& rect)
{
    int runs = 0;
    bool inRun = false;
    for (int y = rect.top; y < rect.bottom; ++y) {
        bool painted = paintedPixels(picture, {rect.left, y, rect.right, y + 1}) > 0;
        runs += painted && !inRun;
        inRun = painted;
    }
    return runs;
}

// Painted pixels on the two outermost rows and columns of the rectangle: a
// shape that reaches them is cut straight by its side, outline or not.
int paintedOnBorder(const Loaded& picture, const HostRect& r)
{
    constexpr int band = 2;
    return paintedPixels(picture, {r.left, r.top, r.right, r.top + band}) +
           paintedPixels(picture, {r.left, r.bottom - band, r.right, r.bottom}) +
           paintedPixels(picture, {r.left, r.top + band, r.left + band, r.bottom - band}) +
           paintedPixels(picture, {r.right - band, r.top + band, r.right, r.bottom - band});
}

// The file a picture list loads into the slot, or "" when none.
std::string fileInSlot(int list, int slot)
{
    for (int i = 0; i < gPictureLists[list].fileCount; ++i)
        if (gPictureLists[list].files[i].slot == slot) return gPictureLists[list].files[i].file;
    return "";
}

struct NamedRect {
    std::string what;
    HostRect rect;
};

// Everything the game cuts from the HUD sheet, each distinct rectangle once.
std::vector<NamedRect> hudSheetRects()
{
    std::vector<NamedRect> rects;
    // Only exact repeats are dropped, and the first name is kept. Two rectangles that differ but
    // share pixels both go in, which is what the overlap test needs to find them.
    auto add = [&](const std::string& what, const HostRect& rect) {
        for (const NamedRect& known : rects)
            if (sameRect(known.rect, rect)) return;  // the two bars, caps and gauges share theirs
        rects.push_back({what, rect});
    };
    // Pieces whose source has no width are left out; they cut nothing, and paintedPixels would
    // give -1 for them.
    for (int i = 0; i < HUD_PIECE_COUNT; ++i)
        if (gHudPieces[i].source.right > gHudPieces[i].source.left) add("HUD piece " + std::to_string(i), gHudPieces[i].source);
    for (int n = 0; n < HUD_DIGIT_COUNT; ++n) add("digit " + std::to_string(n), gSheetDigitCells[n]);
    for (int t = 0; t < COIN_TYPE_COUNT; ++t) {
        const CoinSource& c = gCoinSourceRects[t];
        add("coin " + std::to_string(t), {c.left, c.top, c.right, c.bottom});
    }
    for (int type = 0; type < 2; ++type) {
        add("item A " + std::to_string(type), gItemASources[type]);
        add("item B " + std::to_string(type), gItemBSources[type]);
    }
    for (int part = 0; part < BOX_PART_COUNT; ++part) {
        add("box A part " + std::to_string(part), gItemABoxParts[part].source);
        add("box B part " + std::to_string(part), gItemBBoxParts[part].source);
    }
    for (int k = 0; k < SPARK_KIND_COUNT; ++k) add("spark " + std::to_string(k), gSheetSparks[k]);
    add("menu cursor", gSheetMenuCursor);
    return rects;
}

TEST_F(ContentSet, TimerAndScoreDigitsSitWhereTheGameCutsThem)
{
    // The HUD takes digit n from (22n, 105, 22n + 21, 141).
    for (int n = 0; n < HUD_DIGIT_COUNT; ++n) {
        const HostRect expected = {22 * n, 105, 22 * n + 21, 141};
        EXPECT_TRUE(sameRect(gSheetDigitCells[n], expected)) << "digit " << n;
    }
    Loaded sheet(path("newInd_01.bmp"));
    ASSERT_NE(sheet.picture, nullptr);
    for (int n = 0; n < HUD_DIGIT_COUNT; ++n) {
        EXPECT_GT(paintedPixels(sheet, gSheetDigitCells[n]), 0) << "digit " << n << " is empty";
        for (int m = 0; m < n; ++m)
            EXPECT_FALSE(samePixels(sheet, gSheetDigitCells[m], gSheetDigitCells[n])) << m << " looks like " << n;
    }
    // The blank first score cell is a leading place left blank: nothing shows there.
    EXPECT_EQ(paintedPixels(sheet, gHudPieces[HUD_SCORE_BLANK].source), 0);
}

TEST_F(ContentSet, EveryRectangleOfTheHudSheetIsPaintedAndNoneOverlapsAnother)
{
    Loaded sheet(path("newInd_01.bmp"));
    ASSERT_NE(sheet.picture, nullptr);
    const std::vector<NamedRect> rects = hudSheetRects();
    for (size_t i = 0; i < rects.size(); ++i) {
        // The score's blank cell is the one meant to show nothing, but on the sheet all the same.
        if (sameRect(rects[i].rect, gHudPieces[HUD_SCORE_BLANK].source)) {
            EXPECT_EQ(paintedPixels(sheet, rects[i].rect), 0) << rects[i].what << " shows something or is off the sheet";
        } else {
            EXPECT_GT(paintedPixels(sheet, rects[i].rect), 0) << rects[i].what << " is empty or off the sheet";
        }
        // Two cuts sharing pixels would show pieces of each other.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(rects[i].rect, rects[j].rect)) << rects[i].what << " overlaps " << rects[j].what;
    }
    // The bars and gauges are one-row strips stretched ten high: the whole row is painted.
    for (int piece : {HUD_PLAYER_BAR, HUD_PLAYER_GAUGE, HUD_PLAYER_GAUGE_END})
        EXPECT_EQ(paintedPixels(sheet, gHudPieces[piece].source), rectPixels(gHudPieces[piece].source)) << piece;
}

struct FighterCase {
    const char* name;
    const SpritePiece* pieces;
    int count;
    int list;       // the picture list that loads its sheets
    int firstSlot;  // slot of sheet 0
    const SpritePiece* empty = nullptr;  // a piece whose picture is left empty on purpose
};

// The file that the fighter's list loads for sheet k, or "" when none.
std::string sheetFile(const FighterCase& fighter, int sheet)
{
    // Goes from a piece's sheet number back to a file: sheet 2 of a fighter is the list entry
    // whose slot is firstSlot + 2. The first match wins.
    const PictureList& list = gPictureLists[fighter.list];
    for (int i = 0; i < list.fileCount; ++i)
        if (list.files[i].slot == fighter.firstSlot + sheet) return list.files[i].file;
    return "";
}

TEST_F(ContentSet, EverySpritePieceLiesInsideItsSheetAndIsPainted)
{
    const FighterCase fighters[] = {
        // The player's floor shadow is also drawn by the top of the jump, where
        // it would hang in the air under the feet: it is left empty.
        {"player", gPlayerPieces, PLAYER_PIECE_COUNT, LIST_CPU0_SHEETS, PLAYER_FIRST_SLOT, &gPlayerPieces[0]},
        {"CPU 0", gCpu0Pieces, CPU0_PIECE_COUNT, LIST_CPU0_SHEETS, CPU_FIRST_SLOT},
        {"CPU 1", gCpu1Pieces, CPU1_PIECE_COUNT, LIST_CPU1_SHEETS, CPU_FIRST_SLOT},
        {"CPU 2", gCpu2Pieces, CPU2_PIECE_COUNT, LIST_CPU2_SHEETS, CPU_FIRST_SLOT},
    };
    for (const FighterCase& fighter : fighters) {
        for (int i = 0; i < fighter.count; ++i) {
            const SpritePiece& p = fighter.pieces[i];
            const std::string file = sheetFile(fighter, p.sheet);
            ASSERT_FALSE(file.empty()) << fighter.name << " piece " << i << ": no file for sheet " << p.sheet;
            const PictureSize* size = findPictureSize(file.c_str());
            ASSERT_NE(size, nullptr) << file;
            const HostRect rect = {p.srcLeft, p.srcTop, p.srcRight, p.srcBottom};
            EXPECT_TRUE(rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom &&
                        rect.right <= size->width && rect.bottom <= size->height)
                << fighter.name << " piece " << i << " is not inside " << file;
            Loaded sheet(path(file));
            ASSERT_NE(sheet.picture, nullptr) << file;
            const SpritePiece* e = fighter.empty;
            if (e != nullptr && e->sheet == p.sheet && e->srcLeft == p.srcLeft && e->srcRight == p.srcRight &&
                e->srcTop == p.srcTop && e->srcBottom == p.srcBottom)
                EXPECT_EQ(paintedPixels(sheet, rect), 0) << fighter.name << " piece " << i << " on " << file << " is painted";
            else
                EXPECT_GT(paintedPixels(sheet, rect), 0) << fighter.name << " piece " << i << " on " << file << " is all key";
        }
    }
}

TEST_F(ContentSet, SceneSheetHoldsPortraitsMouthsShadowAndAnOpaqueWindow)
{
    Loaded sheet(path("gS1p2.bmp"));
    ASSERT_NE(sheet.picture, nullptr);
    // White text goes on the window: none of it may be transparent.
    EXPECT_EQ(paintedPixels(sheet, MESSAGE_WINDOW_SOURCE), rectPixels(MESSAGE_WINDOW_SOURCE));
    EXPECT_GT(paintedPixels(sheet, PORTRAIT_SHADOW_SOURCE), 0);
    for (int speaker = 0; speaker < SPEAKER_COUNT; ++speaker) {
        // More than a fifth of the body's rectangle must be painted, which leaves room for a
        // transparent ground: of 10000 pixels, at least 2001.
        EXPECT_GT(paintedPixels(sheet, gPortraits[speaker].bodySource), rectPixels(gPortraits[speaker].bodySource) / 5)
            << "portrait " << speaker;
        for (uint32_t frame = 0; frame < MOUTH_FRAME_COUNT; ++frame)
            EXPECT_GT(paintedPixels(sheet, gMouthPieces[speaker][frame].source), 0)
                << "portrait " << speaker << " mouth " << frame;
        // An open mouth differs from the closed one.
        const HostRect& closed = gMouthPieces[speaker][0].source;
        const HostRect& open = gMouthPieces[speaker][2].source;
        // Equal area and equal width mean equal height. The comparison is made only for mouths of
        // one shape, because samePixels would otherwise read the second one at the first one's
        // size.
        if (rectPixels(closed) == rectPixels(open) && closed.right - closed.left == open.right - open.left) {
            EXPECT_FALSE(samePixels(sheet, closed, open)) << "portrait " << speaker;
        }
    }
    // The props of stages 4 and 5 come from the same sheet.
    for (const PropPiece& piece : gProp1Pieces) EXPECT_GT(paintedPixels(sheet, piece.source), 0);
    for (const PropPiece& piece : gProp2Pieces) EXPECT_GT(paintedPixels(sheet, piece.source), 0);
}

// 16 bits as the game loads the colour.
uint16_t as565(Rgb colour)
{
    return uint16_t((colour.r >> 3) << 11 | (colour.g >> 2) << 5 | colour.b >> 3);
}

TEST_F(ContentSet, PortraitsOfTheFightersWearTheBandTheyFightInAndTheOthersNone)
{
    Loaded sheet(path("gS1p2.bmp"));
    ASSERT_NE(sheet.picture, nullptr);
    struct Person {
        int speaker;
        int cast;
        bool fights;  // its sheets paint a band of its trim at the hair line
    };
    const Person people[] = {
        {SPEAKER_HERO, CAST_HERO, true},
        {SPEAKER_COMPANION_A, CAST_COMPANION_A, false},
        {SPEAKER_COMPANION_B, CAST_COMPANION_B, false},
        {SPEAKER_OPPONENT_0, CAST_RIVAL_0, true},
        {SPEAKER_OPPONENT_1, CAST_RIVAL_1, true},
        {SPEAKER_OPPONENT_2, CAST_RIVAL_2, true},
    };
    for (const Person& person : people) {
        const Portrait& portrait = gPortraits[person.speaker];
        const HostRect& body = portrait.bodySource;
        // The head: the body's rows above where the closed mouth lands on it.
        const HostRect& mouth = gMouthPieces[person.speaker][0].dest;
        const int mouthRow = body.top + (mouth.top - portrait.bodyDest.top) * (body.bottom - body.top) /
                                            (portrait.bodyDest.bottom - portrait.bodyDest.top);
        ASSERT_GT(mouthRow, body.top) << gCast[person.cast].name;
        int band = 0;
        const uint16_t trim = as565(gCast[person.cast].trim);
        for (int y = body.top; y < mouthRow; ++y)
            for (int x = body.left; x < body.right; ++x) band += sheet.at(x, y) == trim;
        if (person.fights) {
            EXPECT_GT(band, 0) << gCast[person.cast].name << " has no band in the portrait";
        } else {
            EXPECT_EQ(band, 0) << gCast[person.cast].name << " wears a band nobody sees it fight in";
        }
    }
}

TEST_F(ContentSet, TitleSheetHoldsTheLogoAndFourRunnerCels)
{
    Loaded sheet(path("oPC0p3.bmp"));
    ASSERT_NE(sheet.picture, nullptr);
    // More than a quarter must be painted, so a few stray pixels don't pass for a logo.
    EXPECT_GT(paintedPixels(sheet, gSheetTitleLogo), rectPixels(gSheetTitleLogo) / 4);
    for (int cel = 0; cel < RUNNER_CEL_COUNT; ++cel) EXPECT_GT(paintedPixels(sheet, gRunnerCels[cel]), 0) << cel;
    // The runner moves: cels with their own rectangles show their own stride.
    for (int a = 0; a < RUNNER_CEL_COUNT; ++a)
        for (int b = 0; b < a; ++b)
            if (!sameRect(gRunnerCels[a], gRunnerCels[b])) {
                EXPECT_FALSE(samePixels(sheet, gRunnerCels[a], gRunnerCels[b])) << "cels " << b << " and " << a;
            }
}

TEST_F(ContentSet, TitleLogoRailBannerStaffsAndLetteringStandApart)
{
    Loaded sheet(path("oPC0p3.bmp"));
    ASSERT_NE(sheet.picture, nullptr);
    // Top to bottom: the runner's rail, the banner with the name, the crossed
    // staffs and A FIGHTING GAME, each with clear rows around it, so none is
    // drawn over the end of another.
    EXPECT_EQ(paintedRowRuns(sheet, gSheetTitleLogo), 4);
}

TEST_F(ContentSet, MenuPictureIsTransparentButForALabelRightOfEachCursorRow)
{
    Loaded menu(path("iOpMe.bmp"));
    ASSERT_NE(menu.picture, nullptr);
    int labelled = 0;
    for (int row = 0; row < MENU_ROW_COUNT; ++row) {
        // Each row is one MENU_ROW_HEIGHT below the last. The label runs from the cursor strip's
        // right edge to the picture's right edge, so the two rectangles meet without sharing a
        // column.
        const int top = MENU_FIRST_ROW_TOP + MENU_ROW_HEIGHT * row;
        const HostRect label = {MENU_CURSOR_LEFT + MENU_CURSOR_WIDTH, top, menu.width(), top + MENU_ROW_HEIGHT};
        const HostRect cursor = {MENU_CURSOR_LEFT, top, MENU_CURSOR_LEFT + MENU_CURSOR_WIDTH, top + MENU_ROW_HEIGHT};
        EXPECT_GT(paintedPixels(menu, label), rectPixels(label) / 4) << "row " << row;
        EXPECT_EQ(paintedPixels(menu, cursor), 0) << "row " << row << ": the cursor's own place stays clear";
        // The rows are exactly one row height tall and so don't overlap, which means no pixel is
        // added twice. The sum can therefore be set equal to the painted pixels of the whole
        // picture, and a single painted pixel outside the labels breaks that.
        labelled += paintedPixels(menu, label);
    }
    // Everything but the labels lets the title show through.
    EXPECT_EQ(paintedPixels(menu, {0, 0, menu.width(), menu.height()}), labelled);
}

// Mean difference per channel of two columns or rows of 16-bit pixels.
double meanDifference(const Loaded& a, int ax, int ay, const Loaded& b, int bx, int by, int dx, int dy, int count)
{
    // The pair dx, dy sets the walk: 0, 1 goes down a column and 1, 0 along a row, both for count
    // pixels, which must be above zero. Channels are scaled to 0..255 first, so that one step of
    // 5-bit red (255 / 31, about 8.2) and one of 6-bit green (255 / 63, about 4.0) weigh by what
    // they show.
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        uint16_t p = a.at(ax + dx * i, ay + dy * i), q = b.at(bx + dx * i, by + dy * i);
        sum += std::abs(int(p >> 11) - int(q >> 11)) * 255.0 / 31 + std::abs(int((p >> 5) & 63) - int((q >> 5) & 63)) * 255.0 / 63 +
               std::abs(int(p & 31) - int(q & 31)) * 255.0 / 31;
    }
    return sum / (3.0 * count);
}

TEST_F(ContentSet, PicturesCutFromOneSceneJoinWithoutASeam)
{
    struct Join {
        const char* first;   // left or upper part
        const char* second;  // right or lower part
        bool across;         // true: second continues first to the right
        // The longer lengths run the full side of a 640 by 480 picture; the join must not be
        // longer than the side of either part, since the pixels are read without a check.
        int length;          // pixels along the join
    };
    const Join joins[] = {
        {"oPC0p2.bmp", "oPC0p1.bmp", true, 480},   // the title panorama's two halves
        {"testBG0.bmp", "testBG1.bmp", true, 480}, {"new1BG0.bmp", "new1BG1.bmp", true, 480},
        {"new2BG0.bmp", "new2BG1.bmp", true, 480}, {"testBG2.bmp", "testBG0.bmp", false, 640},
        {"new1BG2.bmp", "new1BG0.bmp", false, 640}, {"new2BG2.bmp", "new2BG0.bmp", false, 640},
        {"testBG4.bmp", "testBG5.bmp", true, 240}, {"new1BG4.bmp", "new1BG5.bmp", true, 240},
        {"new2BG4.bmp", "new2BG5.bmp", true, 240},
    };
    for (const Join& join : joins) {
        Loaded a(path(join.first)), b(path(join.second));
        ASSERT_NE(a.picture, nullptr) << join.first;
        ASSERT_NE(b.picture, nullptr) << join.second;
        // The step across the join is no larger than the roughest step among
        // the first part's last columns (or rows) before it.
        double across = join.across ? meanDifference(a, a.width() - 1, 0, b, 0, 0, 0, 1, join.length)
                                    : meanDifference(a, 0, a.height() - 1, b, 0, 0, 1, 0, join.length);
        double within = 0;
        // Pass k compares the column k + 1 from the edge with its neighbour nearer the edge: k = 1
        // takes w - 2 and w - 1, k = 16 takes w - 17 and w - 16. The join is thus measured against
        // the picture's own roughness, and a busy scene may have a larger step than a smooth one.
        for (int k = 1; k <= 16; ++k) {
            double step = join.across
                              ? meanDifference(a, a.width() - 1 - k, 0, a, a.width() - k, 0, 0, 1, join.length)
                              : meanDifference(a, 0, a.height() - 1 - k, a, 0, a.height() - k, 1, 0, join.length);
            within = std::max(within, step);
        }
        // The 2.0 is for flat areas, where the inner steps are near 0. One green step along the
        // whole join averages 4.05 / 3, about 1.35, and passes; one red step gives about 2.7 and
        // needs some roughness in the picture to be let through.
        EXPECT_LE(across, within + 2.0) << join.first << " | " << join.second;
    }
}

TEST_F(ContentSet, GroundLayersAreTransparentAboveAndFloorBelow)
{
    for (int list : {LIST_STAGE1, LIST_STAGE2, LIST_STAGE3})
        for (int i = 0; i < gPictureLists[list].fileCount; ++i) {
            const PictureFile& file = gPictureLists[list].files[i];
            if (file.slot != STAGE_GROUND_SLOT && file.slot != STAGE_GROUND_RIGHT_SLOT) continue;
            Loaded ground(path(file.file));
            ASSERT_NE(ground.picture, nullptr) << file.file;
            // The width comes from the picture but the height from the game's constant. If the
            // picture had fewer rows than that, paintedPixels would give -1 and the floor check
            // would fail.
            const int w = ground.width(), h = GROUND_LAYER_TOP;
            // The fighters stand on row 195 of it (screen row 435): solid floor from there down.
            EXPECT_EQ(paintedPixels(ground, {0, 195, w, h}), w * (h - 195)) << file.file;
            // Rows 60 to 194 are not tested, so the ground's upper edge may lie anywhere between
            // the clear part and the floor.
            EXPECT_EQ(paintedPixels(ground, {0, 0, w, 60}), 0) << file.file << ": the far layer shows above";
        }
}

TEST_F(ContentSet, NoCloudOrHangingObjectIsCutByAnEdgeOfItsPicture)
{
    // The clouds are copied whole: their outer rows and columns stay clear.
    for (const CloudRow* cloud : {&gCloudLarge, &gCloudSmall}) {
        const std::string file = fileInSlot(LIST_STAGE1, cloud->slot);
        Loaded picture(path(file));
        ASSERT_NE(picture.picture, nullptr) << file;
        EXPECT_GT(paintedPixels(picture, {0, 0, cloud->width, cloud->height}), 0) << file;
        EXPECT_EQ(paintedOnBorder(picture, {0, 0, cloud->width, cloud->height}), 0) << file;
    }
    struct Hanging {
        int list;
        int object;        // HangingObject
        bool wholeAtRest;  // in sight whole with the camera at rest, rather than hanging from above the screen
    };
    const Hanging objects[] = {
        {LIST_STAGE2, HANG_LEFT, false},  // the drapes
        {LIST_STAGE2, HANG_RIGHT, false},
        {LIST_STAGE3, HANG_NARROW_LEFT, true},  // the lanterns
        {LIST_STAGE3, HANG_NARROW_RIGHT, true},
    };
    for (const Hanging& hanging : objects) {
        const HangingObjectRow& row = gHangingObjects[hanging.object];
        const std::string file = fileInSlot(hanging.list, row.slot);
        Loaded picture(path(file));
        ASSERT_NE(picture.picture, nullptr) << file;
        // All the game cuts from it over every camera: the rows from those
        // showing at the highest rise down to the bottom, the columns from
        // the scroll at one end to the other.
        const int top = std::max(row.hidden - SCROLL_Y_MAX, 0);
        const int right = row.side == HANG_FROM_LEFT ? row.edge : SCREEN_WIDTH - (row.edge - GROUND_LAYER_MAX_X);
        const HostRect shown = {0, top, std::min(right, picture.width()), row.bottom};
        EXPECT_EQ(paintedOnBorder(picture, shown), 0) << file << " is cut by an edge of what the game shows of it";
        const HostRect atRest = {shown.left, row.hidden, shown.right, row.bottom};
        EXPECT_GT(paintedPixels(picture, atRest), 0) << file << " shows nothing with the camera at rest";
        if (hanging.wholeAtRest) {
            EXPECT_EQ(paintedPixels(picture, {shown.left, 0, shown.right, row.hidden}), 0)
                << file << ": the screen's top cuts it with the camera at rest";
        }
    }
}

// ---- Failures ------------------------------------------------------------------

class ContentFailure : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every failure test gets a folder of its own, so what one leaves behind can't change the
        // result of the next.
        scratch = makeTempFolder();
        ASSERT_FALSE(scratch.empty());
    }
    void TearDown() override
    {
        std::error_code code;
        fs::remove_all(scratch, code);
    }
    std::string scratch;
};

TEST_F(ContentFailure, FailsWithExitCode1AndAMessage)
{
    // Root may write anywhere, so the folders below fail for every user:
    // a folder under a plain file, and a plain file where the folder should be.
    std::ofstream(scratch + "/plain-file") << "not a folder";
    struct FailCase {
        const char* what;
        std::string arguments;
    };
    // The arguments are ready for the shell, with each path in its own quotes. The first case is
    // an empty text, so the tool starts with no argument at all; the last gives it two.
    const FailCase cases[] = {
        {"no folder named", ""},
        {"a folder under a file", "\"" + scratch + "/plain-file/content\""},
        {"a file for the folder", "\"" + scratch + "/plain-file\""},
        {"two folders", "\"" + scratch + "/a\" \"" + scratch + "/b\""},
    };
    for (const FailCase& failure : cases) {
        std::string err;
        // The exact code matters: a tool that can't be started gives 127 from the shell, and a run
        // without an exit code gives -1, so neither passes for a reported failure.
        EXPECT_EQ(runTool(failure.arguments, scratch + "/err.txt", &err), 1) << failure.what;
        EXPECT_NE(err.find("halvorick-content"), std::string::npos) << failure.what << ": " << err;
    }
    EXPECT_FALSE(fs::exists(scratch + "/plain-file/content"));
}

TEST_F(ContentFailure, AFailedRunLeavesNoMarkerEvenAnOldOne)
{
    // A folder standing where the first picture goes makes the writing fail
    // after the marker of an earlier run has been found.
    std::string folder = scratch + "/content";
    // The last part of the path becomes a folder as well, so a file of that name can't be opened
    // for writing, not even by root.
    fs::create_directories(folder + "/An01.bmp");
    // The stream is a temporary and closes at the end of this statement, so the empty marker is on
    // disk before the tool starts.
    std::ofstream(folder + "/.complete");
    std::string err;
    EXPECT_EQ(runTool("\"" + folder + "\"", scratch + "/err.txt", &err), 1);
    // The message must name the file that could not be written, which also shows that the run
    // failed at this picture and not earlier for another reason.
    EXPECT_NE(err.find("An01.bmp"), std::string::npos) << err;
    // An old marker left in place would vouch for a set that is now only partly written.
    EXPECT_FALSE(fs::exists(folder + "/.complete"));
}

}  // namespace
