#include "battle/animation.h"

// The frame tables and their timing come with the move animation.
FrameRow* gPlayerFrameRow = nullptr;
FrameRow* gCpuFrameRow = nullptr;
int F_num1, F_num2;
int F_count1, F_count2;
FrameRow* gPlayerJumpRow = nullptr;
FrameRow* gCpuJumpRow = nullptr;
int gPlayerJumpStep, gCpuJumpStep;
int gPlayerJumpCount, gCpuJumpCount;

void selectPlayerFrameRow(int, int) {}
void selectCpuFrameRow(int, int, int) {}
void selectCpu0FrameRow(int, int) {}
void selectCpu1FrameRow(int, int) {}
void selectCpu2FrameRow(int, int) {}
void selectPlayerJumpRow() {}
void selectCpuJumpRow(int) {}
FrameRow* playerMoveTable(int, int, int* rowCount) { *rowCount = 0; return nullptr; }
FrameRow* cpuMoveTable(int, int, int* rowCount) { *rowCount = 0; return nullptr; }
void startPlayerMove() {}
void startCpuMove() {}
void stepPlayerAnimation() {}
void stepCpuAnimation() {}
