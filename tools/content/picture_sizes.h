// The size and look of every picture file that the content tool writes.
#pragma once

#include <cstring>

enum PictureLook {
    LOOK_SHEET = 0,  // pure green ground (the transparent key) with marks on it
    LOOK_SCENE,      // painted all over: copied opaque or whole over the screen
};

struct PictureSize {
    const char* file;  // bare name, as the picture lists write it
    int width, height;
    PictureLook look;
};

extern const PictureSize gPictureSizes[];
extern const int gPictureSizeCount;

// The row of a file, or nullptr when the table has none.
inline const PictureSize* findPictureSize(const char* file)
{
    if (file == nullptr) return nullptr;
    for (int i = 0; i < gPictureSizeCount; ++i)
        if (std::strcmp(gPictureSizes[i].file, file) == 0) return &gPictureSizes[i];
    return nullptr;
}
