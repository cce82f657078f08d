// Player control: the pad's direction and buttons become the player's move.
#pragma once

#include <cstdint>

struct Fighter;

constexpr double RUSH_START_SPEED = 11.55;  // the rush of the special's variant 0
constexpr double SPECIAL_GAUGE_FULL = 60.0;  // a full gauge pays for a special

extern double gPlayerWalkSpeed, gPlayerBackSpeed, gPlayerDashSpeed, gPlayerDashBackSpeed;
extern double gRushSpeed;
extern uint8_t gRushActive;
extern int gPlayerWidth;     // shift of cy_X when the player turns around
extern int gPlayerTopLimit;
extern double gWalkStep;     // the forward walk step taken this frame
extern int gSpecialVariant;  // which of the three specials MOVE_SPECIAL plays

// One frame of control: the buttons while the player is free, then the
// stick while it is on the ground. `buttons` holds BUTTON_COUNT flags.
void updatePlayerControl(int direction, const uint8_t* buttons, Fighter& player);
void handlePlayerButtons(int direction, const uint8_t* buttons, Fighter& player);
void handlePlayerStick(int direction, Fighter& player);
