// The story's pictures: the scene backgrounds and the cards, each showing
// its place as the stage fought there shows it (scene_places_data.cpp says
// which is which), and the scene sheet with the portraits, their shadow and
// mouths and the message-window strip (which also gives stages 4 and 5 their
// props: the two companions standing by).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "figures.h"
#include "frontend/scene_kit.h"
#include "looks.h"
#include "paint_kit.h"
#include "painters.h"
#include "scene_places.h"

namespace {

// The portraits' speakers in the order of the kit's portrait table.
const int kPortraitCast[SPEAKER_COUNT] = {
    CAST_HERO, CAST_COMPANION_A, CAST_COMPANION_B, CAST_RIVAL_0, CAST_RIVAL_1, CAST_RIVAL_2,
};

// The floor the portraits stand on: their feet come down to rows 422-438.
constexpr int SCENE_FLOOR = 400;

// ---- Places --------------------------------------------------------------------

// A small deterministic hash for stars, windows and building heights.
uint32_t sceneHash(int x, int y)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

double ridgeAt(double x, double base, double a1, double p1, double a2, double p2, double phase)
{
    return base + a1 * std::sin(x / p1 + phase) + a2 * std::sin(x / p2 + 2.0 * phase);
}

// The sky of each place, top to horizon, as its stage shows it.
struct PlaceSky {
    Rgb top, horizon;
};

const PlaceSky kPlaceSkies[PLACE_COUNT] = {
    {{212, 188, 140}, {212, 188, 140}},  // PLACE_DOJO: the dojo's wall
    {{84, 148, 232}, {196, 228, 252}},   // PLACE_TOWN: a clear day
    {{88, 48, 136}, {252, 148, 72}},     // PLACE_TEMPLE: dusk
    {{12, 16, 44}, {40, 48, 96}},        // PLACE_CITY: night
};

// Blue mountains with snow on the highest peaks and green hills before
// them, as the fields beyond the town show them, down to `bottom`.
void paintTownHills(RgbImage* image, int bottom)
{
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < image->width; ++x) {
            const double far = ridgeAt(x, 200.0, 34.0, 61.0, 16.0, 23.0, 0.4);
            const double hills = ridgeAt(x, 290.0, 16.0, 97.0, 8.0, 31.0, 1.9);
            if (y >= hills)
                put(image, x, y, int(y - hills) % 28 < 2 ? Rgb{104, 164, 72} : Rgb{124, 188, 84});
            else if (y >= hills - 2)
                put(image, x, y, {64, 112, 48});
            else if (y >= far)
                put(image, x, y, y < far + 8 && far < 180.0 ? Rgb{236, 240, 248}
                                                            : mix({104, 124, 176}, {132, 156, 196}, (y - far) / 90.0));
            else if (y >= far - 2)
                put(image, x, y, {72, 88, 136});
        }
}

// The temple on the nearer range at dusk: a stepped roof standing on it.
void paintTempleRidges(RgbImage* image, int bottom, int templeX)
{
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < image->width; ++x) {
            const double far = ridgeAt(x, 200.0, 26.0, 71.0, 12.0, 19.0, 2.2);
            const double near = ridgeAt(x, 290.0, 14.0, 113.0, 6.0, 37.0, 0.7);
            const double tx = x - templeX;
            if ((std::fabs(tx) < 70.0 && y >= 220.0 + std::fabs(tx) * 0.45 && y < near) ||
                (std::fabs(tx) < 46.0 && y >= 180.0 + std::fabs(tx) * 0.6 && y < 220.0))
                put(image, x, y, {56, 28, 64});
            else if (y >= near)
                put(image, x, y, mix({72, 36, 72}, {40, 24, 48}, (y - near) / 200.0));
            else if (y >= far)
                put(image, x, y, mix({128, 60, 112}, {96, 48, 96}, (y - far) / 80.0));
        }
}

// The low sun behind the ranges, with its streaks of light.
void paintDuskSun(RgbImage* image, int cx, int cy, int radius)
{
    for (int y = cy - radius * 3; y < cy; y += 22)
        fillRect(image, {cx - radius * 3 + (cy - y) / 2, y, cx + radius * 3 - (cy - y) / 2, y + 2}, {255, 180, 96});
    fillEllipse(image, {cx - radius, cy - radius, cx + radius, cy + radius}, {255, 212, 96}, {255, 212, 96}, 0);
}

// The night sky's stars above row `bottom`, and a crescent moon.
void paintNightSky(RgbImage* image, int bottom, int moonX, int moonY, int moonRadius)
{
    verticalGradient(image, {0, 0, image->width, bottom}, kPlaceSkies[PLACE_CITY].top, kPlaceSkies[PLACE_CITY].horizon);
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < image->width; ++x) {
            const uint32_t star = sceneHash(x, y);
            if (star % 211 == 0) put(image, x, y, star % 2 ? Rgb{255, 255, 220} : Rgb{200, 210, 255});
        }
    fillEllipse(image, {moonX - moonRadius, moonY - moonRadius, moonX + moonRadius, moonY + moonRadius},
                {248, 240, 200}, {248, 240, 200}, 0);
    // The dark of the sky bites the crescent out of the moon.
    const int bite = moonRadius * 9 / 10;
    const int bx = moonX + moonRadius / 3, by = moonY - moonRadius / 5;
    for (int y = by - bite; y < by + bite; ++y)
        for (int x = bx - bite; x < bx + bite; ++x)
            if ((x - bx) * (x - bx) + (y - by) * (y - by) < bite * bite)
                put(image, x, y, mix(kPlaceSkies[PLACE_CITY].top, kPlaceSkies[PLACE_CITY].horizon, double(y) / bottom));
}

// City blocks of their own heights with lit windows, from `top` (the
// highest roof) down to `bottom`, and dark hills behind them.
void paintSkyline(RgbImage* image, int top, int bottom, int blockWidth)
{
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < image->width; ++x) {
            const int block = x / blockWidth;
            const int roof = top + int(sceneHash(block, 7) % uint32_t(std::max(1, (bottom - top) / 2)));
            const double hill = ridgeAt(x, top - 20.0, 24.0, 83.0, 10.0, 27.0, 1.1);
            if (y >= roof) {
                const int wx = x % blockWidth, wy = y - roof;
                const bool window = wx % 12 >= 4 && wx % 12 < 9 && wy % 16 >= 6 && wy % 16 < 12 && wx < blockWidth - 4;
                if (window && sceneHash(x / 12, wy / 16 + block * 31) % 3 == 0)
                    put(image, x, y, {255, 220, 120});
                else
                    put(image, x, y, wx >= blockWidth - 2 ? Rgb{16, 16, 32} : Rgb{36, 40, 64});
            } else if (y >= hill) {
                put(image, x, y, {28, 36, 60});
            } else if (y >= hill - 2) {
                put(image, x, y, {60, 72, 108});
            }
        }
}

// ---- Backgrounds -------------------------------------------------------------

void paintDojo(RgbImage* image)
{
    const int w = image->width, h = image->height;
    fillRect(image, {0, 0, w, SCENE_FLOOR}, {212, 188, 140});
    for (int x = 0; x < w; x += 80) {
        fillRect(image, {x, 0, x + 10, SCENE_FLOOR}, {120, 80, 44});  // posts
        fillRect(image, {x + 10, 150, x + 80, 156}, {150, 104, 60});
    }
    fillRect(image, {0, 90, w, 100}, {120, 80, 44});
    // A hanging scroll on the back wall.
    panel(image, {280, 110, 360, 300}, {248, 240, 220});
    fillRect(image, {272, 104, 368, 112}, {80, 52, 28});
    fillRect(image, {272, 298, 368, 306}, {80, 52, 28});
    drawCentredText(image, {280, 150, 360, 260}, "H", 9, kInk);
    for (int y = SCENE_FLOOR; y < h; ++y)
        fillRect(image, {0, y, w, y + 1}, (y - SCENE_FLOOR) % 20 < 2 ? Rgb{136, 92, 52} : Rgb{184, 132, 80});
    fillRect(image, {0, SCENE_FLOOR, w, SCENE_FLOOR + 3}, kInk);
}

// The town's street by day, and between its houses the hills and mountains
// of the fields beyond it, where its fights are fought.
void paintStreet(RgbImage* image)
{
    const int w = image->width, h = image->height;
    verticalGradient(image, {0, 0, w, SCENE_FLOOR}, kPlaceSkies[PLACE_TOWN].top, kPlaceSkies[PLACE_TOWN].horizon);
    fillEllipse(image, {560, 90, 620, 150}, {255, 244, 176}, {255, 228, 140}, 3);  // the sun
    paintTownHills(image, SCENE_FLOOR);
    const Rgb walls[4] = {{232, 204, 160}, {204, 168, 140}, {236, 224, 196}, {188, 196, 212}};
    // Houses at the two ends of the street, the fields open in the middle.
    const int lefts[4] = {-10, 96, 470, 560};
    for (int i = 0; i < 4; ++i) {
        const int left = lefts[i], right = left + (i % 2 ? 84 : 104), top = 180 + (i * 37) % 60;
        panel(image, {left, top, right, SCENE_FLOOR}, walls[i % 4]);
        fillTriangle(image, left - 6, top, right + 6, top, (left + right) / 2, top - 44, {168, 64, 56});
        for (int y = top + 20; y < SCENE_FLOOR - 40; y += 50)
            for (int x = left + 14; x < right - 14; x += 38) panel(image, {x, y, x + 22, y + 28}, {104, 148, 200});
        panel(image, {(left + right) / 2 - 13, SCENE_FLOOR - 60, (left + right) / 2 + 13, SCENE_FLOOR}, {120, 72, 40});
    }
    // A low fence where the street opens onto the fields.
    for (int x = 196; x < 470; x += 24) fillRect(image, {x, SCENE_FLOOR - 34, x + 5, SCENE_FLOOR}, {150, 104, 60});
    fillRect(image, {196, SCENE_FLOOR - 28, 470, SCENE_FLOOR - 23}, {150, 104, 60});
    fillRect(image, {0, SCENE_FLOOR, w, h}, {152, 152, 160});
    for (int x = 0; x < w; x += 64) fillRect(image, {x, SCENE_FLOOR, x + 2, h}, {120, 120, 132});
    fillRect(image, {0, SCENE_FLOOR, w, SCENE_FLOOR + 3}, kInk);
}

// The hill temple at dusk: the low sun behind purple ranges with the
// temple's roof on the nearer one, red drapes hung at the sides, and the
// temple's wooden stage underfoot.
void paintTempleStage(RgbImage* image)
{
    const int w = image->width, h = image->height;
    verticalGradient(image, {0, 0, w, SCENE_FLOOR}, kPlaceSkies[PLACE_TEMPLE].top, kPlaceSkies[PLACE_TEMPLE].horizon);
    paintDuskSun(image, 420, 215, 46);
    paintTempleRidges(image, SCENE_FLOOR, 250);
    // The drapes: longest at the outer edge, scalloped at the hem.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 120; ++i) {
            const int x = side == 0 ? i : w - 1 - i;
            const int hem = 190 - i * 3 / 4 + int(8.0 * std::fabs(std::sin(i / 9.0)));
            fillRect(image, {x, 0, x + 1, hem}, i % 24 < 3 ? Rgb{128, 20, 28} : Rgb{176, 32, 40});
            fillRect(image, {x, hem, x + 1, hem + 4}, {240, 196, 64});
        }
    for (int y = SCENE_FLOOR; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool seam = (x + (y - SCENE_FLOOR) / 2) % 48 < 2 || (y - SCENE_FLOOR) % 26 < 2;
            const double depth = double(y - SCENE_FLOOR) / (h - SCENE_FLOOR);
            put(image, x, y, seam ? Rgb{96, 48, 32} : mix({176, 104, 60}, {132, 72, 44}, depth));
        }
    fillRect(image, {0, SCENE_FLOOR, w, SCENE_FLOOR + 3}, {64, 28, 24});
}

// A flat roof over the city at night: the moon and stars, the lit blocks of
// the city below the hills, a parapet and the roof's paving underfoot.
void paintRooftop(RgbImage* image)
{
    const int w = image->width, h = image->height;
    paintNightSky(image, SCENE_FLOOR, 500, 150, 30);
    paintSkyline(image, 250, SCENE_FLOOR, 48);
    // The parapet at the roof's far edge, and a water tank on its legs.
    fillRect(image, {0, SCENE_FLOOR - 24, w, SCENE_FLOOR}, {72, 72, 92});
    for (int x = 0; x < w; x += 40) fillRect(image, {x, SCENE_FLOOR - 24, x + 2, SCENE_FLOOR}, {48, 48, 64});
    fillRect(image, {0, SCENE_FLOOR - 26, w, SCENE_FLOOR - 22}, {104, 104, 124});
    for (int x : {548, 604}) fillRect(image, {x, SCENE_FLOOR - 90, x + 4, SCENE_FLOOR - 24}, {48, 48, 64});
    panel(image, {540, SCENE_FLOOR - 150, 612, SCENE_FLOOR - 90}, {84, 84, 104});
    for (int y = SCENE_FLOOR; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool seam = x % 64 < 2 || (y - SCENE_FLOOR) % 24 < 2;
            const double depth = double(y - SCENE_FLOOR) / (h - SCENE_FLOOR);
            put(image, x, y, seam ? Rgb{56, 56, 72} : mix({112, 112, 132}, {84, 84, 104}, depth));
        }
    fillRect(image, {0, SCENE_FLOOR, w, SCENE_FLOOR + 3}, {40, 40, 56});
}

// ---- Cards -------------------------------------------------------------------

// The place in a medallion between where the two portraits stand.
void paintPlaceMarkInside(RgbImage* image, int place, const HostRect& r);

// The mark is painted on a copy and only what falls inside the medallion's
// rim is kept, so no shape of it pokes out past the rim.
void paintPlaceMark(RgbImage* image, int place, const HostRect& r)
{
    fillEllipse(image, r, {248, 236, 200}, {240, 196, 64}, 3);
    RgbImage mark = *image;
    paintPlaceMarkInside(&mark, place, r);
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double rx = rectWidth(r) / 2.0 - 4.0, ry = rectHeight(r) / 2.0 - 4.0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy < 1.0) put(image, x, y, mark.pixels[size_t(y) * size_t(mark.width) + size_t(x)]);
        }
}

void paintPlaceMarkInside(RgbImage* image, int place, const HostRect& r)
{
    ClipTo clip(r);
    const int cx = (r.left + r.right) / 2, bottom = r.bottom - 14, w = rectWidth(r);
    switch (place) {
    case PLACE_TOWN:
        // A mountain with snow behind the houses.
        fillTriangle(image, cx - w / 2, bottom - w / 5, cx + w / 2, bottom - w / 5, cx + w / 8, bottom - w * 2 / 3,
                     {120, 140, 188});
        fillTriangle(image, cx + w / 8 - 12, bottom - w * 2 / 3 + 16, cx + w / 8 + 12, bottom - w * 2 / 3 + 16,
                     cx + w / 8, bottom - w * 2 / 3, {236, 240, 248});
        for (int i = -1; i <= 1; ++i) {
            const int left = cx + i * w / 4 - w / 9, top = bottom - w / 3 + (i == 0 ? -8 : 4);
            panel(image, {left, top, left + w * 2 / 9, bottom}, i == 0 ? Rgb{236, 224, 196} : Rgb{232, 204, 160});
            fillTriangle(image, left - 3, top, left + w * 2 / 9 + 3, top, left + w / 9, top - w / 7, {168, 64, 56});
            panel(image, {left + w / 14, top + 8, left + w / 14 + 8, top + 18}, {104, 148, 200});
        }
        break;
    case PLACE_TEMPLE:
        // The low sun behind a temple roof on its hill.
        fillEllipse(image, {cx + 4, bottom - w / 2 - 10, cx + 40, bottom - w / 2 + 26}, {255, 212, 96},
                    {252, 148, 72}, 2);
        fillEllipse(image, {r.left - 20, bottom - w / 5, r.right + 20, bottom + w / 2}, {96, 48, 96}, {72, 36, 72}, 2);
        fillTriangle(image, cx - w / 3, bottom - w / 5, cx + w / 3, bottom - w / 5, cx, bottom - w / 3 - 6,
                     {56, 28, 64});
        fillRect(image, {cx - w / 5, bottom - w / 5, cx + w / 5, bottom - 4}, {56, 28, 64});
        fillTriangle(image, cx - w / 5, bottom - w / 3 + 2, cx + w / 5, bottom - w / 3 + 2, cx, bottom - w / 2 + 4,
                     {56, 28, 64});
        break;
    case PLACE_CITY:
        // The moon over the city's lit blocks.
        fillEllipse(image, {cx + 8, r.top + 20, cx + 36, r.top + 48}, {248, 240, 200}, {200, 190, 150}, 1);
        for (int i = 0; i < 5; ++i) {
            const int left = r.left + 10 + i * (w - 20) / 5, top = bottom - 30 - int(sceneHash(i, 3) % 34);
            panel(image, {left, top, left + (w - 20) / 5, bottom}, {36, 40, 64}, {16, 16, 32});
            for (int y = top + 6; y < bottom - 6; y += 12)
                for (int x = left + 4; x < left + (w - 20) / 5 - 4; x += 8)
                    if (sceneHash(x, y) % 2) fillRect(image, {x, y, x + 4, y + 5}, {255, 220, 120});
        }
        break;
    default: break;
    }
}

// A place's card: its sky's colours in a checker, the place and its time of
// day at the top, its mark low in the middle between where the two
// portraits of a meeting stand (hero at 155-229, opponent at 390-477), and
// the floor bare. It also opens the scenes after the fight, the loss among
// them, so it names nobody.
void paintPlaceCard(RgbImage* image, const CardRow& card)
{
    const int w = image->width, h = image->height;
    const PlaceSky& sky = kPlaceSkies[card.place];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgb c = shade(mix(sky.top, sky.horizon, double(y) / h), 0.75);
            put(image, x, y, (x / 8 + y / 8) % 2 ? c : shade(c, 0.9));
        }
    roundedPanel(image, {40, 44, w - 40, 122}, 10, {16, 16, 40}, {240, 196, 64});
    drawCentredText(image, {50, 48, w - 50, 118}, card.title, 6, {255, 232, 120}, true);
    drawCentredText(image, {40, 132, w - 40, 160}, card.subtitle, 3, kWhite, true);
    paintPlaceMark(image, card.place, {258, 300, 382, 424});
    outlineRect(image, {0, 0, w, h}, 8, {16, 16, 40});
}

// The friends' card opens the ending and closes it: the three standing
// together under the place's sky, with their names.
void paintFriendsCard(RgbImage* image, const CardRow& card)
{
    const int w = image->width, h = image->height;
    if (card.place == PLACE_CITY) {
        paintNightSky(image, 400, 505, 75, 35);
        paintSkyline(image, 300, 400, 40);
    } else {
        verticalGradient(image, {0, 0, w, 400}, kPlaceSkies[card.place].top, kPlaceSkies[card.place].horizon);
    }
    fillRect(image, {0, 400, w, h}, {84, 84, 104});
    fillRect(image, {0, 400, w, 403}, kInk);
    std::string names;
    int count = 0;
    for (int member : card.names)
        if (member >= 0) {
            names += std::string(count++ ? "  " : "") + gCast[member].name;
        }
    roundedPanel(image, {60, 150, w - 60, 212}, 10, {16, 16, 40}, {240, 196, 64});
    drawCentredText(image, {70, 154, w - 70, 208}, names, 5, {255, 232, 120}, true);
    // Side by side in the order they are named.
    for (int i = 0; i < count; ++i) {
        const int cx = w / 2 + (2 * i - (count - 1)) * 60;
        const bool middle = 2 * i == count - 1;
        fillEllipse(image, {cx - 34, 398, cx + 34, 412}, {28, 32, 44}, {28, 32, 44}, 0);
        paintStandingFigure(image, {cx - 30, 236 + (middle ? 0 : 10), cx + 30, 406}, gCast[card.names[i]], cx, -1);
    }
    outlineRect(image, {0, 0, w, h}, 8, {16, 16, 40});
}

// ---- The scene sheet ---------------------------------------------------------

// The message window: text goes on it in white from (5, 5) for the name
// and (85, 5) for the message, 18-pixel rows.
void paintMessageWindow(RgbImage* image, const HostRect& strip)
{
    verticalGradient(image, strip, {24, 32, 88}, {12, 16, 48});
    outlineRect(image, strip, 3, {240, 196, 64});
    outlineRect(image, {strip.left + 3, strip.top + 3, strip.right - 3, strip.bottom - 3}, 1, kInk);
    const int divider = strip.left + MESSAGE_LEFT - 5;
    fillRect(image, {divider, strip.top + 6, divider + 2, strip.bottom - 6}, {240, 196, 64});
}

// A mouth piece: only the lips and the opening, so the face shows around it.
void paintMouth(RgbImage* image, const HostRect& r, int frame)
{
    ClipTo clip(r);
    const int w = rectWidth(r), h = rectHeight(r);
    const Rgb lips = {168, 56, 56}, inside = {72, 16, 24};
    if (frame == 0) {
        fillRect(image, {r.left, r.top + (h - 1) / 2, r.right, r.top + (h - 1) / 2 + 1}, lips);
        return;
    }
    // Frames 1 and 3 half open, frame 2 wide open.
    const int open = frame == 2 ? h : std::max(2, h - 1);
    const HostRect mouth = {r.left, r.top + (h - open) / 2, r.right, r.top + (h - open) / 2 + open};
    fillEllipse(image, mouth, inside, lips, 1);
    if (w >= 5 && open >= 3) fillRect(image, {r.left + w / 3, mouth.bottom - 2, r.right - w / 3, mouth.bottom - 1}, {220, 96, 104});
}

bool paintSheet(RgbImage* image)
{
    if (!rectInside(*image, MESSAGE_WINDOW_SOURCE) || !rectInside(*image, PORTRAIT_SHADOW_SOURCE)) return false;
    paintMessageWindow(image, MESSAGE_WINDOW_SOURCE);
    fillEllipse(image, PORTRAIT_SHADOW_SOURCE, {40, 40, 52}, {40, 40, 52}, 0);
    for (int speaker = 0; speaker < SPEAKER_COUNT; ++speaker) {
        const Portrait& portrait = gPortraits[speaker];
        const HostRect& body = portrait.bodySource;
        if (!rectInside(*image, body)) return false;
        // Where frame 0 of the mouth lands on the body, in the body's source.
        const MouthPiece& closed = gMouthPieces[speaker][0];
        const double sx = double(rectWidth(body)) / std::max(1, rectWidth(portrait.bodyDest));
        const double sy = double(rectHeight(body)) / std::max(1, rectHeight(portrait.bodyDest));
        const int mouthX = body.left + int((closed.dest.left + closed.dest.right) / 2.0 - portrait.bodyDest.left) * sx;
        const int mouthY = body.top + int((closed.dest.top - portrait.bodyDest.top) * sy);
        paintStandingFigureNoMouth(image, body, gCast[kPortraitCast[speaker]], mouthX, mouthY);
    }
    // Mouths after the bodies: the companions share theirs.
    for (int speaker = 0; speaker < SPEAKER_COUNT; ++speaker)
        for (uint32_t frame = 0; frame < MOUTH_FRAME_COUNT; ++frame) {
            const HostRect& r = gMouthPieces[speaker][frame].source;
            if (!rectInside(*image, r)) return false;
            paintMouth(image, r, frame == 3 ? 1 : int(frame));
        }
    return true;
}

}  // namespace

bool paintSceneBackground(const PictureSize& size, RgbImage* image)
{
    for (int i = 0; i < gSceneBackgroundCount; ++i) {
        if (std::strcmp(gSceneBackgrounds[i].file, size.file) != 0) continue;
        switch (gSceneBackgrounds[i].place) {
        case PLACE_DOJO: paintDojo(image); return true;
        case PLACE_TOWN: paintStreet(image); return true;
        case PLACE_TEMPLE: paintTempleStage(image); return true;
        case PLACE_CITY: paintRooftop(image); return true;
        default: return false;
        }
    }
    return false;
}

bool paintSceneCard(const PictureSize& size, RgbImage* image)
{
    for (int i = 0; i < gSceneCardCount; ++i) {
        const CardRow& card = gSceneCards[i];
        if (std::strcmp(card.file, size.file) != 0) continue;
        if (card.place < 0 || card.place >= PLACE_COUNT) return false;
        if (card.look == CARD_FRIENDS)
            paintFriendsCard(image, card);
        else
            paintPlaceCard(image, card);
        return true;
    }
    return false;
}

bool paintSceneSheet(const PictureSize&, RgbImage* image)
{
    return paintSheet(image);
}
