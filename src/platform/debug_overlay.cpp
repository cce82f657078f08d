/*
 * Formats single integers of the fight into labelled lines and draws them on the back buffer. A
 * page routine picks the values and gives each a row, line() turns the row into a height, and
 * drawDebugLine formats and draws the text. The lines share gLineBuffer, so one has to be drawn
 * before the next is formatted. Doubles go through truncated() first, because the formats take an
 * int.
 */
#include "platform/debug_overlay.h"

#include <cstdint>
#include <cstdio>

#include "battle/animation.h"
#include "battle/fighter.h"
#include "battle/jump.h"
#include "battle/motion.h"
#include "frontend/menu.h"
#include "host/host.h"
#include "platform/display.h"
#include "platform/input.h"
#include "sprites/fighter_sprites.h"

int gDebugX = 0, gDebugY = 0;
int cpuX_Df[2] = {0, 0};

namespace {

// The lines' formats in Shift-JIS: a label, "(", the value, a full-width "）".
const char kMv1[] = "gMv1(%5d\x81\x6a";                  // gMv1(%5d）
// Each format holds exactly one %d conversion, matching the one int that drawDebugLine passes; a
// second conversion would read an argument that is not there.
const char kPyerX[] = "Pyer.cy_X(%5d\x81\x6a";           // Pyer.cy_X(%5d）
const char kPyerY[] = "Pyer.cy_Y(%5d\x81\x6a";           // Pyer.cy_Y(%5d）
const char kIpNum[] = "ipNum(%5d\x81\x6a";               // ipNum(%5d）
const char kPyerFacing[] = "Pyer.lr_Nu(%5d\x81\x6a";     // Pyer.lr_Nu(%5d）
const char kCpuFacing[] = "Cpu.lr_Nu(%5d\x81\x6a";       // Cpu.lr_Nu(%5d）
const char kCount1[] = "F_count1(%5d\x81\x6a";           // F_count1(%5d）
const char kNum1[] = "F_num1(%5d\x81\x6a";               // F_num1(%5d）
const char kMv2[] = "gMv2(%5d\x81\x6a";                  // gMv2(%5d）
const char kCpuNumber[] = "Cpu.cy_Nu(%5d\x81\x6a";       // Cpu.cy_Nu(%5d）
const char kCpuX[] = "Cpu.cy_X(%5d\x81\x6a";             // Cpu.cy_X(%5d）
const char kCpuY[] = "Cpu.cy_Y(%5d\x81\x6a";             // Cpu.cy_Y(%5d）
const char kCpuDf0[] = "cpuX_Df[0](%5d\x81\x6a";         // cpuX_Df[0](%5d）
const char kCpuDf1[] = "cpuX_Df[1](%5d\x81\x6a";         // cpuX_Df[1](%5d）
const char kCount2[] = "F_count2(%5d\x81\x6a";           // F_count2(%5d）
const char kNum2[] = "F_num2(%5d\x81\x6a";               // F_num2(%5d）
const char kSpacing[] =
    "\x8a\xd4\x8d\x87\x82\xa2\x82\x77\x8d\xc0\x95\x57(%5d\x81\x6a";  // 間合いＸ座標(%5d）
const char kGroundLine[] = "Grand_Line(%5d\x81\x6a";     // Grand_Line(%5d）
const char kHeightGap[] = "N(%5d\x81\x6a";               // N(%5d）
const char kSparkScale[] = "Ef_Kak(%10d\x81\x6a";        // Ef_Kak(%10d）

// The device context's defaults: black text on an opaque white cell.
constexpr HostTextStyle kDebugText{0x000000, true, 0xFFFFFF};

// Toward zero; a value that fits no int gives the processor's "integer
// indefinite", as the conversion instruction does.
int truncated(double value)
{
    // Casting an out-of-range double to int is undefined in C++, so the range is tested first. The
    // lower bound is one below INT32_MIN because -2147483648.5 still truncates to a value that
    // fits. The test is written as a negation so that NaN, which fails every comparison, also
    // gives INT32_MIN.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
    return int32_t(value);
}

int line(int y, int row)
{
    // Rows count from 0: with y at 10, row 7 stands at 10 + 20 * 7 = 150.
    return y + DEBUG_LINE_HEIGHT * row;
}

}  // namespace

void drawDebugLine(int x, int y, const char* format, int value)
{
    // snprintf returns the length the whole text needs, not the length it stored. A cut line
    // therefore has its length lowered to the buffer size less one, the last byte being the
    // terminator. A negative result means the formatting failed, and nothing is drawn.
    int length = std::snprintf(gLineBuffer, sizeof gLineBuffer, format, value);
    if (length < 0) return;
    if (length >= int(sizeof gLineBuffer)) length = int(sizeof gLineBuffer) - 1;
    hostDrawText(gBackBuffer, x, y, gLineBuffer, length, kDebugText);
}

void drawDebugOverlay(int page)
{
    switch (page) {
    case 1: drawDebugPage1(gDebugX, gDebugY); break;
    case 2: drawDebugPage2(gDebugX, gDebugY); break;
    case 3: drawDebugPage3(gDebugX, gDebugY); break;
    default: break;
    }
}

void drawDebugPage1(int x, int y)
{
    drawDebugLine(x, line(y, 0), kMv1, gMv1);
    drawDebugLine(x, line(y, 1), kPyerX, truncated(Pyer.cy_X));
    drawDebugLine(x, line(y, 2), kPyerY, truncated(Pyer.cy_Y));
    drawDebugLine(x, line(y, 3), kIpNum, ipNum);
    drawDebugLine(x, line(y, 4), kPyerFacing, Pyer.lr_Nu);
    drawDebugLine(x, line(y, 5), kCpuFacing, Cpu.lr_Nu);
    drawDebugLine(x, line(y, 6), kCount1, F_count1);
    drawDebugLine(x, line(y, 7), kNum1, F_num1);
}

void drawDebugPage2(int x, int y)
{
    drawDebugLine(x, line(y, 0), kMv2, gMv2);
    drawDebugLine(x, line(y, 1), kCpuNumber, Cpu.cy_Nu);
    drawDebugLine(x, line(y, 2), kCpuX, truncated(Cpu.cy_X));
    drawDebugLine(x, line(y, 3), kCpuY, truncated(Cpu.cy_Y));
    drawDebugLine(x, line(y, 4), kCpuDf0, cpuX_Df[0]);
    drawDebugLine(x, line(y, 5), kCpuDf1, cpuX_Df[1]);
    drawDebugLine(x, line(y, 6), kCount2, F_count2);
    drawDebugLine(x, line(y, 7), kNum2, F_num2);
}

// Rows 5 and 6 stay empty.
void drawDebugPage3(int x, int y)
{
    // Each height truncated first; the difference wraps like the 32-bit original.
    int heightGap = int32_t(uint32_t(truncated(Pyer.cy_Y)) - uint32_t(truncated(Cpu.cy_Y)));
    // The fraction is lost on screen: a spacing of 1.7 shows as 1, although isCpuFreeToAct counts
    // only 1.0 or less as touching.
    drawDebugLine(x, line(y, 0), kSpacing, truncated(getSpacingX(Pyer, Cpu)));
    drawDebugLine(x, line(y, 1), kGroundLine, Grand_Line);
    drawDebugLine(x, line(y, 2), kMv1, gMv1);
    drawDebugLine(x, line(y, 3), kMv2, gMv2);
    drawDebugLine(x, line(y, 4), kHeightGap, heightGap);
    // Scaled by 1000 to keep three decimals in an integer line: 1.25 shows as 1250.
    drawDebugLine(x, line(y, 7), kSparkScale, truncated(Ef_Kak * 1000.0));
}
