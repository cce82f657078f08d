// The second story's lines: speaker, message, listeners in drawing order.
#include "frontend/second_story.h"

namespace {

constexpr int N1 = SPEAKER_HERO;
constexpr int N2 = SPEAKER_COMPANION_A;
constexpr int N3 = SPEAKER_COMPANION_B;
constexpr int N5 = SPEAKER_OPPONENT_0;

}  // namespace

const DialogueLine gSecondMeetingLines[SECOND_STORY_LINE_COUNT] = {
    {N5, 1, {N2, N3, N1}},  // line 0: opponent 0 speaks first
    {N1, 2, {N2, N3, N5}},  // line 1
    {N2, 3, {N3, N5, N1}},  // line 2
    {N3, 4, {N2, N5, N1}},  // line 3
};

const DialogueLine gSecondResultLines[SECOND_STORY_LINE_COUNT] = {
    {N5, 1, {N2, N3, N1}},  // line 0
    {N2, 2, {N3, N5, N1}},  // line 1
    {N3, 3, {N2, N5, N1}},  // line 2
    {N1, 4, {N2, N3, N5}},  // line 3: the hero has the last word
};
