// Putting every cel together as the game draws it, and joining parts that
// still stand apart although their boxes meet: the join grows one piece,
// inside its own box, along the shortest way to the other part, in the
// colour the piece is painted in where the way starts. A picture shown in many cels (the shadow, a head) is
// the last one grown, so a join made for one cel shows in few others.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

#include "fighter_parts.h"
#include "paint_kit.h"

namespace {

constexpr int kMaxEntries = 16;
constexpr int kMaxJoinsPerCel = 12;

struct Entry {
    const SpritePiece* piece;
    HostRect box;
    int uses;  // how many cels show its picture
};

// One cel put together: for each pixel of its area, which entries draw it,
// and which connected part it belongs to.
struct Composed {
    HostRect area;
    int w = 0, h = 0;
    std::vector<uint16_t> owners;
    std::vector<int> part;
    int parts = 0;
};

int srcX(const SpritePiece& p, const HostRect& box, int x)
{
    return p.srcLeft + (x - box.left) * (p.srcRight - p.srcLeft) / std::max(1, p.width);
}

int srcY(const SpritePiece& p, const HostRect& box, int y)
{
    return p.srcTop + (y - box.top) * (p.srcBottom - p.srcTop) / std::max(1, p.height);
}

void compose(const Entry* entries, int n, const RgbImage* sheets, Composed* c)
{
    HostRect area = entries[0].box;
    for (int i = 1; i < n; ++i) {
        area.left = std::min(area.left, entries[i].box.left);
        area.top = std::min(area.top, entries[i].box.top);
        area.right = std::max(area.right, entries[i].box.right);
        area.bottom = std::max(area.bottom, entries[i].box.bottom);
    }
    c->area = area;
    c->w = area.right - area.left;
    c->h = area.bottom - area.top;
    c->owners.assign(size_t(c->w) * size_t(c->h), 0);
    for (int i = 0; i < n; ++i) {
        const SpritePiece& p = *entries[i].piece;
        const RgbImage& sheet = sheets[p.sheet];
        const HostRect& b = entries[i].box;
        for (int y = b.top; y < b.bottom; ++y)
            for (int x = b.left; x < b.right; ++x)
                if (!isKeyAt(sheet, srcX(p, b, x), srcY(p, b, y)))
                    c->owners[size_t(y - area.top) * size_t(c->w) + size_t(x - area.left)] |= uint16_t(1u << i);
    }
    c->part.assign(c->owners.size(), -1);
    c->parts = 0;
    std::deque<int> queue;
    for (size_t start = 0; start < c->owners.size(); ++start) {
        if (c->owners[start] == 0 || c->part[start] >= 0) continue;
        c->part[start] = c->parts;
        queue.push_back(int(start));
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            const int x = at % c->w, y = at / c->w;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= c->w || ny >= c->h) continue;
                    const int next = ny * c->w + nx;
                    if (c->owners[size_t(next)] == 0 || c->part[size_t(next)] >= 0) continue;
                    c->part[size_t(next)] = c->parts;
                    queue.push_back(next);
                }
        }
        ++c->parts;
    }
}

// The shortest way, inside `box`, from the pixels of part `from` that entry
// `grower` draws to any pixel that `reached` accepts; empty when none.
template <typename Accept>
std::vector<int> shortestWay(const Composed& c, const HostRect& box, int grower, int from, Accept reached)
{
    const int left = box.left - c.area.left, top = box.top - c.area.top;
    const int w = box.right - box.left, h = box.bottom - box.top;
    std::vector<int> came(size_t(w) * size_t(h), INT_MIN);
    std::deque<int> queue;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = size_t(top + y) * size_t(c.w) + size_t(left + x);
            if ((c.owners[at] >> grower & 1u) && c.part[at] == from) {
                came[size_t(y) * size_t(w) + size_t(x)] = -1;
                queue.push_back(y * w + x);
            }
        }
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        const int x = at % w, y = at / w;
        if (came[size_t(at)] != -1 && reached(left + x, top + y)) {
            std::vector<int> way;
            for (int step = at; step >= 0; step = came[size_t(step)])
                way.push_back((top + step / w) * c.w + (left + step % w));
            return way;
        }
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const int next = ny * w + nx;
                if (came[size_t(next)] != INT_MIN) continue;
                came[size_t(next)] = at;
                queue.push_back(next);
            }
    }
    return {};
}

// The colour most of the picture is painted in, outlines aside.
Rgb mainColour(const RgbImage& sheet, const SpritePiece& p)
{
    struct Count {
        Rgb colour;
        int n;
    };
    std::vector<Count> counts;
    for (int y = p.srcTop; y < p.srcBottom; ++y)
        for (int x = p.srcLeft; x < p.srcRight; ++x) {
            if (isKeyAt(sheet, x, y)) continue;
            const Rgb c = sheet.pixels[size_t(y) * size_t(sheet.width) + size_t(x)];
            if (c.r == kInk.r && c.g == kInk.g && c.b == kInk.b) continue;
            auto it = std::find_if(counts.begin(), counts.end(), [&](const Count& k) {
                return k.colour.r == c.r && k.colour.g == c.g && k.colour.b == c.b;
            });
            if (it == counts.end()) counts.push_back({c, 1});
            else ++it->n;
        }
    if (counts.empty()) return kInk;
    return std::max_element(counts.begin(), counts.end(), [](const Count& a, const Count& b) { return a.n < b.n; })
        ->colour;
}

// The colour the part is painted in next to the source pixel: the nearest
// that is neither ink nor key, so a leg grows in the trousers' colour even
// from a figure painted mostly in its jacket's.
Rgb colourNear(const RgbImage& sheet, const SpritePiece& p, int x, int y)
{
    for (int r = 0; r <= 6; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const int sx = x + dx, sy = y + dy;
                if (sx < p.srcLeft || sy < p.srcTop || sx >= p.srcRight || sy >= p.srcBottom || isKeyAt(sheet, sx, sy))
                    continue;
                const Rgb c = sheet.pixels[size_t(sy) * size_t(sheet.width) + size_t(sx)];
                if (c.r != kInk.r || c.g != kInk.g || c.b != kInk.b) return c;
            }
    return mainColour(sheet, p);
}

// Paints the way into the entry's picture as a short stretch of the part,
// five pixels wide, in the part's colour where it starts, outlined where it
// crosses empty ground.
void paintWay(RgbImage* sheets, const Composed& c, const Entry& entry, const std::vector<int>& way)
{
    const SpritePiece& p = *entry.piece;
    RgbImage& sheet = sheets[p.sheet];
    if (way.empty()) return;
    const int start = way.back();
    const Rgb colour = colourNear(sheet, p, srcX(p, entry.box, c.area.left + start % c.w),
                                  srcY(p, entry.box, c.area.top + start / c.w));
    ClipTo clip({p.srcLeft, p.srcTop, p.srcRight, p.srcBottom});
    for (int at : way) {
        const int sx = srcX(p, entry.box, c.area.left + at % c.w), sy = srcY(p, entry.box, c.area.top + at / c.w);
        for (int y = sy - 3; y <= sy + 3; ++y)
            for (int x = sx - 3; x <= sx + 3; ++x)
                if (isKeyAt(sheet, x, y)) put(&sheet, x, y, kInk);
    }
    for (int at : way) {
        const int sx = srcX(p, entry.box, c.area.left + at % c.w), sy = srcY(p, entry.box, c.area.top + at / c.w);
        fillRect(&sheet, {sx - 2, sy - 2, sx + 3, sy + 3}, colour);
    }
}

bool inBox(const HostRect& b, int x, int y)
{
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}

// Joins two parts of the cel if any two of its pieces that draw them have
// boxes that meet; false when no two parts can be joined.
bool joinOnce(const Entry* entries, int n, const Composed& c, RgbImage* sheets)
{
    long bestCost = LONG_MAX;
    int bestGrower = -1, bestOther = -1;
    std::vector<int> bestWay, bestOtherWay;
    // Which parts each entry draws.
    std::vector<std::vector<int>> partsOf(static_cast<size_t>(n));
    for (size_t at = 0; at < c.owners.size(); ++at)
        for (int i = 0; i < n; ++i)
            if ((c.owners[at] >> i & 1u) &&
                std::find(partsOf[size_t(i)].begin(), partsOf[size_t(i)].end(), c.part[at]) == partsOf[size_t(i)].end())
                partsOf[size_t(i)].push_back(c.part[at]);
    for (int g = 0; g < n; ++g)
        for (int o = 0; o < n; ++o) {
            if (!rectsTouch(entries[g].box, entries[o].box)) continue;
            for (int from : partsOf[size_t(g)])
                for (int to : partsOf[size_t(o)]) {
                    if (from == to) continue;
                    const long weight = 1 + entries[g].uses;
                    // Grow g inside its own box until it meets the other part.
                    std::vector<int> way = shortestWay(c, entries[g].box, g, from, [&](int x, int y) {
                        return c.part[size_t(y) * size_t(c.w) + size_t(x)] == to;
                    });
                    if (!way.empty() && long(way.size()) * weight < bestCost) {
                        bestCost = long(way.size()) * weight;
                        bestGrower = g;
                        bestOther = -1;
                        bestWay = way;
                        bestOtherWay.clear();
                        continue;
                    }
                    if (!way.empty() || g == o) continue;
                    // Neither reaches into the other: both grow to where the boxes meet.
                    const HostRect& gb = entries[g].box;
                    const HostRect& ob = entries[o].box;
                    std::vector<int> mine = shortestWay(c, gb, g, from, [&](int x, int y) {
                        const int fx = c.area.left + x, fy = c.area.top + y;
                        return fx >= ob.left - 1 && fx <= ob.right && fy >= ob.top - 1 && fy <= ob.bottom;
                    });
                    if (mine.empty()) continue;
                    const int meetX = c.area.left + mine.front() % c.w, meetY = c.area.top + mine.front() / c.w;
                    std::vector<int> theirs = shortestWay(c, ob, o, to, [&](int x, int y) {
                        const int fx = c.area.left + x, fy = c.area.top + y;
                        return std::abs(fx - meetX) <= 1 && std::abs(fy - meetY) <= 1 && inBox(ob, fx, fy);
                    });
                    if (theirs.empty()) continue;
                    const long cost = long(mine.size()) * weight + long(theirs.size()) * (1 + entries[o].uses);
                    if (cost < bestCost) {
                        bestCost = cost;
                        bestGrower = g;
                        bestOther = o;
                        bestWay = mine;
                        bestOtherWay = theirs;
                    }
                }
        }
    if (bestGrower < 0) return false;
    paintWay(sheets, c, entries[bestGrower], bestWay);
    if (bestOther >= 0) paintWay(sheets, c, entries[bestOther], bestOtherWay);
    return true;
}

}  // namespace

void joinFighterCels(const FighterRow& fighter, RgbImage* sheets)
{
    // How many cels show each picture.
    std::vector<int> uses(size_t(fighter.pieceCount), 0);
    std::vector<int> seenRuns;
    for (int d = 0; d < fighter.drawerCount; ++d) {
        const CelList& cels = fighter.celLists[fighter.drawers[d].cels];
        for (int c = 0; c < cels.count; ++c) {
            if (std::find(seenRuns.begin(), seenRuns.end(), cels.first[c]) != seenRuns.end()) continue;
            seenRuns.push_back(cels.first[c]);
            for (int e = cels.first[c]; e < fighter.sprites->entryCount; ++e) {
                const CelEntry& entry = fighter.sprites->entries[e];
                if (entry.piece != nullptr)
                    for (int k = 0; k < fighter.pieceCount; ++k)
                        if (samePicture(fighter.pieces[k], *entry.piece)) ++uses[size_t(k)];
                if (entry.last) break;
            }
        }
    }
    for (int first : seenRuns) {
        Entry entries[kMaxEntries];
        int n = 0;
        for (int e = first; e < fighter.sprites->entryCount && n < kMaxEntries; ++e) {
            const CelEntry& entry = fighter.sprites->entries[e];
            if (entry.piece != nullptr && sheets[entry.piece->sheet].width > 0) {
                const int index = int(entry.piece - fighter.pieces);
                entries[n++] = {entry.piece, pieceBox(*entry.piece), uses[size_t(index)]};
            }
            if (entry.last) break;
        }
        if (n == 0) continue;
        Composed composed;
        for (int join = 0; join < kMaxJoinsPerCel; ++join) {
            compose(entries, n, sheets, &composed);
            if (composed.parts <= 1 || !joinOnce(entries, n, composed, sheets)) break;
        }
    }
}
