// Shift-JIS text onto a picture, shared by both hosts: each character is
// decoded on its own as CP932 with iconv and drawn from IPAGothic at 16
// pixels, rendered solid through SDL_ttf (no window or SDL_Init needed).
// The same decoding turns texts into UTF-8 for titles and standard error.
#include <SDL_ttf.h>
#include <iconv.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/picture_internal.h"

namespace {

const char* const kFontPaths[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};
const int kFontSize = 16;

// A rendered glyph kept as a plain mask, so a colour costs nothing and the
// same character is rendered only once per run.
struct TextGlyph {
    int advance = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> mask;  // row-major, 1 where the glyph sets a pixel
};

TTF_Font* gFont = nullptr;
bool gFontTried = false;
int gFontHeight = 0;

iconv_t gDecoder = reinterpret_cast<iconv_t>(-1);
bool gDecoderTried = false;

std::unordered_map<uint32_t, TextGlyph> gGlyphs;

// Opened on first use and kept for the whole run; a missing font is
// remembered too, so every later call fails at once.
bool openFont()
{
    if (gFontTried) return gFont != nullptr;
    gFontTried = true;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return false;
    for (const char* path : kFontPaths) {
        gFont = TTF_OpenFont(path, kFontSize);
        if (gFont != nullptr) break;
    }
    if (gFont == nullptr) return false;
    // FreeType's hinting for one-bit output keeps the strokes of dense
    // glyphs (相, 聞, 目) apart; the default hinting, made for grey output,
    // fills them in at 16 pixels.
    TTF_SetFontHinting(gFont, TTF_HINTING_MONO);
    gFontHeight = TTF_FontHeight(gFont);
    return true;
}

bool openDecoder()
{
    if (!gDecoderTried) {
        gDecoderTried = true;
        gDecoder = iconv_open("UTF-8", "CP932");
    }
    return gDecoder != reinterpret_cast<iconv_t>(-1);
}

bool isLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// One UTF-8 sequence that must fill the whole buffer, as iconv wrote it.
bool utf8ToCodepoint(const unsigned char* bytes, size_t count, uint32_t* codepoint)
{
    if (count == 0) return false;
    unsigned char first = bytes[0];
    size_t need;
    uint32_t value;
    if (first < 0x80) {
        need = 1;
        value = first;
    } else if ((first & 0xE0) == 0xC0) {
        need = 2;
        value = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        need = 3;
        value = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        need = 4;
        value = first & 0x07;
    } else {
        return false;
    }
    if (need != count) return false;
    for (size_t i = 1; i < need; ++i) {
        if ((bytes[i] & 0xC0) != 0x80) return false;
        value = value << 6 | (bytes[i] & 0x3F);
    }
    *codepoint = value;
    return true;
}

// Decodes one CP932 character of one or two bytes into its UTF-8 sequence
// (at most 8 bytes); false when iconv refuses it.
bool decodeToUtf8(const unsigned char* bytes, size_t count, char out[8], size_t* outCount)
{
    char in[2];
    std::memcpy(in, bytes, count);
    char* inPtr = in;
    size_t inLeft = count;
    char* outPtr = out;
    size_t outLeft = 8;
    iconv(gDecoder, nullptr, nullptr, nullptr, nullptr);
    if (iconv(gDecoder, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) return false;
    if (inLeft != 0) return false;
    *outCount = 8 - outLeft;
    return true;
}

bool decodeCharacter(const unsigned char* bytes, size_t count, uint32_t* codepoint)
{
    char out[8];
    size_t outCount = 0;
    if (!decodeToUtf8(bytes, count, out, &outCount)) return false;
    return utf8ToCodepoint(reinterpret_cast<const unsigned char*>(out), outCount, codepoint);
}

const TextGlyph& glyphFor(uint32_t codepoint)
{
    auto found = gGlyphs.find(codepoint);
    if (found != gGlyphs.end()) return found->second;

    TextGlyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    bool haveMetrics =
        TTF_GlyphMetrics32(gFont, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0;
    SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderGlyph32_Solid(gFont, codepoint, white);
    if (surface != nullptr) {
        // Solid rendering gives an 8-bit surface: index 0 is the ground.
        if (surface->format->BytesPerPixel == 1 && SDL_LockSurface(surface) == 0) {
            glyph.width = surface->w;
            glyph.height = surface->h;
            glyph.mask.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
            const uint8_t* rows = static_cast<const uint8_t*>(surface->pixels);
            for (int row = 0; row < glyph.height; ++row) {
                for (int col = 0; col < glyph.width; ++col) {
                    if (rows[static_cast<size_t>(row) * surface->pitch + col] != 0)
                        glyph.mask[static_cast<size_t>(row) * glyph.width + col] = 1;
                }
            }
            SDL_UnlockSurface(surface);
        }
        if (!haveMetrics) advance = surface->w;
        SDL_FreeSurface(surface);
    }
    glyph.advance = advance > 0 ? advance : 0;
    return gGlyphs.emplace(codepoint, std::move(glyph)).first->second;
}

// Fills a box clipped to the picture; coordinates are 64-bit so no pen
// position near the int limits can overflow.
void fillBox(HostPicture* picture, int64_t left, int64_t top, int64_t right, int64_t bottom,
             uint16_t value)
{
    if (left < 0) left = 0;
    if (top < 0) top = 0;
    if (right > picture->width) right = picture->width;
    if (bottom > picture->height) bottom = picture->height;
    for (int64_t row = top; row < bottom; ++row) {
        uint16_t* line = picture->pixels.data() + row * picture->width;
        for (int64_t col = left; col < right; ++col) line[col] = value;
    }
}

void drawGlyph(HostPicture* picture, const TextGlyph& glyph, int64_t x, int64_t y, uint16_t value)
{
    for (int row = 0; row < glyph.height; ++row) {
        int64_t py = y + row;
        if (py < 0 || py >= picture->height) continue;
        uint16_t* line = picture->pixels.data() + py * picture->width;
        for (int col = 0; col < glyph.width; ++col) {
            int64_t px = x + col;
            if (px < 0 || px >= picture->width) continue;
            if (glyph.mask[static_cast<size_t>(row) * glyph.width + col] != 0) line[px] = value;
        }
    }
}

uint16_t packColor(uint32_t rgb)
{
    return hostPackRgb(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                       static_cast<int>(rgb & 0xFF));
}

// Lays the text out a character at a time from pen position x, drawing it
// when `picture` is set; the pen's end goes to *penEnd. False when nothing
// decoded.
bool layOutText(HostPicture* picture, int64_t x, int64_t y, const unsigned char* bytes, int length,
                const HostTextStyle& style, int64_t* penEnd)
{
    uint16_t foreground = packColor(style.color);
    uint16_t background = packColor(style.background);
    int64_t penX = x;
    bool laidAny = false;

    int at = 0;
    while (at < length) {
        unsigned char first = bytes[at];
        // Control bytes draw nothing and take no room.
        if (first < 0x20) {
            ++at;
            continue;
        }
        int cell = isLeadByte(first) ? 2 : 1;
        // A lead byte whose partner lies past the given length is dropped.
        if (cell > length - at) break;
        uint32_t codepoint = 0;
        bool decoded = decodeCharacter(bytes + at, static_cast<size_t>(cell), &codepoint);
        at += cell;
        if (!decoded || codepoint < 0x20) continue;

        const TextGlyph& glyph = glyphFor(codepoint);
        int64_t boxRight = penX + glyph.advance;
        if (picture != nullptr) {
            if (style.opaque) fillBox(picture, penX, y, boxRight, y + gFontHeight, background);
            drawGlyph(picture, glyph, penX, y, foreground);
        }
        penX = boxRight;
        laidAny = true;
    }
    *penEnd = penX;
    return laidAny;
}

}  // namespace

bool hostDrawText(HostPicture* picture, int x, int y, const char* text, int length,
                  const HostTextStyle& style)
{
    if (picture == nullptr || text == nullptr || length <= 0) return false;
    if (picture->width <= 0 || picture->height <= 0) return false;
    if (picture->pixels.size() <
        static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height))
        return false;
    if (!openFont() || !openDecoder()) return false;
    int64_t penEnd = 0;
    return layOutText(picture, x, y, reinterpret_cast<const unsigned char*>(text), length, style,
                      &penEnd);
}

bool hostMeasureText(const char* text, int length, int* width, int* height)
{
    if (text == nullptr || length <= 0 || width == nullptr || height == nullptr) return false;
    if (!openFont() || !openDecoder()) return false;
    int64_t penEnd = 0;
    if (!layOutText(nullptr, 0, 0, reinterpret_cast<const unsigned char*>(text), length,
                    HostTextStyle{0, false, 0}, &penEnd))
        return false;
    *width = penEnd > INT_MAX ? INT_MAX : static_cast<int>(penEnd);
    *height = gFontHeight;
    return true;
}

std::string hostTextToUtf8(const char* text)
{
    static const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
    std::string result;
    if (text == nullptr) return result;
    bool haveDecoder = openDecoder();
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t length = std::strlen(text);
    size_t at = 0;
    while (at < length) {
        unsigned char first = bytes[at];
        size_t cell = isLeadByte(first) && at + 1 < length ? 2 : 1;
        char out[8];
        size_t outCount = 0;
        if (haveDecoder && decodeToUtf8(bytes + at, cell, out, &outCount)) {
            result.append(out, outCount);
        } else if (!haveDecoder && first < 0x80) {
            // Without iconv, plain ASCII still reads.
            result.push_back(static_cast<char>(first));
        } else {
            result.append(kReplacement);
        }
        at += cell;
    }
    return result;
}
