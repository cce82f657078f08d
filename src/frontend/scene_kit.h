// The scene drawing kit: message window, speaker names, typewriter, portraits.
#pragma once

extern int gTextReveal;       // characters revealed so far
extern int gTextRevealTimer;  // frames until the next one
