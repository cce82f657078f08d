// The bitmap loader on any bytes: it gives a whole picture or none.
#include <cstddef>
#include <cstdint>

#include "fuzz_files.h"
#include "host/host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& path = fuzzScratchFile("input.bmp");
    if (!fuzzWriteFile(path, data, size)) return 0;
    HostPicture* picture = hostLoadBitmap(path.c_str());
    if (picture == nullptr) return 0;
    // Every row the picture claims must be there to read.
    HostLock lock;
    if (hostLockPicture(picture, &lock) == HOST_LOCK_OK) {
        volatile uint32_t sum = 0;
        for (int y = 0; y < lock.height; ++y) {
            const uint16_t* row = reinterpret_cast<const uint16_t*>(lock.pixels + y * lock.pitch);
            for (int x = 0; x < lock.width; ++x) sum = sum + row[x];
        }
        hostUnlockPicture(picture);
    }
    hostReleasePicture(picture);
    return 0;
}
