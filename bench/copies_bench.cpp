// The memcpy floor and every kind of copy at full screen, on pictures from
// the content set: a stage layer as the opaque source, the player's first
// sheet (mostly key, as every sheet is) as the keyed one.
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench.h"
#include "host/host.h"

namespace {

const int kWidth = 640;
const int kHeight = 480;
const uint16_t kKey = 0x07E0;
// Edges, not sizes: left, top, right, bottom, the last two exclusive. So {80, 60, 560, 420} is 480
// wide and 360 high.
const HostRect kScreen = {0, 0, kWidth, kHeight};

struct CopyPictures {
    HostPicture* canvas = nullptr;
    HostPicture* back = nullptr;
    HostPicture* sheet = nullptr;

    bool load()
    {
        canvas = hostLoadBitmap("testBG0.bmp");
        sheet = hostLoadBitmap("testCr01.bmp");
        back = hostCreatePicture(kWidth, kHeight);
        if (sheet != nullptr) hostSetColorKey(sheet, kKey);
        // copyOnce names fixed rectangles up to 640x480, so a picture of any other size fails the
        // load.
        return canvas != nullptr && sheet != nullptr && back != nullptr &&
               hostPictureWidth(canvas) == kWidth && hostPictureHeight(canvas) == kHeight &&
               hostPictureWidth(sheet) == kWidth && hostPictureHeight(sheet) == kHeight;
    }
    ~CopyPictures()
    {
        hostReleasePicture(canvas);
        hostReleasePicture(back);
        hostReleasePicture(sheet);
    }
};

bool copyOnce(CopyPictures& p, int kind)
{
    switch (kind) {
    case COPY_PLAIN:
        return hostCopyAt(p.back, 0, 0, p.canvas, kScreen, 0);
    case COPY_KEYED:
        return hostCopyAt(p.canvas, 0, 0, p.sheet, kScreen, HOST_COPY_KEYED);
    case COPY_MIRRORED:
        return hostCopy(p.back, kScreen, p.canvas, kScreen, HOST_COPY_MIRROR);
    case COPY_KEYED_MIRRORED:
        return hostCopy(p.canvas, kScreen, p.sheet, kScreen, HOST_COPY_KEYED | HOST_COPY_MIRROR);
    case COPY_ZOOM:
        // The zoom at its closest: 80 columns and 60 rows cut from each side.
        return hostCopy(p.back, kScreen, p.canvas, HostRect{80, 60, 560, 420}, 0);
    case COPY_SHRINK:
        return hostCopy(p.canvas, HostRect{80, 60, 560, 420}, p.sheet, kScreen, HOST_COPY_KEYED);
    // Moves columns 8 to 639 eight to the left. Both rectangles are 632 wide, so nothing is
    // stretched, and they share columns 8 to 631.
    case COPY_WITHIN:
        return hostCopy(p.canvas, HostRect{0, 0, kWidth - 8, kHeight}, p.canvas,
                        HostRect{8, 0, kWidth, kHeight}, 0);
    default:
        return false;
    }
}

}  // namespace

void benchMemcpyFloor(benchmark::State& state, int /*arg*/)
{
    // Filling both vectors here touches their memory before the timing starts. Each holds 640 *
    // 480 * 2 = 614400 bytes.
    std::vector<uint16_t> from((size_t)kWidth * kHeight, 0x1234);
    std::vector<uint16_t> to((size_t)kWidth * kHeight, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size() * sizeof(uint16_t));
        // Nothing reads the copy, so without these two calls the compiler could drop the memcpy.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void benchCopy(benchmark::State& state, int kind)
{
    // Loaded afresh on each call and outside the timed loop. The keyed, shrinking and overlapping
    // kinds draw into the canvas, so its changes must not carry over to another benchmark.
    CopyPictures pictures;
    if (!pictures.load()) {
        state.SkipWithError("testBG0.bmp or testCr01.bmp did not load as 640x480");
        return;
    }
    // One untimed copy shows whether this kind is accepted; the timed loop ignores the result to
    // keep the check out of the measurement.
    if (!copyOnce(pictures, kind)) {
        state.SkipWithError("the copy was refused");
        return;
    }
    for (auto _ : state) {
        copyOnce(pictures, kind);
        benchmark::ClobberMemory();
    }
}
