// The content tool's own tables, which the content tests hold the pictures
// and texts against: the tool is a program of its own, so its tables are
// compiled into the tests here, once.
#include "content/fighters_data.cpp"
#include "content/looks_data.cpp"
#include "content/picture_sizes_data.cpp"
#include "content/scene_places_data.cpp"
#include "content/sheet_rects_data.cpp"
