// The story's cards and texts against the scenes that show them, read from
// the game's own tables: which asset set enters each scene, who its lines and
// cards show, and which stage the fight before or after it is on. A card
// stands in every scene that loads it, so every name on it must be someone
// each of those scenes shows, and its place must be that of the scene's
// background and of the fight's stage; a line shown after fights with
// several opponents must name none of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_sets.h"
#include "assets/pictures.h"
#include "assets/text_pages.h"
#include "battle/battle_frame.h"
#include "battle/hud.h"
#include "frontend/scene_kit.h"
#include "frontend/second_story.h"
#include "frontend/story.h"
#include "host/host.h"
#include "support/harness.h"

// The tool's table of places and cards, to hold it against the game's scenes
// (compiled in by tests/support/content_tables.cpp).
#include "content/looks.h"
#include "content/scene_places.h"

namespace {

// The cards name cast members, the scenes show speakers: the same people in
// the same order.
static_assert(int(CAST_HERO) == int(SPEAKER_HERO) && int(CAST_COMPANION_A) == int(SPEAKER_COMPANION_A) &&
              int(CAST_COMPANION_B) == int(SPEAKER_COMPANION_B) && int(CAST_RIVAL_0) == int(SPEAKER_OPPONENT_0) &&
              int(CAST_RIVAL_1) == int(SPEAKER_OPPONENT_1) && int(CAST_RIVAL_2) == int(SPEAKER_OPPONENT_2));

// What the game keeps to itself: the set that the tutorial's end and the
// second story's introduction enter their first scene with.
constexpr int MEET_0_ASSET_SET = 11;
constexpr int SECOND_MEETING_ASSET_SET = 29;

// The line table that each story scene's line routine draws.
struct LineTable {
    LineRoutine routine;
    const DialogueLine* lines;
    int count;
};

const LineTable kLineTables[] = {
    {drawMeetOpponent0Line, gMeetOpponent0Lines, MEET_0_LINE_COUNT},
    {drawWinOpponent0Line, gWinOpponent0Lines, WIN_0_LINE_COUNT},
    {drawGameOverLineA, gGameOverLines, TWO_LINE_COUNT},
    {drawMeetOpponent1Line, gOpponent1Lines, TWO_LINE_COUNT},
    {drawWinOpponent1Line, gOpponent1Lines, TWO_LINE_COUNT},
    {drawGameOverLineB, gGameOverLines, TWO_LINE_COUNT},
    {drawMeetOpponent2Line, gOpponent2Lines, TWO_LINE_COUNT},
    {drawWinOpponent2Line, gOpponent2Lines, TWO_LINE_COUNT},
    {drawGameOverLineC, gGameOverLines, TWO_LINE_COUNT},
    {drawEndingLine, gEndingLines, ENDING_LINE_COUNT},
};

// One scene as a player meets it: the set it is entered with, who it shows,
// the messages its lines show, the stages of the fights it leads to or
// follows, and the opponents of the fights it follows.
struct ShownScene {
    std::string name;
    int assetSet;
    std::set<int> people;
    std::vector<const DialogueLine*> lines;
    std::set<int> stages;
    std::set<int> after;
};

void addLine(ShownScene* scene, const DialogueLine& line)
{
    scene->lines.push_back(&line);
    scene->people.insert(line.speaker);
    for (int listener : line.listeners)
        if (listener != NO_SPEAKER) scene->people.insert(listener);
}

// The stages that story fights against the opponent are fought on.
std::set<int> storyFightStages(int opponent)
{
    std::set<int> stages;
    for (const StoryScene& scene : gStoryScenes)
        for (int i = 0; i < scene.beatCount; ++i) {
            const SceneExit& exit = scene.beats[i].exit;
            if (exit.kind == EXIT_FIGHT && exit.assetSet - 1 == opponent) stages.insert(exit.stage);
        }
    return stages;
}

// The sets a story step is entered with: a scene's way on, a round end, or
// the tutorial's end.
std::set<int> storyStepAssetSets(int step)
{
    std::set<int> sets;
    if (step == STORY_MEET_0) sets.insert(MEET_0_ASSET_SET);
    for (const StoryScene& scene : gStoryScenes)
        for (int i = 0; i < scene.beatCount; ++i) {
            const SceneExit& exit = scene.beats[i].exit;
            if (exit.kind == EXIT_NEXT_SCENE && exit.target == step) sets.insert(exit.assetSet);
        }
    for (const RoundEndRow& row : gRoundEndRows) {
        if (row.phase != PHASE_STORY_FIGHT) continue;
        if (row.winStep == step) sets.insert(row.winAssetSet);
        if (row.lossStep == step) sets.insert(row.lossAssetSet);
    }
    return sets;
}

std::vector<ShownScene> everyShownScene()
{
    std::vector<ShownScene> shown;
    for (const StoryScene& scene : gStoryScenes) {
        const LineTable* table = nullptr;
        for (const LineTable& t : kLineTables)
            if (t.routine == scene.drawLine) table = &t;
        EXPECT_NE(table, nullptr) << "story step " << scene.step << " draws lines of no known table";
        if (table == nullptr) continue;
        ShownScene base;
        for (int i = 0; i < scene.beatCount; ++i) {
            const SceneBeat& beat = scene.beats[i];
            if (beat.kind == BEAT_LINE && beat.line >= 0 && beat.line < table->count)
                addLine(&base, table->lines[beat.line]);
            if (beat.kind == BEAT_CARD && beat.portrait != NO_SPEAKER) {
                base.people.insert(SPEAKER_HERO);
                base.people.insert(beat.portrait);
            }
            if (beat.exit.kind == EXIT_FIGHT) base.stages.insert(beat.exit.stage);
        }
        for (const RoundEndRow& row : gRoundEndRows)
            if (row.phase == PHASE_STORY_FIGHT && (row.winStep == scene.step || row.lossStep == scene.step)) {
                base.after.insert(row.opponent);
                for (int stage : storyFightStages(row.opponent)) base.stages.insert(stage);
            }
        for (int set : storyStepAssetSets(scene.step)) {
            ShownScene entered = base;
            entered.name = "story step " + std::to_string(scene.step) + " with set " + std::to_string(set);
            entered.assetSet = set;
            shown.push_back(entered);
        }
    }

    // The second story: its meeting opens on the hero and opponent 0 over
    // the card, and its closing follows its one fight, won or lost.
    ShownScene meeting;
    meeting.name = "the second story's meeting";
    meeting.assetSet = SECOND_MEETING_ASSET_SET;
    meeting.people = {SPEAKER_HERO, SPEAKER_OPPONENT_0};
    for (const DialogueLine& line : gSecondMeetingLines) addLine(&meeting, line);
    meeting.stages = {SECOND_FIGHT_STAGE};
    shown.push_back(meeting);
    for (const RoundEndRow& row : gRoundEndRows) {
        if (row.phase != PHASE_SECOND_STORY_FIGHT || row.opponent != SECOND_FIGHT_ASSET_SET - 1) continue;
        for (int outcome = 0; outcome < 2; ++outcome) {
            ShownScene closing;
            closing.name = std::string("the second story's closing after a ") + (outcome ? "win" : "loss");
            closing.assetSet = outcome ? row.winAssetSet : row.lossAssetSet;
            for (const DialogueLine& line : gSecondResultLines) addLine(&closing, line);
            closing.stages = {SECOND_FIGHT_STAGE};
            closing.after = {row.opponent};
            shown.push_back(closing);
        }
    }
    return shown;
}

bool samePicture(HostPicture* a, HostPicture* b)
{
    if (a == nullptr || b == nullptr) return false;
    if (hostPictureWidth(a) != hostPictureWidth(b) || hostPictureHeight(a) != hostPictureHeight(b)) return false;
    HostLock la, lb;
    if (hostLockPicture(a, &la) != HOST_LOCK_OK) return false;
    if (hostLockPicture(b, &lb) != HOST_LOCK_OK) {
        hostUnlockPicture(a);
        return false;
    }
    bool same = true;
    const size_t rowBytes = size_t(la.width) * 2;  // 16-bit pixels
    for (int y = 0; y < la.height && same; ++y)
        same = std::memcmp(la.pixels + size_t(y) * size_t(la.pitch), lb.pixels + size_t(y) * size_t(lb.pitch),
                           rowBytes) == 0;
    hostUnlockPicture(b);
    hostUnlockPicture(a);
    return same;
}

// The file of the content set whose picture the slot holds, among `files`.
template <typename Row>
const Row* pictureInSlot(int slot, const Row* rows, int count)
{
    for (int i = 0; i < count; ++i) {
        HostPicture* picture = loadBitmapSurface(rows[i].file);
        const bool same = samePicture(gSurface[slot], picture);
        if (picture != nullptr) hostReleasePicture(picture);
        if (same) return &rows[i];
    }
    return nullptr;
}

// A text's cells up to its end mark.
std::string textOf(const uint8_t* text, int size)
{
    std::string bytes;
    for (int at = 0; at + 1 < size && text[at] != TEXT_END_MARK; at += 2)
        bytes.append(reinterpret_cast<const char*>(text + at), 2);
    return bytes;
}

bool namesIn(const std::string& text, const std::string& name)
{
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1))
        if (at % 2 == 0) return true;  // on a cell, not across two
    return false;
}

}  // namespace

TEST(StoryContent, EveryCardFitsEverySceneThatShowsIt)
{
    ASSERT_TRUE(harnessBoot());
    const std::vector<ShownScene> scenes = everyShownScene();
    ASSERT_GE(scenes.size(), size_t(STORY_SCRIPTED_SCENE_COUNT + 3));
    std::set<std::string> cardsShown;
    for (const ShownScene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        ASSERT_TRUE(loadAssetSet(scene.assetSet));
        const CardRow* card = pictureInSlot(SCENE_CARD_SLOT, gSceneCards, gSceneCardCount);
        const BackgroundRow* background =
            pictureInSlot(SCENE_BACKGROUND_SLOT, gSceneBackgrounds, gSceneBackgroundCount);
        ASSERT_NE(card, nullptr) << "its card is none of the tool's cards";
        ASSERT_NE(background, nullptr) << "its background is none of the tool's backgrounds";
        cardsShown.insert(card->file);
        for (int member : card->names) {
            if (member < 0) continue;
            EXPECT_EQ(scene.people.count(member), 1u)
                << card->file << " names the speaker of " << gSpeakerNameFiles[member]
                << ", whom the scene does not show";
        }
        EXPECT_EQ(card->place, background->place) << card->file << " names another place than " << background->file
                                                  << " shows";
        for (int stage : scene.stages) {
            ASSERT_GE(stage, 0);
            ASSERT_LT(stage, STAGE_PLACE_COUNT);
            EXPECT_EQ(card->place, gStagePlaces[stage]) << card->file << " names another place than stage " << stage;
        }
    }
    // A card row that no scene shows names a file the game never loads as a card.
    for (int i = 0; i < gSceneCardCount; ++i)
        EXPECT_EQ(cardsShown.count(gSceneCards[i].file), 1u) << gSceneCards[i].file;
}

TEST(StoryContent, ALineShownAfterFightsWithSeveralOpponentsNamesNoneOfThem)
{
    ASSERT_TRUE(harnessBoot());
    // Each text the scenes show, with the opponents of the fights it follows.
    std::map<std::string, std::set<int>> opponentsBefore;
    std::map<std::string, std::string> shownIn;
    for (const ShownScene& scene : everyShownScene()) {
        ASSERT_TRUE(loadAssetSet(scene.assetSet)) << scene.name;
        for (const DialogueLine* line : scene.lines) {
            int size = 0;
            const uint8_t* text = messageText(line->message, &size);
            ASSERT_NE(text, nullptr) << scene.name;
            const std::string words = textOf(text, size);
            opponentsBefore[words].insert(scene.after.begin(), scene.after.end());
            shownIn[words] += scene.name + "; ";
        }
    }
    const int opponents[] = {SPEAKER_OPPONENT_0, SPEAKER_OPPONENT_1, SPEAKER_OPPONENT_2};
    for (const auto& [words, before] : opponentsBefore) {
        if (before.size() < 2) continue;
        for (int opponent : opponents) {
            int size = 0;
            const uint8_t* buffer = speakerNameText(opponent, &size);
            const std::string name = textOf(buffer, size);
            ASSERT_FALSE(name.empty());
            EXPECT_FALSE(namesIn(words, name)) << "a line shown in " << shownIn[words] << "names opponent "
                                               << opponent - SPEAKER_OPPONENT_0;
        }
    }
}
