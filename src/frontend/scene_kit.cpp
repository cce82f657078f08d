/*
 * Composes dialogue scenes on gCanvasSurface from text buffers and pieces of one sheet.
 * drawDialogueLine is the top of the path: it moves the mouth clock, looks up the name and message
 * by number, draws the window, name and listeners, and runs the typewriter, whose result decides
 * whether the speaker's mouth moves. Sheet pieces are copied keyed, so the order of the calls is
 * the order of overlap. Typewriter progress lives in two globals shared by all lines and is not
 * rewound here; whoever changes the line must set gTextReveal to 0 first.
 */
#include "frontend/scene_kit.h"

#include "assets/pictures.h"
#include "assets/text_pages.h"
#include "platform/display.h"

int gTextReveal = 0;
// The first wait is longer than the later ones: 15 takes 16 held calls to pass zero, while the
// reload of 5 takes 6.
int gTextRevealTimer = 15;

namespace {

const HostTextStyle kWhiteText = {0xFFFFFF, false, 0};

// One character, exactly its two bytes, at its cell.
void drawCharacter(const uint8_t* text, int at, int x, int y)
{
    hostDrawText(gCanvasSurface, x, y, reinterpret_cast<const char*>(text + at), 2, kWhiteText);
}

// Whether a whole character starts at `at` inside the buffer.
bool characterFits(int at, int size)
{
    // With a size of 10, offset 8 fits and offset 9 does not, since its second byte would lie
    // outside.
    return at >= 0 && at + 2 <= size;
}

HostRect shifted(const HostRect& rect, int dx, int dy)
{
    return HostRect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

void copySheetPiece(const HostRect& source, const HostRect& dest)
{
    hostCopy(gCanvasSurface, dest, gSurface[SCENE_SHEET_SLOT], source, HOST_COPY_KEYED);
}

}  // namespace

void drawMessageWindow()
{
    hostCopyAt(gCanvasSurface, 0, 0, gSurface[SCENE_SHEET_SLOT], MESSAGE_WINDOW_SOURCE, HOST_COPY_KEYED);
}

void drawSpeakerName(const uint8_t* name, int size)
{
    if (name == nullptr) return;
    int at = 0;
    for (int row = 0; row < NAME_ROWS; ++row) {
        for (int column = 0; column < NAME_COLUMNS; ++column) {
            // A name without its end mark stops at the end of its buffer.
            if (!characterFits(at, size) || name[at] == TEXT_END_MARK) return;
            drawCharacter(name, at, NAME_LEFT + TEXT_CELL_WIDTH * column, NAME_TOP + TEXT_CELL_HEIGHT * row);
            at += 2;
        }
        // A zero byte ends the name only here, after a full row of five characters; inside a row
        // only the end mark or the buffer's end does. The size test comes first so that name[at]
        // is not read past the buffer.
        if (at >= size || name[at] == 0) return;
    }
}

// The revealed part is redrawn from the start on each call. With gTextReveal at 0 the character at
// offset 0 is drawn and the loop holds at offset 2; when the timer expires, 2 becomes the new
// limit and the next call draws two characters.
bool drawMessageTypewriter(const uint8_t* text, int size)
{
    if (text == nullptr) return false;
    int at = 0;
    bool held = false;  // stopped at the reveal limit
    for (int row = 0; row < MESSAGE_ROWS && !held; ++row) {
        for (int column = 0; column < MESSAGE_COLUMNS; ++column) {
            // Tested before the end mark, so the message still counts as being spoken for one more
            // reveal step after its last character appears.
            if (at > gTextReveal) {
                held = true;
                break;
            }
            // The buffer's end counts as the text's end.
            if (!characterFits(at, size) || text[at] == TEXT_END_MARK) return false;
            drawCharacter(text, at, MESSAGE_LEFT + TEXT_CELL_WIDTH * column,
                          MESSAGE_TOP + TEXT_CELL_HEIGHT * row);
            at += 2;
        }
        // This is reached after a hold too, so a zero byte at the next unrevealed offset ends the
        // message even in the middle of a row. The timer is then left as it is.
        if (at >= size || text[at] == 0) return false;
    }
    if (--gTextRevealTimer < 0) {
        gTextReveal = at;
        gTextRevealTimer = REVEAL_STEP_FRAMES;
    }
    return true;
}

// Shadow, body and mouth are laid down in that order, all moved by the same offset. The shadow's
// size comes from its source, 89x21, so a corner at (150, 418) gives a destination ending at (239,
// 439).
void drawPortrait(int speaker, uint32_t mouthFrame, int dx, int dy)
{
    if (speaker < 0 || speaker >= SPEAKER_COUNT) return;
    const Portrait& portrait = gPortraits[speaker];
    int shadowWidth = PORTRAIT_SHADOW_SOURCE.right - PORTRAIT_SHADOW_SOURCE.left;
    int shadowHeight = PORTRAIT_SHADOW_SOURCE.bottom - PORTRAIT_SHADOW_SOURCE.top;
    HostRect shadow{portrait.shadowX, portrait.shadowY, portrait.shadowX + shadowWidth,
                    portrait.shadowY + shadowHeight};
    copySheetPiece(PORTRAIT_SHADOW_SOURCE, shifted(shadow, dx, dy));
    copySheetPiece(portrait.bodySource, shifted(portrait.bodyDest, dx, dy));
    // The bound also protects the table index below. The frame is unsigned, so a negative value
    // passed in becomes a large one and draws no mouth.
    if (mouthFrame >= MOUTH_FRAME_COUNT) return;
    const MouthPiece& mouth = gMouthPieces[speaker][mouthFrame];
    copySheetPiece(mouth.source, shifted(mouth.dest, dx, dy));
}

void drawHeroPortrait(uint32_t mouthFrame)
{
    drawPortrait(SPEAKER_HERO, mouthFrame);
}

void drawCompanionAPortrait(uint32_t mouthFrame)
{
    drawPortrait(SPEAKER_COMPANION_A, mouthFrame);
}

void drawCompanionBPortrait(uint32_t mouthFrame)
{
    drawPortrait(SPEAKER_COMPANION_B, mouthFrame);
}

void drawOpponent0Portrait(uint32_t mouthFrame)
{
    drawPortrait(SPEAKER_OPPONENT_0, mouthFrame);
}

void drawOpponent1Portrait(uint32_t mouthFrame)
{
    drawPortrait(SPEAKER_OPPONENT_1, mouthFrame);
}

void drawOpponent2Portrait(uint32_t mouthFrame)
{
    drawPortrait(SPEAKER_OPPONENT_2, mouthFrame);
}

void drawCompanionAPortraitAt(uint32_t mouthFrame, int32_t dx, int32_t dy)
{
    drawPortrait(SPEAKER_COMPANION_A, mouthFrame, dx, dy);
}

void drawCompanionBPortraitAt(uint32_t mouthFrame, int32_t dx, int32_t dy)
{
    drawPortrait(SPEAKER_COMPANION_B, mouthFrame, dx, dy);
}

const uint8_t* speakerNameText(int speaker, int* size)
{
    if (speaker < 0 || speaker >= SPEAKER_NAME_COUNT) {
        *size = 0;
        return nullptr;
    }
    *size = SPEAKER_NAME_SIZE;
    return gSpeakerName[speaker];
}

const uint8_t* messageText(int message, int* size)
{
    if (message >= 1 && message <= TEXT_PAGE_COUNT) {
        *size = TEXT_PAGE_SIZE;
        return gTextPage[message - 1];
    }
    // Numbering runs on from the large pages: the first message after TEXT_PAGE_COUNT gives index
    // 0 here. Message 0 gives a negative index and ends at nullptr.
    int small = message - 1 - TEXT_PAGE_COUNT;
    if (small >= 0 && small < SMALL_TEXT_PAGE_COUNT) {
        *size = SMALL_TEXT_PAGE_SIZE;
        return gSmallTextPage[small];
    }
    *size = 0;
    return nullptr;
}

// A frame lasts five calls and the cycle twenty. Frame 3 repeats the pieces of frame 1, so the
// mouth goes 0, 1, 2, 1 and back to 0.
void advanceMouth(MouthCounters& mouth)
{
    if (++mouth.tick >= MOUTH_TICKS) {
        mouth.tick = 0;
        if (++mouth.frame >= MOUTH_FRAME_COUNT) mouth.frame = 0;
    }
}

namespace {

void drawLinePortrait(int speaker, uint32_t mouthFrame, int look)
{
    if (look == LINE_SECOND_STORY && speaker == SPEAKER_COMPANION_A)
        drawCompanionAPortraitAt(mouthFrame, SECOND_STORY_COMPANION_A_DX, SECOND_STORY_COMPANION_A_DY);
    else if (look == LINE_SECOND_STORY && speaker == SPEAKER_COMPANION_B)
        drawCompanionBPortraitAt(mouthFrame, SECOND_STORY_COMPANION_B_DX, SECOND_STORY_COMPANION_B_DY);
    else
        drawPortrait(speaker, mouthFrame);
}

}  // namespace

void drawDialogueLine(const DialogueLine* lines, int lineCount, int line, MouthCounters& mouth,
                      int look)
{
    // The mouth keeps moving between lines and while nobody talks.
    advanceMouth(mouth);
    if (lines == nullptr || line < 0 || line >= lineCount) return;
    const DialogueLine& entry = lines[line];

    if (look != LINE_TUTORIAL) drawMessageWindow();
    int nameSize = 0;
    const uint8_t* name = speakerNameText(entry.speaker, &nameSize);
    drawSpeakerName(name, nameSize);
    for (int listener : entry.listeners) {
        if (listener == NO_SPEAKER) break;
        drawLinePortrait(listener, 0, look);
    }
    int textSize = 0;
    const uint8_t* text = messageText(entry.message, &textSize);
    // This has to run before the speaker is drawn, because its result picks the mouth frame. An
    // unknown message gives a null text, which returns false and leaves the mouth at frame 0.
    bool talking = drawMessageTypewriter(text, textSize);
    drawLinePortrait(entry.speaker, talking ? mouth.frame : 0, look);
}
