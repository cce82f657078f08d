#include "battle/player_control.h"

#include "battle/fighter.h"

double gPlayerWalkSpeed = 2.8, gPlayerBackSpeed = 2.5;
double gPlayerDashSpeed = 12.95, gPlayerDashBackSpeed = 11.75;
double gRushSpeed = 11.55;
uint8_t gRushActive = 0;
int gPlayerWidth = 300;
int gPlayerTopLimit = 220;
double gWalkStep = 0.0;
int gSpecialVariant = 0;

// The stick and the buttons come with player control.
void updatePlayerControl(int, const uint8_t*, Fighter&) {}
void handlePlayerButtons(int, const uint8_t*, Fighter&) {}
void handlePlayerStick(int, Fighter&) {}
