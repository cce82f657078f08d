// The scene kit: the message window, the name and typewriter cells and
// their timing, the end of a text (end mark, zero byte, buffer end), the
// portraits with their mouths, and one line of dialogue composed from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <vector>

#include "assets/pictures.h"
#include "assets/text_pages.h"
#include "frontend/scene_kit.h"
#include "host/host.h"
#include "platform/display.h"
#include "support/harness.h"

namespace {

constexpr uint16_t KEY = 0x07E0;
constexpr uint16_t WHITE = 0xFFFF;
constexpr uint16_t CANVAS_GROUND = 0x0000;

// "■" in Shift-JIS: a glyph that fills its cell.
constexpr uint8_t SQUARE[2] = {0x81, 0xA1};
// "　" (full-width space): a whole cell that draws nothing.
constexpr uint8_t BLANK[2] = {0x81, 0x40};

// A colour per sheet pixel, so a canvas pixel tells which sheet pixel it came
// from; never the key, white or the canvas' ground.
uint16_t sheetColour(int x, int y)
{
    uint32_t mixed = uint32_t(x) * 40503u + uint32_t(y) * 2654435761u;
    uint16_t value = uint16_t(mixed >> 16);
    if (value == KEY || value == WHITE || value == CANVAS_GROUND) value ^= 0x0101;
    return value;
}

void fillPicture(HostPicture* picture, uint16_t value)
{
    for (int y = 0; y < hostPictureHeight(picture); ++y)
        for (int x = 0; x < hostPictureWidth(picture); ++x) hostSetPixel(picture, x, y, value);
}

// Booted for the canvas and the font; the canvas cleared, a sheet of known
// pixels in the scene-sheet slot, every text buffer blank.
struct SceneKit : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(harnessBoot());
        fillPicture(gCanvasSurface, CANVAS_GROUND);
        releaseSlot(SCENE_SHEET_SLOT);
        HostPicture* sheet = hostCreatePicture(640, 480);
        ASSERT_NE(sheet, nullptr);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) hostSetPixel(sheet, x, y, sheetColour(x, y));
        hostSetColorKey(sheet, KEY);
        gSurface[SCENE_SHEET_SLOT] = sheet;
        std::memset(gTextPage, 0, sizeof gTextPage);
        std::memset(gSmallTextPage, 0, sizeof gSmallTextPage);
        std::memset(gSpeakerName, 0, sizeof gSpeakerName);
        gTextReveal = 0;
        gTextRevealTimer = REVEAL_STEP_FRAMES;
    }

    uint16_t canvas(int x, int y) const { return hostGetPixel(gCanvasSurface, x, y); }
};

// Whether any white pixel lies in the 16x18 cell at (x, y).
bool cellLit(int x, int y)
{
    for (int dy = 0; dy < TEXT_CELL_HEIGHT; ++dy)
        for (int dx = 0; dx < TEXT_CELL_WIDTH; ++dx)
            if (hostGetPixel(gCanvasSurface, x + dx, y + dy) == WHITE) return true;
    return false;
}

bool messageCellLit(int index)
{
    return cellLit(MESSAGE_LEFT + TEXT_CELL_WIDTH * (index % MESSAGE_COLUMNS),
                   MESSAGE_TOP + TEXT_CELL_HEIGHT * (index / MESSAGE_COLUMNS));
}

bool nameCellLit(int index)
{
    return cellLit(NAME_LEFT + TEXT_CELL_WIDTH * (index % NAME_COLUMNS),
                   NAME_TOP + TEXT_CELL_HEIGHT * (index / NAME_COLUMNS));
}

int litMessageCells()
{
    int lit = 0;
    for (int i = 0; i < MESSAGE_ROWS * MESSAGE_COLUMNS; ++i) lit += messageCellLit(i) ? 1 : 0;
    return lit;
}

int litNameCells()
{
    int lit = 0;
    for (int i = 0; i < NAME_ROWS * NAME_COLUMNS; ++i) lit += nameCellLit(i) ? 1 : 0;
    return lit;
}

bool anyWhiteIn(int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (hostGetPixel(gCanvasSurface, x, y) == WHITE) return true;
    return false;
}

// `count` squares, then the end mark.
void writeSquares(uint8_t* buffer, int count, bool endMark = true)
{
    for (int i = 0; i < count; ++i) std::memcpy(buffer + 2 * i, SQUARE, 2);
    if (endMark) buffer[2 * count] = TEXT_END_MARK;
}

// ---- Message window --------------------------------------------------------

TEST_F(SceneKit, MessageWindowIsTheSheetsBottomStripOverTheTop81Rows)
{
    hostSetPixel(gSurface[SCENE_SHEET_SLOT], 10, 400, KEY);  // a transparent pixel of the strip
    hostSetPixel(gCanvasSurface, 10, 1, 0x1234);
    drawMessageWindow();
    EXPECT_EQ(canvas(0, 0), sheetColour(0, 399));
    EXPECT_EQ(canvas(639, 80), sheetColour(639, 479));
    EXPECT_EQ(canvas(300, 40), sheetColour(300, 439));
    EXPECT_EQ(canvas(10, 1), 0x1234);  // the key keeps what the canvas held
    EXPECT_EQ(canvas(300, 81), CANVAS_GROUND);
}

// ---- Typewriter timing -------------------------------------------------------

struct RevealCase {
    const char* name;
    int timerAtStart;
    int secondCharacterFrame;  // the frame (1 = the message's first) that shows two characters
};

void PrintTo(const RevealCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypewriterTiming : public SceneKit, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(TypewriterTiming, FirstCharacterAtOnceThenOneEverySixFrames)
{
    const RevealCase& c = GetParam();
    writeSquares(gTextPage[0], 3);
    gTextReveal = 0;
    gTextRevealTimer = c.timerAtStart;
    std::vector<int> shown;
    for (int frame = 1; frame <= c.secondCharacterFrame + 6; ++frame) {
        fillPicture(gCanvasSurface, CANVAS_GROUND);
        EXPECT_TRUE(drawMessageTypewriter(gTextPage[0], TEXT_PAGE_SIZE)) << "frame " << frame;
        shown.push_back(litMessageCells());
    }
    for (int frame = 1; frame < c.secondCharacterFrame; ++frame) EXPECT_EQ(shown[frame - 1], 1) << "frame " << frame;
    for (int frame = c.secondCharacterFrame; frame < c.secondCharacterFrame + 6; ++frame)
        EXPECT_EQ(shown[frame - 1], 2) << "frame " << frame;
    EXPECT_EQ(shown[c.secondCharacterFrame + 5], 3);
    EXPECT_EQ(gTextReveal, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Timers, TypewriterTiming,
    ::testing::Values(RevealCase{"running", REVEAL_STEP_FRAMES, 7},  // the timer's own cycle: 5 down to -1
                      RevealCase{"after_a_bout_reset", 15, 17},      // the first step waits 16 frames
                      RevealCase{"left_at_3", 3, 5}),                // a new message starts where the last left the timer
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneKit, TypewriterReturnsFalseOnceTheEndMarkIsReachedAndLeavesTheTimer)
{
    writeSquares(gTextPage[1], 2);
    gTextReveal = 4;  // the end mark's cell
    gTextRevealTimer = 2;
    EXPECT_FALSE(drawMessageTypewriter(gTextPage[1], TEXT_PAGE_SIZE));
    EXPECT_EQ(litMessageCells(), 2);
    EXPECT_EQ(gTextRevealTimer, 2);
    EXPECT_EQ(gTextReveal, 4);
}

TEST_F(SceneKit, EndMarkAtTheFirstUnrevealedCellEndsTheTextOneRevealLater)
{
    writeSquares(gTextPage[0], 1);
    gTextReveal = 0;
    gTextRevealTimer = 0;
    EXPECT_TRUE(drawMessageTypewriter(gTextPage[0], TEXT_PAGE_SIZE));  // the limit comes before the mark
    EXPECT_EQ(gTextReveal, 2);
    EXPECT_FALSE(drawMessageTypewriter(gTextPage[0], TEXT_PAGE_SIZE));
}

// ---- Typewriter cells and the ends of a text ----------------------------------

TEST_F(SceneKit, TypewriterFillsFiveRowsOf34CellsAndKeepsGoingPastThem)
{
    writeSquares(gTextPage[2], 200);
    gTextReveal = 10000;
    gTextRevealTimer = 0;
    EXPECT_TRUE(drawMessageTypewriter(gTextPage[2], TEXT_PAGE_SIZE));
    for (int i = 0; i < MESSAGE_ROWS * MESSAGE_COLUMNS; ++i) ASSERT_TRUE(messageCellLit(i)) << "cell " << i;
    EXPECT_EQ(gTextReveal, 340);  // after five full rows
    // Nothing right of column 33 or below row 4.
    EXPECT_FALSE(anyWhiteIn(MESSAGE_LEFT + TEXT_CELL_WIDTH * MESSAGE_COLUMNS, 0, 640, 200));
    EXPECT_FALSE(anyWhiteIn(0, MESSAGE_TOP + TEXT_CELL_HEIGHT * MESSAGE_ROWS, 640, 200));
    // Still more to reveal: the talk goes on until the scene moves on.
    EXPECT_TRUE(drawMessageTypewriter(gTextPage[2], TEXT_PAGE_SIZE));
    EXPECT_EQ(gTextReveal, 340);
}

TEST_F(SceneKit, FirstCellEndMarkDrawsNothing)
{
    gTextPage[3][0] = TEXT_END_MARK;
    gTextPage[3][1] = SQUARE[0];
    EXPECT_FALSE(drawMessageTypewriter(gTextPage[3], TEXT_PAGE_SIZE));
    EXPECT_EQ(litMessageCells(), 0);
}

TEST_F(SceneKit, OnlyCellStartsCanBeEndMarks)
{
    // "A0" is one cell of two single-byte characters: its "0" ends nothing.
    gTextPage[0][0] = 'A';
    gTextPage[0][1] = TEXT_END_MARK;
    writeSquares(gTextPage[0] + 2, 2);
    gTextReveal = 1000;
    EXPECT_FALSE(drawMessageTypewriter(gTextPage[0], TEXT_PAGE_SIZE));
    EXPECT_TRUE(messageCellLit(0));
    EXPECT_TRUE(messageCellLit(1));
    EXPECT_TRUE(messageCellLit(2));
    EXPECT_FALSE(messageCellLit(3));
}

struct ZeroCase {
    const char* name;
    int squares;     // squares before the zero bytes
    int reveal;
    bool moreAfter;  // squares after the zero pair
    int wantLit;
};

void PrintTo(const ZeroCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypewriterZero : public SceneKit, public ::testing::WithParamInterface<ZeroCase> {};

TEST_P(TypewriterZero, ZeroAtARowStartOrAtTheRevealLimitEndsTheText)
{
    const ZeroCase& c = GetParam();
    writeSquares(gTextPage[1], c.squares, false);
    if (c.moreAfter) writeSquares(gTextPage[1] + 2 * c.squares + 2, 40);
    gTextReveal = c.reveal;
    gTextRevealTimer = 3;
    EXPECT_FALSE(drawMessageTypewriter(gTextPage[1], TEXT_PAGE_SIZE));
    EXPECT_EQ(litMessageCells(), c.wantLit);
    EXPECT_EQ(gTextRevealTimer, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TypewriterZero,
    ::testing::Values(
        ZeroCase{"second_row_start", 34, 1000, true, 34},
        ZeroCase{"fifth_row_start", 4 * 34, 1000, true, 4 * 34},
        ZeroCase{"first_unrevealed_cell", 3, 4, true, 3},
        ZeroCase{"one_character_message", 1, 0, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneKit, ZeroInsideARowIsDrawnPastAsAnEmptyCell)
{
    writeSquares(gTextPage[0], 2, false);  // cells 0 and 1, cell 2 zero, then more
    writeSquares(gTextPage[0] + 6, 2);
    gTextReveal = 1000;
    EXPECT_FALSE(drawMessageTypewriter(gTextPage[0], TEXT_PAGE_SIZE));
    EXPECT_TRUE(messageCellLit(1));
    EXPECT_FALSE(messageCellLit(2));
    EXPECT_TRUE(messageCellLit(3));
    EXPECT_TRUE(messageCellLit(4));
}

// ---- Bounded readers -----------------------------------------------------------

struct FillCase {
    const char* name;
    uint8_t first, second;  // the two bytes of every cell
    bool visible;           // whether such a cell shows
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class BoundedReaders : public SceneKit, public ::testing::WithParamInterface<FillCase> {};

void fillCells(uint8_t* buffer, int size, const FillCase& c)
{
    for (int i = 0; i + 1 < size; i += 2) {
        buffer[i] = c.first;
        buffer[i + 1] = c.second;
    }
}

// A short page holds 126 cells: full of characters it ends at its own end,
// whatever the next page holds.
TEST_P(BoundedReaders, ShortPageStopsAtItsLastByte)
{
    const FillCase& c = GetParam();
    for (int page = 0; page < SMALL_TEXT_PAGE_COUNT; ++page)
        fillCells(gSmallTextPage[page], SMALL_TEXT_PAGE_SIZE, c);
    for (int page : {0, SMALL_TEXT_PAGE_COUNT - 1}) {
        fillPicture(gCanvasSurface, CANVAS_GROUND);
        gTextReveal = 100000;
        gTextRevealTimer = 0;
        EXPECT_FALSE(drawMessageTypewriter(gSmallTextPage[page], SMALL_TEXT_PAGE_SIZE)) << "page " << page;
        if (c.visible) {
            EXPECT_EQ(litMessageCells(), SMALL_TEXT_PAGE_SIZE / 2) << "page " << page;
            EXPECT_TRUE(messageCellLit(125));
            EXPECT_FALSE(messageCellLit(126));
        }
        // Each reveal limit short of the end shows as far as it goes.
        for (int reveal = 0; reveal <= SMALL_TEXT_PAGE_SIZE + 2; reveal += 2) {
            gTextReveal = reveal;
            gTextRevealTimer = 0;
            bool more = drawMessageTypewriter(gSmallTextPage[page], SMALL_TEXT_PAGE_SIZE);
            // The last character starts at 250: no limit reaches past it.
            EXPECT_EQ(more, reveal < SMALL_TEXT_PAGE_SIZE - 2) << "reveal " << reveal;
            if (more) {
                EXPECT_LE(gTextReveal, SMALL_TEXT_PAGE_SIZE - 2);
            }
        }
    }
}

// A name holds six cells: five in the first row, one in the second.
TEST_P(BoundedReaders, NameStopsAtItsTwelfthByte)
{
    const FillCase& c = GetParam();
    for (int name = 0; name < SPEAKER_NAME_COUNT; ++name) fillCells(gSpeakerName[name], SPEAKER_NAME_SIZE, c);
    for (int name : {0, SPEAKER_NAME_COUNT - 1}) {
        fillPicture(gCanvasSurface, CANVAS_GROUND);
        drawSpeakerName(gSpeakerName[name], SPEAKER_NAME_SIZE);
        if (c.visible) {
            EXPECT_EQ(litNameCells(), SPEAKER_NAME_SIZE / 2) << "name " << name;
            EXPECT_TRUE(nameCellLit(5));
            EXPECT_FALSE(nameCellLit(6));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, BoundedReaders,
    ::testing::Values(FillCase{"squares", SQUARE[0], SQUARE[1], true},
                      FillCase{"single_byte_pairs", 'A', 'B', true},
                      FillCase{"undecodable", 0xFF, 0xFF, false},
                      FillCase{"equals_signs", 0x81, 0x81, true},  // "＝"
                      FillCase{"lead_and_bad_trail", 0xFC, 0xFC, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Speaker name ------------------------------------------------------------------

TEST_F(SceneKit, NameFillsItsFirstRowFromTheLeft)
{
    writeSquares(gSpeakerName[2], 5);
    drawSpeakerName(gSpeakerName[2], SPEAKER_NAME_SIZE);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(nameCellLit(i)) << "cell " << i;
    EXPECT_EQ(litNameCells(), 5);
}

TEST_F(SceneKit, LongNameTakesEightRowsOfFiveAtMost)
{
    uint8_t name[120] = {};
    writeSquares(name, 45, false);
    drawSpeakerName(name, sizeof name);
    EXPECT_EQ(litNameCells(), NAME_ROWS * NAME_COLUMNS);
    EXPECT_FALSE(anyWhiteIn(0, NAME_TOP + TEXT_CELL_HEIGHT * NAME_ROWS, MESSAGE_LEFT, 200));
}

TEST_F(SceneKit, NameStopsAtItsEndMarkOrAZeroStartingARow)
{
    uint8_t name[40] = {};
    writeSquares(name, 7);
    drawSpeakerName(name, sizeof name);
    EXPECT_EQ(litNameCells(), 7);

    fillPicture(gCanvasSurface, CANVAS_GROUND);
    std::memset(name, 0, sizeof name);
    writeSquares(name, 5, false);  // byte 10 is zero: the second row never starts
    writeSquares(name + 12, 5);
    drawSpeakerName(name, sizeof name);
    EXPECT_EQ(litNameCells(), 5);
}

// ---- Portraits -----------------------------------------------------------------------

struct PortraitCase {
    const char* name;
    int speaker;
    int shadowX, shadowY;
    int bodySrcX, bodySrcY, bodyDstX, bodyDstY;
    int mouthDstX, mouthDstY;
    int mouthSrcX[4];  // top-left x of the piece of frames 0-3
    int mouthSrcY;
};

void PrintTo(const PortraitCase& c, std::ostream* os)
{
    *os << c.name;
}

class Portraits : public SceneKit, public ::testing::WithParamInterface<PortraitCase> {};

TEST_P(Portraits, ShadowBodyAndTheMouthOfEachFrame)
{
    const PortraitCase& c = GetParam();
    for (uint32_t frame = 0; frame < 5; ++frame) {
        fillPicture(gCanvasSurface, CANVAS_GROUND);
        drawPortrait(c.speaker, frame);
        // The shadow's far corner lies outside the body.
        EXPECT_EQ(canvas(c.shadowX, c.shadowY + 20), sheetColour(0, 232)) << "frame " << frame;
        EXPECT_EQ(canvas(c.bodyDstX, c.bodyDstY), sheetColour(c.bodySrcX, c.bodySrcY));
        uint16_t mouth = canvas(c.mouthDstX, c.mouthDstY);
        if (frame < 4) {
            EXPECT_EQ(mouth, sheetColour(c.mouthSrcX[frame], c.mouthSrcY)) << "frame " << frame;
        } else {
            // No mouth: the body shows through.
            EXPECT_EQ(mouth, sheetColour(c.bodySrcX + (c.mouthDstX - c.bodyDstX),
                                         c.bodySrcY + (c.mouthDstY - c.bodyDstY)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Speakers, Portraits,
    ::testing::Values(
        PortraitCase{"hero", SPEAKER_HERO, 150, 418, 148, 0, 155, 198, 181, 241, {90, 104, 97, 104}, 220},
        PortraitCase{"companion_a", SPEAKER_COMPANION_A, 383, 408, 0, 0, 383, 213, 424, 252, {90, 98, 106, 98}, 212},
        PortraitCase{"companion_b", SPEAKER_COMPANION_B, 289, 408, 90, 0, 305, 211, 330, 252, {90, 98, 106, 98}, 212},
        PortraitCase{"opponent_0", SPEAKER_OPPONENT_0, 376, 420, 223, 0, 390, 188, 435, 228, {90, 99, 108, 99}, 227},
        PortraitCase{"opponent_1", SPEAKER_OPPONENT_1, 376, 420, 309, 0, 390, 192, 406, 230, {148, 155, 162, 155}, 238},
        PortraitCase{"opponent_2", SPEAKER_OPPONENT_2, 390, 420, 373, 0, 390, 204, 428, 244, {373, 379, 385, 379}, 235}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneKit, BodyCoversTheShadowAndTheCompanionsCloseTheirMouthOneRowShorter)
{
    drawHeroPortrait(0);
    EXPECT_EQ(canvas(151, 420), sheetColour(1, 214));    // the shadow left of the body
    EXPECT_EQ(canvas(160, 420), sheetColour(153, 222));  // the body over the shadow
    EXPECT_EQ(canvas(237, 438), sheetColour(87, 232));   // the shadow's last pixel

    drawCompanionAPortrait(0);
    EXPECT_EQ(canvas(424, 253), sheetColour(90, 213));
    EXPECT_EQ(canvas(424, 254), sheetColour(41, 254 - 213));  // the body below the closed mouth
    drawCompanionAPortrait(2);
    EXPECT_EQ(canvas(424, 254), sheetColour(106, 214));
}

TEST_F(SceneKit, TransparentSheetPixelsKeepTheCanvas)
{
    hostSetPixel(gSurface[SCENE_SHEET_SLOT], 160, 10, KEY);
    hostSetPixel(gCanvasSurface, 167, 208, 0x4321);
    drawHeroPortrait(MOUTH_FRAME_COUNT);
    EXPECT_EQ(canvas(167, 208), 0x4321);
    EXPECT_EQ(canvas(168, 208), sheetColour(161, 10));
}

struct OffsetCase {
    const char* name;
    int speaker;
    int dx, dy;
};

void PrintTo(const OffsetCase& c, std::ostream* os)
{
    *os << c.name;
}

class PortraitOffsets : public SceneKit, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(PortraitOffsets, EveryPieceMovesByTheOffset)
{
    const OffsetCase& c = GetParam();
    fillPicture(gCanvasSurface, CANVAS_GROUND);
    drawPortrait(c.speaker, 1);
    std::vector<uint16_t> plain;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) plain.push_back(canvas(x, y));
    fillPicture(gCanvasSurface, CANVAS_GROUND);
    if (c.speaker == SPEAKER_COMPANION_A)
        drawCompanionAPortraitAt(1, c.dx, c.dy);
    else
        drawCompanionBPortraitAt(1, c.dx, c.dy);
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 640; ++x) {
            int sx = x - c.dx, sy = y - c.dy;
            uint16_t want = sx >= 0 && sx < 640 && sy >= 0 && sy < 480 ? plain[size_t(sy) * 640 + size_t(sx)]
                                                                       : CANVAS_GROUND;
            ASSERT_EQ(canvas(x, y), want) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    SecondStory, PortraitOffsets,
    ::testing::Values(OffsetCase{"companion_a", SPEAKER_COMPANION_A, SECOND_STORY_COMPANION_A_DX,
                                 SECOND_STORY_COMPANION_A_DY},
                      OffsetCase{"companion_b", SPEAKER_COMPANION_B, SECOND_STORY_COMPANION_B_DX,
                                 SECOND_STORY_COMPANION_B_DY}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- One line of dialogue ------------------------------------------------------------

// The speaker's mouth piece, read where the hero's mouth goes.
int heroMouthFrame()
{
    uint16_t at = hostGetPixel(gCanvasSurface, 181, 241);
    for (int frame = 0; frame < 4; ++frame)
        if (at == sheetColour(gMouthPieces[SPEAKER_HERO][frame].source.left, 220)) return frame == 3 ? 1 : frame;
    return -1;
}

// The hero talks to companion A, then A answers over the hero's position.
const DialogueLine kLines[] = {
    {SPEAKER_HERO, 1, {SPEAKER_COMPANION_A, NO_SPEAKER, NO_SPEAKER}},
    {SPEAKER_HERO, 5, {NO_SPEAKER, NO_SPEAKER, NO_SPEAKER}},
    {SPEAKER_COMPANION_A, 2, {SPEAKER_OPPONENT_0, NO_SPEAKER, NO_SPEAKER}},
};

TEST_F(SceneKit, SpeakerTalksWhileTheMessageIsRevealedAndClosesWhenItEnds)
{
    writeSquares(gTextPage[0], 4);  // revealed by the 19th call, complete from the 25th
    writeSquares(gSpeakerName[SPEAKER_HERO], 3);
    MouthCounters mouth{};
    std::vector<int> frames;
    std::vector<bool> lit;
    for (int call = 1; call <= 30; ++call) {
        fillPicture(gCanvasSurface, CANVAS_GROUND);
        drawDialogueLine(kLines, 3, 0, mouth, LINE_STORY);
        frames.push_back(heroMouthFrame());
        lit.push_back(messageCellLit(3));
    }
    // The mouth changes every 5 calls: 0 0 0 0 1 1 1 1 1 2 ... 3 ... 0.
    const int want[24] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int call = 1; call <= 24; ++call) EXPECT_EQ(frames[call - 1], want[call - 1]) << "call " << call;
    // From the call that meets the end mark on, the mouth stays shut.
    for (int call = 25; call <= 30; ++call) EXPECT_EQ(frames[call - 1], 0) << "call " << call;
    EXPECT_FALSE(lit[17]);
    EXPECT_TRUE(lit[18]);
    EXPECT_EQ(mouth.frame, 2u);  // the clock ran on all the same
    EXPECT_TRUE(nameCellLit(2));
    EXPECT_FALSE(nameCellLit(3));
}

TEST_F(SceneKit, EmptyMessageKeepsTheMouthShut)
{
    gSmallTextPage[0][0] = TEXT_END_MARK;
    MouthCounters mouth{4, 2};  // the next call opens frame 3
    drawDialogueLine(kLines, 3, 1, mouth, LINE_STORY);
    EXPECT_EQ(mouth.frame, 3u);
    EXPECT_EQ(heroMouthFrame(), 0);
    EXPECT_EQ(litMessageCells(), 0);
}

TEST_F(SceneKit, LineStartingMidCycleOpensWithTheRunningMouthFrame)
{
    writeSquares(gSmallTextPage[0], 50);
    MouthCounters mouth{};
    for (int call = 0; call < 10; ++call) drawDialogueLine(kLines, 3, 0, mouth, LINE_STORY);
    ASSERT_EQ(mouth.frame, 2u);
    gTextReveal = 0;
    fillPicture(gCanvasSurface, CANVAS_GROUND);
    drawDialogueLine(kLines, 3, 1, mouth, LINE_STORY);
    EXPECT_EQ(heroMouthFrame(), 2);
}

TEST_F(SceneKit, ListenersFirstWithShutMouthsThenTheSpeakerOnTop)
{
    writeSquares(gTextPage[1], 20);
    MouthCounters mouth{4, 0};  // frame 1 this call
    drawDialogueLine(kLines, 3, 2, mouth, LINE_STORY);
    // Opponent 0 listens behind companion A: where they overlap A shows.
    EXPECT_EQ(canvas(400, 300), sheetColour(0 + 400 - 383, 300 - 213));
    // Opponent 0's mouth lies under A's body: the listener's own shut mouth is covered.
    EXPECT_EQ(canvas(435, 228), sheetColour(435 - 383, 228 - 213));
    // A talks with frame 1.
    EXPECT_EQ(canvas(424, 252), sheetColour(98, 212));
    // N5's body shows where A's does not reach.
    EXPECT_EQ(canvas(474, 300), sheetColour(223 + 474 - 390, 300 - 188));
}

struct LookCase {
    const char* name;
    int look;
    bool window;
};

void PrintTo(const LookCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineLooks : public SceneKit, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LineLooks, TheWindowIsTheLinesUnlessTheSceneDrewIt)
{
    const LookCase& c = GetParam();
    MouthCounters mouth{};
    drawDialogueLine(kLines, 3, 0, mouth, c.look);
    EXPECT_EQ(canvas(600, 60) == sheetColour(600, 459), c.window);
}

INSTANTIATE_TEST_SUITE_P(Looks, LineLooks,
                         ::testing::Values(LookCase{"story", LINE_STORY, true},
                                           LookCase{"tutorial", LINE_TUTORIAL, false},
                                           LookCase{"second_story", LINE_SECOND_STORY, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneKit, UnlistedLineDrawsNothingButTheMouthClockRuns)
{
    writeSquares(gTextPage[0], 3);
    MouthCounters mouth{4, 3};
    for (int line : {-1, 3, 99}) {
        drawDialogueLine(kLines, 3, line, mouth, LINE_STORY);
        EXPECT_EQ(mouth.frame, 0u);
        mouth = MouthCounters{4, 3};
    }
    for (int y = 0; y < 480; y += 3)
        for (int x = 0; x < 640; x += 3) ASSERT_EQ(canvas(x, y), CANVAS_GROUND);
    EXPECT_EQ(gTextRevealTimer, REVEAL_STEP_FRAMES);
}

}  // namespace
