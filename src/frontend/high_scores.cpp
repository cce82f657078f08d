// The high-score table: three entries in memory, merged with the last game's
// best score whenever the page is shown.
#include <cstdio>

#include "battle/hud.h"
#include "frontend/menu.h"
#include "frontend/title.h"
#include "platform/display.h"
#include "platform/input.h"

int gHighScores[HIGH_SCORE_COUNT] = {0, 0, 0};
char gLineBuffer[LINE_BUFFER_SIZE];

namespace {

constexpr int HIGH_SCORE_LEFT = 238;
constexpr int HIGH_SCORE_TOP = 100;
constexpr int HIGH_SCORE_LINE_HEIGHT = 20;

}  // namespace

// Works down the table, pushing lower entries along: 900, 700, 500 with a best of 800 becomes 900,
// 800, 700 if the floor is no higher than 700.
void mergeHighScores(int best)
{
    int& first = gHighScores[0];
    int& second = gHighScores[1];
    int& third = gHighScores[2];
    // Strict comparisons: a score equal to an entry is not entered twice.
    if (first < best) {
        third = second;
        second = first;
        first = best;
    } else if (first < HIGH_SCORE_FLOOR) {
        first = HIGH_SCORE_FLOOR;
    }
    // Reads first as the step above left it, so a best just placed there fails best < first and is
    // not entered again.
    if (second < best && best < first) {
        third = second;
        second = best;
    } else if (second < HIGH_SCORE_FLOOR) {
        second = HIGH_SCORE_FLOOR;
    }
    if (third < best && best < second) {
        third = best;
    } else if (third < HIGH_SCORE_FLOOR) {
        third = HIGH_SCORE_FLOOR;
    }
}

void showHighScores()
{
    clearMenuButtons();
    mergeHighScores(gBestScore);
    drawWholePicture(SLOT_TEXT_BACKDROP);
    const HostTextStyle white{0xFFFFFF, false, 0};
    for (int k = 0; k < HIGH_SCORE_COUNT; ++k) {
        int length = std::snprintf(gLineBuffer, sizeof gLineBuffer, gHighScoreFormats[k], gHighScores[k]);
        if (length < 0) continue;
        // snprintf returns the length the whole text would need, so a cut line must be held to the
        // characters that fit before the terminator.
        if (length >= int(sizeof gLineBuffer)) length = int(sizeof gLineBuffer) - 1;
        hostDrawText(gBackBuffer, HIGH_SCORE_LEFT, HIGH_SCORE_TOP + HIGH_SCORE_LINE_HEIGHT * k, gLineBuffer,
                     length, white);
    }
    stepMenuLockOut();
    // Tested after the drawing, so the page is still painted in the frame that closes it.
    if (ipNum == DIRECTION_LEFT) gMenuItemOpen = 0;
}
