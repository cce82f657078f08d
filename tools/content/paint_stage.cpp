// The stage layers. Each stage's far layer is one 800x540 scene cut into
// four pictures (the 640-wide main part, the 160 columns right of it, and
// the 60-row strips above both), and its ground one 960-wide floor cut into
// two; each scene is painted as a function of its own coordinates, so the
// cuts join without a seam whatever the camera shows.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "battle/stage.h"
#include "paint_kit.h"
#include "painters.h"

namespace {

enum StageLook : int {
    STAGE_DAY = 0,     // "test": stage 1, and stage 4
    STAGE_SUNSET = 1,  // "new1": stage 2
    STAGE_NIGHT = 2,   // "new2": stage 3, and stage 5
    STAGE_UNKNOWN = -1,
};

struct StagePrefix {
    const char* prefix;
    int look;
};

const StagePrefix kStagePrefixes[] = {
    {"test", STAGE_DAY},
    {"new1", STAGE_SUNSET},
    {"new2", STAGE_NIGHT},
};

// The stage of a layer file "<prefix>BG<n>.bmp" and its layer number n.
bool parseLayerFile(const char* file, int* look, int* layer)
{
    for (const StagePrefix& stage : kStagePrefixes) {
        size_t n = std::strlen(stage.prefix);
        if (std::strncmp(file, stage.prefix, n) != 0) continue;
        if (std::strncmp(file + n, "BG", 2) != 0) return false;
        char digit = file[n + 2];
        if (digit < '0' || digit > '7' || std::strcmp(file + n + 3, ".bmp") != 0) return false;
        *look = stage.look;
        *layer = digit - '0';
        return true;
    }
    return false;
}

// A small deterministic hash for stars and windows.
uint32_t hash2(int x, int y)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// ---- Far layer ---------------------------------------------------------------

constexpr int FAR_WIDTH = 640 + FAR_LAYER_MAX_X;  // 800 columns can show

double ridge(double x, double base, double a1, double p1, double a2, double p2, double phase)
{
    return base + a1 * std::sin(x / p1 + phase) + a2 * std::sin(x / p2 + 2.0 * phase);
}

// The far scene at (X, Y): X 0-799, Y -60..479 (the strips are Y < 0).
Rgb farColour(int look, int X, int Y)
{
    const double x = X, y = Y;
    switch (look) {
    case STAGE_DAY: {
        // Sun, sky, blue mountains, green hills, a plain. The sun stands
        // below the HUD's bars and plates, above the hills and left of where
        // the large cloud starts its drift, wholly in sight.
        double sunDx = x - 340.0, sunDy = y - 116.0;
        if (sunDx * sunDx + sunDy * sunDy < 27.0 * 27.0) return {255, 244, 176};
        if (sunDx * sunDx + sunDy * sunDy < 30.0 * 30.0) return {255, 228, 140};
        double far = ridge(x, 190.0, 34.0, 61.0, 16.0, 23.0, 0.4);
        double hills = ridge(x, 262.0, 18.0, 97.0, 8.0, 31.0, 1.9);
        if (y >= hills) {
            bool band = int(y - hills) % 28 < 2;
            return band ? Rgb{104, 164, 72} : Rgb{124, 188, 84};
        }
        if (y >= hills - 2) return {64, 112, 48};
        if (y >= far) {
            // Snow on the highest peaks.
            if (y < far + 8 && far < 170.0) return {236, 240, 248};
            return mix({104, 124, 176}, {132, 156, 196}, (y - far) / 90.0);
        }
        if (y >= far - 2) return {72, 88, 136};
        return mix({84, 148, 232}, {196, 228, 252}, (y + 60.0) / 250.0);
    }
    case STAGE_SUNSET: {
        // A low sun behind purple ranges, a temple roof on the nearer one.
        double sunDx = x - 420.0, sunDy = y - 170.0;
        double far = ridge(x, 200.0, 26.0, 71.0, 12.0, 19.0, 2.2);
        double near = ridge(x, 270.0, 14.0, 113.0, 6.0, 37.0, 0.7);
        // The temple: a stepped roof standing on the nearer range.
        double tx = x - 250.0;
        if (std::fabs(tx) < 70.0 && y >= 200.0 + std::fabs(tx) * 0.45 && y < near) return {56, 28, 64};
        if (std::fabs(tx) < 46.0 && y >= 160.0 + std::fabs(tx) * 0.6 && y < 200.0) return {56, 28, 64};
        if (y >= near) return mix({72, 36, 72}, {40, 24, 48}, (y - near) / 200.0);
        if (y >= far) return mix({128, 60, 112}, {96, 48, 96}, (y - far) / 80.0);
        if (sunDx * sunDx + sunDy * sunDy < 46.0 * 46.0) return {255, 212, 96};
        if (std::fmod(y + 60.0, 22.0) < 2.0 && y > 110.0 && std::fabs(sunDx) < 120.0) return {255, 180, 96};
        return mix({88, 48, 136}, {252, 148, 72}, (y + 60.0) / 260.0);
    }
    case STAGE_NIGHT: {
        // Stars and a moon over dark hills, a town with lit windows.
        double moonDx = x - 520.0, moonDy = y - 130.0;
        double far = ridge(x, 220.0, 30.0, 83.0, 10.0, 27.0, 1.1);
        // Town blocks 40-70 wide, each its own height.
        int block = X / 48;
        double roof = 250.0 + double(hash2(block, 7) % 70);
        if (y >= roof) {
            int wx = X % 48, wy = int(y - roof);
            bool window = wx % 12 >= 4 && wx % 12 < 9 && wy % 16 >= 6 && wy % 16 < 12 && wx < 44;
            if (window && hash2(X / 12, int(y - roof) / 16 + block * 31) % 3 == 0) return {255, 220, 120};
            return (X % 48) >= 46 ? Rgb{16, 16, 32} : Rgb{36, 40, 64};
        }
        if (y >= far) return {28, 36, 60};
        if (y >= far - 2) return {60, 72, 108};
        if (moonDx * moonDx + moonDy * moonDy < 28.0 * 28.0) {
            double inner = (moonDx - 10.0) * (moonDx - 10.0) + (moonDy + 6.0) * (moonDy + 6.0);
            return inner < 26.0 * 26.0 ? mix({12, 16, 44}, {28, 32, 76}, (y + 60.0) / 280.0) : Rgb{248, 240, 200};
        }
        uint32_t star = hash2(X, Y + 60);
        if (star % 211 == 0) return star % 2 ? Rgb{255, 255, 220} : Rgb{200, 210, 255};
        return mix({12, 16, 44}, {40, 48, 96}, (y + 60.0) / 280.0);
    }
    default:
        return {128, 128, 128};
    }
}

// ---- Ground layer ------------------------------------------------------------

constexpr int GROUND_WIDTH = 640 + GROUND_LAYER_MAX_X;  // 960 columns can show
constexpr int GROUND_HEIGHT = 240;

// The floor's far edge, on the ground's rows: the item boxes rise from behind it.
int floorTop(int look)
{
    return look == STAGE_SUNSET ? 140 : 172;
}

struct FloorLook {
    Rgb nearColour, farColour, line, edge;
    int tile;  // distance of the floor's seams at the feet line
};

FloorLook floorLook(int look)
{
    switch (look) {
    case STAGE_DAY:  // trodden earth
        return {{168, 128, 80}, {196, 160, 104}, {148, 108, 64}, {84, 124, 52}, 80};
    case STAGE_SUNSET:  // temple boards
        return {{132, 72, 44}, {176, 104, 60}, {96, 48, 32}, {64, 28, 24}, 48};
    default:  // a paved street
        return {{84, 84, 104}, {112, 112, 132}, {56, 56, 72}, {40, 40, 56}, 64};
    }
}

void paintGround(int look, int worldLeft, RgbImage* image)
{
    const int top = floorTop(look);
    const FloorLook floor = floorLook(look);
    const double vanishX = GROUND_WIDTH / 2.0;
    for (int r = 0; r < image->height && r < GROUND_HEIGHT; ++r) {
        for (int c = 0; c < image->width; ++c) {
            const int X = worldLeft + c;
            if (r < top) continue;  // transparent: the far layer shows
            const double t = double(r - top) / double(GROUND_HEIGHT - top);
            if (r < top + 3) {
                put(image, c, r, floor.edge);
                continue;
            }
            // Seams converge toward the middle of the stage as they recede.
            const double spread = 0.45 + 0.55 * t;
            const double u = vanishX + (X - vanishX) / spread;
            const double seam = std::fmod(u + 4096.0 * floor.tile, double(floor.tile));
            // Rows of the floor get deeper toward the viewer.
            const double v = std::sqrt(t) * 7.0;
            const bool rowLine = std::fabs(v - std::round(v)) < 0.05 + 0.03 * t;
            Rgb colour = mix(floor.farColour, floor.nearColour, t);
            if (seam < 1.6 || rowLine) colour = floor.line;
            if (look == STAGE_DAY && hash2(X, r) % 37 == 0) colour = shade(colour, 0.85);
            put(image, c, r, colour);
        }
    }
    // Tufts of grass and stones along the edge on the day stage; nothing
    // rises above the edge elsewhere, so the item boxes stay in sight.
    if (look == STAGE_DAY) {
        for (int X = (worldLeft / 23) * 23; X < worldLeft + image->width; X += 23) {
            if (hash2(X, 3) % 2) continue;
            const int c = X - worldLeft;
            const int h = 3 + int(hash2(X, 5) % 4);
            drawLine(image, c, top + 1, c - 2, top + 1 - h, 1, {64, 132, 40});
            drawLine(image, c + 2, top + 1, c + 2, top - h, 1, {64, 132, 40});
            drawLine(image, c + 4, top + 1, c + 6, top + 2 - h, 1, {64, 132, 40});
        }
    }
}

// ---- Clouds and hanging objects ----------------------------------------------

// A puffy cloud: bumps along its top, a flat base rounded at its ends, all
// of it a few pixels inside the picture, so no side of the picture cuts it.
// `clearTop` rows stay clear above it.
void paintCloudShape(RgbImage* image, int clearTop)
{
    const int w = image->width, h = image->height;
    const double left = 2.0, right = w - 3.0, top = clearTop + 2.0, base = h - 3.0;
    const double height = base - top, width = right - left;
    const int bumps = std::max(3, w / 60);
    const double rx = width / (bumps * 1.2);
    const double slabTop = top + height * 0.5, endRadius = (base - slabTop) / 2.0;
    auto inside = [&](int px, int py) {
        const double x = px, y = py;
        if (x < left || x > right || y < top || y > base) return false;
        if (y >= slabTop) {  // the base, its ends rounded
            const double ex = x < left + endRadius ? left + endRadius : x > right - endRadius ? right - endRadius : x;
            const double ey = std::clamp(y, slabTop + endRadius, base - endRadius);
            if ((x - ex) * (x - ex) + (y - ey) * (y - ey) <= endRadius * endRadius) return true;
        }
        for (int b = 0; b < bumps; ++b) {
            const double cx = left + rx + (width - 2.0 * rx) * b / (bumps - 1);
            const double ry = height * (b % 2 ? 0.45 : 0.6);
            const double cy = top + height * 0.62;
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) return true;
        }
        return false;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) continue;
            bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            Rgb fill = y > top + height * 0.7 ? Rgb{220, 230, 244} : Rgb{252, 252, 255};
            put(image, x, y, edge ? Rgb{150, 168, 200} : fill);
        }
}

// A drape on a rail above the stage, tied back toward the stage's outer
// side; `outerLeft` says which side of the picture that is. The rail ends in
// a knob at each end and the cloth stops short of the inner side, a few
// pixels inside every edge, so however far the camera scrolls or rises no
// edge of the picture cuts it; only the screen's top does, above which it hangs.
void paintDrape(RgbImage* image, bool outerLeft)
{
    const int w = image->width, h = image->height;
    const Rgb cloth = {176, 32, 48}, fold = {132, 20, 36}, hem = {236, 184, 64}, wood = {92, 52, 32};
    // Columns counted from the outer side.
    auto column = [&](int d) { return outerLeft ? d : w - 1 - d; };
    const int railTop = 6, railBottom = 13, knob = 8;
    const int clothOuter = 8, clothInner = w - 26;
    // The cloth's lower edge, longest at the outer side, sweeping up toward the inner one.
    auto hemTop = [&](int d) {
        const double t = double(d - clothOuter) / double(clothInner - clothOuter);
        const double scallop = 5.0 * std::fabs(std::sin(d / 11.0));
        return int(h - 10 - (h - 10 - 44) * std::pow(t, 1.5) - scallop);
    };
    auto inCloth = [&](int d, int y) { return d >= clothOuter && d <= clothInner && y >= railBottom && y < hemTop(d); };
    for (int d = clothOuter; d <= clothInner; ++d) {
        const int x = column(d), bottom = hemTop(d);
        for (int y = railBottom; y < bottom; ++y) {
            const bool edge = !inCloth(d - 1, y) || !inCloth(d + 1, y);
            const bool darkFold = std::fmod(d - 0.35 * y + 400.0, 26.0) < 7.0;
            put(image, x, y, edge ? kInk : darkFold ? fold : cloth);
        }
        for (int y = bottom; y < bottom + 4; ++y) put(image, x, y, y == bottom + 3 ? kInk : hem);
        // The tie-back cord across the cloth.
        const int cord = int(44 + 8 * std::sin(d / 30.0));
        if (cord + 3 < bottom) fillRect(image, {x, cord, x + 1, cord + 3}, hem);
    }
    // The rail over the cloth's top, and its two knobs.
    const int railLeft = std::min(column(knob), column(w - 1 - knob)), railRight = std::max(column(knob), column(w - 1 - knob));
    panel(image, {railLeft, railTop, railRight + 1, railBottom}, wood);
    for (int d : {knob, w - 1 - knob}) {
        const int x = column(d);
        fillEllipse(image, {x - 5, railTop - 3, x + 6, railBottom + 3}, hem);
    }
}

// A paper sky lantern floating over the town, lit from the flame in its
// open bottom; it hangs from nothing, so it is whole in the picture at every
// height the camera shows it. Its top is `top`, its height about 24 rows.
void paintSkyLantern(RgbImage* image, int cx, int top)
{
    const int height = 24;
    // Half widths down the lantern: a rounded crown, the body narrowing to its mouth.
    auto halfWidth = [&](int row) {
        const double t = double(row) / height;
        const double crown = t < 0.2 ? std::sqrt(t / 0.2) : 1.0;
        return (11.0 - 4.0 * t) * crown;
    };
    auto inside = [&](int x, int y) {
        const int row = y - top;
        return row >= 0 && row < height && std::fabs(x + 0.5 - cx) <= halfWidth(row);
    };
    for (int y = top; y < top + height; ++y)
        for (int x = cx - 12; x <= cx + 12; ++x) {
            if (!inside(x, y)) continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            const double t = double(y - top) / height;
            Rgb paper = mix({200, 44, 36}, {255, 176, 72}, t);
            if (std::abs(x - cx) == int(halfWidth(y - top) / 2.0)) paper = shade(paper, 0.8);  // ribs
            put(image, x, y, edge ? kInk : paper);
        }
    // The rim of its mouth and the flame within.
    fillRect(image, {cx - 7, top + height - 3, cx + 7, top + height - 1}, {72, 40, 32});
    fillEllipse(image, {cx - 3, top + height - 8, cx + 3, top + height - 2}, {255, 240, 160}, {255, 208, 64}, 1);
}

}  // namespace

bool paintFarLayer(const PictureSize& size, RgbImage* image)
{
    int look = STAGE_UNKNOWN, layer = -1;
    if (!parseLayerFile(size.file, &look, &layer) || layer > 3) return false;
    // Where this cut starts in the far scene.
    const int X0 = (layer == 1 || layer == 3) ? 640 : 0;
    const int Y0 = layer >= 2 ? -FAR_LAYER_STRIP : 0;
    if (X0 + image->width > FAR_WIDTH) return false;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) put(image, x, y, farColour(look, X0 + x, Y0 + y));
    return true;
}

bool paintGroundLayer(const PictureSize& size, RgbImage* image)
{
    int look = STAGE_UNKNOWN, layer = -1;
    if (!parseLayerFile(size.file, &look, &layer) || (layer != 4 && layer != 5)) return false;
    const int worldLeft = layer == 5 ? 640 : 0;
    if (worldLeft + image->width > GROUND_WIDTH || image->height < GROUND_HEIGHT) return false;
    paintGround(look, worldLeft, image);
    return true;
}

bool paintCloud(const PictureSize& size, RgbImage* image)
{
    const CloudRow& cloud = std::strcmp(size.file, "testBG6.bmp") == 0 ? gCloudLarge : gCloudSmall;
    if (image->width < cloud.width || image->height < cloud.height) return false;
    // The large cloud's first rows clear: at rest they lie under the HUD's name plates.
    paintCloudShape(image, &cloud == &gCloudLarge ? 18 : 0);
    return true;
}

bool paintHangingObject(const PictureSize& size, RgbImage* image)
{
    int look = STAGE_UNKNOWN, layer = -1;
    if (!parseLayerFile(size.file, &look, &layer) || (layer != 6 && layer != 7)) return false;
    // The objects' rows that can show reach from 0 to their bottom row.
    const HangingObjectRow& row = look == STAGE_SUNSET ? gHangingObjects[layer == 6 ? HANG_LEFT : HANG_RIGHT]
                                                       : gHangingObjects[layer == 6 ? HANG_NARROW_LEFT
                                                                                    : HANG_NARROW_RIGHT];
    if (image->height < row.bottom) return false;
    if (look == STAGE_SUNSET) {
        paintDrape(image, row.side == HANG_FROM_LEFT);
    } else {
        // Three rows below the screen's top with the camera at rest, clear of the HUD's bars.
        if (row.hidden + 3 + 24 > row.bottom - 1) return false;
        paintSkyLantern(image, image->width / 2, row.hidden + 3);
    }
    return true;
}
