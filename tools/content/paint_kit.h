// Drawing on our 24-bit pictures: flat fills, outlines, discs, gradients and
// our own 5x7 lettering. Nothing drawn here ever turns into the key colour,
// except the key itself when a painter clears to it on purpose.
#pragma once

#include <string>

#include "content.h"
#include "host/host.h"

// ---- Colours ---------------------------------------------------------------

constexpr Rgb kInk = {24, 20, 36};        // outlines and lettering
constexpr Rgb kWhite = {255, 255, 255};
constexpr Rgb kShadowInk = {16, 16, 24};

// a + (b - a) * t, channel by channel, t in 0..1.
Rgb mix(Rgb a, Rgb b, double t);
// The colour darkened (t < 1) or lightened toward white (t > 1).
Rgb shade(Rgb colour, double t);

// ---- Pixels and areas --------------------------------------------------------

// Every write goes through here: off-picture writes are dropped, and a
// colour that would become the key is nudged off it.
void put(RgbImage* image, int x, int y, Rgb colour);
// While one lives, every write outside its rectangle is dropped too, so a
// shape painted into one cut of a sheet never spills into its neighbour.
struct ClipTo {
    explicit ClipTo(const HostRect& rect);
    ~ClipTo();
    ClipTo(const ClipTo&) = delete;
    ClipTo& operator=(const ClipTo&) = delete;
    HostRect previous;
    bool hadPrevious;
};

// The exact key green, only where a painter means transparency.
void putKey(RgbImage* image, int x, int y);
void clearToKey(RgbImage* image);
void fillKey(RgbImage* image, const HostRect& rect);
bool isKeyAt(const RgbImage& image, int x, int y);

// Rectangles are (left, top, right, bottom), right and bottom exclusive.
void fillRect(RgbImage* image, const HostRect& rect, Rgb colour);
void outlineRect(RgbImage* image, const HostRect& rect, int thickness, Rgb colour);
// A filled rectangle with an ink outline of one pixel.
void panel(RgbImage* image, const HostRect& rect, Rgb fill, Rgb edge = kInk);
// A rectangle with its corners cut by `radius` pixels, filled and outlined.
void roundedPanel(RgbImage* image, const HostRect& rect, int radius, Rgb fill, Rgb edge = kInk);
// The ellipse inscribed in the rectangle, filled, with an outline of
// `edgeWidth` pixels (0: none).
void fillEllipse(RgbImage* image, const HostRect& rect, Rgb fill, Rgb edge = kInk, int edgeWidth = 1);
// A vertical gradient from `top` to `bottom` colour over the rectangle.
void verticalGradient(RgbImage* image, const HostRect& rect, Rgb top, Rgb bottom);
// A horizontal gradient from `left` to `right` colour over the rectangle.
void horizontalGradient(RgbImage* image, const HostRect& rect, Rgb left, Rgb right);
// A straight line `width` pixels thick.
void drawLine(RgbImage* image, int x0, int y0, int x1, int y1, int width, Rgb colour);
// A filled triangle.
void fillTriangle(RgbImage* image, int x0, int y0, int x1, int y1, int x2, int y2, Rgb colour);
// A star burst: `points` spikes around the centre, inner and outer radii
// given per axis so it fills an oblong box.
void starBurst(RgbImage* image, const HostRect& box, int points, double innerRatio, Rgb fill,
               Rgb edge, double turn = 0.0);

// True when the rectangle is not empty and lies wholly inside the picture.
bool rectInside(const RgbImage& image, const HostRect& rect);
int rectWidth(const HostRect& rect);
int rectHeight(const HostRect& rect);

// ---- Lettering -------------------------------------------------------------

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kGlyphAdvance = 6;  // one column of space between letters

int textWidth(const std::string& text, int scale);
void drawText(RgbImage* image, int x, int y, const std::string& text, int scale, Rgb colour);
// Text with a one-scale-step drop shadow below right.
void drawShadowedText(RgbImage* image, int x, int y, const std::string& text, int scale, Rgb colour,
                      Rgb shadow = kShadowInk);
// The largest scale up to `most` at which the text fits the width, at least 1.
int fittingScale(const std::string& text, int width, int most);
// The text centred in the rectangle at the largest scale that fits it (up to
// `most`), shadowed when `shadow` is set.
void drawCentredText(RgbImage* image, const HostRect& rect, const std::string& text, int most, Rgb colour,
                     bool shadow = false);
