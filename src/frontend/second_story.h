// The second story: its introduction, its scenes and its one fight.
#pragma once

#include "frontend/scene_kit.h"

enum SecondStoryStep : int {
    SECOND_START = 0,       // one frame that sets the meeting up
    SECOND_MEETING = 1,
    SECOND_AFTER_WIN = 2,
    SECOND_AFTER_LOSS = 3,  // the same closing scene as after a win
};

constexpr int SECOND_STORY_LINE_COUNT = 4;
constexpr int SECOND_MEETING_DELAY = 30;  // the lock-out after an advance in the meeting
constexpr int SECOND_CLOSING_DELAY = 50;  // and in the closing scene
constexpr int SECOND_CLOSING_CARD_FRAMES = 60;
constexpr int SECOND_FIGHT_ASSET_SET = 1;  // opponent 0
constexpr int SECOND_FIGHT_STAGE = 4;      // stage 1 with its props
constexpr int SECOND_FIGHT_MUSIC = 0;
constexpr int SECOND_LAST_LINE_STATE = 4;  // sub-states 1-4 are the lines
constexpr int SECOND_CLOSING_CARD_STATE = 5;

// Who says which message, the companions drawn shifted aside.
extern const DialogueLine gSecondMeetingLines[SECOND_STORY_LINE_COUNT];
extern const DialogueLine gSecondResultLines[SECOND_STORY_LINE_COUNT];

void runSecondStoryStep();
void runSecondStoryMeeting();
void runSecondStoryResult();
void drawSecondStoryMeetingLine(int line);
void drawSecondStoryResultLine(int line);
