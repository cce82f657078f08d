// The story's pictures: the scene backgrounds, the cards, and the scene
// sheet with the portraits, their shadow and mouths and the message-window
// strip (which also gives stages 4 and 5 their props: the two companions
// standing by).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "figures.h"
#include "frontend/scene_kit.h"
#include "looks.h"
#include "paint_kit.h"
#include "painters.h"

namespace {

// The portraits' speakers in the order of the kit's portrait table.
const int kPortraitCast[SPEAKER_COUNT] = {
    CAST_HERO, CAST_COMPANION_A, CAST_COMPANION_B, CAST_RIVAL_0, CAST_RIVAL_1, CAST_RIVAL_2,
};

// The floor the portraits stand on: their feet come down to rows 422-438.
constexpr int SCENE_FLOOR = 400;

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

void paintStreet(RgbImage* image)
{
    const int w = image->width, h = image->height;
    verticalGradient(image, {0, 0, w, SCENE_FLOOR}, {120, 184, 248}, {224, 240, 252});
    const Rgb walls[4] = {{232, 204, 160}, {204, 168, 140}, {236, 224, 196}, {188, 196, 212}};
    for (int i = 0; i < 6; ++i) {
        const int left = i * 110 - 10, top = 150 + (i * 37) % 70;
        panel(image, {left, top, left + 104, SCENE_FLOOR}, walls[i % 4]);
        fillTriangle(image, left - 6, top, left + 110, top, left + 52, top - 44, {168, 64, 56});
        for (int y = top + 20; y < SCENE_FLOOR - 40; y += 50)
            for (int x = left + 14; x < left + 90; x += 38) panel(image, {x, y, x + 22, y + 28}, {104, 148, 200});
        panel(image, {left + 40, SCENE_FLOOR - 60, left + 66, SCENE_FLOOR}, {120, 72, 40});
    }
    fillRect(image, {0, SCENE_FLOOR, w, h}, {152, 152, 160});
    for (int x = 0; x < w; x += 64) fillRect(image, {x, SCENE_FLOOR, x + 2, h}, {120, 120, 132});
    fillRect(image, {0, SCENE_FLOOR, w, SCENE_FLOOR + 3}, kInk);
}

void paintForest(RgbImage* image)
{
    const int w = image->width, h = image->height;
    verticalGradient(image, {0, 0, w, SCENE_FLOOR}, {96, 60, 128}, {252, 168, 104});
    for (int i = 0; i < 9; ++i) {
        const int cx = 30 + i * 75, top = 110 + (i * 53) % 90;
        panel(image, {cx - 8, top + 60, cx + 8, SCENE_FLOOR}, {84, 56, 40});
        fillTriangle(image, cx - 46, top + 120, cx + 46, top + 120, cx, top, {40, 92, 64});
        fillTriangle(image, cx - 38, top + 70, cx + 38, top + 70, cx, top - 40, {52, 112, 72});
    }
    fillRect(image, {0, SCENE_FLOOR, w, h}, {76, 120, 56});
    for (int x = 8; x < w; x += 19) drawLine(image, x, SCENE_FLOOR + 8 + x % 40, x + 3, SCENE_FLOOR + 2 + x % 40, 1, {52, 96, 40});
    fillRect(image, {0, SCENE_FLOOR, w, SCENE_FLOOR + 3}, kInk);
}

void paintCastleHall(RgbImage* image)
{
    const int w = image->width, h = image->height;
    fillRect(image, {0, 0, w, SCENE_FLOOR}, {84, 80, 100});
    for (int y = 0; y < SCENE_FLOOR; y += 24)
        for (int x = (y / 24) % 2 * 24; x < w; x += 48) fillRect(image, {x, y, x + 1, y + 24}, {60, 56, 76});
    for (int y = 0; y < SCENE_FLOOR; y += 24) fillRect(image, {0, y, w, y + 1}, {60, 56, 76});
    // A tall window with the moon, and two torches.
    panel(image, {260, 110, 380, 330}, {16, 20, 56});
    fillEllipse(image, {300, 140, 340, 180}, {248, 240, 200});
    fillRect(image, {318, 110, 322, 330}, kInk);
    fillRect(image, {260, 218, 380, 222}, kInk);
    for (int x : {120, 500}) {
        panel(image, {x - 6, 200, x + 6, 250}, {96, 64, 40});
        starBurst(image, {x - 14, 166, x + 14, 204}, 7, 0.5, {255, 176, 48}, {224, 88, 24});
    }
    fillRect(image, {0, SCENE_FLOOR, w, h}, {64, 48, 56});
    fillRect(image, {180, SCENE_FLOOR, 460, h}, {144, 32, 48});  // a carpet
    fillRect(image, {0, SCENE_FLOOR, w, SCENE_FLOOR + 3}, kInk);
}

// ---- Cards -------------------------------------------------------------------

// A card is shown in every scene that loads it: the meeting opens on it
// with the two portraits drawn over it, and the same picture, without them,
// closes the meeting before the fight and opens the scene after it, won or
// lost. So it names the place and the two who meet there, never a chapter
// or an outcome, and leaves the floor bare where the portraits stand.
enum CardPlace { PLACE_TOWN, PLACE_FOREST, PLACE_CASTLE, PLACE_ENDING };

struct CardRow {
    const char* file;
    CardPlace place;
    const char* title;
    int rival;  // the cast member met there; -1 on the ending's card
};

const CardRow kCards[] = {
    {"gSV1.bmp", PLACE_TOWN, "THE TOWN", CAST_RIVAL_0},      // with the street of gS2p1
    {"gSV2.bmp", PLACE_FOREST, "THE FOREST", CAST_RIVAL_1},  // with the forest of gS3p1
    {"gSV3.bmp", PLACE_CASTLE, "THE CASTLE", CAST_RIVAL_2},  // with the hall of gS5p1
    {"gSVF.bmp", PLACE_ENDING, "", -1},                      // opens and closes the ending
};

// The place in a medallion between where the two portraits stand.
void paintPlaceMark(RgbImage* image, CardPlace place, const HostRect& r)
{
    fillEllipse(image, r, {248, 236, 200}, {240, 196, 64}, 3);
    ClipTo clip({r.left + 6, r.top + 6, r.right - 6, r.bottom - 6});
    const int cx = (r.left + r.right) / 2, bottom = r.bottom - 14, w = rectWidth(r);
    switch (place) {
    case PLACE_TOWN:
        for (int i = -1; i <= 1; ++i) {
            const int left = cx + i * w / 4 - w / 9, top = bottom - w / 3 + (i == 0 ? -8 : 4);
            panel(image, {left, top, left + w * 2 / 9, bottom}, i == 0 ? Rgb{236, 224, 196} : Rgb{232, 204, 160});
            fillTriangle(image, left - 3, top, left + w * 2 / 9 + 3, top, left + w / 9, top - w / 7, {168, 64, 56});
            panel(image, {left + w / 14, top + 8, left + w / 14 + 8, top + 18}, {104, 148, 200});
        }
        break;
    case PLACE_FOREST:
        for (int i = -1; i <= 1; ++i) {
            const int x = cx + i * w / 4, top = bottom - w / 2 + (i == 0 ? -6 : 6);
            fillRect(image, {x - 3, bottom - 14, x + 3, bottom}, {84, 56, 40});
            fillTriangle(image, x - w / 7, bottom - 12, x + w / 7, bottom - 12, x, top, {40, 92, 64});
        }
        break;
    case PLACE_CASTLE:
        panel(image, {cx - w / 4, bottom - w / 4, cx + w / 4, bottom}, {150, 146, 168});
        panel(image, {cx - w / 10, bottom - w / 2, cx + w / 10, bottom}, {168, 164, 186});
        for (int k = -1; k <= 1; k += 2) fillRect(image, {cx + k * w / 10 - 2, bottom - w / 2 - 6, cx + k * w / 10 + 2, bottom - w / 2}, {168, 164, 186});
        panel(image, {cx - 4, bottom - 14, cx + 4, bottom}, {48, 40, 56});
        fillTriangle(image, cx, bottom - w / 2 - 20, cx, bottom - w / 2 - 8, cx + 12, bottom - w / 2 - 14, {200, 44, 40});
        break;
    case PLACE_ENDING: break;
    }
}

// The meeting's card: the hero's colour on the left, the rival's on the
// right, the place and the two names at the top, the place's mark low in
// the middle between the two portraits (hero at 155-229, rival at 390-477).
void paintMeetingCard(RgbImage* image, const CardRow& card)
{
    const int w = image->width, h = image->height;
    const Rgb left = shade(gCast[CAST_HERO].suit, 0.6);
    const Rgb right = shade(gCast[card.rival].suit, 0.6);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool leftSide = x < w / 2 + (h / 2 - y) / 3;
            Rgb c = leftSide ? left : right;
            if (std::abs(x - (w / 2 + (h / 2 - y) / 3)) < 3) c = {240, 196, 64};
            put(image, x, y, (x / 8 + y / 8) % 2 ? c : shade(c, 0.9));
        }
    roundedPanel(image, {40, 44, w - 40, 122}, 10, {16, 16, 40}, {240, 196, 64});
    drawCentredText(image, {50, 48, w - 50, 118}, card.title, 6, {255, 232, 120}, true);
    drawCentredText(image, {40, 132, w - 40, 160},
                    std::string(gCast[CAST_HERO].name) + "  AND  " + gCast[card.rival].name, 3, kWhite, true);
    paintPlaceMark(image, card.place, {258, 300, 382, 424});
    outlineRect(image, {0, 0, w, h}, 8, {16, 16, 40});
}

// The ending's card opens the ending and closes it: the three friends
// together under the night sky, with their names.
void paintEndingCard(RgbImage* image)
{
    const int w = image->width, h = image->height;
    verticalGradient(image, {0, 0, w, h}, {16, 20, 64}, {96, 64, 128});
    for (int i = 0; i < 40; ++i) {
        const int x = 20 + (i * 149) % (w - 40), y = 16 + (i * 83) % 220;
        if (i % 7 == 0)
            starBurst(image, {x - 8, y - 8, x + 8, y + 8}, 5, 0.45, {255, 236, 120}, {200, 150, 40}, -1.5708);
        else
            fillRect(image, {x, y, x + 2, y + 2}, {248, 240, 200});
    }
    fillEllipse(image, {470, 40, 540, 110}, {248, 240, 200}, {248, 240, 200}, 0);  // the moon
    fillRect(image, {0, 400, w, h}, {48, 56, 72});
    fillRect(image, {0, 400, w, 403}, kInk);
    roundedPanel(image, {60, 150, w - 60, 212}, 10, {16, 16, 40}, {240, 196, 64});
    drawCentredText(image, {70, 154, w - 70, 208},
                    std::string(gCast[CAST_COMPANION_A].name) + "  " + gCast[CAST_HERO].name + "  " +
                        gCast[CAST_COMPANION_B].name,
                    5, {255, 232, 120}, true);
    // The hero in the middle, a companion at each side.
    const int cast[3] = {CAST_COMPANION_A, CAST_HERO, CAST_COMPANION_B};
    for (int i = 0; i < 3; ++i) {
        const int cx = 200 + i * 120;
        fillEllipse(image, {cx - 34, 398, cx + 34, 412}, {28, 32, 44}, {28, 32, 44}, 0);
        paintStandingFigure(image, {cx - 30, 236 + (i == 1 ? 0 : 10), cx + 30, 406}, gCast[cast[i]], cx, -1);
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
    if (std::strcmp(size.file, "gS1p1.bmp") == 0)
        paintDojo(image);
    else if (std::strcmp(size.file, "gS2p1.bmp") == 0)
        paintStreet(image);
    else if (std::strcmp(size.file, "gS3p1.bmp") == 0)
        paintForest(image);
    else
        paintCastleHall(image);
    return true;
}

bool paintSceneCard(const PictureSize& size, RgbImage* image)
{
    for (const CardRow& card : kCards)
        if (std::strcmp(card.file, size.file) == 0) {
            if (card.rival >= 0)
                paintMeetingCard(image, card);
            else
                paintEndingCard(image);
            return true;
        }
    return false;
}

bool paintSceneSheet(const PictureSize&, RgbImage* image)
{
    return paintSheet(image);
}
