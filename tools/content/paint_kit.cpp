// Drawing on our pictures: the fills, shapes and the 5x7 font every painter uses.
#include "paint_kit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// A 5x7 pixel font, written in capitals.
struct Glyph {
    // Compared with the upper-cased input in findGlyph, so an entry keyed by a lower-case letter
    // could not be found.
    char c;
    // Rows run top to bottom. drawText paints a cell where it finds '#' and leaves the picture
    // untouched under anything else, so letters have no background of their own.
    const char* rows[7];
};

// drawText reads seven rows of five characters from an entry without checking, so a new glyph must
// supply all of them. Order is free, because the lookup walks the table and takes the first match.
const Glyph kGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
};

// The result points into the static table, so the caller does not own it. Matching goes byte by
// byte: 'a' finds the entry for 'A'.
const Glyph* findGlyph(char c)
{
    // toupper is undefined for negative values other than EOF, and plain char may be signed, hence
    // the cast first.
    char upper = char(std::toupper((unsigned char)c));
    for (const Glyph& glyph : kGlyphs)
        if (glyph.c == upper) return &glyph;
    return nullptr;  // spaces and unknown characters leave a gap
}

// Clamping comes before the narrowing; without it 300 would wrap to 44 in a uint8_t. Halves round
// up here, so 127.5 becomes 128.
uint8_t channel(double value)
{
    return uint8_t(std::lround(std::clamp(value, 0.0, 255.0)));
}

// The flag is separate because a zero rectangle admits no pixel: without it nothing could be
// painted until a clip was set.
bool gClipOn = false;
// One clip shared by all pictures, in pixel coordinates; it is not tied to the image being
// painted.
HostRect gClip = {0, 0, 0, 0};

bool clipped(int x, int y)
{
    return gClipOn && (x < gClip.left || y < gClip.top || x >= gClip.right || y >= gClip.bottom);
}

}  // namespace

// Saves the current clip before replacing it, so the destructor can put it back. Clips must end in
// the reverse order of their creation, which nested local variables do by themselves.
ClipTo::ClipTo(const HostRect& rect) : previous(gClip), hadPrevious(gClipOn)
{
    HostRect next = rect;
    // Intersects the two: an outer span of 0 to 32 and an inner one of 20 to 40 leave 20 to 32. If
    // they don't meet, left ends up at or past right (or top at or past bottom) and clipped()
    // rejects every pixel.
    if (gClipOn) {  // a clip inside a clip keeps to both
        next.left = std::max(next.left, gClip.left);
        next.top = std::max(next.top, gClip.top);
        next.right = std::min(next.right, gClip.right);
        next.bottom = std::min(next.bottom, gClip.bottom);
    }
    gClip = next;
    gClipOn = true;
}

ClipTo::~ClipTo()
{
    // Both values go back together, since the rectangle means nothing without its flag.
    gClip = previous;
    gClipOn = hadPrevious;
}

bool rgbIsKey(Rgb colour)
{
    // Compares at 5-6-5 bit precision, so a small range of greens counts as key: {7, 252, 0} does,
    // {8, 252, 0} does not.
    return (colour.r >> 3) == 0 && (colour.g >> 2) == 63 && (colour.b >> 3) == 0;
}

Rgb mix(Rgb a, Rgb b, double t)
{
    // Holding t in range keeps the result between the two colours; t = 1.5 gives b, not a colour
    // beyond it.
    t = std::clamp(t, 0.0, 1.0);
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t), channel(a.b + (b.b - a.b) * t)};
}

Rgb shade(Rgb colour, double t)
{
    // Half strength turns {100, 200, 50} into {50, 100, 25}. A negative t ends at black, because
    // channel() clamps.
    if (t <= 1.0) return {channel(colour.r * t), channel(colour.g * t), channel(colour.b * t)};
    // The part above 1 is the share of white: t = 1.2 lifts a channel of 100 to 131, and from t =
    // 2 on the result is plain white.
    return mix(colour, kWhite, t - 1.0);
}

void put(RgbImage* image, int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= image->width || y >= image->height || clipped(x, y)) return;
    // 8 is the smallest red that survives the shift by 3 in rgbIsKey, so this is the least change
    // that takes the colour out of the key range.
    if (rgbIsKey(colour)) colour.r = 8;  // nothing we paint may turn into the key
    // Pixels are stored row by row from the top. Widening before the multiplication keeps the
    // index from overflowing int on large pictures.
    image->pixels[size_t(y) * size_t(image->width) + size_t(x)] = colour;
}

// Same bounds and clip tests as put(), but without the nudge, which would turn the key into an
// ordinary green.
void putKey(RgbImage* image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image->width || y >= image->height || clipped(x, y)) return;
    image->pixels[size_t(y) * size_t(image->width) + size_t(x)] = kKeyGreen;
}

void clearToKey(RgbImage* image)
{
    // Writes the pixel array directly, so it covers the whole picture even while a ClipTo is
    // alive.
    for (Rgb& pixel : image->pixels) pixel = kKeyGreen;
}

void fillKey(RgbImage* image, const HostRect& rect)
{
    // No clamping here: putKey drops what falls outside, and an inverted rectangle runs no loop.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) putKey(image, x, y);
}

bool isKeyAt(const RgbImage& image, int x, int y)
{
    // Outside the picture reads as transparent, so callers can probe the neighbours of a border
    // pixel without their own bounds check.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return true;
    const Rgb& pixel = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
    // An exact match on all three channels, stricter than the range test in rgbIsKey.
    return pixel.r == kKeyGreen.r && pixel.g == kKeyGreen.g && pixel.b == kKeyGreen.b;
}

int rectWidth(const HostRect& rect)
{
    return rect.right - rect.left;
}

int rectHeight(const HostRect& rect)
{
    return rect.bottom - rect.top;
}

bool rectInside(const RgbImage& image, const HostRect& rect)
{
    // right and bottom are exclusive, so they may equal the picture's size; {0, 0, width, height}
    // passes.
    return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom &&
           rect.right <= image.width && rect.bottom <= image.height;
}

void fillRect(RgbImage* image, const HostRect& rect, Rgb colour)
{
    // Cutting the rectangle to the picture first avoids looping over pixels that put() would drop.
    // put() is still needed for the clip and the key nudge.
    int left = std::max(rect.left, 0), top = std::max(rect.top, 0);
    int right = std::min(rect.right, image->width), bottom = std::min(rect.bottom, image->height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) put(image, x, y, colour);
}

void outlineRect(RgbImage* image, const HostRect& rect, int thickness, Rgb colour)
{
    // Limits each bar to about half the shorter side, so in a non-empty rectangle opposite bars
    // may overlap but don't reach past the far edge. A 10 by 4 rectangle allows at most 3.
    const int t = std::min({thickness, rectWidth(rect) / 2 + 1, rectHeight(rect) / 2 + 1});
    fillRect(image, {rect.left, rect.top, rect.right, rect.top + t}, colour);
    fillRect(image, {rect.left, rect.bottom - t, rect.right, rect.bottom}, colour);
    fillRect(image, {rect.left, rect.top, rect.left + t, rect.bottom}, colour);
    fillRect(image, {rect.right - t, rect.top, rect.right, rect.bottom}, colour);
}

void panel(RgbImage* image, const HostRect& rect, Rgb fill, Rgb edge)
{
    // The fill goes first, since the outline is painted over its outermost pixels.
    fillRect(image, rect, fill);
    outlineRect(image, rect, 1, edge);
}

void roundedPanel(RgbImage* image, const HostRect& rect, int radius, Rgb fill, Rgb edge)
{
    const int w = rectWidth(rect), h = rectHeight(rect);
    // A radius above half a side would make opposite corners overlap; a negative one becomes 0,
    // which gives square corners.
    radius = std::max(0, std::min({radius, w / 2, h / 2}));
    // Inside when the point is in the rectangle less its cut corners.
    auto inside = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        // dx and dy count how deep the point lies in a corner zone, from 1 up to radius at the
        // very edge, and are 0 between the zones.
        int dx = x < radius ? radius - x : (x >= w - radius ? x - (w - 1 - radius) : 0);
        int dy = y < radius ? radius - y : (y >= h - radius ? y - (h - 1 - radius) : 0);
        // The sum makes a diagonal cut. With radius 4 the limit is 6: on the top row dy is 4, so x
        // = 0 and x = 1 fall out and x = 2 stays; on the next row only x = 0 falls out.
        return dx + dy <= radius + radius / 2;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y)) continue;
            // A pixel is edge when one of its four direct neighbours is outside. inside() returns
            // false beyond the rectangle, so the straight sides get their outline from the same
            // test.
            bool border = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            put(image, rect.left + x, rect.top + y, border ? edge : fill);
        }
}

void fillEllipse(RgbImage* image, const HostRect& rect, Rgb fill, Rgb edge, int edgeWidth)
{
    const double w = rectWidth(rect), h = rectHeight(rect);
    if (w <= 0 || h <= 0) return;
    const double cx = rect.left + w / 2.0, cy = rect.top + h / 2.0;
    const double rx = w / 2.0, ry = h / 2.0;
    // Scales the offset from the centre by the half axes, so the ellipse becomes a unit circle.
    // shrink shortens both half axes to give the inner boundary of the outline.
    auto inside = [&](double px, double py, double shrink) {
        double ax = rx - shrink, ay = ry - shrink;
        // An outline as wide as the half axis leaves no interior, so the whole shape takes the
        // edge colour; this also avoids dividing by zero.
        if (ax <= 0 || ay <= 0) return false;
        double dx = (px - cx) / ax, dy = (py - cy) / ay;
        return dx * dx + dy * dy <= 1.0;
    };
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x) {
            // Measuring at pixel centres keeps the shape symmetric in its rectangle.
            double px = x + 0.5, py = y + 0.5;
            if (!inside(px, py, 0.0)) continue;
            bool inner = edgeWidth <= 0 || inside(px, py, double(edgeWidth));
            put(image, x, y, inner ? fill : edge);
        }
}

void verticalGradient(RgbImage* image, const HostRect& rect, Rgb top, Rgb bottom)
{
    const int h = rectHeight(rect);
    for (int y = rect.top; y < rect.bottom; ++y) {
        // Dividing by h - 1 makes the last row exactly the bottom colour: five rows give 0, 0.25,
        // 0.5, 0.75 and 1. A single row takes the top colour instead of dividing by zero.
        double t = h > 1 ? double(y - rect.top) / double(h - 1) : 0.0;
        fillRect(image, {rect.left, y, rect.right, y + 1}, mix(top, bottom, t));
    }
}

void horizontalGradient(RgbImage* image, const HostRect& rect, Rgb left, Rgb right)
{
    const int w = rectWidth(rect);
    for (int x = rect.left; x < rect.right; ++x) {
        // Same stepping as verticalGradient, by column. Columns off the picture still count, so a
        // partly hidden gradient keeps its slope.
        double t = w > 1 ? double(x - rect.left) / double(w - 1) : 0.0;
        fillRect(image, {x, rect.top, x + 1, rect.bottom}, mix(left, right, t));
    }
}

void drawLine(RgbImage* image, int x0, int y0, int x1, int y1, int width, Rgb colour)
{
    // One step per pixel of the longer axis leaves no gaps. The minimum of 1 lets a line of a
    // single point through without dividing by zero.
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    const int half = std::max(width, 1) / 2;
    for (int i = 0; i <= steps; ++i) {
        // Multiplying before dividing keeps the fraction: from (0, 0) to (6, 2), y runs 0, 0, 0,
        // 1, 1, 1, 2.
        int x = x0 + (x1 - x0) * i / steps;
        int y = y0 + (y1 - y0) * i / steps;
        // Stamps a square at each step, so ends are square and stick out past the end points.
        // Width 3 covers x - 1 to x + 1; width 2 covers x - 1 and x.
        fillRect(image, {x - half, y - half, x - half + std::max(width, 1), y - half + std::max(width, 1)}, colour);
    }
}

void fillTriangle(RgbImage* image, int x0, int y0, int x1, int y1, int x2, int y2, Rgb colour)
{
    const int left = std::min({x0, x1, x2}), right = std::max({x0, x1, x2});
    const int top = std::min({y0, y1, y2}), bottom = std::max({y0, y1, y2});
    // Twice the signed area of the triangle a, b, p: its sign tells on which side of the line from
    // a to b the point lies, and zero means on it.
    auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    const double area = edge(x0, y0, x1, y1, x2, y2);
    // With all three corners on one point every edge value is zero, and the test below would paint
    // that pixel.
    if (area == 0.0) return;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double a = edge(x0, y0, x1, y1, px, py), b = edge(x1, y1, x2, y2, px, py),
                   c = edge(x2, y2, x0, y0, px, py);
            // Accepting both signs lets corners come in either winding order. For (0, 0), (4, 0),
            // (0, 4) the centre of pixel (0, 0) gives 2, 12 and 2, so it is inside.
            if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) put(image, x, y, colour);
        }
}

void starBurst(RgbImage* image, const HostRect& box, int points, double innerRatio, Rgb fill, Rgb edge,
               double turn)
{
    const double w = rectWidth(box), h = rectHeight(box);
    if (w <= 0 || h <= 0 || points < 3) return;
    const double cx = box.left + w / 2.0, cy = box.top + h / 2.0;
    const double pi = 3.14159265358979323846;
    // Radius of the star outline at an angle: spikes alternate with notches.
    auto radiusAt = [&](double angle) {
        double sector = 2.0 * pi / points;
        // atan2 can return down to -pi and fmod keeps the sign of its input, so four full turns
        // are added to keep the phase from going negative for any turn up to 7 pi.
        double phase = std::fmod(angle - turn + 8.0 * pi, sector) / sector;  // 0..1 across one spike
        // With five points and an inner ratio of 0.5, a quarter of the way across a spike gives
        // 0.5 here and an outline radius of 0.75.
        double spike = 1.0 - std::fabs(phase * 2.0 - 1.0);                    // 0 at notches, 1 at tips
        return innerRatio + (1.0 - innerRatio) * spike;
    };
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            // Each axis is scaled by its own half size, so the box maps to -1..1 and the star
            // stretches with it.
            double dx = (x + 0.5 - cx) / (w / 2.0), dy = (y + 0.5 - cy) / (h / 2.0);
            double r = std::sqrt(dx * dx + dy * dy);
            double limit = radiusAt(std::atan2(dy, dx));
            if (r > limit) continue;
            double rim = 2.0 / std::min(w, h);  // about one pixel of outline
            // The body runs from white at the centre to the full fill colour at 80 percent of the
            // outline radius, then stays flat up to the rim.
            put(image, x, y, r > limit - rim ? edge : mix(kWhite, fill, std::min(1.0, r / (limit * 0.8))));
        }
}

int textWidth(const std::string& text, int scale)
{
    if (text.empty()) return 0;
    // The gap after the last letter is not counted: two letters at scale 2 take (12 - 1) * 2 = 22
    // pixels. Size is in bytes, so a multi-byte character counts as several cells.
    return (int(text.size()) * kGlyphAdvance - 1) * scale;
}

void drawText(RgbImage* image, int x, int y, const std::string& text, int scale, Rgb colour)
{
    for (size_t i = 0; i < text.size(); ++i) {
        const Glyph* glyph = findGlyph(text[i]);
        if (glyph == nullptr) continue;
        // Position comes from the index, not from what was drawn, so skipped characters still take
        // a full cell and the text agrees with textWidth.
        int left = x + int(i) * kGlyphAdvance * scale;
        for (int row = 0; row < kGlyphHeight; ++row)
            for (int column = 0; column < kGlyphWidth; ++column)
                if (glyph->rows[row][column] == '#')
                    fillRect(image,
                             {left + column * scale, y + row * scale, left + (column + 1) * scale,
                              y + (row + 1) * scale},
                             colour);
    }
}

void drawShadowedText(RgbImage* image, int x, int y, const std::string& text, int scale, Rgb colour, Rgb shadow)
{
    // The shadow goes first so the letters cover it where they overlap. It reaches one scale step
    // beyond the size textWidth reports.
    drawText(image, x + scale, y + scale, text, scale, shadow);
    drawText(image, x, y, text, scale, colour);
}

int fittingScale(const std::string& text, int width, int most)
{
    // Four letters are 23 pixels wide per step: for a width of 60 and most = 4, the widths 92 and
    // 69 fail and 46 fits, giving 2. Scale 1 comes back even when the text is too wide, so callers
    // can't take it as proof of a fit.
    for (int scale = most; scale > 1; --scale)
        if (textWidth(text, scale) <= width) return scale;
    return 1;
}

void drawCentredText(RgbImage* image, const HostRect& rect, const std::string& text, int most, Rgb colour,
                     bool shadow)
{
    // Leaves two pixels of the width free, then the loop below lowers the scale for height: 20
    // rows hold 14 but not 21, so 3 drops to 2.
    int scale = fittingScale(text, rectWidth(rect) - 2, most);
    while (scale > 1 && kGlyphHeight * scale > rectHeight(rect)) --scale;
    // When the text is too wide even at scale 1 the difference is negative, and it overhangs on
    // both sides; nothing here clips it to the rectangle. The shadow is not part of the centring.
    int x = rect.left + (rectWidth(rect) - textWidth(text, scale)) / 2;
    int y = rect.top + (rectHeight(rect) - kGlyphHeight * scale) / 2;
    if (shadow)
        drawShadowedText(image, x, y, text, scale, colour);
    else
        drawText(image, x, y, text, scale, colour);
}
