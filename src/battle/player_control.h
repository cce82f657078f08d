// Player control: the pad's direction and buttons become the player's move.
#pragma once

#include <cstdint>

struct Fighter;

extern double gPlayerWalkSpeed, gPlayerBackSpeed, gPlayerDashSpeed, gPlayerDashBackSpeed;
extern double gRushSpeed;
extern uint8_t gRushActive;
extern int gPlayerWidth;     // shift of cy_X when the player turns around
extern int gPlayerTopLimit;
extern double gWalkStep;     // the forward walk step taken this frame
extern int gSpecialVariant;  // which of the three specials MOVE_SPECIAL plays

void updatePlayerControl(int direction, const uint8_t* buttons, Fighter& player);
void handlePlayerButtons(int direction, const uint8_t* buttons, Fighter& player);
void handlePlayerStick(int direction, Fighter& player);
