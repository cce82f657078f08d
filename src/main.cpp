// Halvorick: everything happens in the shell.
#include "platform/shell.h"

int main()
{
    return runGame();
}
