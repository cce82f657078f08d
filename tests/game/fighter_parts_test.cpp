// The part reader on small fighters of a cel or two, each the shape of a
// table's cel that was once painted wrong: what every cel that shows a
// picture makes it, beyond the first cel's reading.
#include <gtest/gtest.h>

#include <vector>

// The content tool is a program of its own: its reader is compiled in.
#include "content/fighter_parts.cpp"

namespace {

// A piece in a cel: which picture it is cut from, and its box against the
// back edge and the feet line.
struct Box {
    int picture;
    HostRect box;
};

struct Cel {
    std::vector<Box> boxes;  // in drawing order
    bool air = false;        // drawn with the feet off the floor
};

// A fighter of the given cels, one drawer each, read by the part reader.
class TinyFighter {
public:
    explicit TinyFighter(const std::vector<Cel>& cels)
    {
        for (const Cel& cel : cels) {
            lists_.push_back({1, {int16_t(entries_.size())}});
            for (size_t i = 0; i < cel.boxes.size(); ++i) {
                const Box& b = cel.boxes[i];
                const int w = b.box.right - b.box.left, h = b.box.bottom - b.box.top;
                pieces_.push_back({0, b.picture * 100, b.picture * 100 + w, 0, h, b.box.left, w, b.box.top, h});
                entries_.push_back({uint8_t(i + 1 == cel.boxes.size()), nullptr});
            }
        }
        for (size_t i = 0; i < entries_.size(); ++i) entries_[i].piece = &pieces_[i];
        sprites_ = {entries_.data(), int32_t(entries_.size()), 0, 1, 0};
        row_ = {};
        row_.name = "TINY";
        row_.pieces = pieces_.data();
        row_.pieceCount = int(pieces_.size());
        row_.sprites = &sprites_;
        row_.celLists = lists_.data();
        for (size_t c = 0; c < cels.size(); ++c) row_.drawers[c] = {int(c), 0, "CEL", cels[c].air ? 1u : 0u};
        row_.drawerCount = int(cels.size());
        roles_.resize(FIGHTER_MAX_PIECES);
        inferPartRoles(row_, roles_.data());
    }

    // The role of the n-th piece of the c-th cel.
    const PartRole& role(int c, int n) const { return roles_[size_t(lists_[size_t(c)].first[0] + n)]; }

private:
    std::vector<SpritePiece> pieces_;
    std::vector<CelEntry> entries_;
    std::vector<CelList> lists_;
    FighterSprites sprites_ = {};
    FighterRow row_ = {};
    std::vector<PartRole> roles_;
};

// A fighter standing: shadow, legs, torso and head, in the shape of the
// tables' standing cels; more pieces follow them.
Cel standing(std::vector<Box> more, bool air = false)
{
    Cel cel;
    cel.boxes = {{0, {105, -22, 218, 9}}, {1, {116, -125, 176, 1}}, {2, {128, -188, 179, -126}}, {3, {126, -230, 177, -185}}};
    cel.boxes.insert(cel.boxes.end(), more.begin(), more.end());
    cel.air = air;
    return cel;
}

constexpr int LEGS = 1, TORSO = 2;

TEST(FighterParts, AFloorShadowThatACelInTheAirShowsIsPaintedAsNothing)
{
    struct Case {
        const char* what;
        bool secondInAir;
        int kind;
    };
    const Case cases[] = {
        {"both cels on the floor", false, PART_SHADOW},
        {"the second cel in the air, as the top of REN's jump", true, PART_NONE},
    };
    for (const Case& c : cases) {
        const TinyFighter fighter({standing({}), standing({}, c.secondInAir)});
        EXPECT_EQ(fighter.role(0, 0).kind, c.kind) << c.what;
        EXPECT_EQ(fighter.role(1, 0).kind, c.kind) << c.what;
    }
}

TEST(FighterParts, LegsPaintOnlyTheLegThatNoPieceOfItsOwnShows)
{
    // GANTETSU's front kick: the knee 2 px off the hips, the foot 4 px off
    // the knee; then the same legs with the knee coming down, no foot.
    const TinyFighter fighter({standing({{4, {178, -104, 210, -50}}, {5, {214, -54, 240, -40}}}),
                               standing({{6, {176, -98, 206, -46}}})});
    const PartRole& legs = fighter.role(0, LEGS);
    EXPECT_EQ(legs.kind, PART_LEGS);
    EXPECT_EQ(legs.legsCarried, 1);
    // The thigh reaches the edge facing the knee, where the knee's stroke starts.
    const LimbShape knee = limbShape(fighter.role(0, 4));
    EXPECT_EQ(legs.legAt.right, 176);
    EXPECT_LE(legs.legAt.top, knee.rootY);
    EXPECT_GE(legs.legAt.bottom, knee.rootY);
    // The knee leaves its end to the foot; the knee coming down ends in a shoe of its own.
    EXPECT_EQ(fighter.role(0, 4).kind, PART_LEG);
    EXPECT_TRUE(fighter.role(0, 4).carriedOn);
    EXPECT_EQ(fighter.role(0, 5).kind, PART_FOOT);
    EXPECT_FALSE(fighter.role(0, 5).plain);
    EXPECT_FALSE(fighter.role(1, 4).carriedOn);
}

TEST(FighterParts, ALimbThatSomeCelShowsWithoutItsFootKeepsAShoeOfItsOwn)
{
    // GANTETSU's kick at full reach: its foot piece in one cel, a trail in the other.
    const Box leg = {4, {176, -124, 256, -92}}, foot = {5, {252, -120, 274, -98}};
    const TinyFighter fighter({standing({leg, foot}), standing({leg})});
    EXPECT_FALSE(fighter.role(0, 4).carriedOn);
    // And the foot piece goes plain, so the two shoes read as one.
    EXPECT_TRUE(fighter.role(0, 5).plain);
}

TEST(FighterParts, AThinLightAlongAnArmIsACreaseOfItsSleeve)
{
    // SOUMA's jab: the punch trail lies along the arm, over the torso and the fist.
    const TinyFighter fighter(
        {standing({{4, {184, -176, 222, -154}}, {5, {219, -177, 241, -155}}, {6, {171, -170, 229, -164}}})});
    const PartRole& trail = fighter.role(0, 6);
    EXPECT_EQ(trail.kind, PART_SHEEN);
    EXPECT_EQ(trail.under, PART_ARM);
    // Only where it lies on the arm.
    EXPECT_EQ(trail.attach.left, 184);
    EXPECT_EQ(trail.attach.right, 222);
}

TEST(FighterParts, ATorsoThatACelShowsWithoutAHeadOnItKeepsItsNeckClosed)
{
    // REN's take-off: the standing torso with the crouching head at its chest.
    const Cel headed = standing({});
    Cel lowered = headed;
    lowered.boxes[3] = {7, {152, -168, 188, -132}};
    EXPECT_TRUE(TinyFighter({headed, headed}).role(0, TORSO).openNeck);
    EXPECT_FALSE(TinyFighter({headed, lowered}).role(0, TORSO).openNeck);
}

}  // namespace
