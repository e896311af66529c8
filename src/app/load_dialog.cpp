#include "app/load_dialog.h"

// Not built yet: the entry returns at once.
void LoadObjectDialog() {}
