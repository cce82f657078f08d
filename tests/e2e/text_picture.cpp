// halvorick-text-picture OUT.bmp TEXT: TEXT (Shift-JIS bytes) drawn by the
// host's own text call, black on white, on a picture exactly the size the
// text takes. The end-to-end test looks for it in the message box.
#include <cstdio>
#include <cstring>

#include "host/host.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: halvorick-text-picture OUT.bmp TEXT\n");
        return 2;
    }
    const char* text = argv[2];
    int length = static_cast<int>(std::strlen(text));
    int width = 0, height = 0;
    if (!hostMeasureText(text, length, &width, &height)) {
        std::fprintf(stderr, "halvorick-text-picture: the text cannot be drawn\n");
        return 1;
    }
    HostPicture* picture = hostCreatePicture(width, height);
    if (picture == nullptr) return 1;
    uint16_t white = hostPackRgb(255, 255, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) hostSetPixel(picture, x, y, white);
    bool drawn = hostDrawText(picture, 0, 0, text, length, HostTextStyle{0x000000, false, 0});
    bool saved = drawn && hostSaveBitmap(picture, argv[1]);
    hostReleasePicture(picture);
    if (!saved) std::fprintf(stderr, "halvorick-text-picture: cannot write %s\n", argv[1]);
    return saved ? 0 : 1;
}
