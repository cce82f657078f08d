// The picture lists: which slots a screen's request empties, which bitmap
// files it loads into which slots, and which slots carry the colour key.
#pragma once

#include <cstdint>

struct PictureFile {
    const char* file;  // bare name in the working directory, case as written
    int slot;          // gSurface index
};

struct PictureList {
    const char* name;
    uint64_t releaseSlots;  // bit n: slot n is emptied first
    const PictureFile* files;
    int fileCount;
    uint64_t keyedSlots;    // bit n: slot n gets the colour key
};

enum PictureListId {
    LIST_LOGO = 0,
    LIST_MENU,
    LIST_CPU0_SHEETS,
    LIST_CPU1_SHEETS,
    LIST_CPU2_SHEETS,
    LIST_SET10,          // tutorial scene
    LIST_SET11,          // scenes with CPU character 0
    LIST_SET16,          // scenes with CPU character 1
    LIST_SET19,          // scenes with CPU character 2
    LIST_SET22,          // ending scene
    LIST_SECOND_STORY,
    LIST_STAGE1,
    LIST_STAGE2,
    LIST_STAGE3,
    LIST_STAGE_PROPS,
    LIST_RELEASE_SCENE,  // never requested: releases only
    LIST_OLD_TITLE,      // never requested
    LIST_SET28,          // never requested
    PICTURE_LIST_COUNT
};

extern const PictureList gPictureLists[PICTURE_LIST_COUNT];
