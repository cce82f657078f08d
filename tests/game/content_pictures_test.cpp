// The fighters as a player sees them: every cel of every fighter, drawn by
// the game's own cel drawer from the sheets the content set holds, must be
// one connected figure, and the cels of moves on the ground must stand on
// the feet line. A short list names the cels where a piece stands apart on
// purpose, and the cels whose sprite tables leave a gap between two pieces'
// boxes that no painting can close. The cels in the air show no floor
// shadow under the feet, and every upright cel draws the fighter as broad
// as it stands. Last, the contact sheet that shows all the cels to a person.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/pictures.h"
#include "battle/fighter.h"
#include "host/host.h"
#include "platform/display.h"
#include "sprites/cpu0_sprites.h"
#include "sprites/cpu1_sprites.h"
#include "sprites/cpu2_sprites.h"
#include "sprites/player_sprites.h"
#include "sprites/sprite_types.h"
#include "support/harness.h"

// The tool's table of the fighters and their drawers, to walk the same cels
// (compiled in by tests/support/content_tables.cpp).
#include "content/fighters.h"
#include "content/looks.h"
#include "content/paint_kit.h"

namespace {

constexpr uint16_t KEY = 0x07E0;  // never drawn by a keyed copy: the canvas's ground
constexpr int BACK_X = 60;        // where each cel's back edge and feet line go
constexpr int FEET_Y = 310;

struct CelRef {
    const FighterRow* fighter;
    const FighterDrawer* drawer;
    int cel;
    int first;  // its first entry
};

std::string nameOf(const CelRef& c)
{
    return std::string(c.fighter->name) + " move " + std::to_string(c.drawer->move) + " " + c.drawer->label +
           " cel " + std::to_string(c.cel);
}

// Every run that a drawer shows, once, under the first drawer that shows it.
std::vector<CelRef> everyCel()
{
    std::vector<CelRef> cels;
    for (const FighterRow& fighter : gFighterRows) {
        std::vector<int> seen;
        for (int d = 0; d < fighter.drawerCount; ++d) {
            const CelList& list = fighter.celLists[fighter.drawers[d].cels];
            for (int c = 0; c < list.count; ++c) {
                if (std::find(seen.begin(), seen.end(), list.first[c]) != seen.end()) continue;
                seen.push_back(list.first[c]);
                cels.push_back({&fighter, &fighter.drawers[d], c, list.first[c]});
            }
        }
    }
    return cels;
}

// The pieces of a run, in drawing order.
std::vector<const SpritePiece*> piecesOf(const CelRef& c)
{
    std::vector<const SpritePiece*> pieces;
    for (int e = c.first; e < c.fighter->sprites->entryCount; ++e) {
        const CelEntry& entry = c.fighter->sprites->entries[e];
        if (entry.piece != nullptr) pieces.push_back(entry.piece);
        if (entry.last) break;
    }
    return pieces;
}

bool sameSource(const SpritePiece& a, const SpritePiece& b)
{
    return a.sheet == b.sheet && a.srcLeft == b.srcLeft && a.srcRight == b.srcRight && a.srcTop == b.srcTop &&
           a.srcBottom == b.srcBottom;
}

// The fighter's floor shadow: the picture of its table's first piece.
bool isShadow(const FighterRow& fighter, const SpritePiece& p)
{
    return sameSource(p, fighter.pieces[0]);
}

// How many groups the boxes of a run fall into when boxes that overlap or
// touch are one group: what no painting inside the boxes can join.
int boxGroups(const std::vector<const SpritePiece*>& pieces)
{
    const int n = int(pieces.size());
    std::vector<int> group(pieces.size());
    for (int i = 0; i < n; ++i) group[size_t(i)] = i;
    auto touch = [](const SpritePiece& a, const SpritePiece& b) {
        return a.offsetX <= b.offsetX + b.width && b.offsetX <= a.offsetX + a.width &&
               a.offsetY <= b.offsetY + b.height && b.offsetY <= a.offsetY + a.height;
    };
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                if (group[size_t(j)] > group[size_t(i)] && touch(*pieces[size_t(i)], *pieces[size_t(j)])) {
                    group[size_t(j)] = group[size_t(i)];
                    changed = true;
                }
    }
    int groups = 0;
    for (int i = 0; i < n; ++i) groups += group[size_t(i)] == i;
    return groups;
}

// A cel that is not one figure, and why.
struct Apart {
    const char* fighter;
    int drawerCels;  // the drawer's cel list
    int cel;
    int parts;       // how many separate figures it shows
    bool boxesApart;   // the sprite table's boxes stand apart: no painting joins them
    const char* why;
};

const Apart kApart[] = {
    // Meant to stand apart.
    {"REN", PLAYER_CELS_SPECIAL_0, 5, 2, true, "the special's trail fades in the air ahead of the guard"},
    {"VERA", CPU1_CELS_STAND_B, 6, 2, true, "a drop of sweat flies off the head"},
    {"VERA", CPU1_CELS_STAND_B, 7, 2, true, "a drop of sweat flies off the head"},
    {"VERA", CPU1_CELS_PROJECTILE_THROW, 1, 2, true, "the flash's outer streak stands off the palm"},
    // The sprite tables leave a gap between two boxes.
    {"VERA", CPU1_CELS_DASH_FORWARD, 0, 2, true, "12 px between the dashing legs and the torso"},
    {"VERA", CPU1_CELS_DASH_BACK, 0, 2, true, "12 px between the dashing legs and the torso"},
    {"VERA", CPU1_CELS_STAND_B, 2, 2, true, "17 px between the chambered kick's body and the head"},
    {"VERA", CPU1_CELS_JUMP_B, 1, 2, true, "3 px between the air kick's body and the head"},
    {"VERA", CPU1_CELS_KNOCK_DOWN, 0, 2, true, "12 px between the lying body and the flung hand"},
    {"VERA", CPU1_CELS_MOVE_32, 1, 2, true, "2 px between the rising body and the arm and head"},
    {"VERA", CPU1_CELS_MOVE_32, 2, 3, true, "1 px between the body and the head; the shadow stays on the floor"},
    {"GANTETSU", CPU2_CELS_DASH_FORWARD, 0, 2, true, "10 px between the dashing legs and the torso"},
    {"GANTETSU", CPU2_CELS_DASH_BACK, 0, 2, true, "10 px between the dashing legs and the torso"},
    {"GANTETSU", CPU2_CELS_JUMP, 3, 2, true, "5 px between the falling body and the head"},
    {"GANTETSU", CPU2_CELS_STAND_B, 0, 3, true, "2 px between the hips and the knee, 4 px between the knee and the foot"},
    {"GANTETSU", CPU2_CELS_STAND_B, 1, 3, true, "3 px between the standing leg and the torso, 6 px to the kick"},
    {"GANTETSU", CPU2_CELS_STAND_B, 2, 3, true, "7 px between the standing leg and the torso, 6 px to the kick"},
    {"GANTETSU", CPU2_CELS_STAND_B, 3, 3, true, "7 px between the standing leg and the torso, 6 px to the kick"},
    {"GANTETSU", CPU2_CELS_JUMP_B, 1, 2, true, "3 px between the air kick's body and the head"},
    {"GANTETSU", CPU2_CELS_KNOCK_DOWN, 0, 2, true, "12 px between the lying body and the flung hand"},
};

const Apart* apartOf(const CelRef& c)
{
    for (const Apart& a : kApart)
        if (std::strcmp(a.fighter, c.fighter->name) == 0 && a.drawerCels == c.drawer->cels && a.cel == c.cel) return &a;
    return nullptr;
}

// Cels the game draws with the fighter off the floor: the moves in the air,
// but for a jump's take-off and landing.
bool inTheAir(const CelRef& c)
{
    return (c.drawer->air >> c.cel) & 1u;
}

// Cels whose figure is drawn off their feet line: those in the air, and the
// top of VERA's rising blow, which leaves the shadow on the floor below.
bool offTheFeetLine(const CelRef& c)
{
    return inTheAir(c) ||
           (std::strcmp(c.fighter->name, "VERA") == 0 && c.drawer->cels == CPU1_CELS_MOVE_32 && (c.cel == 1 || c.cel == 2));
}

class FighterPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        harnessUseContent();
        gCanvasSurface = hostCreatePicture(SCREEN_WIDTH, SCREEN_HEIGHT);
        ASSERT_NE(gCanvasSurface, nullptr);
    }
    void TearDown() override
    {
        hostReleasePicture(gCanvasSurface);
        gCanvasSurface = nullptr;
        for (int slot = 0; slot < SURFACE_SLOT_COUNT; ++slot) releaseSlot(slot);
    }

    // The fighter's sheets from the content set, keyed as the game keys them.
    static bool loadSheets(const FighterRow& fighter)
    {
        for (int k = 0; k < FIGHTER_MAX_SHEETS; ++k) {
            const int slot = fighter.sprites->firstSlot + k;
            releaseSlot(slot);
            if (fighter.files[k] == nullptr) continue;
            gSurface[slot] = loadBitmapSurface(fighter.files[k]);
            if (gSurface[slot] == nullptr) return false;
            hostSetColorKey(gSurface[slot], KEY);
        }
        return true;
    }

    // The canvas's pixels, row by row.
    static std::vector<uint16_t> canvasPixels()
    {
        std::vector<uint16_t> pixels(size_t(SCREEN_WIDTH) * SCREEN_HEIGHT, KEY);
        HostLock lock;
        if (hostLockPicture(gCanvasSurface, &lock) != HOST_LOCK_OK) return pixels;
        for (int y = 0; y < SCREEN_HEIGHT; ++y) {
            const uint16_t* row = reinterpret_cast<const uint16_t*>(lock.pixels + size_t(y) * size_t(lock.pitch));
            std::copy(row, row + SCREEN_WIDTH, pixels.begin() + y * SCREEN_WIDTH);
        }
        hostUnlockPicture(gCanvasSurface);
        return pixels;
    }

    // The canvas's drawn pixels: true where anything but the ground is.
    static std::vector<uint8_t> drawnPixels()
    {
        const std::vector<uint16_t> pixels = canvasPixels();
        std::vector<uint8_t> drawn(pixels.size());
        for (size_t i = 0; i < pixels.size(); ++i) drawn[i] = pixels[i] != KEY;
        return drawn;
    }

    // The cel alone on the canvas, its back edge and feet where every cel's go.
    static std::vector<uint16_t> drawCel(const CelRef& c)
    {
        clearCanvas();
        drawCelRun(*c.fighter->sprites, c.first, BACK_X, FEET_Y, 0);
        return canvasPixels();
    }

    static void clearCanvas()
    {
        HostLock lock;
        if (hostLockPicture(gCanvasSurface, &lock) != HOST_LOCK_OK) return;
        for (int y = 0; y < SCREEN_HEIGHT; ++y) {
            uint16_t* row = reinterpret_cast<uint16_t*>(lock.pixels + size_t(y) * size_t(lock.pitch));
            std::fill(row, row + SCREEN_WIDTH, KEY);
        }
        hostUnlockPicture(gCanvasSurface);
    }
};

// 8-connected groups of drawn pixels.
int countParts(const std::vector<uint8_t>& drawn)
{
    std::vector<uint8_t> seen(drawn.size(), 0);
    std::deque<int> queue;
    int parts = 0;
    for (size_t start = 0; start < drawn.size(); ++start) {
        if (!drawn[start] || seen[start]) continue;
        ++parts;
        seen[start] = 1;
        queue.push_back(int(start));
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            const int x = at % SCREEN_WIDTH, y = at / SCREEN_WIDTH;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= SCREEN_WIDTH || ny >= SCREEN_HEIGHT) continue;
                    const size_t next = size_t(ny) * SCREEN_WIDTH + size_t(nx);
                    if (drawn[next] && !seen[next]) {
                        seen[next] = 1;
                        queue.push_back(int(next));
                    }
                }
        }
    }
    return parts;
}

TEST_F(FighterPictures, EveryCelIsOneFigureButTheListedOnes)
{
    const FighterRow* loaded = nullptr;
    int listedSeen = 0;
    for (const CelRef& c : everyCel()) {
        if (c.fighter != loaded) {
            ASSERT_TRUE(loadSheets(*c.fighter)) << c.fighter->name;
            loaded = c.fighter;
        }
        clearCanvas();
        drawCelRun(*c.fighter->sprites, c.first, BACK_X, FEET_Y, 0);
        const int parts = countParts(drawnPixels());
        const Apart* apart = apartOf(c);
        if (apart == nullptr) {
            EXPECT_EQ(parts, 1) << nameOf(c);
            continue;
        }
        ++listedSeen;
        EXPECT_EQ(parts, apart->parts) << nameOf(c) << ": " << apart->why;
        // A gap the table leaves must really be there, or the cel belongs off the list.
        if (apart->boxesApart) {
            EXPECT_GT(boxGroups(piecesOf(c)), 1) << nameOf(c) << " is listed for a gap it has not";
        }
    }
    EXPECT_EQ(listedSeen, int(std::size(kApart))) << "a listed cel is not drawn by any move";
}

TEST_F(FighterPictures, CelsOfMovesOnTheGroundStandOnTheFeetLine)
{
    const FighterRow* loaded = nullptr;
    for (const CelRef& c : everyCel()) {
        if (c.drawer->move < 0 || offTheFeetLine(c)) continue;
        if (c.fighter != loaded) {
            ASSERT_TRUE(loadSheets(*c.fighter)) << c.fighter->name;
            loaded = c.fighter;
        }
        // The figure without its floor shadow, piece by piece through the game's drawer.
        clearCanvas();
        for (const SpritePiece* p : piecesOf(c))
            if (!isShadow(*c.fighter, *p)) drawSpritePiece(*c.fighter->sprites, *p, BACK_X, FEET_Y, 0);
        const std::vector<uint8_t> drawn = drawnPixels();
        int lowest = -1;
        for (int y = SCREEN_HEIGHT - 1; y >= 0 && lowest < 0; --y) {
            for (int x = 0; x < SCREEN_WIDTH && lowest < 0; ++x)
                if (drawn[size_t(y) * SCREEN_WIDTH + size_t(x)]) lowest = y;
        }
        EXPECT_GE(lowest, FEET_Y - 3) << nameOf(c) << " floats above the floor";
    }
}


// The colours the fighter's floor shadow paints, from its loaded sheets:
// its table's first picture.
std::vector<uint16_t> floorShadowColours(const FighterRow& fighter)
{
    std::vector<uint16_t> colours;
    const SpritePiece& p = fighter.pieces[0];
    const HostPicture* sheet = gSurface[fighter.sprites->firstSlot + p.sheet];
    for (int y = p.srcTop; y < p.srcBottom && sheet != nullptr; ++y)
        for (int x = p.srcLeft; x < p.srcRight; ++x) {
            const uint16_t c = hostGetPixel(sheet, x, y);
            if (c != KEY && std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
        }
    return colours;
}

// The widest span of the colour along any row: from its first pixel in the
// row to its last, so an arm across a belt does not cut it short.
int widestSpan(const std::vector<uint16_t>& pixels, uint16_t colour)
{
    int best = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (pixels[size_t(y) * SCREEN_WIDTH + size_t(x)] == colour) {
                if (first < 0) first = x;
                last = x;
            }
        if (first >= 0) best = std::max(best, last - first + 1);
    }
    return best;
}

TEST_F(FighterPictures, CelsInTheAirShowNoFloorShadowUnderTheFeet)
{
    // The toes of a figure stretched out may reach a few pixels past the feet line.
    constexpr int kToes = 6;
    const FighterRow* loaded = nullptr;
    std::vector<uint16_t> shadow;
    int airCels = 0;
    for (const CelRef& c : everyCel()) {
        if (c.fighter != loaded) {
            ASSERT_TRUE(loadSheets(*c.fighter)) << c.fighter->name;
            loaded = c.fighter;
            // Where the shadow picture is left empty, another fighter's colours stand in.
            for (uint16_t colour : floorShadowColours(*c.fighter))
                if (std::find(shadow.begin(), shadow.end(), colour) == shadow.end()) shadow.push_back(colour);
        }
        if (!inTheAir(c)) continue;
        ++airCels;
        const std::vector<uint16_t> pixels = drawCel(c);
        int under = 0, shaded = 0;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x) {
                const uint16_t colour = pixels[size_t(y) * SCREEN_WIDTH + size_t(x)];
                if (colour == KEY) continue;
                under += y > FEET_Y + kToes;
                shaded += std::find(shadow.begin(), shadow.end(), colour) != shadow.end();
            }
        EXPECT_EQ(under, 0) << nameOf(c) << " draws under its feet";
        EXPECT_EQ(shaded, 0) << nameOf(c) << " paints a floor shadow's colour";
    }
    EXPECT_FALSE(shadow.empty());
    EXPECT_GT(airCels, 0);
}

TEST_F(FighterPictures, UprightCelsDrawTheFighterAsBroadAsItStands)
{
    // The belt across the torso shows the figure's breadth; a cel whose
    // figure stands taller than it is wide must not draw a slimmer fighter.
    const FighterRow* loaded = nullptr;
    int standing = 0;
    for (const CelRef& c : everyCel()) {
        if (c.fighter != loaded) {
            ASSERT_TRUE(loadSheets(*c.fighter)) << c.fighter->name;
            loaded = c.fighter;
            standing = 0;
        }
        const Rgb trim = gCast[c.fighter->cast].trim;
        const std::vector<uint16_t> pixels = drawCel(c);
        const int belt = widestSpan(pixels, hostPackRgb(trim.r, trim.g, trim.b));
        if (standing == 0) {
            // The fighter's first cel is its stance.
            standing = belt;
            ASSERT_GT(standing, 20) << nameOf(c);
            continue;
        }
        int left = SCREEN_WIDTH, right = -1, top = SCREEN_HEIGHT, bottom = -1;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                if (pixels[size_t(y) * SCREEN_WIDTH + size_t(x)] != KEY) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (bottom - top <= right - left) continue;  // lying, thrown flat or stretched out
        EXPECT_GE(belt * 100, standing * 85) << nameOf(c) << ": " << belt << " px against " << standing << " standing";
    }
}

// ---- The contact sheet ------------------------------------------------------------

TEST(ContactSheet, IsOnePictureOfEveryCelOrAFailureWithAMessage)
{
    char pattern[] = "/tmp/halvorick-contact-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    struct Case {
        const char* what;
        std::string file;
        int exitCode;
    };
    const Case cases[] = {
        {"a file in a folder", folder + "/sheet.bmp", 0},
        {"a folder that is not there", folder + "/missing/sheet.bmp", 1},
    };
    for (const Case& c : cases) {
        const std::string err = folder + "/err.txt";
        const std::string command = std::string("\"") + HALVORICK_CONTENT_TOOL + "\" --contact-sheet \"" + c.file +
                                    "\" >/dev/null 2>\"" + err + "\"";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(status != -1 && WIFEXITED(status)) << c.what;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.what;
        std::ifstream in(err);
        const std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (c.exitCode != 0) {
            EXPECT_NE(message.find("halvorick-content"), std::string::npos) << c.what << ": " << message;
            continue;
        }
        // The cels in rows of ten or more under each fighter's heading.
        HostPicture* sheet = hostLoadBitmap(c.file.c_str());
        ASSERT_NE(sheet, nullptr) << c.what;
        EXPECT_GT(hostPictureWidth(sheet), 1500);
        EXPECT_GT(hostPictureHeight(sheet), hostPictureWidth(sheet));
        hostReleasePicture(sheet);
    }
    std::error_code code;
    std::filesystem::remove_all(folder, code);
}

}  // namespace
