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
        // Sun, sky, blue mountains, green hills, a plain.
        double sunDx = x - 600.0, sunDy = y - 40.0;
        if (sunDx * sunDx + sunDy * sunDy < 30.0 * 30.0) return {255, 244, 176};
        if (sunDx * sunDx + sunDy * sunDy < 33.0 * 33.0) return {255, 228, 140};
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

// A puffy cloud filling the picture: bumps along its top, a flat base.
void paintCloudShape(RgbImage* image)
{
    const int w = image->width, h = image->height;
    const int bumps = std::max(3, w / 60);
    auto inside = [&](int x, int y) {
        if (x < 1 || y < 1 || x >= w - 1 || y >= h - 1) return false;
        if (y > h * 3 / 4) {  // the flat underside, rounded at the ends
            double e = (x - w / 2.0) / (w / 2.0 - 2.0);
            return std::fabs(e) < 1.0 - 0.3 * (y - h * 0.75) / (h * 0.25);
        }
        for (int b = 0; b < bumps; ++b) {
            double cx = w * (b + 0.5) / bumps;
            double rx = w / (bumps * 1.3) + 2.0;
            double ry = h * (b % 2 ? 0.55 : 0.75) / 1.0;
            double cy = h * 0.78;
            double dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) return true;
        }
        return false;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) continue;
            bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            Rgb fill = y > h * 0.7 ? Rgb{220, 230, 244} : Rgb{252, 252, 255};
            put(image, x, y, edge ? Rgb{150, 168, 200} : fill);
        }
}

// A drape hung from above the stage, longest at its outer side; `outerLeft`
// says which side of the picture is the stage's edge.
void paintDrape(RgbImage* image, bool outerLeft)
{
    const int w = image->width, h = image->height;
    const Rgb cloth = {176, 32, 48}, fold = {132, 20, 36}, hem = {236, 184, 64};
    for (int x = 0; x < w; ++x) {
        const double outer = outerLeft ? 1.0 - double(x) / w : double(x) / w;  // 1 at the stage's edge
        // The lower edge sweeps up toward the middle of the stage, in scallops.
        const double scallop = 6.0 * std::fabs(std::sin(x / 11.0));
        const int bottom = int(h * (0.5 + 0.47 * outer * outer) - scallop);
        for (int y = 0; y < bottom && y < h; ++y) {
            bool darkFold = std::fmod(x + 0.35 * y * (outerLeft ? 1 : -1) + 400.0, 26.0) < 7.0;
            put(image, x, y, darkFold ? fold : cloth);
        }
        for (int y = std::max(bottom, 0); y < bottom + 4 && y < h; ++y) put(image, x, y, y == bottom + 3 ? kInk : hem);
    }
    // A tasselled cord across the drape's top.
    for (int x = 0; x < w; ++x) {
        int cord = int(30 + 8 * std::sin(x / 30.0));
        fillRect(image, {x, cord, x + 1, cord + 3}, hem);
    }
}

// A paper lantern on a cord: the cord from the picture's top, the lantern
// at its bottom.
void paintLantern(RgbImage* image)
{
    const int w = image->width, h = image->height;
    const int cx = w / 2;
    const int bodyTop = h - 34, bodyBottom = h - 4;
    drawLine(image, cx, 0, cx, bodyTop, 2, {60, 44, 32});
    fillRect(image, {cx - 9, bodyTop - 3, cx + 9, bodyTop + 2}, {40, 32, 32});
    fillEllipse(image, {cx - 17, bodyTop, cx + 17, bodyBottom}, {224, 56, 40}, kInk, 1);
    fillEllipse(image, {cx - 11, bodyTop + 5, cx + 11, bodyBottom - 5}, {255, 176, 72}, {255, 176, 72}, 0);
    for (int y = bodyTop + 7; y < bodyBottom - 4; y += 6) fillRect(image, {cx - 14, y, cx + 14, y + 1}, {176, 40, 32});
    fillRect(image, {cx - 9, bodyBottom - 2, cx + 9, bodyBottom + 2}, {40, 32, 32});
    drawLine(image, cx, bodyBottom + 2, cx, h - 1, 1, {236, 184, 64});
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
    paintCloudShape(image);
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
    if (look == STAGE_SUNSET)
        paintDrape(image, row.side == HANG_FROM_LEFT);
    else
        paintLantern(image);
    return true;
}
