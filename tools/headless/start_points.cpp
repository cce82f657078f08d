/*
 * Parses the text of a start point and later puts the game there by writing its flow globals.
 * parseStartPoint and parsePracticePoint only fill a StartPoint; for a story step they look up the
 * asset set in the game's own scene and round-end tables, which also shows whether the step can be
 * entered. enterStartPoint does the writing, with enterScene as the common part of the story
 * starts. It checks nothing again, so it relies on the ranges the parsers enforce.
 */
#include "headless/start_points.h"

#include <cstdio>
#include <cstring>

#include "assets/asset_sets.h"
#include "battle/battle_frame.h"
#include "battle/fighter.h"
#include "battle/hit_reactions.h"
#include "battle/hud.h"
#include "battle/stage.h"
#include "frontend/menu.h"
#include "frontend/second_story.h"
#include "frontend/story.h"
#include "opponent/opponent.h"
#include "platform/music.h"
#include "platform/shell.h"

namespace {

// What the menu's rows write; the game keeps these numbers to itself.
constexpr int STORY_START_ASSET_SET = 10;
constexpr int STORY_START_MUSIC = 6;
constexpr int SECOND_START_ASSET_SET = 29;

// The asset set that enters a story step: a scene's way on, or a round end.
int storyStepAssetSet(int step)
{
    // Scene exits are searched before round ends and the first match wins, so a step reachable
    // both ways gets the scene's asset set.
    for (const StoryScene& scene : gStoryScenes)
        for (int i = 0; i < scene.beatCount; ++i) {
            const SceneExit& exit = scene.beats[i].exit;
            if (exit.kind == EXIT_NEXT_SCENE && exit.target == step) return exit.assetSet;
        }
    for (const RoundEndRow& row : gRoundEndRows) {
        if (row.phase != PHASE_STORY_FIGHT) continue;
        if (row.winStep == step) return row.winAssetSet;
        if (row.lossStep == step) return row.lossAssetSet;
    }
    // -1 marks a step that nothing enters; parseStartPoint turns it into a failure.
    return -1;
}

// The asset set of the second story's closing scene after a win or a loss.
int secondStepAssetSet(int step)
{
    for (const RoundEndRow& row : gRoundEndRows) {
        // Only the rows for opponent 0 count here, while storyStepAssetSet takes any opponent.
        if (row.phase != PHASE_SECOND_STORY_FIGHT || row.opponent != 0) continue;
        if (row.winStep == step) return row.winAssetSet;
        if (row.lossStep == step) return row.lossAssetSet;
    }
    return -1;
}

bool parseStep(const char* text, int* step)
{
    char extra = 0;
    // The %c catches leftovers: "12" converts one item and passes, "12x" converts two and fails,
    // and an empty text converts none.
    return std::sscanf(text, "%d%c", step, &extra) == 1;
}

// Called for practice and for the two story beginnings; the step starts leave the score and best
// score as they are.
void newGame()
{
    gScore = 0;
    gBestScore = BEST_SCORE_START;
}

// resetBattle has to come first, since it would wipe the step. The reload flag requests the load
// of the asset set chosen here.
void enterScene(int sceneKind, int step, int assetSet)
{
    resetBattle(Pyer, Cpu);
    gGameMode = MODE_IN_GAME;
    gInGamePhase = PHASE_SCENE;
    gSceneKind = sceneKind;
    gStoryStep = step;  // after the bout reset, which clears it
    gAssetSet = assetSet;
    gStage = STAGE_KEEP;  // scenes keep the loaded stage
    gReloadAssets = 1;
}

}  // namespace

bool parseStartPoint(const char* text, StartPoint* point)
{
    StartPoint parsed;
    if (std::strcmp(text, "story") == 0) {
        parsed.kind = START_STORY;
    } else if (std::strcmp(text, "second") == 0) {
        parsed.kind = START_SECOND;
    } else if (std::strncmp(text, "story:", 6) == 0 && parseStep(text + 6, &parsed.step)) {
        parsed.kind = START_STORY_STEP;
        parsed.assetSet = storyStepAssetSet(parsed.step);
    } else if (std::strncmp(text, "second:", 7) == 0 && parseStep(text + 7, &parsed.step)) {
        parsed.kind = START_SECOND_STEP;
        parsed.assetSet = secondStepAssetSet(parsed.step);
    } else {
        return false;
    }
    // `*point` is written only after this check, so a refused text leaves the caller's point
    // untouched.
    if ((parsed.kind == START_STORY_STEP || parsed.kind == START_SECOND_STEP) && parsed.assetSet < 0)
        return false;
    *point = parsed;
    return true;
}

bool parsePracticePoint(const char* text, StartPoint* point)
{
    int cpu = 0, stage = 0;
    char extra = 0;
    // "1:3" converts two items and passes; "1:3x" converts three and "1" only one, so both fail.
    if (std::sscanf(text, "%d:%d%c", &cpu, &stage, &extra) != 2) return false;
    if (cpu < 0 || cpu > 2 || stage < 1 || stage > 5) return false;
    *point = StartPoint{};
    point->kind = START_PRACTICE;
    point->cpu = cpu;
    point->stage = stage;
    return true;
}

void enterStartPoint(const StartPoint& point)
{
    switch (point.kind) {
    case START_PRACTICE:
        // The practice row, with the opponent off, then the one asked for.
        newGame();
        resetBattle(Pyer, Cpu);
        gGameMode = MODE_IN_GAME;
        gInGamePhase = PHASE_PRACTICE;
        gCpuAiOn = 0;
        // Opponents 0 to 2 use asset sets 1 to 3, so CPU 2 loads set 3.
        gAssetSet = point.cpu + 1;
        Cpu.cy_Nu = point.cpu;
        gStage = point.stage;
        gReloadAssets = 1;
        break;
    case START_STORY:
        newGame();
        gBgmNumber = STORY_START_MUSIC;
        enterScene(SCENE_STORY, STORY_TUTORIAL, STORY_START_ASSET_SET);
        // Must follow enterScene, which sets STAGE_KEEP; written earlier, the 0 would be lost.
        gStage = 0;
        break;
    case START_STORY_STEP:
        enterScene(SCENE_STORY, point.step, point.assetSet);
        break;
    case START_SECOND:
        newGame();
        enterScene(SCENE_SECOND_STORY, SECOND_START, SECOND_START_ASSET_SET);
        break;
    case START_SECOND_STEP:
        enterScene(SCENE_SECOND_STORY, point.step, point.assetSet);
        break;
    // START_LOGO ends up here and no global is written.
    default:
        break;
    }
}
