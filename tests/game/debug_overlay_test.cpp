// The debug overlay: each page's lines, their Shift-JIS labels, values and
// places on the back buffer; pages that draw nothing; values wider than
// their field; the 32-byte line buffer never overrun.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "battle/animation.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "frontend/menu.h"
#include "host/host.h"
#include "platform/debug_overlay.h"
#include "platform/display.h"
#include "platform/input.h"
#include "sprites/fighter_sprites.h"

namespace {

// Neither all zeros nor all ones, so the black glyph pixels and the white behind them both differ
// from an untouched pixel.
constexpr uint16_t FILL = 0x4208;
constexpr HostTextStyle kBlackOnWhite{0x000000, true, 0xFFFFFF};

// The caller owns the picture: expectLines releases its own, while the back buffer's is released
// by the next freshBackBuffer.
HostPicture* filledPicture()
{
    HostPicture* picture = hostCreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) hostSetPixel(picture, x, y, FILL);
    return picture;
}

// A fresh back buffer filled alike; the one before is released.
void freshBackBuffer()
{
    // Releasing the old picture first lets one test call this several times, as the wide-value
    // test does, without leaking a picture at each call.
    hostReleasePicture(gBackBuffer);
    gBackBuffer = filledPicture();
}

// One line as it should stand on the back buffer.
struct Line {
    // The top row of the text; the column is fixed at 0 by expectLines.
    int y;
    std::string text;
};

// It takes two bytes of the line buffer where an ASCII bracket takes one, which counts towards the
// 31 characters a line can hold.
const std::string kParen = "\x81\x6a";  // the full-width closing bracket

// The back buffer must equal a picture with exactly these lines drawn.
void expectLines(const std::vector<Line>& lines, const std::string& what)
{
    // The wanted picture starts from the same fill, so a stray pixel outside the listed lines also
    // fails, and an empty list means that nothing may be drawn.
    HostPicture* want = filledPicture();
    for (const Line& line : lines)
        ASSERT_TRUE(hostDrawText(want, 0, line.y, line.text.data(), int(line.text.size()), kBlackOnWhite))
            << what << ": the font must draw";
    // Each differing pixel is counted but only the first three are reported; a misplaced line
    // would otherwise flood the log with thousands of failures.
    int wrong = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            if (hostGetPixel(gBackBuffer, x, y) == hostGetPixel(want, x, y)) continue;
            if (++wrong <= 3)
                ADD_FAILURE() << what << ": (" << x << ", " << y << ") is " << hostGetPixel(gBackBuffer, x, y)
                              << ", want " << hostGetPixel(want, x, y);
        }
    EXPECT_EQ(wrong, 0) << what << ": pixels wrong";
    hostReleasePicture(want);
}

// The fractions reveal how values are cut: 70.9 must show as 70 and 380.75 as 380. The spacing is
// 365 - 245.9 = 119.1, shown as 119, and Ef_Kak is shown times 1000, so 0.7 gives 700.
void setFight()
{
    gMv1 = 17;
    Pyer.cy_X = 70.9;
    Pyer.cy_Y = 435.0;
    ipNum = 6;
    Pyer.lr_Nu = 0;
    Cpu.lr_Nu = 1;
    F_count1 = 4;
    F_num1 = 12;
    gMv2 = 9;
    Cpu.cy_Nu = 2;
    Cpu.cy_X = 600.0;
    Cpu.cy_Y = 380.75;
    F_count2 = 3;
    F_num2 = 0;
    gCpuSpacingOffset = 235;  // Cpu's front at 365, Pyer's at 245.9
    Grand_Line = 470;
    Ef_Kak = 0.7;
}

TEST(DebugOverlay, PageOneShowsThePlayer)
{
    freshBackBuffer();
    setFight();
    drawDebugOverlay(1);
    expectLines({{0, "gMv1(   17" + kParen},
                 {20, "Pyer.cy_X(   70" + kParen},
                 {40, "Pyer.cy_Y(  435" + kParen},
                 {60, "ipNum(    6" + kParen},
                 {80, "Pyer.lr_Nu(    0" + kParen},
                 {100, "Cpu.lr_Nu(    1" + kParen},
                 {120, "F_count1(    4" + kParen},
                 {140, "F_num1(   12" + kParen}},
                "page 1");
    // The lines share one buffer and each overwrites the one before, so after a page it holds that
    // page's last line.
    EXPECT_EQ(std::string(gLineBuffer), "F_num1(   12" + kParen) << "the last line formatted";
}

// setFight does not touch cpuX_Df, so the two zero lines need both entries to be zero on entry.
TEST(DebugOverlay, PageTwoShowsTheCpu)
{
    freshBackBuffer();
    setFight();
    drawDebugOverlay(2);
    expectLines({{0, "gMv2(    9" + kParen},
                 {20, "Cpu.cy_Nu(    2" + kParen},
                 {40, "Cpu.cy_X(  600" + kParen},
                 {60, "Cpu.cy_Y(  380" + kParen},
                 {80, "cpuX_Df[0](    0" + kParen},
                 {100, "cpuX_Df[1](    0" + kParen},
                 {120, "F_count2(    3" + kParen},
                 {140, "F_num2(    0" + kParen}},
                "page 2");
}

TEST(DebugOverlay, PageThreeShowsTheSpacingAndTheGroundAndLeavesTwoRowsEmpty)
{
    freshBackBuffer();
    setFight();
    drawDebugOverlay(3);
    // The label is spelled as Shift-JIS bytes, two for each of its six characters, so the test
    // does not depend on the encoding of the source.
    const std::string spacing = "\x8a\xd4\x8d\x87\x82\xa2\x82\x77\x8d\xc0\x95\x57";  // 間合いＸ座標
    expectLines({{0, spacing + "(  119" + kParen},
                 {20, "Grand_Line(  470" + kParen},
                 {40, "gMv1(   17" + kParen},
                 {60, "gMv2(    9" + kParen},
                 {80, "N(   55" + kParen},  // 435 - 380, each truncated first
                 {140, "Ef_Kak(       700" + kParen}},
                "page 3");
}

TEST(DebugOverlay, NegativeValuesTruncateTowardZero)
{
    freshBackBuffer();
    setFight();
    // 435.9 is cut to 435 and 300.2 to 300 before the subtraction, giving -135.
    Cpu.cy_Y = 435.9;
    Pyer.cy_Y = 300.2;  // 300 - 435
    Ef_Kak = -0.0019;   // -1.9 becomes -1
    drawDebugPage3(0, 0);
    expectLines({{0, "\x8a\xd4\x8d\x87\x82\xa2\x82\x77\x8d\xc0\x95\x57(  119" + kParen},
                 {20, "Grand_Line(  470" + kParen},
                 {40, "gMv1(   17" + kParen},
                 {60, "gMv2(    9" + kParen},
                 {80, "N( -135" + kParen},
                 {140, "Ef_Kak(        -1" + kParen}},
                "negative values");
}

TEST(DebugOverlay, OtherPagesDrawNothing)
{
    setFight();
    // 0 and 4 are the neighbours of the valid pages 1 to 3; -1 and 99 lie further out.
    for (int page : {0, 4, -1, 99}) {
        freshBackBuffer();
        // Ten bytes are the nine letters and the closing zero. Finding them unchanged shows that
        // nothing was even formatted, which the pixels alone could not tell.
        std::memcpy(gLineBuffer, "untouched", 10);
        drawDebugOverlay(page);
        expectLines({}, "page " + std::to_string(page));
        EXPECT_EQ(std::string(gLineBuffer), "untouched") << "page " << page;
    }
}

TEST(DebugOverlay, AValueWiderThanItsFieldIsPrintedWhole)
{
    freshBackBuffer();
    setFight();
    gMv1 = 1234567;
    // Written as a subtraction because 2147483648 does not fit an int, so the minus sign would
    // apply to a wider type.
    F_num1 = -2147483647 - 1;
    // Times 1000 and truncated this is -1234567891, which still fits a 32-bit int.
    Ef_Kak = -1234567.8915;  // eleven places for a field of ten
    drawDebugPage1(0, 0);
    EXPECT_EQ(std::string(gLineBuffer), "F_num1(-2147483648" + kParen);
    freshBackBuffer();
    drawDebugPage3(0, 0);
    EXPECT_EQ(std::string(gLineBuffer), "Ef_Kak(-1234567891" + kParen);
    freshBackBuffer();
    // Page 1 is drawn again because its pixels were dropped with the earlier back buffer; only
    // this last drawing is compared on screen.
    drawDebugPage1(0, 0);
    expectLines({{0, "gMv1(1234567" + kParen},
                 {20, "Pyer.cy_X(   70" + kParen},
                 {40, "Pyer.cy_Y(  435" + kParen},
                 {60, "ipNum(    6" + kParen},
                 {80, "Pyer.lr_Nu(    0" + kParen},
                 {100, "Cpu.lr_Nu(    1" + kParen},
                 {120, "F_count1(    4" + kParen},
                 {140, "F_num1(-2147483648" + kParen}},
                "wide values");
}

TEST(DebugOverlay, PositionsOutsideAnyIntAreShownAsTheIndefiniteInteger)
{
    freshBackBuffer();
    setFight();
    // Far above 2147483647, the largest int. The expected -2147483648 is what the x86 truncating
    // conversion yields for a value out of range.
    Cpu.cy_X = 1e12;
    drawDebugPage2(0, 0);
    expectLines({{0, "gMv2(    9" + kParen},
                 {20, "Cpu.cy_Nu(    2" + kParen},
                 {40, "Cpu.cy_X(-2147483648" + kParen},
                 {60, "Cpu.cy_Y(  380" + kParen},
                 {80, "cpuX_Df[0](    0" + kParen},
                 {100, "cpuX_Df[1](    0" + kParen},
                 {120, "F_count2(    3" + kParen},
                 {140, "F_num2(    0" + kParen}},
                "far position");
}

TEST(DebugOverlay, ALineLongerThanTheBufferIsCutToIt)
{
    freshBackBuffer();
    // A label of 28 bytes and a value of 7: 37 bytes would not fit.
    drawDebugLine(0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZab(%5d)", 1234567);
    // 31 characters and the closing zero fill the 32 bytes: 28 of label, the bracket and the first
    // two digits. The screen must show the same cut text.
    EXPECT_EQ(std::strlen(gLineBuffer), 31u);
    EXPECT_EQ(std::string(gLineBuffer), "ABCDEFGHIJKLMNOPQRSTUVWXYZab(12");
    expectLines({{0, "ABCDEFGHIJKLMNOPQRSTUVWXYZab(12"}}, "cut line");
}

TEST(DebugOverlay, NoBackBufferDrawsNothingAndDoesNotCrash)
{
    // The test means something only with no back buffer set, so it stops here if one is left over.
    ASSERT_EQ(gBackBuffer, nullptr);
    setFight();
    for (int page = 0; page <= 4; ++page) drawDebugOverlay(page);
    // Formatting goes on without a buffer to draw on: the text is page 3's last line, since page 4
    // adds nothing after it.
    EXPECT_EQ(std::string(gLineBuffer), "Ef_Kak(       700" + kParen);
}

}  // namespace
