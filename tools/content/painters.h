// One painter per kind of picture. Each fills an image already sized to its
// row of the size table and cleared to the key green; false when the row's
// picture cannot be painted (a rectangle the game cuts lies outside it).
#pragma once

#include "content.h"

using Painter = bool (*)(const PictureSize& size, RgbImage* image);

// paint_hud.cpp: the HUD, item, coin and spark sheet with the menu cursor.
bool paintHudSheet(const PictureSize& size, RgbImage* image);

// paint_fighters.cpp: a fighter's sprite sheet, every piece in its place.
bool paintFighterSheet(const PictureSize& size, RgbImage* image);

// paint_title.cpp: the logo splash, the title's panorama and its sheet, the
// menu picture and the menu's pages.
bool paintLogoSplash(const PictureSize& size, RgbImage* image);
bool paintTitlePanorama(const PictureSize& size, RgbImage* image);
bool paintTitleSheet(const PictureSize& size, RgbImage* image);
bool paintMenuPicture(const PictureSize& size, RgbImage* image);
bool paintMenuPage(const PictureSize& size, RgbImage* image);

// paint_scenes.cpp: scene backgrounds, cards, and the scene sheet of
// portraits, mouths, shadow and the message window.
bool paintSceneBackground(const PictureSize& size, RgbImage* image);
bool paintSceneCard(const PictureSize& size, RgbImage* image);
bool paintSceneSheet(const PictureSize& size, RgbImage* image);

// paint_stage.cpp: the stage layers.
bool paintFarLayer(const PictureSize& size, RgbImage* image);
bool paintGroundLayer(const PictureSize& size, RgbImage* image);
bool paintCloud(const PictureSize& size, RgbImage* image);
bool paintHangingObject(const PictureSize& size, RgbImage* image);

// paint.cpp: the labelled placeholder for pictures no path of the game draws.
bool paintPlaceholder(const PictureSize& size, RgbImage* image);
