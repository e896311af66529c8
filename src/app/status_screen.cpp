#include "app/status_screen.h"

// Not built yet: the entry returns at once.
void StatusScreen() {}
