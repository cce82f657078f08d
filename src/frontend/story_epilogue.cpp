// The epilogue: full-screen pictures rolled one over the other with a wipe,
// a small figure walking across them, and back to the title.
#include "assets/pictures.h"
#include "battle/fighter.h"
#include "frontend/story.h"
#include "platform/display.h"
#include "platform/input.h"

namespace {

int phaseStart(int phase)
{
    int start = 1;
    for (int p = 0; p < phase && p < EPILOGUE_PHASE_COUNT; ++p) start += gEpiloguePhases[p].frames;
    return start;
}

// The left `width` columns of a slot's picture at the canvas' corner.
void drawPictureColumns(int slot, int width)
{
    const HostPicture* picture = gSurface[slot];
    if (picture == nullptr) return;
    int pictureWidth = hostPictureWidth(picture);
    if (width > pictureWidth) width = pictureWidth;
    if (width <= 0) return;
    hostCopyAt(gCanvasSurface, 0, 0, picture, HostRect{0, 0, width, hostPictureHeight(picture)}, 0);
}

}  // namespace

int epiloguePhaseAt(int frame)
{
    int end = 1;
    for (int phase = 0; phase < EPILOGUE_PHASE_COUNT; ++phase) {
        end += gEpiloguePhases[phase].frames;
        if (frame < end) return phase;
    }
    return EPILOGUE_PHASE_COUNT;
}

void drawEpilogueRoll(int frame)
{
    int phase = epiloguePhaseAt(frame);
    if (phase >= EPILOGUE_PHASE_COUNT) phase = EPILOGUE_PHASE_COUNT - 1;
    const EpiloguePhase& shown = gEpiloguePhases[phase];
    int into = frame - phaseStart(phase);
    if (phase > 0 && into >= 0 && into < shown.wipeFrames) {
        // The new picture's edge sweeps from the left over the old one.
        drawPictureColumns(gEpiloguePhases[phase - 1].slot, SCREEN_WIDTH);
        drawPictureColumns(shown.slot, SCREEN_WIDTH * (into + 1) / shown.wipeFrames);
        return;
    }
    drawPictureColumns(shown.slot, SCREEN_WIDTH);
}

void drawEpilogueFigure(int frame)
{
    if (frame < 0) frame = 0;
    const HostRect& cel = gEpilogueFigureCels[(frame / EPILOGUE_FIGURE_CEL_FRAMES) % EPILOGUE_FIGURE_CEL_COUNT];
    int celWidth = cel.right - cel.left;
    // One pixel every two frames, wrapping before the figure leaves the screen.
    int span = SCREEN_WIDTH - celWidth - 40;
    int x = 20 + (frame / 2) % span;
    hostCopyAt(gCanvasSurface, x, EPILOGUE_FIGURE_TOP, gSurface[EPILOGUE_FIGURE_SLOT], cel, HOST_COPY_KEYED);
}

void runStoryEpilogue()
{
    int32_t* pair = gStoryScene[storyScenePair(STORY_EPILOGUE)];
    for (int button = 0; button < SCENE_CONFIRM_BUTTONS; ++button) gButton[button] = 0;
    int frame = ++pair[SCENE_COUNTER];
    pair[SCENE_SUB_STATE] = epiloguePhaseAt(frame);
    drawEpilogueRoll(frame);
    drawEpilogueFigure(frame);

    // Only the joystick ends the roll early.
    if (--gSceneInputDelay < 0) {
        pollJoystick();
        gSceneInputDelay = 0;
    }
    if (sceneButtonsHeld(CONFIRM_ANY) || pair[SCENE_SUB_STATE] >= EPILOGUE_PHASE_COUNT) {
        gSceneInputDelay = SCENE_ADVANCE_DELAY;
        gTextReveal = 0;
        resetBattle(Pyer, Cpu);
        returnToTitle(EPILOGUE_MUSIC);
    }
    presentScene();
}
