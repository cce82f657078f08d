// Our people, in the flat style every picture shares: a standing figure for
// portraits, cards and pages, and a small running one for the title.
#pragma once

#include "looks.h"
#include "paint_kit.h"

// A figure standing in the box, facing the viewer, feet on its bottom row.
// The head is centred on headCentreX and its face takes the mouth at
// mouthY (both in picture coordinates); pass a negative mouthY to let the
// figure place its own head.
void paintStandingFigure(RgbImage* image, const HostRect& box, const CastLook& look, int headCentreX,
                         int mouthY);

// The same figure without its mouth: the portraits' mouths are pieces of
// their own, drawn over the face.
void paintStandingFigureNoMouth(RgbImage* image, const HostRect& box, const CastLook& look, int headCentreX,
                                int mouthY);

// A small figure running to the right in the box: stride 0 passing, 1 and 2
// the two reaching steps.
void paintRunningFigure(RgbImage* image, const HostRect& box, const CastLook& look, int stride);
